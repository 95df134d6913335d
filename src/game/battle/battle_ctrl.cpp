/*
 * Binds the battle's message numbers to handlers and turns the client's wishes into requests. An
 * incoming message is either passed on to the Battle singleton or handled here as a toast, a duel
 * dialog or the failure screen. Two pieces of state tie requests to replies: the time of the last
 * monster fight, which spaces those requests out, and the skill-unlock ticket, which csSelectSkill
 * starts and the server's echo in scSelectSkill cancels. Fight data switches the frame pacing to
 * battle values before the entrance plays, and the end of a fight or of a watch switches it back
 * before the result is handed over.
 */
#include "game/battle/battle_ctrl.h"

#include "game/battle/battle.h"

#include <cmath>
#include <cstdio>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/global_constants.h"
#include "common/idle_mode.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/toasts.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "game/battle/battle_fail.h"
#include "game/battle/battle_helpers.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/server_list.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

using battle_helpers::kTrue;
// Skills of this group lock the skill bar until the server's echo; without one they can be
// chosen again after the unlock time.
constexpr int64_t kEchoSkillGroup = 11100;
constexpr double kSkillUnlockSeconds = 1.2;

using battle_helpers::battle;

using battle_helpers::text;

// A divisor for the frame interval, not a multiplier: dividing by 0.5 doubles the interval, so
// power saving halves the frame rate.
double saveFactor() {
    return common::IdleMode::getInstance().save_power_mode__ ? 0.5 : 1;
}

// While this is false, both pacing methods leave the scheduler's time scale untouched and set the
// frame interval alone.
bool fastPlay() {
    return battle()._game_speed > 1 || common::GlobalConstants::getInstance().IS_IN_TEST;
}

// The frames of one fight as the connection keeps them for a replay: the fight data starts
// it, the result (or a watcher's exit) ends it, and the battle's own messages between belong
// to it. The numbers are those bound in registerProtocals.
services::GameNet::BattleFrame fightFrame(uint32_t number) {
    using Kind = services::GameNet::BattleFrame;
    // 20017 ends a fight just as 20020 does, because both are bound to scFightEnd. Bound numbers
    // that are not listed, such as the watch replies 20016 and 20025, count as Other and do not
    // belong to a fight's frames.
    switch (number) {
        case 20010:
            return Kind::Start;
        case 20017:
        case 20020:
            return Kind::End;
        case 20008:
        case 20009:
        case 20012:
        case 20013:
        case 20015:
        case 20035:
            return Kind::During;
        default:
            return Kind::Other;
    }
}

}  // namespace

void BattleCtrl::config() {
    last_fight = 0;
    unTimerId.reset();
    fail_view.reset();
    // The callbacks look the Battle singleton up at each call instead of holding a reference taken
    // while the controller is being configured.
    services::GameNet::getInstance().setBattleFrames(
        {fightFrame, [] { return Battle::getInstance().inFight(); },
         [] { Battle::getInstance().endAsLeft(); },
         [] { return Battle::getInstance().fightsBegun(); }});
    // Links are called by name with a plain argument list, so the length is tested before args[0]
    // is read. The empty Value tells the caller that there is no result.
    FeatureLinks::fill("BattleCtrl.isCanFightTeamTalk", [this](const std::vector<Value>& args) {
        if (!args.empty()) isCanFightTeamTalk(args[0]);
        return Value();
    });
    // The player menu's challenge: {target}.
    FeatureLinks::fill("BattleCtrl.on20004AskForFight", [this](const std::vector<Value>& args) {
        // The request reads named fields of the target, so anything but a table is ignored.
        if (!args.empty() && args[0].isTable()) on20004AskForFight(args[0]);
        return Value();
    });
}

