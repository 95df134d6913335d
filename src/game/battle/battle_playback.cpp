// How the battle player serves its round queue and action chains: fighters by id, their
// readiness, their acts and what a chain shows around its verbs.
#include "base/feature_links.h"
#include "common/global_constants.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "game/battle/battle.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/battle_view.h"
#include "game/battle/skill_act.h"

namespace game {

using engine::Value;

// ---- round queue

bool Battle::hasRenderer(int64_t id) const {
    // An id without a fighter and a fighter without a live node both answer false, so a caller
    // need not tell the two cases apart.
    const BattleRole* f = fighter(id);
    return f && f->root();
}

void Battle::preloadPlay(const Value& play) {
    SkillAct::addSpineBySkill(play["skill_id"].toInt(0));
    SkillAct::addSpineByMagic(play["magic_play"]);
}

void Battle::showRoundControls(bool canQuit) {
    if (const auto v = battle_view()) {
        v->setWait(false);
        v->enableExit(canQuit);
        v->lockSkill();
    }
    // Set outside the view check, so the lock holds even when there is no view to show it.
    is_lock = true;
}

void Battle::clearIsRound() {
    // The flag is kept twice, on the fighter and on its chain; both are cleared in one pass so
    // they cannot disagree.
    for (const auto& [id, f] : all_obj) {
        f->is_round = false;
        chains_.chain(id).is_round = false;
    }
}

void Battle::removeOtherSide() {
    for (auto it = all_obj.begin(); it != all_obj.end();) {
        if (it->second->group != group) {
            // The chain and the screen node go first, because both are reached through the
            // iterator that erase makes invalid. The iterator advances by erase's result here and
            // by the increment for a fighter that stays, so no entry is skipped.
            chains_.forget(it->first);
            if (engine::Node* node = it->second->root()) node->removeFromParent();
            it = all_obj.erase(it);
        } else {
            ++it;
        }
    }
    // Runs after the loop, when the removed fighters are no longer in all_obj.
    clearUnuseSpine();
}

void Battle::setSpeed(int64_t id, int64_t order) {
    if (BattleRole* f = fighter(id)) f->speed = order;
}

void Battle::applyOvertaken(const Value& play) {
    // Only the end state of an overtaken play shows: who died, who came back, the HP. Deaths
    // and revivals show between fighters on screen only; one not on screen yet takes its HP
    // along and shows its state when it appears (a revival there would wait for an entrance
    // that never comes).
    const int64_t user = play["user_id"].toInt(0);
    const bool userShown = hasRenderer(user);
    const Value& shares = play["magic_play"];
    for (int64_t i = 1; i <= shares.size(); ++i) {
        const Value& share = shares[i];
        BattleRole* target = fighter(share["target_id"].toInt(0));
        if (!target) continue;
        // Each field falls back to the fighter's present value, so a share that leaves out anger
        // or hp changes nothing there.
        if (isOwnFighter(target->id)) setOwnAnger(share["target_anger"].toInt(target->anger));
        target->hp = share["hp"].toInt(target->hp);
        if (const int64_t max = share["hp_max"].toInt(0); max > 0) target->hp_max = max;
        if (!userShown || !target->root()) continue;
        const bool dies = share["is_target_die"].toInt(0) == common::GlobalConstants::TRUE;
        if (dies && !target->is_die) {
            // Has to be set before the death starts: died() reads it to choose how the body falls.
            if (target->id == user) target->self_kill = true;
            target->willDie();
        } else if (!dies && target->is_die && share["is_target_die"].isNumber() &&
                   !target->isAddReadWaitState) {
            // The relive of an overtaken play is waited for once, like any other.
            changeReadyWait(1);
            target->isAddReadWaitState = true;
            target->relive();
        }
    }
    // Summons are added whether or not the user of the play is on screen.
    addRoleList(play["summon_play"], nullptr);
}

void Battle::resetGuards() {
    for (const auto& [id, f] : all_obj) {
        // The hurt delay is cleared for every fighter, the rest only for those standing guard.
        f->hurt_delay = 0;
        if (!f->in_yuanhu) continue;
        f->in_yuanhu = false;
        // Home is restored before the walk starts, since dieRoleMoveBack ends on whatever grid_pos
        // holds when the fighter is put down.
        f->grid_pos = f->grid_pos_bak;
        f->dieRoleMoveBack();
    }
}

void Battle::playMagicQuiet(const Value& magicPlay) {
    if (BattleRole* target = fighter(magicPlay["target_id"].toInt(0)))
        playMagic(*target, magicPlay, 1, true);
}

void Battle::startChain(int64_t userId, const Value& play) {
    if (BattleRole* f = fighter(userId)) {
        const auto& g = common::GlobalConstants::getInstance();
        if (g.DEBUG_MODE) f->playMsg("使用技能:" + play["skill_id"].toText());
    }
    chains_.initOrder(userId, play);
}

// ---- acts

void Battle::actStart(const BattleRole& f) {
    chains_.actStart(f.id);
}

void Battle::actFinish(const BattleRole& f) {
    chains_.actFinish(f.id);
}

void Battle::playOrder(const BattleRole& f) {
    chains_.playOrder(f.id);
}

int64_t Battle::waitAct(int64_t id) const {
    // Looks the chain up with find and reads a missing one as 0 acts, which willDie takes as leave
    // to die without waiting.
    const FighterChain* c = chains_.find(id);
    return c ? c->wait_act : 0;
}

void Battle::setWaitAct(int64_t id, int64_t count) {
    chains_.chain(id).wait_act = count;
}

void Battle::setWaitActFinish(int64_t id) {
    chains_.chain(id).wait_act_finish = true;
}

// ---- fighters for the chains

int64_t Battle::side(int64_t id) const {
    const BattleRole* f = fighter(id);
    // An unknown id answers 1, the value own fighters carry, so callers always get a usable facing
    // sign.
    return f ? f->obj_type : 1;
}

engine::Vec2 Battle::gridPos(int64_t id) const {
    const BattleRole* f = fighter(id);
    return f ? f->grid_pos : engine::Vec2{};
}

engine::Size Battle::size(int64_t id) const {
    const BattleRole* f = fighter(id);
    return f ? engine::Size{f->width, f->height} : engine::Size{};
}

std::string Battle::name(int64_t id) const {
    const BattleRole* f = fighter(id);
    return f ? f->name : std::string();
}

bool Battle::isDead(int64_t id) const {
    const BattleRole* f = fighter(id);
    // A fighter that has left counts as dead, so a chain asking about a removed id sees a dead
    // fighter. The neighbouring getters answer an unknown id with an empty or zero value instead.
    return !f || f->is_die;
}

bool Battle::isMonRes(int64_t id) const {
    const BattleRole* f = fighter(id);
    return f && f->is_mon_res;
}

int64_t Battle::bid(int64_t id) const {
    const BattleRole* f = fighter(id);
    return f ? f->bid : 0;
}

engine::Node* Battle::root(int64_t id) const {
    const BattleRole* f = fighter(id);
    return f ? f->root() : nullptr;
}

void Battle::clearHurtFlags() {
    for (const auto& [id, f] : all_obj) {
        f->is_hurt_play = false;
        f->is_play_hurt_effect = false;
    }
}

void Battle::hurtAtOnce(int64_t id) {
    if (BattleRole* f = fighter(id)) hurt(*f, 1, true);
}

void Battle::dieNow(int64_t id) {
    // Takes the finish callback rather than died() alone, so the black screen is cancelled too.
    if (BattleRole* f = fighter(id)) f->ActFinishCallBack();
}

void Battle::chainStarted(int64_t id) {
    ++rounds_.playing;
    // A walk home still pending would move the fighter and zero its wait count in the middle of
    // the new chain, so it is completed at once.
    if (BattleRole* f = fighter(id)) f->cancelMoveBack();
}

void Battle::chainEnded() {
    // Held at zero: with 2 playing an end gives 1, with 0 playing it stays 0, so an extra end
    // cannot make the count negative.
    rounds_.playing = std::max<int64_t>(0, rounds_.playing - 1);
}

void Battle::showTalk(int64_t id, const std::string& text) {
    if (BattleRole* f = fighter(id))
        base::FeatureLinks::call("StoryView.showBubble",
                                 {Value(2), Value(0), Value(f->bid), Value(text)});
}

void Battle::delayOnScreen(double seconds, std::function<void()> fn) {
    // Without a scene the callback is dropped, not run late or at once.
    if (!battle_scene) return;
    // The screen node outlives its battle, and so would its actions.
    auto due = [this, serial = battleSerial_, fn = std::move(fn)] {
        // The serial was copied when the delay was set. If another battle has begun since, the
        // numbers differ and the callback does nothing.
        if (serial == battleSerial_) fn();
    };
    battle_scene->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(due))}));
}

void Battle::reportPlayed() {
    BattleCtrl::getInstance().playEnd();
}

}  // namespace game
