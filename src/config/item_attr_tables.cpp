/*
 * Looks up item type names and extra attributes. Both attribute readers differ only in how they
 * reach their cell; attrList() does the conversion for each.
 */
#include "config/item_attr_tables.h"

#include "base/lazy_loader.h"
#include "config/item_table.h"
#include "engine/core/log.h"

namespace config {

std::optional<std::string> ItemAttrTables::typeName(int64_t type) {
    const engine::Value& name = base::Config::get("ItemTypeName")[type];
    if (!name.isText()) return std::nullopt;
    return name.toText();
}

ItemAttrTables::AttrList ItemAttrTables::levelAttrs(int64_t itemLev) {
    return attrList(base::Config::get("ItemMiscAttrLev")[itemLev]["attr"]);
}

ItemAttrTables::AttrList ItemAttrTables::jewelAttrs(int64_t jewelLev, int64_t count) {
    return attrList(base::Config::get("ItemMiscAttrJewel")[jewelLev][count]["attr"]);
}

ItemAttrTables::AttrList ItemAttrTables::attrList(const engine::Value& cell) {
    AttrList out;
    cell.forEach([&](const engine::Key&, const engine::Value& pair) {
        // Position 1 is the key and position 2 the value. The value may be decimal text, but the
        // key has to be text.
        const auto value = cellWholeNumber(pair[2]);
        if (!pair[1].isText() || !value) {
            engine::logError("attribute list entry %s is not {key, value}; left out",
                             pair.debugString().c_str());
            // Leaves only this callback, so the remaining pairs are still read.
            return;
        }
        out.emplace_back(pair[1].toText(), *value);
    });
    return out;
}

}  // namespace config
