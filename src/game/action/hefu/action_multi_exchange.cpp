/*
 * Builds a page of exchange rows, each offering reward items for a set of cost items. setDataVo
 * passes the detail to kit::showAimRows together with a factory for rows. A row's updateHolidayVo
 * splits the goal's single item_list into costs and gains, sets the button and allowance, and
 * releases the claim lock. A click must pass costs_shown and then is_geting before sender16604 is
 * called; the reward event later finds its row by aim.
 */
#include "game/action/hefu/action_multi_exchange.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/kaifu/kaifu_panel_types.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

constexpr double kMultiExchangeListH = 335;
// One cell and a gap of 20, in which the plus signs stand.
constexpr double kCostX = 20, kStep = kit::RewardStrip::kCell + 20;
// Keeps room for kMaxCosts cells however many a row has, so the arrows and rewards of all rows
// line up.
constexpr double kArrowX = kCostX + kStep * ActionMultiExItem::kMaxCosts + 20;
constexpr double kRewardX = kArrowX + 60;
constexpr double kBtnX = 790;
constexpr double kMultiExchangeRowStep = ActionMultiExItem::HEIGHT + 5;
// An allowance from here up is worded as unlimited: 998 is shown as a number, 999 and 1000 are
// not.
constexpr int64_t kNoLimit = 999;
// The refusal of an exchange whose costs the row cannot all show.
constexpr const char* kCostsUnshown = "兑换材料有误，暂时无法兑换";

}  // namespace

// ---- the row

ActionMultiExItem::ActionMultiExItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t bid)
    : ctrl(ctrl), holiday_bid(bid) {
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0.5, 0);
    root->setName("multi_ex_item");
    costs.setParent(root);
    rewards.setParent(root);
    common::createImage(root, common::PathTool::getCommonRes("arrow8"), kArrowX, HEIGHT / 2 + 10);
    allowance = common::createLabel(18, config::ConfigColor::labelColor(310), {}, kArrowX,
                                    HEIGHT / 2 - 20, "", root, 2, {0.5, 0.5});
    allowance->setName("allowance");
    btn = common::createButton(root, "兑换", kBtnX, HEIGHT / 2, engine::Size{104, 47},
                               common::PathTool::getBtnRes("btn1"), 24,
                               config::ConfigColor::labelColor(304));
    btn->getRoot()->setName("exchange_btn");
}

std::shared_ptr<ActionMultiExItem> ActionMultiExItem::New(ActionCtrl* ctrl,
                                                          const engine::NodePtr& parent,
                                                          int64_t bid) {
    // The button is bound only after make_shared, since no shared_ptr owns the row while its
    // constructor runs.
    auto self = std::make_shared<ActionMultiExItem>(ctrl, parent, bid);
    self->bindTouch();
    return self;
}

void ActionMultiExItem::bindTouch() {
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onExchange();
        }));
}

ActionMultiExItem::~ActionMultiExItem() {
    // The strips and the button sit on root, so they are cleared before root is taken off its
    // parent.
    costs.clear();
    rewards.clear();
    if (btn) btn->DeleteMe();
    if (engine::isLive(root)) root->removeFromParent();
}

void ActionMultiExItem::updateHolidayVo(const HolidayAim& aim, const kit::Effects& marks) {
    holiday_vo = aim;
    kit::applyClaimState(*btn, aim.status, kit::ClaimWords::Exchange);
    // Done before the early return below, so that an update without a cost count also ends a
    // pending exchange.
    is_geting.release();
    if (const auto limit = aim.arg(1))
        allowance->setString(*limit >= kNoLimit
                                 ? std::string("不限兑换")
                                 : common::StringFormat("可兑换{0}次", {Value(*limit)}));
    // item_list holds the costs first and the gains after them, and this count alone tells where
    // they part. Without it the cells and costs_shown stay as they were last set.
    const auto costCount = aim.arg(6);
    if (!costCount) return;
    // A count below 0 becomes 0 and one beyond the list becomes its size, which keeps the
    // iterators made from k within the list.
    const auto k = static_cast<size_t>(
        std::clamp<int64_t>(*costCount, 0, static_cast<int64_t>(aim.item_list.size())));
    // The row has room for five costs; the costs past them are not shown, never shown as
    // rewards.
    if (k > kMaxCosts)
        engine::logError("multi exchange %lld, aim %lld: %zu costs, the row shows the first %zu",
                         static_cast<long long>(holiday_bid), static_cast<long long>(aim.aim), k,
                         kMaxCosts);
    // The split goes by the full k, not by the costs shown: with k = 7 and nine items, the row
    // shows five costs at most and the gains are the last two items.
    const auto costEnd = aim.item_list.begin() + static_cast<std::ptrdiff_t>(k);
    // The costs as their cells show them, each with its count beside it.
    const std::vector<HolidayAim::Item> need = kit::shownItems(
        {aim.item_list.begin(),
         aim.item_list.begin() + static_cast<std::ptrdiff_t>(std::min(k, kMaxCosts))},
        "multi exchange costs");
    const std::vector<HolidayAim::Item> gain(costEnd, aim.item_list.end());
    // False when a cost was cut off by kMaxCosts or left out by shownItems; onExchange then
    // refuses the exchange.
    costs_shown = need.size() == k;
    costs.show(need, marks, kCostX, 6, kStep);
    const auto& bag = BackPackCtrl::getInstance().getData();
    // Cell i and need[i] are the same cost. Owning 3 of 5 reads 3/5 in colour 302, while 5 of 5
    // takes 310. The bag is counted here, so the figures change only with the row's next update.
    for (size_t i = 0; i < costs.shown(); ++i) {
        const int64_t owned =
            bag.getPackItemNumByBid(BackPackConst::Bag_Code::BACKPACK, need[i].bid);
        const auto& cell = costs.cells()[i];
        cell->setLabel(Value(std::to_string(owned) + "/" + std::to_string(need[i].num)));
        cell->setNumLabelColor(config::ConfigColor::labelColor(owned >= need[i].num ? 310 : 302));
    }
    // All are hidden first, as the row may have shown more costs before; the images are kept and
    // used again.
    for (auto& p : pluses)
        p->setVisible(false);
    // One plus between neighbours, so 3 costs show 2. The test adds to i because taking 1 from an
    // unsigned count of zero would wrap round.
    for (size_t i = 0; i + 1 < costs.shown(); ++i) {
        if (i >= pluses.size()) {
            auto p = common::createImage(root, common::PathTool::getBgRes("bg_add"), 0, 0);
            p->setScale(0.4);
            p->setName("plus");
            pluses.push_back(p);
        }
        pluses[i]->setVisible(true);
        // Half the gap past the right edge of cell i, and level with the middle of the cells,
        // which start at height 6.
        pluses[i]->setPosition(
            kCostX + kStep * static_cast<double>(i) + kit::RewardStrip::kCell + 10,
            6 + kit::RewardStrip::kCell / 2);
    }
    rewards.show(gain, marks, kRewardX, 6, kStep);
}

