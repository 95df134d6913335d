#pragma once

#include <cstdint>

#include "services/global_time_ticket.h"

// What the dungeon screens' modules share.
namespace game::dungeon_ui {

// Colour index of the plain white labels.
inline constexpr int64_t kWhite = 302;

// The named timers the result panels count down on.
inline services::GlobalTimeTicket& tickets() {
    return services::GlobalTimeTicket::getInstance();
}

}  // namespace game::dungeon_ui
