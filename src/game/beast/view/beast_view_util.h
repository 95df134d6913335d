#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace game::beast_view {

// Attribute rows merged (managerAttr) and in the growth pages' order (common::sortedAttrRows).
std::vector<std::pair<std::string, int64_t>> sortedAttrs(const engine::Value& attrs);
// The sum of two attribute sets, key by key.
engine::Value addAttrs(const engine::Value& a, const engine::Value& b);
// "{0}阶" with the stage in Chinese numerals, written down one column under `node` (its old
// characters removed).
void writeStageBadge(const engine::NodePtr& node, int64_t stage);

}  // namespace game::beast_view
