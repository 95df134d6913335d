#pragma once

#include <cstdint>

namespace game {

// The balloon quiz's constants; also defined as the global table "ActionAnswerConst", which
// the activity hub reads by name.
namespace ActionAnswerConst {
// The map type of the balloon quiz's scene.
inline constexpr int64_t SceneType = 24;
// Fired with the right answer (1 to 4) of every result.
inline constexpr const char* GET_ACTIONANSWER_RESULT = "ActionAnswerConst.GET_ACTIONANSWER_RESULT";
// A failed entry walks the role here.
inline constexpr int64_t FallbackScene = 11000;
inline constexpr int64_t FallbackX = 88;
inline constexpr int64_t FallbackY = 8;
}  // namespace ActionAnswerConst

}  // namespace game
