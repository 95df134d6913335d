/*
 * Checks conversion between Unix seconds and calendar fields, both under a fixed UTC offset and
 * under the device's own zone. The zone choice lives in a shared instance, so each test selects
 * its zone before converting. Device-zone tests first swap the TZ variable through a scoped
 * helper, then call useLocalZone. The cases concentrate on edges: day boundaries, leap days,
 * moments before 1970, clock changes and extreme inputs.
 */
#include "services/time_zone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "support/engine_fixture.h"

using services::CalendarTime;
using services::TimeZone;

namespace {

// 2026-12-27 00:00:00 UTC, a Sunday.
constexpr int64_t kSundayUtc = 1798329600;

// Sets TZ for the device zone while alive (each test runs in a process of its own).
class DeviceZone {
  public:
    explicit DeviceZone(const char* tz) {
        // Copied before setenv, which may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", tz, 1);
        // Makes the C library read the changed TZ; the destructor does the same after restoring
        // it.
        tzset();
    }
    ~DeviceZone() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    // Empty when TZ was not set at all, which is kept apart from a TZ set to an empty text.
    std::optional<std::string> saved_;
};

}  // namespace

class TimeZoneTest : public testing_support::EngineTest {
  protected:
    TimeZone& zone = TimeZone::getInstance();
};

TEST_F(TimeZoneTest, FixedOffsetBreaksMomentsIntoItsCalendar) {
    ASSERT_TRUE(zone.useFixedOffset(8 * 3600));
    EXPECT_FALSE(zone.isLocalZone());
    // 16:00 UTC the day before is midnight in UTC+8.
    const CalendarTime c = zone.toCalendar(kSundayUtc - 8 * 3600);
    EXPECT_EQ(c.year, 2026);
    EXPECT_EQ(c.month, 12);
    EXPECT_EQ(c.day, 27);
    EXPECT_EQ(c.hour, 0);
    EXPECT_EQ(c.weekday, 0);
    // yearDay counts from 1: 27 December is four days before day 365. weekday counts from 0 for
    // Sunday.
    EXPECT_EQ(c.yearDay, 361);
    // One second earlier is still Saturday.
    const CalendarTime before = zone.toCalendar(kSundayUtc - 8 * 3600 - 1);
    EXPECT_EQ(before.day, 26);
    EXPECT_EQ(before.weekday, 6);
    EXPECT_EQ(before.hour, 23);
    EXPECT_EQ(before.minute, 59);
    EXPECT_EQ(before.second, 59);

    EXPECT_EQ(zone.fromCalendar(2026, 12, 27), kSundayUtc - 8 * 3600);
    // Fields out of range carry over: month 13 is January, hour 24 the next midnight.
    EXPECT_EQ(zone.fromCalendar(2026, 13, 1), zone.fromCalendar(2027, 1, 1));
    EXPECT_EQ(zone.fromCalendar(2026, 12, 31, 24), zone.fromCalendar(2027, 1, 1));
    // This moment is 08:00 in UTC+8, so the local day began 8 hours earlier and ends 16 hours
    // later.
    EXPECT_EQ(zone.startOfDay(kSundayUtc), kSundayUtc - 8 * 3600);
    EXPECT_EQ(zone.endOfDay(kSundayUtc), kSundayUtc + 16 * 3600);
}

TEST_F(TimeZoneTest, LeapDaysAndMomentsBeforeTheEpoch) {
    ASSERT_TRUE(zone.useFixedOffset(0));
    const CalendarTime leap = zone.toCalendar(zone.fromCalendar(2028, 2, 29, 12));
    EXPECT_EQ(leap.month, 2);
    EXPECT_EQ(leap.day, 29);
    EXPECT_EQ(zone.toCalendar(zone.fromCalendar(2028, 2, 30)).month, 3);
    // One second before the epoch is 23:59:59 on Wednesday, 31 December 1969.
    const CalendarTime old = zone.toCalendar(-1);
    EXPECT_EQ(old.year, 1969);
    EXPECT_EQ(old.month, 12);
    EXPECT_EQ(old.day, 31);
    EXPECT_EQ(old.hour, 23);
    EXPECT_EQ(old.weekday, 3);
    // Days must be rounded down, not toward zero: -1 / 86400 truncates to day 0, but the moment
    // belongs to day -1, which starts at -86400.
    EXPECT_EQ(zone.startOfDay(-1), -86400);
}

