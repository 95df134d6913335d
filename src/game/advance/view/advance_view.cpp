#include "game/advance/view/advance_view.h"

#include <algorithm>
#include <cstdio>

#include "common/common_tips_manager.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/world_table_support.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "game/advance/advance_ctrl.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kPanelWidth = 555;
constexpr double kPanelHeight = 521;
constexpr double kMenuWidth = 209;
constexpr double kMenuHeight = 433;
constexpr double kRowsWidth = 308;
constexpr double kItemHeight = 60;
constexpr double kButtonStep = 50;

int64_t roleLev() {
    return common::GameData::getInstance().getRoleLev();
}

std::string keyOf(int64_t top, std::optional<size_t> button) {
    char buf[64];
    if (button)
        std::snprintf(buf, sizeof buf, "m%lld_%zu", static_cast<long long>(top), *button + 1);
    else
        std::snprintf(buf, sizeof buf, "m%lld", static_cast<long long>(top));
    return buf;
}

}  // namespace

// ---- the leaf row

std::shared_ptr<AdvanceUnit> AdvanceUnit::New(const engine::NodePtr& parent) {
    auto unit = std::make_shared<AdvanceUnit>();
    unit->build();
    if (parent) parent->addChild(unit->root);
    return unit;
}

void AdvanceUnit::build() {
    root = engine::Layout::create();
    root->setName("advance_unit");
    root->setContentSize({kWidth, kHeight});
    root->setBackGroundImage(PathTool::getCommonRes("bg_16"));
    root->setTouchEnabled(true);
    common::keepAliveWith(root, shared_from_this());
    const std::weak_ptr<AdvanceUnit> weak = weak_from_this();
    auto frame = common::createImage(root, PathTool::getCommonRes("qualitycell1"), 45, kHeight / 2);
    frame->setName("head");
    head = frame;
    name = common::createLabel2(20, 5, {}, 90 + (kWidth - 90) / 2, kHeight / 2, "", root);
    name->setAnchorPoint({0.5, 0.5});
    name->setName("name");
    root->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        auto self = weak.lock();
        if (!self) return;
        using T = engine::Widget::TouchEventType;
        if (t == T::BEGAN) self->head->setScale(1.05);
        if (t == T::ENDED || t == T::CANCELED) self->head->setScale(1);
        if (t == T::ENDED) self->onTouch();
    });
    auto tips =
        common::createImage(root, PathTool::getCommonRes("wenhao1"), kWidth - 20, kHeight - 20);
    tips->setName("tips_btn");
    tips->setTouchEnabled(true);
    tips->addTouchEventListener([weak](engine::Widget* w, engine::Widget::TouchEventType t) {
        auto self = weak.lock();
        if (!self) return;
        using T = engine::Widget::TouchEventType;
        if (t == T::BEGAN)
            self->onTips(w->getTouchBeganPosition());
        else if (t == T::ENDED || t == T::CANCELED)
            common::CommonTipsManager::getInstance().hideTips();
    });
}

void AdvanceUnit::setData(const Value& leaf) {
    dataObj = leaf;
    name->setString(leaf["mulu_name"].toText());
    const std::string res = leaf["icon_res"].toText();
    if (res != _head_res) {
        _head_res = res;
        common::updateImage(std::static_pointer_cast<engine::ImageView>(head),
                            PathTool::getImage("tisheng", res), 45, kHeight / 2);
    }
}

void AdvanceUnit::onTouch() {
    AdvanceCtrl::getInstance().openTarget(dataObj["link_id"].toInt(0));
}

void AdvanceUnit::onTips(const engine::Vec2& at) {
    common::CommonTipsManager::getInstance().showCommonTipsII(dataObj["tips"].toText(), at, 20, 5);
}

// ---- the folding item

std::shared_ptr<AdvanceItem> AdvanceItem::New(int64_t position) {
    auto item = std::make_shared<AdvanceItem>();
    item->id = position;
    item->build();
    return item;
}

void AdvanceItem::build() {
    root = engine::Layout::create();
    root->setName("advance_item_" + std::to_string(id));
    root->setContentSize({kMenuWidth, kItemHeight + gap});
    common::keepAliveWith(root, shared_from_this());
    auto image =
        common::createLayout(root, 0, gap, engine::Size{kMenuWidth, kItemHeight}, {}, {}, true);
    image->setName("item_image");
    image->setBackGroundImage(PathTool::getBtnRes("btn7"));
    const std::weak_ptr<AdvanceItem> weak = weak_from_this();
    common::handleTouchEnded(image, [weak](engine::Widget*) {
        auto self = weak.lock();
        if (!self) return;
        self->setSelected(!self->is_selected);
        services::GlobalEvent::getInstance().Fire(AdvanceEvent::Select_Menue,
                                                  {Value(1), Value(self->id), Value()});
    });
    sub_list = common::createLayout(root, 0, 0, engine::Size{200, 0});
    sub_list->setName("sub_list");
    sub_list->setVisible(false);
}

