#pragma once

#include <cstdint>
#include <string>

#include "engine/core/value.h"

namespace config {

// Readers of the forge's own design tables. A missing table, row or field reads as nil: no
// cost, no cap, no bonus. A band is an item level rounded down to a multiple of 10.
class ForgeTables {
  public:
    static int64_t band(int64_t itemLev);  // 0 for levels below 10
    // The strengthen band: band(), but at least 1.
    static int64_t strengthenBand(int64_t itemLev);

    // ---- strengthen
    static engine::Value intensifyCost(int64_t nextLev, int64_t type);  // coin, stone_bid, num
    static engine::Value intensifyLimit(int64_t strengthenBand);        // max_lev
    static engine::Value intensifyReward(int64_t type, int64_t lev);    // attr_extra
    static engine::Value intensifyAllReward();                          // suit level -> row
    static engine::Value intensifyStone(int64_t stoneId);               // type, rate, limit

    // ---- level-up and recast
    static engine::Value levUpAttrRates(int64_t type, int64_t itemLev);  // ascending percents
    // The strengthen level after a level-up without the charm, by the next item's band.
    static engine::Value levUpDropIntensify(int64_t nextBand, int64_t intensifyLev);
    // The first row of UpgradeConfig / RecastConfig.
    static engine::Value upgradeCost(int64_t type, int64_t band);
    static engine::Value recastCost(int64_t type, int64_t band);

    // ---- partner artifacts
    static engine::Value partnerShenqi(int64_t intensifyLev);
    static engine::Value partnerShenqiBreaks(int64_t artifactId);  // stage -> row
    static engine::Value partnerShenqiBreak(int64_t artifactId, int64_t stage);
    static engine::Value partnerShenqiConst(const std::string& key);
    static engine::Value upStages(int64_t artifactId);  // advance level (from 0) -> row
    static engine::Value upStage(int64_t artifactId, int64_t advanceLev);
    static engine::Value partnerOfArtifact(int64_t artifactId);  // ShenqiBidToPartnerBid
    static engine::Value partnerBase(int64_t partnerBid);        // name, career

    // ---- resonance
    static engine::Value resonateActivate(int64_t equipType);
    static engine::Value resonateAttr(int64_t effectId);
    static engine::Value resonateAttrEffect(int64_t prefixId);
    static engine::Value resonateConsume(int64_t itemLev, int64_t stoneId);
};

}  // namespace config
