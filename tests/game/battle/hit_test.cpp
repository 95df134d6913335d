// Blows landing: multi-hit splits and the deaths they hold back, dodges, protectors, and the
// buff bookkeeping with its groups and lasting names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "engine/widgets/text_atlas.h"
#include "game/battle/battle_view.h"
#include "game/battle/fighter_fixture.h"
#include "support/value_records.h"

namespace {

using battle_testing::digits;
using battle_testing::kFightData;
using engine::Value;
using engine::Vec2;
using game::Battle;
using testing_support::record;

// Starts each test in the running fight of kFightData, with three magics that differ in what the
// buff bookkeeping looks at: 50001 and 50002 share group 5, while 60001 has no group, another
// effect type and the lasting duration 255.
class HitTest : public battle_testing::BattleScriptTest {
  protected:
    void SetUp() override {
        BattleScriptTest::SetUp();
        Value magic = Value::table();
        magic.set(50001, record({{"effect_type", 1},
                                 {"type", 1001},
                                 {"magic_group", 5},
                                 {"desc", "中毒"},
                                 {"duration", 2}}));
        magic.set(50002, record({{"effect_type", 1},
                                 {"type", 1002},
                                 {"magic_group", 5},
                                 {"desc", "剧毒"},
                                 {"duration", 3}}));
        magic.set(
            60001,
            record({{"effect_type", 2}, {"type", 2001}, {"desc", "护体"}, {"duration", 255}}));
        replaceTable("SkillMagic", magic);
        play(kFightData);
        run(0.2);
    }
    // One entry of a blow's magic_list as the server sends it. A duration of 0 asks for the buff's
    // removal.
    static Value entry(int64_t magic, int64_t duration, int64_t change = 0) {
        return record({{"magic_bid", magic}, {"change_hp", change}, {"duration", duration}});
    }
};

TEST(HitRules, GroupsAndGuardPoints) {
    struct Group {
        int64_t id, group;
    };
    // The group is the first three digits whatever the length of the id: 10201 gives 102, 100011
    // gives 100 and 1000000 gives 100 again. Dividing by a fixed 100 would do for five digits but
    // turn 100011 into 1000.
    for (const Group& g : {Group{10201, 102}, Group{99999, 999}, Group{100011, 100},
                           Group{999999, 999}, Group{1000000, 100}, Group{0, 0}})
        EXPECT_EQ(Battle::skillGroup(g.id), g.group) << g.id;
    EXPECT_TRUE(Battle::isSameGroup(10201, 10299));
    EXPECT_FALSE(Battle::isSameGroup(10201, 10301));

    struct Guard {
        Vec2 attacker, guarded, at;
    };
    // The guard stands on the line between the two, 80 from the guarded in x. From (0, 0) to (400,
    // 100) that is x = 320, and y = 100 * 320 / 400 = 80. With 100 between them in x it takes the
    // middle instead. The last pair has no distance in x at all, where a slope would divide by
    // zero; the middle, (400, 100), is expected there too.
    for (const Guard& g : {Guard{{0, 0}, {400, 100}, {320, 80}},    // far: 80 in front
                           Guard{{300, 0}, {400, 100}, {350, 50}},  // near: half-way
                           Guard{{900, 0}, {400, 0}, {480, 0}},     // from the other side
                           Guard{{400, 0}, {400, 200}, {400, 100}}})
        EXPECT_EQ(Battle::calcYuanzhuPos(g.attacker, g.guarded), g.at);
}

TEST_F(HitTest, BuffsOfOneGroupReplaceEachOtherAndALastingNameFloatsOnce) {
    game::BattleRole& own = *battle.fighter(1);
    game::BattleRole& big = *battle.fighter(2);
    // 50002 pushes out 50001 because both are of group 5. The icon count of effect type 1 has to
    // give back the old buff before it takes the new one, so it stays at 1.
    battle.addBuff(own, big, entry(50001, 2));
    battle.addBuff(own, big, entry(50002, 3));
    ASSERT_EQ(big.magic_list.size(), 1u) << "the same group replaces";
    EXPECT_EQ(big.magic_list[0].magic_bid, 50002);
    EXPECT_EQ(big.buff_icon.at(1), 1);

    battle.addBuff(own, big, entry(60001, 255));
    // The same lasting magic again: the list and the icon count stay as they were, and show_list
    // remembers that its name has been shown.
    battle.addBuff(own, big, entry(60001, 255));
    EXPECT_EQ(big.magic_list.size(), 2u);
    EXPECT_TRUE(big.show_list.contains(60001));
    EXPECT_EQ(big.buff_icon.at(2), 1);

    battle.addBuff(own, big, entry(60001, 0));  // removal
    // With its last buff gone the type must leave the map altogether; an entry of 0 would still
    // count as contained.
    EXPECT_FALSE(big.buff_icon.contains(2));
    battle.addBuff(own, big, entry(12345, 3));  // no such magic
    // What is left is 50002: 60001 was removed, and 12345 was dropped for want of a design row.
    EXPECT_EQ(big.magic_list.size(), 1u);
    battle.removeBuff(big, 50002);
    EXPECT_TRUE(big.magic_list.empty());
    EXPECT_TRUE(big.buff_icon.empty());
}

TEST_F(HitTest, AThreeHitKillFloatsThirdsAndDiesOnlyAtTheLastHit) {
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5}},
             {"send": 20012, "fields": {"round": 1, "skill_play": [
               {"order": 1, "user_id": 1, "skill_id": 10201, "magic_play": [
                 {"order": 1, "target_id": 3, "hit": 1, "hp_max": 500, "hp": 0,
                  "is_target_die": 1, "magic_list": [{"magic_bid": 10201, "change_hp": -500}]}]}]}}])");
    const game::BattleRole& small = *battle.fighter(3);
    // The strike starts after the 0.5 s move; hits at 0.1, 0.2 and 0.3 s into it.
    run(0.5 + 0.15);
    EXPECT_EQ(numbers.size(), 1u);
    run(0.1);
    EXPECT_EQ(numbers.size(), 2u);
    EXPECT_FALSE(small.will_die || small.is_die) << "no death before the last hit";
    run(0.2);
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_TRUE(small.will_die || small.is_die);
    int64_t sum = 0;
    for (const auto& n : numbers)
        sum += digits(n);
    EXPECT_EQ(sum, 500);
    // A share may stray by 5 % plus 1 for rounding, so about 157 to 176 is accepted around 166.7.
    // The sum above allows no such slack: the last hit has to make up the difference to exactly
    // 500.
    EXPECT_NEAR(static_cast<double>(digits(numbers[0])), 500.0 / 3, 500.0 / 3 * 0.05 + 1);
    const auto& view = *battle.battle_view();
    EXPECT_EQ(view.dmg_sum->getString(), "500");
    // The hit counter is a positive number, hence the '.' glyph before the 3.
    EXPECT_EQ(view.dmg_hit->getString(), ".3");
}

