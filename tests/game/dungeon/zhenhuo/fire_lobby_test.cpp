// The fire-trial lobby over the loopback peer: its tabs, the opening choice, records paired
// with their requests when answers are lost, doubled or late, the day count and the entry.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/text_atlas.h"
#include "game/demontower/demon_tower_events.h"
#include "game/dungeon/ui/dung_button.h"
#include "game/dungeon/zhenhuo/fire_fixture.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using fire_testing::FireTest;

// Adds two readers of what the lobby draws, so a test can compare the screen with the record the
// controller keeps. Both go through lobby() without a check, so the lobby must be open.
class FireLobbyTest : public FireTest {
  protected:
    int64_t shownWave() const {
        const auto atlas = node<engine::TextAtlas>(lobby()->getRootWnd(), "wave");
        return atlas ? std::stoll(atlas->getString()) : -1;
    }
    // A missing label gives a marker text and not an empty string, because an empty label is a
    // valid state that the day count test expects.
    std::string timesText() const {
        const auto label = node<common::RichLabel>(lobby()->getRootWnd(), "times");
        return label ? label->getString() : "<none>";
    }
};

TEST_F(FireLobbyTest, TabsReachTenLevelsUpAndTheOpeningPicksItsDungeon) {
    struct Case {
        const char* name;
        int64_t lev;
        std::optional<int64_t> bid;
        std::vector<int64_t> tabs;
        int64_t selected;
    };
    // At level 30 the reach is 40: 50003 at 38 gets a tab, 50004 at 45 does not. The default is
    // the last dungeon the role may enter, so 50002 at tab 2, although tab 3 is shown.
    const std::vector<Case> cases = {
        {"no bid: the last one the level allows", 30, {}, {50001, 50002, 50003}, 2},
        {"a bid not listed: the first tab", 30, 50004, {50001, 50002, 50003}, 1},
        {"a bid above the level, chosen before its tab is made",
         30,
         50003,
         {50001, 50002, 50003},
         3},
        {"below every dungeon: those within reach", 10, {}, {50001}, 1},
        {"far below: the first listed alone", 1, {}, {50009}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRole("lev", Value(c.lev));
        openLobby(c.bid);
        ASSERT_TRUE(lobby() && lobby()->isOpen());
        EXPECT_EQ(lobby()->tabBids(), c.tabs);
        EXPECT_EQ(lobby()->selectedIndex(), c.selected);
        EXPECT_FALSE(lobby()->pendingTarget());
        // The map is numbered by the tab's place and not by the bid: bg_3 for 50003, bg_1 for
        // 50009 when it stands alone.
        EXPECT_EQ(lobby()->mapName(), "bg_" + std::to_string(c.selected));
        EXPECT_TRUE(toasts().empty()) << lastToast();
        ctrl.openFireFb(false, {}, true);
        EXPECT_FALSE(lobby());
    }
}

TEST_F(FireLobbyTest, ATabAboveTheLevelIsRefusedAndTheSelectedOneDoesNothing) {
    openLobby(50001);
    ASSERT_EQ(lobby()->selectedIndex(), 1);
    EXPECT_EQ(recordRequests(), (std::vector<int64_t>{50001}));
    tapTab(3);
    EXPECT_EQ(lastToast(), "该副本需38级开启，请努力提升等级");
    EXPECT_EQ(lobby()->selectedIndex(), 1);
    EXPECT_TRUE(lobby()->tab(1)->isSelected().value_or(false));
    tapTab(1);
    EXPECT_TRUE(recordRequests().empty()) << "the selected tab again asks nothing";
    tapTab(2);
    EXPECT_EQ(lobby()->selectedBid(), 50002);
    EXPECT_FALSE(lobby()->tab(1)->isSelected().value_or(true));
}

// An answer 13058 names no bid of its own; its Bid entries are only award marks. The client can
// pair it only by the order of the requests, so each answer here has a different wave to show
// where it landed.
TEST_F(FireLobbyTest, RecordsLandUnderTheirOwnTabsWhenAnswersAreDoubledLostOrLate) {
    openLobby(50001);
    tapTab(2);
    // Two requests are now open, 50001 before 50002, so wave 7 belongs to the first and 12 to the
    // second. The 99 finds no open request and must not replace either.
    EXPECT_EQ(recordRequests(), (std::vector<int64_t>{50001, 50002}));
    // Both answered, the second twice: the extra one only renews the award list.
    play(R"([{"send": 13058, "fields": {"max_wave": 7, "AwardBidList": [{"Bid": 50003}]}},
             {"send": 13058, "fields": {"max_wave": 12, "AwardBidList": [{"Bid": 50003}]}},
             {"send": 13058, "fields": {"max_wave": 99, "AwardBidList": [{"Bid": 50001}]}}])");
    EXPECT_EQ(ctrl.getFireRecord(50001)["max_wave"].toInt(), 7);
    EXPECT_EQ(ctrl.getFireRecord(50002)["max_wave"].toInt(), 12);
    EXPECT_EQ(shownWave(), 12);
    tapTab(1);
    EXPECT_EQ(shownWave(), 7) << "served from the cache";
    EXPECT_TRUE(recordRequests().empty());

    // Lost: asked, then the connection drops; the answer after it is the new request's.
    setRole("lev", Value(40));
    tapTab(3);
    EXPECT_EQ(recordRequests(), (std::vector<int64_t>{50003}));
    reconnect();
    // The detour over tab 2 is needed because a tap on the selected tab does nothing. 50002 is
    // already cached, so the new request for 50003 is the only one.
    tapTab(2);
    tapTab(3);
    EXPECT_EQ(recordRequests(), (std::vector<int64_t>{50003}));
    play(R"([{"send": 13058, "fields": {"max_wave": 3, "AwardBidList": []}}])");
    EXPECT_EQ(ctrl.getFireRecord(50003)["max_wave"].toInt(), 3);
    EXPECT_EQ(shownWave(), 3);

    // Late: the lobby closes with a request out and opens again; the old answer lands nowhere.
    tapTab(1);
    // Dropping the records makes tab 2 ask again; with 50002 still cached no request would be open
    // when the lobby closes.
    ctrl.cleanupFireData();
    tapTab(2);
    EXPECT_EQ(recordRequests(), (std::vector<int64_t>{50002}));
    ctrl.openFireFb(false, {}, true);
    openLobby(50003);
    EXPECT_EQ(recordRequests(), (std::vector<int64_t>{50003}));
    // The first answer still belongs to the 50002 request of the closed lobby and is used up
    // without being stored. If closing forgot that request, 50 would be taken as the record of
    // 50003.
    play(R"([{"send": 13058, "fields": {"max_wave": 50, "AwardBidList": []}},
             {"send": 13058, "fields": {"max_wave": 4, "AwardBidList": []}}])");
    EXPECT_EQ(ctrl.getFireRecord(50003)["max_wave"].toInt(), 4);
    EXPECT_EQ(ctrl._fire_record.count(50002), 0u);
    EXPECT_EQ(shownWave(), 4);
}

