#include "game/equip/ui/inlay/inlay_pack_view.h"

#include "common/custom_button.h"
#include "game/equip/ui/inlay/inlay_pack_grids.h"

namespace game {

std::shared_ptr<InlayPackView> InlayPackView::New(EquipCtrl* ctrl, const engine::NodePtr& parent,
                                                  const engine::Value& type) {
    return std::make_shared<InlayPackView>(ctrl, parent, type);
}
InlayPackView::InlayPackView(EquipCtrl* owner, const engine::NodePtr&, const engine::Value& tab)
    : ctrl(owner), type(tab) {}
InlayPackView::~InlayPackView() = default;
void InlayPackView::setDataVo(const common::GoodsVoPtr& item) {
    equip_vo = item;
}
void InlayPackView::canPickInlayVo(const common::GoodsVoPtr& item, const engine::Value& jewel) {
    equip_vo = item;
    jewel_vo = jewel;
}
void InlayPackView::pickInlayVo(const common::GoodsVoPtr&) {
    equip_vo.reset();
}
engine::Size InlayPackView::getContentSize() const {
    return {};
}
void InlayPackView::DeleteMe() {}
void InlayPackView::onSelect(const engine::Value&) {}
void InlayPackView::onQuote(const engine::Value&, const engine::Value&) {}
void InlayPackView::onAction() {}
void InlayPackView::onRemove() {}
void InlayPackView::purchaseGate(const std::function<void()>&) {}
void InlayPackView::setActionLabel() {}
void InlayPackView::showModeWidgets(bool, bool, bool) {}

}  // namespace game
