/*
 * Shows a window of ranking tabs and drives one shared page from them. Choosing a tab ends in
 * changeTabBarIndex, which re-points the page to that tab's holiday and its linked ones and
 * requests their details. The answers come back as GET_SINGLE_HOLIDAY events, and onSingleHoliday
 * hands the stored detail to the page by matching bids. Reward events recompute the red dots and
 * leave the page alone. loadCallBack creates the tab bar and binds the events, and closeCallBack
 * undoes both, so a tab can be chosen only between the two.
 */
#include "game/action/rank/action_rank_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/rank/action_rank_right_view.h"
#include "game/action/rank/rank_tools.h"
#include "game/action/view/kit/event_tabs.h"
#include "game/mainui/main_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kFrameW = 1086, kFrameH = 660;
constexpr int64_t kLastDay = 86400;

// A tab's name holds its holiday's bid, so the bid is read back from the button itself; a null tab
// gives 0.
int64_t tabBid(const common::TabSelectBtnPtr& tab) {
    return tab ? tab->getName().toInt() : 0;
}

}  // namespace

ActionRankPanel::ActionRankPanel(ActionCtrl* ctrl) : ctrl(ctrl) {
    title_assets = common::PathTool::getTxtRes("acrion_ranktitle");
    bgReSize = engine::Size{kFrameW, kFrameH};
}

// closeCallBack does the same work; when it has already run, this finds an empty page list and
// zero handles.
ActionRankPanel::~ActionRankPanel() {
    unbindEvents();
    releasePages();
}

void ActionRankPanel::loadCallBack() {
    // Pages of an earlier load sit on the former right_panel, so they go before that pointer is
    // replaced.
    releasePages();
    const kit::EventTabFrame frame =
        kit::buildEventTabFrame(getPanelContainer(), "rank_content", "right_panel", "rank_tabs");
    right_panel = frame.pageArea;
    tab_scroll = frame.tabScroll;
    tabBar = frame.tabBar;
    // While this is set changeTabBarIndex returns at once, so filling the tabs can neither create
    // a page nor send requests. The change handler is attached after the filling for the same
    // effect.
    building_ = true;
    openTabByData();
    building_ = false;
    tabBar->setChangeItemByIndex(
        common::bindAlive(this, [this](int index) { changeTabBarIndex(index); }));
    auto& bus = services::GlobalEvent::getInstance();
    unbindEvents();
    // The event carries the bid and the asked flag; one with fewer than two arguments is ignored.
    single_evt = bus.Bind(ActionConstants::GET_SINGLE_HOLIDAY,
                          common::bindAlive(this, [this](const auto& a) {
                              if (a.size() >= 2) onSingleHoliday(a[0].toInt(), a[1].truthy());
                          }));
    reward_evt = bus.Bind(ActionConstants::GET_ACTION_REWARD_LIST,
                          common::bindAlive(this, [this](const auto&) { updateRedCirclePoint(); }));
}

void ActionRankPanel::openCallBack() {
    updateRedCirclePoint();
}

void ActionRankPanel::closeCallBack() {
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
    releasePages();
    unbindEvents();
    tab_scroll.reset();
    right_panel.reset();
    scrolled_percent.reset();
}

// pre_panel is a raw pointer to a page owned by panel_list, so it must be cleared together with
// the map.
void ActionRankPanel::releasePages() {
    for (auto& [type, page] : panel_list)
        if (page) page->DeleteMe();
    panel_list.clear();
    pre_panel = nullptr;
}

void ActionRankPanel::unbindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    bus.UnBind(single_evt);
    bus.UnBind(reward_evt);
    single_evt = reward_evt = 0;
}

void ActionRankPanel::openTabByData() {
    std::vector<common::TabEntry> entries;
    // The tabs do not exist until setEventTabs runs, so the bids that get a last-day tag are
    // collected here and their buttons looked up afterwards.
    std::vector<int64_t> lastDay;
    for (const HolidaySummary& s : ctrl->getData().getHolidayList()) {
        if (!ActionConstants::isSplitActionType(s.panel_type) ||
            s.panel_type != ActionSplitRankType)
            continue;
        entries.push_back(kit::eventTabEntry(s, rank::plainName(s.title)));
        // The last day includes its upper bound: 86400 seconds left gets the tag, 86401 does not,
        // and an ended holiday with 0 left does not either.
        if (s.remain_sec > 0 && s.remain_sec <= kLastDay) lastDay.push_back(s.bid);
    }
    kit::setEventTabs(*tabBar, *tab_scroll, std::move(entries));
    for (const int64_t bid : lastDay) {
        const auto tab = tabBar->getBtnByName(Value(bid));
        if (!tab) continue;
        // Anchored by its top left corner at the button's full height, the tag hangs down from the
        // button's top left corner.
        auto tag = common::createSprite(
            common::PathTool::getActionRes(std::string("txt_") + rank::kLang + "_tag_20"), 0,
            tab->getContentSize().height, tab->getRoot(), engine::Vec2{0, 1});
        tag->setName("last_day_tag");
    }
}

