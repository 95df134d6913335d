#pragma once

#include <cstdint>

namespace game {

namespace BuildConst {
// The skill types: the index of a level in 13704, the `type` of 13701 to 13703, the first index
// of LiveLev, and the tab index of the life-skill page.
namespace SKILL {
inline constexpr int64_t MOJO = 1;   // talismans
inline constexpr int64_t COOK = 2;   // cooking
inline constexpr int64_t CUT = 3;    // tailoring
inline constexpr int64_t FORGE = 4;  // forging
}  // namespace SKILL
inline constexpr int64_t kSkillCount = 4;
}  // namespace BuildConst

// The maximum satiety.
inline constexpr int64_t BuildCtrlHungerMax = 500;

}  // namespace game
