// The guild defence's answers that only store and fire, the leave question, and the side
// bar's and banner's rules around the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/error.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/scroll_vertical_view.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/widget.h"
#include "game/battle/battle.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/gang/gang_dung_events.h"
#include "game/dungeon/gang/gangdung_model.h"
#include "game/dungeon/gang/view/gang_dung_banner_ui.h"
#include "game/dungeon/gang/view/gang_dung_side_ui.h"
#include "game/dungeon/ui_fixture.h"
#include "game/edge_bars.h"
#include "game/game_events.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::GangDungCtrl;
using game::GangDungModel;
using testing_support::record;

// Checks the guild defence from server answer to screen: what the model stores, which events fire,
// and how the side bar and banner react to run status, fights and the player's post. Scripted
// answers go in through play, and the results are read from the model, the traced events, the
// toasts or the widgets. The controller and the model are shared single instances, so a test sets
// the status it depends on itself. Tests of the bars enter the kScene map first, and slides need
// run before their end state can be read.
constexpr int64_t kScene = game::GangDungConst::kSceneBid;

class GangHandlersTest : public dungeon_testing::DungeonUiTest {
  protected:
    // The base fixture is set up first because the map row and the traces build on it. The row for
    // kScene gives enterMap a map to enter, and tracing from here lets each test count events from
    // its first answer.
    void SetUp() override {
        DungeonUiTest::SetUp();
        Value maps = base::Config::get("Map");
        maps.set(kScene, record({{"bid", Value(kScene)}, {"type", Value(1)}}));
        for (const char* e : {game::GangDungEvents::TimeData, game::GangDungEvents::Missions,
                              game::GangDungEvents::RANK, game::GangDungEvents::SKILL})
            trace(e);
    }
    // Plays a whole side record in which only the status varies. Everything else is fixed, such as
    // wave 1 and hp 5 of 10, so a change on screen comes from the status.
    void side(int64_t status) {
        play(R"([{"send": 21105, "fields": {"status": )" + std::to_string(status) +
             R"(, "hard_index": 1, "end_time": 0, "boss_bid": 0, "boss_hp": 0,
               "boss_hp_max": 0, "role_num": 2, "wave": 1, "hp": 5, "hp_max": 10, "score": 0,
               "pass_hard": 0, "relive_time": 0, "wave_time": 0, "ice_timeout": 0,
               "box_time": 0}}])");
    }
    // The battle flags are set before the event fires, so a listener that asks the battle during
    // the event already sees the new state.
    void fight(bool on) {
        auto& battle = game::Battle::getInstance();
        battle.is_start = on;
        battle.is_exit = !on;
        services::GlobalEvent::getInstance().Fire(
            on ? game::SceneEvent::ENTER_FIGHT : game::SceneEvent::EXIT_FIGHT, {});
    }
    // Taking these references creates both instances before a test body runs, which is why a
    // further GangDungModel in a test counts as the second.
    GangDungCtrl& gang = GangDungCtrl::self();
    GangDungModel& model = GangDungModel::getInstance();
};

