#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace common {

// Fills "{0}", "{1}" … with the arguments' texts (numbers as digits, nil as empty). A
// placeholder may occur more than once; one without an argument stays as written. One pass:
// text put in never becomes a placeholder itself.
std::string StringFormat(std::string_view fmt, const std::vector<engine::Value>& args);

}  // namespace common
