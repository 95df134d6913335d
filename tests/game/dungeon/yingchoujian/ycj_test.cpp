// The eagle gorge lobby and its in-dungeon panel over the loopback peer: counters, the best
// wave, the wave timer's countdown, waves and blood held to the table's maxima, and patrol.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/richlabel/rich_label.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text_atlas.h"
#include "game/dungeon/auto_fight.h"
#include "game/dungeon/ui/fb_team_ui.h"
#include "game/dungeon/ui_fixture.h"
#include "game/dungeon/yingchoujian/ycj_main_ui.h"
#include "game/dungeon/yingchoujian/ycj_side_ui.h"
#include "game/server_paths.h"
#include "services/global_event.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using testing_support::record;

// Every test starts from the tables set here. Expected numbers such as 2/2, 3/10 or 250/1000 come
// from these rows, so changing a value here means recalculating the assertions below.
class YcjTest : public dungeon_testing::DungeonUiTest {
  protected:
    void SetUp() override {
        DungeonUiTest::SetUp();
        // replaceTable is given a whole table, so the existing Dungeon rows are copied first and
        // 40001 is then set over them. Passing the new row alone would drop the other dungeons.
        Value dungeons = Value::table();
        base::Config::get("Dungeon").forEach(
            [&](const engine::Key& k, const Value& row) { dungeons.set(k, row); });
        dungeons.set(40001, record({{"dung_id", Value(40001)},
                                    {"type", Value(8)},
                                    {"type_team", Value(2)},
                                    {"team_confirm", Value(1)},
                                    {"hard", Value(3)},
                                    {"desc", Value("守护")},
                                    {"show_drop", Value::array({Value(10001), Value(10003)})}}));
        testing_support::ConfigTest::replaceTable("Dungeon", dungeons);
        Value kinds = Value::table();
        // Type 8 lists a single dungeon, which is why the lobby must settle on 40001 without being
        // told which one to show.
        kinds.set(8, Value::array({Value(40001)}));
        testing_support::ConfigTest::replaceTable("DungeonTypeDung", kinds);
        Value groups = Value::table();
        // The group number 48000, not the dungeon's 40001, is the bid that the 13005 exchange
        // carries in the lobby test.
        groups.set(8, 48000);
        testing_support::ConfigTest::replaceTable("TypeGroup", groups);
        other(1000);
        Value waves = Value::table();
        // Only waves 3 and 10 have rows, with three items and one item. The different lengths let
        // a test move from a longer list to a shorter one and see what happens to the spare cells.
        waves.set(3, record({{"item", Value::array({Value(10001), Value(10003), Value(10005)})}}));
        waves.set(10, record({{"item", Value::array({Value(10007)})}}));
        testing_support::ConfigTest::replaceTable("YCJ", waves);
    }
    // Rewrites the entire YcjOther record, so limit and max_wave are repeated with the same values
    // and only npc_hp varies. A test may call it again while a panel is open.
    static void other(int64_t npcHp) {
        testing_support::ConfigTest::replaceTable(
            "YcjOther",
            record({{"limit", Value(2)}, {"max_wave", Value(10)}, {"npc_hp", Value(npcHp)}}));
    }
    // Looks the view up afresh on each call, so after openYCJFb(false) the result is null instead
    // of a pointer that keeps the closed lobby alive.
    std::shared_ptr<game::YCJMainUI> lobby() const {
        return ctrl.ycj_ui.toObject<game::YCJMainUI>();
    }
    // The gorge's page where the game hangs it: on the team dungeons' side bar, opened on the UI
    // layer.
    std::shared_ptr<game::YcjSideUI> sideBar() {
        auto team = game::FbTeamUI::create(2, false);
        team->open(uiLayer());
        for (const auto& child : team->getChildren())
            if (auto page = std::dynamic_pointer_cast<game::YcjSideUI>(child)) return page;
        ADD_FAILURE() << "the team bar holds no page of the gorge";
        // ADD_FAILURE marks the test failed but does not stop it. Returning a fresh, unattached
        // page keeps callers from dereferencing null while they run on.
        return game::YcjSideUI::create();
    }
    static std::string richOf(const engine::NodePtr& root, const std::string& name) {
        const auto label = node<common::RichLabel>(root, name);
        // A missing label becomes text that matches no expected string, so the assertion reports a
        // mismatch where a null dereference would end the run.
        return label ? label->getString() : "<none>";
    }
};

