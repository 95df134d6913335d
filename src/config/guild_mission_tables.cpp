/*
 * Finds guild mission and task data, mostly by direct key; the trial mission needs a scan, because
 * its row depends on both a grade and a level range.
 */
#include "config/guild_mission_tables.h"

#include "base/lazy_loader.h"
#include "config/table_access.h"

namespace config {

using engine::Value;

namespace {

using table_access::rowOf;

}  // namespace

Value guildPublicMission(int64_t guildLev) {
    return rowOf("Guild_public_mission", guildLev);
}

// The first fitting row wins, with both level ends inclusive. A missing max_lev reads 0, so that
// row fits no positive level.
Value guildTrialMission(int64_t lev, int64_t grade) {
    const Value rows = base::Config::get("Guild_trial_mission");
    for (int64_t i = 1; i <= rows.size(); ++i) {
        const Value& row = rows[i];
        if (row["id"].toInt(0) == grade && row["min_lev"].toInt(1) <= lev &&
            lev <= row["max_lev"].toInt(0))
            return row;
    }
    return Value();
}

Value guildMissionNewCfg(int64_t bid) {
    return rowOf("GuildMissionNewCfg", bid);
}

Value guildTask(int64_t taskId) {
    return rowOf("GuildTask", taskId);
}

int64_t guildTaskPositionValue(int64_t position) {
    return base::Config::get("GuildTaskPosition")[position].toInt(0);
}

}  // namespace config
