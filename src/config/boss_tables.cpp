/*
 * Turns field-boss rows and hunting bands into list order, gate texts and band choices for a role
 * level and a world level. The boss functions read through bossRow; fields of an absent row count
 * as 0 in the texts, while bossLocked takes such a boss as locked. Hunting bands are named by
 * their position in GuajiInfo, counted from 1, and the scans rely on that table running from low
 * to high levels.
 */
#include "config/boss_tables.h"

#include <algorithm>

#include "config/world_table_support.h"
#include "engine/core/log.h"

namespace config {

namespace {

using engine::Value;

constexpr int64_t kCardsPerPage = 4;
constexpr int64_t kWorldLevelLead = 4;

}  // namespace

Value bossRow(int64_t bossId) {
    return worldRow("Boss", Value(bossId));
}

bool bossLocked(int64_t bossId, int64_t roleLevel, int64_t worldLevel) {
    const Value row = bossRow(bossId);
    if (row.isNil()) return true;
    return row["world_lev"].toInt(0) > worldLevel || row["player_lev"].toInt(0) > roleLevel;
}

std::vector<BossEntry> bossSortedList(std::vector<BossEntry> list, int64_t roleLevel,
                                      int64_t worldLevel) {
    // Holds the row's levels beside the live entry, so the comparators need no table lookup.
    struct Keyed {
        BossEntry entry;
        bool hasRow;
        int64_t playerLev;
        int64_t worldLev;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(list.size());
    for (const BossEntry& e : list) {
        const Value row = bossRow(e.bossId);
        if (row.isNil())
            reportWorldRowFault("Boss", Value(e.bossId), "the server lists a boss without a row");
        // An absent row yields levels of 0 here; hasRow tells it apart from a boss whose levels
        // really are 0.
        keyed.push_back({e, !row.isNil(), row["player_lev"].toInt(0), row["world_lev"].toInt(0)});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.hasRow != b.hasRow) return a.hasRow;
        if (a.playerLev != b.playerLev) return a.playerLev < b.playerLev;
        if (a.worldLev != b.worldLev) return a.worldLev > b.worldLev;
        return a.entry.kills < b.entry.kills;
    });
    // Open bosses first, then the locked and killed ones, then those without a row.
    const auto rank = [&](const Keyed& k) {
        if (!k.hasRow) return 2;
        const bool locked = k.worldLev > worldLevel || k.playerLev > roleLevel;
        return (locked || k.entry.killed) ? 1 : 0;
    };
    // This second sort must be stable too: it compares the rank alone, and the order by level and
    // kills inside a rank survives from the first sort.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&](const Keyed& a, const Keyed& b) { return rank(a) < rank(b); });
    std::vector<BossEntry> out;
    out.reserve(keyed.size());
    for (const Keyed& k : keyed)
        out.push_back(k.entry);
    return out;
}

std::string bossLevelGateText(int64_t bossId) {
    return "<div fontcolor=#666d72>需要角色<div fontcolor=#ff0000>" +
           std::to_string(bossRow(bossId)["player_lev"].toInt(0)) + "</div>级</div>";
}

std::string bossWorldGateText(int64_t bossId) {
    return "世界等级<div fontcolor=#ff0000>" +
           std::to_string(bossRow(bossId)["world_lev"].toInt(0)) + "</div>级开启";
}

std::string bossDetailsTitle(int64_t bossId) {
    const Value row = bossRow(bossId);
    return row["boss_name"].toText() + "  " + std::to_string(row["player_lev"].toInt(0)) + "级";
}

bool isAutomateScene(int64_t mapBid) {
    const Value maps = worldTable("GuajiMapList");
    for (int64_t i = 1; i <= maps.size(); ++i)
        if (maps[i].isNumber() && maps[i].toInt() == mapBid) return true;
    return false;
}

// With bands 1-10, 11-20, 21-30, 31-40 and 41-50, level 25 is offered bands 1 to 4 with 3
// recommended, and opens on page 1; level 45 opens on page (5 - 1) / 4 + 1 = 2.
HuntingOffer huntingOffer(int64_t roleLevel) {
    HuntingOffer out;
    const Value bands = worldTable("GuajiInfo");
    int64_t lastStarted = 0;
    for (int64_t i = 1; i <= bands.size(); ++i) {
        const Value& band = bands[i];
        if (!band["lev_l"].isNumber() || !band["lev_r"].isNumber()) {
            reportWorldRowFault("GuajiInfo", Value(i), "a band needs lev_l and lev_r");
            // The skipped row still uses up its index, so later bands keep their table positions.
            continue;
        }
        const int64_t low = band["lev_l"].toInt();
        const int64_t high = band["lev_r"].toInt();
        // Tracked apart from the recommendation, since a level in a gap between two bands has no
        // recommended band but still needs a page.
        if (low <= roleLevel) lastStarted = i;
        if (high < roleLevel) {
            out.bands.push_back(i);
        } else if (low <= roleLevel) {
            out.bands.push_back(i);
            out.recommended = i;
        } else {
            out.bands.push_back(i);  // the first band above the level closes the offer
            break;
        }
    }
    if (lastStarted > 0) out.openingPage = (lastStarted - 1) / kCardsPerPage + 1;
    return out;
}

bool huntingBandNeedsWarning(int64_t band, int64_t roleLevel) {
    return worldRow("GuajiInfo", Value(band))["lev_l"].toInt(0) > roleLevel;
}

int64_t huntingBandForFengmo(int64_t roleLevel, int64_t worldLevel) {
    // Adding the lead to a world level this near the 64-bit limit would overflow; the sum would
    // exceed any role level, so the minimum is the role level.
    const int64_t level = worldLevel > INT64_MAX - kWorldLevelLead
                              ? roleLevel
                              : std::min(roleLevel, worldLevel + kWorldLevelLead);
    const Value bands = worldTable("GuajiInfo");
    const int64_t holding = firstBandIndex("GuajiInfo", bands, "lev_l", "lev_r", level, false);
    if (holding > 0) return holding;
    // Reached when no band holds the level: a level in a gap takes the next band up, one past the
    // table takes the last.
    for (int64_t i = 1; i <= bands.size(); ++i)
        if (bands[i]["lev_l"].isNumber() && bands[i]["lev_l"].toInt() > level) return i;
    return bands.size();
}

}  // namespace config
