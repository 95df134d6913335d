#include "game/equip/ui/equip_lev_view.h"

namespace game {

std::shared_ptr<EquipLevView> EquipLevView::New(EquipCtrl& ctrl, const engine::NodePtr& parent,
                                                const std::string& tab) {
    return std::make_shared<EquipLevView>(ctrl, parent, tab);
}
EquipLevView::EquipLevView(EquipCtrl& c, const engine::NodePtr& parent, const std::string& tab)
    : ctrl(&c), parent_wnd(parent), type(tab) {}
EquipLevView::~EquipLevView() = default;
void EquipLevView::setDataVo(const std::string& tab, const engine::Value&, const engine::Value&) {
    type = tab;
}
void EquipLevView::openUpdateLevView(bool) {}
void EquipLevView::openXilianView(bool) {}
void EquipLevView::openInlayView(bool) {}
void EquipLevView::openTakeOffView(bool) {}
engine::Value EquipLevView::getSelectedEquipId() const {
    return {};
}
void EquipLevView::setVisible(bool) {}
bool EquipLevView::isVisible() const {
    return false;
}
void EquipLevView::DeleteMe() {}
void EquipLevView::onSlotClick(const engine::Value&, const common::GoodsVoPtr&, const std::string&,
                               const engine::Value&) {}
void EquipLevView::onTipsBtn() {}
void EquipLevView::showXilianTips() {}

}  // namespace game
