// A team tower floor from the window to the result over the loopback peer: the leader's
// window commands, the entry, the side bar and its patrol, a recorded battle, the floor's
// result screen and the way out, with every command the client sent counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/custom_button.h"
#include "game/demontower/demon_tower_level.h"
#include "game/demontower/demon_tower_side_ui.h"
#include "game/demontower/demon_tower_view.h"
#include "game/demontower/tower_fixture.h"
#include "game/dungeon/auto_fight.h"
#include "game/dungeon/dung_ui_win.h"
#include "game/dungeon/dungeon_const.h"

namespace {

using engine::Value;

// One round: the own role fells both monsters and the server ends the fight.
constexpr const char* kWinningRound = R"([
  {"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5, "order_list": [{"id": 1}]}},
  {"send": 20012, "fields": {"round": 1, "is_quit": 1,
    "skill_play": [{"order": 1, "user_id": 1, "skill_id": 10101, "user_anger": 30,
      "magic_play": [
        {"order": 1, "target_id": 2, "hit": 1, "hp_max": 1000, "hp": 0, "is_target_die": 1,
         "magic_list": [{"magic_bid": 10101, "change_hp": -1000}]},
        {"order": 2, "target_id": 3, "hit": 1, "hp_max": 500, "hp": 0, "is_target_die": 1,
         "magic_list": [{"magic_bid": 10101, "change_hp": -500}]}]}]}}
])";

using TeamTowerRunTest = tower_testing::TowerTest;

TEST_F(TeamTowerRunTest, ALeaderClearsAFloorWithTheTeamFollowingTheWindow) {
    setRole("lev", Value(60));
    enterMap(1001);
    inTeam(true);

    // The window: the tower goes to the team, the pass list proposes a floor, the leader picks.
    tower.openView();
    play(R"([{"expect": 13034, "fields": {"dung_bid": 40001}},
             {"send": 13034, "fields": {"dung_bid": 40001, "CengList": [
               {"ceng": 1, "count": 2, "can_get": 0, "is_get": 1},
               {"ceng": 2, "count": 0, "can_get": 0, "is_get": 0}]}}])");
    game::DemonTowerView& view = tower.getView();
    ASSERT_TRUE(view.pre_sel_item);
    EXPECT_EQ(view.pre_sel_item->level, 2);
    tap(view.item_list[2]->getRootWnd().get());
    EXPECT_EQ(tower.getCacheFloor(1), 3);
    // A command from the server is obeyed and not sent back.
    play(R"([{"send": 13036, "fields": {"key": 2, "value": 2}}])");
    EXPECT_EQ(view.pre_sel_item->level, 2);
    EXPECT_EQ(commands(), (std::vector<std::string>{"3 1", "2 3"}));

    // The entry: the floor in the cache goes with 13020; the scene change closes the window.
    tap(view.enter_btn->getRoot());
    play(R"([{"expect": 13020, "fields": {"dung_bid": 40001}},
             {"send": 13020, "fields": {"tips": 1, "msg": "进入镇妖塔"}}])");
    EXPECT_EQ(requests(13020).at(0)["args"][1]["value"].toInt(), 2);
    EXPECT_EQ(lastToast(), "进入镇妖塔");
    enterMap(21000);
    EXPECT_FALSE(tower.getViewIsOpen());
    EXPECT_EQ(commands().size(), 2u) << "no close command from inside the tower";

    // The side bar and the leader's patrol.
    play(R"([{"send": 13032, "fields": {"dung_bid": 40001, "floor": 2,
               "BossList": [{"boss_bid": 18202, "kill_num": 0, "max_num": 1}]}}])");
    game::DemonTowerSideUI* side = tower.getSideUi();
    ASSERT_TRUE(side);
    EXPECT_EQ(side->title_label->getString(), "镇妖塔-第二层");
    EXPECT_EQ(tower.getUseFloor(40001), 2);
    tap(side->auto_btn->getRoot());
    play(R"([{"expect": 10221}])");
    EXPECT_TRUE(game::AutoFight::getInstance().isAuto());

    // The recorded battle; the won fight redraws the side bar with the server's new count.
    play(battle_testing::kFightData);
    run(0.2);
    EXPECT_FALSE(side->isVisible()) << "hidden while the battle is on";
    play(R"([{"send": 13032, "fields": {"dung_bid": 40001, "floor": 2,
               "BossList": [{"boss_bid": 18202, "kill_num": 1, "max_num": 1}]}}])");
    play(kWinningRound);
    run(8);
    play(R"([{"expect": 20014}, {"send": 20020, "fields": {"result": 1}}])");
    play(R"([{"send": 13033, "fields": {"floor": 2, "round": 1, "time": 12, "rank": 1,
                                         "output": 1500}}])");
    run(1.2);
    EXPECT_TRUE(side->isVisible());
    EXPECT_EQ(side->boss_label->getString(), "首领18202（击杀1/1）");
    ASSERT_TRUE(ctrl.win_ui && ctrl.win_ui->isOpen()) << "the floor's result screen";
    step(0.5);
    EXPECT_EQ(ctrl.win_ui->getFbType(), game::DungeonConst::AccName::DEMONTOWER_FB);
    EXPECT_EQ(ctrl.acc_data["bid"].toInt(), 40001);
    EXPECT_EQ(ctrl.acc_data["output"].toInt(), 1500);

    // Back on a field map the side bar goes; the window opens again for the next choice.
    ctrl.win_ui->close();
    enterMap(1001);
    EXPECT_FALSE(tower.getSideUi());
    tower.openView();
    EXPECT_EQ(commands(), (std::vector<std::string>{"3 1", "2 3", "3 1"}));
    view.close();
    EXPECT_EQ(commands().back(), "4 0") << "the leader's close goes to the team";
    EXPECT_EQ(commands().size(), 4u);
}

}  // namespace
