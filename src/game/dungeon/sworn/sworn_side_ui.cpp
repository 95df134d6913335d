/*
 * Shows the state of a three-floor dungeon in a side bar and lets the player patrol, go on to the
 * next floor or leave. ctor builds the widgets, binds the events and creates the team list. Each
 * server message then enters through onDataUpdate, which sets texts and buttons for the floor,
 * restarts the countdown and finally restacks the texts. Floors 1 and 2 switch to a shared boss
 * phase when their first goal is met. is_auto mirrors the patrol state, and setPatrol keeps it in
 * step with the button's label.
 */
#include "game/dungeon/sworn/sworn_side_ui.h"

#include <cmath>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_util.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/world_table_support.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "game/dungeon/auto_fight.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_events.h"
#include "game/game_events.h"
#include "game/team/team.h"
#include "services/game_net.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr const char* kLeaderOnly = "组队副本，只有队长才能自动操作";
constexpr const char* kNoTime = "剩余时间: 00:00:00";
constexpr double kTextW = 260;
const engine::Color4B kGreen{0, 255, 0, 255};
const engine::Color4B kWhite{255, 255, 255, 255};

// Gives an empty name for an id that the Mon table lacks.
std::string monName(int64_t bid) {
    const Value row = base::Config::get("Mon")[bid];
    return row.isTable() ? row["name"].toText("") : std::string();
}

bool hasMon(int64_t bid) {
    return base::Config::get("Mon")[bid].isTable();
}

// The colour comes from the counts: 3 of 5 is red, 5 of 5 is green.
std::string killLine(const std::string& name, int64_t kill, int64_t max) {
    return config::fillDesignText(
        "<div fontcolor=%s>%s（击杀%s/%s）</div>",
        {SwornSideUI::getColor(kill, max), name, std::to_string(kill), std::to_string(max)});
}

// x is the button's centre, turned into a left edge here: width 144 at 137.5 starts at 65.5. fn
// runs only when a touch ends on the button.
std::shared_ptr<common::CustomButton> button(const engine::NodePtr& parent, const char* text,
                                             const char* name, double w, double x,
                                             std::function<void()> fn) {
    auto btn = common::createButton2(PathTool::getBtnRes("btn1"), parent, w, 56, 24, 304, text,
                                     x - w / 2, 12);
    btn->getRoot()->setName(name);
    btn->addTouchEventListener(
        [fn = std::move(fn)](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) fn();
        });
    return btn;
}

}  // namespace

