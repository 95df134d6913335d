#pragma once

#include "base/base_controller.h"

namespace game {

// The story state that toasts and automatic play check: whether a story plays and whether its
// black screen is up. The story player itself is not built, so both stay false until it sets
// them.
class StoryCtrl : public base::Controller<StoryCtrl> {
  public:
    bool is_black_screen = false;

    bool isStoryState() const { return storyState_; }
    void setStoryState(bool playing) { storyState_ = playing; }

  private:
    friend class base::Controller<StoryCtrl>;
    StoryCtrl() = default;
    void config() override;

    bool storyState_ = false;
};

}  // namespace game
