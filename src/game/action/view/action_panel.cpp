/*
 * Fills the event window's tab column from the holiday list, makes a page when its tab is first
 * selected, and routes incoming records and reward counts to pages and tab dots. A selection goes
 * from the bar to changeTabBarIndex, which hides the old page, finds or makes the new one and asks
 * for its data by holiday kind. Answers return over the event bus and are matched by bid or, for
 * collected kinds, by panel type. The two specially_ maps are filled together with the tabs:
 * selection reads one, delivery and dots the other.
 */
#include "game/action/view/action_panel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/goldrotate/gold_rotate_ctrl.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/action/view/kit/event_tabs.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace game {

using engine::Value;

namespace {

constexpr double kPanelFrameW = 1086, kPanelFrameH = 660;

// Gives the name of a title resource, not the text itself. A group without a title gives null, and
// openCallBack then leaves the window's title as it is.
const char* groupTitle(int64_t group) {
    switch (group) {
        case ActionIDConstants::YunYing:
            return "action_jchd";
        case ActionIDConstants::KaiFu:
            return "action_kfhd";
        case ActionIDConstants::HeFu:
            return "action_hfhd";
        case ActionIDConstants::Recruit:
            return "action_xyhg";
        default:
            return nullptr;
    }
}

// A tab carries its holiday's bid as its name, which is the link from the bar back to the data. A
// missing tab gives 0.
int64_t tabBid(const common::TabSelectBtnPtr& tab) {
    return tab ? tab->getName().toInt() : 0;
}

}  // namespace

ActionPanel::ActionPanel(ActionCtrl* ctrl) : ctrl(ctrl) {
    panel_tag = kPanelTag;
    showDecorate = false;
    bgReSize = engine::Size{kPanelFrameW, kPanelFrameH};
}

// Repeats the teardown of closeCallBack for a window destroyed without being closed. After a close
// the handles are 0 and the page list is empty, so no page is deleted twice.
ActionPanel::~ActionPanel() {
    unbindEvents();
    releasePages();
}

// ---- building

void ActionPanel::loadCallBack() {
    // Pages of an earlier load sit in the old page area, so they go before the frame is built
    // anew; a kept one would be found by getViewByName and never appear in the new area.
    releasePages();
    specially_types.clear();
    specially_type_bid.clear();
    const kit::EventTabFrame frame =
        kit::buildEventTabFrame(getPanelContainer(), "action_content", "page_area", "action_tabs");
    page_area = frame.pageArea;
    tab_scroll = frame.tabScroll;
    tabBar = frame.tabBar;
    // While this is set changeTabBarIndex returns at once, so filling the bar can neither make a
    // page nor send a request.
    building_ = true;
    openTabByData();
    building_ = false;
    tabBar->setChangeItemByIndex(
        common::bindAlive(this, [this](int index) { changeTabBarIndex(index); }));
    bindEvents();
}

void ActionPanel::openCallBack() {
    const auto group = ctrl->getData().getCurActionId();
    if (const char* title = group ? groupTitle(*group) : nullptr)
        updateTitle(common::PathTool::getTxtRes(title));
    updateRedCirclePoint();
}

// Events are unbound first so that no record reaches a page being deleted, and the pages go before
// the bar and the area they were built into.
void ActionPanel::closeCallBack() {
    unbindEvents();
    releasePages();
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
    tab_scroll.reset();
    page_area.reset();
}

void ActionPanel::releasePages() {
    for (auto& [bid, page] : panel_list)
        if (page) page->DeleteMe();
    panel_list.clear();
    // pre_panel is a plain pointer to a page owned by panel_list, so it must be reset whenever the
    // list is cleared.
    pre_panel = nullptr;
}

