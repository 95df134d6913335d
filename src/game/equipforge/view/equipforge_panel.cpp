#include "game/equipforge/view/equipforge_panel.h"

#include "game/equipforge/view/equipforge_view.h"

namespace game {

EquipForgePanel::EquipForgePanel(EquipForgeCtrl* ctrl) : ctrl(ctrl) {
    title_assets = "equip_dz";
    panel_tag = kPanelTag;
}

EquipForgePanel::~EquipForgePanel() = default;

void EquipForgePanel::openTabByName(const std::string&, const engine::Value&) {}
void EquipForgePanel::openTabByLev() {}
void EquipForgePanel::changeTabBarIndex(int) {}
engine::Value EquipForgePanel::getSelectedEquipId() const {
    return {};
}
engine::Value EquipForgePanel::getCustomData() const {
    return {};
}
void EquipForgePanel::checkNewHelp(const std::string&) {}
std::optional<EquipForgePanel::GuideAnswer> EquipForgePanel::isGuilderEquipStrength() const {
    return std::nullopt;
}
std::optional<EquipForgePanel::GuideAnswer> EquipForgePanel::isGuilderEquipUpdateLev() const {
    return std::nullopt;
}
std::optional<EquipForgePanel::GuideAnswer> EquipForgePanel::isGuilderEquipInlay() const {
    return std::nullopt;
}
void EquipForgePanel::loadCallBack() {}
void EquipForgePanel::closeCallBack() {}
void EquipForgePanel::viewAutoSize() {}
void EquipForgePanel::bindEvents() {}
void EquipForgePanel::unbindEvents() {}
engine::Value EquipForgePanel::guideItem(const std::string&) const {
    return {};
}

}  // namespace game
