/*
 * Drives the queue of round plays against a recording host and checks the exact order of the calls
 * the queue makes. Small builders make the records a test feeds in; the queue calls back into the
 * host, which turns most calls into short log lines. The host and the queue point at each other: a
 * started chain raises the queue's `playing` count, and ending it lowers the count and steps the
 * queue again. Chains end only when a test says so, which lets it look at the log between any two
 * plays.
 */
#include "game/battle/round_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::Value;
using game::RoundData;

// The battle player's side as the queue sees it, recording each call in order.
class RecordingHost : public game::RoundHost {
  public:
    bool started = true;
    bool result = false;
    int64_t wait = 0;
    // A fighter can be in `fighters` yet not in `renderers`: that is one that has joined but is
    // not shown yet.
    std::set<int64_t> fighters{1, 2, 3};
    std::set<int64_t> renderers{1, 2, 3};
    int64_t own = 1;
    RoundData* rounds = nullptr;
    std::vector<std::string> log;

    bool isStarted() const override { return started; }
    bool hasResult() const override { return result; }
    int64_t readyWait() const override { return wait; }
    // Changes the same number that `readyWait` returns, so a wait the queue takes itself holds it
    // back just as one set by a test does.
    void changeReadyWait(int64_t d) override { wait += d; }
    bool hasFighter(int64_t id) const override { return fighters.contains(id); }
    bool hasRenderer(int64_t id) const override { return renderers.contains(id); }
    bool isOwnFighter(int64_t id) const override { return id == own; }
    void setOwnAnger(int64_t a) override { add("anger " + std::to_string(a)); }
    void preloadPlay(const Value& p) override { add("preload " + p["skill_id"].toText()); }
    void setCooldown(const Value&, int64_t r) override { add("cooldown " + std::to_string(r)); }
    void showRoundControls(bool quit) override { add(quit ? "controls quit" : "controls"); }
    // Leaves no log line, like the other empty overrides here, so the expected logs say nothing
    // about when it is called.
    void clearIsRound() override {}
    void removeOtherSide() override { add("wave"); }
    // Logs only how many fighters came, and does not add them to `fighters` or `renderers`.
    void addRoleList(const Value& f) override { add("add " + std::to_string(f.size())); }
    void setSpeed(int64_t id, int64_t n) override {
        add("speed " + std::to_string(id) + "=" + std::to_string(n));
    }
    void startSkillChoice(int64_t s) override { add("choose " + std::to_string(s)); }
    void applyOvertaken(const Value& p) override { add("overtaken " + p["skill_id"].toText()); }
    void cancelBlackScreens() override {}
    void resetGuards() override {}
    void playMagicQuiet(const Value& m) override { add("quiet " + m["target_id"].toText()); }
    // The count goes up here because the queue reads it to know that a chain is running; without
    // it the next play would not wait for `endChain`.
    void startChain(int64_t user, const Value& p) override {
        ++rounds->playing;
        add("chain " + std::to_string(user) + ":" + p["skill_id"].toText());
    }
    void reportPlayed() override { add("20014"); }
    void clear() override { add("clear"); }

    // The running chain ends.
    void endChain() {
        // The count must drop before `round()` runs, or the queue would still see a running chain
        // and hold the next play.
        --rounds->playing;
        rounds->round();
    }
    void add(std::string s) { log.push_back(std::move(s)); }
    // Hands over the log and leaves it empty, so each expectation covers just the calls since the
    // previous `take`. Tests also call it to discard lines they do not check.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
};

using Log = std::vector<std::string>;

Value obj(std::initializer_list<std::pair<const char*, Value>> fields) {
    Value t = Value::table();
    for (const auto& [k, v] : fields)
        t.set(k, v);
    return t;
}

// Entries are read back from index 1, so `merged[1]` is the first play.
Value list(std::initializer_list<Value> items) {
    return Value::array(items);
}

