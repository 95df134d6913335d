#pragma once

#include <initializer_list>

#include "engine/core/value.h"
#include "services/global_event.h"

// What the bag controller and data modules share.
namespace game::back_pack_helpers {

inline void fire(const char* event, std::initializer_list<engine::Value> args = {}) {
    services::GlobalEvent::getInstance().Fire(event, args);
}

}  // namespace game::back_pack_helpers
