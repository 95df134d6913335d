#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// Asset codes (1..46: the numbered currencies and points), their keys, names and exchange
// rates, and the defeat screen's advice icons.
class EnumsTables {
  public:
    // "" when the code names no asset.
    static std::string assetKey(int64_t code);
    static std::string assetName(int64_t code);
    static std::optional<int64_t> assetCode(const std::string& key);

    // ChangeRate[fromKey .. "2" .. toKey] × amount; 0 (logged) when no such rate exists.
    static int64_t getRate(int64_t fromCode, int64_t toCode, int64_t amount = 1);

    // Icon record by id; nil when there is none.
    static engine::Value icon(int64_t id);
    // The numbers an icon's label passes to its window: a number as itself, a text such as
    // "1|16201" split at '|' (parts that are not numbers are left out).
    static std::vector<int64_t> iconLabelNumbers(const engine::Value& label);
};

}  // namespace config