// The sign carries the meaning: a negative `change_hp` is a hit, a positive one a heal.
Value change(int64_t hp) {
    return obj({{"magic_bid", 1}, {"change_hp", hp}});
}

Value share(int64_t target, std::initializer_list<Value> changes, int64_t order = 1) {
    return obj({{"order", order}, {"target_id", target}, {"magic_list", list(changes)}});
}

// The anger is ten times the user's id, so the own fighter 1 logs "anger 10". A play with
// `fatherId` 0 has no father to join.
Value play(int64_t user, int64_t skill, std::initializer_list<Value> shares, int64_t fatherId = 0,
           int64_t fatherSkill = 0) {
    return obj({{"user_id", user},
                {"skill_id", skill},
                {"father_id", fatherId},
                {"father_skill_id", fatherSkill},
                {"user_anger", 10 * user},
                {"magic_play", list(shares)},
                {"summon_play", Value::table()}});
}

Value roundPlays(int64_t round, std::initializer_list<Value> plays) {
    return obj({{"round", round},
                {"is_quit", 0},
                {"skill_play", list(plays)},
                {"cooldown", Value::table()}});
}

// The order list names fighter 2 before fighter 1, which gives "speed 2=1" then "speed 1=2"; the
// time gives "choose 15".
Value roundStart(int64_t round, int64_t wave = 1, std::initializer_list<Value> shares = {}) {
    return obj({{"round", round},
                {"round_wave", wave},
                {"time", 15},
                {"magic_play", list(shares)},
                {"summon_play", Value::table()},
                {"order_list", list({obj({{"id", 2}}), obj({{"id", 1}})})}});
}

class RoundDataTest : public testing_support::ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        // 100 and 300 animate; 200 has no chain of its own and follows its father.
        Value skills = Value::table();
        skills.set(100, obj({{"act_list_bid", 8}, {"name", "破军"}}));
        skills.set(200, obj({{"act_list_bid", 0}, {"name", "追击"}}));
        // The row has no `act_list_bid` at all, unlike skill 200, whose value is 0. The first
        // counts as a main play, the second as a follow-up.
        skills.set(300, obj({{"name", "无序"}}));
        replaceTable("Skill", skills);
        // `startChain` and `endChain` go through this pointer, so it has to be set before a test
        // feeds the queue.
        host.rounds = &rounds;
    }
    // Declared before `rounds`, which is built with a reference to it.
    RecordingHost host;
    RoundData rounds{host};
};

TEST_F(RoundDataTest, FollowUpPlaysJoinTheirMainPlay) {
    const Value record =
        roundPlays(3, {play(1, 100, {share(2, {change(-50)}), share(2, {change(20)})}),
                       // a follow-up heal joins the target's share, a follow-up hit stands apart
                       play(1, 200, {share(2, {change(5)}), share(3, {change(-7)})}, 1, 100),
                       // skill missing from the table: a follow-up; its father is not in the round
                       play(2, 999, {share(1, {change(-1)})}, 2, 100),
                       // skill 0 and skill 300 (no chain id) are main plays even with a father
                       play(3, 0, {share(3, {change(-4)})}, 1, 100), play(2, 300, {}, 1, 100)});
    const Value merged = RoundData::mergeData(record);
    // Five plays go in and three stay: 100, 0 and 300. Skill 200 is folded into 100, and 999 is
    // left out because its father, skill 100 of user 2, is not in the round.
    ASSERT_EQ(merged.size(), 3);
    const Value& main = merged[1];
    // Two shares of target 2 were there; the follow-up hit of -7 on target 3 makes the third.
    ASSERT_EQ(main["magic_play"].size(), 3);
    EXPECT_EQ(main["magic_play"][1]["magic_list"].size(), 2)
        << "the first share of target 2 takes the heal";
    EXPECT_EQ(main["magic_play"][1]["magic_list"][2]["change_hp"].toInt(), 5);
    EXPECT_EQ(main["magic_play"][3]["target_id"].toInt(), 3);
    EXPECT_EQ(merged[2]["skill_id"].toInt(), 0);
    EXPECT_EQ(merged[3]["skill_id"].toInt(), 300);

    // When the first share already heals, the last share of that target takes the entries.
    const Value healFirst = RoundData::mergeData(
        roundPlays(1, {play(1, 100, {share(2, {change(9)}), share(2, {change(-3)})}),
                       play(1, 200, {share(2, {change(4)})}, 1, 100)}));
    // The first share holds only its own +9; the +4 went to the second, beside the -3.
    EXPECT_EQ(healFirst[1]["magic_play"][1]["magic_list"].size(), 1);
    EXPECT_EQ(healFirst[1]["magic_play"][2]["magic_list"].size(), 2);
}

