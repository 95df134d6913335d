#pragma once

#include "services/global_event.h"

namespace base::event_bus {

// Short hand for the one event bus the framework views bind to.
inline services::GlobalEvent& bus() {
    return services::GlobalEvent::getInstance();
}

}  // namespace base::event_bus
