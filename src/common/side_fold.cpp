/*
 * Runs a side bar's slide as one tagged action: slideTo raises the sliding flag, and the action's
 * last step lowers it, records the new side and turns the arrow.
 */
#include "common/side_fold.h"

#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"

namespace common {

bool SideFold::slideTo(const engine::NodePtr& moving, const engine::NodePtr& arrow, double outX,
                       bool fold) {
    if (state_->sliding || !engine::isLive(moving)) return false;
    state_->sliding = true;
    const std::shared_ptr<State> state = state_;
    const std::weak_ptr<engine::Node> weakArrow = arrow;
    auto action = engine::Sequence::create(
        {engine::MoveTo::create(seconds_, {fold ? outX : 0, moving->getPositionY()}),
         engine::CallFunc::create([state, weakArrow, fold] {
             state->sliding = false;
             state->folded = fold;
             if (const auto a = weakArrow.lock()) a->setScaleX(fold ? 1 : -1);
         })});
    action->setTag(kSlideTag);
    moving->runAction(action);
    return true;
}

void SideFold::stop(const engine::NodePtr& moving) {
    if (engine::isLive(moving)) moving->stopAllActionsByTag(kSlideTag);
    // The step that lowers this flag went with the stopped action; left raised, it would make
    // slideTo refuse later slides.
    state_->sliding = false;
}

}  // namespace common
