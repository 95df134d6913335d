#pragma once

#include <memory>

#include "game/stage/view/stage_star_view.h"

namespace game {

// The seat's look star-up window.
class ChairStarView : public StageStarView {
  public:
    static std::shared_ptr<ChairStarView> New();
    ChairStarView();
};

}  // namespace game
