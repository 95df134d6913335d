// Skill choice, automatic play and cooldowns of the battle player: the round's countdown, the
// locked and unlocked skill buttons, the automatic-play switch and skill replacements.
#include <cmath>
#include <unordered_map>

#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/battle/battle.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/battle_helpers.h"
#include "game/battle/battle_view.h"
#include "game/game_events.h"
#include "game/server_list.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace game {

using engine::Value;

namespace {

using battle_helpers::kSkillWaitTimer;
// Both the period of the countdown ticket and, before the speed division, the amount each tick
// takes off, so the two stay in step.
constexpr double kTick = 0.1;
using battle_helpers::kTrue;

}  // namespace

// A choice already held in seleck_skill is sent at once and no countdown starts. It is emptied
// before selectSkill runs, so one held choice is sent only once. Otherwise the countdown begins
// afresh from the given seconds, replacing a running one.
void Battle::startSkillChoice(int64_t seconds) {
    if (seleck_skill) {
        const int64_t chosen = *seleck_skill;
        seleck_skill.reset();
        selectSkill(chosen);
        return;
    }
    auto& tickets = services::GlobalTimeTicket::getInstance();
    tickets.remove(kSkillWaitTimer);
    skill_select_wait_timer = static_cast<double>(seconds);
    tickets.add([this] { skillWaitTick(); }, kTick, 0, kSkillWaitTimer);
}

// Game speed stretches the count: at speed 2 a tick takes off 0.05 instead of 0.1, so one shown
// second lasts twenty ticks. Speeds below 1 count as 1.
void Battle::skillWaitTick() {
    const double speed = _game_speed > 1 ? _game_speed : 1;
    skill_select_wait_timer -= kTick / speed;
    // A tick's arithmetic must not turn 1.0 into 0.9999…: the countdown shows whole seconds.
    const double left = std::round(skill_select_wait_timer * 1000) / 1000;
    // The wait ends below one second, not at zero. From 10 at normal speed, tick 90 leaves 1.0 and
    // still shows 1, while tick 91 leaves 0.9 and times out.
    if (left >= 1) {
        if (const auto v = battle_view())
            v->updateTime(static_cast<int64_t>(std::floor(left)), true);
        // selectSkillok sets this lock, and the first tick of the next countdown releases it, so
        // the view is unlocked once per countdown and not on every tick.
        if (is_lock) {
            is_lock = false;
            if (const auto v = battle_view()) {
                v->unlockSkill();
                v->updateRound(rounds_.round_wave);
            }
        }
        return;
    }
    services::GlobalEvent::getInstance().Fire(EventId::BATTLE_SKILL_TIMEOUT, {Value(left)});
    endSkillWait();
    seleck_skill.reset();
}

// Stops the ticks and clears the shown time but leaves skill_select_wait_timer alone. After a
// timeout it still holds a rest such as 0.9, so a later selectSkillok passes its test for a
// positive value.
void Battle::endSkillWait() {
    services::GlobalTimeTicket::getInstance().remove(kSkillWaitTimer);
    if (const auto v = battle_view()) v->updateTime(0, false);
}

void Battle::selectSkill(int64_t skillId) {
    if (const auto v = battle_view()) {
        v->setWait(true);
        v->lockSkill();
    }
    // A skill picked by hand ends automatic play. BattleCtrl hears of the switch before it gets
    // the skill, and only if automatic play was on.
    setAuto(false);
    BattleCtrl::getInstance().csSelectSkill(skillId);
    skill_id.reset();
}

// Unlike selectSkill, this neither locks the view's buttons nor clears skill_id.
void Battle::selectFabaoSkill(int64_t skillId) {
    setAuto(false);
    BattleCtrl::getInstance().csSelectSkill(skillId);
}

void Battle::selectSkillok(int64_t skillId) {
    if (!battle_scene) return;
    if (const auto v = battle_view()) {
        v->setWait(true);
        v->lockSkill();
        v->touchSkillButton(skillId);
        v->updateTime(0, false);
    }
    // Only a countdown with time left is closed here. Setting is_lock hands the unlocking over to
    // the next countdown's first tick.
    if (skill_select_wait_timer > 0) {
        services::GlobalTimeTicket::getInstance().remove(kSkillWaitTimer);
        if (const auto v = battle_view()) v->updateRound(rounds_.round_wave);
        skill_select_wait_timer = 0;
        is_lock = true;
        skill_id.reset();
    }
}

// True also while a choice is merely held for the next countdown, which isLockStatus does not
// count.
bool Battle::isSelectSkill() const {
    if (!battle_scene) return false;
    return seleck_skill.has_value() || battle_scene->isSelectSkill();
}

bool Battle::isLockStatus() const {
    return battle_scene && battle_scene->isSelectSkill();
}

