#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/tab_select_bar.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/view/equipforge_panel.h"

namespace forge_testing {

// The key of the tab the forge window shows, "" while the window is closed.
inline std::string openForgeTab() {
    const auto window = game::EquipForgeCtrl::getInstance().getEquipForgePanel();
    if (!window->isOpen() || !window->tabBar) return "";
    const std::optional<int> selected = window->tabBar->getSelectIndex();
    const auto& tabs = window->tabBar->getBtnTabel();
    if (!selected || *selected < 1 || *selected > static_cast<int>(tabs.size())) return "";
    return tabs[*selected - 1]->getName().toText();
}

// The item selected in the open forge window, 0 when none is.
inline int64_t openForgeItem() {
    const auto window = game::EquipForgeCtrl::getInstance().getEquipForgePanel();
    return window->isOpen() ? window->getSelectedEquipId().toInt(0) : 0;
}

}  // namespace forge_testing
