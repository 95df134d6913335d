/*
 * Makes the show panel, for the own window or for another host.
 */
#include "game/animaequip/view/animaequip_sub_show.h"

#include "game/animaequip/animaequip_ctrl.h"

namespace game {

AnimaEquipSubShow::AnimaEquipSubShow(bool isMe)
    : StageSubShow(AnimaEquipCtrl::getInstance(), isMe) {}

std::shared_ptr<AnimaEquipSubShow> AnimaEquipSubShow::create(bool isMe) {
    auto panel = make<AnimaEquipSubShow>(isMe);
    panel->build();
    return panel;
}

// Defined here, beside the panel; false for isMe gives the display-only form.
std::shared_ptr<AnimaEquipSubShow> AnimaEquipCtrl::getShowView() {
    return AnimaEquipSubShow::create(false);
}

}  // namespace game
