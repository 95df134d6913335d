#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// The main-screen icon "每日必做" from role_lev of DailyMissionStatic.
bool dailyMissionIconShown(int64_t roleLevel);
// The weekday (1 Monday .. 7 Sunday) of a server time in the client's time zone.
int dailyMissionWeekday(int64_t serverTime);

// The task list: the entries, in list order, whose role_lev <= level <= cut_lev and whose
// week_list holds the weekday; incomplete tasks first, each group by sort_id.
struct DailyTask {
    engine::Value row;
    int64_t id = 0;
    int64_t done = 0;  // the server's count, 0 when absent
    bool complete = false;
};
std::vector<DailyTask> dailyMissionTasks(int64_t roleLevel, int weekday,
                                         const std::function<int64_t(int64_t id)>& serverCount);

// The level display of must-do level `level` with `exp` experience. The top level is the
// length of DailyMissionReward; the next level is level + 1, or the top level itself there.
struct DailyLevel {
    int64_t next = 0;
    int64_t nextExp = 0;  // exp of the next level's row (0 without it)
    int64_t percent = 0;  // floor(exp / nextExp * 100), 0 without a usable nextExp
    bool canLevelUp = false;
    bool top = false;  // level + 1 lies beyond the table: "已满级"
};
DailyLevel dailyMissionLevel(int64_t level, int64_t exp);
// The bonus in percent of a level: its first per_desc text without the last character; 0 when
// per_desc is empty (or the text is not a number).
double dailyMissionBonusPercent(int64_t level);
// The weapon of a level: its res, "E60663" when missing.
std::string dailyMissionWeapon(int64_t level);

// Buying back `missed` completions of a task: the gold (asset code 1) and the experience.
struct DailyBuyBack {
    int64_t gold = 0;
    int64_t exp = 0;
};
DailyBuyBack dailyMissionBuyBack(int64_t taskId, int64_t missed);
// Buying back needs vip_lev of DailyMissionStatic.
bool dailyMissionBuyBackAllowed(int64_t vipLevel);

}  // namespace config
