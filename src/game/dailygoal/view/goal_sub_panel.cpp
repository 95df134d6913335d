/*
 * Builds the content of the goals window and keeps it matched to one selection: a page, a day and
 * a group. Tab callbacks and the open methods change that selection and end in showTabView, which
 * asks GoalModel for the rows and shows them in the list or, for the discount group, in the buy
 * view. openDayPage has to run once before anything is listed, and it also sets the page's
 * progress gifts and countdown. Model changes arrive as global events whose handlers refresh the
 * parts concerned and the red dots. DeleteMe ends the event bindings and the timer.
 */
#include "game/dailygoal/view/goal_sub_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_tips_manager.h"
#include "common/error_handling.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/scroll_vertical_view.h"
#include "common/tab_select_bar.h"
#include "common/tips_format.h"
#include "config/config_color.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/scroll_view.h"
#include "game/dailygoal/goal_ctrl.h"
#include "game/dailygoal/goal_model.h"
#include "game/dailygoal/view/goal_buy_unit.h"
#include "game/dailygoal/view/goal_scroll_unit.h"
#include "game/rechargedaily/rechargedaily.h"
#include "services/game_net.h"

namespace game {

using engine::Value;
using Tab = GoalModel::GroupTab;

namespace {

// Geometry of the content (1053 x 576).
constexpr double kDayTabX = 6;
constexpr double kDayTabY = 528;
constexpr double kDayTabWidth = 140;
constexpr double kDayTabHeight = 46;
constexpr double kDayTabSpace = 8;
constexpr double kStripX = 222;
constexpr double kStripY = 478;
constexpr double kStripHeight = 46;
constexpr double kBarX = 60;
constexpr double kBarY = 23;
constexpr double kTimeX = 820;
constexpr double kGroupX = 6;
constexpr double kGroupY = 10;
constexpr double kGroupWidth = 200;
constexpr double kGroupHeight = 460;
constexpr double kGroupTabWidth = 190;
constexpr double kGroupTabHeight = 70;
constexpr double kGroupSpace = 8;
constexpr double kListX = 214;
constexpr double kListY = 4;
constexpr double kListWidth = 635;
constexpr double kListHeight = 471;
constexpr double kRowHeight = 140;
constexpr double kRowGap = -5;
constexpr int kRowsPerPage = 5;
constexpr double kBuyX = 250;
constexpr double kSubBuyY = 60;
constexpr double kIconScale = 0.6;
constexpr double kIconPressed = 0.5;
constexpr double kGotScale = 1.2;
// The least fill for a bar that has any progress at all, so that a small count can still be seen.
constexpr double kMinPercent = 3;
constexpr int64_t kFormerLast = 7;
constexpr int64_t kLatterLast = 14;
constexpr int64_t kHalfPeriod = 604800;
constexpr const char* kFinger = "E60502";
constexpr const char* kTimerName = "GoalSubPanel.countdown";

std::string goalRes(const std::string& name) {
    return common::PathTool::getImage("dailygoal", name);
}

// Cut to whole seconds, so the time left can be worked out in integers.
int64_t now() {
    return static_cast<int64_t>(std::floor(services::GameNet::getInstance().getTime()));
}

// The tab of a bar whose name is `name`, 0 when none.
int indexOfName(const common::TabSelectBar& bar, int64_t name) {
    // Tabs are counted from 1, as setSelectByIndex and the change callbacks count them, which
    // leaves 0 free to mean no match.
    const auto& tabs = bar.getBtnTabel();
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]->getName().toInt(-1) == name) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

// build hands out weak pointers to the panel, so it runs after make has given the panel a shared
// owner.
std::shared_ptr<GoalSubPanel> GoalSubPanel::create() {
    auto panel = make<GoalSubPanel>();
    panel->build();
    return panel;
}

GoalSubPanel::GoalSubPanel() : model(GoalModel::getInstance()) {}

void GoalSubPanel::build() {
    setContentSize({kWidth, kHeight});
    setName("goal_sub_panel");
    const engine::NodePtr self = shared_from_this();
    const std::weak_ptr<GoalSubPanel> weak =
        std::static_pointer_cast<GoalSubPanel>(shared_from_this());

    // Splits the model's tabs into two pages: entries 1 to 7 go to the first and entry 8 onwards
    // to the second. A list with fewer than seven entries leaves both tables empty.
    subList = model.getPageTabList();
    formerD = Value::table();
    latterD = Value::table();
    if (subList.size() >= kFormerLast)
        for (int64_t i = 1; i <= kFormerLast; ++i)
            formerD.append(subList[i]);
    for (int64_t i = kFormerLast + 1; i <= subList.size(); ++i)
        latterD.append(subList[i]);

    dayHolder = common::createLayout(self, kDayTabX, kDayTabY,
                                     engine::Size{kWidth - kDayTabX, kDayTabHeight});
    dayHolder->setName("day_tabs");
    // Only the first page's bar is made now. openDayPage makes the second when it is first wanted
    // and puts it in the same holder.
    formerTab = makeDayTab(formerD, 0);

    // The progress strip and the time box.
    strip =
        common::createLayout(self, kStripX, kStripY, engine::Size{kWidth - kStripX, kStripHeight});
    strip->setName("strip");
    common::createLabel(20, config::ConfigColor::labelColor(302), {}, 0, kBarY, "目标", strip, 2,
                        {0, 0.5});
    auto barBg = common::createImage(strip, goalRes("bar_bg"), kBarX, kBarY, {0, 0.5});
    barBg->setName("bar_bg");
    barBg->setScale9Enabled(true);
    barBg->setContentSize({kBarWidth, 16});
    bar = engine::LoadingBar::create(goalRes("bar"), 0);
    bar->setAnchorPoint({0, 0.5});
    bar->setPosition(kBarX, kBarY);
    bar->setScale9Enabled(true);
    bar->setContentSize({kBarWidth, 16});
    bar->setName("bar");
    // Hidden until checkProgressTarget finds a count above 0, so an empty bar shows just its
    // background.
    bar->setVisible(false);
    strip->addChild(bar);
    common::createImage(strip, goalRes("clock"), kTimeX - kStripX - 24, kBarY);
    common::createLabel(20, config::ConfigColor::labelColor(302), {}, kTimeX - kStripX, kBarY,
                        "剩余时间：", strip, 2, {0, 0.5});
    timeLabel = common::createLabel(20, config::ConfigColor::labelColor(304), {},
                                    kTimeX - kStripX + 100, kBarY, "00:00:00", strip, 2, {0, 0.5});
    timeLabel->setName("time");

    // Group tabs in a scroll area without bounce.
    auto groupScroll = common::createScrollView(kGroupWidth, kGroupHeight, kGroupX, kGroupY, self);
    groupScroll->setBounceEnabled(false);
    groupScroll->setName("group_scroll");
    groupTab = common::TabSelectBar::New(groupScroll, common::TabSelectBarDirection::vertical,
                                         kGroupSpace);
    const std::string names[] = {"每日福利", model.getGroupName(1, Tab::Today),
                                 model.getGroupName(1, Tab::Grow), "半价抢购"};
    std::vector<common::TabEntry> entries;
    // Group numbers serve as positions too: names[g - 1] and the tab order both need the groups to
    // run from 1 to 4 without a gap. The two names asked for day 1 are replaced in showTabView
    // once a day is chosen.
    for (int64_t g = Tab::Daily; g <= Tab::Discount; ++g) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn37_select");
        e.unselect_path = common::PathTool::getBtnRes("btn37_unselect");
        e.icon_path = common::PathTool::imagePath("common", "tishi");
        e.width = kGroupTabWidth;
        e.height = kGroupTabHeight;
        e.label = names[g - 1];
        e.select_color = config::ConfigColor::labelColor(302);
        e.unselect_color = config::ConfigColor::labelColor(302);
        // The group number is the tab's key. indexOfName, getBtnByName and setCircleByName find
        // the tab by it.
        e.name = Value(g);
        entries.push_back(std::move(e));
    }
    groupTab->setTabArray(std::move(entries));
    groupTab->setPosition(0, kGroupHeight);
    groupTab->setAnchorPoint(0, 1);
    // The callback passes a tab position, and showGroup takes it as a group number. That holds
    // because the tabs are added in group order. The pointer is weak because the panel owns the
    // bar.
    groupTab->setChangeItemByIndex([weak](int i) {
        const auto panel = weak.lock();
        if (!panel) return;
        common::runMethod({panel, {}}, "GoalSubPanel.showGroup",
                          [&panel, i] { panel->showGroup(i); });
    });

