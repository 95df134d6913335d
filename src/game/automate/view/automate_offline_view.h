/*
 * Declares the offline-hunting popup, which reads its state from AutomateCtrl's data and sends its
 * switch requests through the same controller.
 */
#pragma once

#include <memory>

#include "base/base_view.h"
#include "engine/widgets/layout.h"

namespace common {
class CustomButton;
}

namespace game {

class AutomateCtrl;

// The offline-hunting rules and the switch that turns offline hunting on or off.
class AutomateOfflineView : public base::BaseView,
                            public std::enable_shared_from_this<AutomateOfflineView> {
  public:
    static constexpr double kWidth = 330;
    static constexpr double kHeight = 350;

    // Gives the view the shared ownership that its weak_from_this calls depend on.
    static std::shared_ptr<AutomateOfflineView> New(AutomateCtrl& ctrl);
    explicit AutomateOfflineView(AutomateCtrl& ctrl);

    const std::shared_ptr<common::CustomButton>& switchBtn() const { return switch_btn; }
    void onSwitch();

  protected:
    void createRootWnd() override;

  private:
    // Not owned: the controller must outlive the view.
    AutomateCtrl& ctrl;
    std::shared_ptr<common::CustomButton> switch_btn;
};

}  // namespace game
