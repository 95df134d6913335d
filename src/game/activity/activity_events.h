#pragma once

namespace game {

namespace ActivityContants {
// Adds, changes or removes a main-screen activity icon (icon record, show flag).
inline constexpr const char* ACTIVITIES_ICON = "ActivityContants.ACTIVITIES_ICON";
}  // namespace ActivityContants

}  // namespace game
