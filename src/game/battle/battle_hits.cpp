// Hits, damage numbers and buffs: a play's shares applied to the fighters when a blow lands.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/audio_mgr.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "common/spine_renderer.h"
#include "config/battle_tables.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/text/label.h"
#include "game/battle/battle.h"
#include "game/battle/battle_grid.h"
#include "game/battle/battle_helpers.h"
#include "game/battle/skill_act.h"

namespace game {

using engine::Value;

namespace {

using battle_helpers::kTrue;
// The hit value of a dodged share. Shares without the field are read as 1, a plain hit.
constexpr int64_t kMiss = 0;
using battle_helpers::kCritical;
// playHurtEffect draws nothing for this magic but still reports the effect as played.
constexpr int64_t kNoHitEffectMagic = 100;
constexpr int64_t kEscapeMagic = 100011;
constexpr double kGuardReach = 80;
constexpr const char* kGuardEffect = "E50008";
constexpr const char* kFallbackSkin = "H30000";

// Gives nil for an unknown magic, so callers can test isNil or read fields that fall back to their
// defaults.
Value magicRow(int64_t magicId) {
    const Value row = base::Config::get("SkillMagic")[magicId];
    return row.isTable() ? row : Value();
}

using battle_helpers::text;

// The two magic types that swap a fighter's skin while they last; see specMagicEffectAdd and
// specMagicEffectRemove.
bool isTransformation(const Value& magic) {
    const int64_t kind = magic["type"].toInt(0);
    return kind == 3040 || kind == 3041;
}

const Value& skillOf(const FighterChain* chain) {
    // Static because a reference is returned: it has to outlive the call when there is no chain.
    static const Value none;
    return chain ? chain->skill_data : none;
}

}  // namespace

// Ids of five, six or seven digits come down to their first three: 11123, 111234 and 1112345 all
// give group 111. This lets a skill be matched with magics whose ids have another length.
int64_t Battle::skillGroup(int64_t id) {
    if (id <= 99999) return id / 100;
    if (id <= 999999) return id / 1000;
    return id / 10000;
}

bool Battle::isSameGroup(int64_t a, int64_t b) {
    return skillGroup(a) == skillGroup(b);
}

bool Battle::isSameGroup2(const Value& list, int64_t skillId) {
    for (int64_t i = 1; i <= list.size(); ++i) {
        if (isSameGroup(list[i]["magic_bid"].toInt(0), skillId)) return true;
    }
    return false;
}

// Finds where a protector stands: on the line from attacker a to guarded fighter g, at most 80
// points before g horizontally. For a = (100, 200) and g = (500, 400) the offset is (80, 40),
// giving (420, 360). Within 160 points horizontally it is the midpoint, so the protector never
// ends up beyond the attacker.
engine::Vec2 Battle::calcYuanzhuPos(engine::Vec2 a, engine::Vec2 g) {
    const engine::Vec2 d{g.x - a.x, g.y - a.y};
    engine::Vec2 offset;
    // With both on one vertical line the slope below would divide by zero, so half the distance is
    // taken directly.
    if (d.x == 0) {
        offset = {d.x / 2, d.y / 2};
    } else {
        offset.x = std::abs(d.x) > 2 * kGuardReach ? std::copysign(kGuardReach, d.x) : d.x / 2;
        offset.y = d.y * (offset.x / d.x);
    }
    return {g.x - offset.x, g.y - offset.y};
}

int64_t Battle::randomPercent() {
    // Splits of multi-hit numbers vary by up to 5 per cent either way.
    return static_cast<int64_t>(rng_() % 11) - 5;
}

// Applies one share to its target. The flags let hitStep call it several times for one play: quiet
// leaves out hurt reactions, the shake and the healing effect, holdBack keeps back buffs, floating
// numbers and talk, and noDeath puts off willDie. Changes of hit points are applied whatever the
// flags say.
void Battle::playMagic(BattleRole& a, const Value& share, int64_t hitNum, bool quiet, bool holdBack,
                       bool noDeath) {
    BattleRole* t = fighter(share["target_id"].toInt(0));
    // The player's own anger is updated before the early return, so it stays right even when the
    // fighter has no renderer. Without the field a known fighter keeps its anger, while one not
    // found falls back to 0.
    if (t && isOwnFighter(t->id)) setOwnAnger(share["target_anger"].toInt(t->anger));
    if (!t || !t->spine_renderer) {
        if (!t && isOwnFighter(share["target_id"].toInt(0)))
            setOwnAnger(share["target_anger"].toInt(0));
        return;
    }
    BattleRole& target = *t;
    const FighterChain* chain = chains_.find(a.id);
    const Value& skill = skillOf(chain);
    const bool otherSide = a.obj_type != target.obj_type;

    if (share["hit"].toInt(1) == kMiss) {
        // A tuning value of 0 falls back to 4 grid columns. The distance is multiplied by
        // obj_type, so its sign sets the direction: from column 10 with type 1 the target dodges
        // to column 6.
        const double back = config::BattleTables::testConfNumber("miss_back_grid");
        const engine::Vec2 dodge = BattleGrid::gridPosToScreenPos(
            {target.grid_pos.x - static_cast<double>(target.obj_type) * (back == 0 ? 4 : back),
             target.grid_pos.y});
        if (otherSide) SkillAct::miss(a.self(), target.spine_renderer, dodge);
        // Nothing has shaken or been hurt yet; setting both flags keeps the magic list below,
        // which still runs after a miss, from adding a shake or a hurt animation to the dodge.
        is_shake_ = true;
        target.is_hurt_play = true;
        target.spine_renderer->playFontMessage(
            common::PathTool::getTxtRes("duoshan"), nullptr, true,
            battle_scene ? battle_scene->effect_layer2 : nullptr);
    }

    const Value& list = share["magic_list"];
    bool reacted = false;
    const bool dies = share["is_target_die"].toInt(0) == kTrue;
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value& entry = list[i];
        if (!holdBack) addBuff(a, target, entry);
        target.spine_renderer->setHpPercent(target.hpPercent());
        // A fighter marked dead whose share says it does not die is being revived. The field must
        // really be a number, since a missing one would also read as not dying. isAddReadWaitState
        // makes sure the wait counter goes up just once for it.
        if (target.is_die && share["is_target_die"].isNumber() && !dies &&
            !target.isAddReadWaitState) {
            changeReadyWait(1);
            target.isAddReadWaitState = true;
            target.relive();
        }
        const int64_t change = entry["change_hp"].toInt(0);
        if (change <= 0) {
            // An opponent reacts when the attacker's animation has hit frames and the call is not
            // quiet, even to a change of 0; an ally or the attacker itself reacts only to a loss
            // in a share that kills it.
            const bool react =
                (otherSide && a.spine_renderer && a.spine_renderer->hit_num > 0 && !quiet) ||
                (!otherSide && change < 0 && dies);
            if (react) {
                // Once per call: a protector steps in front of the one it guards, and an
                // absorbing buff shows its word.
                if (!reacted) {
                    reacted = true;
                    const int64_t source = share["source_id"].toInt(0);
                    // Here the share's target is the protector and source_id names the fighter it
                    // guards; 0 or the target's own id means that nobody is guarded.
                    if (source != 0 && source != target.id) {
                        if (BattleRole* ward = fighter(source)) guardFor(a, target, *ward);
                    }
                    target.playXishou();
                }
                if (!target.is_play_hurt_effect) {
                    // The flag is set only if the effect counted as played, so an entry from
                    // another skill group leaves the chance to a later entry.
                    if (playHurtEffect(a, target, entry)) target.is_play_hurt_effect = true;
                } else {
                    target.is_play_hurt_effect = true;
                }
                // not_hurt is set by playSelfEffect on shares for the attacker's own side. The
                // flag is raised even where the next test leaves the animation out, for a fighter
                // striking itself or one being revived.
                if (!target.is_hurt_play && !share["not_hurt"].truthy()) {
                    target.is_hurt_play = true;
                    if (&a != &target && !target.isAddReadWaitState)
                        SkillAct::hurt(a.self(), target.spine_renderer, target.self(), "hurt");
                }
            }
            // is_shake_ is cleared by hurtAtHit and hurtOne, so a blow on several targets shakes
            // the screen once. The row lists the plain shake first and the critical one second.
            if (!is_shake_ && !quiet) {
                const Value& shake = skill["shake_bid"];
                if (shake.isTable() && shake.size() > 0) {
                    is_shake_ = true;
                    if (battle_scene)
                        battle_scene->shakeScreen(share["hit"].toInt(1) == kCritical ? shake[2]
                                                                                     : shake[1]);
                }
            }
            // Clamped at both ends: 30 points with a change of -50 stop at 0, and in the other
            // branch 90 of 100 with +20 stop at 100.
            target.hp = std::max<int64_t>(0, target.hp + change);
        } else {
            if (&a != &target && !quiet) playHurtEffect(a, target, entry);
            target.hp = std::min<int64_t>(target.hp_max, target.hp + change);
        }
        if (!holdBack) {
            mutiHurtNum(target, hitNum, change, share["hit"].toInt(1));
            if (const std::string talk = text(share["target_talk"]); !talk.empty())
                base::FeatureLinks::call("StoryView.showBubble",
                                         {Value(2), Value(0), Value(target.bid), Value(talk)});
        }
    }
    if (dies && !noDeath) {
        // Marked before willDie runs, so the cause of death is already known there.
        if (&a == &target) target.self_kill = true;
        target.willDie();
    }
    // The server's value replaces the running sum, so rounding, clamping or zeroed entries cannot
    // leave a lasting difference. Without the field the local sum stands, and a maximum of 0 or
    // less is ignored.
    target.hp = share["hp"].toInt(target.hp);
    if (const int64_t max = share["hp_max"].toInt(0); max > 0) target.hp_max = max;
    if (common::GlobalConstants::getInstance().DEBUG_MODE &&
        engine::isLive(target.spine_renderer->hp_num))
        target.spine_renderer->hp_num->setString(std::to_string(target.hp) + "/" +
                                                 std::to_string(target.hp_max));
    target.spine_renderer->setHpPercent(target.hpPercent());
}

