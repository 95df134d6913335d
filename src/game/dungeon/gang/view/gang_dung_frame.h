#pragma once

#include "engine/widgets/layout.h"

namespace game::gang_view {

// The small windows' own frame on a centred panel: the nine-slice "bg_13" over it, the corner
// ornament "bg_3" at its top left, and the light strips "bg_jianbian_520w" (`lightHeight` high)
// along its top and, mirrored, along its bottom.
void dressPanel(const engine::LayoutPtr& panel, double lightHeight);

}  // namespace game::gang_view