void Battle::unlockSkill() {
    if (!isLockStatus()) return;
    is_lock = false;
    if (const auto v = battle_view()) v->unlockSkill();
}

// is_auto is flipped before saveAuto compares it, so saveAuto sees no change and needs force to
// update the view.
void Battle::changeAuto() {
    is_auto = !is_auto;
    BattleCtrl::getInstance().setAuto(is_auto);
    saveAuto(is_auto, true);
}

// The comparison must come before saveAuto, which overwrites is_auto. A call that changes nothing
// sends nothing to BattleCtrl.
void Battle::setAuto(bool on) {
    if (on != is_auto) BattleCtrl::getInstance().setAuto(on);
    saveAuto(on);
}

// Takes over the flag for the own fighter without calling BattleCtrl, so a received state is not
// sent back.
void Battle::scAuto(const Value& record) {
    if (isOwnFighter(record["id"].toInt(-1))) saveAuto(record["flag"].toInt(0) == kTrue);
}

void Battle::saveAuto(bool on, bool force) {
    const bool changed = on != is_auto;
    is_auto = on;
    if (const auto v = battle_view(); v && (changed || force)) v->setAuto(on);
}

// Replaces the list and the round but keeps the other keys, so a pending instead_cooldown
// survives. A cooldown that is no table is stored as an empty one.
void Battle::setCooldown(const Value& cooldown, int64_t round) {
    if (!cooldown_info.isTable()) cooldown_info = Value::table();
    cooldown_info.set("cooldown", cooldown.isTable() ? cooldown : Value::table());
    cooldown_info.set("round", round);
    if (const auto v = battle_view()) v->refreshCD();
}

void Battle::changeCareerCooldownInfo(const Value& record) {
    if (!is_start) {
        const auto& g = common::GlobalConstants::getInstance();
        if (g.IS_TEST_SERVER || g.PLATFORM == common::kPlatformWindows)
            common::message(std::string("没开始战斗，不接受协议20035，战斗技能改变"));
        return;
    }
    const Value list = cooldown_info.isTable() ? cooldown_info["cooldown"] : Value();
    if (!list.isTable() || !record["cooldown"].isTable()) return;
    // Set even when no change finds a held skill below, so changeCareerSkills still refreshes the
    // view.
    hasCooldownChange = true;
    // The held cooldowns by skill, the first of each: a change finds its own at once.
    std::unordered_map<int64_t, const Value*> byBid;
    for (const Value& held : list.elements())
        byBid.try_emplace(held["bid"].toInt(-1), &held);
    Value instead = Value::table();
    for (const Value& change : takeList(20035, record["cooldown"], "cooldown")) {
        // The differing defaults, -1 for a held entry and -2 for a change, keep two records
        // without ids from matching each other.
        const auto found = byBid.find(change["per_bid"].toInt(-2));
        if (found == byBid.end()) continue;
        // The copy keeps the held entry's other fields and leaves the held list untouched. A held
        // bid 101 and a change with per_bid 101 and bid 205 give a copy under bid 205.
        Value entry = found->second->deepCopy();
        entry.set("bid", change["bid"]);
        entry.set("last_use", change["last_use"]);
        entry.set("cd", change["cd"]);
        entry.set("per_bid", change["per_bid"]);
        instead.append(entry);
    }
    cooldown_info.set("instead_cooldown", instead);
}

// The view is called while instead_cooldown is still in place, and only then is it cleared.
// Without a change noted since the last call nothing happens.
void Battle::changeCareerSkills(const Value&) {
    if (!hasCooldownChange) return;
    if (const auto v = battle_view()) v->changeCareerSkills();
    if (cooldown_info.isTable()) cooldown_info.set("instead_cooldown", Value());
    hasCooldownChange = false;
}

Value Battle::getSkillList() const {
    return battle_scene ? battle_scene->getSkillList() : Value();
}

std::shared_ptr<BattleSkillButton> Battle::getSkillButtonByBid(int64_t bid) const {
    return battle_scene ? battle_scene->getSkillButtonByBid(bid) : nullptr;
}

std::shared_ptr<BattleSkillButton> Battle::getSkillButtonByIndex(int64_t index) const {
    return battle_scene ? battle_scene->getSkillButtonByIndex(index) : nullptr;
}

std::shared_ptr<engine::Button> Battle::getAutoButton() const {
    return battle_scene ? battle_scene->getAutoButton() : nullptr;
}

// Keeps three places equal: lingli, the own fighter's anger and the view's display. The fighter
// may not be on the field yet, in which case only the other two change.
void Battle::setOwnAnger(int64_t anger) {
    lingli = anger;
    if (BattleRole* own = has_own_role ? fighter(battle_role_id) : nullptr) own->anger = anger;
    if (const auto v = battle_view()) v->setLingli(Value(anger));
}

}  // namespace game
