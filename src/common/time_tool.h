#pragma once

#include <cstdint>
#include <string>

#include "services/time_zone.h"

namespace common {

// Time texts and calendar questions. Durations are whole seconds (a negative duration reads as
// 0); dates and clock times are read in the one time-zone setting (services::TimeZone), and
// "now" is the server clock (GameNet::getTime).
class TimeTool {
  public:
    struct Duration {
        int64_t days = 0;
        int64_t hours = 0;    // 0..23
        int64_t minutes = 0;  // 0..59
        int64_t seconds = 0;  // 0..59
    };

    static int64_t day2s() { return 86400; }
    static Duration GetTimeName(int64_t seconds);

    // "HH:MM:SS", hours not wrapped at a day ("49:00:00"); zero is "00:00:00".
    static std::string GetTimeFormat(int64_t seconds);
    // "HH时MM分SS秒", or "MM分SS秒" under an hour; zero is "00分00秒".
    static std::string GetTimeFormatTwo(int64_t seconds);
    // "N天HH:MM:SS" with days, else as GetTimeFormat.
    static std::string GetTimeFormatDay(int64_t seconds);
    // Remaining time with days: "N天N小时N分", "N小时N分" under a day, "N分N秒" under an hour.
    static std::string GetTimeFormatDayII(int64_t seconds);
    // A spent time (a clearing time): "N时N分N秒", "N分N秒" under an hour, "N秒" under a minute.
    static std::string GetTimeFormatThird(int64_t seconds);
    // A countdown of minutes and seconds, "MM:SS", minutes not wrapped at an hour.
    static std::string GetTimeMS(int64_t seconds);
    // A duration as whole minutes, rounded up: "N分钟" (90 s is "2分钟"; 0 is "0分钟").
    static std::string GetTimeMSII(int64_t seconds);
    // Minutes and seconds in words, "MM分SS秒", minutes not wrapped at an hour.
    static std::string GetMinSecTime(int64_t seconds);

    // The date of a moment, "YYYY-MM-DD".
    static std::string getYMD(int64_t epochSeconds);
    // The date and clock of a moment, "YYYY-MM-DD HH:MM:SS".
    static std::string getYMDHMS(int64_t epochSeconds);
    // Month, day and clock of a moment, "MM-DD HH:MM:SS".
    static std::string getMDHMS(int64_t epochSeconds);
    // Seconds from the server's now to the end of the current day (the next midnight).
    static int64_t getOneDayLessTime();

    // Calendar fields of a moment; of the server's now.
    static services::CalendarTime getDate(int64_t epochSeconds);
    static services::CalendarTime getServerDate();
    // The weekday of a moment, 1 Monday .. 7 Sunday.
    static int getWeekDay(int64_t epochSeconds);
    // Seconds since the day's midnight.
    static int64_t getDaySeconds(int64_t epochSeconds);
    // Whole server seconds now.
    static int64_t serverNow();
};

}  // namespace common