    common::ScrollVerticalParams params;
    params.size = {kListWidth, kListHeight};
    params.count = kRowsPerPage;
    params.gap = kRowGap;
    params.height = kRowHeight;
    params.bounced = 1;
    // The list makes its rows through this factory, and each row gets its goal later through
    // setData.
    cellScroll = common::ScrollVerticalView::create(
        [] {
            return std::static_pointer_cast<common::ScrollVerticalUnit>(GoalScrollUnit::create());
        },
        params);
    cellScroll->setPosition(kListX, kListY);
    cellScroll->setName("cellScroll");
    addChild(cellScroll);

    // Needs groupTab to exist, since the group dots are set in the same call.
    showHotIcon();
    // Bound last, so an event cannot reach a handler before the list, the labels and the bar it
    // uses exist.
    registerNotifer(true);
}

// Builds one bar of day tabs. The offset turns a position on the bar into a day: position 1 is day
// 1 with offset 0 and day 8 with offset 7.
std::shared_ptr<common::TabSelectBar> GoalSubPanel::makeDayTab(const Value& list, int offset) {
    const std::weak_ptr<GoalSubPanel> weak =
        std::static_pointer_cast<GoalSubPanel>(shared_from_this());
    auto tabs = common::TabSelectBar::New(dayHolder, common::TabSelectBarDirection::horizontal,
                                          kDayTabSpace);
    std::vector<common::TabEntry> entries;
    for (const Value& e : list.elements()) {
        common::TabEntry t;
        t.select_path = common::PathTool::getBtnRes(e["select_path"].toText());
        t.unselect_path = common::PathTool::getBtnRes(e["unselect_path"].toText());
        t.icon_path = common::PathTool::imagePath("common", e["icon_path"].toText("tishi"));
        t.width = kDayTabWidth;
        t.height = kDayTabHeight;
        t.label = e["label"].toText();
        t.select_color = config::ConfigColor::labelColor(e["select_color"].toInt(302));
        t.unselect_color = config::ConfigColor::labelColor(e["unselect_color"].toInt(302));
        if (e["banner"].isText()) t.txt_icon = goalRes(e["banner"].toText());
        t.name = e["name"];
        entries.push_back(std::move(t));
    }
    tabs->setTabArray(std::move(entries));
    for (const auto& tab : tabs->getBtnTabel()) {
        // The table and the bar both count from 1 and hold the entries in the same order, so the
        // tab's position finds its entry.
        const Value entry = list[indexOfName(*tabs, tab->getName().toInt(-1))];
        if (!entry["banner"].isText()) continue;
        // Over the top of the tab, with its banner image when the resource set has it.
        auto text = common::createLabel(18, config::ConfigColor::labelColor(1), {},
                                        kDayTabWidth / 2, kDayTabHeight + 6, entry["text"].toText(),
                                        tab->getRoot(), 2, {0.5, 0.5});
        text->setName("banner_text");
        text->setLocalZOrder(10);
    }
    // Decides whether a touched tab may be selected. Day 1 passes without asking the model, and a
    // panel that is gone refuses.
    tabs->setCheckItemChagneFun([weak, offset](int i) {
        const auto self = weak.lock();
        if (!self) return false;
        const int64_t day = i + offset;
        return day == 1 || self->model.isDayOpen(day, true);
    });
    // Runs after the selection has changed; showDay then stores the day and redraws.
    tabs->setChangeItemByIndex([weak, offset](int i) {
        const auto self = weak.lock();
        if (!self) return;
        common::runMethod({self, {}}, "GoalSubPanel.showDay",
                          [&self, i, offset] { self->showDay(i, offset); });
    });
    return tabs;
}

