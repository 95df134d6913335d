/*
 * Checks what a level change does to the icon bar and how the announce icon is chosen and asked
 * for again. A level change adds the fixed icons whose level is reached, replays activity records
 * that were held back, and looks again at the last announce answer. The announce tests send
 * message 13791 with an activity id and a moment, which is matched against preview rows by weekday
 * and clock time, so they need a fixed time zone. The timer tests count the 13791 requests before
 * and after a wait.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/activity/activity_fixture.h"
#include "game/daily/daily_ctrl.h"
#include "game/daily/daily_panel.h"
#include "services/global_event.h"
#include "services/time_zone.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace {

using activity_testing::ActivityTest;
using engine::Value;
using testing_support::record;

// Monday 2026-12-28 11:00:00 and 12:35:00 at UTC+8.
constexpr int64_t kMonday1100 = 1798426800;
constexpr int64_t kMonday1235 = 1798432500;

// Adds to the common activity fixture a known level for the daily icon, a recorded money tree call
// and helpers for the announce message.
class ActivityLevelTest : public ActivityTest {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        // Level 20 lies between the steps 15 and 25 of the first test, so the icon must be absent
        // at one and present at the other.
        testing_support::ConfigTest::replaceTable("DailyMissionStatic",
                                                  record({{"role_lev", Value(20)}}));
        recordLink("MoneyTreeCtrl.sender17800");
    }
    void TearDown() override {
        // The time zone object is shared, so the fixed offset set by announce would otherwise
        // reach the tests that run later.
        services::TimeZone::getInstance().useLocalZone();
        ActivityTest::TearDown();
    }
    bool on(const char* name) { return item(name) != nullptr; }
    // The daily window's tab, 0 while it is closed.
    static int64_t dailyTab() {
        // The window may not exist yet or may exist while closed; both cases read as 0.
        const game::DailyPanel* view = game::DailyCtrl::getInstance().getView();
        return view && view->isOpen() ? view->currentTab() : 0;
    }
    // Clock times are read at UTC+8 (after the login, which sets the zone of its own).
    void announce(int64_t act, int64_t moment) {
        // A failed ASSERT returns from this helper only, and the calling test goes on. It also
        // requires the helper to return void.
        ASSERT_TRUE(services::TimeZone::getInstance().useFixedOffset(8 * 3600));
        // Despite its name, remain_sec is filled with an absolute time in seconds here, such as
        // 1798426800 for Monday 11:00.
        play(R"([{"send": 13791, "fields": {"act_id": )" + std::to_string(act) +
             R"(, "remain_sec": )" + std::to_string(moment) + "}}]");
    }
};

TEST_F(ActivityLevelTest, FixedIconsFollowTheLevel) {
    login(1);
    EXPECT_TRUE(on("mall"));
    EXPECT_FALSE(on("richang"));
    EXPECT_FALSE(on("ph"));
    EXPECT_FALSE(on("automate"));
    levelUp(15);
    EXPECT_TRUE(on("richang"));
    EXPECT_FALSE(on("daydoing"));
    levelUp(25);
    EXPECT_TRUE(on("ph"));
    EXPECT_TRUE(on("automate"));
    EXPECT_TRUE(on("daydoing")) << "from DailyMissionStatic.role_lev";
    EXPECT_FALSE(on("market")) << "market stands from level 30";
    levelUp(30);
    EXPECT_TRUE(on("market"));
    EXPECT_FALSE(on("outofsky"));
    levelUp(80);
    EXPECT_TRUE(on("outofsky")) << "the escort is asked for its icon at every change";
}

TEST_F(ActivityLevelTest, TheIdleHuntingIconCarriesItsDoublePoints) {
    login(30);
    EXPECT_EQ(textOf("automate"), "");
    // The two numbers differ so that the text shows its source: 3点 comes from double and not from
    // double_sum.
    play(R"([{"send": 10932, "fields": {"double": 3, "double_sum": 10}}])");
    levelUp(31);
    EXPECT_EQ(textOf("automate"), "3点");
}

TEST_F(ActivityLevelTest, AMarketIconOnTheBarKeepsItsRedDot) {
    recordLink("MarketModel.getOwnTangState", Value(true));
    login(30);
    ASSERT_TRUE(item("market")->isShowTishi());
    // The link still answers true, so if the level change built the icon anew, the red dot would
    // come back.
    item("market")->removeParticle();
    levelUp(31);
    EXPECT_FALSE(item("market")->isShowTishi());
}

TEST_F(ActivityLevelTest, AHeldRecordShowsOnTheLevelChangeThatPassesItsGate) {
    login(30);
    push(10, 1, {static_cast<int64_t>(now()) + 100});
    // Id 13 is open too but does not wait at level 30, so the one entry in the list is the record
    // of id 10.
    push(13, 1);
    ASSERT_EQ(ctrl().unopenList().size(), 1u) << "the sect activity waits for level 32";
    // The replay takes the record out and has to put it back, since 31 is below 32; a size of 2
    // would mean it was added twice.
    levelUp(31);
    EXPECT_EQ(ctrl().unopenList().size(), 1u) << "still below: put back, once";
    EXPECT_FALSE(on("menpai"));
    levelUp(32);
    EXPECT_TRUE(on("menpai"));
    EXPECT_TRUE(ctrl().unopenList().empty());
    EXPECT_TRUE(ctrl().isMengPai());
}

TEST_F(ActivityLevelTest, AClosedRecordHeldBelowItsGateLeavesTheListQuietly) {
    login(20);
    push(10, 1, {static_cast<int64_t>(now()) + 100});
    // This record replaces the open one in the list, so passing the gate applies status 0 and no
    // icon appears.
    push(10, 0);
    levelUp(32);
    EXPECT_FALSE(on("menpai"));
    EXPECT_TRUE(ctrl().unopenList().empty());
}

TEST_F(ActivityLevelTest, TheMoneyTreeIsAskedAtEveryChangeFromItsLevel) {
    // With the level set to 31, the login at 30 asks nothing, while 31 and 32 ask once each, which
    // gives two calls.
    testing_support::ConfigTest::replaceTable("MoneyOther", record({{"open_lev", Value(31)}}));
    login(30);
    EXPECT_TRUE(callsOf("MoneyTreeCtrl").empty());
    levelUp(31);
    levelUp(32);
    EXPECT_EQ(callsOf("MoneyTreeCtrl").size(), 2u);
}

TEST_F(ActivityLevelTest, TheAnnounceIsAskedFiveSecondsAfterTheRoleStarts) {
    login(30);
    // Counted after the login, so that only requests made during the waits matter.
    const size_t before = sentCount(13791);
    play(R"([{"wait": 4}])");
    EXPECT_EQ(sentCount(13791), before);
    // 4 s and 1.5 s make 5.5 s, so the two checks lie on either side of the five-second mark.
    play(R"([{"wait": 1.5}, {"expect": 13791}])");
    EXPECT_EQ(sentCount(13791), before + 1);
}

TEST_F(ActivityLevelTest, TheAnnounceShowsTheRowMatchingToTheSecond) {
    login(19);
    announce(3, kMonday1100);
    EXPECT_FALSE(on("announce")) << "the quiz row needs level 20";
    // No new message is sent here: the answer received at level 19 is kept and matched again at
    // the new level.
    levelUp(20);
    ASSERT_TRUE(on("announce"));
    EXPECT_EQ(item("announce")->data["icon_res"].toText(), "answer");
    EXPECT_EQ(textOf("announce"), "11:00开启");
    EXPECT_EQ(ctrl().announceDaily(), 105);

    // The icon goes when no row matches, but the answer and the daily activity 105 stay.
    announce(3, kMonday1100 + 1);
    EXPECT_FALSE(on("announce")) << "one second off";
    EXPECT_TRUE(ctrl().announced().has_value()) << "the answer is still held";
    EXPECT_EQ(ctrl().announceDaily(), 105) << "the last matching row's daily activity";
    // Uses the kept daily activity, so it opens the right tab although the icon is no longer on
    // the bar.
    ctrl().openAnnounceTarget();
    EXPECT_EQ(dailyTab(), 2) << "the timed activities";

    levelUp(40);
    announce(18, kMonday1235);
    EXPECT_EQ(item("announce")->data["icon_res"].toText(), "kuafu_xianmo");
    // Activity id 0 clears the held answer itself, unlike an id whose moment matches no row.
    announce(0, kMonday1235);
    EXPECT_FALSE(on("announce"));
    EXPECT_FALSE(ctrl().announced().has_value());
}

// A preview row read from a table of our own: the clock parts it leaves out count as 0, Sunday
// is weekday 7, and an id of both forms takes the cross-server image.
TEST_F(ActivityLevelTest, TheAnnounceReadsEveryPreviewRowByItsClockWeekdayAndForm) {
    // Builds a clock table from the parts given, so {11} has no minutes or seconds entry at all.
    auto clock = [](std::initializer_list<int64_t> parts) {
        Value t = Value::table();
        for (const int64_t p : parts)
            t.append(Value(p));
        return t;
    };
    // The endings _l and _k make the image name tell which of the two forms was chosen.
    auto row = [](Value end, int64_t local, int64_t kuafu, const char* res, int64_t daily) {
        return record({{"end_time", std::move(end)},
                       {"client_end_time", Value("11:00")},
                       {"local_id", Value(local)},
                       {"local_res", Value(std::string(res) + "_l")},
                       {"kuafu_id", Value(kuafu)},
                       {"kuafu_res", Value(std::string(res) + "_k")},
                       {"richang_id", Value(daily)},
                       {"role_lev", Value(1)}});
    };
    // Wraps a single row, because a weekday holds groups and a group holds rows.
    auto group = [](Value r) {
        Value g = Value::table();
        g.append(std::move(r));
        return g;
    };
    Value week = Value::table();
    Value monday = Value::table();
    monday.append(group(row(clock({11}), 3, 0, "quiz", 105)));
    monday.append(group(row(clock({15, 25}), 50, 50, "peach", 119)));
    week.append(std::move(monday));
    // A weekday is found by its position, so the empty tables for days 2 to 6 are needed to put
    // Sunday at 7.
    for (int d = 2; d <= 6; ++d)
        week.append(Value::table());
    Value sunday = Value::table();
    sunday.append(group(row(clock({11, 0, 0}), 3, 0, "sunday", 7)));
    week.append(std::move(sunday));
    testing_support::ConfigTest::replaceTable("ActivityPreview", std::move(week));
    login(30);
    constexpr int64_t kDay = 86400;
    // Adding 4 hours and 25 minutes to 11:00 gives 15:25, the clock of the peach row. Six days
    // after Monday is Sunday at the same clock time and with the same id 3, so only the weekday
    // separates the first and last cases.
    const struct {
        int64_t act, moment;
        const char* res;
        int64_t daily;
    } cases[] = {
        {3, kMonday1100, "quiz_l", 105},
        {50, kMonday1100 + 4 * 3600 + 25 * 60, "peach_k", 119},
        {3, kMonday1100 + 6 * kDay, "sunday_l", 7},
    };
    for (const auto& c : cases) {
        announce(c.act, c.moment);
        ASSERT_TRUE(on("announce")) << c.res;
        EXPECT_EQ(item("announce")->data["icon_res"].toText(), c.res);
        EXPECT_EQ(ctrl().announceDaily(), c.daily) << c.res;
    }
}

TEST_F(ActivityLevelTest, TheReAskTimerWatchesOneMomentAtATime) {
    login(30);
    ctrl().addAnnounceTimer(static_cast<int64_t>(now()) - 1);
    EXPECT_FALSE(ctrl().announceTimerRunning()) << "a moment in the past starts nothing";
    play(R"([{"wait": 6}])");  // the first ask after the start is out of the way
    const size_t before = sentCount(13791);
    const auto t = static_cast<int64_t>(now());
    // The second call replaces the first moment. The first would have asked at t + 7, which the
    // wait of 7.5 s passes in silence; the second asks at t + 9, within the 9.5 s reached after
    // the next wait.
    ctrl().addAnnounceTimer(t + 2);
    ctrl().addAnnounceTimer(t + 4);
    play(R"([{"wait": 7.5}])");
    EXPECT_EQ(sentCount(13791), before) << "not before 5 s past the second moment";
    play(R"([{"wait": 2}, {"expect": 13791}])");
    EXPECT_EQ(sentCount(13791), before + 1);
    EXPECT_FALSE(ctrl().announceTimerRunning());
}

}  // namespace