TEST_F(YcjTest, TheLobbyShowsTheDungeonItsCountersAndTheBestWave) {
    recordLink("TeamCtrl.openView");
    ctrl.openYCJFb(true);
    ASSERT_TRUE(lobby() && lobby()->isOpen());
    EXPECT_EQ(lobby()->dungBid(), 40001);
    const auto root = lobby()->getRootWnd();
    EXPECT_EQ(richOf(root, "desc"), "守护");
    // Until the server answers, the counter reads 0/1, although the table's limit is 2. The reply
    // below brings 5 left, which is held to the limit and gives 2/2.
    EXPECT_EQ(richOf(root, "times"), "（今日剩余：<div fontcolor=#00ff00>0/1</div>次）");
    play(R"([{"expect": 13005, "fields": {"bid": 48000, "flag": 1}},
             {"send": 13005, "fields": {"bid": 48000, "flag": 1, "left_times": 5}}])");
    EXPECT_EQ(richOf(root, "times"), "（今日剩余：<div fontcolor=#00ff00>2/2</div>次）")
        << "never above the limit";
    // The drop cells are looked for after 0.3 seconds of running. item2 is the last one expected,
    // because show_drop holds two entries.
    run(0.3);
    EXPECT_TRUE(node(root, "item2"));
    EXPECT_EQ(node<engine::TextAtlas>(root, "wave")->getString(), "0");
    // The best wave is shown as received: 14 stays 14 although max_wave is 10. Only the side
    // panel's current wave is held to the maximum.
    play(R"([{"send": 13061, "fields": {"wave": 14}}])");
    EXPECT_EQ(node<engine::TextAtlas>(root, "wave")->getString(), "14");

    tapNamed(root, "match_btn");
    // The recorded arguments are the dungeon type, 8, and the dungeon itself, 40001.
    EXPECT_EQ(callsOf("TeamCtrl.openView"),
              (std::vector<std::string>{"TeamCtrl.openView 8 40001"}));
    tapNamed(root, "enter_btn");  // alone in a team-only dungeon: the team suggestion
    ASSERT_TRUE(lobby()->teamAlert());
    EXPECT_EQ(sent(13000), 0u);
    ctrl.openYCJFb(false);
    EXPECT_FALSE(lobby());
}

TEST_F(YcjTest, WavesAndBloodStopAtTheTableMaximaAndAZeroFullBloodIsGuarded) {
    enterMap(5001);
    const auto bar = sideBar();
    play(R"([{"send": 13031, "fields": {"bid": 40001, "round_num": 3, "cur_hp": 250}}])");
    EXPECT_EQ(textOf(bar, "wave"), "3/10");
    EXPECT_EQ(textOf(bar, "blood"), "250/1000");
    // 250 of 1000 blood is 25 percent. The bar and the text are checked separately, since each
    // could go wrong alone.
    EXPECT_DOUBLE_EQ(node<engine::LoadingBar>(bar, "blood_bar")->getPercent(), 25);
    EXPECT_TRUE(node(bar, "item3"));
    // Both values overshoot: round 12 is held to 10 and blood 5000 to 1000, so the bar stops at
    // 100. The item list then follows the held wave, because row 10 exists and row 12 does not.
    play(R"([{"send": 13031, "fields": {"bid": 40001, "round_num": 12, "cur_hp": 5000}}])");
    EXPECT_EQ(textOf(bar, "wave"), "10/10");
    EXPECT_EQ(textOf(bar, "blood"), "1000/1000");
    EXPECT_DOUBLE_EQ(node<engine::LoadingBar>(bar, "blood_bar")->getPercent(), 100);
    EXPECT_EQ(textOf(bar, "time"), "所有妖魔已入场");
    EXPECT_TRUE(node(bar, "item1")->isVisible());
    // item2 is dereferenced here, so the cell left from wave 3 must remain in the tree and merely
    // be invisible.
    EXPECT_FALSE(node(bar, "item2")->isVisible()) << "cells beyond the wave's list hide";

    // Lowering the maximum to zero under an open bar shows that it is read again for the next
    // message. Blood 300 is then held to 0, and the percentage must come out as 0 instead of a
    // division by zero.
    other(0);
    play(R"([{"send": 13031, "fields": {"bid": 40001, "round_num": 4, "cur_hp": 300}}])");
    EXPECT_EQ(textOf(bar, "blood"), "0/0");
    EXPECT_DOUBLE_EQ(node<engine::LoadingBar>(bar, "blood_bar")->getPercent(), 0);
}

