/*
 * Runs a reward page with a column of tabs, one per aim, beside a strip of reward cells, a line of
 * text and a claim button. setDataVo takes each record: a requested one rebuilds the tabs and
 * picks where to open, an unrequested one refreshes the tabs in place. Both lead to
 * changeTabBarIndex, which stores curSelectAim and draws that aim's cells, button and text. A
 * claim sends curSelectAim through ctrl, and the success event for the same aim sets the shown
 * cells flying. Cells are kept and hidden between tabs, with shown_cells telling how many are in
 * use.
 */
#include "game/action/kaifu/action_online_reward.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/tab_bar_button.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/kaifu/kaifu_panel_types.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/goods_flight.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

// The tab column ends at x 240, which leaves 20 before the strip.
constexpr double kTabW = 230, kTabX = 10;
constexpr double kOnlineRewardStripX = 260, kOnlineRewardStripY = 150, kOnlineRewardStripW = 600,
                 kOnlineRewardStripH = 190;
constexpr double kCellW = 125;
// The cells' centre line: each cell whole in the strip with its name under it.
constexpr double kOnlineRewardCellY = kOnlineRewardStripH / 2 + 25;
constexpr double kOnlineRewardClaimGuard = 0.2;
constexpr double kEmptyTabH = 92;
// Four cells share the strip with gaps of 20; more keep that gap and the row scrolls.
constexpr double kLeastGap = 20;

std::string stateIcon(int64_t aim, int64_t status) {
    return common::PathTool::getActionRes("action_online_" +
                                          ActionOnlineReward::stateWord(aim, status));
}

}  // namespace

std::string ActionOnlineReward::stateWord(int64_t aim, int64_t status) {
    // The aim is tested first, so the gift keeps its own icon whatever its status. For a day, any
    // status but CLAIMED gives the clock.
    if (aim >= kSpecialAim) return "gift";
    return status == ActionGoalStatus::CLAIMED ? "get" : "clock";
}

void ActionOnlineReward::registerPanelTypes() {
    ActionPanelTypeView::add(EventPageTypes::OnlineReward,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionOnlineReward>(ctrl, area, bid, s);
                             });
}

ActionOnlineReward::ActionOnlineReward(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                       int64_t holiday_bid, std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionOnlineReward::~ActionOnlineReward() {
    ActionOnlineReward::DeleteMe();
}

void ActionOnlineReward::initData() {
    // shown_cells goes back to 0 together with the lists, since it counts entries in them.
    cell_bgs.clear();
    cells.clear();
    names.clear();
    shown_cells = 0;
}

void ActionOnlineReward::overrideView() {
    specialAim = kSpecialAim;
    strip_ = common::createLayout(bottom_container, kOnlineRewardStripX, kOnlineRewardStripY,
                                  engine::Size{kOnlineRewardStripW, kOnlineRewardStripH});
    strip_->setName("strip");
    common::createImage(strip_, common::PathTool::getActionRes("action_online_bg"),
                        kOnlineRewardStripW / 2, kOnlineRewardStripH / 2);
    rewards_ = common::createScrollView(kOnlineRewardStripW, kOnlineRewardStripH, 0, 0, strip_,
                                        engine::ScrollView::Direction::HORIZONTAL);
    rewards_->setName("reward_row");
    // Centred below the strip at x 560, which is 260 plus half of 600; the claim button shares
    // that centre.
    desc_label = common::createRichLabel(20, 302, {0.5, 0.5},
                                         {kOnlineRewardStripX + kOnlineRewardStripW / 2, 120}, 0, 0,
                                         kOnlineRewardStripW);
    desc_label->setName("desc_label");
    bottom_container->addChild(desc_label);
    claim_btn = common::createButton(bottom_container, "领取",
                                     kOnlineRewardStripX + kOnlineRewardStripW / 2, 55,
                                     engine::Size{144, 56}, common::PathTool::getBtnRes("btn1"), 24,
                                     config::ConfigColor::labelColor(304));
    claim_btn->getRoot()->setName("claim_btn");
    createTabBar();
}

void ActionOnlineReward::createTabBar() {
    const engine::Size area = bottom_container->getContentSize();
    tab_view = common::createScrollView(kTabW, area.height - 10, kTabX, 5, bottom_container);
    tab_view->setName("tab_view");
    tab_view->setBounceEnabled(false);
    // The bar is made in the scroll view's inner container, so the tabs move with the scroll.
    tab_bar = common::TabBarButton::New(tab_view->getInnerContainer(),
                                        common::TabBarButtonDirection::vertical, 10);
}

void ActionOnlineReward::registerEvents() {
    // claim_btn is used unchecked, so overrideView must have built it before this runs.
    claim_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onClaim();
        }));
    reward_evt_ = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS, common::bindAlive(this, [this](const auto& a) {
            // The event carries the holiday's bid and then the aim. Only a claim for the aim now
            // on show may fly, since flyToBackPack takes whatever cells the strip holds. With no
            // aim selected the comparison cannot match.
            if (a.size() < 2 || !holiday_vo || holiday_vo->bid != a[0].toInt() ||
                curSelectAim != a[1].toInt())
                return;
            flyToBackPack();
        }));
}

