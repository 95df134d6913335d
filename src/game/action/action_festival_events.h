#pragma once

namespace game::ActionConstants {
// The Halloween record arrived (no arguments) or its progress changed (1).
inline constexpr const char* HALLOWEEN_DATA = "ActionConstants.HALLOWEEN_DATA";
// The pair ranking arrived (no arguments).
inline constexpr const char* QINGYUAN_RANK = "ActionConstants.QINGYUAN_RANK";
}  // namespace game::ActionConstants
