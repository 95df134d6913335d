// A whole endless run over the loopback peer on the manual clock: the lobby asks the record and
// the friends' ranking, "进入挑战" enters the record's mode through the dungeon core, the
// dungeon scene closes the lobby, a fight shows the wave overlay, the result opens the
// settlement, whose button leaves the dungeon, and the lobby opens again on the field map.
#include <gtest/gtest.h>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/richlabel/rich_label.h"
#include "game/battle/battle.h"
#include "game/endless/endless_fixture.h"
#include "game/endless/view/endless_acc_panel.h"
#include "game/endless/view/endless_acc_rank_unit.h"
#include "game/endless/view/endless_battle_ui.h"
#include "game/endless/view/endless_main_panel.h"
#include "game/endless/view/endless_partner_rank.h"

namespace endless_testing {
namespace {

class EndlessRunTest : public EndlessTest {};

TEST_F(EndlessRunTest, ARunFromTheLobbyThroughAFightAndTheSettlementBackToTheLobby) {
    endless().openMainPanel(true);
    play(R"([{"expect": 13075, "fields": {"type": 0, "start_rank": 1, "end_rank": 6}},
             {"expect": 13074},)" +
         recordStep(2, 1, 120, 8, 0, 1, 0,
                    R"([{"partner_bid": 10001, "attr_id": 105, "attr_val": 10}])") +
         R"(, {"send": 13075, "fields": {"type": 0, "rank_list": [)" + rankRow(1, 8, "乙", 2, 130) +
         ", " + rankRow(2, 7, "甲", 1, 120) + "]}}]");
    advance(0.5);
    const auto panel = endless().mainPanel();
    ASSERT_TRUE(panel && panel->isOpen());
    EXPECT_EQ(panel->content()->rankPage()->shownRows().size(), 2u);
    EXPECT_EQ(textOf(panel->getWindow(), "max_wave"), "120");

    tap(findIn(panel->getWindow(), "enter_btn").get());
    play(R"([{"expect": 13000, "fields": {"dung_bid": 50501}},
             {"send": 13000, "fields": {"tips": 1, "msg": "进入副本成功"}}])");
    enterMap(5001);
    EXPECT_FALSE(panel->isOpen()) << "the dungeon scene closes the lobby";
    EXPECT_FALSE(endless().mainPanel());

    // The fight: each 13077 redraws the overlay on the battle view.
    play(battle_testing::kFightData);
    run(0.2);
    play(R"([{"send": 13077, "fields": {"type": 2, "wave": 1, "rank": 9, "per_name": "乙",
               "per_type": 2, "per_wave": 130, "assets": [{"assets_code": 2, "val": 300}]}}])");
    const auto overlay = endless().battleOverlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->getParent(), battle.battle_view().get());
    EXPECT_EQ(textOf(overlay, "wave"), "1");
    EXPECT_NEAR(overlay->lastAngle(), game::EndlessBattleUI::ringAngle(1), 1e-9);
    EXPECT_NE(overlay->rankText()->getString().find("130波"), std::string::npos);
    play(R"([{"send": 20020, "fields": {"result": 0}}])");
    run(3);
    EXPECT_FALSE(model().getRoundData());
    EXPECT_FALSE(endless().battleOverlay());

    // The result: the settlement over everything, the own row marked.
    const int covered = common::GlobalConstants::getInstance().backviewnum__;
    play(R"([{"send": 13078, "fields": {"type": 2, "wave": 1, "rank": 7, "add_rank": 1,
               "assets": [{"assets_code": 2, "val": 300}], "rank_list": [)" +
         rankRow(6, 8, "乙", 2, 130) + ", " + rankRow(7, 7, "甲", 2, 121) + "]}}]");
    const auto acc = endless().accPanel();
    ASSERT_TRUE(acc);
    EXPECT_EQ(common::GlobalConstants::getInstance().backviewnum__, covered + 1);
    advance(0.2);
    EXPECT_EQ(acc->ownPlace(), 2);
    ASSERT_TRUE(acc->getUnits().at(2)->isSelected());
    EXPECT_EQ(acc->exitButton()->getLabel()->getString(), "退出副本");

    tap(findIn(acc, "exit_btn").get());
    play(R"([{"expect": 13001}, {"send": 13001, "fields": {"tips": 1, "msg": "已退出副本"}}])");
    EXPECT_FALSE(endless().accPanel());
    ASSERT_TRUE(endless().mainPanel());
    EXPECT_TRUE(endless().mainPanel()->isOpen()) << "the lobby opens again";
    EXPECT_EQ(common::GlobalConstants::getInstance().backviewnum__, covered + 1)
        << "the settlement gave its cover back; the lobby, full screen, covers";
    enterMap(1001);
    EXPECT_TRUE(endless().mainPanel()->isOpen()) << "leaving the dungeon keeps the lobby";
    EXPECT_EQ(requests(13074).size(), 2u) << "the reopened lobby asks the record again";
    EXPECT_EQ(requests(13000).size(), 1u);
}

}  // namespace
}  // namespace endless_testing
