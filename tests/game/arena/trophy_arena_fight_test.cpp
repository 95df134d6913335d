// Trophy-arena fights from a recorded battle over the loopback peer: the window closes when the
// fight is accepted, the result waits for the battle screen and its finish screen, and the way
// back leads to the arena window. Also the reward popup as other features open it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/arena_display_reward.h"
#include "common/award_item.h"
#include "common/richlabel/rich_label.h"
#include "game/arena/arena_fixture.h"
#include "game/arena/arena_panel.h"
#include "game/arena/trophy_arena_events.h"
#include "game/arena/trophy_result_panel.h"
#include "game/game_events.h"

namespace {

using arena_testing::arenaState;
using engine::Value;
using Strings = std::vector<std::string>;

constexpr const char* kFightHighLight = "ARENA_HIGHT_LIGHT_EVENT";

std::string result(const char* name) {
    return std::string(R"({"send": 11310, "fields": {"my_trophy": 110, "my_hurt": 500,
        "my_hero_hurts": [], "trid": 9, "tsrv_id": "s2_1", "tname": ")") +
           name + R"(", "tcareer": 1, "tsex": 1, "tlev": 40, "target_trophy": 90,
        "target_hurt": 200, "target_hero_hurts": [], "result": 1, "trophy": 10, "desc": "胜"}})";
}

class TrophyArenaFightTest : public arena_testing::ArenaFightTest {
  protected:
    void SetUp() override {
        ArenaFightTest::SetUp();
        play("[" + arenaState(100) +
             R"(, {"send": 11301, "fields": {"lev": 1, "num": 0, "rise_send_lev": 0}}])");
        ctrl.openView();
        // At each arena event: was the result panel open then?
        services::GlobalEvent::getInstance().Bind(
            kFightHighLight,
            [this](const services::EventArgs&) { lightWithResult.push_back(resultOpen()); });
        events.clear();
    }
    bool resultOpen() const { return ctrl.getResultPanel() && ctrl.getResultPanel()->isOpen(); }
    bool windowOpen() const { return ctrl.getView() && ctrl.getView()->isOpen(); }

    std::vector<bool> lightWithResult;
};

TEST_F(TrophyArenaFightTest, AChallengesResultWaitsForTheFinishScreenAndLeadsBack) {
    ctrl.send_11302(2);
    play(R"([{"expect": 11302, "fields": {"id": 2}},
             {"send": 11302, "fields": {"code": 1, "msg": "挑战开始"}}])");
    EXPECT_FALSE(windowOpen()) << "the fight closes the window";

    play(battle_testing::kFightData);
    run(0.2);
    ASSERT_TRUE(battle.inFight());
    // The server decided the fight: two results while it plays, the later one counts.
    play("[" + result("先") + "," + result("乙") + "]");
    EXPECT_FALSE(resultOpen()) << "not over the battle";
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    run(0.5);
    EXPECT_TRUE(battle.show_finish_ui);
    EXPECT_FALSE(resultOpen()) << "not over the finish screen";
    EXPECT_FALSE(windowOpen());

    run(1.0);
    EXPECT_EQ(exits, std::vector<bool>{true});
    ASSERT_TRUE(resultOpen());
    EXPECT_EQ(ctrl.getResultPanel()->shown["tname"].toText(), "乙");
    EXPECT_FALSE(windowOpen()) << "the window waits for the result panel";
    EXPECT_EQ(ctrl.willOpenView(), 1);

    ctrl.getResultPanel()->close();
    EXPECT_TRUE(windowOpen());
    EXPECT_EQ(ctrl.getView()->index, 1);
    EXPECT_FALSE(ctrl.willOpenView());
    EXPECT_TRUE(ctrl.heldResult().isNil());
}

TEST_F(TrophyArenaFightTest, ARevengeLightsAtTheExitThenShowsItsResult) {
    ctrl.send_11306(9, "s2_1");
    play(R"([{"expect": 11306, "fields": {"rid": 9, "srv_id": "s2_1"}},
             {"send": 11306, "fields": {"code": 1, "msg": "", "rid": 9, "srv_id": "s2_1"}}])");
    EXPECT_FALSE(windowOpen());
    lightWithResult.clear();
    events.clear();
    play(battle_testing::kFightData);
    run(0.2);
    play("[" + result("乙") + R"(, {"send": 20020, "fields": {"result": 0}}])");
    run(1.5);
    EXPECT_EQ(exits, std::vector<bool>{false});
    EXPECT_EQ(events, Strings{kFightHighLight});
    EXPECT_EQ(lightWithResult, std::vector<bool>{false}) << "the event fires before the panel";
    EXPECT_TRUE(resultOpen());
    EXPECT_FALSE(ctrl.willFireEvent());

    ctrl.getResultPanel()->close();
    EXPECT_TRUE(windowOpen());
    EXPECT_EQ(ctrl.getView()->index, 1);
}

