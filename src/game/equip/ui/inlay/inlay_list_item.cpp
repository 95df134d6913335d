#include "game/equip/ui/inlay/inlay_list_item.h"

#include "game/equip/ui/inlay/inlay_item_cell.h"

namespace game {

std::unique_ptr<InlayListItem> InlayListItem::New(EquipCtrl* ctrl, const engine::NodePtr& parent,
                                                  const engine::Value& type) {
    return std::make_unique<InlayListItem>(ctrl, parent, type);
}
InlayListItem::InlayListItem(EquipCtrl* owner, const engine::NodePtr&, const engine::Value& tab)
    : ctrl(owner), type(tab) {}
InlayListItem::~InlayListItem() = default;
void InlayListItem::setDataVo(const engine::Value& jewel, const common::GoodsVoPtr& item) {
    jewel_vo = jewel;
    equip_vo = item;
    status = 1;
}
void InlayListItem::unInsertInlayVo(const common::GoodsVoPtr& item) {
    jewel_vo = {};
    equip_vo = item;
    status = 2;
}
void InlayListItem::lockInlayVo(int64_t, const common::GoodsVoPtr& item) {
    jewel_vo = {};
    equip_vo = item;
    status = 3;
}
void InlayListItem::playEffect() {}
int64_t InlayListItem::getJewelBid() const {
    return jewel_vo["bid"].toInt();
}
void InlayListItem::setSelected(bool) {}
bool InlayListItem::isSelected() const {
    return false;
}
void InlayListItem::setPosition(double, double) {}
void InlayListItem::setVisible(bool) {}
void InlayListItem::addCallBack(Callback fn) {
    callback = std::move(fn);
}

}  // namespace game
