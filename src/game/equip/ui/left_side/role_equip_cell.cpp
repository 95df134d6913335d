/*
 * Keeps a cell's position and its latest status. Each of the three status methods overwrites the
 * state outright, so the last call wins and no order between them is required.
 */
#include "game/equip/ui/left_side/role_equip_cell.h"

#include "common/goods_item.h"

namespace game {

// The unique_ptr makes the caller the sole owner of the cell.
std::unique_ptr<RoleEquipCell> RoleEquipCell::New(const engine::NodePtr& parent, int64_t pos) {
    return std::make_unique<RoleEquipCell>(parent, pos);
}
RoleEquipCell::RoleEquipCell(const engine::NodePtr&, int64_t position) : pos(position) {}
RoleEquipCell::~RoleEquipCell() = default;
void RoleEquipCell::putOnEquip(const common::GoodsVoPtr&) {
    state = Status::PUT_ON_EQUIP;
}
void RoleEquipCell::takeOffEquip() {
    state = Status::TAKE_OFF_EQUIP;
}
void RoleEquipCell::canPutEquip(const engine::Value&) {
    state = Status::CAN_PUT_EQUIP;
}
void RoleEquipCell::isShowLev(bool) {}
void RoleEquipCell::isShowUpperArrow(bool) {}
void RoleEquipCell::setAnchorPoint(double, double) {}
void RoleEquipCell::setPosition(double, double) {}
bool RoleEquipCell::upperArrowShown() const {
    return false;
}

}  // namespace game
