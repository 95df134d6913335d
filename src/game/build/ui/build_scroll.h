#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "game/build/ui/build_scroll_item.h"

namespace engine {
class Widget;
}

namespace game {

// The product carousel of tailoring and forging: left, centre (selected) and right, with a
// spare one step outside; two entries slide between two layouts, three or more turn in a ring.
class BuildScroll : public std::enable_shared_from_this<BuildScroll> {
  public:
    static constexpr double kStepTime = 0.2;
    static constexpr double kMinDrag = 5;

    static std::shared_ptr<BuildScroll> create(engine::Size viewSize = {100, 100},
                                               double unitWidth = 95, double posY = 20);

    void setSelectFunc(BuildScrollItem::SelectFunc fn) { select_func = std::move(fn); }
    void init(const std::vector<engine::Value>& list);
    void moveLeft();
    void moveRight();
    // One possible step of a drag of horizontal distance dx.
    void analyse(double dx);

    // The item in a slot (1 left, 2 centre, 3 right, 4 spare), null when empty.
    BuildScrollItemPtr slot(int index) const { return stack_move[index - 1]; }

    engine::LayoutPtr root;
    engine::Size view_size;
    double unit_width = 95;
    double posY = 20;
    double point_c = 0, point_l = 0, point_r = 0;
    std::vector<engine::Value> data_list;
    int64_t length = 0;
    std::vector<BuildScrollItemPtr> stack_item;
    std::array<BuildScrollItemPtr, 4> stack_move;
    int64_t center_index = 0;
    bool running = false;
    BuildScrollItem::SelectFunc select_func;

  private:
    void makeDragSurface(const std::shared_ptr<engine::Widget>& surface,
                         std::function<void(const engine::Vec2&)> tap);
    void place(const BuildScrollItemPtr& item, double x, const engine::Value* row);
    void step(double distance);
    void afterStep(bool rightward);
    int64_t wrap(int64_t index) const;
    void onItemTap(const std::weak_ptr<BuildScrollItem>& item, const engine::Vec2& at);

    double lastX = 0;
};

using BuildScrollPtr = std::shared_ptr<BuildScroll>;

}  // namespace game
