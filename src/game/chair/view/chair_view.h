#pragma once

#include <memory>

#include "game/stage/view/stage_view.h"

namespace game {

// The seat window, the role window's seat tab (ChairCtrl::getMainView).
class ChairView : public StageView {
  public:
    static std::shared_ptr<ChairView> create();
    ChairView();
    const char* kind() const override { return "ChairView"; }

  protected:
    std::shared_ptr<StageSubShow> createShowView() override;
    std::shared_ptr<StageSubTabUI> createTabUI() override;
};

}  // namespace game
