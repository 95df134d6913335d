/*
 * Turns a record's colour table into an engine colour, taking each part by name first and by
 * position second, and gives nothing for a value that is no table.
 */
#include "common/tree/tree_style.h"

#include <algorithm>

namespace common::tree {

std::optional<engine::Color4B> recordColor(const engine::Value& value) {
    if (!value.isTable()) return std::nullopt;
    auto part = [&](const char* name, int64_t position, int64_t fallback) -> engine::Value {
        engine::Value v = value[name];
        if (v.isNil()) v = value[position];
        return v.isNil() ? engine::Value(fallback) : v;
    };
    const engine::Value r = part("r", 1, -1);
    const engine::Value g = part("g", 2, -1);
    const engine::Value b = part("b", 3, -1);
    if (!r.isNumber() || !g.isNumber() || !b.isNumber()) return std::nullopt;
    auto byte = [](const engine::Value& v) {
        // Clamped before the cast so that large values don't wrap: {300, 20, 0} gives 255, 20, 0
        // with alpha 255.
        return static_cast<uint8_t>(std::clamp<int64_t>(v.toInt(0), 0, 255));
    };
    return engine::Color4B(byte(r), byte(g), byte(b), byte(part("a", 4, 255)));
}

}  // namespace common::tree
