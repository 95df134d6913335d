#pragma once

#include <cstdint>

#include "game/action/rank_action/rank_action_base.h"

namespace game {

// The spending ranking window of holiday 7044 (or 97044).
class RankActionConsume : public RankActionBase {
  public:
    RankActionConsume(ActionCtrl* ctrl, int64_t holidayBid);
};

}  // namespace game