void ActionPanel::openTabByData() {
    if (!tabBar) return;
    specially_types.clear();
    specially_type_bid.clear();
    // 0 without a role record.
    const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    const int64_t lev = role ? role->record()["lev"].toInt(0) : 0;
    const auto text = config::ConfigColor::labelColor(302);
    const auto outline = config::ConfigColor::labelColor(304);
    std::vector<common::TabEntry> entries;
    for (const HolidaySummary& s : ctrl->getData().getHolidayList()) {
        // Split kinds get no tab in this window; updateRedCirclePoint leaves them out of its
        // ranking totals too.
        if (ActionConstants::isSplitActionType(s.panel_type)) continue;
        if (ActionConstants::isSpeciallyType(s.panel_type)) {
            // All holidays of a shared kind are collected, but the first one alone gives the tab.
            // With bids 11 and 12 of one kind, specially_types holds both, specially_type_bid
            // holds 11, and the bar gets one tab named for 11.
            auto& group = specially_types[s.panel_type];
            group.push_back(s);
            if (group.size() > 1) continue;
            specially_type_bid[s.panel_type] = s.bid;
        } else if (s.panel_type == ActionConstants::EvaluationType) {
            // With EVALUATION_LEV at 30, a role of level 29 gets no rating tab and one of level 30
            // does. An unset level sets no limit, while NO_EVALUATION hides the tab at any level.
            if (NO_EVALUATION || (EVALUATION_LEV && lev < *EVALUATION_LEV)) continue;
        }
        common::TabEntry e = kit::eventTabEntry(s, s.title);
        // A holiday without an icon name uses its bid: an empty ico with bid 5055 gives
        // "ico_5055".
        const std::string icon = "ico_" + (s.ico.empty() ? std::to_string(s.bid) : s.ico);
        e.select_icon = common::PathTool::getActionRes(icon);
        e.unselect_icon = e.select_icon;
        e.select_color = e.unselect_color = text;
        e.select_outline = e.unselect_outline = outline;
        entries.push_back(std::move(e));
    }
    kit::setEventTabs(*tabBar, *tab_scroll, std::move(entries));
    tabBar->setTxtIconOffset(-10, -30);
    tabBar->enableOutline(outline, 1);
}

// ---- selecting

void ActionPanel::openTabByName(std::optional<int64_t> panelType, std::optional<int64_t> bid) {
    if (!isOpen()) open();
    if (!tabBar) return;
    const auto& tabs = tabBar->getBtnTabel();
    int found = 0;
    // The arguments given must all match the tab's own summary; with neither given the loop is
    // skipped and the first tab is taken. Since a shared kind's tab carries its first holiday's
    // bid, the kind is found by panel type or by that bid.
    for (size_t i = 0; i < tabs.size() && (panelType || bid); ++i) {
        const HolidaySummary* s = ctrl->getData().getHolidayByBid(tabBid(tabs[i]));
        if (!s) continue;
        const bool typeOk = !panelType || s->panel_type == *panelType;
        const bool bidOk = !bid || s->bid == *bid;
        if (typeOk && bidOk) {
            found = static_cast<int>(i) + 1;
            break;
        }
    }
    // Nothing matches: the first tab, selected in the bar too, so that the bar and the page
    // agree.
    if (found == 0) found = 1;
    // When the tab is already the selected one, its handler is called directly, so the page is
    // shown and its data asked again without relying on the bar to report a change.
    if (tabBar->getSelectIndex() == found)
        changeTabBarIndex(found);
    else
        tabBar->setSelectByIndex(found);
    // Tabs from the sixth on are scrolled towards: tab 7 of 9 gives 77.8, rounded up to 78
    // percent. An index this high comes only from a match in the loop, so the tab count is not
    // zero here.
    if (found >= 6 && tab_scroll) {
        const double percent =
            std::ceil(static_cast<double>(found) / static_cast<double>(tabs.size()) * 100);
        tab_scroll->scrollToPercentVertical(percent, 0.1, true);
    }
}

