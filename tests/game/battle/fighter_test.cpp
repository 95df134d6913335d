// The fighter: what it is made of from a server record and the design rows, and its death,
// relive and display states on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "common/save_local_data.h"
#include "common/spine_renderer.h"
#include "game/battle/battle_grid.h"
#include "game/battle/fighter_fixture.h"
#include "game/battle/skill_act.h"
#include "support/log_capture.h"
#include "support/value_records.h"

namespace {

using battle_testing::kFightData;
using engine::Value;
using game::BattleRole;
using testing_support::record;

// Adds partner, stage, rebirth and fate-instrument rows to the scripted battle, so that a record
// can be followed from its server fields to its model, weapon and name. Each test body starts with
// the fight of kFightData already running, with fighters 1, 2 and 3 on the field.
class FighterTest : public battle_testing::BattleScriptTest {
  protected:
    void SetUp() override {
        BattleScriptTest::SetUp();
        Value partners = Value::table();
        // The empty by_resource matters: it lets a case ask for the alternative model of a partner
        // that has none and expect the normal P50100 back.
        partners.set(
            501, record({{"resource", "P50100"}, {"by_resource", ""}, {"sp_resource", "W50100"}}));
        replaceTable("PartnerBase", partners);
        Value stages = Value::table();
        stages.set(3, record({{"has_surface", 1}, {"effect", "E70003"}}));
        replaceTable("PartnerStageEffect", stages);
        Value rebirth = Value::table();
        rebirth.set(2, record({{"effect", "E70102"}}));
        replaceTable("PartnerRebirthEffect", rebirth);
        Value destiny = Value::table();
        destiny.set(9, record({{"res", "D00009"}, {"fight_size", 0.8}}));
        replaceTable("DestinyInstrumentActivate", destiny);
        // Stands in for the hero module's name prefix. It reads the rebirth out of the first
        // argument, so a fighter with rebirth 2 gets "[2转]", and a wrong or missing value handed
        // over by the fighter would show in the name.
        base::FeatureLinks::fill("HeroCalculate.getPrefixNameByVo", [](const auto& a) {
            return Value("[" + a[0]["rebirth"].toText() + "转]");
        });
        // The rows above have to be in place before this: the fight's messages create fighters,
        // and a fighter takes its looks from the design rows when it is made. The 0.2 s then step
        // the first frames, so tests find the fighters on screen and their first animation
        // recorded.
        play(kFightData);
        run(0.2);
    }
    // Builds the "specials" list of a partner record from key and value pairs. In the cases below
    // key 5 carries the stage, 7 the rebirth and 2 the alternative model, so {{5, 3}, {7, 2}} is a
    // partner at stage 3 and rebirth 2.
    static Value specials(std::initializer_list<std::pair<int64_t, int64_t>> codes) {
        Value list = Value::table();
        for (auto [k, v] : codes)
            list.append(record({{"key", k}, {"val", v}}));
        return list;
    }
    static Value look(int64_t antId, const char* val, int64_t method) {
        return record({{"ant_id", antId}, {"ant_val", val}, {"dis_method", method}});
    }
};

TEST_F(FighterTest, RecordsBecomeTheirKindModelAndName) {
    struct Case {
        const char* what;
        Value record;
        std::string type, res, weapon, name;
        int64_t hpMax;
    };
    // The role models follow career and sex: career 3 and sex 1 give R10301, and a record with
    // neither gives R10100, as for career 1 and sex 0. A missing or zero hp_max becomes 1. Partner
    // 999 has no row, so it takes the model H30000 yet keeps its "+3" from the stage. The fate
    // instrument drops the name the server sent.
    const Case cases[] = {
        {"a player",
         record({{"srv_id", "s2_1"},
                 {"name", "乙"},
                 {"career", 3},
                 {"sex", 1},
                 {"group", 1},
                 {"hp_max", 50}}),
         "role", "R10301", "W10301", "乙", 50},
        {"without hp_max", record({{"srv_id", "s2_1"}, {"name", "丙"}, {"group", 1}}), "role",
         "R10100", "W10100", "丙", 1},
        {"hp_max 0 from the server", record({{"srv_id", "mon"}, {"rid", 30001}, {"hp_max", 0}}),
         "mon", "M30001", "", "", 1},
        {"a partner at stage 3 and rebirth 2",
         record({{"srv_id", "pet"},
                 {"rid", 501},
                 {"name", "X"},
                 {"hp_max", 9},
                 {"specials", specials({{5, 3}, {7, 2}})}}),
         "pet", "P50100", "W50100", "[2转]X+3", 9},
        {"a partner at stage 3 without a partner row",
         record({{"srv_id", "pet"}, {"rid", 999}, {"name", "Y"}, {"specials", specials({{5, 3}})}}),
         "pet", "H30000", "", "Y+3", 1},
        {"an empty alternative model",
         record({{"srv_id", "pet"}, {"rid", 501}, {"specials", specials({{2, 1}})}}), "pet",
         "P50100", "", "", 1},
        {"a fate instrument", record({{"srv_id", "destiny"}, {"rid", 9}, {"name", "鼎"}}),
         "destiny", "D00009", "", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made directly from the record, with no battle around it: the fields compared here must
        // be complete once the constructor returns, before anything is put on screen.
        const auto f = std::make_shared<BattleRole>(c.record);
        EXPECT_EQ(f->type, c.type);
        EXPECT_EQ(f->res, c.res);
        EXPECT_EQ(f->weapon_res, c.weapon);
        EXPECT_EQ(f->name, c.name);
        EXPECT_EQ(f->hp_max, c.hpMax);
        // The percentage is worked out again from the fighter's own hp and hp_max. As the cases
        // expect an hp_max of at least 1, even for a server value of 0, the division is the branch
        // taken here.
        EXPECT_EQ(f->hpPercent(), f->hp_max > 0 ? 100.0 * f->hp / f->hp_max : 0);
    }
}

TEST_F(FighterTest, AWholeModelAppearanceMakesAMonsterWhateverTheOrderOfTheEntries) {
    // Fighters 8 and 9 list the model before and after their body, head and weapon entries.
    play(R"([{"send": 20015, "fields": {"fighter_list": [
        {"id": 8, "srv_id": "s1_1", "career": 1, "pos": 1, "group": 0, "hp_max": 10, "hp": 10,
         "animate_res": [{"ant_id": 0, "ant_val": "M30001", "dis_method": 2},
                         {"ant_id": 7, "ant_val": "R20000", "dis_method": 1},
                         {"ant_id": 8, "ant_val": "T10000", "dis_method": 1},
                         {"ant_id": 1, "ant_val": "W20000", "dis_method": 1}]},
        {"id": 9, "srv_id": "s1_1", "career": 1, "pos": 2, "group": 0, "hp_max": 10, "hp": 10,
         "animate_res": [{"ant_id": 7, "ant_val": "R20000", "dis_method": 1},
                         {"ant_id": 8, "ant_val": "T10000", "dis_method": 1},
                         {"ant_id": 1, "ant_val": "W20000", "dis_method": 1},
                         {"ant_id": 0, "ant_val": "M30001", "dis_method": 2}]}]}}])");
    // Both orders must end alike. If entries were simply applied one after the other, fighter 8
    // would pick up the weapon and head listed after its model, while fighter 9 would look right
    // by luck.
    for (int64_t id : {8, 9}) {
        SCOPED_TRACE(id);
        const BattleRole& f = *battle.fighter(id);
        EXPECT_EQ(f.type, "mon");
        EXPECT_TRUE(f.is_mon_res);
        EXPECT_EQ(f.res, "M30001");
        EXPECT_EQ(f.weapon_res, "");
        EXPECT_EQ(f.head_res, "");
    }
}