void BattleCtrl::registerProtocals() {
    // A number is registered to a name and the name to a function. That is why 20002 and 20003
    // below need a registration alone: they share the function already defined under scFightStart
    // for 20001.
    const auto bind = [this](uint32_t number, const char* name, Handler fn) {
        RegisterProtocal(number, name);
        defineHandler(name, std::move(fn));
    };
    const auto start = [this](const Value& m) { scFightStart(m); };
    bind(20001, "scFightStart", start);
    RegisterProtocal(20002, "scFightStart");
    RegisterProtocal(20003, "scFightStart");
    bind(20004, "sc20004AskForFight", [this](const Value& m) { sc20004AskForFight(m); });
    bind(20008, "scAuto", [](const Value& m) { battle().scAuto(m); });
    bind(20009, "scSelectSkill", [this](const Value& m) { scSelectSkill(m); });
    bind(20010, "scFightData", [this](const Value& m) { scFightData(m); });
    bind(20012, "scFightRound", [](const Value& m) { battle().rounds().addRoundData(m); });
    bind(20013, "scRoundStart", [](const Value& m) { battle().rounds().playRoundStart(m); });
    bind(20015, "scAddRole", [](const Value& m) {
        battle().addRoleList(takeList(20015, m["fighter_list"], "fighter_list"));
    });
    bind(20016, "watchBattleReply", [this](const Value& m) { watchBattleReply(m); });
    // Leaving a watch ends the battle like a result without a value.
    bind(20017, "scExitWatch", [this](const Value& m) { scFightEnd(m); });
    bind(20020, "scFightEnd", [this](const Value& m) { scFightEnd(m); });
    bind(20022, "hander_20022", [this](const Value& m) { openBattleFail(m["icon_list"]); });
    bind(20025, "watchReplayReply", [this](const Value& m) { watchReplayReply(m); });
    RegisterProtocal(20028, "watchReplayReply");
    bind(20035, "hander_20035", [](const Value& m) { battle().changeCareerCooldownInfo(m); });
}

// ---- requests

void BattleCtrl::csFightRole(const Value& target) {
    sendRequest(20001, {{"rid", target["rid"].toInt(0)}, {"srv_id", text(target["srv_id"])}});
}

void BattleCtrl::csFightMon(const Value& monster) {
    const double now = std::fabs(services::GameNet::getInstance().getTime());
    // The absolute difference also covers a server clock that steps back: with the last fight at
    // 100, a call at 99.5 is dropped (gap 0.5) and one at 98 is sent (gap 2).
    const double gap = std::fabs(now - last_fight);
    if (gap < 1) {
        if (common::GlobalConstants::getInstance().DEBUG_MODE) {
            char line[96];
            std::snprintf(line, sizeof line, "时间间隔不足1秒，目前间隔：%g", gap);
            common::message(std::string(line));
        }
        return;
    }
    // Set only when a request goes out, so dropped calls do not prolong the wait. After a fight
    // sent at 10.0, a call at 10.6 is dropped and one at 11.1 is sent, its gap being measured from
    // 10.0.
    last_fight = now;
    sendRequest(20002, {{"mon_id", monster["id"].toInt(0)}});
}

void BattleCtrl::on20004AskForFight(const Value& target) {
    sendRequest(20004, {{"rid", target["rid"].toInt(0)},
                        {"srv_id", text(target["srv_id"])},
                        {"name", text(target["name"])}});
}

void BattleCtrl::on20005AccectFight(bool accept, const Value& asker) {
    sendRequest(20005, {{"result", accept ? kTrue : common::GlobalConstants::FALSE},
                        {"rid", asker["rid"].toInt(0)},
                        {"srv_id", text(asker["srv_id"])}});
}

void BattleCtrl::setAuto(bool on) {
    sendRequest(20008, {{"flag", on ? kTrue : common::GlobalConstants::FALSE}});
}

void BattleCtrl::csSelectSkill(std::optional<int64_t> bid) {
    if (!bid) return;
    // The ticket is started before the request leaves, so that the echo, which cancels it, finds
    // it in place. Skills of other groups start no ticket here.
    if (base::Config::get("Skill")[*bid]["group"].toInt(0) == kEchoSkillGroup) setUseSkillCD();
    sendRequest(20009, {{"skill_id", *bid}});
}

void BattleCtrl::playEnd() {
    sendRequest(20014);
}

void BattleCtrl::watchBattle(const std::string& srvId, int64_t rid) {
    sendRequest(20016, {{"rid", rid}, {"srv_id", srvId}});
}

void BattleCtrl::csExitWatch() {
    sendRequest(20017);
}

void BattleCtrl::csCloseFinishView() {
    sendRequest(20021);
}

void BattleCtrl::selfExitBattle() {
    sendRequest(20023);
}

void BattleCtrl::watchReplay(const std::string& replayId) {
    sendRequest(20025, {{"id", replayId}});
}

void BattleCtrl::csExitReplay() {
    sendRequest(20027);
}

// ---- skill-unlock timer

void BattleCtrl::setUseSkillCD() {
    // A ticket still pending would fire on its own earlier schedule and unlock the bar too soon
    // for the newer choice, so it is removed and the wait starts again.
    removeCDTimer();
    unTimerId =
        services::GlobalTimeTicket::getInstance().delayTimeTicket(kSkillUnlockSeconds, [this] {
            // The ticket has run, so its id is dropped first; checkCDLockStatus would otherwise go
            // on reporting a lock, and removeCDTimer would try to remove a finished ticket.
            unTimerId.reset();
            if (battle().isLockStatus()) battle().unlockSkill();
        });
}

