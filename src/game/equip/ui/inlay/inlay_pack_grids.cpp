#include "game/equip/ui/inlay/inlay_pack_grids.h"

#include "game/equip/ui/inlay/grids_cell.h"

namespace game {

std::unique_ptr<InlayPackGrids> InlayPackGrids::New(const engine::NodePtr& parent, bool clip,
                                                    const engine::Size& size, int rows, int cols) {
    return std::make_unique<InlayPackGrids>(parent, clip, size, rows, cols);
}
InlayPackGrids::InlayPackGrids(const engine::NodePtr& host, bool clip, const engine::Size& size,
                               int r, int c)
    : RoleBaseTab(host, clip, size, r, c), parent(host), rows(r), cols(c) {}
InlayPackGrids::~InlayPackGrids() = default;
void InlayPackGrids::setData(std::vector<Entry> entries) {
    list = std::move(entries);
}
void InlayPackGrids::setItemStateByList(const std::set<int64_t>&, int64_t, int64_t, int64_t) {}
const std::map<int64_t, InlayPackGrids::Shortage>* InlayPackGrids::getLessPriceList() const {
    return less_assets_list ? &*less_assets_list : nullptr;
}
void InlayPackGrids::checkBtnStatus() {}
engine::Vec2 InlayPackGrids::getPosByIndex(int) const {
    return {};
}
engine::Size InlayPackGrids::getContentSize() const {
    return {};
}
void InlayPackGrids::setPosition(double, double) {}
void InlayPackGrids::setScale(double) {}
void InlayPackGrids::updateItemNum() {}
void InlayPackGrids::DeleteMe() {}
const InlayPackGrids::CellRecord* InlayPackGrids::cellRecord(int index) const {
    const auto found = cells.find(index);
    return found == cells.end() ? nullptr : &found->second;
}
void InlayPackGrids::createPackGrids() {}
void InlayPackGrids::createPageItem(int) {}
void InlayPackGrids::sortItemByArray(int64_t, int64_t, int64_t) {}
void InlayPackGrids::clickCallBack(GridsCell*, TouchType, const engine::Value&, GridsCell*) {}
void InlayPackGrids::requirePriceProtocal() {}
void InlayPackGrids::onPrices(const engine::Value&) {}
void InlayPackGrids::turnTo(int) {}
void InlayPackGrids::readCounts() {}

}  // namespace game
