#pragma once

#include <memory>

#include "base/base_controller.h"
#include "game/held_screen.h"

namespace game {

class SkyPresentPanel;

// The recharge gift packs event: owns its window only; everything it exchanges with the
// server goes through the timed-event controller.
class SkyPresentCtrl : public base::Controller<SkyPresentCtrl> {
  public:
    std::shared_ptr<SkyPresentPanel> getPanel();
    void openPanel();
    void closePanel();

  protected:
    void config() override;

  private:
    friend class base::Controller<SkyPresentCtrl>;
    SkyPresentCtrl() = default;
    HeldScreen<SkyPresentPanel> skyPresentPanel;
};

}  // namespace game
