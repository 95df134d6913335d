#pragma once

#include <cstdint>
#include <string>

#include "base/base_controller.h"

namespace game {

// The formation service's requests, and the line-up kind the demon tower window sets (1
// alone, 2 in a team). The formation data and windows are not built.
class FormCtrl : public base::Controller<FormCtrl> {
  public:
    int64_t type = 1;

    void send_14000(int64_t flag) const;  // the formations of a line-up
    // Moves a partner head (heroBid) or a team member (rid, srvId) to grid position pos.
    void send_14001(int64_t flag, int64_t formType, int64_t pos, int64_t heroBid, int64_t rid,
                    const std::string& srvId) const;
    void send_14003(int64_t flag, int64_t formType) const;  // selects a formation

  private:
    friend class base::Controller<FormCtrl>;
    FormCtrl() = default;
    void config() override { type = 1; }
};

}  // namespace game
