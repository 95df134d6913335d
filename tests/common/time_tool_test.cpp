/*
 * Checks the duration texts, calendar dates and end-of-day countdown of TimeTool. Durations are
 * compared through a table with one column for each format. Dates depend on the zone held by the
 * TimeZone singleton, which SetUp fixes at UTC+8, and the countdown also on the server time set in
 * GameNet.
 */
#include "common/time_tool.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "services/game_net.h"
#include "services/time_zone.h"
#include "support/engine_fixture.h"

using common::TimeTool;

namespace {

// 2026-12-27 00:00:00 in UTC+8 (a Sunday).
constexpr int64_t kMidnight = 1798329600 - 8 * 3600;

// One duration with the text expected from each format. The rows are filled by position, so a new
// field must go in the same place in every row.
struct DurationCase {
    int64_t seconds;
    const char* format;
    const char* two;
    const char* day;
    // From one hour up the seconds are dropped, and from one day up the days are put in front.
    const char* dayII;
    const char* third;
    // Minutes are not folded into hours: 3600 s gives 60:00.
    const char* ms;
    // Whole minutes, rounded up: 61 s gives 2, while 0 and negative input give 0.
    const char* msII;
    const char* minSec;
};

}  // namespace

class TimeToolTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed offset keeps the expected dates independent of the zone of the machine.
        services::TimeZone::getInstance().useFixedOffset(8 * 3600);
    }
};

TEST_F(TimeToolTest, DurationTexts) {
    const DurationCase cases[] = {
        {0, "00:00:00", "00分00秒", "00:00:00", "0分0秒", "0秒", "00:00", "0分钟", "00分00秒"},
        {-5, "00:00:00", "00分00秒", "00:00:00", "0分0秒", "0秒", "00:00", "0分钟", "00分00秒"},
        {59, "00:00:59", "00分59秒", "00:00:59", "0分59秒", "59秒", "00:59", "1分钟", "00分59秒"},
        {61, "00:01:01", "01分01秒", "00:01:01", "1分1秒", "1分1秒", "01:01", "2分钟", "01分01秒"},
        {3600, "01:00:00", "01时00分00秒", "01:00:00", "1小时0分", "1时0分0秒", "60:00", "60分钟",
         "60分00秒"},
        {86399, "23:59:59", "23时59分59秒", "23:59:59", "23小时59分", "23时59分59秒", "1439:59",
         "1440分钟", "1439分59秒"},
        {86400, "24:00:00", "24时00分00秒", "1天00:00:00", "1天0小时0分", "24时0分0秒", "1440:00",
         "1440分钟", "1440分00秒"},
        {2 * 86400 + 3 * 3600 + 4 * 60 + 5, "51:04:05", "51时04分05秒", "2天03:04:05",
         "2天3小时4分", "51时4分5秒", "3064:05", "3065分钟", "3064分05秒"},
    };
    for (const DurationCase& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeTool::GetTimeFormat(c.seconds), c.format);
        EXPECT_EQ(TimeTool::GetTimeFormatTwo(c.seconds), c.two);
        EXPECT_EQ(TimeTool::GetTimeFormatDay(c.seconds), c.day);
        EXPECT_EQ(TimeTool::GetTimeFormatDayII(c.seconds), c.dayII);
        EXPECT_EQ(TimeTool::GetTimeFormatThird(c.seconds), c.third);
        EXPECT_EQ(TimeTool::GetTimeMS(c.seconds), c.ms);
        EXPECT_EQ(TimeTool::GetTimeMSII(c.seconds), c.msII);
        EXPECT_EQ(TimeTool::GetMinSecTime(c.seconds), c.minSec);
    }
    // 90061 = 86400 + 3600 + 60 + 1, one of each unit.
    const TimeTool::Duration d = TimeTool::GetTimeName(90061);
    EXPECT_EQ(d.days, 1);
    EXPECT_EQ(d.hours, 1);
    EXPECT_EQ(d.minutes, 1);
    EXPECT_EQ(d.seconds, 1);
    EXPECT_EQ(TimeTool::day2s(), 86400);
    // Very long durations keep every digit.
    EXPECT_EQ(TimeTool::GetTimeFormat(int64_t{1} << 40), "305419896:36:16");
    const int64_t longest = std::numeric_limits<int64_t>::max();
    // The division by 60 leaves 7 s, so the result is rounded up; adding 59 before dividing would
    // overflow here.
    EXPECT_EQ(TimeTool::GetTimeMSII(longest), "153722867280912931分钟");
    EXPECT_EQ(TimeTool::GetTimeFormatDay(longest), "106751991167300天15:30:07");
}

TEST_F(TimeToolTest, DatesAtDayBoundariesInTheSetZone) {
    EXPECT_EQ(TimeTool::getYMD(kMidnight), "2026-12-27");
    EXPECT_EQ(TimeTool::getYMD(kMidnight - 1), "2026-12-26");
    EXPECT_EQ(TimeTool::getYMDHMS(kMidnight - 1), "2026-12-26 23:59:59");
    EXPECT_EQ(TimeTool::getMDHMS(kMidnight + 3723), "12-27 01:02:03");
    // Weeks run from Monday as 1 to Sunday as 7, so Sunday is not 0.
    EXPECT_EQ(TimeTool::getWeekDay(kMidnight), 7);
    EXPECT_EQ(TimeTool::getWeekDay(kMidnight - 1), 6);
    EXPECT_EQ(TimeTool::getWeekDay(kMidnight + 86400), 1);
    EXPECT_EQ(TimeTool::getDaySeconds(kMidnight + 3661), 3661);
    EXPECT_EQ(TimeTool::getYMD(kMidnight + 5 * 86400), "2027-01-01");
    // The same moment in another zone is another day.
    services::TimeZone::getInstance().useFixedOffset(0);
    EXPECT_EQ(TimeTool::getYMD(kMidnight), "2026-12-26");
    // Midnight in UTC+8 is 16:00 of the day before in UTC.
    EXPECT_EQ(TimeTool::getDate(kMidnight).hour, 16);
}

TEST_F(TimeToolTest, EndOfDayFollowsTheServerClock) {
    auto& net = services::GameNet::getInstance();
    net.setServerTime(static_cast<double>(kMidnight - 10));
    EXPECT_EQ(TimeTool::getOneDayLessTime(), 10);
    EXPECT_EQ(TimeTool::getServerDate().day, 26);
    step(10);  // the server clock runs on the engine clock
    EXPECT_EQ(TimeTool::serverNow(), kMidnight);
    // At midnight itself a full day is left, not 0.
    EXPECT_EQ(TimeTool::getOneDayLessTime(), 86400);
    EXPECT_EQ(TimeTool::getServerDate().day, 27);
    step(0.5);
    EXPECT_EQ(TimeTool::getOneDayLessTime(), 86400);  // whole seconds, rounded down
}