int64_t ActionOnlineReward::dayCount() const {
    // One entry is left out, the gift that stands beside the days: 8 aims give 7 days. An empty
    // list would give -1, so the result is held at 0.
    return holiday_vo ? std::max<int64_t>(static_cast<int64_t>(holiday_vo->aim_list.size()) - 1, 0)
                      : 0;
}

const HolidayAim* ActionOnlineReward::findAim(int64_t aim) const {
    return holiday_vo ? holiday_vo->findAim(aim) : nullptr;
}

void ActionOnlineReward::createTabUi() {
    auto list = std::make_shared<std::vector<common::TabBarEntry>>();
    const auto white = config::ConfigColor::labelColor(302);
    for (const HolidayAim& a : holiday_vo->aim_list) {
        common::TabBarEntry e;
        e.select_path = common::PathTool::getActionRes("action_online_selectbg");
        e.unselect_path = common::PathTool::getActionRes("action_online_unselectbg");
        e.icon_path = stateIcon(a.aim, a.status);
        e.label = a.aim_str;
        e.select_color = white;
        e.unselect_color = white;
        // The aim doubles as the tab's name, by which tabs are later found again for icons, dots
        // and selection.
        e.name = Value(a.aim);
        list->push_back(std::move(e));
    }
    // Building the list selects its first tab: no aim may show from that.
    tab_bar->per_select_index.reset();
    tab_bar->setChangeItemByIndex({});
    tab_bar->setTabArray(list);
    tab_bar->setTitleOffset(5, 0);
    tab_bar->setIconOffset(-85, 0);
    // The real callbacks are set only once the list is built, so the first aim drawn is the one
    // openTabByName picks.
    tab_bar->setChangeItemByIndex(
        common::bindAlive(this, [this](int index) { changeTabBarIndex(index); }));
    // Selecting the selected tab again shows it again.
    tab_bar->setCurItemByIndex(
        common::bindAlive(this, [this](int index) { changeTabBarIndex(index); }));
}

void ActionOnlineReward::setDataVo(const HolidayDetailPtr& record, bool asked) {
    if (!record || !engine::isLive(root_wnd)) return;
    // Stored before any tab is selected, since findAim and dayCount read it.
    holiday_vo = record;
    ActionBaseView::setDataVo(record);
    std::optional<int64_t> gift;
    // Here the tabs stay and just their icons and dots change, so the player's selection survives
    // unless a gift is claimable.
    if (!asked) {
        for (const HolidayAim& a : record->aim_list) {
            if (const auto tab = tab_bar->getBtnByName(Value(a.aim))) {
                if (engine::Sprite* icon = tab->getStatusIcon())
                    icon->setTexture(stateIcon(a.aim, a.status));
                tab->showCirclePoint(a.status == ActionGoalStatus::CLAIMABLE);
            }
            // Should several gifts be claimable, the last in the list wins.
            if (a.aim >= specialAim && a.status == ActionGoalStatus::CLAIMABLE) gift = a.aim;
        }
        if (gift) {
            openTabByName(*gift);
            tab_view->scrollToPercentVertical(0, 0.2, false);
        }
        // The selected tab is drawn again even if the selection did not move, because this record
        // may have changed its status, for example from claimable to claimed.
        if (const auto index = tab_bar->getSelectIndex()) changeTabBarIndex(*index);
        return;
    }
    // Set before a tab opens, because updateGoodsItem marks the cells from it.
    item_effects = kit::effectsOf(*record);
    for (const HolidayAim& a : record->aim_list)
        if (a.aim >= specialAim && a.status == ActionGoalStatus::CLAIMABLE) gift = a.aim;
    createTabUi();
    const auto& tabs = tab_bar->getBtnTabel();
    const double tabH = tabs.empty() ? kEmptyTabH : tabs.front()->getSize().height;
    const engine::Size view = tab_view->getContentSize();
    // Tabs stand 10 apart with no gap after the last: 8 tabs of 92 take 8 * 102 - 10 = 806. With
    // no tabs the sum is -10 and the view's height is used.
    const double inner = std::max(view.height, static_cast<double>(tabs.size()) * (tabH + 10) - 10);
    tab_view->setInnerContainerSize(engine::Size{view.width, inner});
    // Anchored by its top left corner at the full inner height, so a short column hangs from the
    // top of the view.
    tab_bar->setAnchorPoint(0, 1);
    tab_bar->setPosition(0, inner);
    // A claimable gift comes first, else the value the first entry holds as argument 25, or 0 when
    // that is absent. If no tab carries the chosen value, openTabByName falls back to the first
    // tab.
    int64_t choice = 0;
    if (gift)
        choice = *gift;
    else if (!record->aim_list.empty())
        choice = record->aim_list.front().arg(25).value_or(0);
    for (const HolidayAim& a : record->aim_list)
        tab_bar->setCircleByName(Value(a.aim), a.status == ActionGoalStatus::CLAIMABLE);
    openTabByName(choice);
    const int64_t days = dayCount();
    if (choice > 0 && record->aim_list.size() >= 2 && days > 0) {
        // Turns the day into a scroll position, rounded up and capped at 100: day 3 of 7 gives
        // 42.9 and so 43. A choice equal to specialAim scrolls to the top. The check above keeps
        // days over 0, so the division holds.
        const double percent = choice == specialAim
                                   ? 0
                                   : std::min(100.0, std::ceil(static_cast<double>(choice) /
                                                               static_cast<double>(days) * 100));
        tab_view->scrollToPercentVertical(percent, 0.1, true);
    }
}

