#pragma once

#include <memory>

#include "game/stage/view/stage_view.h"

namespace game {

// The spirit artifact window, the role window's spirit-artifact tab
// (AnimaEquipCtrl::getMainView). It shows what the model holds and asks only for a record it
// never had.
class AnimaEquipView : public StageView {
  public:
    static std::shared_ptr<AnimaEquipView> create();
    AnimaEquipView();
    const char* kind() const override { return "AnimaEquipView"; }

  protected:
    std::shared_ptr<StageSubShow> createShowView() override;
    std::shared_ptr<StageSubTabUI> createTabUI() override;
};

}  // namespace game