// Moves the protector between attacker and ward and plays the guard effect on it. in_yuanhu is set
// even if a node is missing and no move takes place.
void Battle::guardFor(BattleRole& a, BattleRole& protector, BattleRole& ward) {
    protector.in_yuanhu = true;
    if (!a.root() || !ward.root() || !protector.root()) return;
    const engine::Vec2 at = calcYuanzhuPos(a.root()->getPosition(), ward.root()->getPosition());
    protector.root()->setPosition(at);
    // The grid position follows the node, as movement is planned in grid units and would otherwise
    // start from the old place.
    protector.grid_pos = BattleGrid::screenPosToGridPos(at);
    SkillAct::EffectList fx;
    fx.up = kGuardEffect;
    SkillAct::effectUser(protector.self(), std::nullopt, protector.spine_renderer, fx,
                         static_cast<double>(protector.obj_type), true);
}

// Returns whether the effect counts as played, which playMagic uses to show it once. It does not
// count when the magic is from another group than the skill or the skill has no target effect.
bool Battle::playHurtEffect(BattleRole& a, BattleRole& target, const Value& entry) {
    const FighterChain* chain = chains_.find(a.id);
    if (!chain || !chain->skill_data.isTable()) return false;
    const Value& skill = chain->skill_data;
    const int64_t magic = entry["magic_bid"].toInt(0);
    if (!isSameGroup(magic, skill["bid"].toInt(0))) return false;
    SkillAct::EffectList fx;
    fx.up = text(skill["anime_target_up"]);
    fx.down = text(skill["anime_target_down"]);
    if (fx.up.empty() && fx.down.empty()) return false;
    // Magic 100 is in group 1, so this exception can only come up for skills 100 to 199. The
    // height below is a percentage of the fighter's: 200 points with a setting of 50 puts the
    // effect at 100.
    if (magic != kNoHitEffectMagic)
        SkillAct::effectUser(
            target.self(), std::nullopt, target.spine_renderer, fx,
            static_cast<double>(target.obj_type), true,
            target.spine_renderer->role_height * skill["target_effect_hight"].toNumber(0) / 100);
    return true;
}

