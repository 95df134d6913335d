#pragma once

#include <cstdint>

#include "engine/core/geometry.h"
#include "services/game_net.h"

// What the guild dungeon views share: text colours and the server clock.
namespace game::gang_view {

inline const engine::Color4B kGreen{0, 255, 0, 255};
inline const engine::Color4B kWhite{255, 255, 255, 255};

// The server time in whole seconds.
inline int64_t now() {
    return static_cast<int64_t>(services::GameNet::getInstance().getTime());
}

}  // namespace game::gang_view
