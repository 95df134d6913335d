#pragma once

#include <string>

#include "engine/core/value.h"

namespace common {

// The first element of the list's array part whose `field` equals `value` (numbers compared
// numerically, texts by content), or nil.
engine::Value keyfind(const std::string& field, const engine::Value& value,
                      const engine::Value& list);
// A copy of a table that shares nothing with it (objects inside stay shared); other values as
// they are.
engine::Value deepCopy(const engine::Value& value);

}  // namespace common
