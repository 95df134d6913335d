#include "game/equipforge/view/left_side/equipforge_list_view.h"

#include "game/equipforge/view/left_side/equipforge_list_item.h"

namespace game {

EquipForgeListView::EquipForgeListView(EquipForgeCtrl* ctrl, const engine::NodePtr& parent_wnd)
    : ctrl(ctrl), parent_wnd(parent_wnd) {}
EquipForgeListView::~EquipForgeListView() = default;
void EquipForgeListView::setDataVo(const std::string&, const engine::Value&, const engine::Value&) {
}
engine::Value EquipForgeListView::getSelectedEquipId() const {
    return {};
}
EquipForgeListItem* EquipForgeListView::getItem(int64_t) const {
    return nullptr;
}
void EquipForgeListView::DeleteMe() {}

}  // namespace game
