#pragma once

#include <cstdint>

namespace game {

// The kinds of a find-target record (SceneModel::findVoTarget): walk to an NPC, a point or a
// monster.
namespace FindType {
inline constexpr int64_t NPC = 1;
inline constexpr int64_t POINT = 2;
inline constexpr int64_t MONSTER = 3;
}  // namespace FindType

}  // namespace game
