/*
 * Turns frame time into progress for finite actions. step() adds each dt to a clock that
 * startWithTarget() resets, and hands update() a progress from 0 to 1; isDone() reads the same
 * clock. Starts and stops also change a run number, so that a composite can notice them.
 */
#include "engine/core/actions.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {

double checkedDuration(double duration) {
    if (std::isfinite(duration) && duration >= 0) return duration;
    logError("action duration %f is invalid; using 0", duration);
    return 0;
}

}  // namespace

// ---------------------------------------------------------------- FiniteTimeAction

FiniteTimeAction::FiniteTimeAction(double duration) : duration_(checkedDuration(duration)) {}

void FiniteTimeAction::startWithTarget(Node* target) {
    ++runId_;
    Action::startWithTarget(target);
}

void FiniteTimeAction::stop() {
    ++runId_;
    Action::stop();
}

std::shared_ptr<FiniteTimeAction> FiniteTimeAction::cloneFinite() const {
    // Every clone() of a finite action makes an action of the same class.
    return std::static_pointer_cast<FiniteTimeAction>(clone());
}

// ---------------------------------------------------------------- ActionInterval

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    stepped_ = false;
}

void ActionInterval::step(double dt) {
    if (target_ == nullptr) return;
    // update() may run a callback that drops the last other owner of this action.
    const ActionPtr keep = shared_from_this();
    elapsed_ += (std::isfinite(dt) && dt > 0) ? dt : 0;
    stepped_ = true;
    const double d = getDuration();
    // A duration of 0 takes the first branch, as 0 >= -1e-9, so there is no division by zero.
    const double t = elapsed_ >= d - kActionTimeEpsilon ? 1.0 : elapsed_ / d;
    update(t);
}

bool ActionInterval::isDone() const {
    // Without stepped_, a zero-length action would count as done before applying its end value.
    return stepped_ && elapsed_ >= getDuration() - kActionTimeEpsilon;
}

// ---------------------------------------------------------------- ActionInstant

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(double dt) {
    if (target_ == nullptr || done_) return;
    const ActionPtr keep = shared_from_this();
    // Set before update(), so a callback that restarts this action keeps its cleared flag.
    done_ = true;
    update(1);
}

}  // namespace engine
