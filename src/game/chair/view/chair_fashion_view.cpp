/*
 * Makes the look page at the caller's size, builds it after construction, and answers the shared
 * page's request for a star-up window with the seat's own.
 */
#include "game/chair/view/chair_fashion_view.h"

#include "game/chair/chair_ctrl.h"
#include "game/chair/view/chair_star_view.h"

namespace game {

ChairFashionView::ChairFashionView(engine::Size size)
    : StageFashionView(ChairCtrl::getInstance(), size) {}

std::shared_ptr<ChairFashionView> ChairFashionView::create(engine::Size size) {
    auto page = make<ChairFashionView>(size);
    page->build();
    return page;
}

std::shared_ptr<StageStarView> ChairFashionView::createStarView() {
    return ChairStarView::New();
}

}  // namespace game
