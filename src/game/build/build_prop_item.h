#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/geometry.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace game {

// A selectable item cell: a "cell" frame with the item's icon at 0.7.
class BuildPropItem : public std::enable_shared_from_this<BuildPropItem> {
  public:
    using OnSelect = std::function<void(int64_t itemBid, int64_t index)>;
    static std::shared_ptr<BuildPropItem> create(int64_t itemBid, int64_t index, OnSelect onSelect);

    // The highlight behind the cell and scale 1.1, or neither.
    void selectItem(bool flag);
    bool isSelected() const { return selected; }

    engine::LayoutPtr root;
    std::shared_ptr<engine::ImageView> highlight;
    int64_t item_bid = 0;
    int64_t index = 0;
    engine::Size cell_size;

  private:
    OnSelect onSelect;
    bool selected = false;
};

using BuildPropItemPtr = std::shared_ptr<BuildPropItem>;

}  // namespace game
