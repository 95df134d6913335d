/*
 * Bends the progress of a wrapped action. The inherited step() turns frame time into a linear t
 * and calls ActionEase::update(), which sends t through the subclass's ease() and hands the result
 * to the inner action's update(). Starts and stops are passed on to the inner action too. Each
 * concrete ease adds a curve and a clone() that rebuilds it around a copy of the inner action.
 * Apart from EaseOut, an Out curve is its In curve turned half a circle, 1 - in(1 - t), and an
 * InOut curve joins two half-size pieces at t = 0.5.
 */
#include "engine/core/actions_ease.h"

#include <cmath>
#include <numbers>

#include "engine/core/action_token_source.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;
// The customary overshoot of the back eases (about 10 %), and its stretch for in-out.
constexpr double kBack = 1.70158;
// About 2.59. Each half of the in-out curve is drawn at half height, which would halve the dip;
// the larger constant brings it back to about 10 %.
constexpr double kBackInOut = kBack * 1.525;

// A cubic that gives 0 at t = 0 and 1 at t = 1 for every s, and is negative while 0 < t < s / (s +
// 1). With s = kBack it stays below 0 until t is about 0.63.
double backIn(double t, double s) {
    return t * t * ((s + 1) * t - s);
}

// A decaying sine that reaches 1 at t = 1; the other elastic eases mirror it.
double elasticIn(double t, double period) {
    // A nested ease can pass t outside 0..1; the curve is then held at its end values. At t = 0
    // the formula alone could be off by up to 2^-10, about 0.001.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // A shift of a quarter period makes the sine -1 at t = 1, and the leading minus turns that
    // into 1.
    const double s = period / 4;
    const double u = t - 1;
    // For period 0.3 and t = 0.85, the factor 2^-1.5 is about 0.354 and the sine is 1, so the
    // result is about -0.354.
    return -std::exp2(10 * u) * std::sin((u - s) * 2 * kPi / period);
}

// Four pieces of one parabola, a fall and three rebounds. Their widths 1, 1, 0.5 and 0.25 add up
// to 2.75, the divisor that fits them into 0..1.
double bounceOut(double t) {
    // 2.75 squared, so the first piece reaches 1 exactly at t = 1 / 2.75.
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) {
        // Centres the arc: t now runs from -0.5 / 2.75 to 0.5 / 2.75, where k * t * t is 0.25 at
        // both ends. Adding 0.75 makes the arc join its neighbours at 1.
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        // Half as wide, so k * t * t is 0.0625 at the ends, and 0.9375 completes it to 1.
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    // Half as wide again: 0.015625 at the ends plus 0.984375 is 1, which also gives 1 at t = 1.
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

// A rate of 0 would make EaseOut divide by zero, and a negative one would send t^rate towards
// infinity near t = 0. The fallback of 1 is a linear curve.
double checkedRate(double rate) {
    if (std::isfinite(rate) && rate > 0) return rate;
    logError("ease rate %f is invalid; using 1", rate);
    return 1;
}

// elasticIn() divides by the period, so 0 must not get through.
double checkedPeriod(double period) {
    if (std::isfinite(period) && period > 0) return period;
    logError("elastic ease period %f is invalid; using %g", period, EaseElastic::kDefaultPeriod);
    return EaseElastic::kDefaultPeriod;
}

}  // namespace

// ---------------------------------------------------------------- bases

ActionEase::ActionEase(FiniteActionPtr inner)
    : ActionInterval(inner ? inner->getDuration() : 0), inner_(std::move(inner)) {
    // The base is initialised before inner_, so the duration is read before inner is moved from.
    // Without an inner action the duration is 0 and the ease is done after its first step.
    if (!inner_) logError("ease: no action given");
}

// Resets the ease's own clock first, then starts the inner action on the same node, so that it is
// ready for the first update().
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

