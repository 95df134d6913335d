#pragma once

#include <cstdint>
#include <memory>

#include "game/demontower/demon_tower_form_cell.h"

namespace game {

// One position of the floor boss's line-up; it takes no touches.
class DemonTowerMonItem : public DemonTowerFormCell {
  public:
    static std::shared_ptr<DemonTowerMonItem> New();
    // Occupied by that monster; a monster without a row keeps the former look.
    void setData(int64_t monsterId);

  protected:
    DemonTowerMonItem() = default;
};

}  // namespace game
