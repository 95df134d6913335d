/*
 * Makes the page over the seat's controller; create constructs it first and then builds it.
 */
#include "game/chair/view/chair_state_view.h"

#include "game/chair/chair_ctrl.h"

namespace game {

ChairStateView::ChairStateView() : StageStateView(ChairCtrl::getInstance()) {}

std::shared_ptr<ChairStateView> ChairStateView::create() {
    auto page = make<ChairStateView>();
    page->build();
    return page;
}

}  // namespace game
