// The attribute and power formula of equipment and partner artifacts.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_goods_type.h"
#include "config/attr_tables.h"
#include "config/career_map.h"
#include "config/equip_rule_tables.h"
#include "config/forge_tables.h"
#include "config/intensify_tables.h"
#include "config/star_tables.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_rules_support.h"
#include "game/hero/hero_equip_ctrl.h"

namespace game {

using common::GoodsVo;
using config::ForgeTables;
using engine::Value;
using namespace forge_rules;
using Ext = GoodsVo::AttrExt;

namespace {

// Strengthen, breach and star rates are stored per mille, while the extract rate and the `_per`
// reward entries are percentages. Mixing up the two divisors would put a result off by a factor of
// ten.
constexpr double kPerMille = 1000;
constexpr double kPercent = 100;

Value table(const char* name) {
    return base::Config::get(name);
}

// The value of the first (key, value) pair of `pairs` whose key is `key`.
std::optional<double> pairValue(const Value& pairs, const std::string& key) {
    for (const Value& pair : pairs.elements()) {
        // Pair elements count from 1. The optional separates a key that is absent from one listed
        // with the value 0.
        if (pair[1].toText() == key) return pair[2].toNumber();
    }
    return std::nullopt;
}

int64_t artifactLev(const GoodsVo& item) {
    return item.getAttrExtByCode(Ext::hero_artifact_lev);
}

// The strengthen rate s of an item: per of its level's row plus the breach rate; 0 (the
// breach rate not counted either) for a level without a row, level 0 among them.
double strengthenRate(const GoodsVo& item, bool artifact) {
    const int64_t lev = EquipForgeCalculate::getEquipIntensifyLev(item);
    // The flag selects both the level table and the breach source, so the two must switch
    // together.
    const Value row =
        artifact ? ForgeTables::partnerShenqi(lev) : config::IntensifyTables::level(lev);
    if (!row.isTable()) return 0;
    const double breach = artifact ? EquipForgeCalculate::getArtifactBreachRate(item)
                                   : EquipForgeCalculate::getEquipBreachRate(item);
    // With `per` 250 and a breach rate of 0.05, the result is 0.25 + 0.05 = 0.30. The two add up
    // before they multiply the base.
    return row["per"].toNumber() / kPerMille + breach;
}

// The artifact's special attributes count only while they are active: the partner service
// says so; until it lands, when the artifact is worn by the partner it is destined for.
bool artifactSpecialActive(const GoodsVo& item) {
    const char* link = "HeroCalculate.isArtifactActiviteAttr";
    if (base::FeatureLinks::has(link))
        return base::FeatureLinks::call(link, {GoodsVo::wrap(item.clone())}).truthy();
    if (item.hero_bid == 0) return false;
    const Value destined = ForgeTables::partnerOfArtifact(item.bid);
    const Value partner = HeroEquipCtrl::getInstance().getPartnerById(item.hero_bid);
    // `hero_bid` finds the partner record; what is compared with the destined partner is that
    // record's design `bid`.
    return destined.isNumber() && partner.isTable() && partner["bid"].toInt() == destined.toInt();
}

// The attribute tables of the inlaid jewels, in socket order.
std::vector<Value> jewelAttrs(const GoodsVo& item) {
    std::vector<Value> out;
    for (const Value& jewel : item.getJewelLsit().elements())
        out.push_back(itemRow(jewel["bid"].toInt())["attr"]);
    return out;
}

// The wash skill is applied to one jewel's integer value at a time, before summing. Applying it to
// the sum could give a different result wherever that rule rounds or depends on size. Jewels that
// lack the key are skipped.
double jewelPart(const std::vector<Value>& attrs, int64_t skill, const std::string& key) {
    double sum = 0;
    for (const Value& attr : attrs) {
        if (!attr[key].isNumber()) continue;
        sum += static_cast<double>(
            config::EquipRuleTables::jewelAttrUnderSkill(attr[key].toInt(), skill));
    }
    return sum;
}

struct StrengthenReward {
    double flat = 0;
    double percent = 0;  // a fraction
};

Value rewardExtra(const GoodsVo& item) {
    return ForgeTables::intensifyReward(
        itemType(item), EquipForgeCalculate::getEquipIntensifyLev(item))["attr_extra"];
}

StrengthenReward strengthenReward(const Value& extra, const std::string& key) {
    // One reward row holds a flat entry under the key itself and a percentage under the key plus
    // `_per`. Entries of 30 and 5 give a flat 30 and a fraction of 0.05.
    return {extra[key].toNumber(), extra[key + "_per"].toNumber() / kPercent};
}

// The star record's attr_per; nothing for a bare description or without a record.
std::optional<double> starRate(const GoodsVo& item, config::StarOwner owner) {
    if (isBare(item)) return std::nullopt;
    // Stage and grid together pick the record, and `owner` picks whose star table is read, as the
    // role and partners have separate rates.
    const Value record =
        config::starUpRecord(itemType(item), item.getAttrExtByCode(Ext::equip_star_jie),
                             item.getAttrExtByCode(Ext::equip_star_num), owner);
    if (!record.isTable()) return std::nullopt;
    return record["attr_per"].toNumber();
}

double starPart(const GoodsVo& item, const std::string& key, config::StarOwner owner) {
    const auto rate = starRate(item, owner);
    if (!rate) return 0;
    // Stars scale the real base without strengthening: a base of 200 with `attr_per` 150 adds 200
    // * 150 / 1000 = 30.
    return EquipForgeCalculate::getEquipRealBaseAttrs(item, key) * *rate / kPerMille;
}

// The wash entries as (attribute key, signed value), in list order.
std::vector<std::pair<std::string, double>> washEntries(const GoodsVo& item) {
    const Value list = item.getAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr);
    const Value names = table("AttrId2Key");
    std::vector<std::pair<std::string, double>> out;
    for (const Value& entry : list.elements()) {
        const double value = entry["value"].toNumber();
        out.emplace_back(names[entry["code"].toInt()].toText(),
                         entry["state"].toInt() == 0 ? -value : value);
    }
    return out;
}

double washPart(const std::vector<std::pair<std::string, double>>& entries,
                const std::string& key) {
    double part = 0;
    for (const auto& [name, value] : entries)
        if (name == key) part = value;
    return part;
}

// The lianshen grade's attribute row of the item; nil when it has none.
Value gradeAttrs(const GoodsVo& item) {
    const Value row = itemRow(item.bid);
    if (!row.isTable()) return Value();
    const int64_t type = row["type"].toInt();
    const int64_t grade = item.getAttrExtByCode(Ext::lianshen_lev);
    const Value careerRows = table("EqmGradeAttrCareer")[type];
    if (careerRows.isTable()) {
        // Career-typed items never fall back to the plain table.
        const Value& byCareer = careerRows[grade];
        const int64_t career = row["condition"]["career"].toInt();
        // A grade without rows, or an item whose design row names no career, gets no lianshen
        // attributes at all.
        if (!byCareer.isTable() || career <= 0) return Value();
        return EquipForgeCalculate::careerCompatible(career, byCareer);
    }
    return table("EqmGradeAttr")[type][grade];
}

// What the role-equipment formula reads of one item, read once for all its attributes.
struct RoleEquipParts {
    Value row;
    bool artifact = false;
    bool bare = false;
    double extractRate = 0;
    double strengthen = 0;
    Value reward;
    std::vector<std::pair<std::string, double>> wash;
    Value grade;
    std::vector<Value> jewels;
    int64_t skill = 0;
    std::optional<double> star;
};

// Nothing for an item without a row.
std::optional<RoleEquipParts> roleEquipParts(const GoodsVo& item) {
    RoleEquipParts p;
    p.row = itemRow(item.bid);
    // The row is tested first because the parts read below are looked up through it or through its
    // type.
    if (!p.row.isTable()) return std::nullopt;
    p.artifact = common::CommonGoodsType::isPartnerArtifact(item.bid);
    p.bare = isBare(item);
    p.extractRate = static_cast<double>(item.getAttrExtByCode(Ext::extract_rate));
    p.strengthen = strengthenRate(item, false);
    p.reward = rewardExtra(item);
    p.wash = washEntries(item);
    p.grade = gradeAttrs(item);
    p.jewels = jewelAttrs(item);
    p.skill = item.getAttrExtByCode(Ext::xilian_skill);
    p.star = starRate(item, config::StarOwner::Role);
    return p;
}

double realBase(const RoleEquipParts& p, const GoodsVo& item, const std::string& key) {
    // A partner artifact takes its base from its advance stage, so the design row's `attr` and the
    // extract rate play no part.
    if (p.artifact) return EquipForgeCalculate::getEquipRealBaseAttrs(item, key);
    const double design = p.row["attr"][key].toNumber();
    if (p.bare) return design;
    // The same rule as `getEquipRealBaseAttrs`, using the parts already read; change the two
    // together or power and displayed attributes will drift apart. A design value of 200 at an
    // extract rate of 85 gives 170.
    return design * p.extractRate / kPercent;
}

// Example: base 200 at strengthen rate 0.3 gives 260. Flat reward 10, wash -5, grade 20 and jewels
// 15 bring it to 300, and a star rate of 150 adds 30 for 330. A 5 percent reward then makes it
// 346.5.
double roleEquipAttr(const RoleEquipParts& p, const GoodsVo& item, const std::string& key) {
    const double base = realBase(p, item, key);
    const StrengthenReward reward = strengthenReward(p.reward, key);
    double total = base * (1 + p.strengthen);
    total += reward.flat;
    total += washPart(p.wash, key);
    total += p.grade[key].toNumber();
    total += jewelPart(p.jewels, p.skill, key);
    // The star bonus is taken from `base`, not from the running total, so it does not grow with
    // the strengthen level.
    if (p.star) total += base * *p.star / kPerMille;
    // The percentage comes last so that it also raises the flat, wash, grade, jewel and star
    // parts. Moving it earlier would change every item that has such a reward.
    return total * (1 + reward.percent);
}

}  // namespace