void ActionRankPanel::openTabByName(std::optional<int64_t> panelType, std::optional<int64_t> bid) {
    if (!isOpen()) open();
    if (!tabBar) return;
    const auto& tabs = tabBar->getBtnTabel();
    // Tab indexes count from 1, so 0 is free to mean no match. With neither filter given the loop
    // is not entered and the first tab is opened; with both given, one tab must satisfy both.
    int found = 0;
    for (size_t i = 0; i < tabs.size() && (panelType || bid); ++i) {
        const HolidaySummary* s = ctrl->getData().getHolidayByBid(tabBid(tabs[i]));
        if (!s) continue;
        if ((!panelType || s->panel_type == *panelType) && (!bid || s->bid == *bid)) {
            found = static_cast<int>(i) + 1;
            break;
        }
    }
    if (found == 0) {
        changeTabBarIndex(1);
        return;
    }
    // When the wanted tab is the selected one, the page is reloaded directly, without relying on a
    // change of selection.
    if (tabBar->getSelectIndex() == found)
        changeTabBarIndex(found);
    else
        tabBar->setSelectByIndex(found);
    if (MainCtrl::getInstance().getOpenSeverDays() > 3 && tab_scroll) {
        // The target is the tab's share of the column, rounded up: tab 3 of 7 gives 42.86, so 43
        // percent.
        const double percent =
            std::ceil(static_cast<double>(found) / static_cast<double>(tabs.size()) * 100);
        scrolled_percent = percent;
        tab_scroll->scrollToPercentVertical(percent, 0.1, true);
    }
}

// The page is created on first use. The type is checked first, so the map has a single key and
// later calls return the same page whatever the bid; the caller must then re-point it.
ActionRankBaseView* ActionRankPanel::getViewByName(int64_t bid) {
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(bid);
    if (!s || s->panel_type != ActionSplitRankType || !right_panel) return nullptr;
    auto& page = panel_list[s->panel_type];
    if (!page) page = ActionPage::create<ActionRankRightView>(ctrl, right_panel, bid);
    return page.get();
}

void ActionRankPanel::changeTabBarIndex(int index) {
    // The index counts from 1. One with no button behind it changes nothing.
    if (building_ || !tabBar) return;
    const auto tab = tabBar->getBtnByIndex(index);
    if (!tab) return;
    const int64_t bid = tabBid(tab);
    ActionRankBaseView* page = getViewByName(bid);
    // Stored before the checks, so currentPage() can be null after a tab whose holiday is not
    // known or not a ranking.
    pre_panel = page;
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(bid);
    if (!page || !page->alive() || !s || s->panel_type != ActionSplitRankType) return;
    // The linked holidays come from the constants table, not from the server's list. Without an
    // entry there is neither a second nor a third; a secLinkBid of 0 means no third.
    const ActionRankConstant* rank = actionRankConstants(bid);
    holiday_bid = bid;
    sec_holiday_bid = rank ? std::optional<int64_t>(rank->linkBid) : std::nullopt;
    third_holiday_bid =
        rank && rank->secLinkBid ? std::optional<int64_t>(rank->secLinkBid) : std::nullopt;
    page->setHolidayBid(bid);
    if (sec_holiday_bid) page->setSecHolidayBid(*sec_holiday_bid);
    // Passed on even when empty, so that the page does not go on waiting for the third holiday of
    // the tab before.
    page->setThirdHolidayBid(third_holiday_bid);
    page->updateAssetsRes();
    page->clearThirdDataVo();
    page->setVisible(true);
    // The ranking holiday itself is requested last. On a new page, if the answers keep this order,
    // its detail finds the linked ones in place and the list is built once.
    if (third_holiday_bid) ctrl->sender16603(*third_holiday_bid);
    if (sec_holiday_bid) ctrl->sender16603(*sec_holiday_bid);
    ctrl->sender16603(bid);
}

// The event names just the bid, and the detail is taken from the data store. The page's own
// holiday is tested before the second and the third, so a bid that filled two roles would be used
// for the first of them.
void ActionRankPanel::onSingleHoliday(int64_t bid, bool asked) {
    for (auto& [type, page] : panel_list) {
        const bool own = page->getHolidayBid() == bid;
        const bool second = page->getSecHolidayBid() == bid;
        const bool third = page->getThirdHolidayBid() == bid;
        if (!own && !second && !third) continue;
        const HolidayDetailPtr detail = ctrl->getData().getSingleHolidayByBid(bid);
        if (!page->alive() || !detail) return;
        if (own)
            page->setDataVo(detail, asked);
        else if (second)
            page->setSecDataVo(detail, asked);
        else
            page->setThirdDataVo(detail, asked);
        return;
    }
}

void ActionRankPanel::updateRedCirclePoint() {
    if (!tabBar) return;
    // All dots are turned off first, so a tab whose rewards have been claimed loses its dot even
    // when no counts are stored.
    for (const auto& tab : tabBar->getBtnTabel())
        tabBar->setCircleByName(tab->getName(), false);
    const ActionData::RewardCounts* counts = ctrl->getData().getRewardList();
    if (!counts) return;
    std::map<int64_t, int64_t> sums;
    for (const auto& [bid, count] : *counts) {
        // A ranking holiday counts for its own tab. A bid missing from the holiday list is looked
        // up as a linked holiday and credited to the ranking that links to it: 1 of its own and 2
        // linked make 3 under the ranking's bid. Listed holidays of other types count nowhere.
        const HolidaySummary* s = ctrl->getData().getHolidayByBid(bid);
        if (s) {
            if (s->panel_type == ActionSplitRankType) sums[bid] += count;
        } else if (const ActionRankConstant* rank = actionRankReverseLink(bid)) {
            sums[rank->bid] += count;
        }
    }
    for (const auto& [bid, sum] : sums)
        if (sum > 0 && tabBar->getBtnByName(Value(bid))) tabBar->setCircleByName(Value(bid), true);
}

}  // namespace game
