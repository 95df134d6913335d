#include "game/demontower/demon_tower_side_ui.h"

#include "game/demontower/demon_tower_ctrl.h"

namespace game {

std::shared_ptr<DemonTowerSideUI> DemonTowerSideUI::create(DemonTowerCtrl& ctrl) {
    return engine::Node::make<DemonTowerSideUI>(ctrl);
}

void DemonTowerSideUI::updateData() {
    if (!ctrl.sider_data) return;
    ctrl.setUseFloor(ctrl.sider_data->dung_bid, ctrl.sider_data->floor);
}

void DemonTowerSideUI::close() {
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : bindings_)
        bus.UnBind(h);
    bindings_.clear();
}

}  // namespace game
