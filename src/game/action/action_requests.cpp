/*
 * Takes waiting requests off as answers come in: group lists and claims strictly in the order
 * sent, single holidays by a count per bid.
 */
#include "game/action/action_requests.h"

#include <algorithm>

namespace game {

std::optional<int64_t> ActionRequests::answerGroupList() {
    if (groups_.empty()) return std::nullopt;
    const int64_t group = groups_.front();
    groups_.pop_front();
    return group;
}

std::optional<ActionRequests::Claim> ActionRequests::answerClaim() {
    if (claims_.empty()) return std::nullopt;
    const Claim claim = claims_.front();
    claims_.pop_front();
    return claim;
}

bool ActionRequests::answerHoliday(int64_t bid) {
    const auto it = holidays_.find(bid);
    if (it == holidays_.end()) return false;
    // Two requests for one bid accept two answers; the entry then goes, and a third returns false.
    if (--it->second == 0) holidays_.erase(it);
    return true;
}

bool ActionRequests::answerHolidays(const std::vector<int64_t>& bids) {
    // With {1, 2} and {2, 3} waiting, an answer holding only 2 takes off {1, 2}, the older.
    const auto asked = std::find_if(multi_.begin(), multi_.end(), [&bids](const auto& ids) {
        return std::any_of(bids.begin(), bids.end(), [&ids](int64_t b) {
            return std::find(ids.begin(), ids.end(), b) != ids.end();
        });
    });
    if (asked == multi_.end()) return false;
    multi_.erase(asked);
    return true;
}

void ActionRequests::clear() {
    groups_.clear();
    claims_.clear();
    holidays_.clear();
    multi_.clear();
}

}  // namespace game
