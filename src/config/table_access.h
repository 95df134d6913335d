#pragma once

#include "base/lazy_loader.h"
#include "engine/core/value.h"

namespace config::table_access {

// The design table under `name`, loading its module on first read.
inline engine::Value table(const char* name) {
    return base::Config::get(name);
}

}  // namespace config::table_access
