#include "common/scroll_vertical_unit.h"

namespace common {

std::shared_ptr<ScrollVerticalUnit> ScrollVerticalUnit::create() {
    return make<ScrollVerticalUnit>();
}

void ScrollVerticalUnit::setData(int64_t number, const engine::Value& entry) {
    uniqID = number;
    unitData = entry;
}

}  // namespace common
