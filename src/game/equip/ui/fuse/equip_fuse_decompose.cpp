#include "game/equip/ui/fuse/equip_fuse_decompose.h"

#include "game/equip/ui/fuse/equip_fuse_item.h"

namespace game {

std::shared_ptr<EquipFuseDecompose> EquipFuseDecompose::New(const engine::NodePtr& parent,
                                                            EquipCtrl* ctrl) {
    return std::make_shared<EquipFuseDecompose>(parent, ctrl);
}
EquipFuseDecompose::EquipFuseDecompose(const engine::NodePtr&, EquipCtrl* owner) : ctrl(owner) {}
EquipFuseDecompose::~EquipFuseDecompose() = default;
void EquipFuseDecompose::setDataVo() {}
void EquipFuseDecompose::setCurrentItem(int index) {
    cur_items_id = index;
}
void EquipFuseDecompose::setVisible(bool) {}
void EquipFuseDecompose::DeleteMe() {}
EquipFuseItem* EquipFuseDecompose::getCell(int index) const {
    if (index < 1 || index > static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<size_t>(index - 1)].get();
}
void EquipFuseDecompose::updateArrow() {}

}  // namespace game
