#include "game/equip/ui/left_side/equip_list_item.h"

#include "game/equip/ui/left_side/role_equip_cell.h"

namespace game {

std::unique_ptr<EquipListItem> EquipListItem::New(const engine::NodePtr& parent, int64_t pos) {
    return std::make_unique<EquipListItem>(parent, pos);
}
EquipListItem::EquipListItem(const engine::NodePtr&, int64_t position) : pos(position) {}
EquipListItem::~EquipListItem() = default;
void EquipListItem::setDataVo(const common::GoodsVoPtr& record, const engine::Value&) {
    equip_vo = record;
}
void EquipListItem::takeOffVo(const engine::Value&) {
    equip_vo.reset();
}
void EquipListItem::canPutEquip(const engine::Value&, const engine::Value& value) {
    equip_vo.reset();
    can_vo = value;
}
void EquipListItem::setInlayJewel(const common::GoodsVoPtr&) {}
void EquipListItem::isUpdateInlay() {}
void EquipListItem::showCircleVisible(bool) {}
void EquipListItem::setStartNum(int64_t) {}
void EquipListItem::addCallBack(Callback fn) {
    callback = std::move(fn);
}
void EquipListItem::setSelected(bool) {}
bool EquipListItem::isSelected() const {
    return false;
}
std::optional<int64_t> EquipListItem::getEquipId() const {
    if (!equip_vo) return std::nullopt;
    return equip_vo->id;
}
int64_t EquipListItem::getEquipBid() const {
    return equip_vo ? equip_vo->bid : 0;
}
bool EquipListItem::isHasEquip() const {
    return has_equip == 1;
}
bool EquipListItem::isTakeOff() const {
    return has_equip == 3;
}
bool EquipListItem::isCanEquip() const {
    return has_equip == 2;
}
void EquipListItem::setPosition(double, double) {}
void EquipListItem::setVisible(bool) {}
void EquipListItem::setEmpty(const engine::Value&, int64_t) {}

}  // namespace game
