#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/action.h"

// Bases of the finite-time node actions. The concrete actions live in actions_interval.h,
// actions_instant.h and actions_ease.h.
//
// Timing (deterministic on the manual clock):
// - Every frame's dt counts in full, the first frame after the start included.
// - An action of duration d is done on the frame where its elapsed time reaches
//   d - kActionTimeEpsilon; that frame applies exactly its end value. Before that the
//   progress is t = min(1, elapsed / d).
// - Duration 0 (and every instant action) finishes on its first step, at its end value.
// - A Sequence keeps one clock for all its children: the time left over when a child ends
//   goes on to the next child in the same frame, and instant children run in the frame in
//   which the time reaches them. Sequence(Delay 0.5, Call) on frames of 0.25 calls on frame 2.
// - A child action starts (takes its start values) when the time reaches it, so by-actions in
//   a sequence compose: each is relative to where the previous one ended.
// - A callback that stops, restarts or removes its own node ends the running composite at
//   once; nothing that follows in the same frame runs or touches the node.
// - An action object runs in one place at a time; use clone() to run it again elsewhere.

namespace engine {

inline constexpr double kActionTimeEpsilon = 1e-9;

// Lets std::make_shared reach the constructors while only the create() functions can call
// them: actions are always owned by shared pointers (composites hold themselves while they
// run a child whose callback may drop them).
class ActionToken {
  private:
    ActionToken() = default;
    friend struct ActionTokenSource;
};

// An action of known length, drivable by progress as well as by time: composites and eases
// call update() on their children directly.
class FiniteTimeAction : public Action {
  public:
    double getDuration() const { return duration_; }
    // Applies the action at progress t: 0 is the start, 1 the end. Eases may pass values a
    // little outside 0..1.
    virtual void update(double t) = 0;

    void startWithTarget(Node* target) override;
    void stop() override;

    // clone() with the static type kept.
    std::shared_ptr<FiniteTimeAction> cloneFinite() const;

  protected:
    // A negative or non-finite duration is logged and taken as 0.
    explicit FiniteTimeAction(double duration);

    // A number that changes with every start and stop. A composite takes it before it runs a
    // child and compares after: a change means a callback stopped or restarted this action.
    uint64_t runId() const { return runId_; }
    bool stillRunning(uint64_t run) const { return target_ != nullptr && runId_ == run; }

  private:
    double duration_;
    uint64_t runId_ = 0;
};

using FiniteActionPtr = std::shared_ptr<FiniteTimeAction>;

// An action that spreads over time; step() turns frame time into progress for update().
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

  protected:
    explicit ActionInterval(double duration) : FiniteTimeAction(duration) {}

  private:
    double elapsed_ = 0;
    bool stepped_ = false;
};

using IntervalActionPtr = std::shared_ptr<ActionInterval>;

// An action of no duration: it does its work once, on its first step.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override { return done_; }

  protected:
    ActionInstant() : FiniteTimeAction(0) {}

  private:
    bool done_ = false;
};

// What progress actions drive; the progress timer node implements it.
class ProgressTarget {
  public:
    virtual ~ProgressTarget() = default;
    virtual void setPercentage(double percentage) = 0;
    virtual double getPercentage() const = 0;
};

}  // namespace engine
