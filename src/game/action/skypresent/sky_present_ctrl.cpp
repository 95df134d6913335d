#include "game/action/skypresent/sky_present_ctrl.h"

#include "base/feature_links.h"
#include "game/action/skypresent/sky_present_panel.h"

namespace game {

void SkyPresentCtrl::config() {
    // A window of the run before a reset goes with it (its nodes went with the scene).
    skyPresentPanel.reset();
    base::FeatureLinks::fill("SkyPresentCtrl.openPanel", [](const base::Args&) {
        SkyPresentCtrl::getInstance().openPanel();
        return engine::Value();
    });
}

std::shared_ptr<SkyPresentPanel> SkyPresentCtrl::getPanel() {
    if (!skyPresentPanel) skyPresentPanel = std::make_shared<SkyPresentPanel>(this);
    return skyPresentPanel;
}

void SkyPresentCtrl::openPanel() {
    getPanel()->open();
}

void SkyPresentCtrl::closePanel() {
    if (skyPresentPanel && skyPresentPanel->isOpen()) skyPresentPanel->close();
}

}  // namespace game
