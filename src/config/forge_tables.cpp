/*
 * Gives keyed access to the forge's design tables and declares which config module holds each of
 * them. The readers do no rounding of their own: a caller first turns an item level into a band
 * with band or strengthenBand and then passes that on where a band is asked for. Rows come back
 * raw, and chained lookups rely on indexing nil giving nil, so an absent outer key needs no check.
 */
#include "config/forge_tables.h"

#include "base/lazy_loader.h"
#include "config/config_loader.h"
#include "config/table_access.h"
#include "config/table_declarations.h"
#include "config/table_rows_check.h"

namespace config {

namespace {

using engine::Value;

using table_access::table;

}  // namespace

int64_t ForgeTables::band(int64_t itemLev) {
    // Integer division drops the last digit: 37 gives 3 and then 30, while 9 gives 0.
    return itemLev / 10 * 10;
}

int64_t ForgeTables::strengthenBand(int64_t itemLev) {
    const int64_t b = band(itemLev);
    // Differs from band only below level 10: level 9 gives 1 here and 0 there, so the two are not
    // interchangeable as keys.
    return b < 1 ? 1 : b;
}

Value ForgeTables::intensifyCost(int64_t nextLev, int64_t type) {
    // Level is the outer key here, but type is the outer key in intensifyReward. Both are int64_t,
    // so swapped arguments compile and just look up the wrong row.
    return table("IntensifyCost")[nextLev][type];
}

Value ForgeTables::intensifyLimit(int64_t strengthenBand) {
    // Used as the key unchanged; a raw item level such as 37 must go through strengthenBand first
    // to reach row 30.
    return table("IntensifyLimit")[strengthenBand];
}

Value ForgeTables::intensifyReward(int64_t type, int64_t lev) {
    return table("IntensifyReward")[type][lev];
}

Value ForgeTables::intensifyAllReward() {
    // Returns the whole table, leaving the choice of a suit level's row to the caller.
    return table("IntensifyAllReward");
}

Value ForgeTables::intensifyStone(int64_t stoneId) {
    return table("IntensifyStoneConfig")[stoneId];
}

Value ForgeTables::levUpAttrRates(int64_t type, int64_t itemLev) {
    // Keyed by the item level itself, not by its band.
    return table("LevUpAttrConfig")[type][itemLev];
}

Value ForgeTables::levUpDropIntensify(int64_t nextBand, int64_t intensifyLev) {
    return table("LevUpDropIntensifyConfig")[nextBand][intensifyLev];
}

Value ForgeTables::upgradeCost(int64_t type, int64_t band) {
    // The band leads to a list of rows, of which position 1 is taken; recastCost reads its table
    // the same way.
    return table("UpgradeConfig")[type][band][1];
}

Value ForgeTables::recastCost(int64_t type, int64_t band) {
    return table("RecastConfig")[type][band][1];
}

Value ForgeTables::partnerShenqi(int64_t intensifyLev) {
    return table("PartnerShenqi")[intensifyLev];
}

Value ForgeTables::partnerShenqiBreaks(int64_t artifactId) {
    return table("PartnerShenqiBreak")[artifactId];
}

Value ForgeTables::partnerShenqiBreak(int64_t artifactId, int64_t stage) {
    // An artifact without breaks yields nil from the inner call, and indexing that gives nil
    // again; upStage works alike.
    return partnerShenqiBreaks(artifactId)[stage];
}

Value ForgeTables::partnerShenqiConst(const std::string& key) {
    return table("PartnerShenqiConst")[key];
}

Value ForgeTables::upStages(int64_t artifactId) {
    return table("UpStage")[artifactId];
}

Value ForgeTables::upStage(int64_t artifactId, int64_t advanceLev) {
    return upStages(artifactId)[advanceLev];
}

Value ForgeTables::partnerOfArtifact(int64_t artifactId) {
    return table("ShenqiBidToPartnerBid")[artifactId];
}

Value ForgeTables::partnerBase(int64_t partnerBid) {
    return table("PartnerBase")[partnerBid];
}

Value ForgeTables::resonateActivate(int64_t equipType) {
    return table("ResonateActivate")[equipType];
}

Value ForgeTables::resonateAttr(int64_t effectId) {
    return table("ResonateAttr")[effectId];
}

Value ForgeTables::resonateAttrEffect(int64_t prefixId) {
    return table("ResonateAttrEffect")[prefixId];
}

Value ForgeTables::resonateConsume(int64_t itemLev, int64_t stoneId) {
    return table("ResonateConsume")[itemLev][stoneId];
}

// The names below must match the strings the readers pass to table(), so renaming a table means
// changing both places.
void declareForgeTables() {
    ConfigLoader::declareTables("config/config_intensify",
                                {"IntensifyCost", "IntensifyLimit", "IntensifyReward",
                                 "IntensifyAllReward", "IntensifyStoneConfig", "LevUpAttrConfig",
                                 "LevUpDropIntensifyConfig", "UpgradeConfig", "RecastConfig"});
    ConfigLoader::declareTables("config/config_partner_shenqi",
                                {"PartnerShenqi", "PartnerShenqiBreak", "PartnerShenqiConst",
                                 "UpStage", "ShenqiBidToPartnerBid"});
    ConfigLoader::declareTables("config/config_partner_base", {"PartnerBase"});
    ConfigLoader::declareTables("config/config_partner_blood", {"BloodConst"});
    // BloodConst also gets a rows check that names its open_lev field.
    declareRowsCheck("config/config_partner_blood",
                     {{"BloodConst", RowsShape::Record, {"open_lev"}}});
    ConfigLoader::declareTables("config/config_red_eqm", {"ResonateActivate", "ResonateAttr",
                                                          "ResonateAttrEffect", "ResonateConsume"});
}

}  // namespace config