// Entry point of a blow. Summoned fighters are handed over first, then the shares are applied at
// once or, for a skill with a range effect, when that effect reports its hit.
void Battle::hurt(BattleRole& a, int64_t hitNum, bool lastHit) {
    FighterChain* chain = chains_.findMutable(a.id);
    if (!chain) return;
    const Value play = chain->attack_info;
    addRoleList(play["summon_play"], &a);
    const Value& skill = chain->skill_data;
    if (!text(skill["anime_range_up"]).empty() || !text(skill["anime_range_down"]).empty()) {
        // Lets calcMagicHurt work out the split again for this play.
        play.set("is_calc", false);
        a.in_area_effect = true;
        // Starting values for playHitNum and hurtAtHit, which read the area counters instead of
        // the body animation's while in_area_effect is set.
        a.area_hit_num = 1;
        a.area_hit_time = 0;
        // The effect may land after the fighter is gone, so the callback holds it weakly and then
        // does nothing.
        std::weak_ptr<BattleRole> weak = a.self();
        playAreaEffect(a, [this, weak, hitNum, lastHit] {
            if (auto f = weak.lock()) hurtAtHit(*f, hitNum, lastHit);
        });
        return;
    }
    a.in_area_effect = false;
    hurtAtHit(a, hitNum, lastHit);
}

