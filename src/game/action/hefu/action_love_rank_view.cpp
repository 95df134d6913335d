/*
 * Shows ranked couples side by side in a scrolling strip, with the player's own rank beside them.
 * The first updateRankData binds the rank event and requests the list, and onRankUpdate answers
 * that event by building the heads once and then refilling them. Later updateRankData calls only
 * refresh the rank label.
 */
#include "game/action/hefu/action_love_rank_view.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_festival_events.h"
#include "game/action/kaifu/action_rank_head.h"
#include "game/action/view/action_panel_type_view.h"

namespace game {

using engine::Value;

namespace {

constexpr double kEdge = 50, kSlotStep = 330, kPairGap = 100, kHeadY = 90;
// Three steps of 330 less 110, with an edge of 50 at both ends: 100 + 990 - 110 = 980.
constexpr double kStripWidth = 2 * kEdge + (110 + 220) * 3 - 110;  // 980

}  // namespace

void ActionLoveRankView::registerPanelTypes() {
    ActionPanelTypeView::add(ActionRankPanelTypes::LoveRankView,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>&) {
                                 return ActionPage::create<ActionLoveRankView>(ctrl, area, bid);
                             });
}

ActionLoveRankView::ActionLoveRankView(ActionCtrl* ctrl, engine::NodePtr parent, int64_t holidayBid)
    : ActionNewRankView(ctrl, std::move(parent), holidayBid) {}

ActionLoveRankView::~ActionLoveRankView() {
    registerRankEvents(false);
}

void ActionLoveRankView::updateRankData(const Value&) {
    if (!doSomething) {
        // Marks the first call, so the list is requested only once from here.
        doSomething = true;
        rank_label->setString("");
        // Bound before the request goes out, so that the answer finds its listener.
        registerRankEvents(true);
        ctrl->sender19224(0, 3, 1);
        return;
    }
    const Value ord = ctrl->getData().getMyOrd();
    // The rank may be a text or a number: a text is shown as it is, a number is converted.
    rank_label->setString(ord.isText() ? ord.toText() : std::to_string(ord.toInt()));
}

void ActionLoveRankView::onRankUpdate() {
    const Value list = ctrl->getData().getQingYuanRankList();
    left_arrow->setVisible(true);
    right_arrow->setVisible(true);
    const engine::Size view = head_scroll_view->getContentSize();
    // Never narrower than the view: a view of 700 scrolls over 980, while one of 1100 gets 1100.
    head_scroll_view->setInnerContainerSize(
        engine::Size{std::max(view.width, kStripWidth), view.height});
    for (size_t i = 0; i < couple_heads.size(); ++i) {
        Couple& slot = couple_heads[i];
        // The left heads stand at 110, 440 and 770 in the first three slots, and their partners
        // 100 further right.
        const double x = kEdge + kSlotStep * static_cast<double>(i) + 60;
        // Both heads of a slot are made together, so testing the left one is enough. Later events
        // reuse them.
        if (!slot.left) {
            slot.left = ActionRankHead::New(head_scroll_view);
            slot.left->getRoot()->setName("couple" + std::to_string(i + 1) + "_left");
            slot.left->setRankNum(static_cast<int64_t>(i) + 1);
            // The two names lean towards each other: the left one ends 10 before its head's right
            // edge, and the right one starts 10 after its head's left edge.
            slot.left->name_label->setAnchorPoint({1, 0.5});
            slot.left->name_label->setPositionX(ActionRankHead::WIDTH - 10);
            slot.left->setPosition(x, kHeadY);
            slot.left->setDefaultState();
            slot.right = ActionRankHead::New(head_scroll_view);
            slot.right->getRoot()->setName("couple" + std::to_string(i + 1) + "_right");
            slot.right->setRankNum(static_cast<int64_t>(i) + 1);
            // The left head shows the rank for both, so the right one hides its badge and number.
            slot.right->rank_img->setVisible(false);
            slot.right->rank_num->setVisible(false);
            slot.right->name_label->setAnchorPoint({0, 0.5});
            slot.right->name_label->setPositionX(10);
            slot.right->setPosition(x + kPairGap, kHeadY);
            slot.right->setDefaultState();
        }
        const Value couple = list.isTable() ? list[static_cast<int64_t>(i) + 1] : Value();
        const Value roles = couple["role_list"];
        // The list counts from 1. Both partners must be there; otherwise both heads go back to the
        // default state, which also clears a couple shown earlier.
        if (roles[1].isTable() && roles[2].isTable()) {
            slot.left->setHeadVo(roles[1], holiday_bid);
            slot.right->setHeadVo(roles[2], holiday_bid);
            slot.left->sex_icon->setVisible(false);
            slot.right->sex_icon->setVisible(false);
        } else {
            slot.left->setDefaultState();
            slot.right->setDefaultState();
        }
    }
    const Value ord = ctrl->getData().getMyOrd();
    rank_label->setString(ord.isText() ? ord.toText() : std::to_string(ord.toInt()));
}

void ActionLoveRankView::registerRankEvents(bool on) {
    auto& bus = services::GlobalEvent::getInstance();
    if (!on) {
        bus.UnBind(qyRank_evt);
        qyRank_evt = 0;
        return;
    }
    // Already bound: a second binding would run onRankUpdate twice for one event and lose the
    // first handle.
    if (qyRank_evt) return;
    qyRank_evt = bus.Bind(ActionConstants::QINGYUAN_RANK,
                          common::bindAlive(this, [this](const auto&) { onRankUpdate(); }));
}

void ActionLoveRankView::onViewDelete() {
    // Unbound first, so that a late rank event can't build new heads in the emptied slots.
    registerRankEvents(false);
    for (Couple& c : couple_heads) {
        c.left.reset();
        c.right.reset();
    }
}

}  // namespace game