void SwornSideUI::ctor() {
    setName("SwornSideUI");
    buildFrame(kWidth, kPanelH, "副本", "队伍");
    const engine::NodePtr panel = getPanel();
    auto bg = common::createSizedImage(panel, PathTool::getBgRes("bg_67"), {kWidth, kPanelH},
                                       kWidth / 2, kPanelH / 2);
    bg->setName("panel_bg");
    auto strip =
        common::createSprite(PathTool::getFbCommon("title_bg"), kWidth / 2, kPanelH - 20, panel);
    strip->setName("title_strip");
    title = common::createLabel(20, kWhite, {}, kWidth / 2, kPanelH - 20, std::string(), panel, 2,
                                {0.5, 0.5});
    title->setName("title");
    caption_label = common::createLabel(18, kWhite, {}, 10, kPanelH - 50, std::string("当前目标："),
                                        panel, 2, {0, 0.5});
    caption_label->setName("caption");
    target_label = common::createRichLabel(18, 302, {0, 1}, {10, kPanelH - 62}, 0, 0, kTextW);
    target_label->setName("target");
    panel->addChild(target_label);
    separator = common::createSizedImage(panel, PathTool::getCommonRes("line5"), {kTextW, 2},
                                         kWidth / 2, kPanelH - 128);
    separator->setName("separator");
    desc_caption = common::createLabel(18, kWhite, {}, 10, kPanelH - 140, std::string("描述："),
                                       panel, 2, {0, 1});
    desc_caption->setName("desc_caption");
    desc_label = common::createRichLabel(18, 302, {0, 1}, {10, kPanelH - 152}, 0, 0, kTextW);
    desc_label->setName("desc");
    panel->addChild(desc_label);
    time_label = common::createLabel(18, kGreen, {}, kWidth / 2, 80, std::string("00:00:00"), panel,
                                     2, {0.5, 0.5});
    time_label->setName("time");
    // The button and bus callbacks hold the bar weakly, so neither keeps it alive and a late event
    // finds nothing to call.
    const std::weak_ptr<SwornSideUI> weak =
        std::static_pointer_cast<SwornSideUI>(shared_from_this());
    auto_btn = button(panel, "自动巡逻", "auto_btn", 122, kWidth / 2, [weak] {
        if (const auto s = weak.lock()) s->onPatrolTapped();
    });
    auto_btn->setVisible(false);
    next_btn = button(panel, "进入下一层", "next_btn", 144, kWidth / 2, [] {
        if (TeamCtrl::getInstance().isLeader())
            DungeonCtrl::self().crossScene();
        else
            common::message(kLeaderOnly);
    });
    next_btn->setVisible(false);
    auto& bus = services::GlobalEvent::getInstance();
    // This only mirrors the reported state. Passing drive as true would call start or cancel in
    // answer to a status event. An event without arguments counts as off.
    bindings.push_back(bus.Bind(AutoFight::Event::Status, [weak](const services::EventArgs& a) {
        if (const auto s = weak.lock()) s->setPatrol(!a.empty() && a[0].truthy(), false);
    }));
    bindings.push_back(
        bus.Bind(DemonTowerEvent::CHECK_MONLIST_NIL, [weak](const services::EventArgs& a) {
            const auto s = weak.lock();
            if (!s) return;
            // Only a boolean true stops the patrol; false, a missing argument or another type
            // starts it.
            const bool none = !a.empty() && a[0].isBool() && a[0].toBool();
            s->setPatrol(!none, true);
        }));
    bindings.push_back(bus.Bind(SceneEvent::SCENE_SUCCESS, [weak](const services::EventArgs&) {
        if (const auto s = weak.lock()) s->onSceneSuccess();
    }));
    // Undoes what ctor set up outside the widgets: the bus bindings, the timer and the team list.
    // It uses the raw this, so it has to run while the bar still exists.
    dispose_call_back = [this] {
        auto& b = services::GlobalEvent::getInstance();
        for (const auto h : bindings)
            b.UnBind(h);
        bindings.clear();
        stopTimer();
        if (team_list) team_list->DeleteMe();
        team_list.reset();
    };
    // The team list is made with the bar and checks its team at once.
    team_list = SidebarTeamUI::create();
    getTeamNode()->addChild(team_list);
    team_list->checkTeamInfo();
}

void SwornSideUI::onTeamShown() {
    if (team_list) team_list->checkTeamInfo();
}

const std::string& SwornSideUI::caption() const {
    return caption_label->getString();
}
const std::string& SwornSideUI::target() const {
    return target_label->getString();
}
const std::string& SwornSideUI::description() const {
    return desc_label->getString();
}
const std::string& SwornSideUI::timeText() const {
    return time_label->getString();
}
bool SwornSideUI::patrolShown() const {
    return auto_btn->isVisible();
}
bool SwornSideUI::nextShown() const {
    return next_btn->isVisible();
}

// Sets the flag and the label together. drive tells whether AutoFight is to be started or
// cancelled as well, or whether the bar merely follows it.
void SwornSideUI::setPatrol(bool on, bool drive) {
    is_auto = on;
    auto_btn->setBtnLabel(on ? "取消巡逻" : "自动巡逻");
    if (!drive) return;
    if (on)
        AutoFight::getInstance().start();
    else
        AutoFight::getInstance().cancel();
}

void SwornSideUI::onPatrolTapped() {
    // Stopping is open to everyone; only starting is checked, and there a player without a team
    // counts like a leader.
    if (is_auto) return setPatrol(false, true);
    auto& team = TeamCtrl::getInstance();
    if (team.isMyselfOnTeam() && !team.isLeader()) return common::message(kLeaderOnly);
    setPatrol(true, true);
}

// Restarts the patrol after a scene change, but only for a team leader who was already patrolling;
// a player without a team is left alone.
void SwornSideUI::onSceneSuccess() {
    auto& team = TeamCtrl::getInstance();
    if (!is_auto || !team.isMyselfOnTeam() || !team.isLeader()) return;
    auto_btn->setBtnLabel("取消巡逻");
    AutoFight::getInstance().cancel();
    AutoFight::getInstance().start();
    // Set last, because a status event raised during the cancel and start would write is_auto
    // through setPatrol.
    is_auto = true;
}

