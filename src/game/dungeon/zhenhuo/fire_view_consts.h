#pragma once

// What the true-fire views share.
namespace game::zhenhuo_view {

inline constexpr const char* kNotLeader = "只有队长才可进行操作";

}  // namespace game::zhenhuo_view
