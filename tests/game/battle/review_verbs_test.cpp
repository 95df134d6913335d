// Verbs that chain several strikes or flights within one step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/battle_grid.h"
#include "game/battle/fighter_fixture.h"
#include "support/value_records.h"

namespace {

using battle_testing::kFightData;
using engine::Value;
using game::BattleGrid;
using testing_support::record;

// Every test starts inside a running battle: the fight data is played and given 0.2 s first.
class ReviewVerbsTest : public battle_testing::BattleScriptTest {
  protected:
    void SetUp() override {
        BattleScriptTest::SetUp();
        play(kFightData);
        run(0.2);
    }
    // Skill 10402 plays the one row given, against the targets in turn.
    void playSkill(const Value& row, std::initializer_list<int64_t> targets) {
        // The three tables form one chain of ids that must agree: skill 10402 names act list 104,
        // which lists row 14, which is the row given.
        Value rows = Value::table();
        rows.set(14, row);
        replaceTable("PlayOrderData", rows);
        Value orders = Value::table();
        orders.set(104, Value::array({14}));
        replaceTable("PlayOrder", orders);
        Value skills = Value::table();
        skills.set(10402, record({{"bid", 10402}, {"act_list_bid", 104}}));
        replaceTable("Skill", skills);
        std::string shares;
        for (int64_t t : targets) {
            // Puts a comma before each share but the first. A target may repeat: {2, 2, 3} gives
            // three shares, two of them for fighter 2, each with a change of -100 and 900 hp left.
            if (!shares.empty()) shares += ",";
            shares += R"({"order": 1, "target_id": )" + std::to_string(t) +
                      R"(, "hit": 1, "hp_max": 1000, "hp": 900, "is_target_die": 0,
                          "magic_list": [{"magic_bid": 10402, "change_hp": -100}]})";
        }
        play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5}},
                 {"send": 20012, "fields": {"round": 1, "skill_play": [
                   {"order": 1, "user_id": 1, "skill_id": 10402, "magic_play": [)" +
             shares + "]}]}}]");
    }
};

TEST_F(ReviewVerbsTest, AStrikeOnEveryTargetWithTheTurnFlagMovesBehindTheNextOne) {
    playSkill(Value::array({"mutiAttack", Value::array({0, "hurtOne", Value(), 1})}), {2, 2, 3});
    run(4);
    const game::FighterChain& chain = battle.chains().chain(1);
    // If both positions had the same x, the next check could not tell behind from in front.
    ASSERT_NE(chain.target_pos_base.x, chain.target_pos.x);
    EXPECT_EQ(battle.fighter(1)->root()->getPosition(),
              BattleGrid::gridPosToScreenPos(chain.target_pos_base))
        << "behind fighter 3, not in front of it";
    // The repeated fighter 2 is struck twice, so three numbers are expected for two fighters.
    EXPECT_EQ(numbers.size(), 3u) << "one blow per share";
    EXPECT_EQ(sent(20014), 1u) << "the strikes end their act";
}

TEST_F(ReviewVerbsTest, AFetterEntranceAnnouncesOnlyAPartnerWithItsNameAsText) {
    Value partners = Value::table();
    // Row 501 matches the rid of fighter 10, and fighter 11 has no row here. Both carry the same
    // specials entry, so that entry alone must not cause the announcement.
    partners.set(501, record({{"resource", "M30001"}}));
    replaceTable("PartnerBase", partners);
    play(R"([{"send": 20013, "fields": {"round": 2, "round_wave": 1, "time": 15, "summon_play": [
        {"id": 10, "rid": 501, "srv_id": "pet", "name": "小<b>", "pos": 2, "group": 0,
         "hp_max": 100, "hp": 100, "specials": [{"key": 9, "val": 1}]},
        {"id": 11, "rid": 30001, "srv_id": "mon", "name": "援军", "pos": 3, "group": 1,
         "hp_max": 100, "hp": 100, "specials": [{"key": 9, "val": 1}]}]}}])");
    run(1);
    ASSERT_TRUE(battle.all_obj.contains(10) && battle.all_obj.contains(11));
    std::vector<std::string> entrances;
    // Keeps only toasts with the entrance phrase, so other messages cannot change the count.
    for (const std::string& t : toasts())
        if (t.find("杀入场内") != std::string::npos) entrances.push_back(t);
    ASSERT_EQ(entrances.size(), 1u) << "the monster enters unannounced";
    EXPECT_EQ(entrances[0].find("对方"), std::string::npos) << "our side";
    // Compares with the name as the fighter holds it. Together with the next check this means the
    // held name no longer has the raw angle brackets of the message.
    EXPECT_NE(entrances[0].find(battle.fighter(10)->name), std::string::npos);
    EXPECT_EQ(entrances[0].find("<b>"), std::string::npos) << "the name stays text";
}

}  // namespace
