/*
 * Declares a family of eases over one common base. ActionEase holds the inner action and passes
 * start, stop and progress on to it, so a concrete class adds little more than a curve in ease()
 * and a clone(). Two bases in between store the one number that the power and elastic curves need.
 * An ease is itself a finite action and can therefore wrap another ease. Make one with create(),
 * then start it on a node before driving it.
 */
#pragma once

#include <memory>

#include "engine/core/actions.h"

// Eases: each wraps a finite action and runs it with reshaped progress. All keep the
// inner action's duration and map 0 to 0 and 1 to 1 exactly; back and elastic eases pass
// values a little outside 0..1 on the way.

namespace engine {

// Drives the inner action by update() alone, not by step(). The inner action's own clock and
// isDone() therefore do not follow the run; ask the ease instead.
class ActionEase : public ActionInterval {
  public:
    void startWithTarget(Node* target) override;
    // Holds the end point and finiteness checks for all curves, so a new ease should override
    // ease() and leave this alone.
    void update(double t) override;
    void stop() override;
    // Null if the ease was created without an action. The reference is to a member, so copy the
    // pointer if it must outlive the ease.
    const FiniteActionPtr& getInnerAction() const { return inner_; }
    // The reshaped progress for t in 0..1.
    virtual double ease(double t) const = 0;

  protected:
    // An empty inner action is logged; the ease then does nothing.
    explicit ActionEase(FiniteActionPtr inner);
    // For clone() in the subclasses; gives a separate copy, or null if there is no inner action.
    FiniteActionPtr cloneInner() const;

  private:
    // Whoever passed the action in may still hold it, but must not run it elsewhere while the ease
    // does.
    FiniteActionPtr inner_;
};

// Power eases: t^rate at the start (In), at the end (Out) or both (InOut).
class EaseRateAction : public ActionEase {
  public:
    // The rate in use, which is 1 if the given one was rejected.
    double getRate() const { return rate_; }

  protected:
    EaseRateAction(FiniteActionPtr inner, double rate);
    // Finite and above 0, as EaseOut divides by it.
    double rate_;
};

// Period of the oscillation in units of the duration; 0.3 unless given.
class EaseElastic : public ActionEase {
  public:
    // Both the default argument of the create() functions and the replacement for an invalid
    // period.
    static constexpr double kDefaultPeriod = 0.3;
    double getPeriod() const { return period_; }

