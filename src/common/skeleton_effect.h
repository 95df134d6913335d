#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/animation/skeleton_animation.h"

namespace common {

// Whether the effect `name` has no skeleton of its own (its files are the default skeleton's).
bool isDefaultSkeleton(const std::string& name);

// A skeleton node for the effect `name`, not yet added to any parent. It plays the animation of
// the same name, looping unless `once`, centred at (x, y) when both are given. A name without a
// skeleton of its own, or whose skeleton lacks that animation (logged): `onDone` runs at once
// and the skeleton comes back unplayed. With
// `once`, `onDone` runs at the animation's end and the node removes itself.
engine::SkeletonAnimationPtr startAnimate(const std::string& name,
                                          std::function<void()> onDone = {},
                                          std::optional<double> x = {},
                                          std::optional<double> y = {}, bool once = false);

}  // namespace common
