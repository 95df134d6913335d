/*
 * Picks the preview entry that fits an activity id, a moment and a role level, and turns it into
 * icon data. activityAnnounce gets its entry from activityAnnounceEntry, which walks one weekday's
 * slots in order and stops at the first fit. Fields are read with defaults that make an incomplete
 * entry fail to match.
 */
#include "config/activity_preview_tables.h"

#include <climits>

#include "config/activity_table_support.h"
#include "config/world_table_support.h"
#include "services/time_zone.h"

namespace config {

using engine::Value;

namespace {

constexpr const char* kTable = "ActivityPreview";

// A clock of hour, minute and second: a part it leaves out is 0, one it cannot read matches
// no time.
int64_t clockPart(const Value& clock, int64_t i) {
    return clock[i].isNil() ? 0 : elementInt(kTable, clock, i, -1);
}

bool sameClock(const Value& clock, const services::CalendarTime& t) {
    if (!clock.isTable()) return false;
    return clockPart(clock, 1) == t.hour && clockPart(clock, 2) == t.minute &&
           clockPart(clock, 3) == t.second;
}

}  // namespace

Value activityAnnounceEntry(int64_t actId, int64_t moment, int64_t roleLevel) {
    // An absent local_id reads as 0 below, so without this an id of 0 would match such entries.
    if (actId == 0) return Value();
    const services::CalendarTime t = services::TimeZone::getInstance().toCalendar(moment);
    const int weekday = t.weekday == 0 ? 7 : t.weekday;
    const Value day = worldRow(kTable, Value(weekday));
    if (!day.isTable()) return Value();
    for (int64_t s = 1; s <= day.size(); ++s) {
        const Value& slot = day[s];
        if (!slot.isTable()) continue;
        for (int64_t e = 1; e <= slot.size(); ++e) {
            const Value& entry = slot[e];
            if (!entry.isTable() || !sameClock(entry["end_time"], t)) continue;
            // Without a readable role_lev the entry counts as INT64_MAX and is passed over, not
            // shown to everyone.
            if (fieldInt(kTable, entry, "role_lev", INT64_MAX) > roleLevel) continue;
            const int64_t kuafu = fieldInt(kTable, entry, "kuafu_id", 0);
            const int64_t local = fieldInt(kTable, entry, "local_id", 0);
            if ((kuafu != 0 && kuafu == actId) || local == actId) return entry;
        }
    }
    return Value();
}

AnnounceIcon activityAnnounce(int64_t actId, int64_t moment, int64_t roleLevel) {
    AnnounceIcon icon;
    const Value entry = activityAnnounceEntry(actId, moment, roleLevel);
    if (entry.isNil()) return icon;
    icon.shown = true;
    // If both ids equal actId, the cross-server picture wins.
    const bool cross = fieldInt(kTable, entry, "kuafu_id", 0) == actId;
    icon.res = fieldText(kTable, entry, cross ? "kuafu_res" : "local_res");
    // Display text only; the match was made on end_time.
    icon.text = fieldText(kTable, entry, "client_end_time") + "开启";
    icon.richangId = fieldInt(kTable, entry, "richang_id", 0);
    return icon;
}

}  // namespace config