// Looks in panel_list first, so a holiday has one page for as long as the window keeps its pages.
// The pointer returned is not owned by the caller and ends with releasePages. A stored page may
// have lost its root, so callers check alive() before using it.
ActionPage* ActionPanel::getViewByName(int64_t bid) {
    if (const auto it = panel_list.find(bid); it != panel_list.end()) return it->second.get();
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(bid);
    if (!s) return nullptr;
    const ActionPanelTypeView::Maker* maker = ActionPanelTypeView::find(s->panel_type);
    if (!maker) return nullptr;
    std::vector<HolidaySummary> summaries;
    if (ActionConstants::isSpeciallyType(s->panel_type)) summaries = specially_types[s->panel_type];
    std::shared_ptr<ActionPage> page = (*maker)(ctrl, page_area, bid, summaries);
    if (!page) return nullptr;
    // The plain pointer is taken before the move, because page is null afterwards.
    ActionPage* made = page.get();
    panel_list[bid] = std::move(page);
    return made;
}

// Runs on a selection in the bar and directly from openTabByName. The request sent depends on the
// holiday's kind, and the answer comes back later through the bound events, which find the page in
// panel_list.
void ActionPanel::changeTabBarIndex(int index) {
    if (building_ || !tabBar) return;
    const common::TabSelectBtnPtr tab = tabBar->getBtnByIndex(index);
    if (!tab || tab->getName().isNil()) return;
    const int64_t bid = tabBid(tab);
    // The old page is hidden before the new one is looked up, so a tab without a page class leaves
    // the area empty instead of showing the previous holiday.
    if (pre_panel && pre_panel->alive()) pre_panel->setVisible(false);
    ActionPage* page = getViewByName(bid);
    pre_panel = page;
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(bid);
    if (!page || !page->alive() || !s) return;
    namespace K = ActionConstants;
    const int64_t type = s->panel_type;
    if (K::isCollectedType(type)) {
        // A collected kind shows all its holidays on one page, so each is asked for: three
        // holidays mean three requests, and onSingleHoliday passes every answer to the page of the
        // shared tab.
        for (const HolidaySummary& h : specially_types[type])
            ctrl->sender16603(h.bid);
        tabBar->setCircleByName(Value(bid), false);
    } else if (K::isSpeciallyType(type)) {
        // Here the page has tabs of its own and loads the one for this bid itself, so no request
        // is sent from the window.
        page->openTabByName(bid);
    } else if (const ActionRankConstant* rank = actionRankConstants(bid)) {
        // Both bids are set before the requests go out, because onSingleHoliday uses the second
        // one to recognise the linked record and hand it to setSecDataVo.
        page->setHolidayBid(bid);
        page->setSecHolidayBid(rank->linkBid);
        ctrl->sender16603(rank->linkBid);
        ctrl->sender16603(bid);
    } else if (type == K::ChooseRewardType) {
        ctrl->sender16640(bid);
    } else if (type == K::HalloweenType) {
        ctrl->sender16644();
    } else if (type == K::GoldRotateType) {
        GoldRotateCtrl::getInstance().sender16655();
    } else if (type == K::AnniversaryType) {
        // The flag is cleared in the data as well as on the tab; otherwise the next
        // updateRedCirclePoint would light the dot again from it.
        ctrl->getData().setAnniversaryRedPoint(false);
        tabBar->setCircleByName(Value(bid), false);
        ctrl->sender16603(bid);
    } else {
        ctrl->sender16603(bid);
    }
    page->setVisible(true);
}

// ---- records

void ActionPanel::bindEvents() {
    // Dropping earlier bindings first keeps one handler per event, even when the window is loaded
    // twice; a second handler would deliver each record twice.
    unbindEvents();
    auto& bus = services::GlobalEvent::getInstance();
    single_evt_ = bus.Bind(ActionConstants::GET_SINGLE_HOLIDAY,
                           common::bindAlive(this, [this](const auto& a) {
                               if (a.size() >= 2) onSingleHoliday(a[0].toInt(), a[1].truthy());
                           }));
    reward_evt_ =
        bus.Bind(ActionConstants::GET_ACTION_REWARD_LIST,
                 common::bindAlive(this, [this](const auto&) { updateRedCirclePoint(); }));
    multi_evt_ = bus.Bind(ActionConstants::GET_MULTI_HOLIDAY_DATA,
                          common::bindAlive(this, [this](const auto& a) {
                              if (a.size() >= 2) onMultiHoliday(a[0], a[1].truthy());
                          }));
}

