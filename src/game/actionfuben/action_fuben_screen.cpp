#include "game/actionfuben/action_fuben_screen.h"

#include "common/global_constants.h"
#include "engine/widgets/widget.h"
#include "game/actionfuben/action_fuben_floor_ui.h"
#include "game/actionfuben/action_fuben_target_ui.h"

namespace game {

namespace {

constexpr double kBarRightInset = 6;
constexpr double kBarTop = 193;
constexpr double kTargetShift = 125;

}  // namespace

std::shared_ptr<ActionFuBenScreen> ActionFuBenScreen::New(ActionFuBenCtrl& ctrl) {
    return std::make_shared<ActionFuBenScreen>(ctrl);
}

ActionFuBenScreen::ActionFuBenScreen(ActionFuBenCtrl& owner) : ctrl(owner) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    control_mode = false;
    is_full_screen = false;
}

ActionFuBenScreen::~ActionFuBenScreen() = default;

void ActionFuBenScreen::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    auto root = engine::Widget::create();
    root->setName("fuben_screen");
    root->setContentSize(
        {static_cast<double>(g.SCREEN_WIDTH), static_cast<double>(g.SCREEN_HEIGHT)});
    root->setAnchorPoint({0.5, 0.5});
    root->setPosition(g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0);
    root->setTouchEnabled(false);
    root_wnd = root;

    auto bar = FbUINode::create<ActionFuBenFloorUi>(&ctrl);
    bar->setName("fuben_floor_ui");
    bar->setScale(g.SCALE_RATE);
    root->addChild(bar);
    fubenFloorUi = bar;

    auto target = ActionFuBenTargetUi::create(&ctrl);
    target->setScale(g.SCALE_RATE);
    root->addChild(target);
    targetUi_ = target;
    placeBars();
}

void ActionFuBenScreen::placeBars() {
    if (!root_wnd) return;
    // The places are the screen's; the root is centred on the window when it opens, which on a
    // screen of another width is not the design frame's centre.
    const auto& g = common::GlobalConstants::getInstance();
    const auto onScreen = [this](const std::shared_ptr<engine::Node>& node, engine::Vec2 point) {
        if (node) node->setPosition(root_wnd->convertToNodeSpace(point));
    };
    // The bar's foot lies its scaled height below the top it hangs from, as its right edge lies
    // its scaled width inside the screen: taken unscaled, it rose off the top of a wide screen.
    onScreen(
        fubenFloorUi,
        {g.SCREEN_RIGHT_X - ActionFuBenFloorUi::kWidth * g.SCALE_RATE - kBarRightInset,
         g.SCREEN_HEIGHT - kBarTop / g.SCALE_RATE - ActionFuBenFloorUi::kHeight * g.SCALE_RATE});
    onScreen(targetUi_,
             {(g.SCREEN_X + g.SCREEN_RIGHT_X) / 2 - ActionFuBenTargetUi::kWidth * g.SCALE_RATE / 2 +
                  kTargetShift * g.SCALE_RATE,
              static_cast<double>(g.SCREEN_HEIGHT)});
}

void ActionFuBenScreen::openFloorByData(const engine::Value& floorData) {
    if (!isOpen()) open();
    floorInfo_ = floorData;
    if (fubenFloorUi) fubenFloorUi->updateFloorUi(floorData);
    if (targetUi_) targetUi_->updateTargetUi(floorData);
}

void ActionFuBenScreen::setVisible(bool show) {
    if (root_wnd) root_wnd->setVisible(show);
}

void ActionFuBenScreen::closeCallBack() {
    fubenFloorUi.reset();
    targetUi_.reset();
}

}  // namespace game
