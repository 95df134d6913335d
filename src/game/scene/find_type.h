#pragma once

#include <cstdint>

namespace game {

// The kinds of a find-target record (SceneModel::findVoTarget): walk to an NPC or to a point.
namespace FindType {
inline constexpr int64_t NPC = 1;
inline constexpr int64_t POINT = 2;
}  // namespace FindType

}  // namespace game
