#pragma once

#include <cstdint>
#include <optional>

namespace services {

// A moment broken into calendar fields in the client's time zone.
struct CalendarTime {
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;     // 0..23
    int minute = 0;   // 0..59
    int second = 0;   // 0..59
    int weekday = 4;  // 0 Sunday .. 6 Saturday
    int yearDay = 1;  // 1..366
};

// The one time-zone setting that every date, weekday and clock question of the client uses
// (time tools, table readers of opening hours, countdowns to midnight). The default is the
// device's local zone; a fixed offset from UTC can be set instead, so that tests (and a build
// that wants the server's zone) get the same answer everywhere. A director reset goes back to
// the device's zone. Moments and years beyond ten thousand years either side of the epoch are
// taken at that limit (logged once).
class TimeZone {
  public:
    static TimeZone& getInstance();
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    void useLocalZone();
    // East of UTC is positive (UTC+8 is 8 * 3600). Offsets beyond ±18 hours are refused.
    bool useFixedOffset(int seconds);
    bool isLocalZone() const { return !fixed_.has_value(); }

    // Seconds east of UTC in force at `epochSeconds`.
    int utcOffset(int64_t epochSeconds) const;
    CalendarTime toCalendar(int64_t epochSeconds) const;
    // The moment of the given wall-clock time (fields out of range are carried over: hour 24
    // is the next day's midnight); a wall time skipped by a daylight-saving change is taken
    // after the change.
    int64_t fromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                         int second = 0) const;
    // Midnight that begins the day holding `epochSeconds`.
    int64_t startOfDay(int64_t epochSeconds) const;
    // Midnight that ends it (the next day's start).
    int64_t endOfDay(int64_t epochSeconds) const;

  private:
    TimeZone();
    std::optional<int> fixed_;
};

}  // namespace services
