/*
 * Answers which game functions, main-screen icons and notices open, and when. Each call reads the
 * config tables afresh and keeps no state. Icon rows come from functionIcon() and are then passed
 * to the level checks; notice queries yield numbers that functionNotice() resolves.
 */
#include "config/function_open_tables.h"

#include <charconv>

#include "base/lazy_loader.h"
#include "config/table_access.h"

namespace config {

using engine::Value;

namespace {

using table_access::rowOf;

// Keeps order and duplicates but skips entries that are not numbers.
std::vector<int64_t> numbers(const Value& list) {
    std::vector<int64_t> out;
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i].isNumber()) out.push_back(list[i].toInt());
    return out;
}

}  // namespace

Value functionRecord(int64_t id) {
    return rowOf("Function", id);
}

int64_t mainFunctionOf(int64_t subId) {
    return base::Config::get("SubId2Main")[subId].toInt(0);
}

Value funRecord(int64_t bid) {
    return rowOf("Fun", bid);
}

Value functionIcon(int64_t id) {
    const Value icons = base::Config::get("FunctionIcon");
    // The icons are a list rather than a table keyed by id, so this walks it and the first match
    // wins.
    for (int64_t i = 1; i <= icons.size(); ++i)
        if (icons[i]["id"].toInt(-1) == id) return icons[i];
    return Value();
}

std::vector<Value> functionIconChildren(int64_t folderId) {
    std::vector<Value> out;
    const std::string group = functionIcon(folderId)["group"].toText();
    size_t start = 0;
    while (start < group.size()) {
        size_t end = group.find(',', start);
        if (end == std::string::npos) end = group.size();
        int64_t id = 0;
        const auto [p, ec] = std::from_chars(group.data() + start, group.data() + end, id);
        // The whole piece must be a number: "12,x,,15" gives 12 and 15, and "12a" is dropped.
        if (ec == std::errc() && p == group.data() + end) {
            const Value child = functionIcon(id);
            if (child.isTable()) out.push_back(child);
        }
        start = end + 1;
    }
    return out;
}

std::string functionIconWord(const Value& icon) {
    return icon["flag"].toText();
}

bool functionIconShown(const Value& icon, int64_t roleLev) {
    return icon.isTable() && roleLev >= icon["show_lev"].toInt(0);
}

// With show_lev 10 and open_lev 20, a role at level 15 sees the icon but it does not work yet.
bool functionIconWorks(const Value& icon, int64_t roleLev) {
    return icon.isTable() && roleLev >= icon["open_lev"].toInt(0);
}

// Reads the row of exactly this level; levels jumped over need calls of their own.
std::vector<int64_t> noticesForLevel(int64_t roleLev) {
    return numbers(base::Config::get("LevTrigger")[roleLev]);
}

std::vector<int64_t> noticesForTask(int64_t missionId) {
    return numbers(base::Config::get("TaskTrigger")[missionId]);
}

Value functionNotice(int64_t number) {
    return rowOf("FunctionNotice", number);
}

std::vector<int64_t> nextNotices(int64_t number) {
    return numbers(functionNotice(number)["next_notice"]);
}

}  // namespace config
