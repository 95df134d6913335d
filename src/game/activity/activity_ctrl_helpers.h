#pragma once

#include "game/action/action_ctrl.h"

// The activity controller's files raise their events through the timed-event controller.
namespace game::activity_ctrl_helpers {

inline ActionCtrl& events() {
    return ActionCtrl::getInstance();
}

}  // namespace game::activity_ctrl_helpers
