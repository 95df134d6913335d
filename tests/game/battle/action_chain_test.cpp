/*
 * Runs ActionChain against a host that writes verbs and battle events into a log. A play's skill
 * leads through the Skill, PlayOrder and PlayOrderData tables to steps of verbs. The host answers
 * a verb with an action that reports actStart and actFinish back to the chain, and those reports
 * move it to the next step. Tests step the clock and empty the log with take, so a check sees only
 * what happened since the last one. The target and hook tests skip the play and call the chain
 * directly.
 */
#include "game/battle/action_chain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "services/global_time_ticket.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::Value;
using engine::Vec2;
using game::ActionChain;

using Log = std::vector<std::string>;

Value obj(std::initializer_list<std::pair<const char*, Value>> fields) {
    Value t = Value::table();
    for (const auto& [k, v] : fields)
        t.set(k, v);
    return t;
}

// The side is 1 for the left and -1 for the right. The place is in grid cells, not in points.
struct Fighter {
    int64_t side;
    Vec2 grid;
    engine::NodePtr root;
};

// The battle player's side: fighters 1 (own, left) and 2, 3 (right), verbs that act for a
// number of battle frames ("act"), verbs that give nothing ("still"), and a member that is not
// an operation ("field").
class RecordingHost : public game::ChainHost {
  public:
    std::map<int64_t, Fighter> fighters;
    // Fighters listed here are reported by inAct as still busy, which holds back the start of
    // their chain.
    std::set<int64_t> reacting;
    // Not owned. The fixture sets it before any play, since the "act" and "hang" verbs report
    // through it.
    ActionChain* chains = nullptr;
    Log log;
    Value lastArgs;
    // Chains started minus chains ended, so 0 means that none is running.
    int64_t playing = 0;

    bool hasFighter(int64_t id) const override { return fighters.contains(id); }
    // Throws for an unknown id, as do gridPos and the other lookups with at; root gives null
    // instead. A struck target may be missing, so hasFighter has to be asked first.
    int64_t side(int64_t id) const override { return fighters.at(id).side; }
    Vec2 gridPos(int64_t id) const override { return fighters.at(id).grid; }
    engine::Size size(int64_t) const override { return {64, 90}; }
    std::string name(int64_t id) const override { return "f" + std::to_string(id); }
    bool isDead(int64_t) const override { return false; }
    bool isOwnFighter(int64_t id) const override { return id == 1; }
    bool isMonRes(int64_t) const override { return false; }
    int64_t bid(int64_t) const override { return 0; }
    engine::Node* root(int64_t id) const override {
        auto it = fighters.find(id);
        return it == fighters.end() ? nullptr : it->second.root.get();
    }
    bool inAct(int64_t id) const override { return reacting.contains(id); }
    bool hasScreen() const override { return true; }
    bool hasResult() const override { return false; }
    bool hasVerb(const std::string& n) const override {
        // "field" is known as a verb here but denied by isVerbOperation, which makes it the member
        // that cannot be played.
        return n == "act" || n == "still" || n == "field" || n == "hang";
    }
    bool isVerbOperation(const std::string& n) const override { return n != "field"; }
    // Logs the call at once, but an "act" starts only when the returned action runs. A null result
    // means there is nothing to run: "still" reports no act at all, and "hang" reports a start
    // without a finish.
    engine::ActionPtr callVerb(const std::string& n, int64_t id, const Value& args) override {
        log.push_back(n + " " + args[1].toText());
        lastArgs = args;
        if (n == "still") return nullptr;
        if (n == "hang") {  // starts an act that never ends
            chains->actStart(id);
            return nullptr;
        }
        // For example, 15 units give 0.5 s, which is 30 steps of 1/60 s.
        const double seconds = args[1].toNumber() / 30;  // battle frames at 60 fps
        return engine::Sequence::create(
            {engine::CallFunc::create([this, id] { chains->actStart(id); }),
             engine::DelayTime::create(seconds),
             engine::CallFunc::create([this, id] { chains->actFinish(id); })});
    }
    void clearHurtFlags() override {}
    void hurtAtOnce(int64_t) override { log.push_back("hurt"); }
    void dieNow(int64_t) override { log.push_back("die"); }
    void stand(int64_t) override { log.push_back("stand"); }
    void chainStarted(int64_t) override { ++playing; }
    void chainEnded() override { --playing; }
    void nextPlay() override { log.push_back("next"); }
    void showSkillName(int64_t, const Value&, std::function<void()> then) override {
        log.push_back("name");
        // Continues without a wait, so what follows the skill's name is logged within the same
        // initOrder call.
        then();
    }
    void effectUser(int64_t, const Value&) override {}
    void changeCareerSkills(const Value&) override {}
    void showTalk(int64_t, const std::string& text) override { log.push_back("talk " + text); }
    void delayOnScreen(double s, std::function<void()> fn) override {
        // Delays go through the shared ticket, so a test reaches them by stepping the clock
        // instead of waiting.
        services::GlobalTimeTicket::getInstance().delayTimeTicket(s, std::move(fn));
    }
    Log take() {
        Log out;
        out.swap(log);
        return out;
    }
};

