/*
 * Ties the life of one AutomateView to the window: made on load, filled on open, dropped on close.
 */
#include "game/automate/view/automate_panel.h"

#include "common/path_tool.h"
#include "game/automate/view/automate_view.h"

namespace game {

std::shared_ptr<AutomatePanel> AutomatePanel::New(AutomateCtrl& ctrl) {
    return std::make_shared<AutomatePanel>(ctrl);
}

AutomatePanel::AutomatePanel(AutomateCtrl& owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("automate_title");
    panel_tag = "automate";
}

// Covers a panel destroyed without being closed; after closeCallBack the pointer is null and
// nothing is left to do.
AutomatePanel::~AutomatePanel() {
    if (view) view->DeleteMe();
}

void AutomatePanel::loadCallBack() {
    // A repeated load must release the earlier view's event bindings before replacing it.
    if (view) view->DeleteMe();
    view = AutomateView::New(ctrl, getPanelContainer());
}

void AutomatePanel::openCallBack() {
    if (view) view->setDataVo();
}

void AutomatePanel::closeCallBack() {
    if (view) view->DeleteMe();
    view.reset();
}

}  // namespace game
