#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/value.h"

namespace game {

// What the round queue needs of the battle player that owns it: the fighters, their readiness,
// the screen and the action chains. The battle player implements it.
class RoundHost {
  public:
    virtual ~RoundHost() = default;

    virtual bool isStarted() const = 0;  // the fight data has been taken in
    // A battle has its result and its screen is still up: what arrives now is late, not early.
    virtual bool isEnding() const { return false; }
    virtual bool hasResult() const = 0;
    virtual int64_t readyWait() const = 0;  // fighters entering, skeletons loading
    virtual void changeReadyWait(int64_t delta) = 0;
    virtual bool hasFighter(int64_t id) const = 0;
    virtual bool hasRenderer(int64_t id) const = 0;  // the fighter's skeleton is on screen
    virtual bool isOwnFighter(int64_t id) const = 0;
    virtual void setOwnAnger(int64_t anger) = 0;

    // A round's plays and the round's start.
    virtual void preloadPlay(const engine::Value& play) = 0;
    virtual void setCooldown(const engine::Value& cooldown, int64_t round) = 0;
    virtual void showRoundControls(bool canQuit) = 0;  // hides the waiting sign, locks skills
    virtual void clearIsRound() = 0;
    virtual void removeOtherSide() = 0;  // a new wave: the other group leaves
    virtual void addRoleList(const engine::Value& fighters) = 0;
    virtual void setSpeed(int64_t id, int64_t order) = 0;
    virtual void startSkillChoice(int64_t seconds) = 0;
    // The count of skeletons loaded for the round starts again; on iOS it is checked after
    // the round start.
    virtual void resetResNum() {}
    virtual void calcResNum() {}

    // Showing plays.
    virtual void applyOvertaken(const engine::Value& play) = 0;  // deaths and revivals only
    virtual void cancelBlackScreens() = 0;
    virtual void resetGuards() = 0;  // protectors back to their places, hit staggers to 0
    // A magic play applied at once as the target's own effect.
    virtual void playMagicQuiet(const engine::Value& magicPlay) = 0;
    // Starts the user's action chain for the play; its end calls round() again.
    virtual void startChain(int64_t userId, const engine::Value& play) = 0;
    virtual void reportPlayed() = 0;  // 20014
    virtual void clear() = 0;         // a decided battle ends
};

// The queue of a battle's round plays and the round starts: plays are shown one after another,
// a newer round overtakes plays of an older one still queued (only their end states are
// applied), records that come before the fight data are held or dropped, and a round is
// reported as played once its plays are all shown and its round start was applied.
class RoundData {
  public:
    explicit RoundData(RoundHost& host) : host_(host) {}
    ~RoundData();
    RoundData(const RoundData&) = delete;
    RoundData& operator=(const RoundData&) = delete;

    // The main plays of a round-play record with their follow-up plays merged in; follow-ups
    // without their main play are dropped.
    static engine::Value mergeData(const engine::Value& record);

    void addRoundData(const engine::Value& record);
    // False when the round start was held back until every fighter is ready ("not_ready").
    bool playRoundStart(const engine::Value& record);
    // Shows the next play, or reports the round, or ends a decided battle.
    void round();

    // Round-play records that came before the fight data; the battle's start takes them.
    std::vector<engine::Value> takeNotReady();
    // Round-start magic plays waiting for their target to appear; its entrance takes them.
    std::vector<engine::Value> takeDelayedEntrance(int64_t fighterId);
    // Drops the later-wave entrance still due, when the battle it was for is taken down.
    void cancelPending();
    // A new battle: the queue, the held and delayed records and the round counters start
    // empty, and nothing still due from the last battle reaches this one. Round plays that
    // came before the fight data stay: they belong to the battle starting.
    void reset();

    bool queued() const { return !round_data.empty(); }

    std::deque<engine::Value> round_data;
    std::vector<engine::Value> round_data_tmp;
    // Round plays that came before the start, in arrival order: a round sent again replaces
    // its first copy, and past kMaxWaitingRounds the oldest goes, so rounds with no fight to
    // play them in do not pile up.
    std::vector<engine::Value> not_ready_data;
    static constexpr size_t kMaxWaitingRounds = 10;
    engine::Value round_start_data;
    std::optional<int64_t> need_playend;
    int64_t round_num = 0;
    int64_t round_wave = 0;
    int64_t playing = 0;
    std::map<int64_t, std::vector<engine::Value>> delay_enter_battle_scene;

  private:
    bool showNext();  // false when the plays stop for now
    void applyOverTaken();
    void addLaterWave(const engine::Value& record);
    void keepNotReady(const engine::Value& record);

    RoundHost& host_;
    // Later-wave summon records waiting for the one "delayAddRole" timer, each holding one
    // readiness wait.
    std::vector<engine::Value> laterWaves_;
    bool heldStart_ = false;  // round_start_data was held back once already
    bool inRound_ = false;
    bool again_ = false;
};

}  // namespace game
