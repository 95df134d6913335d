#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "common/goods_item.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace game {

// A bag grid cell: an item cell that remembers whether its last touch selected it.
class GridsCell : public common::GoodsItem {
  public:
    using TouchType = engine::Widget::TouchEventType;
    using GridCallback =
        std::function<void(GridsCell* sender, TouchType type, const engine::Value& record)>;

    static std::shared_ptr<GridsCell> New(const engine::NodePtr& page);

    void clearItemData();
    void setGridSelected(bool selected);
    bool isClick() const { return getSelected(); }
    int64_t getItemBid() const { return getGoodsBid(); }
    void addGridCallBack(GridCallback fn);

    // Set by the owning grid: 1 when its entry is shown and held, 0 otherwise, -1 unset.
    int is_enabled = -1;
};

using GridsCellPtr = std::shared_ptr<GridsCell>;

}  // namespace game
