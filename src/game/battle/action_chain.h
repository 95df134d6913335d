#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/action.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"

namespace engine {
class Node;
}

namespace game {

// What the action chains need of the battle player: its fighters, its screen and its verbs.
// The battle player implements it.
class ChainHost {
  public:
    virtual ~ChainHost() = default;

    // ---- fighters (by id)
    virtual bool hasFighter(int64_t id) const = 0;
    virtual int64_t side(int64_t id) const = 0;  // 1 own side, -1 the other
    virtual engine::Vec2 gridPos(int64_t id) const = 0;
    virtual engine::Size size(int64_t id) const = 0;  // points
    virtual std::string name(int64_t id) const = 0;
    virtual bool isDead(int64_t id) const = 0;
    virtual bool isOwnFighter(int64_t id) const = 0;
    virtual bool isMonRes(int64_t id) const = 0;
    virtual int64_t bid(int64_t id) const = 0;
    // The fighter's renderer root; null while it has none.
    virtual engine::Node* root(int64_t id) const = 0;
    virtual bool inAct(int64_t id) const = 0;  // still reacting to a hit
    virtual bool hasScreen() const = 0;
    virtual bool hasResult() const = 0;

    // ---- verbs: operations of the battle player named by play order rows
    virtual bool hasVerb(const std::string& name) const = 0;
    virtual bool isVerbOperation(const std::string& name) const = 0;
    // The verb's action for the fighter; null when it gives none.
    virtual engine::ActionPtr callVerb(const std::string& name, int64_t id,
                                       const engine::Value& args) = 0;

    // ---- effects of a chain
    virtual void clearHurtFlags() = 0;
    virtual void hurtAtOnce(int64_t id) = 0;    // the play's damage with the last-hit flag
    virtual void dieNow(int64_t id) = 0;        // a death that waited for the fighter's acts
    virtual void stand(int64_t id) = 0;         // looping stand animation, depth reset
    virtual void chainStarted(int64_t id) = 0;  // playing + 1
    virtual void chainEnded() = 0;              // playing - 1
    virtual void nextPlay() = 0;                // round()
    // The skill's name on screen; `then` runs when it is done.
    virtual void showSkillName(int64_t id, const engine::Value& skill,
                               std::function<void()> then) = 0;
    virtual void effectUser(int64_t id, const engine::Value& skill) = 0;
    virtual void changeCareerSkills(const engine::Value& play) = 0;
    virtual void showTalk(int64_t id, const std::string& text) = 0;
    // A delayed call that dies with the battle screen.
    virtual void delayOnScreen(double seconds, std::function<void()> fn) = 0;
};

// The working data of one fighter's chain.
struct FighterChain {
    engine::Value attack_info;
    engine::Value skill_data;
    engine::Vec2 target_pos;
    engine::Vec2 target_pos_base;
    std::string target_name;
    std::optional<int64_t> play_order_index;
    engine::Value play_order;  // the remaining steps
    std::optional<int64_t> special_hit_num;
    std::optional<double> special_dmg_cd;
    bool is_round = false;
    int error_time = 0;
    int64_t wait_act = 0;
    bool wait_act_finish = false;
};

// Each play becomes an action chain on its attacker: the steps of the skill's play order, one
// at a time, each step the actions of its verbs. A step is done when every act the fighter's
// verbs started has finished, at the latest 5 s after the last act start.
class ActionChain {
  public:
    explicit ActionChain(ChainHost& host) : host_(host) {}
    ~ActionChain();
    ActionChain(const ActionChain&) = delete;
    ActionChain& operator=(const ActionChain&) = delete;

    void initOrder(int64_t id, const engine::Value& play);
    void calcTargetPos(int64_t id);
    // Centre of the play's targets: grid units with `grid`, else screen points.
    engine::Vec2 center_pos(int64_t id, double heightPercent = 0, bool grid = false);
    void playOrder(int64_t id);
    engine::ActionPtr singleAct(const engine::Value& step, int64_t id);
    engine::ActionPtr mutiAct(const engine::Value& ids, int64_t id);
    void callfun(int64_t id, const engine::Value& callback);

    void actStart(int64_t id);
    void actFinish(int64_t id);
    void actTimeout(int64_t id);
    void friend_round(int64_t) {}

    // The play order the battle cut short (a play_order_cut): chains stop at their next step.
    bool play_order_cut = false;

    FighterChain& chain(int64_t id) { return chains_[id]; }
    const FighterChain* find(int64_t id) const;
    FighterChain* findMutable(int64_t id);
    void forget(int64_t id);
    void stopTimeout(int64_t id);  // the act time-out of the fighter goes
    // Every fighter's chain, open acts and waiting death go, with their time-outs: fighter ids
    // are the battle's own, and the next battle reuses them.
    void reset();

  private:
    void continueOrder(int64_t id);
    static std::string timeoutName(int64_t id);

    ChainHost& host_;
    std::map<int64_t, FighterChain> chains_;
};

}  // namespace game
