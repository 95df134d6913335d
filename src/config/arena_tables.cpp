/*
 * Answers arena questions from config tables: the daily reward for a rank, what extra challenges
 * and a cleared cooldown cost, titles, and the wording of battle records. Nothing is cached here;
 * tables are read at the time of the call. Config lists count from 1, so the loops run from 1 to
 * size(). Battle records pass through arenaReportTemplate, which picks the pattern, and then fill,
 * which puts the values in.
 */
#include "config/arena_tables.h"

#include "base/lazy_loader.h"
#include "engine/core/log.h"

namespace config {

namespace {

using engine::Value;

// One pass over the template: a filled-in text is never searched for placeholders again.
std::string fill(const std::string& pattern, const std::string (&args)[3]) {
    // With the arguments a, b and c, "{0}-{2}" becomes "a-c"; "{3}" or an unclosed "{0" is copied
    // as it stands.
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '0' && pattern[i + 1] <= '2') {
            out += args[pattern[i + 1] - '0'];
            // Skips the digit; the loop's own step then passes the closing brace.
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace

Value arenaAwardByRank(int64_t rank, int64_t worldLev) {
    const Value bands = base::Config::get("ArenaWorldLev");
    const Value awards = base::Config::get("ArenaAward");
    for (int64_t b = 1; b <= bands.size(); ++b) {
        const int64_t band = bands[b].toInt(0);
        // With bands 80, 60, 40 and world level 65, 80 is skipped and 60 is searched; 40 is tried
        // only if no range of 60 holds the rank.
        if (band > worldLev) continue;
        const Value ranges = awards[band];
        for (int64_t r = 1; r <= ranges.size(); ++r) {
            const Value& range = ranges[r];
            // Both ends are inclusive. A row without end_index ends at 0, so with the default
            // start of 1 it matches no rank.
            if (range["start_index"].toInt(1) <= rank && rank <= range["end_index"].toInt(0))
                return range;
        }
    }
    return Value();
}

std::optional<int64_t> arenaBuyTimesCost(int64_t bought) {
    const Value prices = base::Config::get("ArenaBatCost");
    if (bought < 0) bought = 0;
    if (bought >= prices.size()) return std::nullopt;
    // The list counts from 1: after 2 purchases the third price applies, and with 5 prices a count
    // of 5 has already returned nullopt.
    const Value& price = prices[bought + 1];
    if (!price.isNumber()) return std::nullopt;
    return price.toInt(0);
}

int64_t arenaCdTimeCost(int64_t remainingSeconds) {
    if (remainingSeconds <= 0) return 0;
    const int64_t perMinute =
        base::Config::get("ArenaStatic")["reduce_break_time_cost"]["val"].toInt(0);
    // Rounds up, so 61 seconds cost 2 minutes. Adding 59 before dividing could overflow for a huge
    // input; this form cannot.
    const int64_t minutes = remainingSeconds / 60 + (remainingSeconds % 60 != 0 ? 1 : 0);
    // The check below divides by perMinute, so 0 has to leave here.
    if (perMinute <= 0) return 0;
    // Tested by division before multiplying, because signed overflow is undefined behaviour.
    if (minutes > INT64_MAX / perMinute) {
        engine::logError("arena: cooldown price %lld x %lld does not fit 64 bits",
                         static_cast<long long>(perMinute), static_cast<long long>(minutes));
        return INT64_MAX;
    }
    return perMinute * minutes;
}

std::string arenaRewardTimeText() {
    const Value clock = base::Config::get("ArenaStatic")["rank_reward_time"]["val"];
    // Only the minutes are padded: {9, 5} reads "9:05".
    const int64_t minute = clock[2].toInt(0);
    return std::to_string(clock[1].toInt(0)) + ":" + (minute < 10 ? "0" : "") +
           std::to_string(minute);
}

std::string arenaBoxLabel(int64_t threshold) {
    return (threshold == 1 ? "第" : "前") + std::to_string(threshold) + "名";
}

Value arenaRangeAwardOffered(const std::map<int64_t, int64_t>& stateByIndex) {
    const Value rows = base::Config::get("ArenaRangeAward");
    for (int64_t i = 1; i <= rows.size(); ++i) {
        const auto found = stateByIndex.find(rows[i]["index"].toInt(0));
        if (found != stateByIndex.end() && found->second != 2) return rows[i];
    }
    return Value();
}

std::string arenaReportTemplate(int64_t recordType) {
    // Record type → [outcome][side]: 1 = [1][1], 2 = [2][1], 3 = [1][2], 4 = [2][2].
    if (recordType < 1 || recordType > 4) return {};
    const int64_t outcome = recordType % 2 == 1 ? 1 : 2;
    const int64_t side = recordType <= 2 ? 1 : 2;
    return base::Config::get("ArenaMsg")["report"][outcome][side].toText();
}

std::string arenaReportText(int64_t recordType, const std::string& timePhrase,
                            const std::string& opponentName, int64_t rank) {
    std::string name = opponentName;
    // Drops one "#" at most, so "Name##" keeps its first.
    if (!name.empty() && name.back() == '#') name.pop_back();
    const std::string args[3] = {timePhrase, name, std::to_string(rank)};
    return fill(arenaReportTemplate(recordType), args);
}

int64_t arenaTitleOfRank(int64_t rank) {
    if (rank < 1 || rank > 3) return 0;
    return base::Config::get("ArenaMsg")["chenhao"][rank].toInt(0);
}

}  // namespace config
