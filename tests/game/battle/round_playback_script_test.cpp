/*
 * Plays one recorded round through the round queue and the action chains and checks the order of
 * what they report. Playback is the host of both: the queue starts a chain through startChain, and
 * the chain hands control back through nextPlay. Callbacks worth checking append a line to a
 * shared log, which the test empties after each stretch of time. The scripted messages reach the
 * queue through handlers that SetUp registers, so tables and handlers have to be in place before
 * play runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "game/battle/action_chain.h"
#include "game/battle/round_data.h"
#include "game/game_services_fixture.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using Log = std::vector<std::string>;

// A recorded round, decoded from the wire, played through the round queue into action chains:
// the rounds and chains wired to each other as the battle player wires them, with fighters
// that are plain nodes and one verb that acts for its frame count.
class Playback : public game::RoundHost, public game::ChainHost {
  public:
    // Ids 1 and 2 are the two sides of the recorded round; id 3 exists because the follow-up skill
    // in the script also hits a third target.
    explicit Playback(const engine::NodePtr& screen) {
        for (int64_t id : {1, 2, 3}) {
            roots[id] = engine::Node::create();
            screen->addChild(roots[id]);
        }
    }
    game::RoundData rounds{*this};
    game::ActionChain chains{*this};
    // The keys decide what hasFighter and hasRenderer answer. root() uses at(), so an id without
    // an entry throws std::out_of_range instead of giving a null node.
    std::map<int64_t, engine::NodePtr> roots;
    Log log;

    // ---- RoundHost
    bool isStarted() const override { return true; }
    bool hasResult() const override { return false; }
    int64_t readyWait() const override { return 0; }
    void changeReadyWait(int64_t) override {}
    bool hasFighter(int64_t id) const override { return roots.contains(id); }
    bool hasRenderer(int64_t id) const override { return roots.contains(id); }
    bool isOwnFighter(int64_t id) const override { return id == 1; }
    void setOwnAnger(int64_t a) override { log.push_back("anger " + std::to_string(a)); }
    void preloadPlay(const Value&) override {}
    void setCooldown(const Value&, int64_t) override {}
    void showRoundControls(bool) override {}
    void clearIsRound() override {}
    void removeOtherSide() override {}
    void addRoleList(const Value&) override {}
    void setSpeed(int64_t, int64_t) override {}
    void startSkillChoice(int64_t) override {}
    void applyOvertaken(const Value&) override {}
    void cancelBlackScreens() override {}
    void resetGuards() override {}
    void playMagicQuiet(const Value& m) override {
        log.push_back("effect on " + m["target_id"].toText());
    }
    void startChain(int64_t user, const Value& play) override { chains.initOrder(user, play); }
    // Nothing is sent from here: the log entry stands in for the report, so a second report would
    // show up as a second "20014" in the expected log.
    void reportPlayed() override { log.push_back("20014"); }
    void clear() override {}

    // ---- ChainHost
    int64_t side(int64_t id) const override { return id == 1 ? 1 : -1; }
    engine::Vec2 gridPos(int64_t id) const override { return {id == 1 ? 22.0 : 58.0, 19}; }
    engine::Size size(int64_t) const override { return {64, 90}; }
    std::string name(int64_t id) const override { return std::to_string(id); }
    bool isDead(int64_t) const override { return false; }
    bool isMonRes(int64_t) const override { return false; }
    int64_t bid(int64_t) const override { return 0; }
    engine::Node* root(int64_t id) const override { return roots.at(id).get(); }
    bool inAct(int64_t) const override { return false; }
    bool hasScreen() const override { return true; }
    // A row of PlayOrderData has to name "act" to be playable here; hasVerb denies other names.
    bool hasVerb(const std::string& n) const override { return n == "act"; }
    bool isVerbOperation(const std::string&) const override { return true; }
    // The entry is logged when the verb is asked for, before its delay runs, so the log shows an
    // act as soon as it is due. The frame count is divided by 30 to give seconds: 15 frames wait
    // 0.5 s and 30 frames wait 1 s. actStart and actFinish bracket that wait and tell the chain
    // which fighter's act began and ended.
    engine::ActionPtr callVerb(const std::string&, int64_t id, const Value& args) override {
        log.push_back("act " + std::to_string(id) + " " + args[1].toText());
        return engine::Sequence::create(
            {engine::CallFunc::create([this, id] { chains.actStart(id); }),
             engine::DelayTime::create(args[1].toNumber() / 30),
             engine::CallFunc::create([this, id] { chains.actFinish(id); })});
    }
    void clearHurtFlags() override {}
    void hurtAtOnce(int64_t id) override { log.push_back("hurt by " + std::to_string(id)); }
    void dieNow(int64_t) override {}
    void stand(int64_t) override {}
    // The queue's playing counter is raised and lowered here, by the host. The two calls must pair
    // up, or the counter would not return to 0 at the end of the round.
    void chainStarted(int64_t) override { ++rounds.playing; }
    void chainEnded() override { --rounds.playing; }
    void nextPlay() override { rounds.round(); }
    // Continues at once, so a skill name adds no time to the steps the test counts.
    void showSkillName(int64_t, const Value&, std::function<void()> then) override { then(); }
    void effectUser(int64_t, const Value&) override {}
    void changeCareerSkills(const Value&) override {}
    void showTalk(int64_t, const std::string&) override {}
    // The delay is ignored and the function runs inside the call, which leaves the acts' own frame
    // counts as the waiting time added by this host.
    void delayOnScreen(double, std::function<void()> fn) override { fn(); }

    // Swapping leaves the log empty, so each check sees just the entries made since the previous
    // one.
    Log take() {
        Log out;
        out.swap(log);
        return out;
    }
};

using testing_support::record;

class RoundPlaybackScriptTest : public game_testing::GameServicesTest {
  protected:
    // The base SetUp comes first because the scene, the tables and the net used below belong to
    // it.
    void SetUp() override {
        GameServicesTest::SetUp();
        owned = std::make_unique<Playback>(scene);
        playback = owned.get();
        Value orders = Value::table();
        // Play order 8 names rows 9 and 7 in that sequence. Skill 100 points to order 8, so its
        // chain acts for 15 frames first and 30 frames second, although row 7 is set before row 9.
        orders.set(8, Value::array({9, 7}));
        replaceTable("PlayOrder", orders);
        Value rows = Value::table();
        rows.set(7, Value::array({"act", Value::array({30})}));
        rows.set(9, Value::array({"act", Value::array({15})}));
        replaceTable("PlayOrderData", rows);
        Value skills = Value::table();
        skills.set(100, record({{"act_list_bid", 8}}));
        skills.set(200, record({{"act_list_bid", 0}}));
        replaceTable("Skill", skills);
        // The round messages also reach this playback's own queue, next to the battle player
        // (which has no battle running and keeps or drops them).
        net.RegisterMsgOperate(
            20013, [this](const Value& m) { playback->rounds.playRoundStart(m); }, "test_rounds");
        net.RegisterMsgOperate(
            20012, [this](const Value& m) { playback->rounds.addRoundData(m); }, "test_rounds");
    }
    // The fixture owns the playback; the raw pointer beside it is an alias that the handlers and
    // the test read through, and it is valid as long as owned keeps the object.
    std::unique_ptr<Playback> owned;
    Playback* playback = nullptr;
};

// The script holds three plays. The second names skill 100 of user 1 as its father, so it is
// folded into the first chain and brings no act of its own; the third belongs to fighter 2 and
// must wait until fighter 1's chain has ended.
TEST_F(RoundPlaybackScriptTest, ARecordedRoundPlaysActByActAndIsReportedOnce) {
    play(R"([
      {"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 15,
        "magic_play": [{"order": 1, "target_id": 2, "magic_list": [{"magic_bid": 3, "change_hp": -4}]}],
        "order_list": [{"id": 1}, {"id": 2}]}},
      {"send": 20012, "fields": {"round": 1, "skill_play": [
        {"user_id": 1, "skill_id": 100, "user_anger": 30, "magic_play": [
          {"target_id": 2, "hp": 60, "hp_max": 100, "magic_list": [{"magic_bid": 1, "change_hp": -40}]}]},
        {"user_id": 1, "skill_id": 200, "father_id": 1, "father_skill_id": 100, "magic_play": [
          {"target_id": 2, "hp": 70, "hp_max": 100, "magic_list": [{"magic_bid": 2, "change_hp": 10}]},
          {"target_id": 3, "hp": 5, "hp_max": 100, "magic_list": [{"magic_bid": 2, "change_hp": -5}]}]},
        {"user_id": 2, "skill_id": 0, "magic_play": [
          {"target_id": 1, "hp": 90, "hp_max": 100, "magic_list": [{"magic_bid": 5, "change_hp": -10}]}]}]}}
    ])");
    // The round start's effect lands at once; the first play's chain starts on the fighter.
    EXPECT_EQ(playback->take(), (Log{"effect on 2", "anger 30", "act 1 15"}));
    // Value arrays count from 1, so merged[1] is the entry for target 2. Its magic list holds the
    // first skill's -40 and the follow-up's +10, hence the size of 2.
    const auto& merged = playback->chains.chain(1).attack_info["magic_play"];
    ASSERT_EQ(merged.size(), 2)
        << "the follow-up's heal joined target 2, its hit on 3 stands apart";
    EXPECT_EQ(merged[1]["magic_list"].size(), 2);
    // The first act lasts 15 / 30 = 0.5 s, so 0.55 s passes its end and lets the second act be
    // logged, while that one still has most of its second to run.
    step(0.55);
    EXPECT_EQ(playback->take(), Log{"act 1 30"});
    step(1.05);
    // Fighter 2's play has no skill row and takes a plain order, absent from this table: its
    // outcome lands at once, its chain ends and the round is reported.
    EXPECT_EQ(playback->take(), (Log{"hurt by 2", "20014"}));
    // Both chains have ended, so the starts and ends counted by the host cancel out.
    EXPECT_EQ(playback->rounds.playing, 0);
}

}  // namespace