int64_t EquipForgeCalculate::getEquipIntensifyLev(const GoodsVo& item) {
    return item.intensify_lev;
}

Value EquipForgeCalculate::careerCompatible(int64_t career, const Value& t) {
    return config::careerMapEntry(t, career);
}

double EquipForgeCalculate::getEquipRealBaseAttrs(const GoodsVo& item, const std::string& key) {
    const Value row = itemRow(item.bid);
    if (!row.isTable()) return 0;
    // An artifact lists its base attributes as (key, value) pairs per advance stage, whereas
    // equipment has a table indexed by key. A key missing from the stage counts as 0.
    if (common::CommonGoodsType::isPartnerArtifact(item.bid))
        return pairValue(ForgeTables::upStage(item.bid, artifactLev(item))["base_attr"], key)
            .value_or(0);
    const double design = row["attr"][key].toNumber();
    if (isBare(item)) return design;
    return design * static_cast<double>(item.getAttrExtByCode(Ext::extract_rate)) / kPercent;
}

double EquipForgeCalculate::getEquipBreachRate(const GoodsVo& item) {
    if (isBare(item)) return 0;
    // The table's rate is a whole number per mille, so 50 becomes 0.05. The cast comes before the
    // division, which keeps the fraction.
    return static_cast<double>(config::IntensifyTables::breachAttrRate(
               itemType(item), item.getAttrExtByCode(Ext::equip_breach_lev))) /
           kPerMille;
}