TEST_F(RoundDataTest, PlaysShowOneAfterAnotherAndTheRoundIsReportedOnce) {
    rounds.playRoundStart(roundStart(1));
    EXPECT_EQ(host.take(), (Log{"speed 2=1", "speed 1=2", "choose 15"}));
    host.fighters.erase(3);
    host.renderers.erase(3);
    rounds.addRoundData(
        roundPlays(1, {play(2, 100, {share(1, {change(-5)})}), play(3, 0, {share(1, {change(-2)})}),
                       play(1, 100, {share(2, {change(-9)})})}));
    // Two preloads for three plays: the one whose user 3 is gone is not preloaded. No anger is
    // logged, since user 2 is not the own fighter.
    EXPECT_EQ(host.take(),
              (Log{"preload 100", "preload 100", "cooldown 1", "controls", "chain 2:100"}));
    // The missing user's play starts no chain, so this single step also goes on to the third play.
    host.endChain();
    // A play of a missing user without a skill still lands on its target.
    EXPECT_EQ(host.take(), (Log{"quiet 1", "anger 10", "chain 1:100"}));
    host.endChain();
    EXPECT_EQ(host.take(), Log{"20014"});
    rounds.round();
    EXPECT_EQ(host.take(), Log{}) << "reported once";
}

TEST_F(RoundDataTest, ANewerRoundOvertakesTheOlderPlaysAndOnlyItIsReported) {
    rounds.playRoundStart(roundStart(1));
    rounds.addRoundData(roundPlays(
        1, {play(2, 100, {share(1, {change(-5)})}), play(3, 100, {share(1, {change(-5)})})}));
    host.take();
    // Wave 2 of the fight's next round: no "wave" line is expected, as the other side stays.
    rounds.playRoundStart(roundStart(2, 2));
    rounds.addRoundData(roundPlays(2, {play(1, 0, {share(2, {change(-1)})})}));
    EXPECT_EQ(host.take(),
              (Log{"speed 2=1", "speed 1=2", "choose 15", "preload 0", "cooldown 2", "controls"}))
        << "the newer round waits for the running chain";
    // Round 1 still had the play of user 3 queued. It is handed over as overtaken instead of
    // getting a chain, and no "20014" is logged for round 1.
    host.endChain();
    EXPECT_EQ(host.take(), (Log{
                               "overtaken 100",
                               "anger 10",
                               "chain 1:0",
                           }));
    host.endChain();
    EXPECT_EQ(host.take(), Log{"20014"});
}

