/*
 * Serves two guild wars from configuration tables: the match war, whose war days come from the
 * week_list setting, and the league war, whose groups and daily states have tables of their own.
 * Both take the weekday from designWeekday, so callers pass only the current time.
 */
#include "config/guild_war_tables.h"

#include "base/lazy_loader.h"
#include "config/weekly_schedule.h"

namespace config {

using engine::Value;

namespace {

// An entry of week_list holds the weekday at 1 and the settling flag at 2; the first entry for the
// day counts.
Value weekEntry(int64_t now) {
    const int weekday = designWeekday(now);
    const Value weeks = guildWarSetting("week_list");
    for (int64_t i = 1; i <= weeks.size(); ++i)
        if (weeks[i][1].toInt(0) == weekday) return weeks[i];
    return Value();
}

Value groupsOf(const char* kind) {
    return base::Config::get("GuildUniteWarGroup")[kind];
}

}  // namespace

Value guildWarSetting(const char* name) {
    return base::Config::get("GuildWarStaticData")[name]["val"];
}

std::string guildWarMessage(const char* name) {
    return base::Config::get("MsgData")[name]["val"].toText();
}

Value guildWarRankReward(const char* table, int64_t rank) {
    const Value rows = base::Config::get(table);
    for (int64_t i = 1; i <= rows.size(); ++i) {
        const Value& row = rows[i];
        if (row["rank"].toInt(1) <= rank && rank <= row["rank_end"].toInt(0)) return row;
    }
    return Value();
}

bool guildWarIsWarDay(int64_t now) {
    return weekEntry(now).isTable();
}

// On a day without a war the entry is nil, so the flag falls back to 0 and the answer is false.
bool guildWarSettlesWeek(int64_t now) {
    return weekEntry(now)[2].toInt(0) == 1;
}

Value guildUniteWarGroup(int64_t groupId, const char* kind) {
    const Value groups = groupsOf(kind);
    for (int64_t i = 1; i <= groups.size(); ++i)
        if (groups[i]["group_id"].toInt(-1) == groupId) return groups[i];
    return Value();
}

Value guildUniteWarGroupBelow(int64_t groupId, const char* kind) {
    const Value groups = groupsOf(kind);
    // Stopping one short of the end keeps i + 1 inside the list, so the bottom group falls through
    // to nil.
    for (int64_t i = 1; i < groups.size(); ++i)
        if (groups[i]["group_id"].toInt(-1) == groupId) return groups[i + 1];
    return Value();
}

Value guildUniteWarTask(int64_t taskId) {
    const Value& row = base::Config::get("GuildUniteWarTask")[taskId];
    return row.isTable() ? row : Value();
}

int64_t guildUniteWarState(int64_t now) {
    const int weekday = designWeekday(now);
    const Value rows = base::Config::get("GuildUniteWarWeekTime");
    int64_t state = 0;
    int64_t latest = INT64_MIN;
    for (int64_t i = 1; i <= rows.size(); ++i) {
        const Value& row = rows[i];
        if (row["week_num"].toInt(0) != weekday) continue;
        const auto at = dailyMoment(row["start_time"], now);
        // Rows may stand in any time order, since the latest passed start wins; on equal starts
        // the later row does. With state 1 from 10:00 and state 2 from 20:00, 15:00 gives 1.
        if (at && *at <= now && *at >= latest) {
            latest = *at;
            state = row["status"].toInt(0);
        }
    }
    return state;
}

}  // namespace config