// Reached from step(), or directly from a composite or an outer ease that drives this one by
// progress.
void ActionEase::update(double t) {
    if (!inner_ || target_ == nullptr) return;
    // A callback run by the inner action may release the last other owner of this ease, and inner_
    // with it, in the middle of the call.
    const ActionPtr keep = shared_from_this();
    // Exact end points whatever rounding the curve has.
    const double eased = t == 0 ? 0 : t == 1 ? 1 : ease(t);
    // pow() of a negative base with a fractional exponent is NaN, as in pow(-0.1, 1.5). Such a
    // frame is skipped and the inner action stays where the last update left it.
    if (!std::isfinite(eased)) return;  // a power of a nested ease's undershoot below 0
    inner_->update(eased);
}

void ActionEase::stop() {
    // The test reads target_, so it is made before the base class's stop() runs. An ease without a
    // target leaves its inner action alone.
    if (target_ != nullptr && inner_) inner_->stop();
    ActionInterval::stop();
}

// Two eases must not share one inner action, because it holds a single target and run state. A
// missing action stays missing, so cloning such an ease logs the error again.
FiniteActionPtr ActionEase::cloneInner() const {
    return inner_ ? inner_->cloneFinite() : nullptr;
}

// The checked rate is what gets stored, so a clone passes on a valid value and does not log a
// second time.
EaseRateAction::EaseRateAction(FiniteActionPtr inner, double rate)
    : ActionEase(std::move(inner)), rate_(checkedRate(rate)) {}

EaseElastic::EaseElastic(FiniteActionPtr inner, double period)
    : ActionEase(std::move(inner)), period_(checkedPeriod(period)) {}

// ---------------------------------------------------------------- EaseIn

std::shared_ptr<EaseIn> EaseIn::create(FiniteActionPtr inner, double rate) {
    // The other eases are made the same way. The constructor is public for make_shared, but its
    // token argument comes from ActionTokenSource, which keeps every ease in a shared_ptr.
    // update() depends on that, as shared_from_this() throws for an object with no shared owner.
    return std::make_shared<EaseIn>(ActionTokenSource::get(), std::move(inner), rate);
}
EaseIn::EaseIn(ActionToken, FiniteActionPtr inner, double rate)
    : EaseRateAction(std::move(inner), rate) {}
// With rate 2, t = 0.5 gives 0.25. A rate below 1 turns the slow start into a fast one.
double EaseIn::ease(double t) const {
    return std::pow(t, rate_);
}
// Copies the settings but not the running state: the clone has its own clock at 0 and must be
// started itself.
ActionPtr EaseIn::clone() const {
    return create(cloneInner(), rate_);
}

// ---------------------------------------------------------------- EaseOut

std::shared_ptr<EaseOut> EaseOut::create(FiniteActionPtr inner, double rate) {
    return std::make_shared<EaseOut>(ActionTokenSource::get(), std::move(inner), rate);
}
EaseOut::EaseOut(ActionToken, FiniteActionPtr inner, double rate)
    : EaseRateAction(std::move(inner), rate) {}
// This is the inverse function of EaseIn at the same rate, not its half-turn: with rate 2, t =
// 0.25 gives 0.5, where 1 - (1 - t)^2 would give 0.4375.
double EaseOut::ease(double t) const {
    return std::pow(t, 1 / rate_);
}
ActionPtr EaseOut::clone() const {
    return create(cloneInner(), rate_);
}

// ---------------------------------------------------------------- EaseInOut

std::shared_ptr<EaseInOut> EaseInOut::create(FiniteActionPtr inner, double rate) {
    return std::make_shared<EaseInOut>(ActionTokenSource::get(), std::move(inner), rate);
}
EaseInOut::EaseInOut(ActionToken, FiniteActionPtr inner, double rate)
    : EaseRateAction(std::move(inner), rate) {}
double EaseInOut::ease(double t) const {
    // t now runs over 0..2, one unit for each half. With rate 2, an original t of 0.25 gives 0.125
    // and 0.75 gives 0.875; both formulas give 0.5 in the middle.
    t *= 2;
    if (t < 1) return 0.5 * std::pow(t, rate_);
    return 1 - 0.5 * std::pow(2 - t, rate_);
}
ActionPtr EaseInOut::clone() const {
    return create(cloneInner(), rate_);
}

