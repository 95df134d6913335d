#include "game/equip/ui/strengthen/equip_strengthen_top.h"

#include "engine/widgets/widget.h"
#include "game/equip/ui/equip_attr_view.h"

namespace game {

std::shared_ptr<EquipStrengthenTop> EquipStrengthenTop::New(EquipCtrl& ctrl,
                                                            const engine::NodePtr& parent,
                                                            const std::string& tab) {
    return std::make_shared<EquipStrengthenTop>(ctrl, parent, tab);
}
EquipStrengthenTop::EquipStrengthenTop(EquipCtrl& c, const engine::NodePtr& parent,
                                       const std::string& tab)
    : ctrl(&c), parent_wnd(parent), type(tab) {}
EquipStrengthenTop::~EquipStrengthenTop() = default;
void EquipStrengthenTop::setDataVo(const common::GoodsVoPtr&) {}
engine::Size EquipStrengthenTop::getContentSize() const {
    return {};
}
void EquipStrengthenTop::DeleteMe() {}

}  // namespace game
