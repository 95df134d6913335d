#pragma once

#include "base/base_controller.h"

namespace game {

// The drop feature's controller: idle for the whole run; it is there so that the drop classes
// are loaded with every controller at start.
class DropCtrl : public base::Controller<DropCtrl> {
  private:
    friend class base::Controller<DropCtrl>;
    DropCtrl() = default;
};

}  // namespace game
