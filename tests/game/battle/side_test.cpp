/*
 * Plays server messages into a battle screen, taps its nodes by name and checks what appears, what
 * is requested and which toasts come up. The cases cover the retreat button, the formation
 * buttons, the healing reduction buttons and the controls of a watched live contest. Tables and
 * feature links are filled before the fight starts, so the screen finds them when it builds its
 * side controls. The fight's JSON then decides which side is the player's own, and the later
 * checks follow from that.
 */
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "common/richlabel/rich_text_escape.h"
#include "engine/widgets/edit_box.h"
#include "game/battle/battle.h"
#include "game/battle/screen_fixture.h"

namespace {

using battle_testing::json;
using engine::Value;
using game::Battle;

// Logs in at level 30 before each case and leaves starting the fight to the case, because several
// must replace tables or fill links first.
class SideButtonsTest : public battle_testing::BattleScreenTest {
  protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        login(30);
    }
};

// The button follows is_quit of each round's message: 1 in round 1 shows it, 0 in round 2 hides it
// again.
TEST_F(SideButtonsTest, TheRetreatFollowsTheRoundsAndAsksBeforeItLeaves) {
    startFight();
    play(R"([{"send": 20012, "fields": {"round": 1, "is_quit": 1, "skill_play": []}}])");
    EXPECT_TRUE(shown("exit_bt_btn"));
    play(R"([{"send": 20012, "fields": {"round": 2, "is_quit": 0, "skill_play": []}}])");
    EXPECT_FALSE(shown("exit_bt_btn"));

    // Brings the button back without another round message, since round 2 has just hidden it and a
    // hidden button could not be tapped.
    view()->enableExit(true);
    // Drops the 20023 requests sent so far, so the counts below cover these taps alone.
    requests(20023);
    tapNode(find("exit_bt_btn"));
    ASSERT_TRUE(findText("消耗挑战次数"));
    tapNode(findText("取消"));
    EXPECT_TRUE(requests(20023).empty()) << "cancelling sends nothing";
    // Cancelling closed the question without leaving, so the button has to be tapped again before
    // the confirm choice can be found.
    tapNode(find("exit_bt_btn"));
    tapNode(findText("确定"));
    EXPECT_EQ(requests(20023).size(), 1u);
}

// The attacking side is the player's here, because the own fighter 1 is in group 0. Formation type
// 1 at level 0 is therefore the own one, and type 2 at level 4 is the other side's.
TEST_F(SideButtonsTest, FormationButtonsShowTheirSideAndTheBonusByPosition) {
    // The link answers with pairs of position and bonus text. Position 5 has a fighter and
    // position 3 has none, which covers both forms of a line in the panel.
    base::FeatureLinks::fill("FormPosAttr.form2attr", [](const std::vector<Value>&) {
        return json(R"([[5, "攻击+5%"], [3, "防御+3%"]])");
    });
    replaceTable("FormationType", json(R"({"2": {"name": "锋矢阵"}})"));
    // Both fighters stand at position 5 in different groups, so a lookup by position alone could
    // pick the wrong name. The enemy's name contains markup to show that it is escaped before it
    // enters the rich text.
    startFight(R"([])", R"({"atk_formation_type": 1, "atk_formation_lev": 0,
                            "def_formation_type": 2, "def_formation_lev": 4,
                            "fighter_info_list": [
          {"id": 1, "rid": 7, "srv_id": "s1_3", "name": "甲", "pos": 5, "group": 0,
           "hp_max": 100, "hp": 100},
          {"id": 2, "rid": 0, "srv_id": "mon", "name": "<div>妖</div>", "pos": 5, "group": 1,
           "hp_max": 100, "hp": 100}]})");
    EXPECT_FALSE(find("form_btn_own")) << "a formation of level 0 has no button";
    ASSERT_TRUE(find("form_btn_other"));
    EXPECT_NE(findText("Lv.4"), nullptr);

    tapNode(find("form_btn_other"));
    const auto text = find("form_text");
    ASSERT_TRUE(text);
    // From here on this local string hides the fixture's shown() method, so the visibility checks
    // below go through find() and isVisible().
    const std::string shown = text->describe();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // level and formation name open the text.
    EXPECT_EQ(shown.rfind("<div fontcolor=#ffff00>4级锋矢阵</div>\n", 0), 0u);
    EXPECT_NE(shown.find("5号位<div fontcolor=#00ffff>" + common::escapeRichText("<div>妖</div>") +
                         "</div>:<div fontcolor=#00ff00>攻击+5%</div>"),
              std::string::npos)
        << "the fighter's name shows as text: " << shown;
    // A position without a fighter keeps its line, with an empty name between the colour tags.
    EXPECT_NE(shown.find("3号位<div fontcolor=#00ffff></div>"), std::string::npos);
    EXPECT_TRUE(find("info_layer")->isVisible());
    // The panel closes by itself within 2.1 s, with no further tap.
    step(2.1);
    EXPECT_FALSE(find("info_layer")->isVisible());
}

