// The action verbs: where the moves land, how flights share their time, and steps that start
// no act of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/battle_grid.h"
#include "game/battle/fighter_fixture.h"
#include "support/value_records.h"

namespace {

using battle_testing::kFightData;
using engine::Value;
using engine::Vec2;
using game::Battle;
using game::BattleGrid;
using testing_support::record;

// Every test acts with fighter 1, and its renderer stays where a verb leaves it, so a later call
// within one test starts from the end of the one before.
class VerbTest : public battle_testing::BattleScriptTest {
  protected:
    // The tests dereference battle.fighter(1) at once, so the fight data has to be played and
    // given time to run before a test body starts.
    void SetUp() override {
        BattleScriptTest::SetUp();
        play(kFightData);
        run(0.2);
    }
    // Runs the verb on fighter 1 and gives where its renderer ends up.
    Vec2 landing(const char* verb, Value args, double seconds = 1.5) {
        game::BattleRole& own = *battle.fighter(1);
        auto action = battle.verb(verb, own, args);
        EXPECT_TRUE(action) << verb;
        // A verb that yields no action fails the expectation but does not end the test: the clock
        // still runs and the position is still read.
        if (action) own.root()->runAction(action);
        // The position is read once, at the end of this run, so seconds must outlast the whole
        // action; a shorter run would read a point on the way.
        run(seconds);
        return own.root()->getPosition();
    }
    static Vec2 screen(Vec2 grid) { return BattleGrid::gridPosToScreenPos(grid); }
};

TEST_F(VerbTest, MovesLandWhereTheirParametersSay) {
    game::BattleRole& own = *battle.fighter(1);
    game::FighterChain& chain = battle.chains().chain(1);
    // The two target places lie six columns apart, so a move that mixes up front and behind lands
    // on 56 instead of 50 and fails.
    chain.target_pos = {50, 20};
    chain.target_pos_base = {56, 20};
    // Copied before the first move. The expected places count from this slot and not from where
    // the previous case left the renderer.
    const Vec2 slot = own.grid_pos;
    struct Case {
        const char* what;
        const char* verb;
        Value args;
        Vec2 grid;
    };
    // In moveToPos the sign of the third argument picks the side: -3 is slot 3 of the fighter's
    // own side, 2 is slot 2 of the other. The cases run in order on one fighter, so moveBack comes
    // last and starts away from home.
    const Case cases[] = {
        {"in front of the target", "moveTo", Value::array({0, 15}), {50, 20}},
        {"two ahead of its slot", "moveTo", Value::array({0, 15, 2}), {slot.x + 2, slot.y}},
        {"behind the target", "moveTo", Value::array({0, 15, 0, "run", 1}), {56, 20}},
        {"slot 3 of its own side", "moveToPos", Value::array({0, 15, -3}),
         BattleGrid::pos2grid(3, true).value()},
        {"slot 2 of the other side", "moveToPos", Value::array({0, 15, 2}),
         BattleGrid::pos2grid(2, false).value()},
        {"an offset from its place",
         "moveAttackerOffsetPos",
         Value::array({0, 15, Value::array({3, -1})}),
         {slot.x + 3, slot.y - 1}},
        {"back home", "moveBack", Value::array({0, 15}), slot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(landing(c.verb, c.args), screen(c.grid));
    }
}

TEST_F(VerbTest, FlightsShareTheirLengthByTheLegs) {
    const game::BattleRole& own = *battle.fighter(1);
    // The first number is the total and the others are the shares of the legs, with one more share
    // when the fighter flies back. For this single point the shares are 0.5 and 0.55, which add up
    // to 1.05 and not to the total of 1.
    EXPECT_EQ(Battle::calcMoveTime(own, {{100, 100}}, true), (std::vector<double>{1, 0.5, 0.55}));
    EXPECT_EQ(Battle::calcMoveTime(own, {{100, 100}}, false), (std::vector<double>{1, 1}));
    const Vec2 from = own.root()->getPosition();
    // Three corners of a 300 by 400 rectangle that begins at the fighter, so the flight back
    // closes it.
    const std::vector<Vec2> points{
        {from.x + 300, from.y}, {from.x + 300, from.y + 400}, {from.x, from.y + 400}};
    // Legs of 300, 400 and 300, and 400 back.
    EXPECT_EQ(Battle::calcMoveTime(own, points, true),
              (std::vector<double>{1400, 300, 400, 300, 400}));
    // Both points are the fighter's own place, so the legs measure 0. The total becomes the number
    // of legs, 2, with 1 for each, which keeps a share over the total at one half instead of 0/0.
    EXPECT_EQ(Battle::calcMoveTime(own, {from, from}, false), (std::vector<double>{2, 1, 1}))
        << "legs of no length share the time equally";
}

TEST_F(VerbTest, AnEscapeThatSucceedsLeavesTheScreenAndOneThatFailsReturns) {
    game::BattleRole& own = *battle.fighter(1);
    const Vec2 home = own.root()->getPosition();
    battle.chains().chain(1).attack_info = record(
        {{"magic_play",
          Value::array({record({{"magic_list", Value::array({record({{"magic_bid", 1}})})}})})}});
    // The failing escape goes first because it brings the renderer home; after the successful one
    // it would start off the screen. The outcome follows the magic_bid nested in attack_info: 1
    // returns, 100011 leaves.
    EXPECT_EQ(landing("escape", Value::array({0, 15}), 2.5), home);
    battle.chains().chain(1).attack_info = record(
        {{"magic_play", Value::array({record(
                            {{"magic_list", Value::array({record({{"magic_bid", 100011}})})}})})}});
    const Vec2 gone = landing("escape", Value::array({0, 15}), 2.5);
    EXPECT_LT(gone.x, 0) << "off the left edge";
}

TEST_F(VerbTest, AStepOfOnlyABlackScreenWaitsForTheWatchdog) {
    Value rows = Value::table();
    // Three tables form one chain: skill 10401 names act list 103, list 103 holds order 13, and
    // order 13 is the black screen alone. The ids must agree, and the tables must be in place
    // before the round is played.
    rows.set(13, Value::array({"blackScreen", Value::array({0, 10})}));
    replaceTable("PlayOrderData", rows);
    Value orders = Value::table();
    orders.set(103, Value::array({13}));
    replaceTable("PlayOrder", orders);
    Value skills = Value::table();
    skills.set(10401, record({{"bid", 10401}, {"act_list_bid", 103}}));
    replaceTable("Skill", skills);
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5}},
             {"send": 20012, "fields": {"round": 1, "skill_play": [
               {"order": 1, "user_id": 1, "skill_id": 10401, "magic_play": [
                 {"order": 1, "target_id": 2, "hit": 1, "hp_max": 1000, "hp": 1000,
                  "is_target_die": 0, "magic_list": [{"magic_bid": 10401, "change_hp": 0}]}]}]}}])");
    run(0.2);
    EXPECT_TRUE(battle.fighter(2)->spine_renderer->black_type.has_value()) << "the others dim";
    run(0.3);
    EXPECT_FALSE(battle.fighter(2)->spine_renderer->black_type.has_value()) << "and come back";
    // The runs add up to 7.5 s here with no 20014 sent, and to 11.5 s after the next one, so the
    // watchdog has to fire between those two times.
    run(7);
    EXPECT_EQ(sent(20014), 0u) << "nothing ends the step";
    run(4);
    EXPECT_EQ(sent(20014), 1u) << "the watchdog moved the round on";
    EXPECT_EQ(battle.rounds().playing, 0);
}

}  // namespace
