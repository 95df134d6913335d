#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/value.h"
#include "services/global_event.h"

// Short hands for the one event bus, which views bind to and many modules fire on.
namespace base::event_bus {

inline services::GlobalEvent& bus() {
    return services::GlobalEvent::getInstance();
}

inline void fire(const std::string& event, std::initializer_list<engine::Value> args = {}) {
    services::GlobalEvent::getInstance().Fire(event, args);
}

}  // namespace base::event_bus
