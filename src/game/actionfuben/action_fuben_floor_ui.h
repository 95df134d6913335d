#pragma once

#include <memory>

#include "engine/core/value.h"
#include "game/actionfenmo/action_fenmo_floor_ui.h"

namespace game {

class ActionFuBenCtrl;
class ActionFuBenMonUI;

// The mid-autumn floor bar: the seal-demon bar's frame with the target panel on the floor
// tab, picture tabs instead of a floor title, and a re-tap rule for the team tab only.
class ActionFuBenFloorUi : public ActionFenMoFloorUi {
  public:
    explicit ActionFuBenFloorUi(ActionFuBenCtrl* ctrl) : fuben(ctrl) {}
    const char* kind() const override { return "ActionFuBenFloorUi"; }

    void updateFloorUi(const engine::Value& floorData);
    void showMonUI(bool show) override;
    void changeIndexHander(int index) override;

    const std::shared_ptr<ActionFuBenMonUI>& targetPanel() const { return monUi; }

  protected:
    common::TabBarEntry floorTabEntry() const override;
    void onRetap(int index) override;

  private:
    ActionFuBenCtrl* fuben;
    std::shared_ptr<ActionFuBenMonUI> monUi;
};

}  // namespace game