TEST_F(FighterTest, TheOtherSideStandsRightFacingLeftWithItsBuffPanelShifted) {
    const BattleRole& own = *battle.fighter(1);
    const BattleRole& enemy = *battle.fighter(2);
    EXPECT_EQ(own.obj_type, 1);
    EXPECT_EQ(enemy.obj_type, -1);
    // The second argument of pos2grid tells the own side from the other one. Fighter 2 stands on
    // slot 5 of the other side, hence false; with true the same slot would be looked up among the
    // own side's places.
    EXPECT_EQ(enemy.grid_pos, game::BattleGrid::pos2grid(5, false).value());
    EXPECT_GT(enemy.grid_pos.x, own.grid_pos.x);
    ASSERT_TRUE(own.buff_info_layer && enemy.buff_info_layer);
    EXPECT_DOUBLE_EQ(own.buff_info_layer->getPositionX(), 0);
    EXPECT_DOUBLE_EQ(enemy.buff_info_layer->getPositionX(), -363.75);
    EXPECT_FALSE(enemy.buff_info_layer->isVisible());
    EXPECT_EQ(enemy.spine_renderer->stand, "stand");
}

TEST_F(FighterTest, DeathsFallStandOrVanishByTheirCause) {
    BattleRole& big = *battle.fighter(2);    // a death effect
    BattleRole& small = *battle.fighter(3);  // the same, killed by itself
    BattleRole& own = *battle.fighter(1);    // no death effect, a revival-blocking buff
    // The buff goes straight into the list, without addBuff. After the death the list is empty but
    // is_disable_relieve is set, so the death has to look at the buffs before it drops them; the
    // other order would lose the block on reviving.
    game::BattleBuff blocked;
    blocked.magic_bid = 1;
    blocked.m_type = 2085;
    own.magic_list.push_back(blocked);
    small.self_kill = true;
    // Caught mid-reaction, so that a stand before the fall shows as a switch of its own.
    for (BattleRole* f : {&big, &small})
        game::SkillAct::setAnimation(f->spine_renderer, "hurt", true);
    // A few frames for the recorder to see "hurt". Without them the deaths would begin in the same
    // step and "hurt" would be missing from both expected histories.
    run(0.05);
    for (BattleRole* f : {&big, &small, &own})
        f->willDie();
    // Checked before another frame runs: willDie() marks the fighter at once, while the death
    // itself, is_die, is looked for after the next short run.
    EXPECT_TRUE(big.will_die);
    // Just over 1/30 s, about 0.043 s, is enough for the announced deaths to take effect, long
    // before their animations are over.
    run(1.0 / 30 + 0.01);
    EXPECT_TRUE(big.is_die && small.is_die && own.is_die);
    EXPECT_TRUE(own.magic_list.empty()) << "its buffs go";
    EXPECT_TRUE(own.is_disable_relieve);
    run(1.5);
    // The histories reach back to the "stand" of the set-up. Fighter 2 returns to "stand" before
    // "die"; for fighter 3 self_kill leaves that step out, and the forced "hurt" is what makes the
    // difference visible.
    EXPECT_EQ(actsOf(2), (std::vector<std::string>{"stand", "hurt", "stand", "die"}))
        << "stands, then falls";
    EXPECT_EQ(actsOf(3), (std::vector<std::string>{"stand", "hurt", "die"})) << "no stand first";
    EXPECT_FALSE(own.root()->isVisible()) << "blinked and vanished";
    EXPECT_FALSE(own.spine_renderer->hp_root->isVisible());
    EXPECT_FALSE(big.spine_renderer->hp_root->isVisible());
    // Darkening leaves the dead alone, the grey for the dead does not.
    big.setBlack(true);
    EXPECT_EQ(big.spine_renderer->black_type, std::optional<std::string>("setBlackDie"));
    // A second call on a dead fighter must change nothing about its state, since more than one
    // path may report the same death.
    big.died();
    EXPECT_TRUE(big.is_die) << "idempotent";
}