// Applies the shares in one of three ways: all at once for a single hit, on a timer when the chain
// sets its own hit count and delay, or as one step of the running animation or area effect.
void Battle::hurtAtHit(BattleRole& a, int64_t hitNum, bool lastHit) {
    FighterChain* chain = chains_.findMutable(a.id);
    if (!chain) return;
    is_shake_ = false;
    const int64_t n = playHitNum(a);
    const Value& shares = chain->attack_info["magic_play"];
    if (n <= 1) {
        for (int64_t i = 1; i <= shares.size(); ++i)
            playMagic(a, shares[i], hitNum);
        return;
    }
    if (chain->special_hit_num && chain->special_dmg_cd) {
        // Must come before the first step: it moves the losses out of the magic lists into sums,
        // which hitStep then spreads over the blows.
        calcMagicHurt(a);
        hitStep(a, 0, lastHit);
        const double cd = *chain->special_dmg_cd;
        std::weak_ptr<BattleRole> weak = a.self();
        // Step 0 has just run; steps 1 and 2 follow one delay apart, so a delay of 0.2 s puts the
        // blows at 0, 0.2 and 0.4 s.
        auto next = [this, weak, lastHit](int64_t index) {
            return engine::CallFunc::create([this, weak, index, lastHit] {
                if (auto f = weak.lock()) hitStep(*f, index, lastHit);
            });
        };
        if (engine::Node* node = a.root())
            node->runAction(engine::Sequence::create(
                {engine::DelayTime::create(cd), next(1), engine::DelayTime::create(cd), next(2)}));
        return;
    }
    // The step number comes from the same source as the hit count: the body animation's counter,
    // or the area's during a range effect.
    const int64_t index =
        !a.in_area_effect && a.spine_renderer ? a.spine_renderer->hit_time : a.area_hit_time;
    hitStep(a, index, lastHit);
}

// The order is the precedence: a count set on the chain wins over the body animation's, which is
// passed over during an area effect; the area's count comes next, and 1 is the last resort.
int64_t Battle::playHitNum(const BattleRole& a) const {
    const FighterChain* chain = chains_.find(a.id);
    if (chain && chain->special_hit_num) return *chain->special_hit_num;
    if (!a.in_area_effect && a.spine_renderer) return a.spine_renderer->hit_num;
    if (a.area_hit_num > 0) return a.area_hit_num;
    return 1;
}