// Hiding the button also stops a running patrol and hides the next-floor button. Showing it leaves
// the next-floor button as it is.
void SwornSideUI::showAutoBtn(bool show) {
    auto_btn->setVisible(show);
    if (show) return;
    // AutoFight is asked too, as it may be running while is_auto is false.
    if (is_auto || AutoFight::getInstance().isAuto()) setPatrol(false, true);
    next_btn->setVisible(false);
}

// Covers the second half of floors 1 and 2, using the first entry of BossList. A missing boss
// reads as 0 of 0, so the isTable check is what keeps it from counting as killed.
void SwornSideUI::bossPhase(const Value& msg) {
    const Value boss = msg["BossList"][1];
    const int64_t bid = boss["boss_bid"].toInt(0);
    const int64_t kill = boss["kill_num"].toInt(0);
    const int64_t max = boss["max_num"].toInt(0);
    const bool named = boss.isTable() && hasMon(bid);
    target_label->setString(named ? killLine(monName(bid), kill, max) : "");
    const bool killed = boss.isTable() && kill == max;
    caption_label->setString("通关条件：");
    desc_label->setString(config::fillDesignText("击杀%s进入下一层", {named ? monName(bid) : ""}));
    // Must come before the next line: with the boss killed this call hides next_btn, which is then
    // shown again.
    showAutoBtn(!killed);
    next_btn->setVisible(killed);
    time_label->setPositionY(80);
}

// Stacks the texts downwards from the target's bottom edge, so the target's string must be set
// beforehand. With that edge at 200, gap 10, a separator 2 high and a caption 20 high, the
// separator is centred at 189, the caption starts at 178 and the description at 148.
void SwornSideUI::layoutTexts(double gap) {
    const double targetBottom =
        target_label->getPositionY() - target_label->getContentSize().height;
    const double lineY = targetBottom - gap;
    separator->setPositionY(lineY - separator->getContentSize().height / 2);
    desc_caption->setPositionY(lineY - separator->getContentSize().height - gap);
    desc_label->setPositionY(desc_caption->getPositionY() -
                             base::displayedContentSize(*desc_caption).height - gap);
}

void SwornSideUI::onDataUpdate(const Value& msg) {
    if (!msg.isTable()) return;
    updateFloor(msg);
    const int64_t floor = msg["floor"].toInt(0);
    // Runs after updateFloor because the new target text decides the height. Floor 3 gets the
    // tighter gap of 6, the others 10; a floor outside 1 to 3 keeps the present positions.
    if (floor >= 1 && floor <= 3) layoutTexts(floor == 3 ? 6 : 10);
}

