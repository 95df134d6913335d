#pragma once

#include <memory>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/widget.h"
#include "services/global_event.h"

namespace game {

class DemonTowerCtrl;

// The side bar inside a tower floor: tower and floor, the boss and its kills, the floor's
// rewards, the link to the line-ups, the patrol button and the team tab. It draws the
// controller's last 13032 and lies on the UI layer.
class DemonTowerSideUI : public engine::Widget {
  public:
    static std::shared_ptr<DemonTowerSideUI> create(DemonTowerCtrl& ctrl);
    explicit DemonTowerSideUI(DemonTowerCtrl& ctrl) : ctrl(ctrl) {}
    const char* kind() const override { return "DemonTowerSideUI"; }

    void updateData();
    // Drops the bindings; the controller then takes the node off the screen.
    void close();

  private:
    DemonTowerCtrl& ctrl;
    std::vector<services::GlobalEvent::Handle> bindings_;
};

}  // namespace game
