#include "game/beast/view/beast_star_view.h"

#include <algorithm>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/attr_rows.h"
#include "common/custom_button.h"
#include "common/effects.h"
#include "common/error_handling.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_sources.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/pieces_bar.h"
#include "common/safe_call.h"
#include "common/spine_pool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/beast/beast_ctrl.h"
#include "game/beast/beast_events.h"
#include "game/beast/beast_model.h"
#include "game/beast/view/beast_view_consts.h"
#include "game/beast/view/beast_view_util.h"

namespace game {

using engine::Value;

namespace {

constexpr double kColX = 60;
constexpr double kNextColX = 250;
constexpr double kColY = 250;
constexpr double kRowGap = 32;
constexpr double kStarColGap = 276;
constexpr double kEffectSeconds = 3;
constexpr const char* kAddStarField = "add_star_result";
constexpr const char* kInfoField = "info_change_event";

using beast_view::model;

Value upstar(int64_t id, int64_t star) {
    const Value row = base::Config::get("LingshouUpstar")[id][star];
    return row.isTable() ? row : Value();
}

base::SizedLabelPtr starLabel(const engine::NodePtr& parent, const char* name, double size,
                              int64_t colour, double x, double y, const std::string& text = "") {
    auto l = common::createLabel(size, config::ConfigColor::labelColor(colour), {}, x, y, text,
                                 parent, 2, {0, 0.5});
    if (name) l->setName(name);
    return l;
}

}  // namespace

std::shared_ptr<BeastStarView> BeastStarView::New() {
    return std::make_shared<BeastStarView>();
}

BeastStarView::BeastStarView() {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    title_assets_ = common::PathTool::getTxtRes("beast_add_star");
}

BeastStarView::~BeastStarView() {
    if (BeastModel::self().isInit()) {
        model().clearEvent(kAddStarField);
        model().clearEvent(kInfoField);
    }
}

void BeastStarView::createRootWnd() {
    const auto& k = common::GlobalConstants::getInstance();
    auto layer = engine::Layout::create();
    layer->setContentSize(
        {static_cast<double>(k.SCREEN_WIDTH), static_cast<double>(k.SCREEN_HEIGHT)});
    layer->setTouchEnabled(true);
    common::showLayoutRect(layer, 128);
    root_wnd = layer;
    common::keepAliveWith(layer, shared_from_this());

    main_panel = engine::Widget::create();
    main_panel->setName("star_panel");
    main_panel->setContentSize(WIDTH, HEIGHT);
    main_panel->setTouchEnabled(true);
    main_panel->setAnchorPoint({0.5, 0.5});
    main_panel->setPosition(k.SCREEN_WIDTH / 2.0, k.SCREEN_HEIGHT / 2.0);
    layer->addChild(main_panel);
    common::createImage(main_panel, title_assets_, WIDTH / 2, HEIGHT - 25);
    const std::weak_ptr<BeastStarView> weak = weak_from_this();
    auto close = common::CustomButton::New(main_panel, common::PathTool::getBtnRes("close1"));
    close->setPosition(WIDTH - 10, HEIGHT - 10);
    close->getRoot()->setName("star_close");
    close->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->close();
    });

    nameImage_ = common::createImage(main_panel, "", WIDTH / 2, HEIGHT - 70);
    nameImage_->setName("star_name");
    common::createImage(main_panel, common::PathTool::getItemRes("qualitycell1"), 80, HEIGHT - 130);
    icon_ = common::createImage(main_panel, "", 80, HEIGHT - 130);
    icon_->setName("star_icon");
    effect_ = common::createEffectSpine("E63093", {80, HEIGHT - 130});
    effect_->setName("star_effect");
    effect_->setVisible(false);
    main_panel->addChild(effect_, -1);
    starLabel(main_panel, nullptr, 20, 308, 140, HEIGHT - 110, "当前星级:");
    starText_ = starLabel(main_panel, "star_text", 20, 310, 240, HEIGHT - 110);
    starLabel(main_panel, nullptr, 20, 309, 140, HEIGHT - 150, "战力");
    power_ = starLabel(main_panel, "star_power", 22, 316, 200, HEIGHT - 150, "0");
    gain_ = engine::Node::create();
    gain_->setName("star_gain");
    main_panel->addChild(gain_);
    auto arrow =
        common::createImage(gain_, common::PathTool::getCommonRes("arrow10"), 300, HEIGHT - 150);
    arrow->setRotation(180);
    arrow->setScale(0.8);
    gainText_ = starLabel(gain_, "star_gain_text", 20, 310, 315, HEIGHT - 150);

    starLabel(main_panel, nullptr, 20, 301, kColX, kColY + kRowGap, "当前属性");
    curColumn_ = engine::Node::create();
    curColumn_->setName("cur_col");
    main_panel->addChild(curColumn_);
    nextTitle_ =
        starLabel(main_panel, "next_title", 20, 301, kNextColX, kColY + kRowGap, "下星级属性");
    nextColumn_ = engine::Node::create();
    nextColumn_->setName("next_col");
    main_panel->addChild(nextColumn_);

    starLabel(main_panel, nullptr, 20, 301, WIDTH / 2 - 40, 160, "升星消耗");
    costArea_ = engine::Node::create();
    costArea_->setName("cost_area");
    main_panel->addChild(costArea_);
    costItem_ = common::GoodsItem::New(costArea_);
    costItem_->setPosition(80, 100);
    costItem_->setDefaultTip();
    costName_ = starLabel(costArea_, "cost_name", 20, 302, 130, 120);
    costBar_ = engine::LoadingBar::create(common::PathTool::getProgressRes("green1"));
    costBar_->setName("cost_bar");
    costBar_->setAnchorPoint({0, 0.5});
    costBar_->setPosition(130, 85);
    costArea_->addChild(costBar_);
    costText_ = starLabel(costArea_, "cost_text", 18, 302, 180, 85);
    starBtn_ = common::CustomButton::New(costArea_, common::PathTool::getBtnRes("btn1"));
    starBtn_->setSize(140, 56);
    starBtn_->setBtnLabel("升星");
    starBtn_->setPosition(WIDTH / 2, 35);
    starBtn_->getRoot()->setName("star_btn");
    starBtn_->addTouchEventListener(common::bindAlive(
        this, [](BeastStarView& self, engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            common::runMethod({self.weak_from_this(), {}}, "BeastStarView.pressStar",
                              [&self] { self.pressStar(); });
        }));
    maxText_ =
        starLabel(main_panel, "max_star", 22, 310, WIDTH / 2 - 100, 100, "您已经达到最高星级");
}

