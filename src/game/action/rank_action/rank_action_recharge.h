#pragma once

#include <cstdint>

#include "game/action/rank_action/rank_action_base.h"

namespace game {

// The recharge ranking window of holiday 7043 (or 97043).
class RankActionRecharge : public RankActionBase {
  public:
    RankActionRecharge(ActionCtrl* ctrl, int64_t holidayBid);
};

}  // namespace game