// Shares are rounded up: for sums smaller than the hit count the rest would go below 0.
TEST_F(HitTest, AMultiHitSplitOfLessThanOnePerHitFloatsNoHealing) {
    // Rounded up, a damage of 1 gives shares of 1 and 1 and would leave -1 for the third hit,
    // which would float as healing. 2 splits into 1 + 1 and 4 into 2 + 2, both leaving 0.
    for (int64_t damage : {1, 2, 4}) {
        SCOPED_TRACE(damage);
        // The recorder keeps adding to this list, so the numbers of the previous damage have to go
        // before the new sum is taken.
        numbers.clear();
        // The damage doubles as the round number. 1, 2 and 4 rise, so each pass opens a new round.
        const std::string round = std::to_string(damage);
        play(R"([{"send": 20013, "fields": {"round": )" + round + R"(, "round_wave": )" + round +
             R"(, "time": 5}},
             {"send": 20012, "fields": {"round": )" +
             round + R"(, "skill_play": [
               {"order": 1, "user_id": 1, "skill_id": 10201, "magic_play": [
                 {"order": 1, "target_id": 3, "hit": 1, "hp_max": 500, "hp": 400,
                  "is_target_die": 0, "magic_list": [{"magic_bid": 10201, "change_hp": -)" +
             round + "}]}]}]}}]");
        run(3);
        int64_t sum = 0;
        for (const auto& n : numbers) {
            EXPECT_EQ(n.rfind('/', 0), 0u) << "a damage number, never a heal: " << n;
            sum += digits(n);
        }
        EXPECT_EQ(sum, damage) << "the shares add up to the damage";
        // Fewer than three are fine, because a hit with nothing left to show need not float a
        // number.
        EXPECT_LE(numbers.size(), 3u);
    }
}

TEST_F(HitTest, ADodgedBlowMovesTheTargetAsideWithoutAReactionOrANumber) {
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5}},
             {"send": 20012, "fields": {"round": 1, "skill_play": [
               {"order": 1, "user_id": 1, "skill_id": 10101, "magic_play": [
                 {"order": 1, "target_id": 2, "hit": 0, "hp_max": 1000, "hp": 1000,
                  "is_target_die": 0, "magic_list": [{"magic_bid": 10101, "change_hp": 0}]}]}]}}])");
    const game::BattleRole& big = *battle.fighter(2);
    // Taken before any frame of the blow, to compare with both the step aside and the return.
    const Vec2 home = big.root()->getPosition();
    // The 0.5 s move, 0.3 s into the strike and a little more: the moment at which the target is
    // away from its slot.
    run(0.5 + 0.3 + 0.15);
    EXPECT_NE(big.root()->getPosition(), home) << "stepping aside";
    run(3);
    EXPECT_EQ(big.root()->getPosition(), home);
    EXPECT_TRUE(numbers.empty());
    for (const auto& a : actsOf(2))
        EXPECT_NE(a, "hurt");
    // A blow that hits nothing must still let its play end, or the round would never be reported.
    EXPECT_EQ(sent(20014), 1u);
}

// Round 1 begins with fighter 1's blow on fighter 3, which steps in to guard fighter 2; the
// round's later plays follow it.
constexpr const char* kGuardingBlow = R"([
  {"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5}},
  {"send": 20012, "fields": {"round": 1, "skill_play": [
    {"order": 1, "user_id": 1, "skill_id": 10101, "magic_play": [
      {"order": 1, "target_id": 3, "source_id": 2, "hit": 1, "hp_max": 500, "hp": 400,
       "is_target_die": 0, "magic_list": [{"magic_bid": 10101, "change_hp": -100}]}]},)";

TEST_F(HitTest, AProtectorStepsInFrontOfTheGuardedAndReturnsAtTheNextPlay) {
    // kGuardingBlow stops after the comma behind its first play, so what is appended must start
    // with another play and close the lists and objects left open.
    play(std::string(kGuardingBlow) + R"(
               {"order": 2, "user_id": 2, "skill_id": 30001, "magic_play": [
                 {"order": 1, "target_id": 1, "hit": 1, "hp_max": 1000, "hp": 990,
                  "is_target_die": 0, "magic_list": [{"magic_bid": 30001, "change_hp": -10}]}]}]}}])");
    game::BattleRole& protector = *battle.fighter(3);
    const game::BattleRole& guarded = *battle.fighter(2);
    const Vec2 home = protector.root()->getPosition();
    run(0.5 + 0.3 + 0.05);
    ASSERT_TRUE(protector.in_yuanhu);
    // Read now and not before the play, since the attacker has left its slot to strike and the
    // guard's place depends on where it stands at that moment.
    const Vec2 attackerAt = battle.fighter(1)->root()->getPosition();
    EXPECT_EQ(protector.root()->getPosition(),
              Battle::calcYuanzhuPos(attackerAt, guarded.root()->getPosition()));
    run(1);  // the next play begins: the protector goes back
    EXPECT_FALSE(protector.in_yuanhu);
    run(2);
    EXPECT_EQ(protector.root()->getPosition(), home);
    // The blow names fighter 3 as its target and fighter 2 merely as the guarded source_id, so it
    // is the protector that loses the 100 HP.
    EXPECT_EQ(protector.hp, 400);
}

