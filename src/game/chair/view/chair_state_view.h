#pragma once

#include <memory>

#include "game/stage/view/stage_state_view.h"

namespace game {

// The seat window's "进阶" page.
class ChairStateView : public StageStateView {
  public:
    static std::shared_ptr<ChairStateView> create();
    ChairStateView();
    const char* kind() const override { return "ChairStateView"; }
};

}  // namespace game
