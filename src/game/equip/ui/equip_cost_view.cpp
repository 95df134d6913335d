#include "game/equip/ui/equip_cost_view.h"

#include "engine/widgets/widget.h"

namespace game {

std::shared_ptr<EquipCostView> EquipCostView::New(EquipCtrl& ctrl, const engine::NodePtr& parent,
                                                  const std::string& tab) {
    return std::make_shared<EquipCostView>(ctrl, parent, tab);
}
EquipCostView::EquipCostView(EquipCtrl& c, const engine::NodePtr& parent, const std::string& tab)
    : ctrl(&c), type(tab), parent_wnd(parent) {}
EquipCostView::~EquipCostView() = default;
void EquipCostView::setDataVo(const common::GoodsVoPtr& item,
                              const std::optional<std::string>& tab) {
    if (tab) type = *tab;
    equip_vo = item;
}
void EquipCostView::setVisible(bool) {}
engine::Size EquipCostView::getContentSize() const {
    return {};
}
void EquipCostView::onMakeBtnTouch() {}
bool EquipCostView::checkAssetsBuy() const {
    return lev_less.empty();
}
void EquipCostView::showBtnLabel() {}
void EquipCostView::updateItemNum() {}
void EquipCostView::requirePriceProtocal() {}
void EquipCostView::analyseNovice() {}
bool EquipCostView::isStrength() const {
    return false;
}
void EquipCostView::DeleteMe() {}
std::optional<int64_t> EquipCostView::goldValue() const {
    return {};
}

}  // namespace game
