/*
 * Makes the star-up window over the seat's controller; New constructs it without calling build.
 */
#include "game/chair/view/chair_star_view.h"

#include "game/chair/chair_ctrl.h"

namespace game {

ChairStarView::ChairStarView() : StageStarView(ChairCtrl::getInstance()) {}

std::shared_ptr<ChairStarView> ChairStarView::New() {
    return std::make_shared<ChairStarView>();
}

}  // namespace game