// ---------------------------------------------------------------- EaseElasticIn

std::shared_ptr<EaseElasticIn> EaseElasticIn::create(FiniteActionPtr inner, double period) {
    return std::make_shared<EaseElasticIn>(ActionTokenSource::get(), std::move(inner), period);
}
EaseElasticIn::EaseElasticIn(ActionToken, FiniteActionPtr inner, double period)
    : EaseElastic(std::move(inner), period) {}
double EaseElasticIn::ease(double t) const {
    return elasticIn(t, period_);
}
ActionPtr EaseElasticIn::clone() const {
    return create(cloneInner(), period_);
}

// ---------------------------------------------------------------- EaseElasticOut

std::shared_ptr<EaseElasticOut> EaseElasticOut::create(FiniteActionPtr inner, double period) {
    return std::make_shared<EaseElasticOut>(ActionTokenSource::get(), std::move(inner), period);
}
EaseElasticOut::EaseElasticOut(ActionToken, FiniteActionPtr inner, double period)
    : EaseElastic(std::move(inner), period) {}
// Overshoots early and then settles: with period 0.3, t = 0.15 gives about 1.354.
double EaseElasticOut::ease(double t) const {
    return 1 - elasticIn(1 - t, period_);
}
ActionPtr EaseElasticOut::clone() const {
    return create(cloneInner(), period_);
}

// ---------------------------------------------------------------- EaseElasticInOut

std::shared_ptr<EaseElasticInOut> EaseElasticInOut::create(FiniteActionPtr inner, double period) {
    return std::make_shared<EaseElasticInOut>(ActionTokenSource::get(), std::move(inner), period);
}
EaseElasticInOut::EaseElasticInOut(ActionToken, FiniteActionPtr inner, double period)
    : EaseElastic(std::move(inner), period) {}
// Each half runs a whole elastic curve in half the time, so one swing takes half of period_
// measured in t. With period 0.3, t = 0.425 gives 0.5 * -0.354, about -0.177.
double EaseElasticInOut::ease(double t) const {
    if (t < 0.5) return 0.5 * elasticIn(2 * t, period_);
    return 1 - 0.5 * elasticIn(2 - 2 * t, period_);
}
ActionPtr EaseElasticInOut::clone() const {
    return create(cloneInner(), period_);
}

// ---------------------------------------------------------------- EaseSineIn

std::shared_ptr<EaseSineIn> EaseSineIn::create(FiniteActionPtr inner) {
    return std::make_shared<EaseSineIn>(ActionTokenSource::get(), std::move(inner));
}
EaseSineIn::EaseSineIn(ActionToken, FiniteActionPtr inner) : ActionEase(std::move(inner)) {}
// A quarter of a cosine wave turned upside down; t = 0.5 gives about 0.293.
double EaseSineIn::ease(double t) const {
    return 1 - std::cos(t * kPi / 2);
}
ActionPtr EaseSineIn::clone() const {
    return create(cloneInner());
}

// ---------------------------------------------------------------- EaseSineOut

std::shared_ptr<EaseSineOut> EaseSineOut::create(FiniteActionPtr inner) {
    return std::make_shared<EaseSineOut>(ActionTokenSource::get(), std::move(inner));
}
EaseSineOut::EaseSineOut(ActionToken, FiniteActionPtr inner) : ActionEase(std::move(inner)) {}
// A quarter of a sine wave, level at the end; t = 0.5 gives about 0.707.
double EaseSineOut::ease(double t) const {
    return std::sin(t * kPi / 2);
}
ActionPtr EaseSineOut::clone() const {
    return create(cloneInner());
}

// ---------------------------------------------------------------- EaseSineInOut

