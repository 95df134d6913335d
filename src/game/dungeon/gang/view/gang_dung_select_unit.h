#pragma once

#include <cstdint>
#include <memory>

#include "engine/widgets/widget.h"

namespace engine {
class ImageView;
}

namespace game {

// One difficulty cell of the difficulty window, 114 x 186: the bone icon, "%s级难度", the
// selection frame of the current difficulty and the "passed" mark of a cleared one.
class GangDungSelectUnit : public engine::Widget {
  public:
    static constexpr double kWidth = 114;
    static constexpr double kHeight = 186;

    static std::shared_ptr<GangDungSelectUnit> create(int64_t index);
    const char* kind() const override { return "GangDungSelectUnit"; }

    void selected(bool flag);
    void setPassStatus(bool flag);
    bool isEnabled() const { return enabled_; }
    bool isUseNow() const { return isUsed_; }
    int64_t index() const { return index_; }
    bool hasFrame() const;
    bool hasPassMark() const { return passIcon_ != nullptr; }

  private:
    void build();
    int64_t index_ = 0;
    bool enabled_ = true;
    bool isUsed_ = false;
    std::shared_ptr<engine::ImageView> icon_, selectBg_, passIcon_;
};

}  // namespace game
