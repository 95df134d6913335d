/*
 * Checks the lookups behind the weekly devil train event and the cross-server progress display
 * against the shipped tables, then against tables swapped in by the test. Weekly times are worked
 * out from a fixed Monday plus whole days and hours, which holds because the fixture pins the
 * shared time zone to UTC. Level lookups go from a level to its band and on to rewards, zones and
 * labels. Tests that replace a table do so after checking the shipped rows, since later reads in
 * the same test see the replacement.
 */
#include <gtest/gtest.h>

#include "base/lazy_loader.h"
#include "config/config_loader.h"
#include "config/cross_server_tables.h"
#include "config/devil_train_tables.h"
#include "config/weekly_schedule.h"
#include "services/time_zone.h"
#include "support/config_fixture.h"

using base::Config;
using engine::Value;

namespace {

// 2026-12-28 00:00 UTC is a Monday.
constexpr int64_t kMonday = 1798416000;
// The time helpers take seconds, so offsets from kMonday are built from these two units.
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

// Pins the process-wide time zone around each test, so that expected times do not depend on the
// zone of the machine.
class DevilTrainTablesTest : public testing_support::ConfigTest {
  protected:
    // The base fixture is set up first; offset 0 then makes local midnight equal to UTC midnight,
    // as kMonday assumes.
    void SetUp() override {
        ConfigTest::SetUp();
        services::TimeZone::getInstance().useFixedOffset(0);
    }
    // The time zone is a singleton that outlives the test, so it goes back to the local zone
    // before the base fixture is torn down.
    void TearDown() override {
        services::TimeZone::getInstance().useLocalZone();
        ConfigTest::TearDown();
    }
};

TEST_F(DevilTrainTablesTest, WeeklyTimesFollowTheTimeZone) {
    EXPECT_EQ(config::designWeekday(kMonday), 1);
    EXPECT_EQ(config::designWeekday(kMonday + 6 * kDay), 7);
    // A weekly moment is a weekday from 1 for Monday to 7 for Sunday, then hour, minute and
    // second. Friday is 5, which lies 4 days after kMonday.
    const Value fridayNoon =
        Value::array({Value(5), Value::array({Value(12), Value(0), Value(0)})});
    // weeklyMoment stays within the week of the given time: asked on Wednesday it gives the coming
    // Friday, and asked on Sunday at 23:00 it gives the Friday already past.
    EXPECT_EQ(config::weeklyMoment(fridayNoon, kMonday + 2 * kDay),
              kMonday + 4 * kDay + 12 * kHour);
    EXPECT_EQ(config::weeklyMoment(fridayNoon, kMonday + 6 * kDay + 23 * kHour),
              kMonday + 4 * kDay + 12 * kHour);
    // On Saturday this week's Friday noon is over, so nextWeeklyMoment adds 7 days to the 4 and
    // lands on day 11.
    EXPECT_EQ(config::nextWeeklyMoment(fridayNoon, kMonday + 5 * kDay),
              kMonday + 11 * kDay + 12 * kHour);
    // In UTC+8 the same instant is already Tuesday 08:00.
    services::TimeZone::getInstance().useFixedOffset(8 * 3600);
    EXPECT_EQ(config::designWeekday(kMonday + kDay), 2);
    // Noon on Friday in UTC+8 is 04:00 UTC, hence the 8 hours taken off.
    EXPECT_EQ(config::weeklyMoment(fridayNoon, kMonday + kDay),
              kMonday + 4 * kDay + 12 * kHour - 8 * kHour);

    // Weekday 8, a nil value and hour 24 give no moment at all; they are not wrapped or clamped
    // into range.
    EXPECT_FALSE(config::weeklyMoment(Value::array({Value(8), Value::table()}), kMonday));
    EXPECT_FALSE(config::weeklyMoment(Value(), kMonday));
    EXPECT_FALSE(config::dailyMoment(Value::array({Value(24)}), kMonday));
}

TEST_F(DevilTrainTablesTest, StagesOfTheWeek) {
    // Qualification runs from Monday 12:00 inclusive to Friday 12:00 exclusive, so the rows
    // include the last second before the end and the end itself.
    const struct {
        int64_t at;
        bool qualification;
    } cases[] = {{kMonday + 11 * kHour, false},
                 {kMonday + 12 * kHour, true},
                 {kMonday + 3 * kDay, true},
                 {kMonday + 4 * kDay + 12 * kHour - 1, true},
                 {kMonday + 4 * kDay + 12 * kHour, false},
                 {kMonday + 6 * kDay, false}};
    for (const auto& c : cases)
        EXPECT_EQ(config::devilTrainQualificationRunning(c.at), c.qualification) << c.at;
    // The challenge ends on Sunday at 23:00 of the week that holds the given time.
    EXPECT_EQ(config::devilTrainChallengeEnd(kMonday), kMonday + 6 * kDay + 23 * kHour);
}

TEST_F(DevilTrainTablesTest, GatesBandsAndPreview) {
    EXPECT_FALSE(config::devilTrainOpenFor(104));
    EXPECT_TRUE(config::devilTrainOpenFor(105));
    EXPECT_EQ(config::devilTrainLevelRefusal(), "需要105级才可参加~请努力升级哟~");
    EXPECT_EQ(config::devilTrainTeamPrompt(), "至少3人组队方可挑战，是否寻觅队伍？");

    // Levels 105-114, 115-124 and 125-134 are stages 1 to 3. Outside them, at 104 and 135, there
    // is no stage, but the guaranteed reward still shows the 20000 row of the first band.
    const struct {
        int64_t lev;
        int64_t stage;  // 0: none
        int64_t exp;    // of the guaranteed row shown
    } cases[] = {{104, 0, 20000}, {105, 1, 20000}, {114, 1, 20000},
                 {120, 2, 22000}, {134, 3, 24000}, {135, 0, 20000}};
    for (const auto& c : cases) {
        EXPECT_EQ(config::devilTrainLevelStage(c.lev).value_or(0), c.stage) << c.lev;
        // Table indexes start at 1, so this reads the second number of the first assets pair.
        EXPECT_EQ(config::devilTrainGuaranteedReward(c.lev)["assets"][1][2].toInt(), c.exp)
            << c.lev;
    }

    EXPECT_EQ(config::devilTrainPreviewRowCount(), 8);
    const auto stars = config::devilTrainRowsFor("DemonDanceReward2", 120);
    ASSERT_EQ(stars.size(), 7u);
    for (size_t i = 0; i < stars.size(); ++i) {
        // Rows come back in star order. The vector counts from 0 and stars from 1, hence the added
        // 1.
        EXPECT_EQ(stars[i]["star"].toInt(), static_cast<int64_t>(i) + 1);
        // Level 120 lies in the band that starts at 115, so the star rows must all come from that
        // band.
        EXPECT_EQ(stars[i]["min_lev"].toInt(), 115);
    }
    EXPECT_EQ(config::devilTrainStarReward(120, 7)["assets"][1][2].toInt(), 5000);
    EXPECT_EQ(config::devilTrainStarReward(120, 3)["items"][2][1].toInt(), 36745);
    // Above the last band a star reward is nil, unlike the guaranteed reward, which falls back to
    // the first row.
    EXPECT_TRUE(config::devilTrainStarReward(135, 1).isNil());
    EXPECT_TRUE(config::devilTrainRowsFor("DemonDanceReward3", 120).empty());

    EXPECT_EQ(config::devilTrainFighters(1).size(), 4);
    EXPECT_EQ(config::devilTrainFighters(2).size(), 6);
    EXPECT_EQ(config::devilTrainFightCell(2, 37005)[1].toInt(), 161);
    EXPECT_EQ(config::devilTrainFightCell(1, 37052)[1].toInt(), 81);
    // An id without a cell in that fight gives nil, so a caller has to test the result before
    // indexing it.
    EXPECT_TRUE(config::devilTrainFightCell(1, 37000).isNil());
    EXPECT_EQ(config::devilTrainBubbles(1).size(), 3);
    EXPECT_EQ(config::devilTrainBubbles(2).size(), 2);
}

TEST_F(DevilTrainTablesTest, ZonesShipThreeAndReadSafely) {
    // The three zones follow the level bands of the qualification rewards.
    EXPECT_EQ(Config::get("DemonDanceGroup").size(), 3);
    EXPECT_EQ(config::devilTrainZoneNumber(120), 2);
    EXPECT_EQ(config::devilTrainZoneLabel(1), "一战区 105-114级");
    EXPECT_EQ(config::devilTrainZoneLabel(3), "三战区 125-134级");
    // The zone number falls back to 1, while devilTrainZone gives nil for the same level. A caller
    // that must know whether the level has a zone cannot tell from the number.
    EXPECT_EQ(config::devilTrainZoneNumber(135), 1) << "above every zone: zone 1";
    EXPECT_TRUE(config::devilTrainZone(135).isNil());
    // There are three zones, so number 4 has no row and the label is empty.
    EXPECT_EQ(config::devilTrainZoneLabel(4), "");
    const Value zone = Value::table();
    zone.set("name", "一区");
    zone.set("min_lev", 105);
    zone.set("max_lev", 119);
    const Value zone2 = Value::table();
    zone2.set("name", "二区");
    zone2.set("min_lev", 120);
    zone2.set("max_lev", 134);
    replaceTable("DemonDanceGroup", Value::array({zone, zone2}));
    EXPECT_EQ(config::devilTrainZoneNumber(120), 2);
    // The label joins the row's name, a space, min_lev, a dash, max_lev and the level sign.
    EXPECT_EQ(config::devilTrainZoneLabel(2), "二区 120-134级");
    // No bands at all: no division by zero.
    replaceTable("DemonDanceReward1", Value::table());
    EXPECT_EQ(config::devilTrainPreviewRowCount(), 0);
}

TEST_F(DevilTrainTablesTest, CrossServerProgress) {
    // Both conditions must hold: level 45 or more and day 4 or later. The two middle rows differ
    // in the day alone.
    const struct {
        int64_t lev, day;
        bool wanted;
    } gates[] = {{44, 4, false}, {45, 3, false}, {45, 4, true}, {100, 10, true}};
    for (const auto& g : gates)
        EXPECT_EQ(config::crossProgressWanted(g.lev, g.day), g.wanted) << g.lev << "/" << g.day;

    EXPECT_EQ(config::crossTargetPoints(1, 1), 7000);
    EXPECT_EQ(config::crossTargetPoints(0, 3), 16600);
    // A pair without a row counts as 0 points.
    EXPECT_EQ(config::crossTargetPoints(2, 1), 0);
    EXPECT_EQ(config::crossMergeStep(1, 1)["first_desc"].textRef(), "击杀70级世界首领");
    EXPECT_TRUE(config::crossMergeStep(0, 4)["items"].empty());
    EXPECT_EQ(config::crossTipStep(0), 1);
    EXPECT_EQ(config::crossTipStep(2), 2);
    // Past the last step there is nothing to announce, so the result is an empty optional and not
    // a step number.
    EXPECT_EQ(config::crossTipStep(4), std::nullopt);

    // The shipped rows open the chat from the first step; an id without a row never opens.
    EXPECT_TRUE(config::crossFeatureOpen(1, 3));
    EXPECT_FALSE(config::crossFeatureOpen(1, 0));
    EXPECT_FALSE(config::crossFeatureOpen(99, 3));
    // Emptying the table closes a feature that was open with the same arguments a few lines above.
    replaceTable("ControlSys", Value::table());
    EXPECT_FALSE(config::crossFeatureOpen(1, 3));
    // This handle refers to the table just installed, so the row set below is seen by the lookups
    // that follow.
    const Value sys = Config::get("ControlSys");
    const Value rank = Value::table();
    rank.set("id", 3);
    rank.set("need_step", 3);
    rank.set("is_open", 1);
    sys.set(3, rank);
    EXPECT_FALSE(config::crossFeatureOpen(3, 2));
    EXPECT_TRUE(config::crossFeatureOpen(3, 3));
    // Step 0 keeps the feature closed, as it did for the shipped row with id 1.
    EXPECT_FALSE(config::crossFeatureOpen(3, 0));
    // A rank has a way in of its own: with 100 as the last argument it opens at step 0, where
    // crossFeatureOpen refuses. With 99 and step 2 it stays closed.
    EXPECT_TRUE(config::crossRankOpen(3, 0, 100));
    EXPECT_FALSE(config::crossRankOpen(3, 2, 99));
    // Features are listed at the step that equals their need_step, so the row appears for 3 and
    // not for 2.
    ASSERT_EQ(config::crossStepFeatures(3).size(), 1u);
    EXPECT_TRUE(config::crossStepFeatures(2).empty());

    patch("config/config_group_control", "{}");
    // Tables were already read in this test, so the loader is reset and the config loader
    // installed again for the patched, empty module to take effect.
    base::LazyLoader::getInstance().reset();
    config::ConfigLoader::install();
    // Without its table the open level is the built-in 45, and a merge step is nil.
    EXPECT_EQ(config::crossOpenLevel(), 45);
    EXPECT_TRUE(config::crossMergeStep(0, 1).isNil());
}

}  // namespace
