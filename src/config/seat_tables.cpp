/*
 * Answers questions about four growth systems with one set of functions. growthTablesOf maps a
 * system to its table names, seatTable picks one of them by member pointer, and small row readers
 * fetch records through it. A lookup without a row gives nil, and reading on through nil ends in 0
 * or a given default, which is why many functions do not test for a missing row. The footprint
 * differs in its constants, which are read by field name instead of by position. No progress is
 * kept here: the own stage, stars, luck and pills used come in as arguments.
 */
#include "config/seat_tables.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "config/attr_tables.h"
#include "engine/core/log.h"

namespace config {

namespace {

using engine::Key;
using engine::Value;

constexpr int64_t kDefaultSitDelay = 20;

using SystemTables = GrowthTableNames;

const SystemTables& tablesOf(GrowthSystem sys) {
    return growthTablesOf(sys);
}

// The member pointer lets one reader serve the same kind of table in each system. A new kind needs
// a field in GrowthTableNames and a name in all four lists of growthTablesOf.
Value seatTable(GrowthSystem sys, const char* SystemTables::*which) {
    return base::Config::get(tablesOf(sys).*which);
}

// `value` of the constant row at `position` (seat and halo), or nil.
Value rowConstant(GrowthSystem sys, int64_t position) {
    return seatTable(sys, &SystemTables::constants)[position]["value"];
}

Value footConstant(const char* field) {
    return base::Config::get("FPConstant")[field];
}

Value skinRecord(GrowthSystem sys, int64_t skinId) {
    return seatTable(sys, &SystemTables::surfaces)[skinId];
}

Value starRow(GrowthSystem sys, int64_t skinId, int64_t star) {
    return seatTable(sys, &SystemTables::stars)[skinId][star];
}

Value levelRow(GrowthSystem sys, int64_t type, int64_t quality, int64_t level) {
    return seatTable(sys, &SystemTables::levels)[type][quality][level];
}

}  // namespace

// The initializers are positional, so their order must match the fields of GrowthTableNames. The
// lists are static, which keeps the returned reference valid after the call. FootPrint leaves the
// switch and takes the final return.
const GrowthTableNames& growthTablesOf(GrowthSystem sys) {
    static const GrowthTableNames chair{"Chair",       "ChairConstant", "ChairSurface",
                                        "ChairUpstar", "ChairLev",      "ChairUpdateAttr"};
    static const GrowthTableNames halo{"Halo",       "HaloConstant", "HaloSurface",
                                       "HaloUpstar", "HaloLev",      "HaloUpdateAttr"};
    static const GrowthTableNames foot{"FootPrint", "FPConstant", "FPSurface",
                                       "FPUpstar",  "FPLev",      "FPUpdateAttr"};
    static const GrowthTableNames spirit{"Spirit",       "SpiritConstant", "SpiritSurface",
                                         "SpiritUpstar", "SpiritLev",      "SpiritUpdateAttr"};
    switch (sys) {
        case GrowthSystem::Chair:
            return chair;
        case GrowthSystem::Halo:
            return halo;
        case GrowthSystem::Spirit:
            return spirit;
        case GrowthSystem::FootPrint:
            break;
    }
    return foot;
}

Value growthStage(GrowthSystem sys, int64_t stage) {
    // Stage 0 and below give nil without a table read, so callers may pass the stage of a system
    // not owned yet.
    if (stage < 1) return {};
    return seatTable(sys, &SystemTables::stages)[stage];
}

int64_t growthTopStage(GrowthSystem sys) {
    return seatTable(sys, &SystemTables::stages).size();
}

int64_t growthNextStage(GrowthSystem sys, int64_t stage) {
    const Value record = growthStage(sys, stage);
    if (!record.isTable()) return 1;
    const int64_t next = record["next_stage"].toInt();
    return next > 0 ? next : stage;
}

bool growthCanAdvance(GrowthSystem sys, int64_t stage) {
    // This differs from asking whether growthNextStage moves on: stage 0 leads to 1 there, but it
    // has no record and so cannot advance here.
    return growthStage(sys, stage)["next_stage"].toInt() > 0;
}

std::optional<AdvanceCost> growthAdvanceCost(GrowthSystem sys, int64_t stage) {
    const Value record = growthStage(sys, stage);
    if (!record.isTable()) return std::nullopt;
    // With need_items {{501, 5}, {502, 1}} and need_coin 2000 the cost is item 501, count 5 and
    // 2000 coins; later pairs are not read.
    const Value& first = record["need_items"][1];
    return AdvanceCost{first[1].toInt(), first[2].toInt(), record["need_coin"].toInt()};
}

Value growthAdvanceGain(GrowthSystem sys, int64_t stage) {
    // On the top stage growthNextStage returns the stage itself, so the row is compared with
    // itself. At stage 0 the first stage is compared with nil.
    const Value next = growthStage(sys, growthNextStage(sys, stage));
    return attrDifference(next["attr"], growthStage(sys, stage)["attr"]);
}

int64_t growthLuckCap(GrowthSystem sys, int64_t stage) {
    return growthStage(sys, stage)["max_luck"].toInt(0);
}

int64_t growthShownLuck(GrowthSystem sys, int64_t stage, int64_t luck) {
    // With a cap of 100, luck 120 shows as 100 and luck 80 stays 80.
    return std::min(luck, growthLuckCap(sys, stage));
}

bool growthLuckClearsDaily(GrowthSystem sys, int64_t stage) {
    return growthStage(sys, stage)["lucky_clear"].toInt() == 1;
}

int64_t growthOpenLevel(GrowthSystem sys) {
    if (sys == GrowthSystem::FootPrint) return footConstant("open_lev").toInt();
    return rowConstant(sys, 1).toInt();
}

int64_t growthMaxEquipLevel(GrowthSystem sys) {
    if (sys == GrowthSystem::FootPrint) return footConstant("max_eqm_lev").toInt();
    return rowConstant(sys, 2).toInt();
}

int64_t growthTimeLimitPill(GrowthSystem sys) {
    switch (sys) {
        case GrowthSystem::Chair:
            // The seat has its pill at position 6, since its position 3 is the delay that
            // seatSitDelay reads; this case cannot join the two below.
            return rowConstant(sys, 6).toInt();
        case GrowthSystem::Halo:
        case GrowthSystem::Spirit:
            return rowConstant(sys, 3).toInt();
        case GrowthSystem::FootPrint:
            break;
    }
    return footConstant("fp_time_limit_dan").toInt();
}

std::vector<int64_t> growthTimeLimitEvents(GrowthSystem sys) {
    switch (sys) {
        case GrowthSystem::Chair:
            return {7038, 97038};
        case GrowthSystem::Halo:
            return {7021, 97021};
        case GrowthSystem::Spirit:
            return {7042, 97042};
        case GrowthSystem::FootPrint:
            break;
    }
    return {};
}

int64_t seatSitDelay() {
    return rowConstant(GrowthSystem::Chair, 3).toInt(kDefaultSitDelay);
}

bool footprintOpen(int64_t roleLevel) {
    const Value& lev = footConstant("open_lev");
    // A missing open_lev keeps the footprint closed, while growthOpenLevel reports 0 for it.
    return lev.isNumber() && roleLevel >= lev.toInt();
}

Value growthPillAttrs(GrowthSystem sys) {
    if (sys == GrowthSystem::FootPrint) return footConstant("grow_attr");
    const char* table = sys == GrowthSystem::Chair    ? "ChairOtherAttr"
                        : sys == GrowthSystem::Spirit ? "SpiritOtherAttr"
                                                      : "HaloOtherAttr";
    return base::Config::get(table)[1]["value"];
}

bool growthCanUsePill(GrowthSystem sys, int64_t stage, int64_t used, int64_t capBonus) {
    const int64_t cap = growthStage(sys, stage)["max_grow"].toInt();
    // The bonus raises an existing cap but does not create one: a stage with max_grow 0 takes no
    // pill whatever the bonus. With max_grow 10 and a bonus of 2, the twelfth pill is allowed (12
    // > 11) and the thirteenth is not.
    return cap > 0 && cap + capBonus > used;
}

std::vector<StageSkill> growthSkills(GrowthSystem sys) {
    std::vector<StageSkill> out;
    const int64_t top = growthTopStage(sys);
    // The loop runs from 1 to the number of stage rows, so it relies on stage numbers without
    // gaps; after a gap the last stages would be missed.
    for (int64_t s = 1; s <= top; ++s) {
        const int64_t skill = growthStage(sys, s)["skill_id"].toInt();
        if (skill > 0) out.push_back({skill, s});
    }
    return out;
}

std::vector<Appearance> growthAppearances(GrowthSystem sys, int64_t roleSex) {
    std::vector<Appearance> skins;
    seatTable(sys, &SystemTables::surfaces).forEach([&](const Key& k, const Value& v) {
        // Keys up to 100 belong to stages. A surface row with such a key would clash with a stage
        // id in growthAppearanceActive and growthAppearanceModel, so it is left out.
        if (!k.isInt() || k.asInt() <= kMaxStageAppearance || !v.isTable()) return;
        // A skin without a sex counts as 2, which suits every role.
        const int64_t sex = v["sex"].toInt(2);
        if (sex == 2 || sex == roleSex) skins.push_back({k.asInt(), false, v});
    });
    // Equal seq values are settled by id, so the order does not depend on the table walk: ids 105
    // and 103 with seq 1 and 110 with seq 0 come out as 110, 103, 105.
    std::stable_sort(skins.begin(), skins.end(), [](const Appearance& a, const Appearance& b) {
        const int64_t sa = a.record["seq"].toInt();
        const int64_t sb = b.record["seq"].toInt();
        return sa != sb ? sa < sb : a.id < b.id;
    });
    // Stages are added after the sort, which keeps them behind the skins and in ascending order.
    const int64_t top = growthTopStage(sys);
    for (int64_t s = 1; s <= top; ++s)
        skins.push_back({s, true, growthStage(sys, s)});
    return skins;
}

bool growthAppearanceActive(int64_t id, int64_t ownStage, const std::set<int64_t>& activeSkins) {
    // A stage look stays active once passed: at own stage 5, ids 1 to 5 are active and 6 is not.
    // Ids below 1 are never active, and above 100 the own stage plays no part.
    if (id <= kMaxStageAppearance) return id >= 1 && ownStage >= id;
    return activeSkins.contains(id);
}

std::string growthAppearanceModel(GrowthSystem sys, int64_t id) {
    if (id <= kMaxStageAppearance) return growthStage(sys, id)["res"].toText();
    return skinRecord(sys, id)["animate"].toText();
}

int64_t growthSkinItem(GrowthSystem sys, int64_t skinId,
                       const std::function<int64_t(int64_t)>& bagCount) {
    const Value items = skinRecord(sys, skinId)["item_bid"];
    // The bag is asked just when there is a choice to make. An empty bagCount is allowed and leads
    // to the first item.
    if (items.size() > 1 && bagCount) {
        for (int64_t i = 1; i <= items.size(); ++i)
            if (bagCount(items[i].toInt()) > 0) return items[i].toInt();
    }
    return items[1].toInt();
}

int64_t growthSkinForItem(GrowthSystem sys, int64_t itemBid) {
    int64_t found = 0;
    seatTable(sys, &SystemTables::surfaces).forEach([&](const Key& k, const Value& v) {
        const Value& items = v["item_bid"];
        for (int64_t i = 1; i <= items.size(); ++i) {
            if (items[i].toInt() == itemBid) {
                found = k.asInt();
                return false;
            }
        }
        return true;
    });
    return found;
}

Value growthSkinAttrs(GrowthSystem sys, int64_t skinId, int64_t star) {
    const Value total = Value::table();
    addAttrs(total, skinRecord(sys, skinId)["attr"]);
    if (star > 0) addAttrs(total, starRow(sys, skinId, star)["attr"]);
    return total;
}

SkinStarStep growthSkinNextStar(GrowthSystem sys, int64_t skinId, int64_t star) {
    SkinStarStep step;
    step.gain = Value::table();
    // Returning here leaves top true, the gain an empty table and the cost 0, so timed skins look
    // like skins at their last star.
    if (skinRecord(sys, skinId)["is_time"].toInt() == 1) return step;
    const Value next = starRow(sys, skinId, star + 1);
    if (!next.isTable()) return step;
    const Value current = starRow(sys, skinId, star);
    step.top = false;
    // Gain and cost come from different rows: from star 2 to 3 the gain is row 3 minus row 2, but
    // the price is in row 2. At star 0 the gain is the whole of row 1, while the price is still
    // read from row 0.
    step.gain = attrDifference(next["attr"], star > 0 ? current["attr"] : Value());
    step.itemBid = current["item_bid"].toInt();
    step.itemNum = current["item_num"].toInt();
    return step;
}

Value growthTotalAttrs(GrowthSystem sys, int64_t stage, const std::vector<SkinState>& skins,
                       int64_t pillsUsed) {
    const Value total = Value::table();
    addAttrs(total, growthStage(sys, stage)["attr"]);
    for (const SkinState& skin : skins) {
        addAttrs(total, skinRecord(sys, skin.id)["attr"]);
        // Just the row of the current star is added, not the rows below it, so each star row has
        // to carry the full bonus reached at that star.
        addAttrs(total, starRow(sys, skin.id, skin.star)["attr"]);
    }
    // The pill map describes a single pill, so the number used goes in as its multiplier.
    if (pillsUsed > 0) addAttrs(total, growthPillAttrs(sys), static_cast<double>(pillsUsed));
    return total;
}

EquipLevel growthEquipLevel(GrowthSystem sys, int64_t bid, int64_t type, int64_t quality,
                            int64_t level, int64_t ownExp) {
    EquipLevel out;
    const Value row = levelRow(sys, type, quality, level);
    out.known = row.isTable();
    // sum_exp is what reaching the level has cost, so held and target experience share one scale.
    // With 500 at this level, 800 at the next and 120 of its own, a piece holds 620 of 800.
    out.heldExp = ownExp + row["sum_exp"].toInt();
    const Value next = levelRow(sys, type, quality, level + 1);
    // At the top level the target is the row's own sum_exp, so own experience of 0 or more already
    // meets it.
    out.targetExp = (next.isTable() ? next : row)["sum_exp"].toInt();
    const Value attrs = seatTable(sys, &SystemTables::equipAttrs)[bid];
    out.attrs = attrs[level]["attr"];
    const Value& nextAttrs = attrs[level + 1]["attr"];
    // Falling back to the current attributes makes a top-level piece show no change instead of an
    // empty next level.
    out.nextAttrs = nextAttrs.isNil() ? out.attrs : nextAttrs;
    return out;
}

int64_t growthDevourExp(GrowthSystem sys, int64_t type, int64_t quality, int64_t level,
                        int64_t ownExp) {
    const Value row = levelRow(sys, type, quality, level);
    // With own experience 120, self_exp 50 and sum_exp 500 the piece gives 670.
    return ownExp + row["self_exp"].toInt() + row["sum_exp"].toInt();
}

}  // namespace config
