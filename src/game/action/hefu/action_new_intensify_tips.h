#pragma once

#include <memory>

#include "common/floating_tips.h"

namespace game {

// The floating box that explains the strengthen score: one line of text and a table of the
// strengthening materials with the score each is worth. Opened by the tips manager.
class ActionNewIntensifyTips : public common::FloatingTips,
                               public std::enable_shared_from_this<ActionNewIntensifyTips> {
  public:
    static constexpr double kDefaultDelay = 10;
    static constexpr double WIDTH = 360;
    static constexpr double title_space = 12;

    // A delay of 0 or less takes the default.
    static std::shared_ptr<ActionNewIntensifyTips> New(double delay = kDefaultDelay);
    explicit ActionNewIntensifyTips(double delay);

    // Fills the tips manager's link for this box.
    static void fillLinks();

  private:
    void fill();
};

}  // namespace game
