#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/core/value.h"

namespace game {

// Sends client message `number` with the fields given by name (the others absent, written as
// zeros): nothing while the login server is not connected, else whether it went out.
std::optional<bool> sendRequest(
    uint32_t number, std::initializer_list<std::pair<const char*, engine::Value>> fields = {});

}  // namespace game