void ActionPanel::unbindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    for (auto* h : {&single_evt_, &reward_evt_, &multi_evt_}) {
        // The handle is zeroed after use so that a later call does not pass an old one again.
        bus.UnBind(*h);
        *h = 0;
    }
}

// Finds the page for one arrived record. A collected kind goes by its shared tab; other records go
// to the page stored under the bid, then to a page that names the bid as its own or as its second
// one. Without a live page or a stored record nothing is delivered.
void ActionPanel::onSingleHoliday(int64_t bid, bool asked) {
    const HolidayDetailPtr record = ctrl->getData().getSingleHolidayByBid(bid);
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(bid);
    if (s && ActionConstants::isCollectedType(s->panel_type)) {
        const auto tab = specially_type_bid.find(s->panel_type);
        if (tab == specially_type_bid.end()) return;
        const auto it = panel_list.find(tab->second);
        if (it == panel_list.end() || !it->second->alive() || !record) return;
        it->second->updateComboxHoliday(s->panel_type, record, asked);
        return;
    }
    ActionPage* target = nullptr;
    // Tells which setter gets the record. If a ranking page is stored under 101 with 205 as its
    // second bid, record 101 goes to setDataVo and record 205 to setSecDataVo.
    bool own = false;
    if (const auto it = panel_list.find(bid); it != panel_list.end()) {
        target = it->second.get();
        own = true;
    } else {
        for (auto& [key, page] : panel_list) {
            // A page that reports no bid returns an empty optional, which equals no number, so it
            // cannot match by accident.
            if (page->getHolidayBid() == bid) {
                target = page.get();
                own = true;
                break;
            }
            if (page->getSecHolidayBid() == bid) {
                target = page.get();
                break;
            }
        }
    }
    if (!target || !target->alive() || !record) return;
    if (own)
        target->setDataVo(record, asked);
    else
        target->setSecDataVo(record, asked);
}

// Records that came together (16620), kept nowhere else: the records of a collected kind go
// to that kind's page in one call, any other record to the page stored under its bid.
void ActionPanel::onMultiHoliday(const Value& list, bool asked) {
    if (!list.isTable()) return;
    struct Delivery {
        // Shared ownership keeps the page through the delivery loop even if one of the calls below
        // clears panel_list.
        std::shared_ptr<ActionPage> page;
        std::optional<int64_t> collected;  // the kind of a collected page
        std::vector<HolidayDetailPtr> records;
    };
    std::vector<Delivery> deliveries;
    const auto pageOf = [this](int64_t bid) -> std::shared_ptr<ActionPage> {
        const auto it = panel_list.find(bid);
        if (it == panel_list.end() || !it->second->alive()) return nullptr;
        return it->second;
    };
    for (const Value& e : list.elements()) {
        if (!e.isTable()) continue;
        const int64_t bid = e["bid"].toInt();
        const HolidaySummary* s = ctrl->getData().getHolidayByBid(bid);
        std::shared_ptr<ActionPage> page;
        std::optional<int64_t> type;
        if (s && ActionConstants::isCollectedType(s->panel_type)) {
            const auto tab = specially_type_bid.find(s->panel_type);
            if (tab == specially_type_bid.end()) continue;
            page = pageOf(tab->second);
            type = s->panel_type;
        } else {
            page = pageOf(bid);
        }
        if (!page) continue;
        // Records are grouped by page, not by bid: three records of one collected kind and one of
        // another holiday make two deliveries, and the collected page gets its three in a single
        // call.
        const auto same = std::find_if(deliveries.begin(), deliveries.end(),
                                       [&page](const Delivery& d) { return d.page == page; });
        // The reference points into the vector and holds only until the next emplace_back, so it
        // is used at once.
        Delivery& d =
            same != deliveries.end() ? *same : deliveries.emplace_back(Delivery{page, type, {}});
        d.records.push_back(HolidayDetail::from(e));
    }
    for (const Delivery& d : deliveries) {
        // Checked again because an earlier delivery in this loop may have removed the page's root.
        if (!d.page->alive()) continue;
        if (d.collected)
            d.page->setMultiDataVo(*d.collected, d.records, asked);
        else
            for (const HolidayDetailPtr& r : d.records)
                d.page->setDataVo(r, asked);
    }
}

