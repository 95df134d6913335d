#include "game/equip/ui/old/old_equip_list_item.h"

namespace game {

std::unique_ptr<OldEquipListItem> OldEquipListItem::New(EquipCtrl* ctrl,
                                                        const engine::NodePtr& parent,
                                                        const engine::Value& type) {
    return std::make_unique<OldEquipListItem>(ctrl, parent, type);
}
OldEquipListItem::OldEquipListItem(EquipCtrl* owner, const engine::NodePtr&,
                                   const engine::Value& tab)
    : ctrl(owner), type(tab) {}
OldEquipListItem::~OldEquipListItem() = default;
void OldEquipListItem::setDataVo(const common::GoodsVoPtr& record, const engine::Value&) {
    equip_vo = record;
}
void OldEquipListItem::setInlayJewel(const common::GoodsVoPtr&) {}
void OldEquipListItem::showCircleVisible(bool) {}
void OldEquipListItem::addCallBack(Callback fn) {
    callback = std::move(fn);
}
void OldEquipListItem::setSelected(bool) {}
bool OldEquipListItem::isSelected() const {
    return false;
}
int64_t OldEquipListItem::getEquipId() const {
    return equip_vo ? equip_vo->id : 0;
}
int64_t OldEquipListItem::getEquipBid() const {
    return equip_vo ? equip_vo->bid : 0;
}
void OldEquipListItem::setPosition(double, double) {}
void OldEquipListItem::setVisible(bool) {}
bool OldEquipListItem::isVisible() const {
    return false;
}

}  // namespace game
