#include "game/equip/ui/left_side/equip_list_view.h"

#include "game/equip/ui/left_side/equip_list_item.h"

namespace game {

std::shared_ptr<EquipListView> EquipListView::New(EquipCtrl* ctrl,
                                                  const engine::NodePtr& parentNode,
                                                  const engine::Value& type) {
    return std::make_shared<EquipListView>(ctrl, parentNode, type);
}
EquipListView::EquipListView(EquipCtrl* owner, const engine::NodePtr& parentNode,
                             const engine::Value& tab)
    : ctrl(owner), parent(parentNode), type(tab) {}
EquipListView::~EquipListView() = default;
void EquipListView::setDataVo(const engine::Value& tab, const engine::Value&,
                              std::optional<int64_t>) {
    type = tab;
}
std::optional<int64_t> EquipListView::getSelectedEquipId() const {
    return std::nullopt;
}
double EquipListView::getScrollPercent() const {
    return 0;
}
void EquipListView::checkBtnStatus() {}
void EquipListView::DeleteMe() {}
EquipListItem* EquipListView::getItem(int index) const {
    const auto found = item_list.find(index);
    return found == item_list.end() ? nullptr : found->second.get();
}

}  // namespace game