TEST_F(TrophyArenaFightTest, APromotionFightReopensThePromotionTabAtItsExit) {
    ctrl.send_11303();
    play(R"([{"expect": 11303}, {"send": 11303, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_FALSE(windowOpen());
    play(R"([{"send": 11304, "fields": {"code": 1, "num": 1, "lev": 1}}])");
    events.clear();
    fightToTheEnd();
    run(1.5);
    EXPECT_TRUE(windowOpen());
    EXPECT_EQ(ctrl.getView()->index, 2);
    EXPECT_FALSE(ctrl.willOpenView());
    EXPECT_FALSE(ctrl.willFireEvent());
    EXPECT_EQ(events, (Strings{kFightHighLight, kFightHighLight, kFightHighLight}))
        << "the window's build and open, then the note";
    EXPECT_FALSE(resultOpen());
    EXPECT_EQ(ctrl.getRiseInfo()->num, 1);
}

// The arena asked for a fight, the connection went and the fight never came: the next fight,
// of another feature, takes none of the arena's notes.
TEST_F(TrophyArenaFightTest, AnotherFeaturesFightLeavesTheArenasNotesAlone) {
    ctrl.send_11303();
    play(R"([{"expect": 11303}, {"send": 11303, "fields": {"code": 1, "msg": ""}}])");
    reconnect();
    events.clear();
    fightToTheEnd();
    run(1.5);
    EXPECT_EQ(exits.size(), 1u);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(windowOpen()) << "no arena window over the other fight's end";
    EXPECT_EQ(ctrl.willOpenView(), 2);
}

// The server accepted an arena fight that then never began: the wait for it ends after its
// time, so a fight of another feature much later neither reopens the arena window nor lights it.
TEST_F(TrophyArenaFightTest, AnAcceptedFightThatNeverBeginsLeavesALaterFightAlone) {
    struct Case {
        const char* name;
        void (*ask)(game::TrophyArenaCtrl&);
        const char* script;
    };
    const Case cases[] = {
        {"promotion", [](game::TrophyArenaCtrl& c) { c.send_11303(); },
         R"([{"expect": 11303}, {"send": 11303, "fields": {"code": 1, "msg": ""}}])"},
        {"revenge", [](game::TrophyArenaCtrl& c) { c.send_11306(9, "s2_1"); },
         R"([{"expect": 11306, "fields": {"rid": 9, "srv_id": "s2_1"}},
             {"send": 11306, "fields": {"code": 1, "msg": "", "rid": 9, "srv_id": "s2_1"}}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.ask(ctrl);
        play(c.script);
        ASSERT_FALSE(windowOpen());
        run(31);
        events.clear();
        exits.clear();
        fightToTheEnd();
        run(1.5);
        EXPECT_EQ(exits.size(), 1u);
        EXPECT_TRUE(events.empty()) << "no arena event at the other fight's end";
        EXPECT_FALSE(windowOpen()) << "no arena window over the other fight's end";
    }
}

// Other features reach the one popup of the run through their links, unchanged: the forge's
// artifact decomposition, the bag's gift answer, the partner-arrival alert's close.
TEST_F(TrophyArenaFightTest, OtherFeaturesOpenTheOneRewardPopup) {
    EXPECT_FALSE(ctrl.rewardPanelIsOpen());
    play(
        R"([{"send": 10502, "fields": {"bag_code": 6, "items": [{"id": 9, "bid": 1040, "pos": 0}]}},
             {"send": 17715, "fields": {"tips": 1, "msg": "分解成功", "bag_code": 6, "item_id": 9,
                                        "list": [{"item_bid": 10001, "cnt": 4}]}}])");
    ASSERT_TRUE(ctrl.rewardPanelIsOpen());
    const auto popup = ctrl.getDisplayRewardPanel();
    EXPECT_EQ(popup->title_label->getString(), "伙伴神器分解返还材料");
    run(1.0);
    ASSERT_EQ(popup->itemList().size(), 1u);
    EXPECT_EQ(popup->itemList()[0]->bid, 10001);

    // The bag's reward answer replaces what it shows, in the same object.
    play(R"([{"send": 10582, "fields": {"item_id": 0, "item_bid": 0, "type": 0,
               "item_list": [{"bid": 10003, "cnt": 2}, {"bid": 10001, "cnt": 1}],
               "extra_items": []}}])");
    EXPECT_EQ(ctrl.getDisplayRewardPanel(), popup);
    EXPECT_EQ(base::FeatureLinks::call("TrophyArenaCtrl.getDisplayRewardPanel")
                  .toObject<common::ArenaDisplayReward>(),
              popup);
    run(1.0);
    std::vector<int64_t> shown;
    for (const auto& cell : popup->itemList())
        if (cell->getRoot()->isVisible()) shown.push_back(cell->bid);
    EXPECT_EQ(shown, (std::vector<int64_t>{10003, 10001}));

    base::FeatureLinks::call("TrophyArenaCtrl.closeDisplayReward");
    EXPECT_FALSE(ctrl.rewardPanelIsOpen());
    ctrl.closeView();
    base::FeatureLinks::call("TrophyArenaCtrl.openView", {Value(2)});
    EXPECT_TRUE(windowOpen());
    EXPECT_EQ(ctrl.getView()->index, 2);
}

}  // namespace
