/*
 * Makes the star-up window over the artifact's controller; unlike the pages, New calls no build.
 */
#include "game/animaequip/view/animaequip_star_view.h"

#include "game/animaequip/animaequip_ctrl.h"

namespace game {

AnimaEquipStarView::AnimaEquipStarView() : StageStarView(AnimaEquipCtrl::getInstance()) {}

std::shared_ptr<AnimaEquipStarView> AnimaEquipStarView::New() {
    return std::make_shared<AnimaEquipStarView>();
}

}  // namespace game
