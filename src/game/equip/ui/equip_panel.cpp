#include "game/equip/ui/equip_panel.h"

#include "game/equip/ui/equip_lev_view.h"

namespace game {

std::shared_ptr<EquipPanel> EquipPanel::New(EquipCtrl& ctrl) {
    return std::make_shared<EquipPanel>(ctrl);
}

EquipPanel::EquipPanel(EquipCtrl& c) : ctrl(&c) {}
EquipPanel::~EquipPanel() = default;

void EquipPanel::openTabByName(const std::string&, const engine::Value&) {}
void EquipPanel::changeTabBarIndex(int) {}
void EquipPanel::openTabByLev() {}
engine::Value EquipPanel::getSelectedEquipId() const {
    return {};
}
engine::Value EquipPanel::getComps() const {
    return {};
}
void EquipPanel::autoPushMakeBtn() {}
void EquipPanel::loadCallBack() {}
void EquipPanel::closeCallBack() {}
void EquipPanel::showPage(const std::string&, bool) {}

}  // namespace game
