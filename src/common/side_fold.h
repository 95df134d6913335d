#pragma once

#include <memory>

#include "engine/core/node.h"

namespace common {

// The fold of a side bar: its moving part slides out to the right (to x = outX) and back to
// x 0, keeping its y, over `seconds`; a slide asked for while one runs is ignored. The arrow is
// drawn mirrored (scale x -1) while the bar shows and plain once it is folded. What a slide
// leaves is kept apart from the bar's object, so a bar dropped mid-slide is never reached.
class SideFold {
  public:
    static constexpr int kSlideTag = 0x51DE;

    explicit SideFold(double seconds) : seconds_(seconds) {}

    // Starts the slide to the other side; false (and nothing) while a slide runs.
    bool toggle(const engine::NodePtr& moving, const engine::NodePtr& arrow, double outX) {
        return slideTo(moving, arrow, outX, !state_->folded);
    }
    // Starts the slide out (`fold`) or back, wherever the bar is now; false (and nothing)
    // while a slide runs.
    bool slideTo(const engine::NodePtr& moving, const engine::NodePtr& arrow, double outX,
                 bool fold);
    // Ends a running slide where it is; the bar keeps the side it had.
    void stop(const engine::NodePtr& moving);

    bool isFolded() const { return state_->folded; }
    bool isSliding() const { return state_->sliding; }

  private:
    struct State {
        bool folded = false;
        bool sliding = false;
    };
    double seconds_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace common
