#include "game/equip/ui/equip_attr_view.h"

#include "engine/widgets/widget.h"

namespace game {

std::shared_ptr<EquipAttrView> EquipAttrView::New(EquipCtrl& ctrl, const engine::NodePtr& parent,
                                                  const std::string& tab) {
    return std::make_shared<EquipAttrView>(ctrl, parent, tab);
}
EquipAttrView::EquipAttrView(EquipCtrl& c, const engine::NodePtr& parent, const std::string& tab)
    : ctrl(&c), parent_wnd(parent), type(tab) {}
EquipAttrView::~EquipAttrView() = default;
void EquipAttrView::setDataVo(const engine::Value& item, const engine::Value&,
                              const std::optional<std::string>& tab) {
    if (tab) type = *tab;
    equip_vo = item;
}
void EquipAttrView::setVo(const engine::Value&, bool) {}
void EquipAttrView::setStartNum(int64_t, int64_t) {}
void EquipAttrView::removeAllChild() {}
void EquipAttrView::setAnchorPoint(double, double) {}
void EquipAttrView::setPosition(double, double) {}
void EquipAttrView::setVisible(bool) {}
void EquipAttrView::DeleteMe() {}
void EquipAttrView::createView(const engine::Value&) {}
void EquipAttrView::addUpArrow(const std::shared_ptr<base::SizedLabel>&) {}

}  // namespace game
