/*
 * Builds bag grid cells, empties them, and hands each touch to the owner's callback with the item
 * value the cell holds at that moment.
 */
#include "common/grids_cell.h"

namespace game {

std::shared_ptr<GridsCell> GridsCell::New(const engine::NodePtr& page) {
    auto cell = std::make_shared<GridsCell>();
    cell->build(page);
    return cell;
}

void GridsCell::clearItemData() {
    setData(engine::Value());
    goods_vo = engine::Value();
    setNum(engine::Value(""));
    setSelected(false);
}

void GridsCell::setGridSelected(bool selected) {
    setSelected(selected);
}

void GridsCell::addGridCallBack(GridCallback fn) {
    root_wnd->setTouchEnabled(true);
    // Held weakly, since a strong pointer stored in the cell's own widget could keep the cell
    // alive.
    const std::weak_ptr<GoodsItem> weak = weak_from_this();
    root_wnd->addTouchEventListener([weak, fn = std::move(fn)](engine::Widget*, TouchType type) {
        auto self = std::static_pointer_cast<GridsCell>(weak.lock());
        if (self && fn) fn(self.get(), type, self->goods_vo);
    });
}

}  // namespace game
