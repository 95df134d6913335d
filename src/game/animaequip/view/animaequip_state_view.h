#pragma once

#include <memory>

#include "game/stage/view/stage_state_view.h"

namespace game {

// The spirit artifact window's "进阶" page.
class AnimaEquipStateView : public StageStateView {
  public:
    static std::shared_ptr<AnimaEquipStateView> create();
    AnimaEquipStateView();
    const char* kind() const override { return "AnimaEquipStateView"; }
};

}  // namespace game
