#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/value.h"

namespace game {

class EquipCtrl;

// The equipment feature's state: applies the answers of the equipment requests to the bag
// store's records and fires the equipment events; keeps the wash-suit levels.
class EquipData {
  public:
    struct XilianTao {
        int64_t suit_lev = 0;
        int64_t next_suit_lev = 0;
    };

    explicit EquipData(EquipCtrl& owner) : ctrl(&owner) {}
    EquipCtrl& getCtrl() const { return *ctrl; }

    // Answers of 10519, 10520, 10529 and 10541 with code 1.
    void updateEquipStrengtnLev(const engine::Value& reply);
    void updateEquipRefine(const engine::Value& reply);
    void updateEquipXilian(const engine::Value& reply);
    void updateEquipLianshen(const engine::Value& reply);
    // A hook for the partner attributes; changes nothing.
    void recountHeroAttribute(int64_t bagCode, int64_t itemId) const;

    const std::optional<XilianTao>& getEquipXilianTao() const { return equip_xilian_tao; }
    void setEquipXilianTao(const XilianTao& record) { equip_xilian_tao = record; }

  private:
    EquipCtrl* ctrl;
    std::optional<XilianTao> equip_xilian_tao;
};

}  // namespace game
