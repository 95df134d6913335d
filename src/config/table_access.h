#pragma once

#include <cstdint>

#include "base/lazy_loader.h"
#include "engine/core/value.h"

namespace config::table_access {

// The design table under `name`, loading its module on first read.
inline engine::Value table(const char* name) {
    return base::Config::get(name);
}

// Row `key` of the table when it is a record; nil otherwise.
inline engine::Value rowOf(const char* table, int64_t key) {
    const engine::Value& row = base::Config::get(table)[key];
    return row.isTable() ? row : engine::Value();
}

}  // namespace config::table_access
