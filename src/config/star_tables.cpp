/*
 * Holds the rules for equipment stars, ancient suits, cultivation and the spirit beast, worked out
 * from design tables and the caller's numbers. For stars, canTakeStars tests the levels, nextStar
 * checks the limits and finds the next record, and starPayment weighs that record against what the
 * player holds. The owner chooses between the role's and the partner's star tables. Spirit beast
 * functions go through spiritBeastStage, so a stage without a row yields nil and then 0, false or
 * a default.
 */
#include "config/star_tables.h"

#include <algorithm>
#include <cmath>

#include "base/lazy_loader.h"
#include "config/attr_tables.h"
#include "config/equip_rule_tables.h"
#include "engine/core/log.h"

namespace config {

namespace {

using engine::Value;

constexpr int64_t kDefaultStarMax = 18;
constexpr const char* kDefaultBeastRes = "Z10000";

const char* starTable(StarOwner owner) {
    return owner == StarOwner::Role ? "EqmStarUp" : "PartnerEqmStarUp";
}

const char* starMaxTable(StarOwner owner) {
    return owner == StarOwner::Role ? "EqmStarUpMax" : "PartnerEqmStarUpMax";
}

// Drops a trailing ".0" and zeros: 32.0 → "32", 8.5 → "8.5".
std::string shortNumber(double v) {
    // The fixed two decimals protect the zeros of whole numbers: 100 becomes "100.00", loses zeros
    // up to the point and ends as "100". A tiny negative such as -0.001 is cut down to "-0", which
    // the last line turns into "0".
    std::string s = engine::formatText("%.2f", v);
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

}  // namespace

bool ancientInfusionOpen(int64_t roleLevel) {
    const Value limit = base::Config::get("EqmAncientConstant")["zhuling_lev_limit"];
    // Without a numeric limit infusion stays closed at every level.
    return limit.isNumber() && roleLevel >= limit.toInt();
}

Value ancientSuit(int64_t stage) {
    return base::Config::get("EqmAncientSuitAttr")[stage];
}

Value starUpRecord(int64_t equipType, int64_t stage, int64_t count, StarOwner owner) {
    const Value table = base::Config::get(starTable(owner));
    const Value& byType = table[equipType];
    // Each step of the path is tested, so a gap in the table gives nil and a caller never gets a
    // value that is not a table.
    if (!byType.isTable()) return {};
    const Value& byStage = byType[stage];
    if (!byStage.isTable()) return {};
    const Value& record = byStage[count];
    return record.isTable() ? record : Value();
}

int64_t starLimit(int64_t itemLevel, StarOwner owner) {
    // An item level without its own entry is limited to 1 star.
    return base::Config::get(starMaxTable(owner))[itemLevel].toInt(1);
}

bool canTakeStars(int64_t roleLevel, int64_t itemLevel) {
    const Value roleOpen = EquipRuleTables::miscConstant("shengxing");
    const Value itemOpen = EquipRuleTables::miscConstant("shengxing_srv");
    // Both constants must be numbers; a missing one closes stars instead of counting as level 0.
    if (!roleOpen.isNumber() || !itemOpen.isNumber()) return false;
    return roleLevel >= roleOpen.toInt() && itemLevel >= itemOpen.toInt();
}

NextStar nextStar(int64_t equipType, int64_t stage, int64_t count, int64_t itemLevel,
                  StarOwner owner) {
    const int64_t absoluteMax =
        EquipRuleTables::miscConstant("grid_num_max").toInt(kDefaultStarMax);
    // The absolute maximum is tested first, so a count that reaches both limits reports Full and
    // not AtLimit. With a maximum of 18 and an item limit of 6, count 5 gives Next with record 6,
    // count 6 gives AtLimit and count 18 gives Full.
    if (count >= absoluteMax) return {NextStar::State::Full, {}};
    if (count >= starLimit(itemLevel, owner)) return {NextStar::State::AtLimit, {}};
    return {NextStar::State::Next, starUpRecord(equipType, stage, count + 1, owner)};
}

StarPayment starPayment(const Value& record, int64_t coupons,
                        const std::function<int64_t(int64_t)>& bagCount) {
    // Coupons are tested before items, so a player short of both is told about the coupons.
    if (coupons < record["coupon"].toInt()) return StarPayment::NoCoupons;
    const int64_t need = record["num"].toInt();
    // An empty bagCount counts as holding nothing, but it does no harm when the record needs no
    // items.
    if (need > 0 && (!bagCount || bagCount(record["bid"].toInt()) < need))
        return StarPayment::NoItems;
    return StarPayment::Ok;
}

double starBonus(double baseValue, int64_t attrPer) {
    // attrPer is in thousandths: a base of 2000 with 85 gives 170. starBonusText shows the same 85
    // as "+8.5%".
    return baseValue * static_cast<double>(attrPer) * 0.001;
}

std::string starBonusText(int64_t attrPer) {
    std::string text = "+";
    text += shortNumber(static_cast<double>(attrPer) * 0.1);
    text += "%";
    return text;
}

Value cultivationAttrs(int64_t levelBid) {
    const Value total = Value::table();
    const Value list = base::Config::get("SkillXiulianUp")[levelBid]["attr"];
    if (!list.isTable()) return total;
    // The attr field is a list of maps, added up into one; without a list the result is an empty
    // table, not nil.
    for (int64_t i = 1; i <= list.size(); ++i)
        addAttrs(total, list[i]);
    return total;
}

int64_t spiritBeastStageCount() {
    return base::Config::get("LingshouJie").size();
}

Value spiritBeastStage(int64_t stage) {
    return base::Config::get("LingshouJie")[stage];
}

bool spiritBeastAtTopStage(int64_t stage) {
    const Value record = spiritBeastStage(stage);
    // An unknown stage is not reported as the top one.
    if (!record.isTable()) return false;
    // A next stage the list does not hold (its rows not shipped yet) is no stage to advance to.
    const int64_t next = record["next_jie"].toInt();
    return next == 0 || !spiritBeastStage(next).isTable();
}

int64_t spiritBeastLevel(int64_t roleLevel, int64_t stage) {
    const Value record = spiritBeastStage(stage);
    if (!record.isTable()) return 0;
    // A stage without max_lev sets no cap. With max_lev 60 a role of level 80 has a beast of level
    // 60.
    return std::min(roleLevel, record["max_lev"].toInt(roleLevel));
}

int64_t spiritBeastShownLuck(int64_t luck, int64_t stage) {
    return std::min(luck, spiritBeastStage(stage)["max_luck"].toInt(0));
}

bool spiritBeastCanUseGrowPill(int64_t stage, int64_t used) {
    // A negative count is treated as 0, so a stage whose grow is 0 accepts no pill.
    return spiritBeastStage(stage)["grow"].toInt() > std::max<int64_t>(used, 0);
}

bool spiritBeastCanUseAptitudePill(int64_t stage, int64_t used) {
    return spiritBeastStage(stage)["zz"].toInt() > std::max<int64_t>(used, 0);
}

std::string spiritBeastRes(int64_t stage) {
    const std::string res = base::Config::get("LingshouRes")[stage].toText();
    return res.empty() ? kDefaultBeastRes : res;
}

int64_t spiritBeastSkillStage(int64_t index) {
    // Skills belong to the last stages, one each: with 10 stages and 4 skills, index 1 gives stage
    // 7 and index 4 gives stage 10. Adding a stage without a skill shifts them all up by one.
    return spiritBeastStageCount() - base::Config::get("LingshouAllSkill").size() + index;
}

}  // namespace config
