#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/custom_scroll_view.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Sprite;
}
namespace common {
class AwardItem;
}

namespace game {

// One reward tier of the recharge or spending ranking: the place band, at most two reward
// cells (with "..." and the tips of all rewards on a touch of the row when there are more).
class RankActionReward : public common::CustomScrollItem {
  public:
    static constexpr double kWidth = 275;
    static constexpr double kHeight = 64;

    static std::shared_ptr<RankActionReward> New();
    const char* kind() const override { return "RankActionReward"; }

    // A tier record with `index` (from 1) and `itemEffectList` added by the window.
    void updateTargetInfo(const engine::Value& tier);
    const engine::Value& getTargetInfo() const { return targetInfo; }
    void updateItem(const engine::Value& entry, const engine::Value&) override {
        updateTargetInfo(entry);
    }
    engine::Value getItemInfo() const override { return targetInfo; }
    size_t shownCells() const { return shown_; }

    engine::Value targetInfo;

  private:
    void build();
    void showAllRewards();
    bool built = false;
    size_t shown_ = 0;
    std::shared_ptr<engine::Sprite> row_bg;
    std::shared_ptr<base::SizedLabel> aim_label, more_label;
    std::vector<std::shared_ptr<common::AwardItem>> items_list;
};

}  // namespace game
