#pragma once

#include <cstdint>

#include "base/base_controller.h"

namespace game {

// The mission service's requests that dungeon features send. The mission data, the automatic
// running of missions and the mission windows are not built.
class MissionCtrl : public base::Controller<MissionCtrl> {
  public:
    void send12450(int64_t type) const;
    void send12451(int64_t type, int64_t answerId) const;

  private:
    friend class base::Controller<MissionCtrl>;
    MissionCtrl() = default;
};

}  // namespace game
