/*
 * Ties the content view's life to the window: building makes a fresh ConvoyView, opening requests
 * data with 12431, and closing releases the view.
 */
#include "game/convoy/view/convoy_panel.h"

#include "common/path_tool.h"
#include "game/convoy/convoy_ctrl.h"
#include "game/convoy/view/convoy_view.h"

namespace game {

std::shared_ptr<ConvoyPanel> ConvoyPanel::New(ConVoyCtrl& ctrl) {
    return std::make_shared<ConvoyPanel>(ctrl);
}

ConvoyPanel::ConvoyPanel(ConVoyCtrl& owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("husong");
}

ConvoyPanel::~ConvoyPanel() {
    if (main_view) main_view->DeleteMe();
}

void ConvoyPanel::loadCallBack() {
    // A rebuild must unbind the former view's event handlers before a new view binds its own.
    if (main_view) main_view->DeleteMe();
    main_view = ConvoyView::New(ctrl, getPanelContainer());
}

void ConvoyPanel::openCallBack() {
    ctrl.sender12431();
}

void ConvoyPanel::closeCallBack() {
    if (main_view) main_view->DeleteMe();
    main_view.reset();
}

}  // namespace game