TEST_F(TimeZoneTest, RefusesOffsetsBeyondEighteenHoursAndResetsToTheDevice) {
    // A refused offset leaves the zone in use unchanged, here still the device's.
    EXPECT_FALSE(zone.useFixedOffset(19 * 3600));
    EXPECT_TRUE(zone.isLocalZone());
    ASSERT_TRUE(zone.useFixedOffset(-5 * 3600));
    director().reset();
    EXPECT_TRUE(zone.isLocalZone());
}

TEST_F(TimeZoneTest, DeviceZoneFollowsDaylightSaving) {
    DeviceZone device("America/New_York");
    zone.useLocalZone();
    // 2026-03-08: clocks go from 02:00 to 03:00 (EST -5 to EDT -4).
    const int64_t midnight = zone.fromCalendar(2026, 3, 8);
    EXPECT_EQ(zone.utcOffset(midnight), -5 * 3600);
    // The day of the change lasts 23 hours, so its end cannot be found by adding 86400 seconds to
    // its start.
    EXPECT_EQ(zone.endOfDay(midnight) - midnight, 23 * 3600);
    EXPECT_EQ(zone.toCalendar(zone.fromCalendar(2026, 3, 8, 12)).hour, 12);
    EXPECT_EQ(zone.utcOffset(zone.fromCalendar(2026, 3, 8, 12)), -4 * 3600);
    // A skipped wall time lands after the change.
    EXPECT_EQ(zone.toCalendar(zone.fromCalendar(2026, 3, 8, 2, 30)).hour, 3);
}

TEST_F(TimeZoneTest, MomentsAndYearsFarOutOfRangeAreHeldAtTheLimit) {
    for (const bool fixed : {true, false}) {
        SCOPED_TRACE(fixed ? "fixed offset" : "device zone");
        // Lives for one pass of the loop, so TZ is restored when the device-zone pass ends.
        std::optional<DeviceZone> device;
        if (fixed) {
            ASSERT_TRUE(zone.useFixedOffset(8 * 3600));
        } else {
            device.emplace("America/New_York");
            // The pass before left a fixed offset on the shared instance, so the device zone has
            // to be chosen again.
            zone.useLocalZone();
        }
        const int64_t max = std::numeric_limits<int64_t>::max();
        const int64_t min = std::numeric_limits<int64_t>::min();
        const CalendarTime high = zone.toCalendar(max);
        const CalendarTime low = zone.toCalendar(min);
        EXPECT_GT(high.year, 9999);
        EXPECT_LT(low.year, -7999);
        // Half the maximum gives the same year as the maximum, which shows both are held at one
        // limit.
        EXPECT_EQ(zone.toCalendar(max / 2).year, high.year);
        // Stepping to a day boundary at either extreme must not wrap around, or the order would
        // flip.
        EXPECT_LT(zone.startOfDay(min), zone.endOfDay(max));
        const int64_t now = zone.fromCalendar(2026, 12, 27);
        EXPECT_GT(zone.fromCalendar(std::numeric_limits<int>::max(), 1, 1), now);
        EXPECT_LT(zone.fromCalendar(std::numeric_limits<int>::min(), 1, 1), now);
        // A month this large carries over into roughly 179 million years, so the carry must not
        // overflow into the past.
        EXPECT_GT(zone.fromCalendar(2026, std::numeric_limits<int>::max(), 1), now);
    }
}
