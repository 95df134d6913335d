/*
 * Turns durations into Chinese or colon-separated texts and answers calendar questions about
 * moments. The duration texts clamp a negative value to 0 first and split the seconds by division
 * and remainder; calendar fields are read through getDate, and so in one time zone. What depends
 * on the present starts from serverNow, the server clock cut to whole seconds.
 */
#include "common/time_tool.h"

#include <cmath>
#include <cstdio>

#include "services/game_net.h"

namespace common {

namespace {

// The parameters turn each argument into long long, which %lld requires in a variadic call;
// int64_t may be another type. Values beyond those the format names are ignored.
std::string format(const char* fmt, long long a, long long b, long long c = 0, long long d = 0) {
    char buf[96];
    std::snprintf(buf, sizeof buf, fmt, a, b, c, d);
    return buf;
}

int64_t nonNegative(int64_t seconds) {
    return seconds < 0 ? 0 : seconds;
}

}  // namespace

TimeTool::Duration TimeTool::GetTimeName(int64_t seconds) {
    const int64_t s = nonNegative(seconds);
    // 90061 gives 1 day, 1 hour, 1 minute and 1 second: each remainder drops the larger units
    // before the division.
    return Duration{s / 86400, s % 86400 / 3600, s % 3600 / 60, s % 60};
}

std::string TimeTool::GetTimeFormat(int64_t seconds) {
    const int64_t s = nonNegative(seconds);
    return format("%02lld:%02lld:%02lld", s / 3600, s % 3600 / 60, s % 60);
}

std::string TimeTool::GetTimeFormatTwo(int64_t seconds) {
    const int64_t s = nonNegative(seconds);
    if (s >= 3600) return format("%02lld时%02lld分%02lld秒", s / 3600, s % 3600 / 60, s % 60);
    return format("%02lld分%02lld秒", s / 60, s % 60);
}

std::string TimeTool::GetTimeFormatDay(int64_t seconds) {
    const Duration d = GetTimeName(seconds);
    if (d.days == 0) return GetTimeFormat(seconds);
    return format("%lld天%02lld:%02lld:%02lld", d.days, d.hours, d.minutes, d.seconds);
}

std::string TimeTool::GetTimeFormatDayII(int64_t seconds) {
    const Duration d = GetTimeName(seconds);
    // Seconds are shown only under an hour: 3661 reads "1小时1分", 86400 reads "1天0小时0分".
    if (d.days > 0) return format("%lld天%lld小时%lld分", d.days, d.hours, d.minutes);
    if (d.hours > 0) return format("%lld小时%lld分", d.hours, d.minutes);
    return format("%lld分%lld秒", d.minutes, d.seconds);
}

std::string TimeTool::GetTimeFormatThird(int64_t seconds) {
    const int64_t s = nonNegative(seconds);
    if (s >= 3600) return format("%lld时%lld分%lld秒", s / 3600, s % 3600 / 60, s % 60);
    if (s >= 60) return format("%lld分%lld秒", s / 60, s % 60);
    return format("%lld秒", s, 0);
}

std::string TimeTool::GetTimeMS(int64_t seconds) {
    const int64_t s = nonNegative(seconds);
    return format("%02lld:%02lld", s / 60, s % 60);
}

std::string TimeTool::GetTimeMSII(int64_t seconds) {
    const int64_t s = nonNegative(seconds);
    return format("%lld分钟", s / 60 + (s % 60 != 0 ? 1 : 0), 0);  // rounded up, no overflow
}

std::string TimeTool::GetMinSecTime(int64_t seconds) {
    const int64_t s = nonNegative(seconds);
    return format("%02lld分%02lld秒", s / 60, s % 60);
}

std::string TimeTool::getYMD(int64_t epochSeconds) {
    const services::CalendarTime c = getDate(epochSeconds);
    return format("%04lld-%02lld-%02lld", c.year, c.month, c.day);
}

std::string TimeTool::getYMDHMS(int64_t epochSeconds) {
    const services::CalendarTime c = getDate(epochSeconds);
    return getYMD(epochSeconds) + format(" %02lld:%02lld:%02lld", c.hour, c.minute, c.second);
}

std::string TimeTool::getMDHMS(int64_t epochSeconds) {
    const services::CalendarTime c = getDate(epochSeconds);
    // Two calls, since format takes at most four values.
    return format("%02lld-%02lld %02lld:%02lld", c.month, c.day, c.hour, c.minute) +
           format(":%02lld", c.second, 0);
}

int64_t TimeTool::getOneDayLessTime() {
    // Read once, so both terms use the same moment.
    const int64_t now = serverNow();
    return services::TimeZone::getInstance().endOfDay(now) - now;
}

services::CalendarTime TimeTool::getDate(int64_t epochSeconds) {
    return services::TimeZone::getInstance().toCalendar(epochSeconds);
}

services::CalendarTime TimeTool::getServerDate() {
    return getDate(serverNow());
}

int TimeTool::getWeekDay(int64_t epochSeconds) {
    const int w = getDate(epochSeconds).weekday;
    // The calendar counts Sunday as 0; it moves to 7 and the other days keep their numbers.
    return w == 0 ? 7 : w;
}

int64_t TimeTool::getDaySeconds(int64_t epochSeconds) {
    const services::CalendarTime c = getDate(epochSeconds);
    // 01:02:03 gives 3600 + 120 + 3 = 3723.
    return static_cast<int64_t>(c.hour) * 3600 + c.minute * 60 + c.second;
}

int64_t TimeTool::serverNow() {
    // A fraction of a second is dropped: 12.9 counts as 12.
    return static_cast<int64_t>(std::floor(services::GameNet::getInstance().getTime()));
}

}  // namespace common
