#include "game/equip/ui/lev/equip_lev_top.h"

#include "engine/widgets/widget.h"
#include "game/equip/ui/equip_attr_view.h"

namespace game {

std::shared_ptr<EquipLevTop> EquipLevTop::New(EquipCtrl& ctrl, const engine::NodePtr& parent,
                                              const std::string& tab) {
    return std::make_shared<EquipLevTop>(ctrl, parent, tab);
}
EquipLevTop::EquipLevTop(EquipCtrl& c, const engine::NodePtr& parent, const std::string& tab)
    : ctrl(&c), parent_wnd(parent), type(tab) {}
EquipLevTop::~EquipLevTop() = default;
void EquipLevTop::setDataVo(const common::GoodsVoPtr& item, const std::string& tab) {
    vo = item;
    type = tab;
}
void EquipLevTop::setVisible(bool) {}
engine::Size EquipLevTop::getContentSize() const {
    return {};
}
void EquipLevTop::playStrengthNumEffect(int64_t, int64_t) {}
void EquipLevTop::DeleteMe() {}
std::string EquipLevTop::strengthEffectName(int64_t) {
    return "";
}

}  // namespace game