// Empty before the first update, so a row not yet filled matches no aim in the reward event.
std::optional<int64_t> ActionMultiExItem::getAim() const {
    if (!holiday_vo) return std::nullopt;
    return holiday_vo->aim;
}

void ActionMultiExItem::onExchange() {
    if (!holiday_vo) return;
    // Tested before the lock is taken, so a refused click does not hold the row.
    if (!costs_shown) {
        common::message(kCostsUnshown);
        return;
    }
    if (!is_geting.take(root, 1, kit::kClaimingToast)) return;
    ctrl->sender16604(holiday_bid, holiday_vo->aim, 1);
}

void ActionMultiExItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}

void ActionMultiExItem::setPosition(double x, double y) {
    if (root) root->setPosition(x, y);
}

// ---- the page

void ActionMultiExchange::registerPanelTypes() {
    ActionPanelTypeView::add(EventPageTypes::MultiExchange,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionMultiExchange>(ctrl, area, bid, s);
                             });
}

ActionMultiExchange::ActionMultiExchange(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                         int64_t holiday_bid,
                                         std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionMultiExchange::~ActionMultiExchange() {
    // Called by its class name because a destructor does not dispatch to overrides further down.
    ActionMultiExchange::DeleteMe();
}

void ActionMultiExchange::overrideView() {
    // The heads are placed with the rows' own column constants, so a change to a column moves its
    // head too.
    const engine::Size area = bottom_container->getContentSize();
    const auto white = config::ConfigColor::labelColor(302);
    const double headY = area.height - 18;
    common::createLabel(20, white, {}, kArrowX / 2, headY, "兑换条件", bottom_container, 2,
                        {0.5, 0.5});
    common::createLabel(20, white, {}, kRewardX + 80, headY, "兑换物品", bottom_container, 2,
                        {0.5, 0.5});
    common::createLabel(20, white, {}, kBtnX, headY, "兑换领取", bottom_container, 2, {0.5, 0.5});
    scroll_view = common::createScrollView(area.width, kMultiExchangeListH, 0, 5, bottom_container);
    scroll_view->setName("scroll_view");
    scroll_view->setBounceEnabled(false);
    done_hint = common::createLabel(22, white, {}, area.width / 2, 5 + kMultiExchangeListH / 2,
                                    "恭喜你，你已完成所有目标！", bottom_container, 2, {0.5, 0.5});
    done_hint->setName("done_hint");
    done_hint->setVisible(false);
    common::createImage(bottom_container, common::PathTool::getCommonRes("arrow"), area.width / 2,
                        0);
}

void ActionMultiExchange::registerEvents() {
    // An event for another holiday, or with fewer than two values, is dropped; otherwise the rows
    // with the given aim play their items' flight.
    reward_evt_ = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS, common::bindAlive(this, [this](const auto& a) {
            if (a.size() < 2 || a[0].toInt() != holiday_bid) return;
            item_list.each([&](size_t, ActionMultiExItem& row) {
                if (row.getAim() == a[1].toInt()) row.flyToBackPack();
            });
        }));
}

void ActionMultiExchange::setDataVo(const HolidayDetailPtr& detail, bool asked) {
    if (!detail || !engine::isLive(root_wnd)) return;
    holiday_vo = detail;
    ActionBaseView::setDataVo(detail);
    // Only an asked detail decides about the hint; an update in between leaves it as it was.
    if (asked) done_hint->setVisible(detail->aim_list.empty());
    // The factory goes through New, not the constructor, because New is what binds the row's
    // button.
    kit::showAimRows(item_list, *scroll_view, *detail, asked, item_effects, kMultiExchangeRowStep,
                     [this] { return ActionMultiExItem::New(ctrl, scroll_view, holiday_bid); });
}

void ActionMultiExchange::DeleteMe() {
    // Unbound before the rows are cleared, since the handler walks item_list.
    if (reward_evt_) services::GlobalEvent::getInstance().UnBind(reward_evt_);
    reward_evt_ = 0;
    item_list.clear();
    ActionBaseView::DeleteMe();
}

}  // namespace game