// A source other than 0 marks a share taken by a protector, and magic 100 a guard entry; the
// defaults make a plain hit.
Value hitOn(int64_t target, int64_t hp, int64_t source = 0, int64_t magic = 1) {
    return obj({{"target_id", target},
                {"source_id", source},
                {"magic_list", Value::array({obj({{"magic_bid", magic}, {"change_hp", hp}})})}});
}

Value playOf(int64_t skill, std::initializer_list<Value> shares) {
    // The user is 1 in every play, also where a test starts chain 2 or 3 with it.
    return obj({{"user_id", 1}, {"skill_id", skill}, {"magic_play", Value::array(shares)}});
}

class ActionChainTest : public testing_support::ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        // Maps a chain to its steps, and PlayOrderData maps each step id to a verb and its
        // arguments. Skill 100 names chain 8, whose steps 9, 11 and 7 are logged as "act 15", "act
        // 6" and "act 30". An inner list, as in chain 20, is one step whose members run together.
        Value orders = Value::table();
        orders.set(1, Value::array({11}));
        orders.set(2, Value::array({11}));
        orders.set(8, Value::array({9, 11, 7}));
        orders.set(20, Value::array({Value::array({11, 44}), 7}));
        orders.set(21, Value::array({5, 11}));
        orders.set(22, Value::array({6, 11}));
        orders.set(23, Value::array({12, 11}));
        replaceTable("PlayOrder", orders);
        Value rows = Value::table();
        rows.set(5, Value::array({"still", Value::array({1})}));
        rows.set(6, Value::array({"field", Value::array({2})}));
        rows.set(7, Value::array({"act", Value::array({30})}));
        rows.set(9, Value::array({"act", Value::array({15})}));
        rows.set(11, Value::array({"act", Value::array({6})}));
        rows.set(12, Value::array({"hang", Value::array({3})}));
        rows.set(44, Value::array({"act", Value::array({60})}));
        replaceTable("PlayOrderData", rows);
        Value skills = Value::table();
        const int64_t chainOf[][2] = {{100, 8},  {101, 20}, {102, 0},
                                      {103, 21}, {104, 22}, {105, 23}};
        for (const auto& [skill, chain] : chainOf)
            skills.set(skill, obj({{"act_list_bid", chain}}));
        skills.set(106, obj({{"act_list_bid", 11}, {"target_enemy_cond", 6}}));
        // A chain of 0 means that the skill has no steps to play.
        skills.set(107, obj({{"act_list_bid", 0}, {"type", 2}}));
        replaceTable("Skill", skills);

        host.chains = &chains;
        // The two on the right differ in both coordinates, so that a centre between them can be
        // told from either one's own place.
        for (auto [id, side, x, y] :
             {std::tuple{1, 1, 22.0, 19.0}, {2, -1, 58.0, 19.0}, {3, -1, 64.0, 7.0}}) {
            engine::NodePtr node = engine::Node::create();
            scene->addChild(node);
            host.fighters[id] = {side, {x, y}, node};
        }
    }
    // Steps the clock in battle frames.
    void frames(int n) {
        // Single frames let each following step start and run in frames of its own, which one long
        // step would not show.
        for (int i = 0; i < n; ++i)
            step(1.0 / 60);
    }
    // Must stay above chains: members are built in this order, and chains is built from the host.
    // It is also destroyed after it.
    RecordingHost host;
    ActionChain chains{host};
};

