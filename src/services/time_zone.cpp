#include "services/time_zone.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/director.h"
#include "engine/core/log.h"

namespace services {

namespace {

constexpr int kMaxOffset = 18 * 3600;
constexpr int64_t kDay = 86400;
// Moments and years beyond ten thousand years either side of the epoch are no dates: they are
// taken at that limit, so the calendar arithmetic below never overflows.
constexpr int64_t kMaxMoment = int64_t{10000} * 366 * kDay;
constexpr int kMaxYear = 10000;

int64_t clampMoment(int64_t seconds) {
    if (seconds >= -kMaxMoment && seconds <= kMaxMoment) return seconds;
    static bool reported = false;
    if (!reported) {
        reported = true;
        engine::logError(
            "time zone: moment %lld s is beyond ten thousand years; taken at the limit",
            static_cast<long long>(seconds));
    }
    return seconds < 0 ? -kMaxMoment : kMaxMoment;
}

int clampYear(int year) {
    if (year >= -kMaxYear && year <= kMaxYear) return year;
    static bool reported = false;
    if (!reported) {
        reported = true;
        engine::logError("time zone: year %d is beyond ten thousand years; taken at the limit",
                         year);
    }
    return year < 0 ? -kMaxYear : kMaxYear;
}

int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Calendar fields of a UTC moment, without the C library (no zone, no range limit of tm).
CalendarTime civil(int64_t seconds) {
    using namespace std::chrono;
    const int64_t days = floorDiv(seconds, kDay);
    const int64_t rest = seconds - days * kDay;
    const sys_days d{std::chrono::days{days}};
    const year_month_day ymd{d};
    CalendarTime c;
    c.year = static_cast<int>(ymd.year());
    c.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    c.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    c.hour = static_cast<int>(rest / 3600);
    c.minute = static_cast<int>(rest % 3600 / 60);
    c.second = static_cast<int>(rest % 60);
    c.weekday = static_cast<int>(weekday{d}.c_encoding());
    const sys_days jan1{year_month_day{ymd.year(), January, std::chrono::day{1}}};
    c.yearDay = static_cast<int>((d - jan1).count()) + 1;
    return c;
}

// Seconds since the epoch of a wall time read as UTC; month and day may be out of range.
int64_t civilSeconds(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    // Carry the month into the year so that year_month_day stays valid.
    const int64_t m0 = static_cast<int64_t>(month) - 1;
    // A month count far out of range is held where the calendar types still count safely.
    const int64_t y = std::clamp<int64_t>(year + floorDiv(m0, 12), -3 * kMaxYear, 3 * kMaxYear);
    const auto m = static_cast<unsigned>(m0 - floorDiv(m0, 12) * 12 + 1);
    const sys_days first{year_month_day{std::chrono::year{static_cast<int>(y)},
                                        std::chrono::month{m}, std::chrono::day{1}}};
    const int64_t days = first.time_since_epoch().count() + (static_cast<int64_t>(day) - 1);
    return days * kDay + static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 +
           second;
}

}  // namespace

TimeZone& TimeZone::getInstance() {
    static TimeZone instance;
    return instance;
}

TimeZone::TimeZone() {
    // A zone fixed by one test or session must not leak into the next.
    engine::Director::getInstance().addResetHook("TimeZone", [this] { fixed_.reset(); });
}

void TimeZone::useLocalZone() {
    fixed_.reset();
}

bool TimeZone::useFixedOffset(int seconds) {
    if (seconds < -kMaxOffset || seconds > kMaxOffset) {
        engine::logError("time zone: refused offset %d s (beyond 18 hours)", seconds);
        return false;
    }
    fixed_ = seconds;
    return true;
}

int TimeZone::utcOffset(int64_t epochSeconds) const {
    if (fixed_) return *fixed_;
    const auto t = static_cast<std::time_t>(clampMoment(epochSeconds));
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

CalendarTime TimeZone::toCalendar(int64_t epochSeconds) const {
    const int64_t t = clampMoment(epochSeconds);
    return civil(t + utcOffset(t));
}

int64_t TimeZone::fromCalendar(int year, int month, int day, int hour, int minute,
                               int second) const {
    year = clampYear(year);
    if (fixed_) return civilSeconds(year, month, day, hour, minute, second) - *fixed_;
    // The C library knows the device zone's rules; it carries fields out of range over and
    // puts a wall time skipped by a daylight-saving change after the change.
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1) && local.tm_year != 69) {
        // Outside what the C library can represent: the wall time as UTC is the best answer.
        return civilSeconds(year, month, day, hour, minute, second);
    }
    return static_cast<int64_t>(t);
}

int64_t TimeZone::startOfDay(int64_t epochSeconds) const {
    const CalendarTime c = toCalendar(epochSeconds);
    return fromCalendar(c.year, c.month, c.day);
}

int64_t TimeZone::endOfDay(int64_t epochSeconds) const {
    const CalendarTime c = toCalendar(epochSeconds);
    return fromCalendar(c.year, c.month, c.day + 1);
}

}  // namespace services
