/*
 * Makes the attribute page; create is the way in, since the constructor here does not call build.
 */
#include "game/animaequip/view/animaequip_info_view.h"

#include "game/animaequip/animaequip_ctrl.h"

namespace game {

AnimaEquipInfoView::AnimaEquipInfoView() : StageInfoView(AnimaEquipCtrl::getInstance()) {}

std::shared_ptr<AnimaEquipInfoView> AnimaEquipInfoView::create() {
    auto page = make<AnimaEquipInfoView>();
    page->build();
    return page;
}

}  // namespace game