void BeastStarView::openCallback() {
    registerEvent();
    updateBeastInfo();
}

void BeastStarView::closeCallback() {
    model().clearEvent(kAddStarField);
    model().clearEvent(kInfoField);
}

void BeastStarView::registerEvent() {
    const std::weak_ptr<BeastStarView> weak = weak_from_this();
    model().bindEvent(kAddStarField, BeastEvent::ADD_STAR_RESULT,
                      [weak](const services::EventArgs& a) {
                          const auto self = weak.lock();
                          if (!self || !self->isOpen()) return;
                          self->updateBeastInfo();
                          if (!a.empty() && a[0]["code"].toInt(0) == 1) {
                              self->effect_->setVisible(true);
                              const std::weak_ptr<engine::Node> fx = self->effect_;
                              common::delayRun(self->root_wnd, kEffectSeconds, [fx] {
                                  if (const auto n = fx.lock()) n->setVisible(false);
                              });
                          }
                      });
    model().bindEvent(kInfoField, BeastEvent::INFO_CHANGE, [weak](const services::EventArgs&) {
        const auto self = weak.lock();
        if (self && self->isOpen()) self->updateBeastInfo();
    });
}

void BeastStarView::drawColumn(const engine::NodePtr& column, const Value& attrs,
                               const Value* previous) {
    column->removeAllChildren();
    const auto rows = beast_view::sortedAttrs(attrs);
    const auto before = previous ? beast_view::sortedAttrs(*previous)
                                 : std::vector<std::pair<std::string, int64_t>>{};
    const double x0 = previous ? kNextColX : kColX;
    for (size_t i = 0; i < rows.size(); ++i) {
        const double x = x0 + static_cast<double>(i / 6) * kStarColGap;
        const double y = kColY - static_cast<double>(i % 6) * kRowGap;
        const auto& [key, value] = rows[i];
        if (!previous) {
            starLabel(column, ("cur_" + key).c_str(), 20, 308, x, y,
                      common::spacedName(common::getAttrName(key)) + "：" + std::to_string(value));
            continue;
        }
        const int64_t prior = i < before.size() ? before[i].second : 0;
        starLabel(column, ("next_" + key).c_str(), 20, 310, x, y, std::to_string(value - prior));
        auto up = common::createImage(column, common::PathTool::getCommonRes("arrow10"), x + 60, y);
        up->setRotation(180);
        up->setScale(0.8);
    }
}