  protected:
    EaseElastic(FiniteActionPtr inner, double period);
    // Finite and above 0. A smaller period means more swings: 0.3 fits about 3.3 of them into one
    // curve.
    double period_;
};

// Slow start for rates above 1, linear at 1, fast start below 1.
class EaseIn final : public EaseRateAction {
  public:
    static std::shared_ptr<EaseIn> create(FiniteActionPtr inner, double rate);
    EaseIn(ActionToken, FiniteActionPtr inner, double rate);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// Fast start for rates above 1, and faster as the rate grows: t = 0.25 gives 0.5 at rate 2 and
// about 0.63 at rate 3.
class EaseOut final : public EaseRateAction {
  public:
    static std::shared_ptr<EaseOut> create(FiniteActionPtr inner, double rate);
    EaseOut(ActionToken, FiniteActionPtr inner, double rate);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// The rate shapes each half separately; half time is half way at any rate.
class EaseInOut final : public EaseRateAction {
  public:
    static std::shared_ptr<EaseInOut> create(FiniteActionPtr inner, double rate);
    EaseInOut(ActionToken, FiniteActionPtr inner, double rate);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// Swings around the start value in growing strokes, so the inner action also receives negative
// progress.
class EaseElasticIn final : public EaseElastic {
  public:
    static std::shared_ptr<EaseElasticIn> create(FiniteActionPtr inner,
                                                 double period = kDefaultPeriod);
    EaseElasticIn(ActionToken, FiniteActionPtr inner, double period);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// Swings around the end value in shrinking strokes; with the default period the first peak is
// about 1.37.
class EaseElasticOut final : public EaseElastic {
  public:
    static std::shared_ptr<EaseElasticOut> create(FiniteActionPtr inner,
                                                  double period = kDefaultPeriod);
    EaseElasticOut(ActionToken, FiniteActionPtr inner, double period);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// Swings at both ends, at half the size. The period applies to each half, so 0.3 means 0.15 of the
// whole duration.
class EaseElasticInOut final : public EaseElastic {
  public:
    static std::shared_ptr<EaseElasticInOut> create(FiniteActionPtr inner,
                                                    double period = kDefaultPeriod);
    EaseElasticInOut(ActionToken, FiniteActionPtr inner, double period);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// A mild slow start: about 0.29 at half time, against 0.25 for the quadratic ease and 0.125 for
// the cubic one.
class EaseSineIn final : public ActionEase {
  public:
    static std::shared_ptr<EaseSineIn> create(FiniteActionPtr inner);
    EaseSineIn(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// Sets off at about 1.57 times linear speed and slows to rest.
class EaseSineOut final : public ActionEase {
  public:
    static std::shared_ptr<EaseSineOut> create(FiniteActionPtr inner);
    EaseSineOut(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// At rest at both ends and fastest in the middle, about 1.57 times linear speed.
class EaseSineInOut final : public ActionEase {
  public:
    static std::shared_ptr<EaseSineInOut> create(FiniteActionPtr inner);
    EaseSineInOut(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// Hardly moves at first; it is half way only at t = 0.9.
class EaseExponentialIn final : public ActionEase {
  public:
    static std::shared_ptr<EaseExponentialIn> create(FiniteActionPtr inner);
    EaseExponentialIn(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// Already half way at t = 0.1.
class EaseExponentialOut final : public ActionEase {
  public:
    static std::shared_ptr<EaseExponentialOut> create(FiniteActionPtr inner);
    EaseExponentialOut(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// Three quarters of the movement, from 0.125 to 0.875, falls between t = 0.4 and t = 0.6.
class EaseExponentialInOut final : public ActionEase {
  public:
    static std::shared_ptr<EaseExponentialInOut> create(FiniteActionPtr inner);
    EaseExponentialInOut(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// The inner action must accept progress below 0.
class EaseBackIn final : public ActionEase {
  public:
    static std::shared_ptr<EaseBackIn> create(FiniteActionPtr inner);
    EaseBackIn(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// The inner action must accept progress above 1.
class EaseBackOut final : public ActionEase {
  public:
    static std::shared_ptr<EaseBackOut> create(FiniteActionPtr inner);
    EaseBackOut(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// Goes beyond both ends, by about a tenth each.
class EaseBackInOut final : public ActionEase {
  public:
    static std::shared_ptr<EaseBackInOut> create(FiniteActionPtr inner);
    EaseBackInOut(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// Stays inside 0..1 and drops back to 0 between its hops.
class EaseBounceIn final : public ActionEase {
  public:
    static std::shared_ptr<EaseBounceIn> create(FiniteActionPtr inner);
    EaseBounceIn(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// First reaches 1 at t of about 0.364, then falls back to 0.75, 0.9375 and about 0.984.
class EaseBounceOut final : public ActionEase {
  public:
    static std::shared_ptr<EaseBounceOut> create(FiniteActionPtr inner);
    EaseBounceOut(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// Hops off the start in the first half and onto the end in the second, each at half height.
class EaseBounceInOut final : public ActionEase {
  public:
    static std::shared_ptr<EaseBounceInOut> create(FiniteActionPtr inner);
    EaseBounceInOut(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

class EaseQuadraticActionIn final : public ActionEase {
  public:
    static std::shared_ptr<EaseQuadraticActionIn> create(FiniteActionPtr inner);
    EaseQuadraticActionIn(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// Not the same as EaseOut with rate 2: half time gives 0.75 here and about 0.71 there.
class EaseQuadraticActionOut final : public ActionEase {
  public:
    static std::shared_ptr<EaseQuadraticActionOut> create(FiniteActionPtr inner);
    EaseQuadraticActionOut(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

class EaseQuadraticActionInOut final : public ActionEase {
  public:
    static std::shared_ptr<EaseQuadraticActionInOut> create(FiniteActionPtr inner);
    EaseQuadraticActionInOut(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

class EaseCubicActionIn final : public ActionEase {
  public:
    static std::shared_ptr<EaseCubicActionIn> create(FiniteActionPtr inner);
    EaseCubicActionIn(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

class EaseCubicActionOut final : public ActionEase {
  public:
    static std::shared_ptr<EaseCubicActionOut> create(FiniteActionPtr inner);
    EaseCubicActionOut(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

// Stays closer to both ends than the quadratic version: t = 0.25 gives 0.0625 instead of 0.125.
class EaseCubicActionInOut final : public ActionEase {
  public:
    static std::shared_ptr<EaseCubicActionInOut> create(FiniteActionPtr inner);
    EaseCubicActionInOut(ActionToken, FiniteActionPtr inner);
    double ease(double t) const override;
    ActionPtr clone() const override;
};

}  // namespace engine