TEST_F(SideButtonsTest, HealingReductionButtonsListTheReducedSupportsInOrder) {
    // The row is picked by the number of reduced supports on a side. Count 2 is shown with a rate
    // of 800 out of 1000, so healing drops by 1000 - 800 = 200, the 20% expected in the tips.
    // Count 1 has is_show 0.
    replaceTable("RoleCareerCureRate",
                 json(R"({"1": {"is_show": 0, "rate": 900}, "2": {"is_show": 1, "rate": 800}})"));
    const char* support = R"({"id": %d, "rid": %d, "srv_id": "s1_3", "name": "%s", "pos": %d,
        "group": 0, "career": 4, "specials": [{"key": 11, "val": 1}], "hp_max": 9, "hp": 9})";
    char a[256], b[256];
    // The fighter listed first, with the lower id, stands at position 5 and the next at 2.
    // Ascending positions in the tips can then come from neither list order nor id order. A
    // support that outgrew the 256 bytes would be cut off and break the JSON.
    std::snprintf(a, sizeof a, support, 3, 30, "乙", 5);
    std::snprintf(b, sizeof b, support, 4, 40, "丙", 2);
    startFight(R"([])", std::string(R"({"fighter_info_list": [
          {"id": 1, "rid": 7, "srv_id": "s1_3", "name": "甲", "pos": 1, "group": 0,
           "hp_max": 100, "hp": 100},
          {"id": 2, "rid": 0, "srv_id": "mon", "name": "妖", "pos": 5, "group": 1,
           "hp_max": 100, "hp": 100}, )") +
                            a + ", " + b + "]}");
    view()->checkCureIconShow();
    ASSERT_TRUE(shown("leftCureBtn"));
    // Side 1 has no reduced support, so its button is not even created.
    EXPECT_FALSE(find("rightCureBtn"));

    tapNode(find("leftCureBtn"));
    const auto tips = findText("上场辅助");
    ASSERT_TRUE(tips);
    const std::string text = tips->describe();
    EXPECT_NE(text.find("2名</div>，治疗结果衰减："), std::string::npos)
        << "the count's colour closes: " << text;
    const size_t two = text.find("2号位");
    const size_t five = text.find("5号位");
    // Both positions must be found before they are compared: npos is the largest size_t, so a
    // missing position 5 would still pass the less-than check.
    ASSERT_NE(two, std::string::npos);
    ASSERT_NE(five, std::string::npos);
    EXPECT_LT(two, five) << "positions in ascending order";
    EXPECT_NE(text.find("治疗结果-20%"), std::string::npos);

    // One of the two leaves the count at 1, whose row hides the button.
    for (auto& [id, fighter] : Battle::getInstance().all_obj) {
        if (id == 4) fighter->isReduceBorn = false;
    }
    // The button is brought up to date by this call, so it has to follow the changed flag.
    view()->checkCureIconShow();
    EXPECT_FALSE(shown("leftCureBtn"));
}

