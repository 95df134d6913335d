/*
 * Makes the advance page in two steps, construction over the artifact's controller and then build,
 * before handing it out.
 */
#include "game/animaequip/view/animaequip_state_view.h"

#include "game/animaequip/animaequip_ctrl.h"

namespace game {

AnimaEquipStateView::AnimaEquipStateView() : StageStateView(AnimaEquipCtrl::getInstance()) {}

std::shared_ptr<AnimaEquipStateView> AnimaEquipStateView::create() {
    auto page = make<AnimaEquipStateView>();
    page->build();
    return page;
}

}  // namespace game