TEST_F(RoundDataTest, EarlyAndLateMessages) {
    testing_support::LogCapture capture;
    host.started = false;
    // Returns true although the start is dropped; its -3 on fighter 1 is never logged as "quiet
    // 1".
    EXPECT_TRUE(rounds.playRoundStart(roundStart(1, 1, {share(1, {change(-3)})})));
    rounds.addRoundData(roundPlays(1, {play(2, 100, {share(1, {change(-5)})})}));
    EXPECT_EQ(host.take(), Log{}) << "the round start before the fight data is dropped";
    EXPECT_TRUE(capture.contains("round start before the fight data"));
    // Unlike the round start, the plays are kept until the fight data is in, then fed in again
    // through `takeNotReady`.
    ASSERT_EQ(rounds.not_ready_data.size(), 1u);
    host.started = true;
    for (const Value& r : rounds.takeNotReady())
        rounds.addRoundData(r);
    EXPECT_EQ(host.take(), (Log{"preload 100", "cooldown 1", "controls", "chain 2:100"}));
    host.endChain();
    EXPECT_EQ(host.take(), Log{}) << "no report before the round's start was applied";
    // The plays were already shown, so the start arriving late leaves only the report, which the
    // next `round()` sends.
    rounds.playRoundStart(roundStart(1));
    host.take();
    rounds.round();
    EXPECT_EQ(host.take(), Log{"20014"});

    // A round-play record without plays, after its round start: reported at once.
    rounds.playRoundStart(roundStart(2, 2));
    host.take();
    rounds.addRoundData(roundPlays(2, {}));
    EXPECT_EQ(host.take(), (Log{"cooldown 2", "controls", "20014"}));
}

TEST_F(RoundDataTest, TheFirstRoundStartWaitsForEveryFighterToBeReady) {
    host.wait = 1;
    // Fighter 3 stays in `fighters`, so it is known but still entering, while fighter 2 can be
    // shown.
    host.renderers.erase(3);
    // False here means the start's effects are held back, because one wait is still open.
    EXPECT_FALSE(rounds.playRoundStart(
        roundStart(1, 1, {share(2, {change(-3)}), share(3, {change(-4)}, 7)})));
    host.take();
    rounds.addRoundData(roundPlays(1, {play(2, 100, {share(1, {change(-5)})})}));
    EXPECT_EQ(host.take(), (Log{"preload 100", "cooldown 1", "controls"}));
    // Lowering the number does not wake the queue by itself; the `round()` below does.
    host.wait = 0;
    rounds.round();
    // Held effects land on shown targets; one still entering keeps it for its entrance.
    EXPECT_EQ(host.take(), (Log{"quiet 2", "chain 2:100"}));
    // Taking the held effects also removes them, so the second call finds none and they cannot
    // land twice.
    EXPECT_EQ(rounds.takeDelayedEntrance(3).size(), 1u);
    EXPECT_TRUE(rounds.takeDelayedEntrance(3).empty());
}

TEST_F(RoundDataTest, ALaterWaveReplacesTheOtherSideAndItsFightersJoinAfterAPause) {
    rounds.playRoundStart(roundStart(1));
    rounds.addRoundData(roundPlays(1, {}));
    host.take();
    // A later round whose `round_wave` is 1 again, which is what has the other side removed.
    Value next = roundStart(4, 1);
    next.set("summon_play", list({obj({{"id", 7}}), obj({{"id", 8}})}));
    rounds.playRoundStart(next);
    EXPECT_EQ(host.take(), (Log{"wave", "speed 2=1", "speed 1=2", "choose 15"}));
    // One wait covers the whole summon list of two, and it keeps the round from going on before
    // they join.
    EXPECT_EQ(host.wait, 1);
    rounds.addRoundData(roundPlays(4, {play(2, 100, {})}));
    EXPECT_EQ(host.take(), (Log{"preload 100", "cooldown 4", "controls"}));
    // Long enough for the pause to end: the wait is released and both newcomers are added in one
    // call. The queued play has no shares and no chain is expected for it, so the report follows
    // directly.
    step(0.25);
    EXPECT_EQ(host.wait, 0);
    EXPECT_EQ(host.take(), (Log{"add 2", "20014"}));
}

TEST_F(RoundDataTest, ADecidedBattleEndsOnceItsPlaysAreShown) {
    rounds.playRoundStart(roundStart(1));
    rounds.addRoundData(roundPlays(1, {play(2, 100, {share(1, {change(-5)})})}));
    host.take();
    // The result comes in while the chain still runs. Nothing is cleared until that chain ends,
    // and the report goes out before the clear.
    host.result = true;
    host.endChain();
    EXPECT_EQ(host.take(), (Log{"20014", "clear"}));
}

}  // namespace
