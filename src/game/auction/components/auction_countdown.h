#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/text/label.h"
#include "services/global_time_ticket.h"

namespace game {

// A row's countdown to a server moment: the label shows the time left every second, and
// "00:00:00" once none is left (then the countdown stops). Stopped when destroyed. Its ticket
// reaches it weakly, so it is owned by a shared_ptr before it starts.
class AuctionCountdown : public std::enable_shared_from_this<AuctionCountdown> {
  public:
    AuctionCountdown() = default;
    AuctionCountdown(const AuctionCountdown&) = delete;
    AuctionCountdown& operator=(const AuctionCountdown&) = delete;
    ~AuctionCountdown() { stop(); }

    // Stops a running countdown first; an end already passed shows "00:00:00" at once.
    void start(const std::shared_ptr<engine::Label>& label, int64_t endTime);
    void stop();
    bool running() const { return timer_.has_value(); }

    // floor(endTime - server time).
    static int64_t remaining(int64_t endTime);

  private:
    void show(int64_t endTime);

    std::weak_ptr<engine::Label> label_;
    std::optional<services::GlobalTimeTicket::TicketId> timer_;
};

}  // namespace game
