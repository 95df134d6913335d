#pragma once

#include <memory>

#include "common/scroll_vertical_unit.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
}

namespace game {

// One row of the side bar's guild ranking, 272 x 26: place, name (green for the own role) and
// points; a touch highlights it.
class GangDungSideUIUnit : public common::ScrollVerticalUnit {
  public:
    static constexpr double kWidth = 272;
    static constexpr double kHeight = 26;

    static std::shared_ptr<GangDungSideUIUnit> create();
    const char* kind() const override { return "GangDungSideUIUnit"; }

    // entry: {ord, rid, srv_id, name, val}.
    void setData(int64_t number, const engine::Value& entry) override;
    void selectUI(bool selected) override;
    void setTouchFunc(TouchFn fn) override;

  private:
    void build();
    std::shared_ptr<base::SizedLabel> rank_, name_, val_;
    std::shared_ptr<engine::ImageView> select_;
    TouchFn touch_;
};

}  // namespace game