std::shared_ptr<EaseSineInOut> EaseSineInOut::create(FiniteActionPtr inner) {
    return std::make_shared<EaseSineInOut>(ActionTokenSource::get(), std::move(inner));
}
EaseSineInOut::EaseSineInOut(ActionToken, FiniteActionPtr inner) : ActionEase(std::move(inner)) {}
// Half a cosine wave is already symmetric about t = 0.5, so no branch is needed; t = 0.25 gives
// about 0.146.
double EaseSineInOut::ease(double t) const {
    return 0.5 * (1 - std::cos(kPi * t));
}
ActionPtr EaseSineInOut::clone() const {
    return create(cloneInner());
}

// ---------------------------------------------------------------- EaseExponentialIn

std::shared_ptr<EaseExponentialIn> EaseExponentialIn::create(FiniteActionPtr inner) {
    return std::make_shared<EaseExponentialIn>(ActionTokenSource::get(), std::move(inner));
}
EaseExponentialIn::EaseExponentialIn(ActionToken, FiniteActionPtr inner)
    : ActionEase(std::move(inner)) {}
// Doubles with every tenth of the duration. ease(0) itself is 2^-10, about 0.001; the exact 0
// comes from the end point test in update().
double EaseExponentialIn::ease(double t) const {
    return std::exp2(10 * (t - 1));
}
ActionPtr EaseExponentialIn::clone() const {
    return create(cloneInner());
}

// ---------------------------------------------------------------- EaseExponentialOut

std::shared_ptr<EaseExponentialOut> EaseExponentialOut::create(FiniteActionPtr inner) {
    return std::make_shared<EaseExponentialOut>(ActionTokenSource::get(), std::move(inner));
}
EaseExponentialOut::EaseExponentialOut(ActionToken, FiniteActionPtr inner)
    : ActionEase(std::move(inner)) {}
// ease(1) is about 0.999, and here too update() supplies the exact 1.
double EaseExponentialOut::ease(double t) const {
    return 1 - std::exp2(-10 * t);
}
ActionPtr EaseExponentialOut::clone() const {
    return create(cloneInner());
}

// ---------------------------------------------------------------- EaseExponentialInOut

std::shared_ptr<EaseExponentialInOut> EaseExponentialInOut::create(FiniteActionPtr inner) {
    return std::make_shared<EaseExponentialInOut>(ActionTokenSource::get(), std::move(inner));
}
EaseExponentialInOut::EaseExponentialInOut(ActionToken, FiniteActionPtr inner)
    : ActionEase(std::move(inner)) {}
// Both halves give 0.5 in the middle. The outer ends are off by about 0.0005 until update()
// replaces them.
double EaseExponentialInOut::ease(double t) const {
    if (t < 0.5) return 0.5 * std::exp2(10 * (2 * t - 1));
    return 1 - 0.5 * std::exp2(-10 * (2 * t - 1));
}
ActionPtr EaseExponentialInOut::clone() const {
    return create(cloneInner());
}

// ---------------------------------------------------------------- EaseBackIn

std::shared_ptr<EaseBackIn> EaseBackIn::create(FiniteActionPtr inner) {
    return std::make_shared<EaseBackIn>(ActionTokenSource::get(), std::move(inner));
}
EaseBackIn::EaseBackIn(ActionToken, FiniteActionPtr inner) : ActionEase(std::move(inner)) {}
// Backs off to about -0.1 near t = 0.42 before it moves forward.
double EaseBackIn::ease(double t) const {
    return backIn(t, kBack);
}
ActionPtr EaseBackIn::clone() const {
    return create(cloneInner());
}

// ---------------------------------------------------------------- EaseBackOut

std::shared_ptr<EaseBackOut> EaseBackOut::create(FiniteActionPtr inner) {
    return std::make_shared<EaseBackOut>(ActionTokenSource::get(), std::move(inner));
}
EaseBackOut::EaseBackOut(ActionToken, FiniteActionPtr inner) : ActionEase(std::move(inner)) {}
// Peaks at about 1.1 near t = 0.58, then comes back to 1.
double EaseBackOut::ease(double t) const {
    return 1 - backIn(1 - t, kBack);
}
ActionPtr EaseBackOut::clone() const {
    return create(cloneInner());
}

