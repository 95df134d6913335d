/*
 * Creates a cell with its page set as the parent and passes the grid's selection on to the cell's
 * own setSelected.
 */
#include "game/equip/ui/inlay/grids_cell.h"

namespace game {

std::shared_ptr<GridsCell> GridsCell::New(const engine::NodePtr& page) {
    auto cell = std::make_shared<GridsCell>();
    cell->setParent(page);
    return cell;
}
void GridsCell::clearItemData() {}
void GridsCell::setGridSelected(bool selected) {
    setSelected(selected);
}
void GridsCell::addGridCallBack(GridCallback) {}

}  // namespace game
