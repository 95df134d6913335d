#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "game/backpack/back_pack_data.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ScrollView;
}
namespace common {
class CellItem;
class CustomButton;
class GoodsItem;
}  // namespace common

namespace game {

// The main bag as a scrolling grid of cells, four to a row, following the bag events cell by
// cell, with the count of items against the capacity and a tidy button.
class BackPackBagView : public std::enable_shared_from_this<BackPackBagView> {
  public:
    static constexpr double kWidth = 525;
    static constexpr double kHeight = 536;
    static constexpr int64_t kColumns = 4;

    static std::shared_ptr<BackPackBagView> New(const engine::NodePtr& parent = nullptr);
    BackPackBagView() = default;
    ~BackPackBagView();
    BackPackBagView(const BackPackBagView&) = delete;
    BackPackBagView& operator=(const BackPackBagView&) = delete;

    void setPosition(double x, double y);
    void setParent(const engine::NodePtr& parent);
    void createCells(int64_t count);
    void clearCells();
    void updateBagInfo(const BackPackData::ItemArray& list);
    std::shared_ptr<common::GoodsItem> createItem(const common::GoodsVoPtr& record);
    void updateCellNumText();
    void numChangeUpdate(const engine::Value& counts);
    void goodsDeleteUpdate(const engine::Value& items);
    void goodsAddUpdate(const engine::Value& items);
    void tidyBagUpdate(const engine::Value& positions);
    void DeleteMe();

    const engine::LayoutPtr& getRootWnd() const { return root_wnd; }

    // ---- state (the design's names)
    std::vector<std::shared_ptr<common::CellItem>> cell_arr;
    int64_t cur_cell_num = 0;
    int64_t cur_item_num = 0;
    double cell_v_gap = 105;
    double cell_h_gap = 120;
    // Entries by item id; their memory comes from the nodes' free lists, as the cells' does.
    template <class T>
    using IdTable = std::map<int64_t, T, std::less<int64_t>,
                             engine::detail::NodeAllocator<std::pair<const int64_t, T>>>;
    IdTable<std::shared_ptr<common::CellItem>> cell_id_tab;
    IdTable<std::shared_ptr<common::GoodsItem>> item_id_tab;
    IdTable<common::GoodsVoPtr> info_id_tab;

    // ---- nodes
    engine::LayoutPtr root_wnd;
    std::shared_ptr<engine::ScrollView> scroll_view;
    std::shared_ptr<common::CustomButton> tidy_btn;
    std::shared_ptr<base::SizedLabel> num_label;

  private:
    void build();
    void bindEvents();
    // Puts a new item cell for the record into the cell; false when there is no such cell.
    bool place(const std::shared_ptr<common::CellItem>& cell, const common::GoodsVoPtr& record);
    void forget(int64_t id);
    void empty(const std::shared_ptr<common::CellItem>& cell);
    std::shared_ptr<common::CellItem> cellAt(int64_t index) const;
    std::shared_ptr<common::CellItem> firstEmptyCell() const;
    std::vector<services::GlobalEvent::Handle> events_;
    // The item cell each grid cell shows now.
    std::unordered_map<const common::CellItem*, std::shared_ptr<common::GoodsItem>,
                       std::hash<const common::CellItem*>, std::equal_to<const common::CellItem*>,
                       engine::detail::NodeAllocator<std::pair<const common::CellItem* const,
                                                               std::shared_ptr<common::GoodsItem>>>>
        held_;
};

using BackPackBagViewPtr = std::shared_ptr<BackPackBagView>;

}  // namespace game