double EquipForgeCalculate::getArtifactBreachRate(const GoodsVo& item) {
    if (isBare(item)) return 0;
    const Value row =
        ForgeTables::partnerShenqiBreak(item.bid, item.getAttrExtByCode(Ext::artifact_breach_lev));
    return row["effect"]["attr_rate"].toNumber() / kPerMille;
}

double EquipForgeCalculate::getEquipStrengthAttrs(const GoodsVo& item, const std::string& key) {
    const bool artifact = common::CommonGoodsType::isPartnerArtifact(item.bid);
    // This is the gain alone, not the strengthened total: a base of 200 at rate 0.3 gives 60, and
    // callers who want 260 must add the base themselves.
    return getEquipRealBaseAttrs(item, key) * strengthenRate(item, artifact);
}

double EquipForgeCalculate::getEquipStarAttr(const GoodsVo& item, const std::string& key) {
    return starPart(item, key, config::StarOwner::Role);
}

double EquipForgeCalculate::getPartnerEquipStarAttr(const GoodsVo& item, const std::string& key) {
    return starPart(item, key, config::StarOwner::Partner);
}

double EquipForgeCalculate::countEquipQualityAttr(const GoodsVo& item, const std::string& key) {
    return gradeAttrs(item)[key].toNumber();
}

double EquipForgeCalculate::countXilianAttr(const GoodsVo& item, const std::string& key) {
    return washPart(washEntries(item), key);
}

double EquipForgeCalculate::countRoleEquipAttrs(const GoodsVo& item, const std::string& key) {
    const auto parts = roleEquipParts(item);
    return parts ? roleEquipAttr(*parts, item, key) : 0;
}