bool ActionOnlineReward::openTabByName(int64_t aim) {
    if (!tab_bar) return false;
    const auto& tabs = tab_bar->getBtnTabel();
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i]->getName().toInt(-1) == aim) {
            // The list counts from 0 and the bar from 1, hence i + 1. Selecting is also what draws
            // the aim, through the bar's callbacks.
            tab_bar->setSelectByIndex(static_cast<int>(i + 1));
            return true;
        }
    }
    // An aim without a tab still leaves something on show: the first tab opens, and false tells
    // the caller that the aim was not found.
    if (!tabs.empty()) tab_bar->setSelectByIndex(1);
    return false;
}

void ActionOnlineReward::changeTabBarIndex(int index) {
    const auto tab = tab_bar->getBtnByIndex(index);
    if (!tab || tab->getName().isNil()) return;
    // Kept for onClaim and the reward event, which both act on this aim.
    curSelectAim = tab->getName().toInt(0);
    const HolidayAim* a = findAim(*curSelectAim);
    if (!a) return;
    updateGoodsItem(a->item_list);
    updateBtnState(a->status);
    const std::string green = kit::colourText(310);
    // The gift's text names the count of days, a day's text its own number and the holiday's
    // client_reward. holiday_vo is set here, or findAim would have returned null.
    if (a->aim >= specialAim)
        desc_label->setString(
            common::StringFormat("领取奖励达到 <div fontcolor={0}>{1}次</div>，可领取额外极品奖励",
                                 {Value(green), Value(dayCount())}));
    else
        desc_label->setString(
            common::StringFormat("第 <div fontcolor={0}>{1}</div> 天 <div fontcolor={0}>{2}</div> "
                                 "在线打卡即可领取以上奖励 ",
                                 {Value(green), Value(a->aim), Value(holiday_vo->client_reward)}));
}

void ActionOnlineReward::clearItems() {
    // Hidden and not destroyed, so the next aim reuses the cells already built.
    for (auto& b : cell_bgs)
        b->setVisible(false);
    for (auto& c : cells)
        c->setVisible(false);
    for (auto& n : names)
        n->setVisible(false);
    shown_cells = 0;
}

