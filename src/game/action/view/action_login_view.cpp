/*
 * Shows a holiday's goals as a scrolling grid of cards, each with its first reward and its claim
 * state. A record passed with asked set lays out the grid again; any other record only refreshes
 * the cards whose aim it contains. Touching a claimable card sends the claim through the
 * controller, and the success event then makes the page play that card's flying reward. The
 * changed state itself arrives by setDataVo(), which hands each card its goal and thereby also
 * ends the card's claim lock.
 */
#include "game/action/view/action_login_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/action_view_helpers.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/action/view/kit/page_kit.h"

namespace game {

using engine::Value;

namespace {

constexpr double kLoginViewListH = 360, kRowStep = 177, kColumnStep = 176;

using action_view::palette;

}  // namespace

// ---- the card

ActionLoginItem::ActionLoginItem(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                 int64_t holiday_bid)
    : ctrl(ctrl), holiday_bid(holiday_bid) {
    // Anchored at the top left corner, which is the point the page's grid computes for each card.
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0, 1, true);
    root->setName("login_item");
    common::createImage(root, common::PathTool::getActionRes("login_card_bg"), WIDTH / 2,
                        HEIGHT / 2);
    common::createImage(root, common::PathTool::getActionRes("login_strip"), WIDTH / 2,
                        HEIGHT - 20);
    title =
        common::createLabel(18, palette(302), {}, WIDTH / 2, HEIGHT - 20, "", root, 2, {0.5, 0.5});
    title->setName("title");
    goods_item = common::AwardItem::New(root);
    goods_item->addDefaultTip();
    // Lets a touch on the reward cell go on to the card below, whose own handler chooses between
    // claiming and showing the tip.
    goods_item->setSwallowTouches(false);
    goods_item->setPosition(WIDTH / 2 - common::AwardItem::kWidth / 2, 50);
    name_label = common::createLabel(18, palette(302), {}, WIDTH / 2, 28, "", root, 2, {0.5, 0.5});
    name_label->setName("name_label");
}

std::shared_ptr<ActionLoginItem> ActionLoginItem::New(ActionCtrl* ctrl,
                                                      const engine::NodePtr& parent,
                                                      int64_t holiday_bid) {
    // The touch is bound after construction because the object has no shared owner while its
    // constructor is still running.
    auto self = std::make_shared<ActionLoginItem>(ctrl, parent, holiday_bid);
    self->bindTouch();
    return self;
}

void ActionLoginItem::bindTouch() {
    common::handleTouchEnded(root, common::bindAlive(this, [this](engine::Widget*) { onTouch(); }));
}

ActionLoginItem::~ActionLoginItem() {
    if (goods_item) goods_item->DeleteMe();
    red_dot.reset();
    claimed_mark.reset();
    // The card's node may already have gone with the page's tree, so it is detached only while it
    // is live.
    if (engine::isLive(root)) root->removeFromParent();
}

// Keeps its own copies of the goal and the effects; the reward cell is given the address of the
// card's copy, not of the caller's map. Only the first reward is shown, and a goal without rewards
// leaves the cell, the name and the tip's bid as they were.
void ActionLoginItem::updateHolidayVo(const HolidayAim& goal,
                                      const ActionRewardItem::Effects& effects) {
    holiday_vo = goal;
    item_effects = effects;
    title->setString(goal.aim_str);
    if (!goal.item_list.empty()) {
        const HolidayAim::Item& item = goal.item_list.front();
        cur_goods_bid = item.bid;
        kit::showGoalItem(*goods_item, *name_label, item, &item_effects);
    }
    updateBtnState(goal.status);
}

// The claim lock is released before the status is looked at, so any update of the card ends it.
// Without a status, the stored state, the red dot and the claimed mark stay unchanged.
void ActionLoginItem::updateBtnState(std::optional<int64_t> status) {
    is_geting = false;
    if (!status) return;
    get_state = status;
    const bool claimable = *status == ActionGoalStatus::CLAIMABLE;
    const bool claimed = *status == ActionGoalStatus::CLAIMED;
    // The dot and the mark are created the first time they are needed and afterwards only shown or
    // hidden, so a reused card can go from claimed back to unclaimed.
    if (claimable && !red_dot) {
        red_dot = common::createImage(root, common::PathTool::imagePath("common", "tishi", false),
                                      WIDTH - 12, HEIGHT - 12);
        red_dot->setName("red_dot");
    }
    if (red_dot) red_dot->setVisible(claimable);
    if (claimed && !claimed_mark) {
        claimed_mark = common::createLayout(root, 0, 0, engine::Size{WIDTH, HEIGHT});
        claimed_mark->setName("claimed_mark");
        claimed_mark->setBackGroundColorType(engine::Layout::BackGroundColorType::SOLID);
        claimed_mark->setBackGroundColor({0, 0, 0});
        // 128 of 255 darkens the card by about half, leaving the reward visible underneath.
        claimed_mark->setBackGroundColorOpacity(128);
        common::createImage(claimed_mark, common::PathTool::getActionRes("nick"), WIDTH / 2,
                            HEIGHT / 2);
    }
    if (claimed_mark) claimed_mark->setVisible(claimed);
}