void Battle::hitStep(BattleRole& a, int64_t index, bool lastHit) {
    FighterChain* chain = chains_.findMutable(a.id);
    if (!chain) return;
    const int64_t n = playHitNum(a);
    // last releases buffs, numbers and talk, while final releases death and the rest of the
    // damage. With three blows both hold at index 2; lastHit at index 0 releases the buffs early,
    // but death still waits for index 2.
    const bool last = lastHit || index == n - 1;
    const bool final = index >= n - 1;
    clearHurtFlags();
    const Value& shares = chain->attack_info["magic_play"];
    for (int64_t i = 1; i <= shares.size(); ++i) {
        const Value& share = shares[i];
        playMagic(a, share, n, false, !last, !final);
        BattleRole* target = fighter(share["target_id"].toInt(0));
        const int64_t sum = share["hurt_sum"].toInt(0);
        // The shares never pass the damage: rounded up, small sums would leave the last one a
        // negative rest, which would float as healing.
        const int64_t left = std::max<int64_t>(0, sum - share["show_sum"].toInt(0));
        // The final blow shows whatever is left, so the numbers add up to the sum. For 100 over
        // three blows without variation: ceil(33.3) = 34, 34 again, then 32. For 2 over three
        // blows: 1, 1, and nothing for the last.
        int64_t shown = left;
        if (!final) {
            shown = std::min(
                left,
                static_cast<int64_t>(std::ceil(static_cast<double>(sum) / static_cast<double>(n) *
                                               (1 + static_cast<double>(randomPercent()) / 100))));
        }
        share.set("show_sum", share["show_sum"].toInt(0) + shown);
        if (target && shown != 0)
            SkillAct::playDmgMessage(target->self(), -shown, share["hit"].toInt(1), index);
        // The attacker's own loss is shown whole at the first step that finds it, then zeroed so
        // that later blows do not repeat it.
        if (const int64_t self = share["dmg_sum"].toInt(0); self != 0) {
            SkillAct::playDmgMessage(a.self(), self, 1, index);
            share.set("dmg_sum", 0);
        }
    }
    if (final && battle_scene) battle_scene->showDmgSum(Value(a.hurt_sum), a.hit_time);
}

// Prepares a play of several blows by gathering the losses in each share. Entries of -30, -20 and
// +10 give a hurt_sum of 50, the two losses become 0 and the gain stays in the list.
void Battle::calcMagicHurt(BattleRole& a) {
    FighterChain* chain = chains_.findMutable(a.id);
    if (!chain) return;
    const Value& play = chain->attack_info;
    // A second run would find the losses already zeroed and overwrite the sums with 0, so is_calc
    // guards against it. A single hit needs no split and keeps its entries.
    if (play["is_calc"].truthy() || playHitNum(a) <= 1) return;
    a.hurt_sum = 0;
    a.hit_time = 0;
    const Value& shares = play["magic_play"];
    for (int64_t i = 1; i <= shares.size(); ++i) {
        const Value& share = shares[i];
        // What the attacker does to itself is kept apart in dmg_sum, which stays negative, and
        // does not count towards the total shown for the play.
        const bool onSelf = share["target_id"].toInt(0) == a.id;
        int64_t dmg = 0;
        int64_t hurtSum = 0;
        const Value& list = share["magic_list"];
        for (int64_t k = 1; k <= list.size(); ++k) {
            const int64_t change = list[k]["change_hp"].toInt(0);
            if (change >= 0) continue;
            // playMagic runs over the same list at every blow; left in place, the full loss would
            // be subtracted and floated again at the release of the numbers.
            list[k].set("change_hp", 0);
            (onSelf ? dmg : hurtSum) += change;
        }
        share.set("dmg_sum", dmg);
        share.set("hurt_sum", -hurtSum);
        share.set("show_sum", 0);
        if (hurtSum < 0) {
            ++a.hit_time;
            a.hurt_sum += -hurtSum;
        }
    }
    play.set("is_calc", true);
    // Up to here hit_time counts the targets that were hurt; two targets under three blows make 6
    // hits.
    a.hit_time *= playHitNum(a);
}

void Battle::mutiHurtNum(BattleRole& f, int64_t, int64_t change, int64_t hitKind) {
    // Losses that calcMagicHurt has zeroed end here, so they are not floated a second time beside
    // hitStep's own numbers.
    if (change == 0) return;
    SkillAct::playDmgMessage(f.self(), change, hitKind == kCritical ? kCritical : 1);
}

