#pragma once

#include <cstdint>
#include <memory>

#include "engine/widgets/layout.h"

namespace engine {
class ImageView;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace game {

// One difficulty cell of the picker: the monster icon of its column, "难度N" when open, the
// opening level and a lock while the role's level is too low. A tap on an open cell enters it.
class PickHardUnit : public engine::Layout {
  public:
    static constexpr double kWidth = 170;
    static constexpr double kHeight = 160;

    static std::shared_ptr<PickHardUnit> create();
    PickHardUnit() = default;
    const char* kind() const override { return "PickHardUnit"; }

    void setData(int64_t bid, int64_t icon, int64_t order);
    bool isOpen() const { return is_open; }
    int64_t getDungBid() const { return dung_bid; }
    // The monster icon's number (the cell's column).
    int64_t getIcon() const { return icon_no; }

  private:
    void init();

    int64_t dung_bid = 0;
    bool is_open = false;
    int64_t icon_no = 0;
    std::shared_ptr<engine::ImageView> bg;
    std::shared_ptr<engine::ImageView> icon_img;
    std::shared_ptr<base::SizedLabel> label;
    engine::NodePtr lock;
};

}  // namespace game