// Only a claimable card sends a request; in every other state, claimed or not yet known included,
// the touch shows the reward's tip.
void ActionLoginItem::onTouch() {
    if (!holiday_vo) return;
    if (get_state == ActionGoalStatus::CLAIMABLE) {
        if (is_geting) {
            common::message2(std::string("正在领取中。。。"));
            return;
        }
        // Set before sending, so a second touch gets the message instead of a second request.
        // Either the next update of this card or the timer clears it, so a claim that is never
        // answered does not lock the card for good.
        is_geting = true;
        ctrl->sender16604(holiday_bid, holiday_vo->aim);
        common::delayRun(root, kClaimGuard, common::bindAlive(this, [this] { is_geting = false; }));
        return;
    }
    if (cur_goods_bid) common::TipsHelp::showGoodsTips(*cur_goods_bid);
}

// Empty until the card gets its first goal. An empty optional equals no aim, so the page's
// searches pass over such a card.
std::optional<int64_t> ActionLoginItem::getAim() const {
    if (!holiday_vo) return std::nullopt;
    return holiday_vo->aim;
}

void ActionLoginItem::flyToBackPack() {
    kit::flyCell(goods_item);
}

void ActionLoginItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}
void ActionLoginItem::setPosition(const engine::Vec2& p) {
    if (root) root->setPosition(p);
}

// ---- the page

void ActionLoginView::registerPanelTypes() {
    for (const int64_t type : kPanelTypes)
        ActionPanelTypeView::add(type, [](ActionCtrl* ctrl, const engine::NodePtr& area,
                                          int64_t bid, const std::vector<HolidaySummary>& s) {
            return ActionPage::create<ActionLoginView>(ctrl, area, bid, s);
        });
}

ActionLoginView::ActionLoginView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                                 std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionLoginView::~ActionLoginView() {
    // Inside a destructor the call resolves to this class's DeleteMe(), even if a derived class
    // overrides it.
    DeleteMe();
}

void ActionLoginView::overrideView() {
    const engine::Size area = bottom_container->getContentSize();
    common::createImage(bottom_container, common::PathTool::getActionRes("login_bar"),
                        area.width / 2, area.height, {0.5, 1});
    // The list's top edge ends up 10 below the top of the container, whatever the container's
    // height.
    scroll_view = common::createScrollView(area.width, kLoginViewListH, 0,
                                           area.height - kLoginViewListH - 10, bottom_container);
    scroll_view->setName("scroll_view");
    scroll_view->setBounceEnabled(false);
    common::createImage(bottom_container, common::PathTool::getCommonRes("arrow"), area.width / 2,
                        0);
}

void ActionLoginView::registerEvents() {
    reward_evt_ = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS, common::bindAlive(this, [this](const auto& a) {
            // The event carries the holiday's bid and then the goal's aim; shorter events and
            // those of other holidays are ignored.
            if (a.size() < 2 || !holiday_vo || holiday_vo->bid != a[0].toInt()) return;
            for (const auto& card : item_list) {
                if (card->getAim() == a[1].toInt()) {
                    card->flyToBackPack();
                    return;
                }
            }
        }));
}

void ActionLoginView::setDataVo(const HolidayDetailPtr& record, bool asked) {
    if (!record || !engine::isLive(root_wnd)) return;
    holiday_vo = record;
    ActionBaseView::setDataVo(record);
    if (!asked) {
        for (const HolidayAim& goal : record->aim_list)
            for (const auto& card : item_list)
                if (card->getAim() == goal.aim) {
                    // Uses the effects kept from the last record that came with asked set, since
                    // this branch does not reload them. A goal without a card is skipped, and no
                    // card is moved.
                    card->updateHolidayVo(goal, item_effects);
                    break;
                }
        return;
    }
    item_effects.clear();
    // Keyed by item bid, so if a bid is listed twice the later effect wins.
    for (const HolidayDetail::ItemEffect& e : record->item_effect_list)
        item_effects[e.bid] = e;
    // Cards are reused by index, so all are hidden first and the loop shows those it needs: going
    // from seven goals to five leaves two hidden for later use.
    clearItem();
    const size_t n = record->aim_list.size();
    const double rows = std::ceil(static_cast<double>(n) / static_cast<double>(one_row_num));
    // Never smaller than the view: two rows need 2 * 177 + 5 = 359, so 360 is used, while three
    // rows need 536 and make the list scroll.
    const double inner = std::max(kLoginViewListH, rows * kRowStep + 5);
    scroll_view->setInnerContainerSize(engine::Size{scroll_view->getContentSize().width, inner});
    for (size_t i = 0; i < n; ++i) {
        if (i >= item_list.size())
            item_list.push_back(ActionLoginItem::New(ctrl, scroll_view, holiday_bid));
        auto& card = *item_list[i];
        card.setVisible(true);
        // The column is the remainder and the row the quotient of k. Since y grows upwards, rows
        // count down from the inner top: with an inner height of 536 they start at 531, 354 and
        // 177, and columns start at 6, 182 and 358.
        const auto k = static_cast<int64_t>(i);
        card.setPosition({static_cast<double>(k % one_row_num) * kColumnStep + 6,
                          inner - 5 - kRowStep * static_cast<double>(k / one_row_num)});
        card.updateHolidayVo(record->aim_list[i], item_effects);
    }
}

void ActionLoginView::clearItem() {
    for (const auto& c : item_list)
        c->setVisible(false);
}

// Unbinds first, so that no reward event arrives once the cards are being released. Zeroing the
// handle keeps a second call, such as the destructor's, from unbinding again.
void ActionLoginView::DeleteMe() {
    if (reward_evt_) services::GlobalEvent::getInstance().UnBind(reward_evt_);
    reward_evt_ = 0;
    item_list.clear();
    ActionBaseView::DeleteMe();
}

}  // namespace game
