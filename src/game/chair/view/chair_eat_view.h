#pragma once

#include <memory>

#include "game/stage/view/stage_eat_view.h"

namespace game {

// The seat window's "吞噬" page.
class ChairEatView : public StageEatView {
  public:
    static std::shared_ptr<ChairEatView> create();
    ChairEatView();
    const char* kind() const override { return "ChairEatView"; }
};

}  // namespace game
