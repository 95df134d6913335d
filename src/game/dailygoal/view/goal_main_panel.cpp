/*
 * Runs the goal window: it holds the sub panel for one day, the two page tabs and the dots that
 * mark claimable rewards. openTagByName only notes the wanted page, day and group, because the
 * current day is known once the server state is in. openCallBack binds the events and asks for
 * that state; the GoalList event then leads to onDataUpdate, which makes the first selection from
 * the notes. Later updates leave the selection alone, and closeView undoes the bindings and the
 * widgets.
 */
#include "game/dailygoal/view/goal_main_panel.h"

#include <utility>

#include "common/alive_binding.h"
#include "common/error_handling.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/widgets/layout.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_item.h"
#include "game/dailygoal/goal_ctrl.h"
#include "game/dailygoal/goal_model.h"
#include "game/dailygoal/view/goal_sub_panel.h"

namespace game {

using engine::Value;

namespace {

constexpr double kPageTabWidth = 62;
constexpr double kPageTabHeight = 126;
constexpr double kPageTabText = 25;
constexpr double kPageTabSpace = 4;
constexpr int64_t kTabsDay = 8;
// First day of the second page, and the day a switch to that page opens.
constexpr int64_t kLatterFirst = 8;

}  // namespace

std::shared_ptr<GoalMainPanel> GoalMainPanel::New(GoalCtrl& ctrl) {
    return std::make_shared<GoalMainPanel>(ctrl);
}

GoalMainPanel::GoalMainPanel(GoalCtrl& owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("seven_goal");
    bgReSize = engine::Size{kWidth, kHeight};
    is_full_screen = true;
    panel_tag = "dailygoal";
}

GoalMainPanel::~GoalMainPanel() {
    auto& bus = services::GlobalEvent::getInstance();
    // closeView does the same. Each handle is swapped to 0 as it is unbound, so whichever runs
    // second finds nothing to do.
    for (auto* h : {&goalListEvt, &hotIconEvt})
        if (*h) bus.UnBind(std::exchange(*h, 0));
}

void GoalMainPanel::openTagByName(const Value& page, const Value& day, const Value& group) {
    openPage = page;
    openDay = day;
    openGroup = group;
    if (!isOpen()) open();
}

void GoalMainPanel::loadCallBack() {
    const auto container = getPanelContainer();
    const engine::Size size = container->getContentSize();
    subPanel = GoalSubPanel::create();
    subPanel->setPosition((size.width - GoalSubPanel::kWidth) / 2,
                          (size.height - GoalSubPanel::kHeight) / 2);
    container->addChild(subPanel);
}

void GoalMainPanel::openCallBack() {
    // Lets the next data update choose the page again.
    inited = false;
    auto& bus = services::GlobalEvent::getInstance();
    // A set handle means the event is still bound; binding again would run the handler twice and
    // lose the first handle.
    if (!goalListEvt)
        goalListEvt =
            bus.Bind(GoalCtrl::Events::GoalList, common::bindAlive(this, [](GoalMainPanel& self) {
                         common::runMethod({self.life(), {}}, "GoalMainPanel.onDataUpdate",
                                           [&self] { self.onDataUpdate(); });
                     }));
    if (!hotIconEvt)
        hotIconEvt = bus.Bind(GoalCtrl::Events::HotIcon,
                              common::bindAlive(this, &GoalMainPanel::checkHotIcon));
    // Sent after the bindings, so the answer finds its listener in place.
    ctrl.send17110();
}

void GoalMainPanel::buildPageTabs() {
    std::vector<common::TabEntry> entries;
    // The numbers become the tab names and double as page numbers: highlight, checkHotIcon and
    // changeTabBarIndex all look for 1 and 2.
    for (const auto& [name, label] : {std::pair{1, "前七天"}, std::pair{2, "后七天"}}) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn3_selectlight");
        e.unselect_path = common::PathTool::getBtnRes("select_tab1");
        e.icon_path = common::PathTool::imagePath("common", "tishi");
        e.width = kPageTabWidth;
        e.height = kPageTabHeight;
        e.label = label;
        e.select_color = config::ConfigColor::labelColor(302);
        e.unselect_color = config::ConfigColor::labelColor(302);
        e.name = Value(static_cast<int64_t>(name));
        entries.push_back(std::move(e));
    }
    // On the body's right edge, behind it.
    const auto body = getRootPanel();
    auto holder = engine::Layout::create();
    // Two tabs and one gap: 2 * 126 + 4 = 256 high.
    holder->setContentSize({kPageTabWidth, 2 * kPageTabHeight + kPageTabSpace});
    // Anchored at the top left, so the position below sets the top of the tabs 80 under the body's
    // top edge and tucks 4 of their width behind it.
    holder->setAnchorPoint({0, 1});
    holder->setPosition(kWidth - 4, kHeight - 80);
    holder->setName("page_tabs");
    body->addChild(holder, -1);
    tabBar =
        common::TabSelectBar::New(holder, common::TabSelectBarDirection::vertical, kPageTabSpace);
    tabBar->setTextWidth(kPageTabText);
    tabBar->setTabArray(std::move(entries));
    // Hot icon events that came before the tabs existed were dropped by checkHotIcon, so the dots
    // are set now.
    checkHotIcon();
}

