#pragma once

#include <cstdint>
#include <string>

namespace config {

// The secret-order letter's refresh: in the group's row of OrderRefresh the band whose
// time_limit {from, to} holds `refreshNumber`, the refresh about to be made (1 for the first,
// the server's refresh count + 1).
struct OrderRefreshPrice {
    bool found = false;  // no group row or no band: the button does nothing
    bool free = false;   // empty cost
    int64_t asset = 0;   // asset code (1 gold, 3 silver)
    int64_t amount = 0;
};
OrderRefreshPrice orderRefreshPrice(int64_t group, int64_t refreshNumber);
// The story line of a mission, empty without a row.
std::string orderMissionStory(int64_t missionBid);

}  // namespace config
