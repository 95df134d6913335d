#include "game/equipforge/view/equipforge_view.h"

#include "game/equipforge/view/equipforge_off_view.h"
#include "game/equipforge/view/left_side/equipforge_list_view.h"

namespace game {

EquipForgeView::EquipForgeView(EquipForgeCtrl* ctrl, const engine::NodePtr&) : ctrl(ctrl) {}
EquipForgeView::~EquipForgeView() = default;
void EquipForgeView::setDataVo(const std::string&, const engine::Value&, const std::string&) {}
engine::Value EquipForgeView::getSelectedEquipId() const {
    return {};
}
engine::NodePtr EquipForgeView::getCostViewBtn() const {
    return nullptr;
}
engine::NodePtr EquipForgeView::getInlayBtn() const {
    return nullptr;
}
std::optional<EquipForgeView::GuideCell> EquipForgeView::getGoodsLessItem() const {
    return std::nullopt;
}
std::optional<EquipForgeView::GuideCell> EquipForgeView::getInlayGoodsLess() const {
    return std::nullopt;
}
std::pair<bool, int64_t> EquipForgeView::isShowStrengthEffect(const common::GoodsVo&) {
    return {false, 0};
}
std::string EquipForgeView::getTipsText() const {
    return {};
}
void EquipForgeView::setVisible(bool) {}
bool EquipForgeView::isVisible() const {
    return false;
}
void EquipForgeView::DeleteMe() {}

}  // namespace game
