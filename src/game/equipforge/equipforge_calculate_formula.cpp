// The attribute and power formula of equipment and partner artifacts.

#include <algorithm>
#include <cmath>
#include <string>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_goods_type.h"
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

constexpr double kPerMille = 1000;
constexpr double kPercent = 100;

Value table(const char* name) {
    return base::Config::get(name);
}

// The value of the first (key, value) pair of `pairs` whose key is `key`.
std::optional<double> pairValue(const Value& pairs, const std::string& key) {
    for (const Value& pair : pairs.elements()) {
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
    const Value row =
        artifact ? ForgeTables::partnerShenqi(lev) : config::IntensifyTables::level(lev);
    if (!row.isTable()) return 0;
    const double breach = artifact ? EquipForgeCalculate::getArtifactBreachRate(item)
                                   : EquipForgeCalculate::getEquipBreachRate(item);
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
    return destined.isNumber() && partner.isTable() && partner["bid"].toInt() == destined.toInt();
}

double jewelPart(const GoodsVo& item, const std::string& key) {
    const int64_t skill = item.getAttrExtByCode(Ext::xilian_skill);
    double sum = 0;
    for (const Value& jewel : item.getJewelLsit().elements()) {
        const Value& attr = itemRow(jewel["bid"].toInt())["attr"];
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

StrengthenReward strengthenReward(const GoodsVo& item, const std::string& key) {
    const Value& extra = ForgeTables::intensifyReward(
        itemType(item), EquipForgeCalculate::getEquipIntensifyLev(item))["attr_extra"];
    return {extra[key].toNumber(), extra[key + "_per"].toNumber() / kPercent};
}

double starPart(const GoodsVo& item, const std::string& key, config::StarOwner owner) {
    if (isBare(item)) return 0;
    const Value record =
        config::starUpRecord(itemType(item), item.getAttrExtByCode(Ext::equip_star_jie),
                             item.getAttrExtByCode(Ext::equip_star_num), owner);
    if (!record.isTable()) return 0;
    return EquipForgeCalculate::getEquipRealBaseAttrs(item, key) * record["attr_per"].toNumber() /
           kPerMille;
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
    if (common::CommonGoodsType::isPartnerArtifact(item.bid))
        return pairValue(ForgeTables::upStage(item.bid, artifactLev(item))["base_attr"], key)
            .value_or(0);
    const double design = row["attr"][key].toNumber();
    if (isBare(item)) return design;
    return design * static_cast<double>(item.getAttrExtByCode(Ext::extract_rate)) / kPercent;
}

double EquipForgeCalculate::getEquipBreachRate(const GoodsVo& item) {
    if (isBare(item)) return 0;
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
    return getEquipRealBaseAttrs(item, key) * strengthenRate(item, artifact);
}

double EquipForgeCalculate::getEquipStarAttr(const GoodsVo& item, const std::string& key) {
    return starPart(item, key, config::StarOwner::Role);
}

double EquipForgeCalculate::getPartnerEquipStarAttr(const GoodsVo& item, const std::string& key) {
    return starPart(item, key, config::StarOwner::Partner);
}

double EquipForgeCalculate::countEquipQualityAttr(const GoodsVo& item, const std::string& key) {
    const Value row = itemRow(item.bid);
    if (!row.isTable()) return 0;
    const int64_t type = row["type"].toInt();
    const int64_t grade = item.getAttrExtByCode(Ext::lianshen_lev);
    const Value careerRows = table("EqmGradeAttrCareer")[type];
    if (careerRows.isTable()) {
        // Career-typed items never fall back to the plain table.
        const Value& byCareer = careerRows[grade];
        const int64_t career = row["condition"]["career"].toInt();
        if (!byCareer.isTable() || career <= 0) return 0;
        return careerCompatible(career, byCareer)[key].toNumber();
    }
    return table("EqmGradeAttr")[type][grade][key].toNumber();
}

double EquipForgeCalculate::countXilianAttr(const GoodsVo& item, const std::string& key) {
    const Value list = item.getAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr);
    const Value names = table("AttrId2Key");
    double part = 0;
    for (const Value& entry : list.elements()) {
        if (names[entry["code"].toInt()].toText() != key) continue;
        const double value = entry["value"].toNumber();
        part = entry["state"].toInt() == 0 ? -value : value;
    }
    return part;
}

double EquipForgeCalculate::countRoleEquipAttrs(const GoodsVo& item, const std::string& key) {
    if (!itemRow(item.bid).isTable()) return 0;
    const double base = getEquipRealBaseAttrs(item, key);
    const StrengthenReward reward = strengthenReward(item, key);
    double total = base * (1 + strengthenRate(item, false));
    total += reward.flat;
    total += countXilianAttr(item, key);
    total += countEquipQualityAttr(item, key);
    total += jewelPart(item, key);
    total += getEquipStarAttr(item, key);
    return total * (1 + reward.percent);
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
    return base * (1 + strengthenRate(item, true)) + special;
}

int64_t EquipForgeCalculate::countEquipPower(const GoodsVo& item) {
    const bool artifact = common::CommonGoodsType::isPartnerArtifact(item.bid);
    double sum = 0;
    table("AttrPower").forEach([&](const engine::Key& k, const Value& weight) {
        if (!k.isText() || !weight.isNumber() || weight.toNumber() == 0) return true;
        const std::string key(k.asText());
        const double value =
            artifact ? countPartnerArtifactAttrs(item, key) : countRoleEquipAttrs(item, key);
        // Weighted before the hundredths are taken, so whole products stay exact.
        sum += value * weight.toNumber() / kPercent;
        return true;
    });
    return static_cast<int64_t>(std::floor(sum + 0.5));
}

EquipForgeCalculate::StrengthSuit EquipForgeCalculate::countEquipStrengthSuit(
    int64_t owner, const std::optional<std::vector<GoodsVoPtr>>& items) {
    const std::vector<GoodsVoPtr> list = items ? *items : wornItems(owner);
    StrengthSuit suit;
    suit.lowest = 1000;
    for (const GoodsVoPtr& vo : list) {
        if (!vo || common::CommonGoodsType::isRoleRingEquip(vo->bid)) continue;
        suit.lowest = std::min(suit.lowest, vo->intensify_lev);
        suit.highest = std::max(suit.highest, vo->intensify_lev);
        ++suit.count;
    }
    if (suit.count == 0) suit.lowest = 0;
    suit.suitLev =
        config::highestKeyNotAbove(ForgeTables::intensifyAllReward(), suit.lowest).value_or(0);
    return suit;
}

std::optional<std::pair<double, double>> EquipForgeCalculate::getUpdateLevRate(
    const GoodsVo& item) {
    const Value rates = ForgeTables::levUpAttrRates(itemType(item), itemLev(item));
    if (rates.size() == 0) return std::nullopt;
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
    return config::IntensifyTables::floorAfterLevelUp(after.toInt(), itemType(item), stage);
}

}  // namespace game
