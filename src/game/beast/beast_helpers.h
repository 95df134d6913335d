#pragma once

#include <initializer_list>

#include "engine/core/value.h"
#include "services/global_event.h"

// What the beast controller and model share.
namespace game::beast_helpers {

inline void fire(const char* event, std::initializer_list<engine::Value> args = {}) {
    services::GlobalEvent::getInstance().Fire(event, args);
}

}  // namespace game::beast_helpers
