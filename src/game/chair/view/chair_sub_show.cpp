/*
 * Makes the show panel, constructed and then built, and defines the controller's getShowView,
 * which passes false for isMe to get the display-only form.
 */
#include "game/chair/view/chair_sub_show.h"

#include "game/chair/chair_ctrl.h"

namespace game {

ChairSubShow::ChairSubShow(bool isMe) : StageSubShow(ChairCtrl::getInstance(), isMe) {}

std::shared_ptr<ChairSubShow> ChairSubShow::create(bool isMe) {
    auto panel = make<ChairSubShow>(isMe);
    panel->build();
    return panel;
}

std::shared_ptr<ChairSubShow> ChairCtrl::getShowView() {
    return ChairSubShow::create(false);
}

}  // namespace game
