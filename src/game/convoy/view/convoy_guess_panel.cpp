#include "game/convoy/view/convoy_guess_panel.h"

#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/widgets/image_view.h"
#include "game/convoy/view/convoy_guess_view.h"

namespace game {

std::shared_ptr<ConvoyGuessPanel> ConvoyGuessPanel::New(ConVoyCtrl& ctrl) {
    return std::make_shared<ConvoyGuessPanel>(ctrl);
}

ConvoyGuessPanel::ConvoyGuessPanel(ConVoyCtrl& owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("ywsc");
    bgReSize = engine::Size{kWidth, kHeight};
    // The game's own frame: "bg_13" with the light strip "bg_jianbian10" along its top.
    frame_skin.background = {"bg", "bg_13"};
    frame_skin.top_light = {"bg", "bg_jianbian10"};
    need_close = false;
    control_mode = false;
}

ConvoyGuessPanel::~ConvoyGuessPanel() {
    if (view) view->DeleteMe();
}

void ConvoyGuessPanel::loadCallBack() {
    // The game cannot be left by the player: no close button, no reaction to a touch outside
    // (need_close) nor to the frame's close-the-others event (control_mode).
    if (getCloseBtn()) getCloseBtn()->setVisible(false);
    const auto container = getPanelContainer();
    // The fairy stands out over the window's left edge.
    auto girl = common::createImage(container, common::PathTool::getConvoyRes("convoy_girl_bg"), 0,
                                    container->getContentSize().height / 2);
    girl->setAnchorPoint({0.5, 0.5});
    girl->setName("convoy_girl");
    girl->setLocalZOrder(10);
    if (view) view->DeleteMe();
    view = ConvoyGuessView::New(ctrl, container);
}

void ConvoyGuessPanel::closeCallBack() {
    if (view) view->DeleteMe();
    view.reset();
}

}  // namespace game
