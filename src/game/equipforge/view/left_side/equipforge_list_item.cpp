#include "game/equipforge/view/left_side/equipforge_list_item.h"

namespace game {

EquipForgeListItem::EquipForgeListItem(const engine::NodePtr&, int64_t pos) : pos(pos) {}
EquipForgeListItem::~EquipForgeListItem() = default;
void EquipForgeListItem::setDataVo(const common::GoodsVoPtr&, const std::string&) {}
void EquipForgeListItem::takeOffVo(const std::string&) {}
void EquipForgeListItem::canPutEquip(const std::string&, const common::GoodsVoPtr&) {}
void EquipForgeListItem::setSelected(bool flag) {
    selected_ = flag;
}
std::optional<int64_t> EquipForgeListItem::getEquipId() const {
    return std::nullopt;
}
std::optional<int64_t> EquipForgeListItem::getEquipBid() const {
    return std::nullopt;
}
void EquipForgeListItem::showCircleVisible(bool) {}
bool EquipForgeListItem::isCircleVisible() const {
    return false;
}
void EquipForgeListItem::isUpdateInlay() {}
void EquipForgeListItem::setInlayJewel(const common::GoodsVo&) {}
void EquipForgeListItem::showMark(bool, const std::string&, const std::string&, double, int64_t) {}
void EquipForgeListItem::addCallBack(Callback fn) {
    call_back = std::move(fn);
}
void EquipForgeListItem::setPosition(double, double) {}
void EquipForgeListItem::setVisible(bool) {}

}  // namespace game
