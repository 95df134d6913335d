#include "game/equip/ui/inlay/inlay_item_cell.h"

namespace game {

std::shared_ptr<InlayItemCell> InlayItemCell::New(const engine::NodePtr& parent) {
    auto cell = std::make_shared<InlayItemCell>();
    cell->setParent(parent);
    return cell;
}
void InlayItemCell::setDataVo(const engine::Value& record) {
    setData(record);
}
void InlayItemCell::unInsertInlayVo() {}
void InlayItemCell::lockInlayVo() {}
void InlayItemCell::isShowUpperArrow(bool) {}
void InlayItemCell::forgetShown() {}

}  // namespace game
