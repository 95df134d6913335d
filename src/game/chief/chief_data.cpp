/*
 * Keeps one scene record per cross flag and merges ranking pages into a single list ordered by
 * rank. The flag set by setCrossState picks the record that setSideInfo writes and getSideInfo
 * reads, so it has to be set before either. updateMyRankInfo takes a page's own standing first,
 * then its rows.
 */
#include "game/chief/chief_data.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "game/server_list.h"

namespace game {

using engine::Value;

void ChiefData::setSideInfo(const Value& record) {
    xiuLuoSideInfo[isCross] = record;
}

Value ChiefData::getSideInfo() const {
    const auto it = xiuLuoSideInfo.find(isCross);
    return it == xiuLuoSideInfo.end() ? Value() : it->second;
}

void ChiefData::updateMyRankInfo(const Value& page) {
    if (!myArgsInfo.isTable()) myArgsInfo = Value::table();
    for (const char* f : {"career", "ord", "num", "rank", "total_score", "score", "dan_score"})
        myArgsInfo.set(f, page[f]);
    // A page from ordinal 1 starts the ranking anew; later pages add to the held rows.
    if (page["ord"].toInt(0) == 1) rank_list.clear();
    const Value rows = takeList(18865, page["rank_list"], "rank_list", kMaxPageRows);
    // Rows are found by their role key, not by a walk over the held rows.
    std::unordered_map<std::string, size_t> held;
    held.reserve(rank_list.size() + rows.elements().size());
    const auto keyOf = [](const Value& r) {
        return r["srv_id"].toText() + '\n' + std::to_string(r["rid"].toInt(0));
    };
    for (size_t i = 0; i < rank_list.size(); ++i)
        held.emplace(keyOf(rank_list[i]), i);
    for (const Value& row : rows.elements()) {
        if (!row.isTable()) continue;
        const auto [at, added] = held.emplace(keyOf(row), rank_list.size());
        if (!added) {
            const Value& same = rank_list[at->second];
            row.forEach([&same](const engine::Key& k, const Value& v) { same.set(k, v); });
            continue;
        }
        if (rank_list.size() >= kMaxRankRows) {
            // The new key points at index 510, where no row is; left in, a repeat of it would read
            // past the end.
            held.erase(at);
            engine::logError("chief: ranking holds %zu rows; a row of a later page is passed over",
                             kMaxRankRows);
            continue;
        }
        Value copy = Value::table();
        row.forEach([&](const engine::Key& k, const Value& v) { copy.set(k, v); });
        rank_list.push_back(copy);
    }
    // Sorting comes last because held stores positions from before it. Equal ranks keep their
    // order.
    std::stable_sort(rank_list.begin(), rank_list.end(), [](const Value& a, const Value& b) {
        return a["rank"].toInt(0) < b["rank"].toInt(0);
    });
}

}  // namespace game
