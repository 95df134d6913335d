#include "game/equip/ui/old/old_equip_list_view.h"

#include "game/equip/ui/old/old_equip_list_item.h"

namespace game {

std::shared_ptr<OldEquipListView> OldEquipListView::New(EquipCtrl* ctrl,
                                                        const engine::NodePtr& parentNode,
                                                        const engine::Value& type) {
    return std::make_shared<OldEquipListView>(ctrl, parentNode, type);
}
OldEquipListView::OldEquipListView(EquipCtrl* owner, const engine::NodePtr& parentNode,
                                   const engine::Value& tab)
    : ctrl(owner), parent(parentNode), type(tab) {}
OldEquipListView::~OldEquipListView() = default;
void OldEquipListView::setDataVo(const engine::Value& tab, const engine::Value&) {
    type = tab;
}
double OldEquipListView::getScrollPercent() const {
    return 0;
}
void OldEquipListView::checkBtnStatus() {}
void OldEquipListView::DeleteMe() {}
int OldEquipListView::shownCount() const {
    return 0;
}
OldEquipListItem* OldEquipListView::getItem(int index) const {
    const auto found = item_list.find(index);
    return found == item_list.end() ? nullptr : found->second.get();
}

}  // namespace game
