/*
 * Makes the devour page on the shared controller; build runs after construction, when kind()
 * already resolves here.
 */
#include "game/animaequip/view/animaequip_eat_view.h"

#include "game/animaequip/animaequip_ctrl.h"

namespace game {

AnimaEquipEatView::AnimaEquipEatView() : StageEatView(AnimaEquipCtrl::getInstance()) {}

std::shared_ptr<AnimaEquipEatView> AnimaEquipEatView::create() {
    auto page = make<AnimaEquipEatView>();
    page->build();
    return page;
}

}  // namespace game