TEST_F(ActionChainTest, StepsRunOneAfterAnotherEachWaitingForItsActs) {
    chains.initOrder(1, playOf(100, {hitOn(2, -10)}));
    EXPECT_EQ(host.playing, 1);
    EXPECT_EQ(host.take(), Log{"act 15"});
    frames(32);  // 15 units are 0.5 s
    EXPECT_EQ(host.take(), Log{"act 6"});
    // 6 units are 0.2 s or 12 frames, and the 30 units after them 60 frames; both waits add two to
    // spare.
    frames(14);
    EXPECT_EQ(host.take(), Log{"act 30"});
    frames(62);
    EXPECT_EQ(host.take(), (Log{"stand", "next"}));
    EXPECT_EQ(host.playing, 0);
}

TEST_F(ActionChainTest, AStepOfSeveralIdsEndsWithItsLongestMember) {
    chains.initOrder(1, playOf(101, {hitOn(2, -10)}));
    EXPECT_EQ(host.take(), (Log{"act 6", "act 60"}));
    frames(30);
    EXPECT_EQ(host.take(), Log{}) << "the short member alone does not end the step";
    // The long member takes 60 units, 2 s or 120 frames, and 125 have passed by now. The short one
    // was over after 12.
    frames(95);
    EXPECT_EQ(host.take(), Log{"act 30"});
}

TEST_F(ActionChainTest, NoChainAppliesTheDamageAtOnceAndAMissingSkillPlaysAPlainOrder) {
    chains.initOrder(1, playOf(107, {hitOn(2, -10)}));
    EXPECT_EQ(host.take(), (Log{"name", "hurt", "stand", "next"}));
    EXPECT_EQ(host.playing, 0);

    // The order for a skill without a row is picked at random from 1 and 2. Both hold the single
    // step 11, so the log is the same whichever comes.
    std::srand(7);
    chains.initOrder(1, playOf(999, {hitOn(2, -10)}));
    const auto index = chains.chain(1).play_order_index;
    ASSERT_TRUE(index);
    EXPECT_TRUE(*index == 1 || *index == 2);
    EXPECT_EQ(host.take(), Log{"act 6"});
}

TEST_F(ActionChainTest, StepsThatStartNoActOrNeverEndIt) {
    testing_support::LogCapture capture;
    // A verb that gives nothing and starts no act: the chain waits for the watchdog.
    chains.initOrder(1, playOf(103, {hitOn(2, -10)}));
    // These are 10 s, and step 11 has still not run. The 5 s limit counts from the start of an
    // act, and here none started.
    frames(600);
    EXPECT_EQ(host.take(), Log{"still 1"});
    // A member that is not an operation is reported and gives nothing.
    chains.initOrder(2, playOf(104, {hitOn(1, -10)}));
    EXPECT_TRUE(capture.contains("动作错误, 动作bid:6"));
    // An act that never ends is closed 5 s after it started.
    chains.initOrder(3, playOf(105, {hitOn(1, -10)}));
    // Nothing was taken since chain 2 began, so this also shows that the host was never called for
    // "field" and that chain 2 did not go on to step 11.
    EXPECT_EQ(host.take(), Log{"hang 3"});
    step(4.9);
    EXPECT_EQ(host.take(), Log{});
    // 5.1 s after the start the hanging act is closed and the chain goes on to its next step.
    step(0.2);
    EXPECT_EQ(host.take(), Log{"act 6"});
}

