#pragma once

#include <cstdint>

#include "services/global_event.h"

// What the dungeon screens' modules share.
namespace game::dungeon_ui {

// Colour index of the plain white labels.
inline constexpr int64_t kWhite = 302;

inline services::GlobalEvent& bus() {
    return services::GlobalEvent::getInstance();
}

}  // namespace game::dungeon_ui
