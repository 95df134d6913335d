#pragma once

#include <cstdint>
#include <memory>

#include "common/floating_tips.h"
#include "engine/core/value.h"

namespace game {

// The partners that can be met in a hunting map, in a box that closes by itself.
class AutomateTips : public common::FloatingTips,
                     public std::enable_shared_from_this<AutomateTips> {
  public:
    static constexpr double kDefaultDelay = 3;
    static constexpr double kHeight = 180;
    static constexpr double kHead = 70;
    static constexpr double kGap = 25;

    static std::shared_ptr<AutomateTips> New(double delay = kDefaultDelay);
    explicit AutomateTips(double delay);
    void showTips(const engine::Value& row);
    // The box width for n partners.
    static double widthFor(int64_t n);

    static void fillLinks();
};

}  // namespace game