void AdvanceItem::initData(const Value& topEntry) {
    menue_data = topEntry["content"];
    open_list.clear();
    three_data = Value();
    const int64_t lev = roleLev();
    if (menue_data.isTable() && menue_data[0].isTable()) three_data = menue_data[0]["content"];
    for (int64_t i = 1; menue_data.isTable() && i <= menue_data.size(); ++i) {
        if (menue_data[i]["open_lev"].toInt(0) <= lev) open_list.push_back(menue_data[i]);
    }
}

double AdvanceItem::height() const {
    const double sub =
        is_selected ? std::min(kButtonStep * static_cast<double>(open_list.size()), 225.0) : 0;
    return kItemHeight + gap + sub;
}

void AdvanceItem::setSelected(bool flag) {
    is_selected = flag;
    sub_list->setVisible(flag);
    if (!flag) {
        select_id.reset();
        root->setContentSize({kMenuWidth, height()});
        return;
    }
    if (three_data.isTable())
        services::GlobalEvent::getInstance().Fire(AdvanceEvent::Select_Menue,
                                                  {Value(2), three_data, Value(keyOf(id, {}))});
    if (!buttons_made) {
        buttons_made = true;
        for (size_t i = 0; i < open_list.size(); ++i) {
            auto b = common::createLayout(sub_list, 5, 0, engine::Size{191, 45}, {}, {}, true);
            b->setName("sub_" + std::to_string(i + 1));
            b->setBackGroundImage(PathTool::getCommonRes("bg_9_1"));
            common::createLabel2(20, 302, {}, 95, 22, open_list[i]["mulu_name"].toText(), b)
                ->setAnchorPoint({0.5, 0.5});
            auto frame = common::createImage(b, PathTool::getCommonRes("bg_9"), 95, 22);
            frame->setName("frame");
            frame->setVisible(false);
            const std::weak_ptr<AdvanceItem> weak = weak_from_this();
            common::handleTouchEnded(b, [weak, i](engine::Widget*) {
                if (auto self = weak.lock()) self->chooseButton(i);
            });
            button_list.push_back(b);
        }
    }
    const double h = std::min(kButtonStep * static_cast<double>(button_list.size()), 225.0);
    sub_list->setContentSize({200, h});
    for (size_t i = 0; i < button_list.size(); ++i)
        button_list[i]->setPosition({5, h - kButtonStep * static_cast<double>(i + 1) + 5});
    root->setContentSize({kMenuWidth, height()});
    root->getChildByName("item_image")->setPositionY(gap + h);
    if (!button_list.empty()) chooseButton(0);
}

void AdvanceItem::chooseButton(size_t index) {
    if (index >= button_list.size() || select_id == index) return;
    select_id = index;
    for (size_t i = 0; i < button_list.size(); ++i) {
        if (auto f = button_list[i]->getChildByName("frame")) f->setVisible(i == index);
    }
    const Value& leaves = open_list[index]["content"];
    if (leaves.isTable())
        services::GlobalEvent::getInstance().Fire(AdvanceEvent::Select_Menue,
                                                  {Value(2), leaves, Value(keyOf(id, index))});
}

// ---- the window

std::shared_ptr<AdvanceView> AdvanceView::New() {
    return std::make_shared<AdvanceView>();
}