// Sorts the play's shares before the blow. Shares for the attacker's side and those of other skill
// groups go to last_effect, guarded ones go to source_effect, and magic_play keeps what the skill
// itself does to the other side.
void Battle::playSelfEffect(BattleRole& a) {
    FighterChain* chain = chains_.findMutable(a.id);
    if (!chain) return;
    const Value& play = chain->attack_info;
    const int64_t skillBid = chain->skill_data["bid"].toInt(0);
    Value kept = Value::table();
    Value last = play["last_effect"].isTable() ? play["last_effect"] : Value::table();
    Value source = play["source_effect"].isTable() ? play["source_effect"] : Value::table();
    const Value& shares = play["magic_play"];
    for (int64_t i = 1; i <= shares.size(); ++i) {
        const Value& share = shares[i];
        const BattleRole* target = fighter(share["target_id"].toInt(0));
        // Tested first, so a share for an ally is set aside even if it names a source. A target
        // that is not on the field fails here and is sorted by the later tests.
        if (target && target->obj_type == a.obj_type) {
            share.set("not_hurt", true);
            last.append(share);
        } else if (share["source_id"].toInt(0) != 0) {
            source.append(share);
        } else if (isSameGroup2(share["magic_list"], skillBid)) {
            kept.append(share);
        } else {
            last.append(share);
        }
    }
    play.set("last_effect", last);
    play.set("source_effect", source);
    // Replaced after the loop, since the loop reads the old list through a reference.
    play.set("magic_play", kept);
}

void Battle::applySetAside(BattleRole& a) {
    FighterChain* chain = chains_.findMutable(a.id);
    if (!chain) return;
    const Value last = chain->attack_info["last_effect"];
    for (int64_t i = 1; i <= last.size(); ++i)
        playMagic(a, last[i]);
    // Emptied once applied, so a later call does not apply the same shares again.
    chain->attack_info.set("last_effect", Value::table());
}

// Strikes the first kept target alone: earlier set-aside shares are applied, then the target's own
// share, then the one of a protector guarding it.
void Battle::hurtOne(BattleRole& a, int64_t hitNum) {
    FighterChain* chain = chains_.findMutable(a.id);
    if (!chain) return;
    is_shake_ = false;
    const Value& play = chain->attack_info;
    const Value& kept = play["magic_play"];
    if (kept.size() == 0) return;
    const Value first = kept[1];
    const int64_t order = first["order"].toInt(0);
    Value last = play["last_effect"].isTable() ? play["last_effect"] : Value::table();
    Value rest = Value::table();
    for (int64_t i = 1; i <= last.size(); ++i) {
        // Shares keep their order around the blow: at order 3, set-aside shares of order 1 and 3
        // are applied now and one of order 5 waits in rest.
        if (last[i]["order"].toInt(0) <= order)
            playMagic(a, last[i]);
        else
            rest.append(last[i]);
    }
    play.set("last_effect", rest);
    playMagic(a, first, hitNum);
    const Value& source = play["source_effect"];
    for (int64_t i = 1; i <= source.size(); ++i) {
        // The defaults differ on purpose: with -1 and -2, two missing fields never match.
        if (source[i]["source_id"].toInt(-1) == first["target_id"].toInt(-2)) {
            // remove shortens the list being walked, so the loop ends right after it.
            playMagic(a, source.remove(i));
            break;
        }
    }
    // This was the last kept target, so no later blow would pick up what is still set aside.
    if (kept.size() == 1) applySetAside(a);
}

