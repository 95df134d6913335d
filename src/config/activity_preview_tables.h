#pragma once

#include <cstdint>
#include <string>

#include "engine/core/value.h"

namespace config {

// The announce icon of a timed activity (server message 13791: act_id, remain_sec read as a
// moment). The weekday and the clock time of the moment are taken in the client's time zone.
struct AnnounceIcon {
    bool shown = false;
    std::string res;        // kuafu_res when act_id is the cross-server id, else local_res
    std::string text;       // client_end_time + "开启"
    int64_t richangId = 0;  // the daily activity the icon opens
};
AnnounceIcon activityAnnounce(int64_t actId, int64_t moment, int64_t roleLevel);

// The entry of ActivityPreview that matches, or nil: the day of the moment's weekday (Sunday 7),
// its slots and their entries in order, the first whose end_time equals the moment's clock
// time to the second, whose role_lev is at most the role level and whose kuafu_id or local_id
// is act_id.
engine::Value activityAnnounceEntry(int64_t actId, int64_t moment, int64_t roleLevel);

}  // namespace config