// ---------------------------------------------------------------- EaseBackInOut

std::shared_ptr<EaseBackInOut> EaseBackInOut::create(FiniteActionPtr inner) {
    return std::make_shared<EaseBackInOut>(ActionTokenSource::get(), std::move(inner));
}
EaseBackInOut::EaseBackInOut(ActionToken, FiniteActionPtr inner) : ActionEase(std::move(inner)) {}
// Dips to about -0.1 near t = 0.24 and peaks at about 1.1 near t = 0.76.
double EaseBackInOut::ease(double t) const {
    if (t < 0.5) return 0.5 * backIn(2 * t, kBackInOut);
    return 1 - 0.5 * backIn(2 - 2 * t, kBackInOut);
}
ActionPtr EaseBackInOut::clone() const {
    return create(cloneInner());
}

// ---------------------------------------------------------------- EaseBounceIn

std::shared_ptr<EaseBounceIn> EaseBounceIn::create(FiniteActionPtr inner) {
    return std::make_shared<EaseBounceIn>(ActionTokenSource::get(), std::move(inner));
}
EaseBounceIn::EaseBounceIn(ActionToken, FiniteActionPtr inner) : ActionEase(std::move(inner)) {}
// The bounce played backwards and upside down, so the smallest hop comes first; t = 0.25 gives 1 -
// bounceOut(0.75), about 0.027.
double EaseBounceIn::ease(double t) const {
    return 1 - bounceOut(1 - t);
}
ActionPtr EaseBounceIn::clone() const {
    return create(cloneInner());
}

// ---------------------------------------------------------------- EaseBounceOut

std::shared_ptr<EaseBounceOut> EaseBounceOut::create(FiniteActionPtr inner) {
    return std::make_shared<EaseBounceOut>(ActionTokenSource::get(), std::move(inner));
}
EaseBounceOut::EaseBounceOut(ActionToken, FiniteActionPtr inner) : ActionEase(std::move(inner)) {}
// t = 0.5 falls in the second piece, close to the bottom of its arc, and gives 0.765625.
double EaseBounceOut::ease(double t) const {
    return bounceOut(t);
}
ActionPtr EaseBounceOut::clone() const {
    return create(cloneInner());
}

// ---------------------------------------------------------------- EaseBounceInOut

std::shared_ptr<EaseBounceInOut> EaseBounceInOut::create(FiniteActionPtr inner) {
    return std::make_shared<EaseBounceInOut>(ActionTokenSource::get(), std::move(inner));
}
EaseBounceInOut::EaseBounceInOut(ActionToken, FiniteActionPtr inner)
    : ActionEase(std::move(inner)) {}
// The halves meet at 0.5 because bounceOut(0) is 0. For t = 0.75 the second line gives 0.5 + 0.5 *
// 0.765625, about 0.883.
double EaseBounceInOut::ease(double t) const {
    if (t < 0.5) return 0.5 * (1 - bounceOut(1 - 2 * t));
    return 0.5 + 0.5 * bounceOut(2 * t - 1);
}
ActionPtr EaseBounceInOut::clone() const {
    return create(cloneInner());
}

// ---------------------------------------------------------------- EaseQuadraticActionIn

std::shared_ptr<EaseQuadraticActionIn> EaseQuadraticActionIn::create(FiniteActionPtr inner) {
    return std::make_shared<EaseQuadraticActionIn>(ActionTokenSource::get(), std::move(inner));
}
EaseQuadraticActionIn::EaseQuadraticActionIn(ActionToken, FiniteActionPtr inner)
    : ActionEase(std::move(inner)) {}
// The same curve as EaseIn with rate 2, without the call to pow().
double EaseQuadraticActionIn::ease(double t) const {
    return t * t;
}
ActionPtr EaseQuadraticActionIn::clone() const {
    return create(cloneInner());
}

