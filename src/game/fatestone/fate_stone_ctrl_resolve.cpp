#include <vector>

#include "base/feature_links.h"
#include "game/fatestone/fate_stone_ctrl.h"
#include "game/fatestone/resolve/fate_stone_resolve_panel.h"

namespace game {

using engine::Value;

const std::shared_ptr<FateStoneResolvePanel>& FateStoneCtrl::getResolvePanel() {
    if (!resolve_panel) resolve_panel = std::make_shared<FateStoneResolvePanel>(this);
    return resolve_panel;
}

void fillFateStoneResolveLinks() {
    using Args = std::vector<Value>;
    base::FeatureLinks::fill("FateStoneResolvePanel.openPanel", [](const Args&) {
        const auto& panel = FateStoneCtrl::getInstance().getResolvePanel();
        if (!panel->isOpen()) panel->open();
        return Value();
    });
    base::FeatureLinks::fill("FateStoneResolvePanel.close", [](const Args&) {
        const auto& panel = FateStoneCtrl::getInstance().getResolvePanel();
        if (panel->isOpen()) panel->close();
        return Value();
    });
}

}  // namespace game
