/*
 * Answers questions about achievements from the design tables, holding no state of its own. A row
 * with a nonzero group belongs to a chain of stages listed under that group, while group 0 marks a
 * lone achievement, and most functions branch on that difference. Progress comes from outside: the
 * caller passes a finished predicate, and the rows are looked up again on each call, so a reloaded
 * table needs no reset here.
 */
#include "config/chengjiu_tables.h"

#include <algorithm>
#include <climits>
#include <set>

#include "config/activity_table_support.h"
#include "config/world_table_support.h"

namespace config {

using engine::Value;

namespace {

constexpr const char* kData = "ChengJiuData";
constexpr const char* kGroups = "ChengJiuGroupData";
constexpr int64_t kRecentTab = 4;

Value achievement(int64_t bid) {
    return worldRow(kData, Value(bid));
}

int64_t num(const Value& row, const char* field, int64_t def = 0) {
    return fieldInt(kData, row, field, def);
}

// The ids keep the order of the group's list, and that order is the stage order that picking,
// toast stars and points depend on. A group without a list gives an empty chain.
std::vector<int64_t> chainOf(int64_t group) {
    std::vector<int64_t> ids;
    const Value list = worldRow(kGroups, Value(group));
    for (int64_t i = 1; list.isTable() && i <= list.size(); ++i)
        ids.push_back(elementInt(kGroups, list, i, 0));
    return ids;
}

bool shown(const Value& row) {
    return row.isTable() && num(row, "show") == 1;
}

}  // namespace

std::string achievementName(int64_t bid) {
    const Value row = achievement(bid);
    if (row.isNil()) return "";
    const Value type = worldRow("ChengJiuType", Value(num(row, "type2")));
    return fieldText("ChengJiuType", type, "name") + "-" + fieldText(kData, row, "name");
}

std::string achievementMissingText(int64_t bid) {
    return "成就bid = " + std::to_string(bid) + "找不到配置数据";
}

std::vector<int64_t> achievementList(int64_t tab, int64_t type2, int64_t roleLevel,
                                     const AchieveFinished& finished) {
    std::set<int64_t> candidates;
    worldTable(kGroups).forEach([&](const engine::Key& k, const Value&) {
        if (k.isText()) return;
        const std::vector<int64_t> chain = chainOf(k.asInt());
        if (chain.empty()) return;
        // Starting from the last stage covers the case where the loop finds nothing unfinished.
        // For a chain 11, 12, 13 with only 11 finished the pick is 12; with all three finished it
        // stays 13.
        int64_t pick = chain.back();
        for (const int64_t id : chain)
            if (!finished(id)) {
                pick = id;
                break;
            }
        // Only the picked stage is tested: when it is hidden, the chain contributes no row rather
        // than another of its stages.
        if (shown(achievement(pick))) candidates.insert(pick);
    });
    // Lone achievements stand in no group list, so they need this second pass. Both passes fill
    // one set, which drops duplicates and gives the ascending order of the result.
    worldTable(kData).forEach([&](const engine::Key& k, const Value& row) {
        if (!k.isText() && row.isTable() && num(row, "group") == 0 && shown(row))
            candidates.insert(k.asInt());
    });
    std::vector<int64_t> out;
    for (const int64_t id : candidates) {
        const Value row = achievement(id);
        // Tab, sub-type and level are filtered after the pick, so they judge the stage that would
        // be shown and not the chain as a whole. The INT64_MAX default keeps a row without
        // open_lev closed at ordinary levels.
        if (num(row, "type") == tab && num(row, "type2") == type2 &&
            num(row, "open_lev", INT64_MAX) <= roleLevel)
            out.push_back(id);
    }
    return out;
}

int64_t achievementStars(int64_t bid, const AchieveFinished& finished) {
    const Value row = achievement(bid);
    if (row.isNil()) return 0;
    const int64_t group = num(row, "group");
    if (group == 0) return finished(bid) ? 3 : 0;
    int64_t stars = 0;
    for (const int64_t id : chainOf(group))
        if (finished(id)) ++stars;
    // A row has three stars, so a chain with five finished stages still gives 3.
    return std::min<int64_t>(stars, 3);
}

int64_t achievementToastStars(int64_t bid) {
    const Value row = achievement(bid);
    const int64_t group = num(row, "group");
    if (group == 0) return 3;
    const std::vector<int64_t> chain = chainOf(group);
    const auto at = std::find(chain.begin(), chain.end(), bid);
    // Positions count from 1: the second stage of a chain gives 2. An id that its group's chain
    // does not list gives 0.
    return at == chain.end() ? 0 : (at - chain.begin()) + 1;
}

AchievePoints achievementPoints(int64_t bid) {
    AchievePoints p;
    const Value row = achievement(bid);
    if (row.isNil()) return p;
    const int64_t group = num(row, "group");
    if (group == 0) return {1, num(row, "cent"), 0};
    const std::vector<int64_t> chain = chainOf(group);
    p.stages = static_cast<int64_t>(chain.size());
    bool before = true;
    for (const int64_t id : chain) {
        const int64_t cent = num(achievement(id), "cent");
        // The flag drops before the sums are taken, so the row's own cent counts in total but not
        // in before. With cents 10, 20, 30 and bid on the second stage, total is 60 and before is
        // 10.
        if (id == bid) before = false;
        p.total += cent;
        if (before) p.before += cent;
    }
    return p;
}

int64_t achievementTotalPoints() {
    int64_t total = 0;
    worldTable(kData).forEach([&](const engine::Key&, const Value& row) {
        if (shown(row)) total += num(row, "cent");
    });
    return total;
}

int64_t achievementEarnedPoints(const AchieveFinished& finished) {
    int64_t earned = 0;
    worldTable(kData).forEach([&](const engine::Key& k, const Value& row) {
        if (!k.isText() && row.isTable() && finished(k.asInt())) earned += num(row, "cent");
    });
    return earned;
}

int64_t achievementProgressPercent(int64_t bid, int64_t progress) {
    const int64_t val = num(achievement(bid), "val");
    if (val <= 0 || progress <= 0) return 0;
    if (progress >= val) return 100;
    // The guards above leave 0 < progress < val here, so the divisor is never zero and the result
    // stays within 0 to 99: 1 of 3 gives 33.
    return progress * 100 / val;
}

int64_t achievementShareId(int64_t bid, const AchieveFinished& finished) {
    const int64_t pre = num(achievement(bid), "pre");
    return !finished(bid) && pre != 0 ? pre : bid;
}

std::vector<int64_t> achievementRequestedTabs() {
    std::vector<int64_t> tabs;
    const Value links = worldTable("ChengJiuTypeLink");
    for (int64_t i = 1; i <= links.size(); ++i)
        if (i != kRecentTab) tabs.push_back(i);
    return tabs;
}

std::vector<AchieveTab> achievementTree(int64_t roleLevel) {
    struct Sorted {
        int64_t sort;
        AchieveTab tab;
    };
    std::vector<Sorted> tabs;
    const Value links = worldTable("ChengJiuTypeLink");
    for (int64_t i = 1; i <= links.size(); ++i) {
        const Value& link = links[i];
        if (!link.isTable()) continue;
        AchieveTab tab{i, fieldText("ChengJiuTypeLink", link, "name"), {}};
        const Value& subs = link["type2"];
        // A link without a sub-type list still yields a tab, with no sub-types in it.
        for (int64_t j = 1; subs.isTable() && j <= subs.size(); ++j) {
            const int64_t sub = elementInt("ChengJiuTypeLink", subs, j, 0);
            const Value type = worldRow("ChengJiuType", Value(sub));
            if (type.isTable() &&
                fieldInt("ChengJiuType", type, "open_lev", INT64_MAX) <= roleLevel)
                tab.subTypes.push_back(sub);
        }
        tabs.push_back({fieldInt("ChengJiuTypeLink", link, "sort", 0), std::move(tab)});
    }
    // Each tab took its number from its link position before this sort, so reordering changes only
    // the display order. Being stable, the sort leaves tabs with equal sort values in link order.
    std::stable_sort(tabs.begin(), tabs.end(),
                     [](const Sorted& a, const Sorted& b) { return a.sort < b.sort; });
    std::vector<AchieveTab> out;
    for (Sorted& s : tabs)
        out.push_back(std::move(s.tab));
    return out;
}

}  // namespace config
