#include "game/server_list.h"

#include <span>

#include "engine/core/log.h"

namespace game {

using engine::Value;

TakenList takeList(uint32_t number, const Value& list, const char* name, size_t cap) {
    if (!list.isTable()) return TakenList(Value::table());
    const auto entries = list.elements();
    if (entries.size() <= cap) return TakenList(list);
    engine::logError("message %u: list %s carries %zu entries; the first %zu are taken", number,
                     name, entries.size(), cap);
    return TakenList(Value::buildArray(cap, [&](std::span<Value> out) {
        for (size_t i = 0; i < cap; ++i)
            out[i] = entries[i];
    }));
}

}  // namespace game
