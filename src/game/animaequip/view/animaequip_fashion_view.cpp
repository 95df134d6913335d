/*
 * Makes the look page at the caller's size and supplies the star-up window for it.
 */
#include "game/animaequip/view/animaequip_fashion_view.h"

#include "game/animaequip/animaequip_ctrl.h"
#include "game/animaequip/view/animaequip_star_view.h"

namespace game {

AnimaEquipFashionView::AnimaEquipFashionView(engine::Size size)
    : StageFashionView(AnimaEquipCtrl::getInstance(), size) {}

std::shared_ptr<AnimaEquipFashionView> AnimaEquipFashionView::create(engine::Size size) {
    auto page = make<AnimaEquipFashionView>(size);
    page->build();
    return page;
}

// The base page knows only StageStarView; this override decides which window type it gets.
std::shared_ptr<StageStarView> AnimaEquipFashionView::createStarView() {
    return AnimaEquipStarView::New();
}

}  // namespace game
