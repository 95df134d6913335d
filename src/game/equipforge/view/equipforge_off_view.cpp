#include "game/equipforge/view/equipforge_off_view.h"

namespace game {

EquipForgeOffView::EquipForgeOffView(EquipForgeCtrl* ctrl, const engine::NodePtr&) : ctrl(ctrl) {}
EquipForgeOffView::~EquipForgeOffView() = default;
void EquipForgeOffView::setShopEquip(const engine::Value&, const engine::Value&) {}
void EquipForgeOffView::setVisible(bool) {}
bool EquipForgeOffView::isVisible() const {
    return false;
}
void EquipForgeOffView::onBuy() {}
void EquipForgeOffView::DeleteMe() {}
void EquipForgeOffView::setEquipVo(const engine::Value&) {}

}  // namespace game