TEST_F(ActionChainTest, AnAttackerStillReactingIsRetriedTwiceThenStartsAnyway) {
    // Never taken out again: the tries at 0 and 0.5 s fail, and the one at 1 s starts the chain
    // although the fighter is still busy.
    host.reacting.insert(1);
    chains.initOrder(1, playOf(100, {hitOn(2, -10)}));
    EXPECT_EQ(host.playing, 0);
    step(0.5);
    EXPECT_EQ(host.playing, 0);
    step(0.5);
    EXPECT_EQ(host.playing, 1);
    EXPECT_EQ(host.take(), Log{"act 15"});
}

TEST_F(ActionChainTest, TargetPointsStandBeforeAndBehindTheMainTarget) {
    // A protector's share (source set) and a guard entry are passed over for the main target.
    chains.chain(1).attack_info =
        playOf(100, {hitOn(3, -1, 2), hitOn(3, -1, 0, 100), hitOn(2, -10)});
    chains.calcTargetPos(1);
    const auto& c = chains.chain(1);
    // 64 points wide: a quarter is one grid column of 16 points; the right side faces left.
    EXPECT_DOUBLE_EQ(c.target_pos.x, 57);
    // The target stands at x 58, so the point before it is 58 - 1 = 57 and the one behind it 58 +
    // 1 = 59.
    EXPECT_DOUBLE_EQ(c.target_pos_base.x, 59);
    EXPECT_DOUBLE_EQ(c.target_pos.y, 19);
    EXPECT_EQ(c.target_name, "f2");

    // The target is gone: both points are the attacker's own place.
    chains.chain(1).attack_info = playOf(100, {hitOn(9, -10)});
    chains.calcTargetPos(1);
    EXPECT_DOUBLE_EQ(chains.chain(1).target_pos.x, 22);

    // An area skill aims at the centre of the struck enemies.
    chains.chain(1).skill_data = obj({{"target_enemy_cond", 6}});
    chains.chain(1).attack_info = playOf(106, {hitOn(2, -10), hitOn(3, -5), hitOn(1, 20)});
    chains.calcTargetPos(1);
    // The middle of (58, 19) and (64, 7) is (61, 13). Fighter 1 is on the attacker's own side and
    // is left out; counting it would pull x to 48.
    EXPECT_DOUBLE_EQ(chains.chain(1).target_pos.x, 61);
    EXPECT_DOUBLE_EQ(chains.chain(1).target_pos.y, 13);
    const Vec2 screen = chains.center_pos(1, 0, false);
    // A column is 16 points and a row 9, with the rows raised by 190: (61, 13) becomes (976, 307).
    EXPECT_DOUBLE_EQ(screen.x, 61 * 16);
    EXPECT_DOUBLE_EQ(screen.y, 13 * 9 + 190);
}

TEST_F(ActionChainTest, TalkNamesTheMainTarget) {
    Value p = playOf(107, {hitOn(2, -10)});
    // The placeholder is filled with the main target's name, and the talk comes before the skill's
    // name.
    p.set("talk", "#name#，看招");
    chains.initOrder(1, p);
    EXPECT_EQ(host.take(), (Log{"talk f2，看招", "name", "hurt", "stand", "next"}));
}

TEST_F(ActionChainTest, AHookKeepsEachArgumentInItsPlace) {
    // Slot 1 is the verb, and slot n + 1 is argument n. With slot 2 empty the 7 must arrive as the
    // second argument; closing the gap would make it the first.
    Value hook = Value::table();
    hook.set(1, "still");
    hook.set(3, 7);  // the first argument is absent
    chains.callfun(1, hook);
    ASSERT_EQ(host.take(), (Log{"still "}));
    EXPECT_TRUE(host.lastArgs[1].isNil());
    EXPECT_EQ(host.lastArgs[2].toInt(), 7);
}

}  // namespace