// The player and the screen number the sides as the wire does (0 and 1); here the player
// defends (side 1) against a side 0 whose two supports had their entrance reduced.
TEST_F(SideButtonsTest, ThePlayerAndTheScreenNumberTheSidesAsTheServerDoes) {
    // The attacking formation, type 2 at level 3, now belongs to the opponents, because the player
    // is in group 1. Its button must still be the one named as the other side's.
    base::FeatureLinks::fill("FormPosAttr.form2attr",
                             [](const std::vector<Value>&) { return json(R"([[4, "攻击+4%"]])"); });
    replaceTable("FormationType", json(R"({"2": {"name": "锋矢阵"}})"));
    replaceTable("RoleCareerCureRate", json(R"({"2": {"is_show": 1, "rate": 800}})"));
    const char* support = R"({"id": %d, "rid": %d, "srv_id": "s2_1", "name": "%s", "pos": %d,
        "group": 0, "career": 4, "specials": [{"key": 11, "val": 1}], "hp_max": 9, "hp": 9})";
    char a[256], b[256];
    std::snprintf(a, sizeof a, support, 3, 30, "乙", 4);
    std::snprintf(b, sizeof b, support, 4, 40, "丙", 2);
    startFight(R"([])", std::string(R"({"atk_formation_type": 2, "atk_formation_lev": 3,
        "def_formation_type": 1, "def_formation_lev": 0, "fighter_info_list": [
          {"id": 1, "rid": 7, "srv_id": "s1_3", "name": "甲", "pos": 1, "group": 1,
           "hp_max": 100, "hp": 100, "anger": 6}, )") +
                            a + ", " + b + "]}");
    Battle& battle = Battle::getInstance();
    // The side number is kept as sent, while obj_type below tells own from enemy. Group 1 is thus
    // TYPE_ROLE in this fight and group 0 is TYPE_ENEMY.
    EXPECT_EQ(battle.group, 1);
    ASSERT_TRUE(battle.fighter(1));
    EXPECT_TRUE(battle.fighter(1)->is_main_role);
    EXPECT_EQ(battle.fighter(1)->obj_type, game::BattleConf::TYPE_ROLE)
        << "the own side stands left";
    EXPECT_EQ(battle.fighter(3)->obj_type, game::BattleConf::TYPE_ENEMY);
    // The own fighter's anger of 6 from the fight data is the value read here.
    EXPECT_EQ(battle.lingli, 6);

    view()->checkCureIconShow();
    EXPECT_TRUE(shown("rightCureBtn")) << "the other side's reduced supports";
    EXPECT_FALSE(shown("leftCureBtn"));
    ASSERT_TRUE(find("form_btn_other"));
    tapNode(find("form_btn_other"));
    ASSERT_TRUE(find("form_text"));
    // Position 4 is held by fighter 3 of group 0, so the name proves that the panel looked up the
    // opponents' group.
    EXPECT_NE(find("form_text")->describe().find("4号位<div fontcolor=#00ffff>乙</div>"),
              std::string::npos)
        << "the other side's names: " << find("form_text")->describe();
}

// Two links stand for a stored flag that the screen reads and writes, and two others record what
// would go to the server.
TEST_F(SideButtonsTest, ALiveContestViewAddsBulletCommentsOnceAndTheSwitchTalksToTheServer) {
    bool live = true;
    std::vector<std::string> calls;
    base::FeatureLinks::fill("GoldRaceCtrl.getInstantViewState",
                             [&](const std::vector<Value>&) { return Value(live); });
    base::FeatureLinks::fill("GoldRaceCtrl.setInstantViewState", [&](const std::vector<Value>& a) {
        live = a.at(0).truthy();
        return Value();
    });
    for (const char* link : {"GoldRaceCtrl.send21719", "GoldRaceCtrl.send21710"}) {
        const std::string name = link;
        base::FeatureLinks::fill(name, [&calls, name](const std::vector<Value>& a) {
            // Keeps the last five characters of the link's name and the first argument, so
            // send21719 called with 1 is logged as "21719 1".
            calls.push_back(name.substr(name.size() - 5) + " " + a.at(0).toText());
            return Value();
        });
    }
    // This reply comes before both watched fights, so the second differs from the first by the
    // spent flag and not by how it was entered.
    play(R"([{"send": 20016, "fields": {"code": 1, "msg": ""}}])");
    startFight();
    EXPECT_EQ(calls, std::vector<std::string>{"21719 1"});
    EXPECT_FALSE(live) << "the flag is spent";
    ASSERT_TRUE(find("danmu_check"));

    calls.clear();
    // The switch starts on, as entering has already sent 1, so two taps send 0 and then 1.
    tapNode(find("danmu_check"));
    tapNode(find("danmu_check"));
    EXPECT_EQ(calls, (std::vector<std::string>{"21719 0", "21719 1"}));

    calls.clear();
    takeToasts();
    // The input is still empty, so this tap ends in a toast. The exact list of calls checked
    // further down also proves that it sent nothing.
    tapNode(find("danmu_send"));
    EXPECT_EQ(takeToasts(), std::vector<std::string>{"请输入弹幕内容"});
    auto box = std::dynamic_pointer_cast<engine::EditBox>(find("danmu_input"));
    box->setText("加油");
    tapNode(find("danmu_send"));
    EXPECT_EQ(calls, std::vector<std::string>{"21710 加油"});
    EXPECT_EQ(box->getText(), "");

    // Ends the first fight and gives its screen 1.1 s to go before the next one is entered.
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    step(1.1);
    play(R"([{"send": 20016, "fields": {"code": 1, "msg": ""}}])");
    startFight();
    EXPECT_FALSE(find("danmu_check")) << "the next watched battle has none";
}

}  // namespace
