#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/pending_requests.h"

namespace game {

// One title the role holds: its `Title` row and the seconds it has left.
struct TitleVo {
    int64_t bid = 0;
    int64_t left_time = 0;
};

// The title service: asks the role's title list (14901), keeps the current title and the held
// titles, and announces the list that answers a request of this connection
// (TitleEvent::INIT_DATA_LIST). The title windows are not built.
class TitleCtrl : public base::Controller<TitleCtrl> {
  public:
    // The request's ticket when it went out.
    std::optional<PendingRequestsBase::Ticket> send14901();

    int64_t getCurBid() const { return cur_bid_; }
    const std::vector<TitleVo>& getTitleList() const { return titles_; }

  private:
    friend class base::Controller<TitleCtrl>;
    TitleCtrl() = default;
    void config() override;
    void registerProtocals() override;

    void handle14901(const engine::Value& msg);

    int64_t cur_bid_ = 0;
    std::vector<TitleVo> titles_;
    PendingRequests<bool> asked_{14901};
};

}  // namespace game