void GoalSubPanel::chooseDay(common::TabSelectBar& tabs, int64_t day, int offset) {
    // Three ways lead to showDay. A day without a tab falls back to the bar's first day, so offset
    // 7 gives day 8. A tab that is already selected is redrawn directly, and another one is
    // selected so that the bar's change callback does the rest.
    const int i = indexOfName(tabs, day);
    if (i == 0)
        showDay(1, offset);
    else if (tabs.getSelectIndex() == i)
        showDay(i, offset);
    else
        tabs.setSelectByIndex(i);
}

void GoalSubPanel::showDay(int position, int offset) {
    curDay = position + offset;
    showTabView();
}

void GoalSubPanel::showGroup(int64_t group) {
    curGroup = group;
    showTabView();
}

void GoalSubPanel::openDayPage(int64_t p, int64_t day) {
    // Set before chooseDay, because showTabView returns early while it is false. The page is
    // stored just as early, since the dots, the target count and the countdown depend on it.
    isInited = true;
    page = p;
    // Both bars share one holder, so the bar of the other page has to be hidden.
    formerTab->setVisible(page == 1);
    if (page == 1) {
        if (latterTab) latterTab->setVisible(false);
        chooseDay(*formerTab, day, 0);
    } else {
        if (!latterTab) {
            // Dots and grey tabs were skipped for this bar while it did not exist, so both are set
            // as soon as it is made.
            latterTab = makeDayTab(latterD, static_cast<int>(kFormerLast));
            showHotIcon();
            checkTabBarStyle(false);
        } else {
            latterTab->setVisible(true);
        }
        chooseDay(*latterTab, day, static_cast<int>(kFormerLast));
    }
    // Each page has its own gifts and its own count, so they are replaced after the page is
    // stored.
    changeProgressTarget(model.getTaskProgress(page));
    checkDailyTime();
}

