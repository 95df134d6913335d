#pragma once

#include <memory>

#include "common/floating_tips.h"
#include "engine/core/value.h"

namespace game {

// The tip of a sign-in reward: what the reward is and on which sign-in of the month it is
// given. Opened through the tips manager (showDailySignTips); it closes by itself.
class DailySignTips : public common::FloatingTips,
                      public std::enable_shared_from_this<DailySignTips> {
  public:
    static constexpr double kDefaultDelay = 3;
    static constexpr double kItemWidth = 380;

    // A delay of 0 or less takes the default.
    static std::shared_ptr<DailySignTips> New(double delay = kDefaultDelay);
    explicit DailySignTips(double delay);
    // bid: an item bid or an asset code; n: the sign-in of the month. extra has no effect.
    void showTips(const engine::Value& bid, const engine::Value& extra, int64_t n);
    void closeCallBack() {}

    static void fillLinks();
};

}  // namespace game