// The list counts for the whole lobby, whichever tab's request it answers. The second answer, with
// 50001 alone, sets the mark on tab 1 and takes it off tab 2, so marks are replaced and not added
// up.
TEST_F(FireLobbyTest, AwardMarksFollowTheLastList) {
    openLobby(50001);
    play(R"([{"send": 13058, "fields": {"max_wave": 1, "AwardBidList": [{"Bid": 50002}]}}])");
    const auto marked = [&](int64_t i) {
        return lobby()->tab(i)->getChildByName("red_dot") != nullptr;
    };
    EXPECT_FALSE(marked(1));
    EXPECT_TRUE(marked(2));
    tapTab(2);
    play(R"([{"send": 13058, "fields": {"max_wave": 1, "AwardBidList": [{"Bid": 50001}]}}])");
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(2));
}

TEST_F(FireLobbyTest, TheDayCountShowsTheScoreRewardsLeft) {
    openLobby();
    EXPECT_EQ(sent(13005), 1u);
    EXPECT_EQ(timesText(), "") << "empty until the server answers";
    const auto text = [](int64_t n) {
        return "<div fontcolor=#fbf1b0>今日可获得积分奖励次数：<div fontcolor=#00ff00>" +
               std::to_string(n) + "</div></div>";
    };
    struct Case {
        std::optional<int64_t> limit;
        int64_t taken;
        int64_t left;
    };
    // left_times carries the rewards already taken, and the label shows the limit less that, never
    // below zero. Without a limit in the table 10 is used: 10 - 3 leaves 7, 10 - 12 gives 0, and
    // with a limit of 5, 5 - 2 leaves 3.
    for (const Case& c : std::vector<Case>{{{}, 3, 7}, {{}, 12, 0}, {5, 2, 3}, {5, 9, 0}}) {
        Value other = Value::table();
        if (c.limit) other.set("limit", *c.limit);
        testing_support::ConfigTest::replaceTable("SealOther", other);
        play(R"([{"send": 13005, "fields": {"bid": 59000, "flag": 4, "left_times": )" +
             std::to_string(c.taken) + "}}]");
        EXPECT_EQ(timesText(), text(c.left)) << c.taken;
    }
}

TEST_F(FireLobbyTest, EntryFollowsTheTeamRuleAndClosingTellsTheTowerListeners) {
    trace(game::DemonTowerEvent::OPEN_MAIN_VIEW);
    trace(game::DemonTowerEvent::CLOSE_MAIN_VIEW);
    recordLink("TeamCtrl.openView");
    openLobby(50002);  // team only
    EXPECT_EQ(traced(game::DemonTowerEvent::OPEN_MAIN_VIEW).size(), 1u);
    tapNamed(lobby()->getRootWnd(), "enter_btn");
    EXPECT_EQ(sent(13000), 0u);
    ASSERT_TRUE(lobby()->isOpen());
    EXPECT_EQ(toasts().size(), 0u) << "alone: the team dialog";
    const auto alert = lobby()->teamAlert();
    ASSERT_TRUE(alert && alert->alert_txt);
    EXPECT_NE(
        engine::dumpScreenTree(*alert->alert_txt).find("该难度建议5人组队挑战，是否立即组队？"),
        std::string::npos);
    tap(alert->ok_btn->getRoot());
    EXPECT_EQ(callsOf("TeamCtrl.openView"),
              (std::vector<std::string>{"TeamCtrl.openView 9 50002"}));
    // The player is role 7: with 8 as leader the entry is refused on the client, with 7 it sends
    // 13000.
    teamLedBy(8);
    tapNamed(lobby()->getRootWnd(), "enter_btn");
    EXPECT_EQ(lastToast(), "只有队长才可进行操作");
    teamLedBy(7);
    tapNamed(lobby()->getRootWnd(), "enter_btn");
    EXPECT_EQ(sent(13000), 1u);
    tapNamed(lobby()->getRootWnd(), "match_btn");
    EXPECT_EQ(callsOf("TeamCtrl.openView").size(), 2u);

    tapNamed(lobby()->getRootWnd(), "close_btn");
    EXPECT_FALSE(lobby());
    EXPECT_EQ(traced(game::DemonTowerEvent::CLOSE_MAIN_VIEW).size(), 1u);
    EXPECT_TRUE(ctrl._fire_record.empty());
}

}  // namespace
