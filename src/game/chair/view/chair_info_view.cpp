/*
 * Makes the page over the seat's controller; create constructs it first and then builds it.
 */
#include "game/chair/view/chair_info_view.h"

#include "game/chair/chair_ctrl.h"

namespace game {

ChairInfoView::ChairInfoView() : StageInfoView(ChairCtrl::getInstance()) {}

std::shared_ptr<ChairInfoView> ChairInfoView::create() {
    auto page = make<ChairInfoView>();
    page->build();
    return page;
}

}  // namespace game