// A buff is renewed by removing the old one and adding the new, so the same magic does not pile
// up. An entry of duration 0 therefore only ends the buff, and one without an effect type leaves
// nothing in the list.
void Battle::addBuff(BattleRole& a, BattleRole& target, const Value& entry) {
    const int64_t magicId = entry["magic_bid"].toInt(0);
    const Value magic = magicRow(magicId);
    if (magic.isNil()) return;
    playMagicEffect(a, target, entry, magic);
    removeBuff(target, magicId);
    const int64_t duration = entry["duration"].toInt(0);
    const int64_t effectType = magic["effect_type"].toInt(0);
    if (duration <= 0 || effectType <= 0) return;
    target.buff_icon[effectType] = 1;
    BattleBuff b;
    b.bid = magicId;
    b.magic_bid = magicId;
    b.duration = duration;
    b.type = effectType;
    b.m_type = magic["type"].toInt(0);
    b.effect_list = entry["effect_list"];
    b.fold = entry["fold"].toInt(0);
    b.magic_group = magic["magic_group"].toInt(0);
    b.change_list = entry["change_list"];
    target.magic_list.push_back(std::move(b));
}

// Removes at most one buff: the one with the same magic or, failing that, the first of the same
// magic group. Groups 0 and 1 do not replace one another.
void Battle::removeBuff(BattleRole& target, int64_t magicBid) {
    auto& list = target.magic_list;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const BattleBuff& b) { return b.magic_bid == magicBid; });
    if (it == list.end()) {
        const int64_t group = magicRow(magicBid)["magic_group"].toInt(0);
        if (group > 1)
            it = std::find_if(list.begin(), list.end(),
                              [&](const BattleBuff& b) { return b.magic_group == group; });
    }
    if (it == list.end()) return;
    // Read before the erase, which invalidates the iterator.
    const int64_t type = it->type;
    list.erase(it);
    // The icon belongs to the type, so it stays while another buff of that type is active.
    if (std::none_of(list.begin(), list.end(), [&](const BattleBuff& b) { return b.type == type; }))
        target.buff_icon.erase(type);
}

void Battle::playMagicEffect(BattleRole& a, BattleRole& target, const Value& entry,
                             const Value& magic) {
    const int64_t duration = entry["duration"].toInt(0);
    const int64_t magicId = entry["magic_bid"].toInt(0);
    const bool cycle = magic["cycle"].toInt(0) == kTrue;
    // Decides whether a buff is starting or merely running on. With a table duration of 3, an
    // entry of 3 shows the effect, one of 2 does not, and one of 2 that also changes hit points
    // does.
    if (duration > 0 &&
        (duration >= magic["duration"].toInt(0) || entry["change_hp"].toInt(0) != 0)) {
        const std::string desc = text(magic["desc"]);
        // A lasting buff shows its name once per fighter, which show_list remembers; others show
        // it each time they get here.
        if (!desc.empty() && !target.show_list.contains(magicId)) {
            SkillAct::showEffectName(a.self(), target.self(), desc);
            if (duration == BattleRole::kLastingDuration) target.show_list.insert(magicId);
        }
        specMagicEffectAdd(target, magic);
        SkillAct::EffectList fx;
        fx.up = text(magic["res_up"]);
        fx.down = text(magic["res_down"]);
        if (!fx.up.empty() || !fx.down.empty()) {
            fx.attach = cycle;
            SkillAct::effectUser(
                target.self(), std::nullopt, target.spine_renderer, fx,
                static_cast<double>(target.obj_type), !cycle,
                target.spine_renderer->role_height * magic["location"].toNumber(0) / 100);
        }
        return;
    }
    // Anything but 0 is a buff still running, whose effect stays as it is. At 0 the attached
    // effects are cleared; those of a magic without cycle were played once and not attached.
    if (duration != 0) return;
    if (cycle) {
        for (const char* field : {"res_up", "res_down"}) {
            if (const std::string name = text(magic[field]); !name.empty())
                SkillAct::clearEffect(target.spine_renderer, name);
        }
    }
    specMagicEffectRemove(target, magic);
}

// The first number in ex_arg is the monster whose skin the target takes; without a usable row the
// fallback skin is worn, so the change still shows.
void Battle::specMagicEffectAdd(BattleRole& target, const Value& magic) {
    if (!isTransformation(magic)) return;
    const Value& arg = magic["ex_arg"];
    const int64_t monster = arg.isTable() ? arg[1].toInt(0) : 0;
    const Value row = base::Config::get("Mon")[monster];
    const std::string skin = row.isTable() && row["res_id"].isText() ? row["res_id"].toText()
                                                                     : std::string(kFallbackSkin);
    target.changeRes(skin);
}