double EquipForgeCalculate::countPartnerArtifactAttrs(const GoodsVo& item, const std::string& key) {
    if (!itemRow(item.bid).isTable()) return 0;
    const double base = getEquipRealBaseAttrs(item, key);
    double special = 0;
    const Value stages = ForgeTables::upStages(item.bid);
    if (stages.isTable() && artifactSpecialActive(item)) {
        // Special attributes gather over every stage reached; the base is the current stage's.
        for (int64_t stage = 0; stage <= artifactLev(item); ++stage)
            special += pairValue(stages[stage]["special_attr"], key).value_or(0);
    }
    // Strengthening multiplies the base and leaves the special attributes alone, so they are added
    // afterwards.
    return base * (1 + strengthenRate(item, true)) + special;
}

int64_t EquipForgeCalculate::countEquipPower(const GoodsVo& item) {
    const bool artifact = common::CommonGoodsType::isPartnerArtifact(item.bid);
    // The item's rows are read once, not once per weighted attribute.
    const auto parts = artifact ? std::nullopt : roleEquipParts(item);
    // Equipment without a design row has no power. An artifact has no parts by design, so it must
    // not be caught by this test.
    if (!artifact && !parts) return 0;
    double sum = 0;
    table("AttrPower").forEach([&](const engine::Key& k, const Value& weight) {
        // Returning true moves on to the next attribute. Zero weights are dropped before the value
        // is computed, since they can't change the sum.
        if (!k.isText() || !weight.isNumber() || weight.toNumber() == 0) return true;
        const std::string key(k.asText());
        const double value =
            artifact ? countPartnerArtifactAttrs(item, key) : roleEquipAttr(*parts, item, key);
        sum += value * weight.toNumber();
        return true;
    });
    // The conversion to whole power happens once, on the complete sum. Values 100 and 50 with
    // weights 2 and 1.5 pass 275 to it.
    return config::powerOfWeightedSum(sum);
}

EquipForgeCalculate::StrengthSuit EquipForgeCalculate::countEquipStrengthSuit(
    int64_t owner, const std::optional<std::vector<GoodsVoPtr>>& items) {
    // A given list replaces the worn items even when it is empty, and then the result is all
    // zeros.
    const std::vector<GoodsVoPtr> list = items ? *items : wornItems(owner);
    StrengthSuit suit;
    suit.lowest = 1000;
    for (const GoodsVoPtr& vo : list) {
        // Rings stay out of the suit. Null entries are skipped rather than counted as level 0, so
        // an empty slot does not pull `lowest` down; callers can notice it through `count`.
        if (!vo || common::CommonGoodsType::isRoleRingEquip(vo->bid)) continue;
        suit.lowest = std::min(suit.lowest, vo->intensify_lev);
        suit.highest = std::max(suit.highest, vo->intensify_lev);
        ++suit.count;
    }
    // The starting 1000 must not survive an empty list, or it would be looked up as a real level
    // and give the highest suit below it.
    if (suit.count == 0) suit.lowest = 0;
    suit.suitLev =
        config::highestKeyNotAbove(ForgeTables::intensifyAllReward(), suit.lowest).value_or(0);
    return suit;
}

std::optional<std::pair<double, double>> EquipForgeCalculate::getUpdateLevRate(
    const GoodsVo& item) {
    const Value rates = ForgeTables::levUpAttrRates(itemType(item), itemLev(item));
    if (rates.size() == 0) return std::nullopt;
    // The first and last entries are taken as the extremes without sorting, so the table has to
    // list its rates in ascending order. Rates 60, 80 and 95 give 0.6 and 0.95.
    return std::make_pair(rates[1].toNumber() / kPercent,
                          rates[rates.size()].toNumber() / kPercent);
}

int64_t EquipForgeCalculate::getIntensifyLevAfterLevUp(const GoodsVo& item,
                                                       const GoodsVo& nextItem) {
    const int64_t current = getEquipIntensifyLev(item);
    // Nothing to lose: a level-up never strengthens an unstrengthened item.
    if (current <= 0) return 0;
    const Value after =
        ForgeTables::levUpDropIntensify(ForgeTables::band(itemLev(nextItem)), current);
    // No entry: the level-up keeps the strengthen level.
    if (!after.isNumber()) return current;
    const int64_t stage = item.getAttrExtByCode(Ext::equip_breach_lev);
    if (stage <= 0) return after.toInt();
    // The floor uses the present item's type and breach stage. It can lift the table's value, so
    // that levels secured by a breach are not lost; at stage 0 the table's value stands as it is.
    return config::IntensifyTables::floorAfterLevelUp(after.toInt(), itemType(item), stage);
}

}  // namespace game