// ---- red dots

void ActionPanel::updateRedCirclePoint() {
    if (!tabBar) return;
    const auto hasTab = [this](int64_t bid) { return tabBar->getBtnByName(Value(bid)) != nullptr; };
    // All dots go out first, so a tab whose holiday no longer appears in the reward counts does
    // not stay lit.
    for (const auto& tab : tabBar->getBtnTabel())
        tabBar->setCircleByName(tab->getName(), false);
    for (auto& [bid, page] : panel_list)
        if (page->alive()) page->updateRedCirclePoint();

    ActionData& data = ctrl->getData();
    if ((ctrl->isActOpenStatus(5055) || ctrl->isActOpenStatus(95055)) &&
        data.getAnniversaryRedPoint()) {
        // When both are open, 95055 takes the dot.
        const int64_t bid = ctrl->isActOpenStatus(95055) ? 95055 : 5055;
        if (hasTab(bid)) tabBar->setCircleByName(Value(bid), true);
    }
    // Total reward count of one panel type and the tab that shows it; tab stays empty while none
    // is known, and such a total is not shown.
    struct Sum {
        int64_t count = 0;
        std::optional<int64_t> tab;
    };
    std::map<int64_t, Sum> sums;  // by panel type
    const ActionData::RewardCounts* counts = data.getRewardList();
    if (counts) {
        for (const auto& [bid, count] : *counts) {
            const HolidaySummary* s = data.getHolidayByBid(bid);
            if (s && ActionConstants::isSpeciallyType(s->panel_type)) {
                // Counts of a shared kind are added up before its one tab is set. With counts 2, 0
                // and 0 the total lights the tab, where setting it per holiday would let the last
                // 0 put it out.
                Sum& sum = sums[s->panel_type];
                sum.count += count;
                if (const auto t = specially_type_bid.find(s->panel_type);
                    t != specially_type_bid.end())
                    sum.tab = t->second;
            } else if (s && actionRankConstants(bid) &&
                       !ActionConstants::isSplitActionType(s->panel_type)) {
                // A ranking is summed by panel type so that its own count and that of its linked
                // holiday, added further down, meet in one total: 0 and 3 light the tab.
                Sum& sum = sums[s->panel_type];
                sum.count += count;
                if (hasTab(bid)) sum.tab = bid;
            } else if (s) {
                if (hasTab(bid)) tabBar->setCircleByName(Value(bid), count > 0);
            } else if (const ActionRankConstant* rank = actionRankReverseLink(bid);
                       rank && rank->panelType != ActionSplitRankType) {
                // Reached when the bid is not in the holiday list: a linked holiday's count is
                // then credited to the ranking that links to it.
                Sum& sum = sums[rank->panelType];
                sum.count += count;
                // A grouped kind's rankings light their one shared tab.
                if (const auto t = specially_type_bid.find(rank->panelType);
                    ActionConstants::isSpeciallyType(rank->panelType) &&
                    t != specially_type_bid.end())
                    sum.tab = t->second;
                else if (hasTab(rank->bid))
                    sum.tab = rank->bid;
            }
        }
    }
    // Dots of summed kinds are set after all counts are in, so the order of the counts does not
    // matter.
    for (const auto& [type, sum] : sums) {
        if (!sum.tab) continue;
        tabBar->setCircleByName(Value(*sum.tab), sum.count > 0);
        if (const auto it = panel_list.find(*sum.tab);
            it != panel_list.end() && it->second->alive())
            it->second->updateRedCirclePoint();
    }
}

}  // namespace game
