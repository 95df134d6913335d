#pragma once

#include <cstddef>

// The events of the activity hub. Any feature puts an icon on the bar or takes it off by firing
// ACTIVITIES_ICON with (icon record, show flag).
namespace game::ActivityContants {

// (icon record, show): true adds or updates the icon named by the record, false removes it.
inline constexpr const char* ACTIVITIES_ICON = "ActivityContants.ACTIVITIES_ICON";
// (icon name, on): the icon's glow.
inline constexpr const char* SHOW_PARTICLE = "ActivityContants.SHOW_PARTICLE";
// (spread out, animation seconds): folds or spreads the right-hand rows.
inline constexpr const char* SET_RIGHTUP_ICON = "ActivityContants.SET_RIGHTUP_ICON";
// (spread out): fired after every fold or unfold.
inline constexpr const char* RIGHTUP_ICON_CHANGE = "ActivityContants.RIGHTUP_ICON_CHANGE";
// No arguments: the bar is up and the first state lists are asked for.
inline constexpr const char* ACTIVITIES_INIT = "ActivityContants.ACTIVITIES_INIT";
// No argument, or the activity id: an activity state some features follow changed.
inline constexpr const char* ACTIVITY_UPDATE = "ActivityContants.ACTIVITY_UPDATE";

// The most states one activity list (10922, 10924) is read for: the icon rules know ids 3 to
// 126 and normal play reports about a hundred activities, so a longer list is broken.
inline constexpr size_t kMaxActivityStates = 256;

}  // namespace game::ActivityContants
