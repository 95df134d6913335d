#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/value.h"

namespace config {

// Readers of the strengthening tables: the forge's levels and breach stages, and the god-soul
// strengthening of the growth systems. Rates are per mille.
class IntensifyTables {
  public:
    static engine::Value constant(const std::string& key);  // IntensifyConst
    static engine::Value level(int64_t intensifyLev);       // Intensify row, nil for level 0

    // The share of the base attributes that strengthening adds at a level: the level's own
    // total (per mille), 0 without a row.
    static int64_t attrShare(int64_t intensifyLev);
    // Success of an attempt to reach `targetLev`, in percent, with the rate that stones add.
    static double attemptRatePercent(int64_t targetLev, int64_t stoneRate = 0);
    static bool offersLuckySlot(int64_t targetLev);
    static bool offersProtectSlot(int64_t targetLev);

    // ---- breach stages (BreakStageConfig by equipment type, then stage)
    static engine::Value breachStage(int64_t type, int64_t stage);
    static int64_t breachAttrRate(int64_t type, int64_t stage);  // 0 at stage 0
    // base × (per of the strengthen level + attr_rate of the breach stage) / 1000.
    static double strengthenedAttr(double base, int64_t type, int64_t intensifyLev, int64_t stage);
    // Whether a further stage's conditions are met by an item at `stage`.
    static bool breachDue(int64_t type, int64_t itemLev, int64_t intensifyLev, int64_t stage);
    // The stage the breach page shows: the next one, capped at the last; nothing for a type
    // without stages.
    static std::optional<int64_t> breachPageStage(int64_t type, int64_t stage);
    // The strengthen level kept through a level-up: the level-up table's floor, raised to the
    // failure floor of the item's breach stage.
    static int64_t floorAfterLevelUp(int64_t tableFloor, int64_t type, int64_t stage);

    // ---- god souls (IntensifyOpen2 by god-soul type)
    static bool godSoulButtonShown(int64_t godSoulType, int64_t roleLev);
};

}  // namespace config