// ---------------------------------------------------------------- EaseQuadraticActionOut

std::shared_ptr<EaseQuadraticActionOut> EaseQuadraticActionOut::create(FiniteActionPtr inner) {
    return std::make_shared<EaseQuadraticActionOut>(ActionTokenSource::get(), std::move(inner));
}
EaseQuadraticActionOut::EaseQuadraticActionOut(ActionToken, FiniteActionPtr inner)
    : ActionEase(std::move(inner)) {}
// The product form of 1 - (1 - t)^2; t = 0.5 gives 0.75.
double EaseQuadraticActionOut::ease(double t) const {
    return t * (2 - t);
}
ActionPtr EaseQuadraticActionOut::clone() const {
    return create(cloneInner());
}

// ---------------------------------------------------------------- EaseQuadraticActionInOut

std::shared_ptr<EaseQuadraticActionInOut> EaseQuadraticActionInOut::create(FiniteActionPtr inner) {
    return std::make_shared<EaseQuadraticActionInOut>(ActionTokenSource::get(), std::move(inner));
}
EaseQuadraticActionInOut::EaseQuadraticActionInOut(ActionToken, FiniteActionPtr inner)
    : ActionEase(std::move(inner)) {}
double EaseQuadraticActionInOut::ease(double t) const {
    if (t < 0.5) return 2 * t * t;
    return 1 - 2 * (1 - t) * (1 - t);
}
ActionPtr EaseQuadraticActionInOut::clone() const {
    return create(cloneInner());
}

// ---------------------------------------------------------------- EaseCubicActionIn

std::shared_ptr<EaseCubicActionIn> EaseCubicActionIn::create(FiniteActionPtr inner) {
    return std::make_shared<EaseCubicActionIn>(ActionTokenSource::get(), std::move(inner));
}
EaseCubicActionIn::EaseCubicActionIn(ActionToken, FiniteActionPtr inner)
    : ActionEase(std::move(inner)) {}
// An odd power keeps the sign, so an undershoot from an outer ease stays a small negative
// progress.
double EaseCubicActionIn::ease(double t) const {
    return t * t * t;
}
ActionPtr EaseCubicActionIn::clone() const {
    return create(cloneInner());
}

// ---------------------------------------------------------------- EaseCubicActionOut

std::shared_ptr<EaseCubicActionOut> EaseCubicActionOut::create(FiniteActionPtr inner) {
    return std::make_shared<EaseCubicActionOut>(ActionTokenSource::get(), std::move(inner));
}
EaseCubicActionOut::EaseCubicActionOut(ActionToken, FiniteActionPtr inner)
    : ActionEase(std::move(inner)) {}
double EaseCubicActionOut::ease(double t) const {
    // u runs from -1 to 0, so its cube plus 1 climbs from 0 to 1; t = 0.5 gives 0.875.
    const double u = t - 1;
    return u * u * u + 1;
}
ActionPtr EaseCubicActionOut::clone() const {
    return create(cloneInner());
}

// ---------------------------------------------------------------- EaseCubicActionInOut

std::shared_ptr<EaseCubicActionInOut> EaseCubicActionInOut::create(FiniteActionPtr inner) {
    return std::make_shared<EaseCubicActionInOut>(ActionTokenSource::get(), std::move(inner));
}
EaseCubicActionInOut::EaseCubicActionInOut(ActionToken, FiniteActionPtr inner)
    : ActionEase(std::move(inner)) {}
double EaseCubicActionInOut::ease(double t) const {
    if (t < 0.5) return 4 * t * t * t;
    // Here u runs from -1 to 0 over the second half; t = 0.75 gives u = -0.5 and a result of
    // 0.9375.
    const double u = 2 * t - 2;
    return 0.5 * u * u * u + 1;
}
ActionPtr EaseCubicActionInOut::clone() const {
    return create(cloneInner());
}

}  // namespace engine
