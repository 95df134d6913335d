#pragma once

#include <memory>
#include <vector>

#include "engine/core/actions.h"
#include "engine/core/geometry.h"

// Actions that spread over time. Every one is made by create() and copied by clone(); the
// timing rules are in actions.h. By-actions are relative to the value the node has when the
// action starts.

namespace engine {

class ProgressTarget;

class MoveTo : public ActionInterval {
  public:
    static std::shared_ptr<MoveTo> create(double duration, const Vec2& position);
    MoveTo(ActionToken, double duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override;

  private:
    Vec2 end_;
    Vec2 start_;
};

class MoveBy : public ActionInterval {
  public:
    static std::shared_ptr<MoveBy> create(double duration, const Vec2& delta);
    MoveBy(ActionToken, double duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override;

  private:
    Vec2 delta_;
    Vec2 start_;
};

// Hops `jumps` times, each arc `height` high, while moving by `delta`.
class JumpBy : public ActionInterval {
  public:
    static std::shared_ptr<JumpBy> create(double duration, const Vec2& delta, double height,
                                          int jumps);
    JumpBy(ActionToken, double duration, const Vec2& delta, double height, int jumps);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override;

  protected:
    Vec2 delta_;
    double height_;
    int jumps_;
    Vec2 start_;
    Vec2 end_;
};

// Hops to `position`.
class JumpTo final : public JumpBy {
  public:
    static std::shared_ptr<JumpTo> create(double duration, const Vec2& position, double height,
                                          int jumps);
    JumpTo(ActionToken, double duration, const Vec2& position, double height, int jumps);
    void startWithTarget(Node* target) override;
    ActionPtr clone() const override;

  private:
    Vec2 position_;
};

// Moves along a cubic Bezier curve from the start through two control points to the end.
struct BezierConfig {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

// The curve's points are relative to the start position.
class BezierBy : public ActionInterval {
  public:
    static std::shared_ptr<BezierBy> create(double duration, const BezierConfig& config);
    BezierBy(ActionToken, double duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override;

  protected:
    BezierConfig config_;
    // The curve relative to the start, and the exact end position.
    BezierConfig relative_;
    Vec2 start_;
    Vec2 end_;
};

// The curve's points are absolute positions in the parent.
class BezierTo final : public BezierBy {
  public:
    static std::shared_ptr<BezierTo> create(double duration, const BezierConfig& config);
    BezierTo(ActionToken, double duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    ActionPtr clone() const override;
};

class ScaleTo : public ActionInterval {
  public:
    static std::shared_ptr<ScaleTo> create(double duration, double scale);
    static std::shared_ptr<ScaleTo> create(double duration, double scaleX, double scaleY);
    ScaleTo(ActionToken, double duration, double scaleX, double scaleY);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override;

  protected:
    double endX_, endY_;
    double startX_ = 1, startY_ = 1;
};

// Multiplies the scale at the start by the factors.
class ScaleBy final : public ScaleTo {
  public:
    static std::shared_ptr<ScaleBy> create(double duration, double scale);
    static std::shared_ptr<ScaleBy> create(double duration, double scaleX, double scaleY);
    ScaleBy(ActionToken, double duration, double scaleX, double scaleY);
    void startWithTarget(Node* target) override;
    ActionPtr clone() const override;

  private:
    double byX_, byY_;
};

// Turns from the present angle straight to `degrees`, without wrapping: a target several
// turns away makes those turns, and the node ends at exactly `degrees`.
class RotateTo : public ActionInterval {
  public:
    static std::shared_ptr<RotateTo> create(double duration, double degrees);
    RotateTo(ActionToken, double duration, double degrees);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override;

  private:
    double end_;
    double start_ = 0;
};

class RotateBy : public ActionInterval {
  public:
    static std::shared_ptr<RotateBy> create(double duration, double degrees);
    RotateBy(ActionToken, double duration, double degrees);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override;

  private:
    double delta_;
    double start_ = 0;
    double end_ = 0;
};

// Fades from the present opacity to `opacity`.
class FadeTo : public ActionInterval {
  public:
    static std::shared_ptr<FadeTo> create(double duration, uint8_t opacity);
    FadeTo(ActionToken, double duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override;

  private:
    uint8_t end_;
    uint8_t start_ = 255;
};

// To opacity 255.
class FadeIn final : public FadeTo {
  public:
    static std::shared_ptr<FadeIn> create(double duration);
    FadeIn(ActionToken, double duration);
    ActionPtr clone() const override;
};

// To opacity 0.
class FadeOut final : public FadeTo {
  public:
    static std::shared_ptr<FadeOut> create(double duration);
    FadeOut(ActionToken, double duration);
    ActionPtr clone() const override;
};

class TintTo : public ActionInterval {
  public:
    static std::shared_ptr<TintTo> create(double duration, const Color3B& color);
    static std::shared_ptr<TintTo> create(double duration, uint8_t r, uint8_t g, uint8_t b);
    TintTo(ActionToken, double duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override;

  private:
    Color3B end_;
    Color3B start_;
};

// Adds to each channel of the colour at the start; the results are kept within 0..255.
class TintBy : public ActionInterval {
  public:
    static std::shared_ptr<TintBy> create(double duration, int deltaR, int deltaG, int deltaB);
    TintBy(ActionToken, double duration, int deltaR, int deltaG, int deltaB);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override;

