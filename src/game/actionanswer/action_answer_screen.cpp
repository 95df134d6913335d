/*
 * Builds the overlay's root at screen size and hangs two children on it, the side panel and the
 * top strip, both scaled by the same rate. A floor message enters through openFloorByData, which
 * opens the view if needed and then refreshes both children. Closing drops the children and the
 * stored floor, so the next open builds them afresh.
 */
#include "game/actionanswer/action_answer_screen.h"

#include "common/global_constants.h"
#include "engine/widgets/layout.h"
#include "game/actionanswer/action_answer_ctrl.h"
#include "game/actionanswer/action_answer_floor_ui.h"
#include "game/actionanswer/action_answer_target_ui.h"

namespace game {

ActionAnswerScreen::ActionAnswerScreen(ActionAnswerCtrl& c) : ctrl(c) {
    close_mode = base::CloseMode::CLOSE_DESTROY;
    control_mode = false;
}

ActionAnswerScreen::~ActionAnswerScreen() = default;

void ActionAnswerScreen::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    auto root = engine::Layout::create();
    root->setName("ActionAnswerScreen");
    root->setContentSize(g.SCREEN_WIDTH, g.SCREEN_HEIGHT);
    root_wnd = root;
}

void ActionAnswerScreen::loadCallback() {
    const auto& g = common::GlobalConstants::getInstance();
    fubenFloorUi = ActionAnswerFloorUi::New(ctrl);
    fubenFloorUi->setScale(g.SCALE_RATE);
    // Against the visible area's right edge: the root spans the design frame.
    fubenFloorUi->setPosition(g.SCREEN_RIGHT_X, g.SCREEN_HEIGHT - kTopBar);
    root_wnd->addChild(fubenFloorUi);
    targetUi_ = ActionAnswerTargetUi::create(ctrl);
    targetUi_->setScale(g.SCALE_RATE);
    targetUi_->setPosition(g.SCREEN_WIDTH / 2, g.SCREEN_HEIGHT);
    root_wnd->addChild(targetUi_);
}

void ActionAnswerScreen::closeCallback() {
    fubenFloorUi.reset();
    targetUi_.reset();
    floorInfo = engine::Value();
}

// The local shared pointer keeps this view alive until the call ends, whatever open() sets off.
// Both children are checked because they exist only between loadCallback and closeCallback.
void ActionAnswerScreen::openFloorByData(const engine::Value& floor) {
    const auto keep = shared_from_this();
    if (!isOpen()) open();
    floorInfo = floor;
    if (fubenFloorUi) fubenFloorUi->updateFloorUi();
    if (targetUi_) targetUi_->updateTargetUi(floor);
}

}  // namespace game
