#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "common/custom_page_view.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace common {
class GoodsItem;
}

namespace game {

// The cell area of a pack grid: pages of rows × columns item cells, swiped sideways, a page
// made when the one before it is reached.
class PackGrids : public std::enable_shared_from_this<PackGrids> {
  public:
    using TouchType = engine::Widget::TouchEventType;
    // The sender, the touch phase and the item of the touched cell.
    using CallBack =
        std::function<void(engine::Widget* sender, TouchType type, const engine::Value& item)>;

    static std::shared_ptr<PackGrids> create(const engine::Size& size, int rows, int cols);
    PackGrids(const engine::Size& size, int rows, int cols);
    void addCallBack(CallBack fn) { call_back_ = std::move(fn); }
    void setData(std::vector<engine::Value> items);
    void turnToPage(int page);
    const common::CustomPageViewPtr& view() const { return view_; }
    // The cell of the i-th item (from 1), nullptr while its page is not made.
    std::shared_ptr<common::GoodsItem> cell(size_t index) const;

  private:
    void createPage(int page, const std::shared_ptr<engine::Layout>& layout);

    engine::Size size_;
    int rows_;
    int cols_;
    common::CustomPageViewPtr view_;
    std::vector<engine::Value> items_;
    std::vector<std::shared_ptr<common::GoodsItem>> cells_;
    CallBack call_back_;
};

// The paged item grid of a bag (the role's bags; the mingge and star-soul bags use the same
// grid under their own codes).
class RolePackView {
  public:
    static std::shared_ptr<RolePackView> New(const engine::NodePtr& parent, bool with_bg,
                                             const engine::Size& size, int rows, int cols,
                                             int64_t bag_code);
    RolePackView(const engine::Size& size, int rows, int cols, int64_t bag_code);
    // Shows the items in order, first item in the first cell; the mode is the grid's use code.
    void setPackByDataWithMark(std::vector<engine::Value> items, int64_t use_code);
    int64_t bagCode() const { return bag_code_; }
    int64_t useCode() const { return use_code_; }

    engine::LayoutPtr root_wnd;
    std::shared_ptr<PackGrids> pack_grids;

  private:
    int64_t bag_code_;
    int64_t use_code_ = 0;
};

using YuanShenPackView = RolePackView;
using SoulStarPackView = RolePackView;

}  // namespace game