// Fighter 3 plays first, then guards fighter 2 and walks home while fighter 2's long bite
// (three blows) runs: its own play, long over, must not end again and start the next one.
TEST_F(HitTest, AProtectorGoingHomeAfterItsOwnPlayStartsNoPlayOutOfTurn) {
    // Entry 11 stands three times in this order, which gives skill 30002 its three blows. The rows
    // are added to the loaded tables, so the skills already there stay usable.
    base::Config::get("PlayOrder").set(102, Value::array({10, 11, 11, 11, 12}));
    base::Config::get("Skill").set(30002, record({{"bid", 30002}, {"act_list_bid", 102}}));
    // Writes one play as JSON. The extra text goes in right behind the target id and must bring
    // its own leading comma, as the source_id of the guarded blow does.
    const auto bite = [](int64_t user, int64_t skill, int64_t target, const char* extra) {
        return R"({"user_id": )" + std::to_string(user) + R"(, "skill_id": )" +
               std::to_string(skill) + R"(, "magic_play": [{"order": 1, "target_id": )" +
               std::to_string(target) + extra +
               R"(, "hit": 1, "hp_max": 1000, "hp": 900, "is_target_die": 0,
                   "magic_list": [{"magic_bid": )" +
               std::to_string(skill) + R"(, "change_hp": -10}]}]})";
    };
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5}},
             {"send": 20012, "fields": {"round": 1, "skill_play": [)" +
         bite(3, 30001, 1, "") + ", " + bite(1, 10101, 3, R"(, "source_id": 2)") + ", " +
         bite(2, 30002, 1, "") + ", " + bite(1, 10101, 2, "") + "]}}]");
    bool guarded = false;
    // Twelve seconds in single frames, because two plays could overlap for a moment that a longer
    // step would jump over.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        run(1.0 / 60);
        guarded = guarded || battle.fighter(3)->in_yuanhu;
        int acting = 0;
        for (const auto& [id, f] : battle.all_obj) {
            const std::string& anim = f->spine_renderer->anima_name;
            // Running and the action animations count as playing. Standing, being hurt or walking
            // home as a protector must not show as either, so more than one at a time means a play
            // began before its turn.
            acting += anim == "run" || anim.rfind("action", 0) == 0 ? 1 : 0;
        }
        ASSERT_LE(acting, 1) << "two plays at once, at frame " << frame;
    }
    // Without this the test would pass even if no guarding took place and the case it is about
    // never came up.
    EXPECT_TRUE(guarded);
    EXPECT_EQ(sent(20014), 1u);
    EXPECT_EQ(battle.rounds().playing, 0);
}