TEST_F(FighterTest, APlayThatSaysADeadTargetLivesRevivesItAtItsSlotAndWaitsForIt) {
    BattleRole& big = *battle.fighter(2);
    big.willDie();
    run(1.5);
    ASSERT_TRUE(big.is_die);
    // Moved off its slot on purpose. Otherwise the position check after the revival would pass
    // even if reviving never put the fighter back.
    big.root()->setPosition({0, 0});
    // 20013 opens round 1 and 20012 brings its plays, so the round numbers of the two must agree.
    // The blow carries is_target_die 0 and hp 250 for a target that is dead on the client: the
    // server's word wins and the target comes back with 250 HP.
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5}},
             {"send": 20012, "fields": {"round": 1, "skill_play": [
               {"order": 1, "user_id": 1, "skill_id": 10101, "magic_play": [
                 {"order": 1, "target_id": 2, "hit": 1, "hp_max": 1000, "hp": 250,
                  "is_target_die": 0, "magic_list": [{"magic_bid": 10101, "change_hp": 250}]}]}]}}])");
    run(1.6);  // the strike lands
    EXPECT_FALSE(big.is_die);
    EXPECT_EQ(big.hp, 250);
    EXPECT_EQ(big.root()->getPosition(), game::BattleGrid::gridPosToScreenPos(big.grid_pos));
    EXPECT_TRUE(big.spine_renderer->hp_root->isVisible());
    // ready_wait counts what the round still has to wait for. It goes to 1 with the revival and
    // back to 0 once the fade-in is over; a count left at 1 would hold up the round's end, and one
    // given back twice would end it early.
    EXPECT_EQ(battle.ready_wait, 1) << "its fade-in is waited for";
    run(1.5);
    EXPECT_EQ(battle.ready_wait, 0) << "and reported once";
    run(3);
    // The round's closing message goes out once, although the play and the revival finish at
    // different times.
    EXPECT_EQ(sent(20014), 1u);
}