void Battle::specMagicEffectRemove(BattleRole& target, const Value& magic) {
    if (isTransformation(magic)) target.clearRes();
}

void Battle::playAreaEffect(BattleRole& a, std::function<void()> onHit) {
    const FighterChain* chain = chains_.find(a.id);
    if (!chain) return;
    const Value& skill = chain->skill_data;
    SkillAct::EffectList fx;
    fx.up = text(skill["anime_range_up"]);
    fx.down = text(skill["anime_range_down"]);
    const auto& g = common::GlobalConstants::getInstance();
    // Type 1 covers the middle of the design screen; other types are centred on the point the
    // chain gives for this fighter.
    const engine::Vec2 point = skill["anime_range_type"].toInt(0) == 1
                                   ? engine::Vec2{g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0}
                                   : chains_.center_pos(a.id);
    SkillAct::effectArea(a.self(), fx, static_cast<double>(a.obj_type), true, point,
                         std::move(onHit));
}

// Plays the strike itself: an effect on the attacker, one on each opponent this skill hits, and
// the sound.
void Battle::attackPoint(BattleRole& a, const std::string& animation) {
    const FighterChain* chain = chains_.find(a.id);
    if (!chain) return;
    const Value& skill = chain->skill_data;
    if (const std::string up = text(skill["atkures"]); !up.empty() && a.spine_renderer) {
        SkillAct::EffectList fx;
        fx.up = up;
        SkillAct::effectUser(a.self(), std::nullopt, a.spine_renderer, fx,
                             static_cast<double>(a.obj_type), true,
                             a.spine_renderer->role_height * skill["atkuresh"].toNumber(0) / 100);
    }
    if (const std::string onTarget = text(skill["atktres"]); !onTarget.empty()) {
        const Value& shares = chain->attack_info["magic_play"];
        for (int64_t i = 1; i <= shares.size(); ++i) {
            BattleRole* t = fighter(shares[i]["target_id"].toInt(0));
            if (!t || !t->spine_renderer || t->obj_type == a.obj_type ||
                !isSameGroup2(shares[i]["magic_list"], skill["bid"].toInt(0)))
                continue;
            SkillAct::EffectList fx;
            fx.up = onTarget;
            SkillAct::effectUser(
                t->self(), std::nullopt, t->spine_renderer, fx, static_cast<double>(t->obj_type),
                true, t->spine_renderer->role_height * skill["atktresh"].toNumber(0) / 100);
        }
    }
    // Animations with an E in their name play their effects but no sound.
    if (animation.find('E') != std::string::npos) return;
    const Value sound = base::Config::get("FightSound")[skill["bid"].toInt(0)];
    const std::string name = text(sound);
    if (name.empty()) return;
    std::string play = name;
    // The entry "s" refers to a sound by skin: for res H30000 the key is H30000_skill. If that has
    // no text, "s" itself is played.
    if (name == "s") {
        const std::string own = text(base::Config::get("FightSound")[a.res + "_skill"]);
        play = own.empty() ? name : own;
    }
    common::AudioMgr::getInstance().playEffect(common::AudioMgr::AUDIO_TYPE::BATTLE, play);
}

// Looks through the entries of all shares, as the escape magic may sit in any of them.
bool Battle::escapes(const Value& play) {
    const Value& shares = play["magic_play"];
    for (int64_t i = 1; i <= shares.size(); ++i) {
        const Value& list = shares[i]["magic_list"];
        for (int64_t k = 1; k <= list.size(); ++k)
            if (list[k]["magic_bid"].toInt(0) == kEscapeMagic) return true;
    }
    return false;
}

// Bids need not be unique on the field, so the search goes on after a match and changes all
// fighters that have it.
void Battle::changeRes(int64_t fighterBid, const std::string& skin) {
    for (const auto& [id, f] : all_obj)
        if (f->bid == fighterBid) f->changeRes(skin);
}

}  // namespace game
