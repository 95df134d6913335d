#pragma once

namespace game::ChiefConstants {

// (scene information record): after 18864, 18866 and 18868.
inline constexpr const char* GET_XIULUO_SCENE_INFO = "ChiefConstants.GET_XIULUO_SCENE_INFO";
// After a ranking page was merged (no arguments).
inline constexpr const char* GET_XIULUO_RANK_INFO = "ChiefConstants.GET_XIULUO_RANK_INFO";
// A floor reward was claimed (no arguments).
inline constexpr const char* GET_REWARD_SUCCESS = "ChiefConstants.GET_REWARD_SUCCESS";

}  // namespace game::ChiefConstants