void BattleCtrl::removeCDTimer() {
    if (!unTimerId) return;
    services::GlobalTimeTicket::getInstance().remove(*unTimerId);
    unTimerId.reset();
}

// ---- handlers

void BattleCtrl::scTips(const Value& msg) {
    // Replies whose msg field is not text show nothing, which lets the watch handlers call this
    // before they look at the code.
    if (const Value& m = msg["msg"]; m.isText()) common::message(m.toText());
}

void BattleCtrl::scFightStart(const Value& msg) {
    // Success needs no toast here, since the fight itself arrives separately as 20010. A missing
    // code reads as 0 and is treated as a refusal.
    if (msg["code"].toInt(0) != kTrue) scTips(msg);
}

void BattleCtrl::sc20004AskForFight(const Value& msg) {
    // The asker's name is the player's own: it must show as text inside the markup.
    const Value asker = Value::table();
    // The dialog is answered long after this message was handled, so its callbacks capture a small
    // table of their own with just the two fields on20005AccectFight reads.
    asker.set("rid", msg["rid"].toInt(0));
    asker.set("srv_id", text(msg["srv_id"]));
    const std::string line = "<div fontcolor=#00ff00>" + common::escapeRichText(text(msg["name"])) +
                             "</div>对你发起切磋申请，你是否接受？";
    askAlert = common::CommonAlert::showLeftApply(
        line, std::string("取消"),
        [this, asker](common::CommonAlert&) { on20005AccectFight(true, asker); },
        std::string("确定"),
        [this, asker](common::CommonAlert&) { on20005AccectFight(false, asker); },
        common::CommonAlert::type::rich);
}

void BattleCtrl::scSelectSkill(const Value& msg) {
    // The echo has arrived, so the timed unlock is no longer needed; left running, it could unlock
    // the bar in the middle of a later lock.
    removeCDTimer();
    battle().selectSkillok(msg["skill_id"].toInt(0));
    services::GlobalEvent::getInstance().Fire(EventId::BATTLE_SELECT_SKILL);
}

void BattleCtrl::scFightData(const Value& msg) {
    enterFramePacing();
    battle().playEnterEffect(msg);
}

void BattleCtrl::watchBattleReply(const Value& msg) {
    scTips(msg);
    // The flag tells the two kinds of watching apart: false for a live battle, true for a replay.
    // A refused request has shown its text and goes no further.
    if (msg["code"].toInt(0) == kTrue) battle().acceptWatch(false);
}

void BattleCtrl::watchReplayReply(const Value& msg) {
    scTips(msg);
    if (msg["code"].toInt(0) == kTrue) battle().acceptWatch(true);
}

void BattleCtrl::scFightEnd(const Value& msg) {
    leaveFramePacing();
    battle().result(msg["result"]);
}

void BattleCtrl::openBattleFail(const Value& iconList) {
    if (!fail_view) fail_view = BattleFail::New();
    // Opening comes before the icons because setFuncIcon gives up while the screen has no live
    // container, and the container is built anew for an opening.
    fail_view->open();
    fail_view->setFuncIcon(iconList);
}

void BattleCtrl::loadFinish() {
    Battle::getInstance().resumePlayback();
}

void BattleCtrl::releaseCtrl() {
    engine::logInfo("-- 战斗模块释放 --");
    // The ticket's callback captures this controller and would still reach into the battle after
    // the release.
    removeCDTimer();
}

// ---- frame pacing: the battle runs at the full frame rate, the world at three quarters of it

void BattleCtrl::enterFramePacing() {
    const auto& g = common::GlobalConstants::getInstance();
    auto& director = engine::Director::getInstance();
    // At a DEFAULT_FPS of 60, for example, the interval is 1/60 s, or 1/30 s while saving power.
    director.setAnimationInterval(1.0 / g.DEFAULT_FPS / saveFactor());
    if (fastPlay()) director.getScheduler().setTimeScale(g.IN_TEST_RATE);
}

void BattleCtrl::leaveFramePacing() {
    const auto& g = common::GlobalConstants::getInstance();
    auto& director = engine::Director::getInstance();
    // Dividing by 0.75 lengthens the interval: at 60 frames it becomes 1/45 s, and with power
    // saving 1/22.5 s.
    director.setAnimationInterval(1.0 / g.DEFAULT_FPS / 0.75 / saveFactor());
    if (fastPlay()) director.getScheduler().setTimeScale(1);
}

}  // namespace game
