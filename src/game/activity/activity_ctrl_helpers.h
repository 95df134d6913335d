#pragma once

#include "game/activity/activity_ctrl.h"

// The activity controller's files reach the timed events through the hook their feature sets.
namespace game::activity_ctrl_helpers {

inline ActivityTimedEvents& events() {
    return ActivityCtrl::self().timedEvents();
}

}  // namespace game::activity_ctrl_helpers