// Fighter 3 guards fighter 2 and then plays its own three-blow bite: it strikes from in front
// of its target with all three blows, visible throughout, and fighter 2 starts only after it.
TEST_F(HitTest, AProtectorWhosePlayComesNextStrikesWithEveryBlowAwayFromHome) {
    base::Config::get("PlayOrder").set(102, Value::array({10, 11, 11, 11, 12}));
    base::Config::get("Skill").set(30002, record({{"bid", 30002}, {"act_list_bid", 102}}));
    play(std::string(kGuardingBlow) + R"(
               {"order": 2, "user_id": 3, "skill_id": 30002, "magic_play": [
                 {"order": 1, "target_id": 1, "hit": 1, "hp_max": 1000, "hp": 970,
                  "is_target_die": 0, "magic_list": [{"magic_bid": 30002, "change_hp": -30}]}]},
               {"order": 3, "user_id": 2, "skill_id": 30001, "magic_play": [
                 {"order": 1, "target_id": 1, "hit": 1, "hp_max": 1000, "hp": 960,
                  "is_target_die": 0, "magic_list": [{"magic_bid": 30001, "change_hp": -10}]}]}]}}])");
    const game::BattleRole& protector = *battle.fighter(3);
    const game::BattleRole& next = *battle.fighter(2);
    const Vec2 home = protector.root()->getPosition();
    bool guarded = false;
    size_t strikeFrames = 0;
    size_t numbersWhenNextRuns = 0;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        run(1.0 / 60);
        guarded = guarded || protector.in_yuanhu;
        // The renderer is looked at after each frame: while the bite's "action2" runs, the return
        // home owed from the guarding must neither move the fighter nor fade it.
        const auto& r = *protector.spine_renderer;
        if (r.anima_name == "action2") {
            ++strikeFrames;
            ASSERT_NE(protector.root()->getPosition(), home)
                << "sent home mid-strike, frame " << frame;
            // The cast makes a failure print a number, whatever small integer type the opacity
            // has.
            ASSERT_EQ(static_cast<int>(r.spine->getOpacity()), 255)
                << "faded mid-strike, frame " << frame;
        }
        // Keeps the count from the first frame in which fighter 2 runs; once it is above 0 it is
        // not written again, so numbers floated later cannot change it. One guarded blow and three
        // bites make 4; fewer would mean fighter 2 started too early.
        if (next.spine_renderer->anima_name == "run" && numbersWhenNextRuns == 0)
            numbersWhenNextRuns = numbers.size();
    }
    EXPECT_TRUE(guarded);
    // Makes sure the checks inside the loop ran at all.
    EXPECT_GT(strikeFrames, 0u);
    EXPECT_EQ(numbersWhenNextRuns, 1u + 3u) << "the guarded blow, then all three of the bite";
    EXPECT_EQ(protector.root()->getPosition(), home) << "home after its own play";
    EXPECT_EQ(sent(20014), 1u);
}

}  // namespace
