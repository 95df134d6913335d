#include "game/daily/daily_ctrl.h"

namespace game {

// The daily window lands with its own module; until then no window is ever open.
bool DailyCtrl::isOpenView() const {
    return false;
}

void DailyCtrl::onViewReward(const std::vector<int64_t>&) {}

void DailyCtrl::closeView() {}

}  // namespace game
