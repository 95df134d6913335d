#pragma once

#include <cstdint>

#include "engine/core/value.h"

namespace game {

class EquipForgeCtrl;

// Applies the forge's answers to the item records the bag store holds. Holds no item state of
// its own; a record the bag does not hold is skipped.
class EquipForgeData {
  public:
    explicit EquipForgeData(EquipForgeCtrl* ctrl) : ctrl(ctrl) {}

    // The level-up replacement: a copy of the old record with the new id, design id, its
    // durability, strengthen level, wash skill and list and power takes the old one's place;
    // then UPDATE_EQUIP_LEV (bag, old pos, old id, new id). Nothing without the old record.
    void updateLevSuccess(int64_t bag, int64_t oldId, int64_t newId, int64_t newBid,
                          int64_t newPower, int64_t intensifyLev, int64_t refine,
                          const engine::Value& attrList);
    // The unsaved recast result is dropped.
    void clearEquipForgeRecastData(int64_t bag, int64_t itemId);
    // {item_id, partner_id, partner_id_new} entries of the swap answer.
    void updateExchangePartnerEquip(const engine::Value& itemList);

    void updateStrengthLev(int64_t bag, int64_t itemId, int64_t lev);
    void updateRecastCache(int64_t bag, int64_t itemId, int64_t rate, int64_t refine,
                           const engine::Value& attrList);
    void saveRecast(int64_t bag, int64_t itemId, int64_t power, int64_t rate, int64_t refine,
                    const engine::Value& attrList);
    void updateStar(int64_t bag, int64_t itemId, int64_t stage, int64_t grid);
    // A consumed partner ring: from the main bag when it lies there, else from its wearer.
    void removeRing(int64_t itemId);

    // An item holds an unsaved recast when one of its three caches is set.
    static bool hasUnsavedRecast(int64_t bag, int64_t itemId);

    EquipForgeCtrl* ctrl;
};

}  // namespace game
