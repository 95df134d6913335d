/*
 * Builds a scrolling column of formation type cells from the configuration and keeps it in step
 * with the data of EndlessFormCtrl. New makes the nodes and runs updateType once; after that the
 * UPDATE_TYPE_LIST event runs it again. A touch goes from the listener on a cell's root through
 * callback_ to onTouch, which refuses it, previews the type locally or sends a request. Cell
 * status drives that choice, so setData and setFormLev2 must have run before a touch means
 * anything. Listeners hold weak pointers, because the root nodes are what keep the objects alive.
 */
#include "game/endless/partner/endless_form_type_list.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/error_handling.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/formation_tables.h"
#include "game/endless/endless_const.h"
#include "game/endless/partner/endless_form_ctrl.h"
#include "game/team/team_ctrl.h"

namespace game {

using engine::Value;

namespace {

// Space between two cells, and also above the first one.
constexpr double kGap = 3;
constexpr double kArrowInset = 10;

}  // namespace

// ---- EndlessFormTypeItem

std::shared_ptr<EndlessFormTypeItem> EndlessFormTypeItem::New(const engine::NodePtr& scrollList) {
    // The shared pointer has to exist before build runs, since build calls shared_from_this. If
    // scrollList is no longer live, the item is still returned, with its root attached to nothing.
    auto item = std::make_shared<EndlessFormTypeItem>();
    item->build();
    if (engine::isLive(scrollList)) scrollList->addChild(item->root);
    return item;
}

void EndlessFormTypeItem::build() {
    root = engine::Layout::create();
    root->setName("form_type_item");
    root->setContentSize({kWidth, HEIGHT});
    common::keepAliveWith(root, shared_from_this());
    common::createSizedImage(root, common::PathTool::getCommonRes("common_1029"), {kWidth, HEIGHT},
                             kWidth / 2, HEIGHT / 2);
    select_bg = common::createSizedImage(root, common::PathTool::getCommonRes("common_1030"),
                                         {kWidth, HEIGHT}, kWidth / 2, HEIGHT / 2);
    select_bg->setName("select");
    select_bg->setVisible(false);
    name_label =
        common::createLabel(22, config::ConfigColor::labelColor(302), {}, 20, HEIGHT / 2, "", root);
    name_label->setAnchorPoint({0, 0.5});
    name_label->setName("name");
    lev_label = common::createLabel(18, config::ConfigColor::labelColor(161), {}, kWidth - 16,
                                    HEIGHT / 2, "", root);
    lev_label->setAnchorPoint({1, 0.5});
    lev_label->setName("lev");
    root->setTouchEnabled(true);
    // Touches are passed on so that a drag starting on a cell can still scroll the list.
    root->setSwallowTouches(false);
    // The listener is stored on root and root keeps the item alive, so a strong pointer here would
    // form a cycle that is never released.
    const std::weak_ptr<EndlessFormTypeItem> weak = weak_from_this();
    root->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        const auto self = weak.lock();
        if (!self || !self->callback_) return;
        common::runMethod({self, {}}, "EndlessFormTypeItem.touch",
                          [&self] { self->callback_(*self); });
    });
}

// Resets the cell to its state before learning, so a learnt type needs setFormLev2 again after
// each call. With need_lev 30, a role of level 30 gives status 2, while level 29 gives status 0
// and the text "30级开启".
void EndlessFormTypeItem::setData(const Value& typeRow) {
    data = typeRow;
    name_label->setString(typeRow["name"].toText());
    const bool reached =
        common::GameData::getInstance().getRoleLev() >= typeRow["need_lev"].toInt();
    status = reached ? 2 : 0;
    lev_label->setString(reached ? "未学习"
                                 : std::to_string(typeRow["need_lev"].toInt()) + "级开启");
}

void EndlessFormTypeItem::setFormLev2(int64_t level, int64_t) {
    status = 1;
    lev_label->setString(std::to_string(level) + "级");
}

void EndlessFormTypeItem::setSelected(bool on) {
    selected_ = on;
    select_bg->setVisible(on);
}

// ---- EndlessFormTypeList

std::shared_ptr<EndlessFormTypeList> EndlessFormTypeList::New(const engine::NodePtr& parent) {
    // The cells must be in type_list before updateType can mark the learnt ones, hence build
    // first.
    auto list = std::make_shared<EndlessFormTypeList>();
    list->build();
    list->updateType();
    if (engine::isLive(parent)) parent->addChild(list->root);
    return list;
}

EndlessFormTypeList::~EndlessFormTypeList() {
    // A handle of 0 means nothing is bound, which is also what DeleteMe leaves behind.
    if (update_event) services::GlobalEvent::getInstance().UnBind(update_event);
}

