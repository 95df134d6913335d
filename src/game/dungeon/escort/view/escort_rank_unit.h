/*
 * Declares a reusable ranking row that a list drives through the ScrollVerticalUnit overrides:
 * setData fills it, setTouchFunc supplies the tap handler and selectUI switches the highlight.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "common/scroll_vertical_unit.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class ScrollView;
class Sprite;
}  // namespace engine
namespace common {
class PlayerHead;
}

namespace game {

// A row of the lobby's weekly ranking, 406 x 87: rank mark, head, name and score.
class EscortRankUnit : public common::ScrollVerticalUnit {
  public:
    static constexpr double kWidth = 406;
    static constexpr double kHeight = 87;
    // Visible width of the name; longer names scroll inside it.
    static constexpr double kNameWidth = 138;

    static std::shared_ptr<EscortRankUnit> create();
    const char* kind() const override { return "EscortRankUnit"; }

    void setData(int64_t position, const engine::Value& row) override;
    void setTouchFunc(TouchFn fn) override { touchFunc = std::move(fn); }
    void selectUI(bool on) override;
    void showNo(int64_t position);
    static engine::Color4B getColor(int64_t position);

    // Position last given to showNo, 0 until then.
    int64_t no = 0;

  private:
    void build();

    // Null until the row first shows a position from 1 to 3, so check it before use.
    std::shared_ptr<engine::Sprite> medal;
    std::shared_ptr<base::SizedLabel> number;
    std::shared_ptr<common::PlayerHead> head;
    std::shared_ptr<engine::ScrollView> nameStrip;
    std::shared_ptr<base::SizedLabel> lblName;
    std::shared_ptr<base::SizedLabel> lblScore;
    // Null until the first selectUI(true).
    std::shared_ptr<engine::ImageView> selected;
    TouchFn touchFunc;
};

}  // namespace game
