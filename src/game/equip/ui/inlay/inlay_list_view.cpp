#include "game/equip/ui/inlay/inlay_list_view.h"

#include "game/equip/ui/inlay/inlay_list_item.h"

namespace game {

std::shared_ptr<InlayListView> InlayListView::create(EquipCtrl* ctrl, const engine::NodePtr& parent,
                                                     const engine::Value& type) {
    auto view = make<InlayListView>();
    view->build(ctrl, parent, type);
    return view;
}
InlayListView::~InlayListView() = default;
void InlayListView::build(EquipCtrl* owner, const engine::NodePtr&, const engine::Value& tab) {
    ctrl = owner;
    type = tab;
}
void InlayListView::setDataVo(const common::GoodsVoPtr& item) {
    if (item) jewel_vo = item;
}
void InlayListView::addClickCallBack(ClickCallback fn) {
    click_call_back = std::move(fn);
}
void InlayListView::DeleteMe() {
    is_click = false;
}
InlayListItem* InlayListView::getItem(int pos) const {
    const auto found = item_list.find(pos);
    return found == item_list.end() ? nullptr : found->second.get();
}
void InlayListView::setScrollViewData() {}
void InlayListView::__clickCallBack(InlayListItem&) {}
void InlayListView::reselectLater(int64_t, bool) {}
void InlayListView::unbind() {}

}  // namespace game
