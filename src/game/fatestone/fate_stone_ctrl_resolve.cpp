/*
 * Creates the resolve panel on first use and opens or closes it only when its state differs, so a
 * repeated call changes nothing. Closing goes through the getter too, and so creates the panel if
 * there is none.
 */
#include "game/fatestone/fate_stone_ctrl.h"
#include "game/fatestone/resolve/fate_stone_resolve_panel.h"

namespace game {

using engine::Value;

const std::shared_ptr<FateStoneResolvePanel>& FateStoneCtrl::getResolvePanel() {
    if (!resolve_panel) resolve_panel = std::make_shared<FateStoneResolvePanel>(this);
    return resolve_panel;
}

void FateStoneCtrl::openResolvePanel() {
    const auto& panel = getResolvePanel();
    if (!panel->isOpen()) panel->open();
}

void FateStoneCtrl::closeResolvePanel() {
    const auto& panel = getResolvePanel();
    if (panel->isOpen()) panel->close();
}

}  // namespace game
