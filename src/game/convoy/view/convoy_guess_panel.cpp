#include "game/convoy/view/convoy_guess_panel.h"

#include "common/custom_button.h"
#include "common/path_tool.h"
#include "game/convoy/view/convoy_guess_view.h"

namespace game {

std::shared_ptr<ConvoyGuessPanel> ConvoyGuessPanel::New(ConVoyCtrl& ctrl) {
    return std::make_shared<ConvoyGuessPanel>(ctrl);
}

ConvoyGuessPanel::ConvoyGuessPanel(ConVoyCtrl& owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("ywsc");
    bgReSize = engine::Size{kWidth, kHeight};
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
    if (view) view->DeleteMe();
    view = ConvoyGuessView::New(ctrl, container);
}

void ConvoyGuessPanel::closeCallBack() {
    if (view) view->DeleteMe();
    view.reset();
}

}  // namespace game