void ActionOnlineReward::updateGoodsItem(const std::vector<HolidayAim::Item>& items) {
    clearItems();
    const size_t n = items.size();
    const double count = static_cast<double>(n);
    // The free width shared by n + 1 equal gaps; past four cells the gaps stay at the least
    // and the row grows past the strip, to be dragged.
    const double gap =
        n == 0
            ? kLeastGap
            : std::max(kLeastGap, std::floor((kOnlineRewardStripW - kCellW * count) / (count + 1)));
    // Two cells give a gap of floor(350 / 3) = 116 and four give 20, both within the strip's 600.
    // Five would give a negative gap, so 20 is used and the row becomes 625 + 120 = 745 wide.
    rewards_->setInnerContainerSize(
        {std::max(kOnlineRewardStripW, kCellW * count + gap * (count + 1)), kOnlineRewardStripH});
    // A row left dragged under the previous aim starts again at its left end.
    rewards_->jumpToLeft();
    if (n == 0) return;
    for (size_t i = 0; i < n; ++i) {
        // The three lists grow together, so one index serves a cell, its background and its name.
        // The background is added first and so lies beneath its cell.
        if (i >= cells.size()) {
            cell_bgs.push_back(common::createImage(
                rewards_, common::PathTool::getActionRes("action_online_cellbg"), 0, 0));
            auto c = common::AwardItem::New(rewards_);
            c->addDefaultTip();
            // Placed by its centre, on its background, at the strip's cell width.
            c->setAnchorPoint(0.5, 0.5);
            c->setScale(kCellW / kit::RewardStrip::kCell);
            cells.push_back(c);
            auto name = common::createRichLabel(18, 302, {0.5, 1}, {0, 0}, 0, 0, kCellW);
            rewards_->addChild(name);
            names.push_back(name);
        }
        // The centre of cell i: two cells with a gap of 116 stand at 178.5 and 419.5.
        const double x = gap + (gap + kCellW) * static_cast<double>(i) + kCellW / 2;
        const int64_t bid = items[i].bid;
        cell_bgs[i]->setVisible(true);
        cell_bgs[i]->setPosition(x, kOnlineRewardCellY);
        cells[i]->setVisible(true);
        cells[i]->setPosition(x, kOnlineRewardCellY);
        cells[i]->setData(bid, items[i].num);
        kit::applyMarks(*cells[i], bid, item_effects);
        names[i]->setVisible(true);
        // The name hangs by its top edge, 5 below the cell: 120 - 62.5 - 5 = 52.5.
        names[i]->setPosition(x, kOnlineRewardCellY - kCellW / 2 - 5);
        if (kit::itemKnown(bid)) {
            names[i]->setString(
                common::StringFormat("<div fontcolor={0}>{1}</div>",
                                     {Value(kit::itemColour(bid)), Value(kit::itemName(bid))}));
        } else {
            // Not an item: an asset code, named by the asset-name table.
            names[i]->setString(common::StringFormat(
                "<div fontcolor={0}>{1}</div>",
                {Value(kit::colourText(301)), Value(config::EnumsTables::assetName(bid))}));
        }
    }
    // Counts this aim's cells alone, as the lists may also hold hidden ones from an aim with more
    // rewards.
    shown_cells = n;
}

void ActionOnlineReward::updateBtnState(std::optional<int64_t> status) {
    // The check is needed because DeleteMe resets claim_btn to null.
    if (claim_btn) kit::applyClaimState(*claim_btn, status);
}

void ActionOnlineReward::onClaim() {
    // The aim is checked before the lock is taken, so a press with nothing selected does not use
    // up the guard. When the lock refuses, nothing is sent.
    if (!curSelectAim || !is_geting.take(root_wnd, kOnlineRewardClaimGuard)) return;
    ctrl->sender16604(holiday_bid, *curSelectAim);
}

void ActionOnlineReward::flyToBackPack() {
    // Bounded by the list as well, because DeleteMe empties cells without resetting shown_cells.
    for (size_t i = 0; i < shown_cells && i < cells.size(); ++i) {
        const auto& c = cells[i];
        // A cell flies only if it is live, holds a positive bid and has an icon, since the flight
        // starts from the icon.
        if (!engine::isLive(c->getRoot()) || c->bid <= 0 || !c->icon) continue;
        // The point {0, 0} relative to the icon's anchor gives that anchor's place in world
        // coordinates.
        fireShowGoods(c->bid, c->icon->convertToWorldSpaceAR({0, 0}));
    }
}

void ActionOnlineReward::DeleteMe() {
    // The handle is zeroed after unbinding, so when the destructor calls DeleteMe again this step
    // is skipped. The bar and the claim button are reset to null for the same reason.
    if (reward_evt_) services::GlobalEvent::getInstance().UnBind(reward_evt_);
    reward_evt_ = 0;
    for (const auto& c : cells)
        c->DeleteMe();
    cells.clear();
    cell_bgs.clear();
    names.clear();
    curSelectAim.reset();
    if (tab_bar) tab_bar->DeleteMe();
    tab_bar.reset();
    if (claim_btn) claim_btn->DeleteMe();
    claim_btn.reset();
    ActionBaseView::DeleteMe();
}

}  // namespace game
