/*
 * Clears both story flags and publishes them under link names; the closures read the fields when
 * called, so later changes are seen without filling the links again.
 */
#include "game/story/story_ctrl.h"

#include <vector>

#include "base/feature_links.h"

namespace game {

using engine::Value;

void StoryCtrl::config() {
    is_black_screen = false;
    storyState_ = false;
    base::FeatureLinks::fill("StoryCtrl.is_black_screen",
                             [this](const std::vector<Value>&) { return Value(is_black_screen); });
    base::FeatureLinks::fill("StoryCtrl.isStoryState",
                             [this](const std::vector<Value>&) { return Value(isStoryState()); });
}

}  // namespace game
