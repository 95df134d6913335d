#pragma once

#include "engine/core/actions.h"

namespace engine {

// The one maker of ActionToken: the action modules' create() functions fetch it here.
struct ActionTokenSource {
    static ActionToken get() { return ActionToken{}; }
};

}  // namespace engine
