/*
 * Makes the page over the seat's controller; create constructs it first and then builds it.
 */
#include "game/chair/view/chair_eat_view.h"

#include "game/chair/chair_ctrl.h"

namespace game {

ChairEatView::ChairEatView() : StageEatView(ChairCtrl::getInstance()) {}

std::shared_ptr<ChairEatView> ChairEatView::create() {
    auto page = make<ChairEatView>();
    page->build();
    return page;
}

}  // namespace game
