#pragma once

#include <memory>

#include "game/actionfenmo/action_fenmo_panel.h"

namespace game {

class ActionFuBenCtrl;

// The mid-autumn entry panel: the seal-demon entry panel with the mid-autumn title, default
// dungeon, team destination and ranking list.
class ActionFuBenPanel : public ActionFenMoPanel {
  public:
    static std::shared_ptr<ActionFuBenPanel> New(ActionFuBenCtrl& ctrl);
    using ActionFenMoPanel::ActionFenMoPanel;
};

}  // namespace game
