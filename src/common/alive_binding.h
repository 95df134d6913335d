#pragma once

// The helper lives with the engine so that every layer shares it; the common widgets and the
// game reach it by these names.
#include "engine/core/alive_binding.h"

namespace common {

using engine::AliveCall;
using engine::bindAlive;
using engine::weakSelf;

}  // namespace common
