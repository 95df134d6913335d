/*
 * Declares a ranking row for a vertical list, to be obtained from create, which also builds its
 * nodes. The list drives it through the overridden setData, setTouchFunc and selectUI.
 */
#pragma once

#include <memory>

#include "common/scroll_vertical_unit.h"

namespace base {
class SizedLabel;
}
namespace common {
class PlayerHead;
}
namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine

namespace game {

// One row of the golden cicada lobby's ranking: rank mark, head, name (dragged sideways when
// long), waves and score.
class goldencicadaRankUnit : public common::ScrollVerticalUnit {
  public:
    static constexpr double kWidth = 431;
    static constexpr double kHeight = 87;
    static constexpr double kNameWidth = 138;

    static std::shared_ptr<goldencicadaRankUnit> create();

    void setData(int64_t index, const engine::Value& record) override;
    void setTouchFunc(TouchFn fn) override { touchFunc = std::move(fn); }
    void selectUI(bool selected) override;
    void showNo(int64_t n);

    // The row keeps ownership; the pointer is null before the layout is built and must not outlive
    // the row.
    engine::ScrollView* nameStrip() const { return textScroll.get(); }

  private:
    void buildLayout();
    void buildEvents();

    std::shared_ptr<common::PlayerHead> cell;
    std::shared_ptr<engine::ScrollView> textScroll;
    std::shared_ptr<base::SizedLabel> name;
    std::shared_ptr<base::SizedLabel> lblNums;
    std::shared_ptr<base::SizedLabel> lblVals;
    // At most one of noIcon and lblNo is set at a time, and showNo swaps them as the rank crosses
    // 3.
    std::shared_ptr<engine::Sprite> noIcon;
    std::shared_ptr<base::SizedLabel> lblNo;
    // Null until the row is first selected.
    engine::NodePtr select;
    TouchFn touchFunc;
};

}  // namespace game
