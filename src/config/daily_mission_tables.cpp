/*
 * Picks and orders the daily tasks for a role and weekday, and works out level progress, bonuses
 * and buy-back prices from the DailyMission tables. Task progress is not held here;
 * dailyMissionTasks asks the serverCount callback for it. The weekday passed there must be
 * numbered as dailyMissionWeekday returns it, since it is compared directly with the entries of
 * week_list.
 */
#include "config/daily_mission_tables.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "config/activity_table_support.h"
#include "config/world_table_support.h"
#include "services/time_zone.h"

namespace config {

using engine::Value;

namespace {

constexpr const char* kList = "DailyMissionList";
constexpr const char* kReward = "DailyMissionReward";

int64_t dailyStaticField(const char* field, int64_t def) {
    return fieldInt("DailyMissionStatic", worldTable("DailyMissionStatic"), field, def);
}

}  // namespace

bool dailyMissionIconShown(int64_t roleLevel) {
    const int64_t lev = dailyStaticField("role_lev", 0);
    // A missing or zero role_lev hides the icon instead of showing it to everyone.
    return lev > 0 && roleLevel >= lev;
}

int dailyMissionWeekday(int64_t serverTime) {
    const int w = services::TimeZone::getInstance().toCalendar(serverTime).weekday;
    // The calendar's 0 becomes 7, and the other days keep their number.
    return w == 0 ? 7 : w;
}

std::vector<DailyTask> dailyMissionTasks(int64_t roleLevel, int weekday,
                                         const std::function<int64_t(int64_t)>& serverCount) {
    std::vector<DailyTask> tasks;
    const Value list = worldTable(kList);
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value& row = list[i];
        if (!row.isTable()) {
            if (!row.isNil()) reportWorldRowFault(kList, Value(i), "a task is not a record");
            continue;
        }
        // Both limits are inclusive. The extreme fallbacks shut out a row that lacks either limit
        // instead of leaving it unbounded.
        if (roleLevel < fieldInt(kList, row, "role_lev", INT64_MAX) ||
            roleLevel > fieldInt(kList, row, "cut_lev", INT64_MIN))
            continue;
        const Value& week = row["week_list"];
        bool today = false;
        for (int64_t d = 1; week.isTable() && d <= week.size() && !today; ++d)
            today = elementInt(kList, week, d, 0) == weekday;
        if (!today) continue;
        DailyTask t;
        t.row = row;
        t.id = fieldInt(kList, row, "id", 0);
        t.done = serverCount(t.id);
        // A row without count needs 0 completions, so it shows as complete at once.
        t.complete = t.done >= fieldInt(kList, row, "count", 0);
        tasks.push_back(std::move(t));
    }
    // The stable sort keeps list order among tasks of equal state and sort_id.
    std::stable_sort(tasks.begin(), tasks.end(), [](const DailyTask& a, const DailyTask& b) {
        if (a.complete != b.complete) return !a.complete;
        return fieldInt(kList, a.row, "sort_id", 0) < fieldInt(kList, b.row, "sort_id", 0);
    });
    return tasks;
}

DailyLevel dailyMissionLevel(int64_t level, int64_t exp) {
    DailyLevel d;
    const int64_t topLevel = worldTable(kReward).size();
    // With ten rows, level 9 gives next 10 and is not top; level 10 finds no row 11, so it is top
    // and next stays 10.
    d.top = !worldRow(kReward, Value(level + 1)).isTable();
    d.next = d.top ? topLevel : level + 1;
    d.nextExp = fieldInt(kReward, worldRow(kReward, Value(d.next)), "exp", 0);
    // Multiplying before dividing keeps the fraction: 50 of 120 gives 5000 / 120 = 41. The result
    // is not limited to 100, so 180 of 120 gives 150.
    if (d.nextExp > 0 && exp > 0) d.percent = cappedProduct(exp, 100) / d.nextExp;
    d.canLevelUp = d.nextExp > 0 && exp >= d.nextExp;
    return d;
}

double dailyMissionBonusPercent(int64_t level) {
    const Value& per = worldRow(kReward, Value(level))["per_desc"];
    if (!per.isTable() || !per[1].isText()) return 0;
    std::string text = per[1].textRef();
    if (text.empty()) return 0;
    // Drops one byte, so "15%" parses as 15. A longer multi-byte sign would leave bytes behind,
    // fail the end check below and give 0.
    text.pop_back();
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // strtod also stops at the terminator for an empty text, so a lone "%" needs the separate
    // empty test.
    return end && *end == '\0' && !text.empty() ? v : 0;
}

std::string dailyMissionWeapon(int64_t level) {
    const std::string res = fieldText(kReward, worldRow(kReward, Value(level)), "res");
    return res.empty() ? "E60663" : res;
}

DailyBuyBack dailyMissionBuyBack(int64_t taskId, int64_t missed) {
    const Value list = worldTable(kList);
    if (missed <= 0) return {};
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value& row = list[i];
        // Three missed completions at gold_once 5 and exp 10 give 15 gold and 30 experience.
        if (row.isTable() && fieldInt(kList, row, "id", 0) == taskId)
            return {cappedProduct(missed, fieldInt(kList, row, "gold_once", 0)),
                    cappedProduct(missed, fieldInt(kList, row, "exp", 0))};
    }
    return {};
}

bool dailyMissionBuyBackAllowed(int64_t vipLevel) {
    // Without vip_lev the fallback is beyond any real level, so buying back stays closed.
    return vipLevel >= dailyStaticField("vip_lev", INT64_MAX);
}

}  // namespace config
