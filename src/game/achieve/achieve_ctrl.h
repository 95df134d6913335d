#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/animation/skeleton_animation.h"

namespace game {

// The achievement controller's skeleton effect helper, which screens all over the game call:
// it needs no instance and reads no achievement state.
class AchieveCtrl {
  public:
    // A skeleton node for the effect `name`, not yet added to any parent. It plays the
    // animation of the same name, looping unless `once`, centred at (x, y) when both are given.
    // A name without a skeleton of its own: `onDone` runs at once and the default skeleton comes
    // back unplayed. With `once`, `onDone` runs at the animation's end and the node removes
    // itself.
    static engine::SkeletonAnimationPtr startAnimate(const std::string& name,
                                                     std::function<void()> onDone = {},
                                                     std::optional<double> x = {},
                                                     std::optional<double> y = {},
                                                     bool once = false);
    // Fills the link "AchieveCtrl.startAnimate" (name, onDone, x, y, once; the owner argument
    // of the design is not passed).
    static void fillLinks();
};

}  // namespace game
