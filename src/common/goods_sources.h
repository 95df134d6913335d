#pragma once

#include <cstdint>

namespace common {

// The item tips of a bid (TipsHelp::showGoodsTips) with their source list opened beside them:
// where a page asks the player to fetch more of an item it lacks.
void showGoodsTipsWithSources(int64_t bid);

}  // namespace common