void BeastStarView::updateBeastInfo() {
    if (beastInfo.isNil() || !root_wnd) return;
    const Value record = beastInfo["data"];
    const int64_t id = record.isTable() ? record["jie"].toInt(0) : model().getUseRes();
    const std::string idText = std::to_string(id);
    nameImage_->loadTexture(common::PathTool::getBeastRes("beast_name_" + idText));
    icon_->loadTexture(common::PathTool::getBeastRes("beast_show" + idText));
    const int64_t star = model().getStar(id);
    starText_->setString(std::to_string(star));
    maxText_->setVisible(false);
    costArea_->setVisible(false);
    const Value rows = base::Config::get("LingshouUpstar")[id];
    if (!rows.isTable() || rows.empty()) return;

    const Value base = BeastModel::getCfgAttrByJie(id);
    const Value starRow = upstar(id, star);
    const Value current =
        star == 0
            ? beast_view::addAttrs(base, Value())
            : (starRow.isNil() ? Value::table() : beast_view::addAttrs(starRow["attr"], base));
    const int64_t power = BeastModel::countAttrPowerII(current);
    power_->setString(std::to_string(power));
    drawColumn(curColumn_, current, nullptr);

    const Value next = upstar(id, star + 1);
    if (!next.isNil()) {
        costArea_->setVisible(true);
        nextColumn_->setVisible(true);
        nextTitle_->setVisible(true);
        gain_->setVisible(true);
        Value previous = Value::table();
        if (star == 0) {
            if (next["attr"].isTable())
                next["attr"].forEach(
                    [&](const engine::Key& k, const Value&) { previous.set(k, Value(0)); });
        } else if (!starRow.isNil()) {
            previous = starRow["attr"];
        }
        drawColumn(nextColumn_, next["attr"], &previous);
        const int64_t nextPower =
            BeastModel::countAttrPowerII(beast_view::addAttrs(next["attr"], base));
        gainText_->setString(std::to_string(nextPower - power));
        // A star without a row of its own (a hole in the data) costs nothing shown: no button.
        const Value cost = starRow.isNil() ? Value::table() : starRow;
        updateItem(cost["item_bid"].toInt(0), cost["item_num"].toInt(0));
    } else {
        maxText_->setVisible(true);
        nextColumn_->setVisible(false);
        nextTitle_->setVisible(false);
        gain_->setVisible(false);
        curColumn_->setPositionX((kNextColX - kColX) / 2);
    }
}

void BeastStarView::updateItem(int64_t itemId, int64_t count) {
    need_item.reset();
    const Value row = config::ItemTable::get(itemId);
    if (row.isNil()) {
        starBtn_->setVisible(false);
        return;
    }
    starBtn_->setVisible(true);
    need_item = itemId;
    costItem_->setData(Value(itemId));
    costName_->setString(row["name"].toText());
    if (const auto colour = config::ConfigColor::quality4BColor(row["quality"].toInt(1)))
        costName_->setTextColor(*colour);
    const int64_t held = BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(itemId);
    show_item_source = !common::showPiecesBar(*costBar_, *costText_, held, count);
}

void BeastStarView::pressStar() {
    if (show_item_source && need_item) {
        common::showGoodsTipsWithSources(*need_item);
        common::message("请收集更多的碎片来提星");
        return;
    }
    const Value record = beastInfo["data"];
    if (record.isTable() && record["jie"].isNumber())
        BeastCtrl::getInstance().requestBeastAddStar(record["jie"].toInt());
}

}  // namespace game