TEST_F(GangHandlersTest, AnswersThatStoreAndFire) {
    play(R"([{"send": 21100, "fields": {"list": [{"week_num": 1, "start_index": 19}], "hard": 2}},
             {"send": 21107, "fields": {"list": [
               {"id": 1, "num": 40, "state": 1}, {"id": 2, "num": 40, "state": 1},
               {"id": 3, "num": 40, "state": 0}, {"id": 4, "num": 40, "state": 0},
               {"id": 99, "num": 1, "state": 0}]}},
             {"send": 21110, "fields": {"list": [{"id": 1, "num": 2}], "point": 5}},
             {"send": 21202, "fields": {"my_ord": 0, "rank_list": [
               {"ord": 1, "rid": 3, "srv_id": "s2_1", "name": "天下", "lev": 5, "role_num": 20,
                "use_time": 600}]}}])");
    EXPECT_EQ(traced(game::GangDungEvents::TimeData).size(), 1u);
    // Kills 40: the first unfinished "mon" target is id 3 (50); boxes have no entry.
    ASSERT_EQ(model.getWeekTargetList().size(), 1u);
    EXPECT_EQ(model.getWeekTargetList()[0].report.id, 3);
    EXPECT_EQ(traced(game::GangDungEvents::Missions).size(), 1u);
    // Skill 1 was reported with 2 uses and has 3 left. Skill 2 is absent from the answer and reads
    // as 0 uses, not as an error.
    EXPECT_EQ(model.getUseTimes(1), 2);
    EXPECT_EQ(model.getCanUseTimes(1), 3);
    EXPECT_EQ(model.getUseTimes(2), 0);
    EXPECT_EQ(model.getCanUseTimes(77), 0) << "a skill the shop lacks";
    ASSERT_EQ(model.getCrossRankList().size(), 1u);
    EXPECT_EQ(model.getCrossRankList()[0].use_time, 600);
    ASSERT_EQ(traced(game::GangDungEvents::RANK).size(), 1u);
    // The event's payload names the ranking that changed, so the cross-server list can be told
    // apart from others sent under the same event.
    EXPECT_NE(traced(game::GangDungEvents::RANK)[0].find("cross"), std::string::npos);

    // The caller gives only the start place and the number of rows; the flag of 2 is added by the
    // send method.
    gang.send21202(1, 50);
    play(R"([{"expect": 21202, "fields": {"ord": 1, "num": 50, "flag": 2}}])");
    // Each pair is a week number and a start index, and the request must list them in the order
    // given.
    gang.send21101({{1, 19}, {2, 20}});
    play(R"([{"expect": 21101, "fields": {"list": [{"week_num": 1, "start_index": 19},
                                                   {"week_num": 2, "start_index": 20}]}},
             {"send": 21101, "fields": {"code": 1, "msg": "", "list": []}}])");
    EXPECT_EQ(toasts().back(), "设置时间成功");
    EXPECT_THROW(GangDungModel second, std::exception) << "a second model is an error";
}

TEST_F(GangHandlersTest, EachPatchKeySetsItsOwnFieldAndKey11JudgesTheFreeze) {
    side(1);
    // The position in this list is the patch key minus 1, so the order of the fields is the
    // protocol's key order and must not be rearranged. Key 11, for example, is read at index 10,
    // ice_timeout.
    const auto at = [](const game::GangSideInfo& s) {
        return std::vector<int64_t>{s.wave,      s.hp,          s.boss_hp,     s.score,
                                    s.role_num,  s.boss_hp_max, s.relive_time, s.hard_index,
                                    s.wave_time, s.boss_bid,    s.ice_timeout, s.box_time,
                                    s.status};
    };
    // Each key gets its own value, 1001 to 1013, so a patch written to a neighbouring field cannot
    // pass. The whole record from side(1) has to be there first, as patches change an existing
    // one.
    for (int64_t key = 1; key <= 13; ++key) {
        play(R"([{"send": 21106, "fields": {"list": [{"key": )" + std::to_string(key) +
             R"(, "val": )" + std::to_string(1000 + key) + "}]}}]");
        EXPECT_EQ(at(*model.getSideData())[static_cast<size_t>(key - 1)], 1000 + key) << key;
    }
    const auto unchanged = std::pair(model.getSideData()->end_time, model.getSideData()->hp_max);
    // Key 11 holds a point in time on the server clock, not a duration. An end 30 seconds ahead
    // means frozen now, and 0 lies in the past and ends the freeze.
    const int64_t now = static_cast<int64_t>(services::GameNet::getInstance().getTime());
    play(R"([{"send": 21106, "fields": {"list": [{"key": 11, "val": )" + std::to_string(now + 30) +
         "}]}}]");
    EXPECT_TRUE(model.isFrozenNow());
    play(R"([{"send": 21106, "fields": {"list": [{"key": 11, "val": 0}]}}])");
    EXPECT_FALSE(model.isFrozenNow());
    EXPECT_EQ(std::pair(model.getSideData()->end_time, model.getSideData()->hp_max), unchanged)
        << "end_time and hp_max change only with a whole record";
}

