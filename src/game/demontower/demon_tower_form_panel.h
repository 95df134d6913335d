#pragma once

#include <memory>
#include <string>

#include "base/label_sizing.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace game {

// The frame both tower line-ups share: the background, the title above the top edge, the
// formation-name label, and the root's placement.
class DemonTowerFormPanel : public std::enable_shared_from_this<DemonTowerFormPanel> {
  public:
    static constexpr double WIDTH = 322;
    static constexpr double HEIGHT = 358;

    virtual ~DemonTowerFormPanel();

    const engine::LayoutPtr& getRootWnd() const { return root_wnd; }
    void setAnchorPoint(double x, double y);
    void setPosition(double x, double y);
    void setParent(const engine::NodePtr& node);
    // Drops the node tree (and what the panel binds).
    virtual void DeleteMe();

    base::SizedLabelPtr form_name;

  protected:
    DemonTowerFormPanel() = default;
    void buildFrame(const std::string& name, const std::string& title,
                    const std::string& placeholder);

    engine::LayoutPtr root_wnd;
};

// Where the cell of position p stands on a panel: row (p - 1) mod 3 from the top, column
// (p - 1) / 3 from the side that faces the other panel.
engine::Vec2 towerGridPoint(int64_t pos, bool facesLeft, double width);
// The FormationType row of a type (0 read as 1).
engine::Value towerFormationRow(int64_t type);

}  // namespace game
