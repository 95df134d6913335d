#pragma once

#include <memory>

#include "game/stage/view/stage_eat_view.h"

namespace game {

// The spirit artifact window's "吞噬" page.
class AnimaEquipEatView : public StageEatView {
  public:
    static std::shared_ptr<AnimaEquipEatView> create();
    AnimaEquipEatView();
    const char* kind() const override { return "AnimaEquipEatView"; }
};

}  // namespace game
