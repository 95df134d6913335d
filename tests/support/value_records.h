#pragma once

#include <initializer_list>
#include <utility>

#include "engine/core/value.h"

namespace testing_support {

// A record of the given fields, written in order: record({{"id", Value(1)}, {"name", ...}}).
engine::Value record(std::initializer_list<std::pair<const char*, engine::Value>> fields);

}  // namespace testing_support
