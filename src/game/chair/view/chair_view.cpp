/*
 * Makes the seat window and supplies its two parts through overrides: the show panel, with isMe
 * true, and the tabs. The controller's getMainView is defined here too and makes a new window on
 * each call.
 */
#include "game/chair/view/chair_view.h"

#include "game/chair/chair_ctrl.h"
#include "game/chair/view/chair_sub_show.h"
#include "game/chair/view/chair_sub_tabui.h"

namespace game {

ChairView::ChairView() : StageView(ChairCtrl::getInstance()) {}

std::shared_ptr<ChairView> ChairView::create() {
    auto view = make<ChairView>();
    view->build();
    return view;
}

std::shared_ptr<StageSubShow> ChairView::createShowView() {
    return ChairSubShow::create(true);
}

std::shared_ptr<StageSubTabUI> ChairView::createTabUI() {
    return ChairSubTabUI::create();
}

std::shared_ptr<ChairView> ChairCtrl::getMainView() {
    return ChairView::create();
}

}  // namespace game
