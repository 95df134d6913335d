#pragma once

#include <memory>

#include "game/stage/view/stage_star_view.h"

namespace game {

// The spirit artifact's look star-up window.
class AnimaEquipStarView : public StageStarView {
  public:
    static std::shared_ptr<AnimaEquipStarView> New();
    AnimaEquipStarView();
};

}  // namespace game
