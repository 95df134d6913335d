#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// The immortal seat (Chair*), the halo (Halo*), the footprint (FootPrint, FP*) and the spirit
// artifact (Spirit*) share one form of tables and are read by the same rules.
enum class GrowthSystem { Chair, Halo, FootPrint, Spirit };

// The names of one system's tables.
struct GrowthTableNames {
    const char* stages;
    const char* constants;  // rows by position (seat, halo, spirit) or one record (footprint)
    const char* surfaces;
    const char* stars;
    const char* levels;
    const char* equipAttrs;
};
const GrowthTableNames& growthTablesOf(GrowthSystem sys);

// ---- stages (stage 0: not owned, no record)
engine::Value growthStage(GrowthSystem sys, int64_t stage);
int64_t growthTopStage(GrowthSystem sys);  // the number of stage rows
// next_stage of the own stage; the top stage itself on the top stage; 1 when the own stage has
// no record (not owned yet).
int64_t growthNextStage(GrowthSystem sys, int64_t stage);
bool growthCanAdvance(GrowthSystem sys, int64_t stage);  // next_stage above 0

struct AdvanceCost {
    int64_t itemBid = 0;
    int64_t itemNum = 0;
    int64_t coin = 0;
};
// The first pair of need_items and need_coin of the stage; nothing without a record.
std::optional<AdvanceCost> growthAdvanceCost(GrowthSystem sys, int64_t stage);
// Per key of the next stage's attr: the next value minus the current one.
engine::Value growthAdvanceGain(GrowthSystem sys, int64_t stage);

// Luck: capped at max_luck of the stage (0 without a record).
int64_t growthLuckCap(GrowthSystem sys, int64_t stage);
int64_t growthShownLuck(GrowthSystem sys, int64_t stage, int64_t luck);
// lucky_clear 1: the day's end clears the stage's luck.
bool growthLuckClearsDaily(GrowthSystem sys, int64_t stage);

// ---- constants
int64_t growthOpenLevel(GrowthSystem sys);      // 0 when the constant is missing
int64_t growthMaxEquipLevel(GrowthSystem sys);  // 0 when the constant is missing
int64_t growthTimeLimitPill(GrowthSystem sys);  // the time-limited advancement pill's bid
// Timed events during which the pill counts with the stage material (none for the footprint).
std::vector<int64_t> growthTimeLimitEvents(GrowthSystem sys);
// Seconds of standing still before the role sits on its seat (20 without the row).
int64_t seatSitDelay();
// The footprint jumps refuse below open_lev of FPConstant.
bool footprintOpen(int64_t roleLevel);

// ---- growth pills
engine::Value growthPillAttrs(GrowthSystem sys);  // one pill's attribute map
// While max_grow of the stage (plus `capBonus`) is above the number already used.
bool growthCanUsePill(GrowthSystem sys, int64_t stage, int64_t used, int64_t capBonus = 0);

// ---- skills: (skill_id, stage) of the stages whose skill_id is above 0, in stage order
struct StageSkill {
    int64_t skillId = 0;
    int64_t stage = 0;
};
std::vector<StageSkill> growthSkills(GrowthSystem sys);

// ---- appearances: ids up to 100 are stages, above 100 skins of the surface table
constexpr int64_t kMaxStageAppearance = 100;
struct Appearance {
    int64_t id = 0;
    bool isStage = false;
    engine::Value record;  // the stage or skin record
};
// Skins whose sex is 2 or the role's, by seq (then id), followed by the stages in order.
std::vector<Appearance> growthAppearances(GrowthSystem sys, int64_t roleSex);
bool growthAppearanceActive(int64_t id, int64_t ownStage, const std::set<int64_t>& activeSkins);
std::string growthAppearanceModel(GrowthSystem sys, int64_t id);  // res or animate
// The skin's activating item: its only item_bid, else the first the bag holds, else the first.
int64_t growthSkinItem(GrowthSystem sys, int64_t skinId,
                       const std::function<int64_t(int64_t)>& bagCount);
// The skin whose item_bid list holds the item; 0 when none does.
int64_t growthSkinForItem(GrowthSystem sys, int64_t itemBid);

// ---- skin stars (permanent skins only)
// The skin's attr at star 0, its attr plus the star row's attr above star 0.
engine::Value growthSkinAttrs(GrowthSystem sys, int64_t skinId, int64_t star);
struct SkinStarStep {
    bool top = true;      // no row for star + 1 (also: timed skins, skins without stars)
    engine::Value gain;   // per key: next row − current row (current zeros at star 0)
    int64_t itemBid = 0;  // the cost, from the current star's row
    int64_t itemNum = 0;
};
SkinStarStep growthSkinNextStar(GrowthSystem sys, int64_t skinId, int64_t star);

// ---- total attributes: stage attr + active skins' attr + their star rows + growth pills
struct SkinState {
    int64_t id = 0;
    int64_t star = 0;
};
engine::Value growthTotalAttrs(GrowthSystem sys, int64_t stage, const std::vector<SkinState>& skins,
                               int64_t pillsUsed);

// ---- equipment levels
struct EquipLevel {
    bool known = false;       // the level table has row (type, quality, level)
    int64_t heldExp = 0;      // own experience + sum_exp of the row
    int64_t targetExp = 0;    // sum_exp of the next level's row, of this row at the top level
    engine::Value attrs;      // attr of (bid, level) of the attribute table, or nil
    engine::Value nextAttrs;  // attr of (bid, level + 1), of (bid, level) at the top level
};
EquipLevel growthEquipLevel(GrowthSystem sys, int64_t bid, int64_t type, int64_t quality,
                            int64_t level, int64_t ownExp);
// The experience a devoured piece gives: own + self_exp + sum_exp of its row (own alone without
// a row).
int64_t growthDevourExp(GrowthSystem sys, int64_t type, int64_t quality, int64_t level,
                        int64_t ownExp);

}  // namespace config