  private:
    int deltaR_, deltaG_, deltaB_;
    Color3B start_;
};

// Hides and shows the node `times` times (hidden first in each cycle) through setVisible, and
// gives back the visibility it had at the start when it ends or is stopped.
class Blink : public ActionInterval {
  public:
    static std::shared_ptr<Blink> create(double duration, int times);
    Blink(ActionToken, double duration, int times);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;
    ActionPtr clone() const override;

  private:
    void restore();

    int times_;
    bool original_ = true;
    bool shown_ = true;
    bool restored_ = true;
};

class DelayTime : public ActionInterval {
  public:
    static std::shared_ptr<DelayTime> create(double duration);
    DelayTime(ActionToken, double duration);
    void update(double t) override {}
    ActionPtr clone() const override;
};

// Drives the percentage of a ProgressTarget; on any other node it logs one error a run and
// does nothing.
class ProgressFromTo : public ActionInterval {
  public:
    static std::shared_ptr<ProgressFromTo> create(double duration, double fromPercentage,
                                                  double toPercentage);
    ProgressFromTo(ActionToken, double duration, double fromPercentage, double toPercentage);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override;

  protected:
    double from_;
    double to_;
    ProgressTarget* progress_ = nullptr;
};

// From the target's present percentage.
class ProgressTo final : public ProgressFromTo {
  public:
    static std::shared_ptr<ProgressTo> create(double duration, double toPercentage);
    ProgressTo(ActionToken, double duration, double toPercentage);
    void startWithTarget(Node* target) override;
    ActionPtr clone() const override;
};

// Runs its actions one after the other on one clock (see actions.h). Duration: their sum.
// Eases that overshoot act on the children in order; a finished child is not run backwards.
class Sequence final : public ActionInterval {
  public:
    // Empty entries are logged and left out; an empty sequence is done on its first step.
    static std::shared_ptr<Sequence> create(std::vector<FiniteActionPtr> actions);
    Sequence(ActionToken, std::vector<FiniteActionPtr> actions);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;
    ActionPtr clone() const override;
    const std::vector<FiniteActionPtr>& getActions() const { return actions_; }

  private:
    std::vector<FiniteActionPtr> actions_;
    std::vector<double> starts_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its actions together. Duration: the longest; the shorter ones end early at their own
// end values.
class Spawn final : public ActionInterval {
  public:
    static std::shared_ptr<Spawn> create(std::vector<FiniteActionPtr> actions);
    Spawn(ActionToken, std::vector<FiniteActionPtr> actions);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;
    ActionPtr clone() const override;

  private:
    std::vector<FiniteActionPtr> actions_;
    std::vector<bool> finished_;
};

// Runs its action `times` times back to back; each round starts the action afresh, so
// by-actions add up.
class Repeat final : public ActionInterval {
  public:
    static std::shared_ptr<Repeat> create(FiniteActionPtr action, unsigned times);
    Repeat(ActionToken, FiniteActionPtr action, unsigned times);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;
    ActionPtr clone() const override;
    unsigned getTimes() const { return times_; }

  private:
    FiniteActionPtr action_;
    unsigned times_;
    unsigned done_ = 0;
    bool roundStarted_ = false;
};

// Runs its action round after round and is never done; time that overshoots the end of a
// round goes on to the next. A round of length 0 runs once a frame.
class RepeatForever final : public Action {
  public:
    static std::shared_ptr<RepeatForever> create(IntervalActionPtr action);
    RepeatForever(ActionToken, IntervalActionPtr action);
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    ActionPtr clone() const override;

  private:
    IntervalActionPtr action_;
    uint64_t runId_ = 0;
};

// Runs its action with time scaled by `speed` (2 is twice as fast).
class Speed final : public Action {
  public:
    static std::shared_ptr<Speed> create(IntervalActionPtr action, double speed);
    Speed(ActionToken, IntervalActionPtr action, double speed);
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override;
    void stop() override;
    ActionPtr clone() const override;
    double getSpeed() const { return speed_; }
    // A negative or non-finite speed is logged and ignored.
    void setSpeed(double speed);

  private:
    IntervalActionPtr action_;
    double speed_ = 1;
};

}  // namespace engine
