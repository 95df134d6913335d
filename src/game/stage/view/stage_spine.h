#pragma once

#include <string>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/node.h"

namespace game {

struct StageFeature;

// The looping skeleton of a stage or look resource on `parent`, anchored at its bottom centre
// and named "spine": the "stand" action, or, for a feature whose animations are named after
// their resource, that name ("P10001" when the files found are not the resource's).
engine::SkeletonAnimationPtr makeStageSpine(const StageFeature& feature, const std::string& res,
                                            const engine::NodePtr& parent);

}  // namespace game
