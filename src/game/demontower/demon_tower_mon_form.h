#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "base/label_sizing.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace game {

class DemonTowerMonItem;

// The enemy line-up ("敌方阵型"): the floor boss's monsters on the 3 x 3 grid, positions 1-3
// in the column facing the own panel.
class DemonTowerMonForm : public std::enable_shared_from_this<DemonTowerMonForm> {
  public:
    static constexpr double WIDTH = 322;
    static constexpr double HEIGHT = 358;

    static std::shared_ptr<DemonTowerMonForm> New(const engine::NodePtr& parent = nullptr);
    ~DemonTowerMonForm();

    // mon_list: {monster id, position} pairs; nil changes nothing.
    void updatePosItems(const engine::Value& mon_list);
    void updateFormName(int64_t formation_type);

    const engine::LayoutPtr& getRootWnd() const { return root_wnd; }
    void setAnchorPoint(double x, double y);
    void setPosition(double x, double y);
    void setParent(const engine::NodePtr& node);
    void DeleteMe();

    std::map<int64_t, std::shared_ptr<DemonTowerMonItem>> pos_list;
    base::SizedLabelPtr form_name;

  private:
    DemonTowerMonForm() = default;
    void build();

    engine::LayoutPtr root_wnd;
};

// Where the cell of position p stands on a panel: row (p - 1) mod 3 from the top, column
// (p - 1) / 3 from the side that faces the other panel.
engine::Vec2 towerGridPoint(int64_t pos, bool facesLeft, double width, double height);
// The FormationType row of a type (0 read as 1).
engine::Value towerFormationRow(int64_t type);

}  // namespace game
