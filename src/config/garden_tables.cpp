/*
 * Looks up garden constants, slot volumes and manor level rows, keeping no state.
 */
#include "config/garden_tables.h"

#include "base/lazy_loader.h"

namespace config {

using engine::Value;

Value gardenConstant(const char* code) {
    return base::Config::get("GardenBase")[code]["val"];
}

std::optional<int64_t> gardenSlotVolume(int64_t slot) {
    const Value& v = base::Config::get("GardenVolume")[slot];
    // Returning nothing instead of 0 lets callers tell a missing entry from a volume of 0.
    if (!v.isNumber()) return std::nullopt;
    return v.toInt();
}

Value manorLevel(int64_t type, int64_t lev) {
    const Value& row = base::Config::get("Manor")[type][lev];
    return row.isTable() ? row : Value();
}

}  // namespace config