// The title and countdown are refreshed for whatever floor arrives, but only floors 1 to 3 change
// the goal texts and buttons.
void SwornSideUI::updateFloor(const Value& msg) {
    const int64_t floor = msg["floor"].toInt(0);
    title->setString(
        config::fillDesignText("义结金兰-第%s层", {common::StringUtil::numToChinese(floor)}));
    showActTime(msg["time_out"].toInt(0));
    if (floor == 1) {
        const Value stones = msg["ElemList"];
        const int64_t all = stones.isTable() ? stones.size() : 0;
        int64_t active = 0;
        for (int64_t i = 1; i <= all; ++i)
            if (stones[i]["elem_status"].toInt(0) > 0) ++active;
        // With 2 of 3 stones active the stone goal stays; with 3 of 3 the boss takes over. A
        // missing or empty list gives 0 of 0 and also goes to the boss phase.
        if (active == all) return bossPhase(msg);
        caption_label->setString("当前目标：");
        target_label->setString(config::fillDesignText(
            "<div fontcolor=%s>阵石（激活%s/%s）</div>",
            {getColor(active, all), std::to_string(active), std::to_string(all)}));
        desc_label->setString("同时激活多个阵石即可召唤禺狨王，每人只能激活一个阵石");
        // There is no patrol while stones are being activated, so this also ends one that is still
        // running.
        showAutoBtn(false);
        time_label->setPositionY(30);
    } else if (floor == 2) {
        const Value mons = msg["MonList"];
        // The counts of all the rows are added up: 3 of 10 and 5 of 10 show as 8 of 20. The name
        // comes from the first row, which exists here, since an empty list gives equal totals and
        // has already gone to the boss phase.
        int64_t kill = 0, max = 0;
        for (int64_t i = 1; mons.isTable() && i <= mons.size(); ++i) {
            kill += mons[i]["mon_kill_num"].toInt(0);
            max += mons[i]["mon_max_num"].toInt(0);
        }
        if (kill == max) return bossPhase(msg);
        caption_label->setString("当前目标：");
        target_label->setString(killLine(monName(mons[1]["mon_bid"].toInt(0)), kill, max));
        desc_label->setString("请抓紧时间，分头击杀魔猴，引出猕猴王");
        showAutoBtn(true);
        next_btn->setVisible(false);
        time_label->setPositionY(80);
    } else if (floor == 3) {
        caption_label->setString("通关条件：");
        std::string lines;
        bool complete = true;
        // Both lists have the same shape under different keys, so one loop reads them in turn,
        // monsters before bosses.
        for (const auto& [list, bidKey, killKey, maxKey] :
             {std::tuple{"MonList", "mon_bid", "mon_kill_num", "mon_max_num"},
              std::tuple{"BossList", "boss_bid", "kill_num", "max_num"}}) {
            const Value rows = msg[list];
            for (int64_t i = 1; rows.isTable() && i <= rows.size(); ++i) {
                const int64_t bid = rows[i][bidKey].toInt(0);
                const int64_t kill = rows[i][killKey].toInt(0);
                const int64_t max = rows[i][maxKey].toInt(0);
                if (kill != max) complete = false;
                // An id missing from the Mon table gets no line, yet its counts above still decide
                // whether the floor is complete.
                if (hasMon(bid)) lines += killLine(monName(bid), kill, max) + "\n";
            }
        }
        target_label->setString(lines);
        desc_label->setString("依次击杀三位大魔王，夺取金兰义书");
        showAutoBtn(!complete);
        next_btn->setVisible(false);
        time_label->setPositionY(100);
        // Further messages can arrive after completion, so the button is made only once.
        if (complete && !exit_btn) {
            exit_btn = button(getPanel(), "退出副本", "exit_btn", 122, kWidth / 2,
                              [] { DungeonCtrl::self().judgeExitDung(); });
        }
    }
}

// unscheduleAllCallbacks clears whatever is scheduled on this node, so any other schedule on the
// bar would end along with the countdown.
void SwornSideUI::stopTimer() {
    if (timer_on) unscheduleAllCallbacks();
    timer_on = false;
}

// Each message calls this again, so the old timer is stopped first; otherwise several ticks would
// run side by side. endTime is on the same clock as GameNet's getTime.
void SwornSideUI::showActTime(int64_t endTime) {
    stopTimer();
    end_time = endTime;
    const auto left = [this] {
        // Rounded down: an end of 1000 at time 939.4 leaves 60 seconds, and half a second left
        // already counts as expired.
        return static_cast<int64_t>(
            std::floor(static_cast<double>(end_time) - services::GameNet::getInstance().getTime()));
    };
    if (left() <= 0) {
        time_label->setString(kNoTime);
        return;
    }
    const std::weak_ptr<Node> weak = weak_from_this();
    const auto tick = [weak, this, left](double) {
        // Has to precede left(), which reads members through the raw this.
        if (!weak.lock()) return;
        const int64_t remaining = left();
        if (remaining <= 0) {
            stopTimer();
            time_label->setString(kNoTime);
            return;
        }
        showTime(remaining);
    };
    // The flag and the schedule come before the first tick, so that stopTimer can cancel them if
    // the time runs out in between. Calling tick directly shows the time at once instead of a
    // second later.
    timer_on = true;
    schedule(tick, 1);
    tick(0);
}

void SwornSideUI::showTime(int64_t seconds) {
    time_label->setString("剩余时间: " + common::TimeTool::GetTimeFormat(seconds));
}

// Does nothing unless the player is on temporary leave from the team. The delayed call captures
// nothing of the bar and goes through the team controller.
void SwornSideUI::backToTeam() {
    if (!TeamCtrl::getInstance().isMyselfTempLeave()) return;
    common::delayRun(shared_from_this(), 1, [] { TeamCtrl::getInstance().send_13217(); });
}

}  // namespace game
