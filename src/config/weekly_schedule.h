#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/value.h"

namespace config {

// Times of the design tables read through the client's one time-zone setting
// (services::TimeZone). Weekdays run 1 (Monday) to 7 (Sunday); a week starts on Monday 0:00.

// The weekday of a moment.
int designWeekday(int64_t epochSeconds);
// A clock time {h, m, s} on the day holding `now`; none when the time is malformed.
std::optional<int64_t> dailyMoment(const engine::Value& clock, int64_t now);
// A weekly time {weekday, {h, m, s}} in the week holding `now`; none when malformed.
std::optional<int64_t> weeklyMoment(const engine::Value& weeklyTime, int64_t now);
// The first moment of a weekly time at or after `now`.
std::optional<int64_t> nextWeeklyMoment(const engine::Value& weeklyTime, int64_t now);

}  // namespace config