void GoalSubPanel::openGroupByIndex(const Value& group) {
    // Nil and values that are not a number mean the daily group.
    const int64_t name = group.isNil() ? Tab::Daily : group.toInt(Tab::Daily);
    const int i = indexOfName(*groupTab, name);
    // As in chooseDay, an unknown group falls back to the first, the current one is redrawn
    // directly and another goes through the tab bar.
    if (i == 0)
        showGroup(Tab::Daily);
    else if (groupTab->getSelectIndex() == i)
        showGroup(name);
    else
        groupTab->setSelectByIndex(i);
}

void GoalSubPanel::showTabView() {
    // A group chosen before the first openDayPage is only remembered in curGroup. The first day
    // shown then lists it.
    if (!isInited) return;
    const std::vector<GoalVOPtr> rows = model.getDayGroup(curDay, curGroup);
    // The buy view takes the list's place, so exactly one of the two is visible after this method.
    // It is made at the first visit to the discount group and then reused.
    if (curGroup == Tab::Discount) {
        cellScroll->setVisible(false);
        if (!buyUi) {
            buyUi = GoalBuyUnit::create();
            // Placed by its corner, inside the list's place it takes.
            buyUi->setAnchorPoint(0, 0);
            buyUi->setPosition(kBuyX, kSubBuyY);
            addChild(buyUi);
        }
        buyUi->setVisible(true);
        // A day without a discount row passes null, while the day and the group are still handed
        // over.
        buyUi->setConf(rows.empty() ? nullptr : rows.front(), curDay, curGroup);
    } else {
        if (buyUi) buyUi->setVisible(false);
        cellScroll->setVisible(true);
        Value list = Value::table();
        for (const GoalVOPtr& vo : rows)
            list.append(Value::object(vo));
        // The key joins day and group, so day 3 with group 2 gives "3_2" and two different
        // selections do not share one.
        cellScroll->initViewByType(list,
                                   Value(std::to_string(curDay) + "_" + std::to_string(curGroup)));
    }
    // These two titles depend on the day. The other two groups keep the text they got in build.
    for (const int64_t g : {Tab::Today, Tab::Grow})
        if (const auto tab = groupTab->getBtnByName(Value(g)))
            tab->setString(model.getGroupName(curDay, g));
    // The group dots are about curDay, so a new day needs them again.
    showGroupHotIcon();
}

void GoalSubPanel::checkTabBarStyle(bool former) {
    common::TabSelectBar* tabs = former ? formerTab.get() : latterTab.get();
    // The second page's bar may not have been made yet.
    if (!tabs) return;
    const int64_t today = model.currentDay();
    for (const auto& tab : tabs->getBtnTabel()) {
        // A tab's name is its day number. With today at 3, tabs 4 to 7 turn grey.
        const bool grey = tab->getName().toInt(0) > today;
        // The whole tab is greyed first, and the banner and its text get their colour back
        // afterwards. Turned round, the grey would cover them again.
        common::setChildUnEnabled(grey, tab->getRoot());
        // Day 7's banner stays in colour.
        if (engine::Sprite* banner = tab->getTxtIcon())
            common::setChildUnEnabled(false, banner->shared_from_this());
        if (auto text = tab->getRoot()->getChildByName("banner_text"))
            common::setChildUnEnabled(false, text);
    }
}

// ---- progress

