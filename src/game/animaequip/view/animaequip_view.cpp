#include "game/animaequip/view/animaequip_view.h"

#include "game/animaequip/animaequip_ctrl.h"
#include "game/animaequip/view/animaequip_sub_show.h"
#include "game/animaequip/view/animaequip_sub_tabui.h"

namespace game {

AnimaEquipView::AnimaEquipView() : StageView(AnimaEquipCtrl::getInstance()) {}

std::shared_ptr<AnimaEquipView> AnimaEquipView::create() {
    auto view = make<AnimaEquipView>();
    view->build();
    // A hidden artifact is not asked at the scene start and the server may never send it: a
    // window that found no record asks once rather than stay at the placeholder stage.
    if (!view->ctrl_.model().getHaloData()) view->ctrl_.getHaloInfo();
    return view;
}

std::shared_ptr<StageSubShow> AnimaEquipView::createShowView() {
    return AnimaEquipSubShow::create(true);
}

std::shared_ptr<StageSubTabUI> AnimaEquipView::createTabUI() {
    return AnimaEquipSubTabUI::create();
}

std::shared_ptr<AnimaEquipView> AnimaEquipCtrl::getMainView() {
    return AnimaEquipView::create();
}

}  // namespace game