void GoalMainPanel::onDataUpdate() {
    GoalModel& model = ctrl.getModel();
    if (!model.hasState() || !subPanel) return;
    const int64_t today = model.currentDay();
    bool newTabs = false;
    if (!tabBar && today == kTabsDay) {
        buildPageTabs();
        newTabs = true;
    }
    // Turns a page number into a tab position. The button list counts from 0 and setSelectByIndex
    // from 1, so a match in slot 1 selects index 2. Without tabs it does nothing, so callers need
    // not check.
    const auto highlight = [this](int64_t page) {
        if (tabBar)
            if (const auto tab = tabBar->getBtnByName(Value(page))) {
                const auto& tabs = tabBar->getBtnTabel();
                for (size_t i = 0; i < tabs.size(); ++i)
                    if (tabs[i] == tab) tabBar->setSelectByIndex(static_cast<int>(i) + 1);
            }
    };
    if (!inited) {
        // From here on, updates no longer move the user away from the page being viewed.
        inited = true;
        // Taking the wishes out clears them, so each serves one opening only.
        const Value page = std::exchange(openPage, Value());
        Value day = std::exchange(openDay, Value());
        // A day still ahead is pulled back to the current one: a wish for day 12 on day 9 opens
        // day 9.
        if (day.isNumber() && day.toInt() > today) day = Value(today);
        if (page.isNumber() && day.isNumber()) {
            highlight(page.toInt());
            subPanel->openDayPage(page.toInt(), day.toInt());
        } else if (newTabs) {
            // The tabs were just built, so today is day 8, and the second page opens on today.
            highlight(2);
            subPanel->openDayPage(2, kLatterFirst);
        } else {
            const int64_t d = day.isNumber() ? day.toInt() : today;
            if (today > kLatterFirst) {
                highlight(2);
                subPanel->openDayPage(2, d);
            } else {
                subPanel->openDayPage(1, d);
            }
        }
        // Comes after the day page is opened, because the group is picked within it.
        if (!openGroup.isNil()) subPanel->openGroupByIndex(std::exchange(openGroup, Value()));
    }
    if (newTabs) {
        // Attached last: if highlight's selection reached changeTabBarIndex, the day chosen above
        // would be replaced by 1 or 8.
        tabBar->setChangeItemByIndex(common::bindAlive(this, [](GoalMainPanel& self, int i) {
            common::runMethod({self.life(), {}}, "GoalMainPanel.changeTabBarIndex",
                              [&self, i] { self.changeTabBarIndex(i); });
        }));
    }
}

void GoalMainPanel::changeTabBarIndex(int index) {
    if (!subPanel || !tabBar) return;
    const auto tab = tabBar->getBtnByIndex(index);
    // Decided by the tab's name, not its position. An index without a tab goes to the second page.
    if (tab && tab->getName().toInt(0) == 1)
        subPanel->openDayPage(1, 1);
    else
        subPanel->openDayPage(2, kLatterFirst);
}

void GoalMainPanel::checkHotIcon() {
    if (!tabBar) return;
    GoalModel& model = ctrl.getModel();
    tabBar->setCircleByName(Value(1), model.getFormerGainDay().second);
    tabBar->setCircleByName(Value(2), model.getLatterGainDay().second);
}

void GoalMainPanel::checkIconHot() {
    GoalModel& model = ctrl.getModel();
    const auto mark = [](const char* name, bool on) {
        const ActivityItemPtr icon = ActivityCtrl::getInstance().getActivityItem(name);
        // The activity icon may not be there, in which case there is nothing to mark.
        if (!icon) return;
        if (on)
            icon->createParticle();
        else
            icon->removeParticle();
    };
    mark("qitianmubiao", model.getFormerGainDay().second);
    mark("shisitianmubiao", model.getLatterGainDay().second);
}

// Gives the stored wishes as one text, with nil for an unset one: page 2 and day 9 without a group
// read "2 9 nil".
std::string GoalMainPanel::wishes() const {
    const auto text = [](const Value& v) { return v.isNil() ? std::string("nil") : v.toText(); };
    return text(openPage) + " " + text(openDay) + " " + text(openGroup);
}

// Empty while there is no sub panel, so a caller can tell that from a real day.
Value GoalMainPanel::getCurSubTabIndex() const {
    return subPanel ? Value(subPanel->getCurDay()) : Value();
}

Value GoalMainPanel::getCustomData() const {
    return subPanel ? Value(subPanel->getCurGroup()) : Value();
}

void GoalMainPanel::closeCallBack() {
    closeView();
}

void GoalMainPanel::closeView() {
    // The activity icons lie outside this window, so their particles are brought in line with the
    // model as it closes.
    checkIconHot();
    if (subPanel) subPanel->DeleteMe();
    subPanel.reset();
    auto& bus = services::GlobalEvent::getInstance();
    for (auto* h : {&goalListEvt, &hotIconEvt})
        if (*h) bus.UnBind(std::exchange(*h, 0));
    if (tabBar) tabBar->DeleteMe();
    // onDataUpdate builds tabs only while this is null, so a bar left here would keep the next
    // opening from getting its own.
    tabBar.reset();
    inited = false;
    openGroup = Value();
}

}  // namespace game
