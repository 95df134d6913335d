#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"

namespace config {

// Readers of the item extra-attribute tables and of the item type names.
class ItemAttrTables {
  public:
    using AttrList = std::vector<std::pair<std::string, int64_t>>;

    // ItemTypeName: nothing for a code without a name.
    static std::optional<std::string> typeName(int64_t type);

    // The attribute list of ItemMiscAttrLev at an item level, in its fixed order.
    static AttrList levelAttrs(int64_t itemLev);
    // The attribute list of ItemMiscAttrJewel for a jewel level and count.
    static AttrList jewelAttrs(int64_t jewelLev, int64_t count);
    // An attribute list cell ({{key, value}, ...}) as pairs; malformed pairs are left out.
    static AttrList attrList(const engine::Value& cell);
};

}  // namespace config