void GoalSubPanel::changeProgressTarget(const Value& targets) {
    // Anything that is not a table counts as no gifts, so the loops below can rely on a table.
    curProgressList = targets.isTable() ? targets : Value::table();
    // Gift icons are kept across pages. All are hidden here, and the first ones are then moved and
    // shown again for the new list.
    for (TargetIcon& t : targetIconList) {
        t.icon->setVisible(false);
        if (t.got) t.got->setVisible(false);
    }
    showTargetList.clear();
    const std::weak_ptr<GoalSubPanel> weak =
        std::static_pointer_cast<GoalSubPanel>(shared_from_this());
    for (int64_t i = 1; i <= curProgressList.size(); ++i) {
        const Value target = curProgressList[i];
        // rate is a share of the bar's length: 0 puts the gift at the bar's left end, 0.5 at its
        // middle and 1 at its right end.
        const double x = kBarX + kBarWidth * target["rate"].toNumber(0);
        const size_t at = static_cast<size_t>(i - 1);
        if (at >= targetIconList.size()) {
            TargetIcon t;
            t.icon = common::createImage(strip, goalRes("giftIcon"), x, kBarY);
            t.icon->setScale(kIconScale);
            // A touch box: the gift draws at its picture's size.
            t.icon->setLayoutSize({60, 60});
            t.icon->setName("target_" + std::to_string(i));
            t.icon->setTouchEnabled(true);
            // The listener keeps the icon's position in the list, not its target. onTargetTouch
            // looks the target up at the touch, so a reused icon answers for the page shown then.
            t.icon->addTouchEventListener(
                [weak, at](engine::Widget* sender, engine::Widget::TouchEventType type) {
                    const auto self = weak.lock();
                    if (!self) return;
                    using T = engine::Widget::TouchEventType;
                    // Smaller from the press until the lift or the cancel; a move keeps it.
                    if (type == T::BEGAN) sender->setScale(kIconPressed);
                    if (type == T::ENDED || type == T::CANCELED) sender->setScale(kIconScale);
                    if (type != T::ENDED) return;
                    const engine::Vec2 point = sender->getTouchEndPosition();
                    common::runMethod({self, {}}, "GoalSubPanel.target",
                                      [&self, at, point] { self->onTargetTouch(at, point); });
                });
            // The number hangs on the strip and not on the icon, so hiding the icon does not hide
            // it.
            t.count = common::createLabel(16, config::ConfigColor::labelColor(302), {}, x, 0, "",
                                          strip, 2, {0.5, 0});
            targetIconList.push_back(std::move(t));
        }
        TargetIcon& t = targetIconList[at];
        // Set for new and reused icons alike, because the pages may place and number their gifts
        // differently.
        t.icon->setPositionX(x);
        t.icon->setVisible(true);
        t.count->setPositionX(x);
        t.count->setString(target["num"].toText("0"));
        showTargetList.push_back(at);
    }
    // Icons left over from a longer list are hidden already, but their numbers have to be emptied
    // separately.
    for (size_t i = showTargetList.size(); i < targetIconList.size(); ++i)
        targetIconList[i].count->setString("");
    checkProgressTarget();
}

// Page 1 has its own counter, and every other page number reads the second one.
int64_t GoalSubPanel::targetCount() const {
    return model.getSourceData()[page == 1 ? "target_num" : "target_num2"].toInt(0);
}

void GoalSubPanel::checkProgressTarget() {
    // Without gifts or server state the strip keeps what it shows.
    if (curProgressList.size() == 0 || !model.hasState()) return;
    const int64_t count = targetCount();
    // The last gift's number is the full length of the bar, so the list is expected in rising
    // order. The fallback to 1 avoids a division by zero.
    const int64_t last = curProgressList[curProgressList.size()]["num"].toInt(0);
    const int64_t largest = last > 0 ? last : 1;
    // A count of 12 with a last gift at 40 fills 30 percent, and 50 of 40 is held at 100. A count
    // of 1 out of 100 would give 1 and is raised to 3, while 0 stays 0 and hides the bar.
    double percent = std::min(100.0, static_cast<double>(count) / largest * 100);
    if (percent > 0 && percent < kMinPercent) percent = kMinPercent;
    bar->setVisible(percent > 0);
    bar->setPercent(std::max(0.0, percent));
    // Hidden first, so no finger stays on a gift that has just been claimed when nothing else is
    // ready.
    playFingerEffectByTarget(false);
    bool pointed = false;
    // The finger goes to the first gift that is reached and not claimed. With gifts at 10, 20 and
    // 30, a count of 25 and the first one claimed, it points at the second.
    for (const size_t at : showTargetList) {
        TargetIcon& t = targetIconList[at];
        const int64_t id = static_cast<int64_t>(at) + 1;
        // Gift ids are positions counted from 1. The same id is sent to the server in
        // onTargetTouch.
        if (model.isProgressGain(page, id)) {
            if (!t.got) {
                // The mark is a child of the icon, so it moves and scales with it. It is made at
                // the first claim and then only shown or hidden.
                t.got = common::createImage(t.icon, goalRes("get"), 30, 30);
                t.got->setScale(kGotScale);
                t.got->setName("get");
            }
            t.got->setVisible(true);
        } else {
            if (t.got) t.got->setVisible(false);
            if (!pointed && curProgressList[id]["num"].toInt(0) <= count) {
                pointed = true;
                playFingerEffectByTarget(true, t.icon);
            }
        }
    }
}

