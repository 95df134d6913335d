/*
 * Finds martial contest rows by scanning their tables in order, the first match winning.
 */
#include "config/dan_war_tables.h"

#include "base/lazy_loader.h"

namespace config {

using engine::Value;

Value danTierOfScore(int64_t score) {
    const Value tiers = base::Config::get("DanWarAward");
    for (int64_t i = 1; i <= tiers.size(); ++i) {
        const Value& range = tiers[i]["score"];
        const int64_t from = range[1].toInt(0);
        // A row without a range reads as 0 to -1 and holds no score.
        const int64_t to = range[2].toInt(-1);
        // With tiers 1000-1050 and 1050-1100, 1050 falls to the second, and 1100 is held only if
        // that is the last row.
        if (score >= from && (score < to || (i == tiers.size() && score == to))) return tiers[i];
    }
    return Value();
}

Value danSeasonAward(int64_t grade) {
    const Value rows = base::Config::get("DanSeasonAward");
    for (int64_t i = 1; i <= rows.size(); ++i)
        if (rows[i]["grade"].toInt(-1) == grade) return rows[i];
    return Value();
}

}  // namespace config