TEST_F(FighterTest, ASecondTransformationIsIgnoredAndClearingKeepsTheDeadHidden) {
    BattleRole& big = *battle.fighter(2);
    big.changeRes("M30001");
    const auto first = big.spine_renderer->change_spine;
    ASSERT_TRUE(first);
    big.changeRes("H30000");
    // Compares the spine itself and not a model name, so building a new one for the second call
    // would fail here.
    EXPECT_EQ(big.spine_renderer->change_spine, first);
    big.willDie();
    run(1.5);
    // Taking the transformation away brings the fighter back to its own layers. That must not show
    // them again on a fighter that died meanwhile, so each layer is checked and not just the root.
    big.clearRes();
    EXPECT_FALSE(big.spine_renderer->change_spine);
    for (const auto& layer : big.spine_renderer->layers())
        EXPECT_FALSE(layer->isVisible());
}

TEST_F(FighterTest, TheBuffSummaryListsGroupsAndRoundsLeft) {
    BattleRole& big = *battle.fighter(2);
    game::BattleBuff lasting;
    lasting.bid = 50001;
    lasting.magic_bid = 50001;
    // 255 is the duration of a buff that lasts, as opposed to the 2 rounds of the unknown one
    // below.
    lasting.duration = 255;
    lasting.type = 1;
    big.magic_list.push_back(lasting);
    game::BattleBuff unknown;
    // No design row describes 777, so the summary falls back to a text made of the id, "效果:777",
    // and does not leave the buff out.
    unknown.bid = 777;
    unknown.duration = 2;
    unknown.type = 3;
    big.magic_list.push_back(unknown);
    // Set by hand because the buffs were pushed directly; addBuff would have kept these counts
    // itself. The keys are the buff types 1 and 3, each with one icon, and they bring up the two
    // headings expected below.
    big.buff_icon = {{1, 1}, {3, 1}};
    const std::string text = big.formatBuffStr();
    EXPECT_NE(text.find("减益效果"), std::string::npos);
    EXPECT_NE(text.find("控制效果"), std::string::npos);
    // The closing tag is part of the searched text, so a count of rounds written after the
    // description would break the match.
    EXPECT_NE(text.find("<div fontsize=18>\n         每回合掉血</div>"), std::string::npos)
        << "a lasting buff has no rounds";
    EXPECT_NE(text.find("效果:777"), std::string::npos);
    EXPECT_NE(text.find("出手顺序2"), std::string::npos);
}

