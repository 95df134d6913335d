#include "game/chief/chief_data.h"

#include <algorithm>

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
    if (page["ord"].toInt(0) == 1) rank_list.clear();
    const Value& rows = page["rank_list"];
    for (int64_t i = 1; rows.isTable() && i <= rows.size(); ++i) {
        const Value& row = rows[i];
        if (!row.isTable()) continue;
        const auto same = std::find_if(rank_list.begin(), rank_list.end(), [&](const Value& r) {
            return r["srv_id"].toText() == row["srv_id"].toText() &&
                   r["rid"].toInt(0) == row["rid"].toInt(0);
        });
        if (same == rank_list.end()) {
            Value copy = Value::table();
            row.forEach([&](const engine::Key& k, const Value& v) { copy.set(k, v); });
            rank_list.push_back(copy);
        } else {
            row.forEach([&](const engine::Key& k, const Value& v) { same->set(k, v); });
        }
    }
    std::stable_sort(rank_list.begin(), rank_list.end(), [](const Value& a, const Value& b) {
        return a["rank"].toInt(0) < b["rank"].toInt(0);
    });
}

}  // namespace game
