#include "game/equip/ui/fuse/equip_fuse_item.h"

#include "common/goods_item.h"
#include "engine/widgets/widget.h"

namespace game {

std::unique_ptr<EquipFuseItem> EquipFuseItem::New(const engine::NodePtr& parent,
                                                  std::optional<engine::Vec2> pos,
                                                  EquipFuseDecompose* owner) {
    return std::make_unique<EquipFuseItem>(parent, pos, owner);
}

EquipFuseItem::EquipFuseItem(const engine::NodePtr&, std::optional<engine::Vec2>,
                             EquipFuseDecompose* page)
    : owner(page) {}

EquipFuseItem::~EquipFuseItem() = default;
void EquipFuseItem::setData(const engine::Value& itemRow) {
    data = itemRow;
}
void EquipFuseItem::setBtnBg(const std::string&) {}
void EquipFuseItem::addCallBack(Callback fn) {
    callback = std::move(fn);
}
void EquipFuseItem::DeleteMe() {}

}  // namespace game
