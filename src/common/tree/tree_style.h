#pragma once

#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/value.h"

namespace common::tree {

// Event names and the small readers the tree's classes share.
inline constexpr const char* kSelectedTree = "commontree.selected_tree";
inline constexpr const char* kSelectedSecond = "commontree.selected_second";

// A colour of a record: a table {r, g, b[, a]} by name or by position; nothing otherwise.
std::optional<engine::Color4B> recordColor(const engine::Value& value);

}  // namespace common::tree
