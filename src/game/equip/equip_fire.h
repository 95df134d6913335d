#pragma once

#include <initializer_list>

#include "engine/core/value.h"
#include "services/global_event.h"

// What the equipment controller and data share.
namespace game::equip_fire {

inline void fire(const char* event, std::initializer_list<engine::Value> args = {}) {
    services::GlobalEvent::getInstance().Fire(event, args);
}

}  // namespace game::equip_fire
