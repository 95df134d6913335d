#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace common {
class CustomButton;
}

namespace game {

// One row of the find-back window: the task, the times to find back, their experience and
// their price, with the button that finds the task back. The row itself takes no action.
class DayDoingFindCell : public std::enable_shared_from_this<DayDoingFindCell> {
  public:
    static constexpr double kWidth = 578;
    static constexpr double kHeight = 70;

    // `row` is a task row with num set; `price` and `exp` what finding it back costs and brings.
    static std::shared_ptr<DayDoingFindCell> create(const engine::NodePtr& parent,
                                                    const engine::Vec2& position,
                                                    const engine::Value& row, int64_t price,
                                                    int64_t exp);
    DayDoingFindCell() = default;

    // Run by the button with the row's task id and price.
    std::function<void(int64_t id, int64_t price)> onFind;
    engine::Value getRiChangId() const;
    const engine::LayoutPtr& getSelf() const { return root; }
    const engine::Value& getData() const { return row; }
    void touchSelf() {}
    void destroy();

  private:
    void build(int64_t price, int64_t exp);

    engine::LayoutPtr root;
    engine::Value row;
    std::shared_ptr<common::CustomButton> btn;
};

}  // namespace game
