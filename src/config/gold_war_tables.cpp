/*
 * Finds a role's level group, reads the gold of the rounds and gates the god league icons. Both
 * gold readers go through goldWarRound and then goldOf, so a missing round gives 0. The running
 * total exists twice: stored as sum_gold, or added up from the round rewards.
 */
#include "config/gold_war_tables.h"

#include <algorithm>

#include "base/lazy_loader.h"

namespace config {

namespace {

using engine::Value;

int64_t goldOf(const Value& assets) {
    int64_t gold = 0;
    // Entries are pairs of kind and amount; gold is marked by the word or by code 1, and several
    // gold entries add up.
    for (int64_t i = 1; i <= assets.size(); ++i)
        if (assets[i][1].textRef() == "gold" || assets[i][1].toInt(0) == 1)
            gold += assets[i][2].toInt(0);
    return gold;
}

}  // namespace

int64_t goldWarGroupOf(int64_t roleLev) {
    const Value groups = base::Config::get("GoldWarGroup");
    for (int64_t i = 1; i <= groups.size(); ++i) {
        const Value& g = groups[i];
        // Both bounds are inclusive. A row without lev_max ends at 0 and so holds no positive
        // level; a row without group counts as its position.
        if (g["lev_min"].toInt(1) <= roleLev && roleLev <= g["lev_max"].toInt(0))
            return g["group"].toInt(i);
    }
    return 1;
}

Value goldWarRound(int64_t round) {
    const Value& row = base::Config::get("GoldWarRound")[round];
    return row.isTable() ? row : Value();
}

int64_t goldWarRoundGold(int64_t round) {
    return goldOf(goldWarRound(round)["win_reward"]);
}

int64_t goldWarSumGold(int64_t round) {
    return goldOf(goldWarRound(round)["sum_gold"]);
}

int64_t goldWarSumOfWinnings(int64_t round) {
    int64_t sum = 0;
    // The cap keeps the loop inside the table: round 12 with 10 rows adds 10 rewards, and round 0
    // or below adds none.
    const int64_t rounds = std::min(round, base::Config::get("GoldWarRound").size());
    for (int64_t r = 1; r <= rounds; ++r)
        sum += goldWarRoundGold(r);
    return sum;
}

bool godLeagueIconsAllowed(int64_t worldLev, int64_t roleLev) {
    const Value s = base::Config::get("GodUniteStatic");
    return worldLev >= s["world_lev"].toInt(85) && roleLev >= s["role_lev"].toInt(90);
}

}  // namespace config
