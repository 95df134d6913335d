#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/value.h"

namespace config {

// ---- ancient equipment
// Infusion opens at zhuling_lev_limit of EqmAncientConstant (never while the table is missing).
bool ancientInfusionOpen(int64_t roleLevel);
// The EqmAncientSuitAttr record of a suit stage (4 to 10), or nil.
engine::Value ancientSuit(int64_t stage);

// ---- equipment star-up
// Role equipment reads EqmStarUp / EqmStarUpMax, partner equipment PartnerEqmStarUp /
// PartnerEqmStarUpMax.
enum class StarOwner { Role, Partner };

// The star-up record of an equipment type at a star stage and star count; nil when the type,
// the stage or the count has none (no cost and no bonus).
engine::Value starUpRecord(int64_t equipType, int64_t stage, int64_t count,
                           StarOwner owner = StarOwner::Role);
// The highest star count an item of this level can reach; 1 without a row.
int64_t starLimit(int64_t itemLevel, StarOwner owner = StarOwner::Role);
// Stars are open once the role reaches `shengxing` and the item `shengxing_srv` of
// EqmMiscConstant.
bool canTakeStars(int64_t roleLevel, int64_t itemLevel);

struct NextStar {
    enum class State { Full, AtLimit, Next };
    State state = State::Full;
    engine::Value record;  // the next star's record (State::Next), possibly nil
};
// Full at grid_num_max of EqmMiscConstant (18 without it) whatever the item's limit; at its
// limit when the count reaches starLimit; otherwise the record of count + 1 at the same stage.
NextStar nextStar(int64_t equipType, int64_t stage, int64_t count, int64_t itemLevel,
                  StarOwner owner = StarOwner::Role);

enum class StarPayment { Ok, NoCoupons, NoItems };
// Coupons are checked before items. `bagCount(bid)` is the number the bag holds.
StarPayment starPayment(const engine::Value& record, int64_t coupons,
                        const std::function<int64_t(int64_t)>& bagCount);
// The star bonus of one base attribute: value × attr_per × 0.001.
double starBonus(double baseValue, int64_t attrPer);
// As shown: "+" then attr_per × 0.1 then "%" (320 gives "+32%").
std::string starBonusText(int64_t attrPer);

// ---- cultivation
// The attributes of a cultivation level (SkillXiulianUp by level bid) as one map; the level's
// `attr` list of maps is summed. Empty for a missing level.
engine::Value cultivationAttrs(int64_t levelBid);

// ---- spirit beast
int64_t spiritBeastStageCount();
engine::Value spiritBeastStage(int64_t stage);  // LingshouJie row, nil outside 1..count
// The last stage: next_jie 0, or a next_jie the list has no row for.
bool spiritBeastAtTopStage(int64_t stage);
// The beast's level: the role's, capped at max_lev of the stage; 0 without a stage record.
int64_t spiritBeastLevel(int64_t roleLevel, int64_t stage);
// Luck as shown: capped at max_luck of the stage (0 without a stage record).
int64_t spiritBeastShownLuck(int64_t luck, int64_t stage);
// Growth (grow) and aptitude (zz) pills: usable while the stage's cap is above the number used.
bool spiritBeastCanUseGrowPill(int64_t stage, int64_t used);
bool spiritBeastCanUseAptitudePill(int64_t stage, int64_t used);
// The skeleton shown for a stage (LingshouRes); "Z10000" when it has no name.
std::string spiritBeastRes(int64_t stage);
// The stage that entry `index` of LingshouAllSkill belongs to: stages − entries + index.
int64_t spiritBeastSkillStage(int64_t index);

}  // namespace config
