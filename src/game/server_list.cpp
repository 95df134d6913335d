#include "game/server_list.h"

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "game/server_list_caps.h"

namespace game {

using engine::Value;

size_t takeListCap(uint32_t number, const char* name, size_t designCount) {
    const auto row = serverListCap(number, name);
    if (row) return std::min(row->cap, designCount);
    // Once a run for each list: the fault is the missing row, not the message.
    static std::set<std::pair<uint32_t, std::string>> logged;
    if (logged.emplace(number, name).second) {
        engine::logError("message %u: list %s has no row in the caps table; it takes %zu entries",
                         number, name, kDefaultListCap);
    }
    return std::min(kDefaultListCap, designCount);
}

TakenList takeList(uint32_t number, const Value& list, const char* name, size_t designCount) {
    if (!list.isTable()) return TakenList(Value::table());
    const auto entries = list.elements();
    if (entries.empty()) return TakenList(list);
    const size_t cap = takeListCap(number, name, designCount);
    if (entries.size() <= cap) return TakenList(list);
    engine::logError("message %u: list %s carries %zu entries; the first %zu are taken", number,
                     name, entries.size(), cap);
    return TakenList(Value::buildArray(cap, [&](std::span<Value> out) {
        for (size_t i = 0; i < cap; ++i)
            out[i] = entries[i];
    }));
}

}  // namespace game