TEST_F(YcjTest, TheWaveTimerCountsDownOnceAndZeroTimesChangeNothing) {
    const auto bar = sideBar();
    play(R"([{"send": 13030, "fields": {"flag": 0, "time": 30}}])");
    EXPECT_TRUE(bar->counting());
    // The extra 0.05 seconds puts the check just past a one-second tick, so 30 has become 29. The
    // following 29 seconds bring the label to zero, and one more second lets the countdown end
    // with its last text still shown.
    run(1.05);
    EXPECT_EQ(textOf(bar, "time"), "00分29秒后下一波妖魔出现");
    run(29);
    EXPECT_EQ(textOf(bar, "time"), "00分00秒后下一波妖魔出现");
    run(1);
    EXPECT_FALSE(bar->counting());
    EXPECT_EQ(textOf(bar, "time"), "00分00秒后下一波妖魔出现");

    // The same time again restarts; a zero time after it changes nothing, even with flag 1.
    play(R"([{"send": 13030, "fields": {"flag": 0, "time": 30}}])");
    EXPECT_TRUE(bar->counting());
    play(R"([{"send": 13030, "fields": {"flag": 1, "time": 0}}])");
    EXPECT_TRUE(bar->counting());
    // With a nonzero time, flag 1 does take effect: it ends the running countdown and empties the
    // label. The time of 20 is not counted down.
    play(R"([{"send": 13030, "fields": {"flag": 1, "time": 20}}])");
    EXPECT_FALSE(bar->counting());
    EXPECT_EQ(textOf(bar, "time"), "");
}

TEST_F(YcjTest, OnlyALeaderOrAPlayerAloneStartsThePatrolAndTheLabelFollowsItsEvent) {
    const auto bar = sideBar();
    // Player 8 leads here, so the tap yields only a toast and the patrol stays off. Handing the
    // lead to 7, the player's own id, lets the same button work.
    teamLedBy(8);
    tapNamed(bar, "auto_btn");
    EXPECT_EQ(lastToast(), "组队副本，只有队长才能挂机");
    EXPECT_FALSE(game::AutoFight::getInstance().isAuto());
    teamLedBy(7);  // the lead passes to the player
    tapNamed(bar, "auto_btn");
    EXPECT_TRUE(game::AutoFight::getInstance().isAuto());
    EXPECT_TRUE(node(bar, "auto_mark"));
    // Stopped elsewhere, by a lost fight: the mark follows.
    play(R"([{"expect": 10221}, {"send": 10221, "fields": {"mons": [
               {"id": 3, "bid": 201, "x": 200, "y": 50}]}}])");
    play(server_paths::fightBegins(7, "s1_3"));
    play(server_paths::fightEnds(0));
    ASSERT_FALSE(game::AutoFight::getInstance().isAuto());
    EXPECT_FALSE(node(bar, "auto_mark"));
    // The local pointer still holds the bar after its removal, so searching it for the button
    // remains valid.
    bar->removeFromParent();
    EXPECT_FALSE(node(bar, "auto_btn")) << "leaving drops the button";
}

}  // namespace
