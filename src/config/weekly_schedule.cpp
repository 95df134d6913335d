/*
 * Turns clock and weekday entries of design tables into epoch seconds around a given moment.
 * readClock validates the time, TimeZone splits the moment into calendar fields, and the wanted
 * fields are joined again in the same zone.
 */
#include "config/weekly_schedule.h"

#include "services/time_zone.h"

namespace config {

namespace {

using engine::Value;

struct Clock {
    int hour, minute, second;
};

std::optional<Clock> readClock(const Value& clock) {
    if (!clock.isTable()) return std::nullopt;
    // An hour is required, since its fallback of -1 fails the range test, but minutes and seconds
    // default to 0: {20} reads as 20:00:00.
    const int64_t h = clock[1].toInt(-1);
    const int64_t m = clock[2].toInt(0);
    const int64_t s = clock[3].toInt(0);
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return std::nullopt;
    return Clock{static_cast<int>(h), static_cast<int>(m), static_cast<int>(s)};
}

}  // namespace

int designWeekday(int64_t epochSeconds) {
    const int weekday = services::TimeZone::getInstance().toCalendar(epochSeconds).weekday;
    return weekday == 0 ? 7 : weekday;
}

std::optional<int64_t> dailyMoment(const Value& clock, int64_t now) {
    const auto c = readClock(clock);
    if (!c) return std::nullopt;
    const services::TimeZone& zone = services::TimeZone::getInstance();
    const services::CalendarTime day = zone.toCalendar(now);
    return zone.fromCalendar(day.year, day.month, day.day, c->hour, c->minute, c->second);
}

std::optional<int64_t> weeklyMoment(const Value& weeklyTime, int64_t now) {
    const int64_t weekday = weeklyTime[1].toInt(0);
    const auto c = readClock(weeklyTime[2]);
    if (weekday < 1 || weekday > 7 || !c) return std::nullopt;
    const services::TimeZone& zone = services::TimeZone::getInstance();
    const services::CalendarTime day = zone.toCalendar(now);
    // The day number may fall below 1 or run past the month's end, and fromCalendar is relied on
    // to carry it over. On Wednesday the 2nd, Monday is day 0 and Sunday is 0 + 7 - 1 = 6.
    const int monday = day.day - (designWeekday(now) - 1);
    return zone.fromCalendar(day.year, day.month, monday + static_cast<int>(weekday) - 1, c->hour,
                             c->minute, c->second);
}

std::optional<int64_t> nextWeeklyMoment(const Value& weeklyTime, int64_t now) {
    const auto moment = weeklyMoment(weeklyTime, now);
    if (!moment) return std::nullopt;
    if (*moment >= now) return moment;
    // Same weekday and clock a week on (through the calendar, for daylight-saving weeks).
    return weeklyMoment(weeklyTime, now + 7 * 24 * 3600);
}

}  // namespace config
