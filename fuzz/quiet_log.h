#pragma once

#include "engine/core/log.h"

namespace fuzz {

// Bad input is logged by design; a fuzzer run would drown in it and slow down writing it.
inline void quietLog() {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
}

}  // namespace fuzz
