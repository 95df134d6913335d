#pragma once

#include <functional>
#include <memory>

#include "base/label_sizing.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace game {

// One row of the must-do task list: the activity's icon and name, today's count against the
// task's count and the experience of one time. A touch leads to the row's activity.
class DayDoingCell : public std::enable_shared_from_this<DayDoingCell> {
  public:
    static constexpr double kWidth = 315;
    static constexpr double kHeight = 70;

    // `row` is a task row with com_count and complete; `highlight` the list's highlight image;
    // `index` the row's place counted from the bottom of the list.
    static std::shared_ptr<DayDoingCell> create(const engine::NodePtr& parent,
                                                const engine::Vec2& position,
                                                const engine::Value& row,
                                                const engine::NodePtr& highlight, int index);
    DayDoingCell() = default;

    // Run first on every touch.
    std::function<void()> addCallBackFun;
    void touchSelf();
    // The row's richang_id; nil without a row.
    engine::Value getRiChangId() const;
    const engine::LayoutPtr& getSelf() const { return root; }
    const engine::Value& getData() const { return row; }
    int getIndex() const { return index; }
    void destroy();

  private:
    void build();

    engine::LayoutPtr root;
    engine::Value row;
    std::weak_ptr<engine::Node> highlight;
    int index = 0;
};

}  // namespace game
