#include "game/equip/ui/xilian/equip_star_top.h"

#include "engine/widgets/widget.h"

namespace game {

std::shared_ptr<EquipStarTop> EquipStarTop::New(EquipCtrl& ctrl, const engine::NodePtr& parent,
                                                const std::string& tab) {
    return std::make_shared<EquipStarTop>(ctrl, parent, tab);
}
EquipStarTop::EquipStarTop(EquipCtrl& c, const engine::NodePtr& parent, const std::string& tab)
    : ctrl(&c), parent_wnd(parent), type(tab) {}
EquipStarTop::~EquipStarTop() = default;
void EquipStarTop::setDataVo(const common::GoodsVoPtr& vo, const std::string&) {
    equip_vo = vo;
}
void EquipStarTop::setVisible(bool) {}
engine::Size EquipStarTop::getContentSize() const {
    return {};
}
std::shared_ptr<engine::Widget> EquipStarTop::createTitle(const std::string&, double, double) {
    return nullptr;
}
void EquipStarTop::DeleteMe() {}
engine::Vec2 EquipStarTop::gridPoint(int index) {
    return {kColumnPitch * (index / kLinesPerColumn), -kLinePitch * (index % kLinesPerColumn)};
}
void EquipStarTop::build() {}
void EquipStarTop::onXilianSuccess(const services::EventArgs&) {}
void EquipStarTop::onPreview() {}
double EquipStarTop::skillLineY(int) const {
    return 0;
}

}  // namespace game