// The server's formation slots are 1 to 10; one outside them must not put the fighter at the
// grid's origin, in the screen's corner.
TEST_F(FighterTest, AFighterOnASlotOutsideTheFormationStandsOnItsSidesFirstSlot) {
    struct Case {
        int64_t id, pos, group;
    };
    // Just past the last slot, below the first and far outside, spread over both groups so that
    // the fallback is seen on each side.
    const Case cases[] = {{20, 11, 1}, {21, 12, 0}, {22, -4, 1}, {23, 1000, 0}};
    Value list = Value::table();
    for (const Case& c : cases)
        list.append(record({{"id", c.id},
                            {"rid", 30001},
                            {"srv_id", "mon"},
                            {"pos", c.pos},
                            {"group", c.group},
                            {"hp_max", 10},
                            {"hp", 10}}));
    battle.addRoleList(list);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        const BattleRole* f = battle.fighter(c.id);
        ASSERT_TRUE(f);
        // Group 0 is the own side, so the fallback is slot 1 of the fighter's own half: fighter 20
        // with group 1 lands on the other side's first slot, fighter 21 on the own side's.
        EXPECT_EQ(f->grid_pos, game::BattleGrid::pos2grid(1, c.group == 0).value());
        EXPECT_EQ(f->pos, c.pos) << "the record keeps the server's slot";
    }
}

// A developer value in the device store names a skin every player shows on a test server.
class DebugSkinTest : public FighterTest {
  protected:
    void TearDown() override {
        FighterTest::TearDown();
        // The constants are a singleton that outlives the test. Left loaded, the platform name
        // would decide the skins of players in later tests as well.
        common::GlobalConstants::getInstance().reset();
    }
    // The store is filled and the edition loaded before the player enters a fight.
    const BattleRole& playerOn(const char* platformName) {
        common::SaveLocalData::getInstance().writeTableData(BattleRole::kDebugResKey,
                                                            Value("M30001"));
        common::EditionSwitches edition;
        edition.PLATFORM_NAME = platformName;
        common::GlobalConstants::getInstance().load(edition);
        // Career 2 has a model of its own and the appearance names just a weapon, so the result
        // tells the sources apart: M30001 from the store, R10200 from the career, W20000 from the
        // appearance.
        play(R"([{"send": 20015, "fields": {"fighter_list": [
            {"id": 8, "srv_id": "s1_1", "career": 2, "pos": 1, "group": 0, "hp_max": 10,
             "hp": 10, "animate_res": [{"ant_id": 1, "ant_val": "W20000", "dis_method": 1}]}]}}])");
        run(0.2);
        return *battle.fighter(8);
    }
};

TEST_F(DebugSkinTest, ATestServersPlayerShowsTheStoredSkinAsAMonsterModel) {
    const BattleRole& f = playerOn("demo");
    EXPECT_EQ(f.type, "mon");
    EXPECT_TRUE(f.is_mon_res);
    EXPECT_EQ(f.res, "M30001");
    EXPECT_EQ(f.weapon_res, "") << "the appearance's weapon is dropped too";
    EXPECT_FALSE(f.add_act_spine);
    ASSERT_TRUE(f.spine_renderer);
    // The record's fields could be right while the screen shows something else, so the model
    // actually loaded is checked too, along with the absence of a weapon on it.
    EXPECT_EQ(f.spine_renderer->spine_name, "M30001");
    EXPECT_FALSE(f.spine_renderer->weapon);
}

TEST_F(DebugSkinTest, ALiveServersPlayerKeepsItsCareerModel) {
    // The store holds the same skin as in the test before; the platform name alone differs and
    // must be enough to leave the stored value unused.
    const BattleRole& f = playerOn("live");
    EXPECT_EQ(f.type, "role");
    EXPECT_FALSE(f.is_mon_res);
    EXPECT_EQ(f.res, "R10200");
    EXPECT_EQ(f.weapon_res, "W20000");
    EXPECT_TRUE(f.add_act_spine);
}

}  // namespace