void GoalSubPanel::playFingerEffectByTarget(bool show, const engine::NodePtr& icon) {
    // Hiding keeps the node for the next gift. Clearing fingerOn makes fingerTarget report 0.
    if (!show) {
        if (engine::isLive(fingerEffect)) fingerEffect->setVisible(false);
        fingerOn.reset();
        return;
    }
    // Made at first use, and again if the earlier node is no longer live.
    if (!engine::isLive(fingerEffect)) {
        const Value made =
            base::FeatureLinks::call("AchieveCtrl.startAnimate",
                                     {Value(kFinger), Value(), Value(0), Value(0), Value(false)});
        fingerEffect = made.toObject<engine::Node>();
        // The link may yield no node. The strip then works without a finger, and fingerOn is left
        // unset.
        if (!engine::isLive(fingerEffect)) return;
        fingerEffect->setName("fingerEffect");
        // A node that already has a parent stays where it is. Otherwise it joins the strip, where
        // order 5 draws it above the gifts, and the gift's position can be copied as it is.
        if (!fingerEffect->getParent()) strip->addChild(fingerEffect, 5);
    }
    if (icon) fingerEffect->setPosition(icon->getPosition());
    fingerEffect->setVisible(true);
    fingerOn = icon;
}

int GoalSubPanel::fingerTarget() const {
    // Returns the gift's number counted from 1, or 0 when no finger is visible.
    if (!engine::isLive(fingerEffect) || !fingerEffect->isVisible() || !fingerOn) return 0;
    for (size_t i = 0; i < targetIconList.size(); ++i)
        if (targetIconList[i].icon == fingerOn) return static_cast<int>(i) + 1;
    return 0;
}

double GoalSubPanel::fillPercent() const {
    return bar->getPercent();
}

bool GoalSubPanel::fillShown() const {
    return bar->isVisible();
}

void GoalSubPanel::onTargetTouch(size_t at, const engine::Vec2& point) {
    const int64_t id = static_cast<int64_t>(at) + 1;
    const Value target = curProgressList[id];
    // The current list may have no gift at this position, and the touch is then ignored.
    if (!target.isTable()) return;
    // Before the server state arrives the tip shows a count of 0.
    const int64_t count = model.hasState() ? targetCount() : 0;
    const bool claimed = model.isProgressGain(page, id);
    const Value num(target["num"].toInt(0));
    const std::string title =
        page == 1 ? common::tipsFormat(
                        "前<div fontcolor=#00ff00>%s</div>天完成目标数达到<div "
                        "fontcolor=#00ff00>%s</div>个可领取<div "
                        "fontcolor=#00ff00>(%s/%s)</div>",
                        {Value(7), num, Value(count), num})
                  : common::tipsFormat(
                        "<div fontcolor=#ffffff><div fontcolor=#00ff00>%s</div>天完成数达到"
                        "<div fontcolor=#00ff00>%s</div>个可领取<div "
                        "fontcolor=#00ff00>(%s/%s)</div></div>",
                        {Value("8至14"), num, Value(count), num});
    Value rewards = Value::table();
    // Items and assets both become bid and num entries, the form handed to the tip below.
    const auto add = [&rewards](int64_t bid, int64_t n) {
        Value e = Value::table();
        e.set("bid", Value(bid));
        e.set("num", Value(n));
        rewards.append(e);
    };
    if (target["reward"].isTable())
        for (const Value& pair : target["reward"].elements())
            if (pair[1].isInt()) add(pair[1].toInt(), pair[2].toInt(0));
    const Value codes = base::Config::get("AssetsEnToCode");
    if (target["assets"].isTable())
        for (const Value& pair : target["assets"].elements()) {
            const Value code = codes[pair[1]];
            // An asset whose name has no code is shown with code 2, whereas the rows of the list
            // leave such an entry out.
            add(code.isInt() ? code.toInt() : 2, pair[2].toInt(0));
        }
    common::CommonTipsManager::getInstance().showCrossAwardTips(rewards, Value(title), point,
                                                                Value(6), Value(), Value(400));
    // The tip opens for every gift, but the claim is sent only for one that is reached and not yet
    // claimed. The mark and the finger change later, when the Progress event runs
    // checkProgressTarget.
    if (!claimed && num.toInt() <= count) GoalCtrl::getInstance().send17115(page, id);
}

