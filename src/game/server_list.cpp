#include "game/server_list.h"

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "game/server_list_caps.h"
#include "services/game_net.h"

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

namespace {

// `path` is what is left of `row.list` below `record`.
void cutAt(uint32_t number, const Value& record, std::string_view path, const ServerListCap& row) {
    if (!record.isTable()) return;
    const size_t dot = path.find('.');
    const std::string_view head = path.substr(0, dot);
    const Value& field = record[head];
    if (!field.isTable()) return;
    if (dot == std::string_view::npos) {
        if (field.elements().size() > row.cap) record.set(head, takeList(number, field, row.list));
        return;
    }
    const std::string_view rest = path.substr(dot + 1);
    const auto entries = field.elements();
    if (entries.empty()) {
        cutAt(number, field, rest, row);  // a record on the way, not a list
        return;
    }
    for (const Value& entry : entries)
        cutAt(number, entry, rest, row);
}

}  // namespace

void boundServerLists(uint32_t number, const Value& message) {
    if (!message.isTable()) return;
    std::vector<const ServerListCap*> rows;
    for (const ServerListCap& row : serverListCaps())
        if (row.number == number) rows.push_back(&row);
    // Outer lists first, so that a nested list is cut only in the entries kept.
    const auto depth = [](const ServerListCap* row) {
        const std::string_view path = row->list;
        return std::count(path.begin(), path.end(), '.');
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const auto* a, const auto* b) { return depth(a) < depth(b); });
    for (const ServerListCap* row : rows)
        cutAt(number, message, row->list, *row);
}

void installServerListGate() {
    services::GameNet::getInstance().setMessageGate(&boundServerLists);
}

}  // namespace game