AdvanceView::AdvanceView() {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

void AdvanceView::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    auto root = engine::Layout::create();
    root->setName("AdvanceView");
    root->setContentSize(g.SCREEN_SIZE);
    root->setTouchEnabled(true);
    common::showLayoutRect(root);
    const std::weak_ptr<AdvanceView> weak = weak_from_this();
    common::handleTouchEnded(root, [weak](engine::Widget*) {
        if (auto self = weak.lock()) self->close();
    });
    root_wnd = root;
    auto panel = common::createLayout(root, g.SCREEN_SIZE.width / 2, g.SCREEN_SIZE.height / 2 + 13,
                                      engine::Size{kPanelWidth, kPanelHeight}, 0.5, 0.5, true);
    panel->setName("panel");
    panel->setBackGroundImage(PathTool::getBgRes("bg_13"));
    common::createImage(panel, PathTool::getTxtRes("tisheng"), 60, kPanelHeight - 20);
    auto close_btn = common::createImage(panel, PathTool::getCommonRes("close_btn"),
                                         kPanelWidth - 15, kPanelHeight - 15);
    close_btn->setName("close_btn");
    close_btn->setTouchEnabled(true);
    common::handleTouchEnded(close_btn, [weak](engine::Widget*) {
        if (auto self = weak.lock()) self->close();
    });
    menu = common::createScrollView(kMenuWidth, kMenuHeight, 12, 20, panel);
    menu->setName("menu");
    menu->setBounceEnabled(false);
    rows = common::createScrollView(kRowsWidth, kListHeight, 235, 15, panel);
    rows->setName("rows");

    items.clear();
    units.clear();
    _pool.clear();
    _keys.clear();
    const Value guide = config::worldTable("GuideData");
    for (int64_t i = 1; guide.isTable() && i <= guide.size(); ++i) {
        auto item = AdvanceItem::New(i);
        item->initData(guide[i]);
        menu->addChild(item->root);
        items.push_back(item);
    }
    layoutMenu();
    first_event = services::GlobalEvent::getInstance().Bind(
        AdvanceEvent::Select_Menue, [weak](const services::EventArgs& a) {
            auto self = weak.lock();
            if (!self || a.empty()) return;
            if (a[0].toInt(0) == 1) {
                const int64_t pos = a.size() > 1 ? a[1].toInt(0) : 0;
                for (const auto& item : self->items) {
                    if (item->getId() != pos && item->getSelected()) item->setSelected(false);
                }
                self->layoutMenu();
            } else if (a[0].toInt(0) == 2 && a.size() > 2) {
                self->showUnits(a[1], a[2].toText());
                self->layoutMenu();
            }
        });
    const Value first = guide[1]["content"][1]["content"];
    showUnits(first, kOpeningKey);
}

void AdvanceView::layoutMenu() {
    double total = 0;
    for (const auto& item : items)
        total += item->height();
    const double h = std::max(total, kMenuHeight);
    menu->setInnerContainerSize({kMenuWidth, h});
    double y = h;
    for (const auto& item : items) {
        y -= item->height();
        item->root->setPosition({0, y});
    }
}

void AdvanceView::showUnits(const Value& list, const std::string& key) {
    if (key == _keys) return;
    _keys = key;
    data_set.clear();
    const int64_t lev = roleLev();
    for (int64_t i = 1; list.isTable() && i <= list.size(); ++i) {
        if (list[i]["open_lev"].toInt(0) <= lev) data_set.push_back(list[i]);
    }
    for (const auto& u : units) {
        u->root->setVisible(false);
        _pool.push_back(u);
    }
    units.clear();
    ++serial;
    if (rows) rows->stopAllActions();
    _start_id = 0;
    makeNext(serial);
}

void AdvanceView::makeNext(int64_t mine) {
    while (mine == serial && _start_id < data_set.size()) {
        std::shared_ptr<AdvanceUnit> unit;
        const bool reused = !_pool.empty();
        if (reused) {
            unit = _pool.back();
            _pool.pop_back();
            unit->root->setVisible(true);
        } else {
            unit = AdvanceUnit::New(rows);
        }
        unit->setData(data_set[_start_id++]);
        units.push_back(unit);
        layoutRows();
        if (reused) continue;
        const std::weak_ptr<AdvanceView> weak = weak_from_this();
        rows->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kNewRowDelay), engine::CallFunc::create([weak, mine] {
                 if (auto self = weak.lock()) self->makeNext(mine);
             })}));
        return;
    }
}

void AdvanceView::layoutRows() {
    const double h = std::max(kListHeight, kRowStep * static_cast<double>(units.size()));
    rows->setInnerContainerSize({kRowsWidth, h});
    for (size_t i = 0; i < units.size(); ++i)
        units[i]->root->setPosition({35, h - kRowStep * static_cast<double>(i + 1)});
}

void AdvanceView::closeCallback() {
    if (first_event) services::GlobalEvent::getInstance().UnBind(first_event);
    first_event = 0;
    ++serial;
    items.clear();
    units.clear();
    _pool.clear();
    _keys.clear();
    data_set.clear();
    menu.reset();
    rows.reset();
}

}  // namespace game