void EndlessFormTypeList::build() {
    root = engine::Layout::create();
    root->setName("endless_form_type_list");
    root->setContentSize({kWidth, kHeight});
    common::keepAliveWith(root, shared_from_this());
    scroll = engine::ScrollView::create();
    scroll->setName("type_scroll");
    scroll->setContentSize({kWidth, kHeight});
    scroll->setBounceEnabled(true);
    root->addChild(scroll);

    const std::vector<int64_t> types = config::formationTypesInOrder();
    // Each type takes 61 and 9 is added once, but the container is never lower than the view.
    // Eight types give 497 and so use 511; nine give 558 and the list scrolls.
    const double inner = std::max((EndlessFormTypeItem::HEIGHT + kGap) * types.size() + 9, kHeight);
    scroll->setInnerContainerSize({kWidth, inner});
    const std::weak_ptr<EndlessFormTypeList> weak = weak_from_this();
    double y = inner - kGap;
    for (const int64_t type : types) {
        auto cell = EndlessFormTypeItem::New(scroll);
        // The height is taken off before placing, so y is the cell's lower edge. In a container of
        // 558 the first of nine cells stands at 497 and the last at 9.
        y -= EndlessFormTypeItem::HEIGHT;
        cell->getRoot()->setPosition({(kWidth - EndlessFormTypeItem::kWidth) / 2, y});
        y -= kGap;
        cell->setData(config::formationType(type));
        cell->addCallBack([weak](EndlessFormTypeItem& c) {
            if (const auto self = weak.lock()) self->onTouch(c);
        });
        // The map serves lookups by type and is sorted by that key, while the vector keeps the
        // configured display order.
        type_list[type] = cell;
        cells.push_back(cell);
    }
    scroll->jumpToTop();

    // The arrows are children of root and not of scroll, so they stay in place while the cells
    // move.
    arrow_top = common::createImage(root, common::PathTool::getCommonRes("common_arrow_up"),
                                    kWidth / 2, kHeight - kArrowInset);
    arrow_top->setName("arrow_top");
    arrow_bottom = common::createImage(root, common::PathTool::getCommonRes("common_arrow_down"),
                                       kWidth / 2, kArrowInset);
    arrow_bottom->setName("arrow_bottom");
    scroll->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType) {
        if (const auto self = weak.lock()) self->updateArrows();
    });
    // The listener runs only on scroll events, so the first state of the arrows is set by hand.
    updateArrows();

    update_event = services::GlobalEvent::getInstance().Bind(EndLessConst::UPDATE_TYPE_LIST,
                                                             [weak](const services::EventArgs&) {
                                                                 if (const auto self = weak.lock())
                                                                     self->updateType();
                                                             });
}

// The arrow of the end the list has reached is grey.
void EndlessFormTypeList::updateArrows() {
    const double y = scroll->getInnerContainerPosition().y;
    // The inner y runs from this value at the top of the list up to 0 at the bottom. With an inner
    // height of 558 that is -47 to 0; with 511 both ends coincide and both arrows are grey. The
    // 0.5 absorbs rounding of the position.
    const double top = kHeight - scroll->getInnerContainerSize().height;
    common::setChildUnEnabled(y <= top + 0.5, arrow_top);
    common::setChildUnEnabled(y >= -0.5, arrow_bottom);
}

void EndlessFormTypeList::updateType() {
    // Every cell first falls back to status 0 or 2, then the records below raise the learnt ones
    // to 1. In the reverse order the levels would be wiped.
    for (const auto& cell : cells)
        cell->setData(cell->data);
    auto& ctrl = EndlessFormCtrl::getInstance();
    const EndlessFormData& data = ctrl.getData();
    for (const auto& [type, record] : data.getCurInfoList()) {
        const auto it = type_list.find(record.type);
        if (it == type_list.end()) continue;
        if (const auto lev = data.getFormLevByType(record.type))
            it->second->setFormLev2(*lev, type);
        // If no record matches the selected type, the earlier highlight and is_un_learn stay as
        // they were.
        if (record.type == data.getInnerSelectType()) {
            setSelected(*it->second);
            ctrl.is_un_learn = false;
        }
    }
}

// Keeps at most one cell highlighted through this list. Calling setSelected on a cell directly
// would bypass pre_sel_item and leave the old highlight on.
void EndlessFormTypeList::setSelected(EndlessFormTypeItem& cell) {
    const auto pre = pre_sel_item.lock();
    if (pre.get() == &cell) return;
    if (pre) pre->setSelected(false);
    cell.setSelected(true);
    pre_sel_item = cell.weak_from_this();
}

void EndlessFormTypeList::onTouch(EndlessFormTypeItem& cell) {
    // Touching the highlighted cell again does nothing, so no second request goes out.
    if (pre_sel_item.lock().get() == &cell) return;
    auto& ctrl = EndlessFormCtrl::getInstance();
    if (ctrl.type == 2 && !TeamCtrl::getInstance().isLeader()) {
        common::message(std::string("队长才能调整组队阵型"));
        return;
    }
    const int64_t type = cell.data["f_type"].toInt();
    // A type below its level gets the hint and then still goes on to the preview.
    if (cell.status == 0) {
        common::message2(common::StringFormat(
            "{0}<div fontcolor={1}>{2}级</div>可学习，请努力升级！",
            {cell.data["name"], Value(config::ConfigColor::tranformC3bTostr(311)),
             cell.data["need_lev"]}));
    }
    if (cell.status == 0 || cell.status == 2) {
        // The type is stored and the cell highlighted before the event fires, so a listener
        // reading either finds the new choice. Nothing is sent to the server on this path.
        ctrl.getData().setFormSelectType(type);
        setSelected(cell);
        services::GlobalEvent::getInstance().Fire(EndLessConst::SELECTED_TYPE_UN);
        ctrl.is_un_learn = true;
        return;
    }
    // The highlight does not move here. It follows when updateType finds this type selected in the
    // data.
    ctrl.send_18703(ctrl.getData().flag, type);
    ctrl.is_un_learn = false;
}

void EndlessFormTypeList::setPosition(double x, double y) {
    root->setPosition({x, y});
}

void EndlessFormTypeList::setVisible(bool visible) {
    root->setVisible(visible);
}

void EndlessFormTypeList::DeleteMe() {
    // Zeroing the handle keeps the destructor from unbinding a second time. This comes before the
    // removal of root, which may release the list itself.
    if (update_event) services::GlobalEvent::getInstance().UnBind(std::exchange(update_event, 0));
    common::doRemoveFromParent(root);
}

}  // namespace game
