#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace game {

// What the timed-event controller asked and the server has not answered yet, so that each
// answer is paired with its own request: a group list with its group, a claim with its goal,
// a holiday record with a request for that bid. A request is marked only once it went out;
// everything is forgotten when the connection is made again.
class ActionRequests {
  public:
    struct Claim {
        int64_t bid = 0;
        int64_t aim = 0;
        int64_t arg = 0;
    };

    void sentGroupList(int64_t group) { groups_.push_back(group); }
    // The group of the oldest unanswered list request; none when nothing was asked.
    std::optional<int64_t> answerGroupList();

    void sentClaim(const Claim& claim) { claims_.push_back(claim); }
    std::optional<Claim> answerClaim();

    void sentHoliday(int64_t bid) { ++holidays_[bid]; }
    // Whether a record of `bid` answers a request (taking that request off).
    bool answerHoliday(int64_t bid);

    void sentHolidays(std::vector<int64_t> bids) { multi_.push_back(std::move(bids)); }
    // Whether a list of records answers a request for any of their bids (taking it off).
    bool answerHolidays(const std::vector<int64_t>& bids);

    void clear();

  private:
    std::deque<int64_t> groups_;
    std::deque<Claim> claims_;
    std::map<int64_t, int> holidays_;
    std::deque<std::vector<int64_t>> multi_;
};

}  // namespace game
