#pragma once

// The artifact events, each fired with no arguments.
namespace game::ArtifactEvent {
// A new own artifact list (15700).
inline constexpr const char* MY_INFO_CHANGE = "ArtifactEvent.MY_INFO_CHANGE";
// The artifact in use changed (15702).
inline constexpr const char* MY_USE_SUC = "ArtifactEvent.MY_USE_SUC";
// One artifact's layer and star changed (15703).
inline constexpr const char* MY_UP_SUC = "ArtifactEvent.MY_UP_SUC";
// An activation succeeded (15701); the activated state comes with the next list.
inline constexpr const char* ACTIVITE_SUCCESS = "ArtifactEvent.ACTIVITE_SUCCESS";
// Any answer to an upgrade request (15703), after MY_UP_SUC on success.
inline constexpr const char* PULL_BACK = "ArtifactEvent.PULL_BACK";
}  // namespace game::ArtifactEvent
