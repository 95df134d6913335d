/*
 * Makes the tab bar and, through four factory overrides, tells the staged base which spirit
 * artifact page to use for each tab. Each factory call makes a new page, already built, and
 * returns it as its base type.
 */
#include "game/animaequip/view/animaequip_sub_tabui.h"

#include "game/animaequip/animaequip_ctrl.h"
#include "game/animaequip/view/animaequip_eat_view.h"
#include "game/animaequip/view/animaequip_fashion_view.h"
#include "game/animaequip/view/animaequip_info_view.h"
#include "game/animaequip/view/animaequip_state_view.h"

namespace game {

AnimaEquipSubTabUI::AnimaEquipSubTabUI() : StageSubTabUI(AnimaEquipCtrl::getInstance()) {}

std::shared_ptr<AnimaEquipSubTabUI> AnimaEquipSubTabUI::create() {
    auto ui = make<AnimaEquipSubTabUI>();
    ui->build();
    return ui;
}

std::shared_ptr<StageInfoView> AnimaEquipSubTabUI::createInfoView() {
    return AnimaEquipInfoView::create();
}
std::shared_ptr<StageStateView> AnimaEquipSubTabUI::createStateView() {
    return AnimaEquipStateView::create();
}
std::shared_ptr<StageEatView> AnimaEquipSubTabUI::createEatView() {
    return AnimaEquipEatView::create();
}
std::shared_ptr<StageFashionView> AnimaEquipSubTabUI::createFashionView() {
    // Only this page takes its size from here, 523 wide and 519 high.
    return AnimaEquipFashionView::create({523, 519});
}

}  // namespace game