// Asking to leave only opens the question. Cancel must send nothing, so the question is opened a
// second time before the confirm, and only then may request 21103 go out.
TEST_F(GangHandlersTest, LeavingAsksFirstAndOnlyTheConfirmSends) {
    enterMap(kScene);
    auto alert = gang.exitDung();
    ASSERT_TRUE(alert && alert->cancel_btn);
    EXPECT_NE(engine::dumpScreenTree(*alert->alert_txt).find("是否要退出帮会守卫战？"),
              std::string::npos);
    tap(alert->cancel_btn->getRoot());
    EXPECT_EQ(sent(21103), 0u);
    alert = gang.exitDung();
    tap(alert->ok_btn->getRoot());
    play(R"([{"expect": 21103, "fields": {}},
             {"send": 21103, "fields": {"code": 1, "msg": "已离开"}}])");
    EXPECT_EQ(toasts().back(), "已离开");
}

// The bar has to remember how it stood before the fight. The first half enters the fight unfolded,
// the second folded by hand, and the same pair of fight events must end differently.
TEST_F(GangHandlersTest, TheSideBarFoldsInFightsAndComesBackOnlyIfItWasOpen) {
    enterMap(kScene);
    auto bar = gang.sideUi;
    ASSERT_TRUE(bar);
    fight(true);
    EXPECT_TRUE(bar->isVisible()) << "the side bar stays in fights";
    EXPECT_FALSE(gang.bannerUi->isVisible()) << "the banner hides";
    // Folding is a slide, so its state is read only after 0.3 seconds.
    run(0.3);
    EXPECT_TRUE(bar->isFolded());
    fight(false);
    run(0.3);
    EXPECT_FALSE(bar->isFolded()) << "unfolded before the fight: back after it";

    const auto arrow = bar->findDescendantByName("arrow");
    ASSERT_TRUE(arrow);
    edge_bars::fingerOn(*arrow);
    // If this second touch counted, it would turn the fold back and the bar would end unfolded.
    edge_bars::fingerOn(*arrow);  // ignored while sliding
    run(0.3);
    EXPECT_TRUE(bar->isFolded());
    fight(true);
    run(0.3);
    fight(false);
    run(0.3);
    EXPECT_TRUE(bar->isFolded()) << "folded before the fight: stays folded";
}

// The waiting page shows for status 0 and 2 and the ranking only for status 1. Going back from 1
// to 2 shows that the pages switch both ways.
TEST_F(GangHandlersTest, TheSideBarShowsTheRulesOutsideTheRunAndAnEmptyRanking) {
    enterMap(kScene);
    auto bar = gang.sideUi;
    side(0);
    EXPECT_TRUE(bar->findDescendantByName("wait")->isVisible());
    EXPECT_FALSE(bar->findDescendantByName("ranking")->isVisible());
    side(1);
    EXPECT_TRUE(bar->findDescendantByName("ranking")->isVisible());
    play(R"([{"send": 21112, "fields": {"my_ord": 0, "my_val": 0, "rank_list": []}}])");
    auto list = node<common::ScrollVerticalView>(bar, "rank_list");
    ASSERT_TRUE(list);
    // An empty ranking must show its "no ranking data" text instead of a blank list.
    EXPECT_NE(engine::dumpScreenTree(*list).find("暂无排名数据"), std::string::npos);
    side(2);
    EXPECT_TRUE(bar->findDescendantByName("wait")->isVisible());
    EXPECT_EQ(bar->tabStatus, 2);
}

TEST_F(GangHandlersTest, TheBannerFlagOpensTheDifficultyOnlyForLeadersInPreparation) {
    enterMap(kScene);
    // The flag is looked up again on each call, so the answer holds even if the banner was rebuilt
    // in between.
    const auto flagOf = [this] {
        return node<engine::Widget>(gang.bannerUi, "flag")->isTouchEnabled();
    };
    // Posts 1 and 2 may touch the flag at status 0 and post 3 may not. The last row keeps post 1
    // but sets status 1, which shows that the post alone is not enough.
    for (const auto& [post, status, touchable] : std::vector<std::tuple<int64_t, int64_t, bool>>{
             {1, 0, true}, {2, 0, true}, {3, 0, false}, {1, 1, false}}) {
        // The post is set before the status answer, so the banner judges both new values when that
        // answer arrives.
        setRole("position", Value(post));
        side(status);
        EXPECT_EQ(flagOf(), touchable) << post << " " << status;
    }
}

}  // namespace
