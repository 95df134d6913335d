#include "game/equip/ui/equip_off_view.h"

#include "engine/widgets/widget.h"

namespace game {

std::shared_ptr<EquipOffView> EquipOffView::New(EquipCtrl& ctrl, const engine::NodePtr& parent) {
    return std::make_shared<EquipOffView>(ctrl, parent);
}
EquipOffView::EquipOffView(EquipCtrl& c, const engine::NodePtr& parent)
    : ctrl(&c), parent_wnd(parent) {}
EquipOffView::~EquipOffView() = default;
void EquipOffView::setShopEquip(const engine::Value&, const engine::Value&) {}
void EquipOffView::canPutEquip(const common::GoodsVoPtr&) {}
void EquipOffView::setEquipVo(const engine::Value&) {}
void EquipOffView::setBaseAttr(const engine::Value&) {}
void EquipOffView::xilianAttr(const engine::Value&) {}
void EquipOffView::setEquipInlay(const engine::Value&) {}
std::shared_ptr<engine::Widget> EquipOffView::createTitle(const std::string&, double, double) {
    return nullptr;
}
std::shared_ptr<engine::Widget> EquipOffView::createTitleTxt(const std::string&, double, double) {
    return nullptr;
}
void EquipOffView::setVisible(bool) {}
void EquipOffView::DeleteMe() {}
void EquipOffView::build() {}
void EquipOffView::onMakeBtn() {}

}  // namespace game