// ---- time left

void GoalSubPanel::stopTimer() {
    // A handle of 0 means no timer is running, so repeated calls do nothing.
    if (timer != 0) services::GlobalTimeTicket::getInstance().remove(timer);
    timer = 0;
}

void GoalSubPanel::checkDailyTime() {
    if (!model.hasState()) return;
    const int64_t today = model.currentDay();
    // The first page ends after day 7 and everything after day 14. On day 9 the first page
    // therefore reads as ended while the second still counts down.
    if (today > kLatterLast || (page == 1 && today > kFormerLast)) {
        stopTimer();
        timeLabel->setString("已结束");
        return;
    }
    const int64_t end = model.getSourceData()["end_time"].toInt(0);
    // end_time closes the second week, and the first closes 604800 seconds, or seven days,
    // earlier. On day 3 both pages count to the earlier moment; on day 9 the second page counts to
    // end_time itself.
    showActTime(today <= kFormerLast ? end - kHalfPeriod : end);
}

void GoalSubPanel::showActTime(int64_t end) {
    // The old timer goes first, so one countdown at most writes to the label.
    stopTimer();
    if (end <= now()) {
        timeLabel->setString("00:00:00");
        return;
    }
    const std::weak_ptr<GoalSubPanel> weak =
        std::static_pointer_cast<GoalSubPanel>(shared_from_this());
    // Each tick works out the rest from the end time and the current time instead of counting
    // down, so a late or missed tick does not shift the display.
    timer = services::GlobalTimeTicket::getInstance().add(
        [weak, end] {
            // The lock also keeps the panel alive until the tick is over, even though the timer
            // may remove itself below.
            const auto self = weak.lock();
            if (!self || !engine::isLive(self)) return;
            if (end - now() <= 0) {
                self->timeLabel->setString("00:00:00");
                self->stopTimer();
                return;
            }
            self->timeLabel->setString(getTimeStr(end));
        },
        1, 0, kTimerName);
    // Shows the time at once instead of leaving the old text until the first tick.
    timeLabel->setString(getTimeStr(end));
}

std::string GoalSubPanel::getTimeStr(int64_t end) {
    // A moment already past counts as 0 and does not give negative parts.
    const int64_t r = std::max<int64_t>(0, end - now());
    const int64_t days = r / 86400;
    const int64_t hours = r % 86400 / 3600;
    const int64_t minutes = r % 3600 / 60;
    const int64_t seconds = r % 60;
    // From one hour upwards days and hours are shown, below that minutes and seconds. 93784
    // seconds give "1天2时", 3600 give "0天1时" and 754 give "12分34秒".
    if (days > 0 || hours > 0) return std::to_string(days) + "天" + std::to_string(hours) + "时";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld分%02lld秒", static_cast<long long>(minutes),
                  static_cast<long long>(seconds));
    return buf;
}

std::string GoalSubPanel::timeText() const {
    return timeLabel->getString();
}

// ---- red dots

void GoalSubPanel::showHotIcon() {
    // Only the bar of the current page is updated. The second one may not exist yet, and then just
    // the group dots are set and the event is fired.
    common::TabSelectBar* tabs = page == 1 ? formerTab.get() : latterTab.get();
    if (tabs) {
        const int64_t offset = page == 1 ? 0 : kFormerLast;
        const auto& list = tabs->getBtnTabel();
        // Day numbers continue across the bars: the first tab of the second page asks about 0 + 1
        // + 7 = day 8.
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->showCirclePoint(model.isGainInDay(static_cast<int64_t>(i) + 1 + offset));
    }
    showGroupHotIcon();
    // Fired after this panel's own dots are set, so that listeners elsewhere can refresh theirs.
    services::GlobalEvent::getInstance().Fire(GoalCtrl::Events::HotIcon, {});
}

void GoalSubPanel::showGroupHotIcon() {
    // The dots follow the day being viewed, not today. The discount tab gets none here.
    groupTab->setCircleByName(Value(Tab::Daily), model.isGainGroupToday(curDay));
    groupTab->setCircleByName(Value(Tab::Today), model.isGainToday(curDay));
    groupTab->setCircleByName(Value(Tab::Grow), model.isGainGrow(curDay));
}

// ---- events

