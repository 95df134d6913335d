/*
 * Hosts the tower page in a full-screen window: loadCallBack creates the view inside the panel
 * container, and closeCallBack takes it down.
 */
#include "game/action/goldentower/action_golden_tower_panel.h"

#include "common/path_tool.h"
#include "engine/widgets/layout.h"
#include "game/action/goldentower/action_golden_tower_view.h"

namespace game {

ActionGoldenTowerPanel::ActionGoldenTowerPanel(ActionCtrl* c) : ctrl(c) {
    bgReSize = engine::Size{1085, 659};
    title_assets = common::PathTool::getActionRes("firecracker");
    is_full_screen = true;
}

ActionGoldenTowerPanel::~ActionGoldenTowerPanel() = default;

void ActionGoldenTowerPanel::loadCallBack() {
    view = ActionGoldenTowerView::New(ctrl, getPanelContainer());
}

void ActionGoldenTowerPanel::closeCallBack() {
    // The view may be null if loading never happened; otherwise it cleans up before its pointer is
    // dropped.
    if (view) view->DeleteMe();
    view.reset();
}

}  // namespace game
