/*
 * Holds the plain base row and the placing of a row by its bottom left corner.
 */
#include "common/scroll_vertical_unit.h"

namespace common {

std::shared_ptr<ScrollVerticalUnit> ScrollVerticalUnit::create() {
    return make<ScrollVerticalUnit>();
}

void ScrollVerticalUnit::setData(int64_t number, const engine::Value& entry) {
    uniqID = number;
    unitData = entry;
}

void placeRowFromOrigin(engine::Node& row, double y) {
    engine::Vec2 anchor;
    // The anchor counts after scaling: 50 points at scale 2 put the position at x 100.
    if (!row.isIgnoreAnchorPointForPosition()) {
        anchor = row.getAnchorPointInPoints();
        anchor = {anchor.x * row.getScaleX(), anchor.y * row.getScaleY()};
    }
    row.setPosition(anchor.x, y + anchor.y);
}

}  // namespace common
