/*
 * Queues the plays of each battle round and feeds them to the host one at a time. addRoundData
 * folds follow-up plays into their main plays and fills round_data, playRoundStart applies a
 * round's opening record, and round() drains the queue through showNext until a play starts an
 * animation chain or something has to be waited for. Playback resumes with the next call to
 * round(). Plays still queued when a newer round arrives move to round_data_tmp and are settled
 * before the next play is shown, and records that come before the fight has started are kept by
 * round number.
 */
#include "game/battle/round_data.h"
#include "game/server_list.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "services/global_time_ticket.h"

namespace game {

using engine::Value;

namespace {

// Adding, restarting and removing the timer all go by this one name.
constexpr const char* kDelayAddRole = "delayAddRole";
constexpr double kDelayAddRoleSeconds = 0.2;

Value skillRecord(int64_t skillId) {
    const Value row = base::Config::get("Skill")[skillId];
    return row.isTable() ? row : Value();
}

// A play is a follow-up only when its skill row sets act_list_bid to 0 and it names a father
// skill; a play whose skill has no row counts as one too. Skill 0 is always a main play.
bool isMainPlay(const Value& play) {
    const int64_t skillId = play["skill_id"].toInt(0);
    if (skillId == 0) return true;
    const Value row = skillRecord(skillId);
    if (row.isNil()) return false;
    // A row without act_list_bid has a chain of its own (picked at random when it plays).
    const Value& chain = row["act_list_bid"];
    return (chain.isNil() || chain.toInt(0) != 0) || play["father_skill_id"].toInt(0) == 0;
}

// Tells whether any entry gains HP (positive) or loses it (not positive). A missing or zero change
// counts as neither, so a pure buff answers false both ways.
bool anyChange(const Value& magicPlay, bool positive) {
    const Value& list = magicPlay["magic_list"];
    for (int64_t i = 1; i <= list.size(); ++i) {
        const int64_t hp = list[i]["change_hp"].toInt(0);
        if (positive ? hp > 0 : hp < 0) return true;
    }
    return false;
}

void appendAll(const Value& to, const Value& from) {
    for (int64_t i = 1; i <= from.size(); ++i)
        to.append(from[i]);
}

// The list field of a record, made a table when the server left it out.
Value listOf(const Value& record, const char* field) {
    // A new table is also set into the record, so what callers append to the returned list ends up
    // in the record itself.
    Value list = record[field];
    if (!list.isTable()) {
        list = Value::table();
        record.set(field, list);
    }
    return list;
}

bool showsDeveloperNotices() {
    const auto& g = common::GlobalConstants::getInstance();
    return g.IS_TEST_SERVER || g.PLATFORM == common::kPlatformWindows;
}

}  // namespace

RoundData::~RoundData() {
    // The timer's callback captures this, so it must not outlive the object.
    services::GlobalTimeTicket::getInstance().remove(kDelayAddRole);
}

// Returns the main plays in their arrival order, each extended by the targets and summons of its
// follow-ups. The additions are written into the main plays' own tables, not into separate copies.
Value RoundData::mergeData(const Value& record) {
    const Value& plays = record["skill_play"];
    std::vector<Value> mains;
    std::vector<Value> followUps;
    for (int64_t i = 1; i <= plays.size(); ++i) {
        const Value& play = plays[i];
        if (!play.isTable()) continue;
        (isMainPlay(play) ? mains : followUps).push_back(play);
    }

    for (const Value& follow : followUps) {
        const int64_t fatherSkill = follow["father_skill_id"].toInt(0);
        const int64_t father = follow["father_id"].toInt(0);
        // Points into mains, which no longer grows at this stage, so the pointer stays valid.
        const Value* main = nullptr;
        for (const Value& m : mains) {
            if (m["skill_id"].toInt(0) == fatherSkill && m["user_id"].toInt(0) == father) {
                main = &m;
                break;
            }
        }
        // A follow-up without a matching main play is dropped; test servers also show a notice
        // naming it.
        if (!main) {
            if (common::GlobalConstants::getInstance().IS_TEST_SERVER) {
                if (const Value row = skillRecord(follow["skill_id"].toInt(0)); !row.isNil()) {
                    common::message(row["name"].toText() + "找不到父亲" +
                                    "[父:" + std::to_string(father) + "]");
                }
            }
            continue;
        }
        const Value mainTargets = listOf(*main, "magic_play");
        const Value& targets = follow["magic_play"];
        for (int64_t t = 1; t <= targets.size(); ++t) {
            const Value& share = targets[t];
            const int64_t target = share["target_id"].toInt(0);
            // The target's share of the main play: the first one, unless that one heals, when
            // the last one is taken.
            Value first;
            Value last;
            for (int64_t k = 1; k <= mainTargets.size(); ++k) {
                const Value& candidate = mainTargets[k];
                if (candidate["target_id"].toInt(0) != target) continue;
                if (first.isNil()) first = candidate;
                last = candidate;
            }
            const Value match = first.isNil() || !anyChange(first, true) ? first : last;
            // A share that takes no HP joins the matched share's list. One that does stays a share
            // of its own: if the main play hits a target for 50 and the follow-up for 20, the
            // target ends up with two shares, while a follow-up buff lands in the first one.
            if (!match.isNil() && !anyChange(share, false))
                appendAll(listOf(match, "magic_list"), share["magic_list"]);
            else
                mainTargets.append(share);
        }
        appendAll(listOf(*main, "summon_play"), follow["summon_play"]);
    }

    Value out = Value::table(mains.size());
    for (const Value& m : mains)
        out.append(m);
    return out;
}

void RoundData::addRoundData(const Value& record) {
    if (!host_.isStarted()) {
        // Plays of the battle that just ended must not be replayed into the next one.
        if (host_.isEnding()) {
            engine::logWarning("battle: round plays after the result, dropped");
            return;
        }
        keepNotReady(record);
        return;
    }
    const Value merged = mergeData(record);
    host_.clearIsRound();

    // Must be read before round_data is cleared and refilled. Leftover plays are not discarded:
    // they move to round_data_tmp, and showNext applies them before the next play.
    const bool overtaken = !round_data.empty();
    for (Value& play : round_data)
        round_data_tmp.push_back(std::move(play));
    round_data.clear();

    for (int64_t i = 1; i <= merged.size(); ++i) {
        const Value& play = merged[i];
        round_data.push_back(play);
        if (host_.hasFighter(play["user_id"].toInt(0))) host_.preloadPlay(play);
    }
    const int64_t roundNo = record["round"].toInt(0);
    host_.setCooldown(record["cooldown"], roundNo);
    // The round to report once the queue has run dry; showNext compares it with round_num.
    need_playend = roundNo;
    host_.showRoundControls(record["is_quit"].toInt(0) == 1);

    // Starts playback only when idle. With leftover plays or a play in progress, the new ones wait
    // for a later call to round().
    if (!overtaken && playing <= 0) round();
}

// Returns false only when the record is held back until the fighters are ready; a dropped record
// also gives true. A held record comes through here a second time, from showNext.
bool RoundData::playRoundStart(const Value& record) {
    if (!host_.isStarted()) {
        if (showsDeveloperNotices()) common::message(std::string("没开始战斗不接受20013"));
        engine::logWarning("battle: round start before the fight data, dropped");
        return true;
    }
    host_.resetResNum();
    // Recognises the held record on its second pass, so that summons, speed order and skill choice
    // are not applied twice.
    const bool held = heldStart_ && record.isTable() && record == round_start_data;
    const int64_t roundNo = record["round"].toInt(0);
    const int64_t wave = record["round_wave"].toInt(0);
    if (!held) {
        // Wave 1 in any round but the first clears the other side before new fighters are added.
        if (wave == 1 && roundNo != 1) host_.removeOtherSide();
        round_wave = wave;
        round_num = roundNo;
        if (host_.hasResult()) return true;

        // A fighter per summon, taken before a later wave keeps the record.
        record.set("summon_play", takeList(20013, record["summon_play"], "summon_play"));
        const Value& summons = record["summon_play"];
        if (summons.size() > 0) {
            // Equal wave and round numbers bring the summons in at once; otherwise they come in
            // after the 0.2 s delay.
            if (round_wave == round_num)
                host_.addRoleList(summons);
            else
                addLaterWave(record);
        }
        // The place in the list, counted from 1, becomes the fighter's speed rank.
        const Value& order = record["order_list"];
        for (int64_t n = 1; n <= order.size(); ++n)
            host_.setSpeed(order[n]["id"].toInt(0), n);
        host_.startSkillChoice(record["time"].toInt(0));
    }

    const Value& shares = record["magic_play"];
    for (int64_t i = 1; i <= shares.size(); ++i) {
        if (host_.isOwnFighter(shares[i]["target_id"].toInt(0)))
            host_.setOwnAnger(shares[i]["target_anger"].toInt(0));
    }

    // Only the opening record of round 1, wave 1 is held while readyWait is not zero. Anger has
    // already been set above and is simply set again on the second pass.
    if (host_.readyWait() != 0 && round_wave == 1 && round_num == 1) {
        heldStart_ = true;
        round_start_data = record;
        return false;
    }

    heldStart_ = false;
    round_start_data = Value();
    for (int64_t i = 1; i <= shares.size(); ++i) {
        const Value& share = shares[i];
        const Value& list = share["magic_list"];
        if (!list.isTable() || list.size() == 0) continue;
        const int64_t target = share["target_id"].toInt(0);
        // A target that has its renderer gets its share now. Otherwise the share waits under the
        // target's id until takeDelayedEntrance collects it.
        if (host_.hasRenderer(target)) {
            host_.playMagicQuiet(share);
            continue;
        }
        auto& waiting = delay_enter_battle_scene[target];
        const int64_t order = share["order"].toInt(0);
        // Shares are told apart by order, so one that arrives twice for the same fighter is kept
        // once.
        bool known = false;
        for (const Value& w : waiting)
            known = known || w["order"].toInt(0) == order;
        if (!known) waiting.push_back(share);
    }
    if (common::GlobalConstants::getInstance().IS_IOS_PLATFORM) host_.calcResNum();
    return true;
}

void RoundData::addLaterWave(const Value& record) {
    // Raises the wait by one per record, and showNext plays nothing while it is above zero. The
    // timer lowers it once for each record it takes.
    host_.changeReadyWait(1);
    // The timer restarts, but a summon already waiting for it still comes in with it.
    laterWaves_.push_back(record);
    services::GlobalTimeTicket::getInstance().add(
        [this] {
            // Swapped out first, so a wave added while these are being handled goes into a fresh
            // list and not into the one being walked.
            std::vector<Value> due;
            due.swap(laterWaves_);
            for (const Value& waiting : due) {
                host_.changeReadyWait(-1);
                host_.addRoleList(waiting["summon_play"]);
                // Empties the summons once they are on the field, so the record cannot bring them
                // in again.
                waiting.set("summon_play", Value::table());
            }
            if (!round_data.empty() && playing <= 0) round();
        },
        kDelayAddRoleSeconds, 1, kDelayAddRole);
}

void RoundData::applyOverTaken() {
    for (const Value& play : round_data_tmp) {
        const int64_t user = play["user_id"].toInt(0);
        if (host_.isOwnFighter(user)) host_.setOwnAnger(play["user_anger"].toInt(0));
        host_.applyOvertaken(play);
    }
    round_data_tmp.clear();
}

void RoundData::round() {
    // Plays run in a loop rather than a call per play, so that a long run of plays without
    // animation does not deepen the stack; a call from inside (a chain that ended at once)
    // only asks the loop to go on.
    if (inRound_) {
        again_ = true;
        return;
    }
    inRound_ = true;
    // Frees the flag however the function is left, even by an exception; if it stayed set, later
    // calls would only ask a loop that no longer runs.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inRound_};
    do {
        // Cleared before the plays run, so a request made during them survives to the check below.
        again_ = false;
        while (showNext()) {
        }
    } while (again_);
}

// Returns true when the loop may go straight on to the next play, and false when it must stop:
// fighters still awaited, a chain started or the queue empty.
bool RoundData::showNext() {
    if (host_.readyWait() > 0) return false;
    applyOverTaken();
    if (heldStart_) {
        // Needs its own copy: playRoundStart clears round_start_data, which would empty the record
        // it was reading if passed directly.
        const Value held = round_start_data;
        playRoundStart(held);
    }
    host_.cancelBlackScreens();
    host_.resetGuards();

    if (round_data.empty()) {
        // Reports only when the drained plays belong to the current round, and only once, as
        // need_playend is reset right after.
        if (round_num > 0 && need_playend && *need_playend == round_num) {
            host_.reportPlayed();
            need_playend.reset();
            playing = 0;
        }
        // A known result ends the battle here, after the last play has been shown and not before.
        if (host_.hasResult() && playing <= 0) host_.clear();
        return false;
    }

    // Copied before pop_front, which would leave a reference dangling.
    const Value play = round_data.front();
    round_data.pop_front();
    const int64_t user = play["user_id"].toInt(0);
    const bool own = host_.isOwnFighter(user);
    if (own) host_.setOwnAnger(play["user_anger"].toInt(0));

    const Value& shares = play["magic_play"];
    if (shares.isTable() && shares.size() > 0) {
        if (host_.hasFighter(user) && host_.hasRenderer(user)) {
            host_.startChain(user, play);
            return false;
        }
        // With no actor to animate, a skill 0 play still has its non-empty shares played quietly,
        // and the loop goes on.
        if (play["skill_id"].toInt(0) == 0) {
            for (int64_t i = 1; i <= shares.size(); ++i) {
                const Value& list = shares[i]["magic_list"];
                if (list.isTable() && list.size() > 0) host_.playMagicQuiet(shares[i]);
            }
        }
        return true;
    }
    if (own) {
        if (const Value& notice = play["notice"]; notice.isText() && !notice.textRef().empty())
            common::message(notice.toText());
    }
    return true;
}

// Keeps one record per round: a repeat replaces the earlier one in its place. A new round that
// finds the list full pushes out the oldest first.
void RoundData::keepNotReady(const Value& record) {
    const int64_t round = record["round"].toInt(0);
    const auto same =
        std::find_if(not_ready_data.begin(), not_ready_data.end(),
                     [round](const Value& r) { return r["round"].toInt(0) == round; });
    if (same != not_ready_data.end()) {
        *same = record;
        return;
    }
    if (not_ready_data.size() >= kMaxWaitingRounds) {
        engine::logError(
            "battle: more than %zu rounds came before the fight started; the oldest "
            "is dropped",
            kMaxWaitingRounds);
        not_ready_data.erase(not_ready_data.begin());
    }
    not_ready_data.push_back(record);
}

// Hands the records over and leaves the list empty, so each is given out once.
std::vector<Value> RoundData::takeNotReady() {
    std::vector<Value> out;
    out.swap(not_ready_data);
    return out;
}

void RoundData::cancelPending() {
    services::GlobalTimeTicket::getInstance().remove(kDelayAddRole);
    laterWaves_.clear();
}

// Leaves not_ready_data and inRound_ alone: the first holds rounds for a fight still to start, the
// second belongs to a round() loop that may be running. Clearing again_ lets such a loop finish.
void RoundData::reset() {
    cancelPending();
    round_data.clear();
    round_data_tmp.clear();
    round_start_data = Value();
    need_playend.reset();
    round_num = 0;
    round_wave = 0;
    playing = 0;
    delay_enter_battle_scene.clear();
    heldStart_ = false;
    again_ = false;
}

// Gives a fighter's waiting shares once and forgets them; an unknown id yields an empty list.
std::vector<Value> RoundData::takeDelayedEntrance(int64_t fighterId) {
    std::vector<Value> out;
    if (auto it = delay_enter_battle_scene.find(fighterId); it != delay_enter_battle_scene.end()) {
        out.swap(it->second);
        delay_enter_battle_scene.erase(it);
    }
    return out;
}

}  // namespace game