void GoalSubPanel::registerNotifer(bool on) {
    auto& bus = services::GlobalEvent::getInstance();
    // Old bindings go first in either case, so calling this twice with true does not run a handler
    // twice per event.
    for (const auto h : handles)
        bus.UnBind(h);
    handles.clear();
    if (!on) return;
    const std::weak_ptr<GoalSubPanel> weak =
        std::static_pointer_cast<GoalSubPanel>(shared_from_this());
    // The handlers are plain function pointers that capture nothing and receive the panel as an
    // argument. The wrapper holds the panel weakly, so the event bus does not keep it alive, and
    // drops events once the panel is no longer live.
    const auto bind = [&](const char* event,
                          void (*fn)(GoalSubPanel&, const services::EventArgs&)) {
        handles.push_back(bus.Bind(event, [weak, fn, event](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (!self || !engine::isLive(self)) return;
            common::runMethod({self, {}}, event, [&self, &a, fn] { fn(*self, a); });
        }));
    };
    // The rows shown now, by position.
    static constexpr auto eachRow = [](GoalSubPanel& p, const auto& fn) {
        // A hidden list means the buy view is up. Its rows can be skipped because showTabView
        // fills the list again from the model. Returning true from fn ends the walk early.
        if (!p.cellScroll->isVisible()) return;
        for (int64_t n = 1; n <= static_cast<int64_t>(p.cellScroll->getUnitCount()); ++n) {
            auto* unit = dynamic_cast<GoalScrollUnit*>(p.cellScroll->getUnit(n));
            if (unit && unit->isVisible() && fn(*unit)) return;
        }
    };
    // A new goal list can move the current day, which changes the countdown, the grey tabs and the
    // dots.
    bind(GoalCtrl::Events::GoalList, [](GoalSubPanel& p, const services::EventArgs&) {
        p.checkDailyTime();
        p.checkTabBarStyle(true);
        p.showHotIcon();
    });
    bind(GoalCtrl::Events::ShopUpdate, [](GoalSubPanel& p, const services::EventArgs& a) {
        // The event names a day, and the buy view is refreshed only when it shows that one. The
        // dots are refreshed either way.
        const int64_t day = a.empty() ? -1 : a[0].toInt(-1);
        if (p.buyUi && p.buyUi->getDay() == day) p.buyUi->checkServerData();
        p.showHotIcon();
    });
    bind(GoalCtrl::Events::TaskUpdate, [](GoalSubPanel& p, const services::EventArgs& a) {
        const Value ids = a.empty() ? Value() : a[0];
        if (ids.isTable())
            eachRow(p, [&ids](GoalScrollUnit& u) {
                // The argument is a table keyed by goal id, so a row is refreshed when its id
                // appears there. A row without a goal has id -1.
                if (!ids[u.getID()].isNil()) u.checkServerData();
                return false;
            });
        p.showHotIcon();
    });
    bind(GoalCtrl::Events::CustomType, [](GoalSubPanel& p, const services::EventArgs& a) {
        const int64_t kind = a.empty() ? 0 : a[0].toInt(0);
        eachRow(p, [kind](GoalScrollUnit& u) {
            // The kind is matched against the goal's daily_flag, so rows of the other welfare
            // kinds and task rows are left alone.
            if (u.isGroup(kind)) u.checkServerData();
            return false;
        });
        p.showHotIcon();
    });
    bind(RechargeConstants::GAIN_DAILY_AWARD, [](GoalSubPanel& p, const services::EventArgs& a) {
        const int64_t type = a.empty() ? 0 : a[0].toInt(0);
        // Charge rows appear in the daily group alone. The walk stops at the first row of the
        // given type.
        if (p.curGroup == Tab::Daily)
            eachRow(p, [type](GoalScrollUnit& u) {
                if (!u.isCharge(type)) return false;
                u.checkServerData();
                return true;
            });
        p.showHotIcon();
    });
    // The gifts stay as changeProgressTarget left them; just the fill, the claimed marks and the
    // finger are worked out again.
    bind(GoalCtrl::Events::Progress,
         [](GoalSubPanel& p, const services::EventArgs&) { p.checkProgressTarget(); });
}

void GoalSubPanel::DeleteMe() {
    // Events and the timer are cut off before the tab bars go, so no callback can reach a bar that
    // has been torn down. The second bar exists only if its page was opened.
    registerNotifer(false);
    stopTimer();
    if (formerTab) formerTab->DeleteMe();
    if (latterTab) latterTab->DeleteMe();
    if (groupTab) groupTab->DeleteMe();
    removeFromParent();
}

}  // namespace game
