/*
 * Builds the seat window's tabs and supplies their pages: the shared tab code asks through the
 * create overrides, and each answers with the seat's own page, already built.
 */
#include "game/chair/view/chair_sub_tabui.h"

#include "game/chair/chair_ctrl.h"
#include "game/chair/view/chair_eat_view.h"
#include "game/chair/view/chair_fashion_view.h"
#include "game/chair/view/chair_info_view.h"
#include "game/chair/view/chair_state_view.h"

namespace game {

ChairSubTabUI::ChairSubTabUI() : StageSubTabUI(ChairCtrl::getInstance()) {}

std::shared_ptr<ChairSubTabUI> ChairSubTabUI::create() {
    auto ui = make<ChairSubTabUI>();
    ui->build();
    return ui;
}

std::shared_ptr<StageInfoView> ChairSubTabUI::createInfoView() {
    return ChairInfoView::create();
}
std::shared_ptr<StageStateView> ChairSubTabUI::createStateView() {
    return ChairStateView::create();
}
std::shared_ptr<StageEatView> ChairSubTabUI::createEatView() {
    return ChairEatView::create();
}
std::shared_ptr<StageFashionView> ChairSubTabUI::createFashionView() {
    // The look page is the one given a size here; the other three take none.
    return ChairFashionView::create({523, 519});
}

}  // namespace game
