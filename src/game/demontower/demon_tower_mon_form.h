#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/value.h"
#include "game/demontower/demon_tower_form_panel.h"

namespace game {

class DemonTowerMonItem;

// The enemy line-up ("敌方阵型"): the floor boss's monsters on the 3 x 3 grid, positions 1-3
// in the column facing the own panel.
class DemonTowerMonForm : public DemonTowerFormPanel {
  public:
    static std::shared_ptr<DemonTowerMonForm> New(const engine::NodePtr& parent = nullptr);
    ~DemonTowerMonForm() override;

    // mon_list: {monster id, position} pairs; nil changes nothing.
    void updatePosItems(const engine::Value& mon_list);
    void updateFormName(int64_t formation_type);
    void DeleteMe() override;

    std::map<int64_t, std::shared_ptr<DemonTowerMonItem>> pos_list;

  private:
    DemonTowerMonForm() = default;
    void build();
};

}  // namespace game
