/*
 * Changes node properties over time and combines such actions into larger ones. startWithTarget()
 * captures the node's present values, and update(t) then sets the property from those fixed
 * values, so nothing accumulates from frame to frame. Sequence, Spawn and Repeat turn their own t
 * into a fraction for each child, while RepeatForever and Speed pass on step() with real time. The
 * composites start, update and stop their children themselves. A child may stop or restart its
 * composite from inside a call, so the loops hold a reference to themselves and compare a run id
 * before going on.
 */
#include "engine/core/actions_interval.h"

#include <algorithm>
#include <cmath>

#include "engine/core/action_token_source.h"
#include "engine/core/log.h"
#include "engine/core/node.h"

namespace engine {

namespace {

// std::lerp is exact at t = 1, so the last frame lands on the end value itself.
Vec2 lerp(const Vec2& a, const Vec2& b, double t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
}

// Clamping comes before the cast, which would otherwise wrap out-of-range values modulo 256. So
// 306 gives 255, -20 gives 0, and 127.5 rounds away from zero to 128.
uint8_t toByte(double v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
}

// Interpolates in double so that a falling channel works and t may lie outside 0..1. From 0 to
// 255, t = 0.5 gives 127.5 and so 128; an overshoot to t = 1.2 gives 306, held at 255.
uint8_t channel(uint8_t from, uint8_t to, double t) {
    return toByte(std::lerp(static_cast<double>(from), static_cast<double>(to), t));
}

int checkedJumps(int jumps) {
    if (jumps >= 0) return jumps;
    logError("jump action with %d jumps; using 0", jumps);
    return 0;
}

int checkedTimes(int times) {
    if (times >= 0) return times;
    logError("blink action with %d times; using 0", times);
    return 0;
}

// Called from create(), before the constructor runs: the composites' constructors and loops
// dereference every child without a null check. The order of the remaining children is kept.
std::vector<FiniteActionPtr> withoutEmpty(std::vector<FiniteActionPtr> actions, const char* kind) {
    const auto before = actions.size();
    std::erase(actions, nullptr);
    if (actions.size() != before) {
        logError("%s: %zu empty actions left out", kind, before - actions.size());
    }
    return actions;
}

// Children carry running state such as start values, so a copied composite needs children of its
// own; sharing them would let two runs overwrite each other.
std::vector<FiniteActionPtr> cloneAll(const std::vector<FiniteActionPtr>& actions) {
    std::vector<FiniteActionPtr> out;
    out.reserve(actions.size());
    for (const auto& a : actions)
        out.push_back(a->cloneFinite());
    return out;
}

double sumOfDurations(const std::vector<FiniteActionPtr>& actions) {
    double sum = 0;
    for (const auto& a : actions)
        sum += a->getDuration();
    return sum;
}

double longestDuration(const std::vector<FiniteActionPtr>& actions) {
    double longest = 0;
    for (const auto& a : actions)
        longest = std::max(longest, a->getDuration());
    return longest;
}

// The final update of a composite: exactly 1, as step() and the eases give it. Eases that
// overshoot pass values above 1 earlier on, which must not end the last child.
bool isEnd(double t) {
    return std::abs(t - 1) <= kActionTimeEpsilon;
}

// Rounds that RepeatForever::step() plays in full within one frame before it cuts the leftover
// time to less than one round. By-actions gain nothing from the rounds skipped that way.
constexpr unsigned kMaxRoundsPerFrame = 10000;

}  // namespace

// ---------------------------------------------------------------- moves

std::shared_ptr<MoveTo> MoveTo::create(double duration, const Vec2& position) {
    return std::make_shared<MoveTo>(ActionTokenSource::get(), duration, position);
}
MoveTo::MoveTo(ActionToken, double duration, const Vec2& position)
    : ActionInterval(duration), end_(position) {}
void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start and not in create(), so a move inside a sequence sets off from wherever
    // the earlier children left the node.
    start_ = target->getPosition();
}
void MoveTo::update(double t) {
    target_->setPosition(lerp(start_, end_, t));
}
ActionPtr MoveTo::clone() const {
    return create(getDuration(), end_);
}

std::shared_ptr<MoveBy> MoveBy::create(double duration, const Vec2& delta) {
    return std::make_shared<MoveBy>(ActionTokenSource::get(), duration, delta);
}
MoveBy::MoveBy(ActionToken, double duration, const Vec2& delta)
    : ActionInterval(duration), delta_(delta) {}
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}
void MoveBy::update(double t) {
    // The position is computed from start_ each time, so a position set by other code during the
    // run is overwritten on the next update.
    target_->setPosition(lerp(start_, start_ + delta_, t));
}
ActionPtr MoveBy::clone() const {
    return create(getDuration(), delta_);
}

std::shared_ptr<JumpBy> JumpBy::create(double duration, const Vec2& delta, double height,
                                       int jumps) {
    return std::make_shared<JumpBy>(ActionTokenSource::get(), duration, delta, height, jumps);
}
JumpBy::JumpBy(ActionToken, double duration, const Vec2& delta, double height, int jumps)
    : ActionInterval(duration), delta_(delta), height_(height), jumps_(checkedJumps(jumps)) {}
void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    end_ = start_ + delta_;
}
void JumpBy::update(double t) {
    // Each hop is a parabola over its share of the time; whole hops end at height 0.
    const double frac = std::fmod(t * jumps_, 1.0);
    Vec2 p = lerp(start_, end_, t);
    // The factor 4 makes the arc peak at exactly height_, since frac * (1 - frac) is at most 0.25
    // within a hop. With 2 jumps and height 100, t = 0.25 gives frac 0.5 and a lift of 100; t =
    // 0.5 gives frac 0 and no lift. With 0 jumps frac stays 0 and the path is a straight line.
    p.y += height_ * 4 * frac * (1 - frac);
    target_->setPosition(p);
}
ActionPtr JumpBy::clone() const {
    return create(getDuration(), delta_, height_, jumps_);
}

std::shared_ptr<JumpTo> JumpTo::create(double duration, const Vec2& position, double height,
                                       int jumps) {
    return std::make_shared<JumpTo>(ActionTokenSource::get(), duration, position, height, jumps);
}
// The delta is unknown until the start position is, so the base gets a zero vector that
// startWithTarget() replaces.
JumpTo::JumpTo(ActionToken token, double duration, const Vec2& position, double height, int jumps)
    : JumpBy(token, duration, Vec2{}, height, jumps), position_(position) {}
// The base call must come first because it reads start_. It also sets end_ from the old delta_,
// which is then overwritten; assigning position_ directly keeps the landing point free of rounding
// from subtracting and adding start_.
void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = position_ - start_;
    end_ = position_;
}
ActionPtr JumpTo::clone() const {
    return create(getDuration(), position_, height_, jumps_);
}

std::shared_ptr<BezierBy> BezierBy::create(double duration, const BezierConfig& config) {
    return std::make_shared<BezierBy>(ActionTokenSource::get(), duration, config);
}
BezierBy::BezierBy(ActionToken, double duration, const BezierConfig& config)
    : ActionInterval(duration), config_(config) {}
void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    // update() reads relative_ and leaves config_ as given, so a restart or a clone works from the
    // original points. BezierTo replaces relative_ after this call.
    relative_ = config_;
    end_ = start_ + config_.end;
}
void BezierBy::update(double t) {
    // Landing on the stored end avoids the rounding of the weighted sum. Only exactly 1 takes this
    // path; an overshooting t such as 1.1 goes through the formula and carries on along the curve.
    if (t == 1) {
        target_->setPosition(end_);
        return;
    }
    const double u = 1 - t;
    // Cubic Bernstein weights. The curve's first point is the start itself, zero in relative
    // terms, so its u * u * u term drops out. At t = 0.5 the weights are 0.375, 0.375 and 0.125.
    const double b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
    const Vec2 p = relative_.control1 * b1 + relative_.control2 * b2 + relative_.end * b3;
    target_->setPosition(start_ + p);
}
ActionPtr BezierBy::clone() const {
    return create(getDuration(), config_);
}

std::shared_ptr<BezierTo> BezierTo::create(double duration, const BezierConfig& config) {
    return std::make_shared<BezierTo>(ActionTokenSource::get(), duration, config);
}
BezierTo::BezierTo(ActionToken token, double duration, const BezierConfig& config)
    : BezierBy(token, duration, config) {}
void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Turns the absolute points into offsets for the inherited update(), which adds start_ back.
    // The base call above must have set start_ first.
    relative_ = {config_.control1 - start_, config_.control2 - start_, config_.end - start_};
    end_ = config_.end;
}
ActionPtr BezierTo::clone() const {
    return create(getDuration(), config_);
}

// ---------------------------------------------------------------- scale and rotation

std::shared_ptr<ScaleTo> ScaleTo::create(double duration, double scale) {
    return create(duration, scale, scale);
}
std::shared_ptr<ScaleTo> ScaleTo::create(double duration, double scaleX, double scaleY) {
    return std::make_shared<ScaleTo>(ActionTokenSource::get(), duration, scaleX, scaleY);
}
ScaleTo::ScaleTo(ActionToken, double duration, double scaleX, double scaleY)
    : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}
void ScaleTo::update(double t) {
    target_->setScale(std::lerp(startX_, endX_, t), std::lerp(startY_, endY_, t));
}
ActionPtr ScaleTo::clone() const {
    return create(getDuration(), endX_, endY_);
}

std::shared_ptr<ScaleBy> ScaleBy::create(double duration, double scale) {
    return create(duration, scale, scale);
}
std::shared_ptr<ScaleBy> ScaleBy::create(double duration, double scaleX, double scaleY) {
    return std::make_shared<ScaleBy>(ActionTokenSource::get(), duration, scaleX, scaleY);
}
// The factors passed to the base are only placeholders for its end values; startWithTarget()
// computes the real ones before the first update.
ScaleBy::ScaleBy(ActionToken token, double duration, double scaleX, double scaleY)
    : ScaleTo(token, duration, scaleX, scaleY), byX_(scaleX), byY_(scaleY) {}
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Derived anew from byX_ and byY_ at every start, so repeated rounds multiply: a factor of 1.5
    // on scale 2 gives 3, and the next round gives 4.5. That is also why clone() passes the
    // factors and not the end values.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}
ActionPtr ScaleBy::clone() const {
    return create(getDuration(), byX_, byY_);
}

std::shared_ptr<RotateTo> RotateTo::create(double duration, double degrees) {
    return std::make_shared<RotateTo>(ActionTokenSource::get(), duration, degrees);
}
RotateTo::RotateTo(ActionToken, double duration, double degrees)
    : ActionInterval(duration), end_(degrees) {}
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}
void RotateTo::update(double t) {
    target_->setRotation(std::lerp(start_, end_, t));
}
ActionPtr RotateTo::clone() const {
    return create(getDuration(), end_);
}

std::shared_ptr<RotateBy> RotateBy::create(double duration, double degrees) {
    return std::make_shared<RotateBy>(ActionTokenSource::get(), duration, degrees);
}
RotateBy::RotateBy(ActionToken, double duration, double degrees)
    : ActionInterval(duration), delta_(degrees) {}
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // Fixed once per run, so the turn ends at the same angle whatever the frame rate. The angle is
    // not wrapped: 350 plus 20 ends at 370.
    end_ = start_ + delta_;
}
void RotateBy::update(double t) {
    target_->setRotation(std::lerp(start_, end_, t));
}
ActionPtr RotateBy::clone() const {
    return create(getDuration(), delta_);
}

// ---------------------------------------------------------------- opacity and colour

std::shared_ptr<FadeTo> FadeTo::create(double duration, uint8_t opacity) {
    return std::make_shared<FadeTo>(ActionTokenSource::get(), duration, opacity);
}
FadeTo::FadeTo(ActionToken, double duration, uint8_t opacity)
    : ActionInterval(duration), end_(opacity) {}
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}
void FadeTo::update(double t) {
    target_->setOpacity(channel(start_, end_, t));
}
ActionPtr FadeTo::clone() const {
    return create(getDuration(), end_);
}

std::shared_ptr<FadeIn> FadeIn::create(double duration) {
    return std::make_shared<FadeIn>(ActionTokenSource::get(), duration);
}
FadeIn::FadeIn(ActionToken token, double duration) : FadeTo(token, duration, 255) {}
ActionPtr FadeIn::clone() const {
    return create(getDuration());
}

std::shared_ptr<FadeOut> FadeOut::create(double duration) {
    return std::make_shared<FadeOut>(ActionTokenSource::get(), duration);
}
FadeOut::FadeOut(ActionToken token, double duration) : FadeTo(token, duration, 0) {}
ActionPtr FadeOut::clone() const {
    return create(getDuration());
}

std::shared_ptr<TintTo> TintTo::create(double duration, const Color3B& color) {
    return std::make_shared<TintTo>(ActionTokenSource::get(), duration, color);
}
std::shared_ptr<TintTo> TintTo::create(double duration, uint8_t r, uint8_t g, uint8_t b) {
    return create(duration, Color3B{r, g, b});
}
TintTo::TintTo(ActionToken, double duration, const Color3B& color)
    : ActionInterval(duration), end_(color) {}
void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}
void TintTo::update(double t) {
    target_->setColor(
        {channel(start_.r, end_.r, t), channel(start_.g, end_.g, t), channel(start_.b, end_.b, t)});
}
ActionPtr TintTo::clone() const {
    return create(getDuration(), end_);
}

std::shared_ptr<TintBy> TintBy::create(double duration, int deltaR, int deltaG, int deltaB) {
    return std::make_shared<TintBy>(ActionTokenSource::get(), duration, deltaR, deltaG, deltaB);
}
TintBy::TintBy(ActionToken, double duration, int deltaR, int deltaG, int deltaB)
    : ActionInterval(duration), deltaR_(deltaR), deltaG_(deltaG), deltaB_(deltaB) {}
void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}
void TintBy::update(double t) {
    // The sum is clamped afresh on each update and start_ is never altered, so a channel may reach
    // its limit early and stay there. From 200 with a delta of 100, t = 0.5 gives 250 and t = 1
    // gives 300, held at 255.
    auto add = [t](uint8_t from, int delta) { return toByte(from + delta * t); };
    target_->setColor({add(start_.r, deltaR_), add(start_.g, deltaG_), add(start_.b, deltaB_)});
}
ActionPtr TintBy::clone() const {
    return create(getDuration(), deltaR_, deltaG_, deltaB_);
}

// ---------------------------------------------------------------- blink and delay

std::shared_ptr<Blink> Blink::create(double duration, int times) {
    return std::make_shared<Blink>(ActionTokenSource::get(), duration, times);
}
Blink::Blink(ActionToken, double duration, int times)
    : ActionInterval(duration), times_(checkedTimes(times)) {}
void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // This value is what restore() gives back. A restart without a stop in between would capture
    // whatever the blinking had left, so stop() has to run before the next start.
    original_ = target->isVisible();
    shown_ = original_;
    restored_ = false;
}
void Blink::update(double t) {
    if (restored_) return;
    // The first t of 1 or more ends the blinking for good: restored_ makes later updates return at
    // once, even if an ease brings t back below 1.
    if (t >= 1) {
        restore();
        return;
    }
    // With no blinks the slice would be infinite, no t would pass its half, and the node would be
    // hidden for the whole duration.
    if (times_ == 0) return;
    const double slice = 1.0 / times_;
    // Each slice is hidden in its first half and visible in its second. For 2 times the slice is
    // 0.5: t = 0.1 hides, t = 0.3 shows, and t = 0.6, being 0.1 into the second slice, hides
    // again.
    const bool visible = std::fmod(t, slice) > slice / 2;
    if (visible == shown_) return;  // only changes go through the visibility hook
    shown_ = visible;
    target_->setVisible(visible);
}
// Reached both from the last update and from stop(), so it must act once per run. The flag is set
// before setVisible(), so a call that comes back in through the visibility hook finds the work
// done.
void Blink::restore() {
    if (restored_ || target_ == nullptr) return;
    restored_ = true;
    target_->setVisible(original_);
}
void Blink::stop() {
    // Comes before the base stop() because restoring still needs target_.
    restore();
    ActionInterval::stop();
}
ActionPtr Blink::clone() const {
    return create(getDuration(), times_);
}

std::shared_ptr<DelayTime> DelayTime::create(double duration) {
    return std::make_shared<DelayTime>(ActionTokenSource::get(), duration);
}
DelayTime::DelayTime(ActionToken, double duration) : ActionInterval(duration) {}
ActionPtr DelayTime::clone() const {
    return create(getDuration());
}

// ---------------------------------------------------------------- progress

std::shared_ptr<ProgressFromTo> ProgressFromTo::create(double duration, double fromPercentage,
                                                       double toPercentage) {
    return std::make_shared<ProgressFromTo>(ActionTokenSource::get(), duration, fromPercentage,
                                            toPercentage);
}
ProgressFromTo::ProgressFromTo(ActionToken, double duration, double fromPercentage,
                               double toPercentage)
    : ActionInterval(duration), from_(fromPercentage), to_(toPercentage) {}
void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Looked up at every start, since the action may be started again on another node. When it
    // finds nothing, update() does nothing, yet the action keeps its duration, so a sequence
    // around it holds its timing.
    progress_ = dynamic_cast<ProgressTarget*>(target);
    if (progress_ == nullptr) {
        logError("progress action on a %s node, which has no percentage; ignored",
                 target != nullptr ? target->kind() : "missing");
    }
}
void ProgressFromTo::update(double t) {
    if (progress_ != nullptr) progress_->setPercentage(std::lerp(from_, to_, t));
}
ActionPtr ProgressFromTo::clone() const {
    return create(getDuration(), from_, to_);
}

std::shared_ptr<ProgressTo> ProgressTo::create(double duration, double toPercentage) {
    return std::make_shared<ProgressTo>(ActionTokenSource::get(), duration, toPercentage);
}
// The 0 is a placeholder: startWithTarget() replaces it with the percentage the target has at that
// moment. Each new start reads it again, so clone() passes only to_.
ProgressTo::ProgressTo(ActionToken token, double duration, double toPercentage)
    : ProgressFromTo(token, duration, 0, toPercentage) {}
void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    if (progress_ != nullptr) from_ = progress_->getPercentage();
}
ActionPtr ProgressTo::clone() const {
    return create(getDuration(), to_);
}

// ---------------------------------------------------------------- Sequence

std::shared_ptr<Sequence> Sequence::create(std::vector<FiniteActionPtr> actions) {
    return std::make_shared<Sequence>(ActionTokenSource::get(),
                                      withoutEmpty(std::move(actions), "Sequence"));
}

// The base is initialised before the members, so the durations are summed before the vector is
// moved away; the body must then use actions_. Durations 1, 2 and 0.5 give starts of 0, 1 and 3
// and a total of 3.5.
Sequence::Sequence(ActionToken, std::vector<FiniteActionPtr> actions)
    : ActionInterval(sumOfDurations(actions)), actions_(std::move(actions)) {
    starts_.reserve(actions_.size());
    double at = 0;
    for (const auto& a : actions_) {
        starts_.push_back(at);
        at += a->getDuration();
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No child is started here. update() starts each one when its time comes, so a by-action
    // builds on the values its predecessors left.
    current_ = 0;
    currentStarted_ = false;
}

// Plays every child that the time has reached, so one long frame can finish several. With
// durations 1 and 2, t = 0.5 is time 1.5: the first child gets update(1) and stop(), then the
// second starts and gets (1.5 - 1) / 2 = 0.25. A child whose end falls between two frames still
// lands on its end value.
void Sequence::update(double t) {
    if (target_ == nullptr) return;
    const ActionPtr keep = shared_from_this();
    const uint64_t run = runId();
    const double now = t * getDuration();
    while (current_ < actions_.size()) {
        FiniteTimeAction& child = *actions_[current_];
        const double start = starts_[current_];
        const double length = child.getDuration();
        if (!currentStarted_) {
            // The first child starts at once, so an ease's undershoot below 0 reaches it.
            if (current_ > 0 && now < start - kActionTimeEpsilon) return;
            // Set before the call, so that if the child's start stops the sequence, stop() passes
            // on to that child.
            currentStarted_ = true;
            child.startWithTarget(target_);
            if (!stillRunning(run)) return;
        }
        const bool last = current_ + 1 == actions_.size();
        const bool reached = now >= start + length - kActionTimeEpsilon;
        // A child in the middle ends as soon as its time is up. The last one waits for t = 1, so
        // that an ease's overshoot reaches it: with durations 1 and 1, t = 1.05 gives it 1.1. A
        // last child without length has no fraction to overshoot and ends when reached.
        const bool finish = reached && (!last || length <= 0 || isEnd(t));
        if (!finish) {
            // A first child without length can get here when an ease dips below 0; it has no
            // fraction to receive and waits.
            if (length > 0) child.update((now - start) / length);
            return;
        }
        child.update(1);
        // If the child's last update stopped or restarted the sequence, current_ belongs to
        // another run and must not be advanced.
        if (!stillRunning(run)) return;
        child.stop();
        ++current_;
        currentStarted_ = false;
    }
}

// Only the child in progress needs stopping: earlier ones were stopped by update() and later ones
// never started. Clearing the flag keeps a second stop() from reaching the child again.
void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

ActionPtr Sequence::clone() const {
    return create(cloneAll(actions_));
}

// ---------------------------------------------------------------- Spawn

std::shared_ptr<Spawn> Spawn::create(std::vector<FiniteActionPtr> actions) {
    return std::make_shared<Spawn>(ActionTokenSource::get(),
                                   withoutEmpty(std::move(actions), "Spawn"));
}

Spawn::Spawn(ActionToken, std::vector<FiniteActionPtr> actions)
    : ActionInterval(longestDuration(actions)), actions_(std::move(actions)) {}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Reset before any child starts, because a child's start may lead to stop(), which reads these
    // flags.
    finished_.assign(actions_.size(), false);
    const uint64_t run = runId();
    for (const auto& a : actions_) {
        // All children start before the first update, so they capture the same initial values. Two
        // that set the same property do not add up: while both run, the later one in the list
        // overwrites the earlier.
        a->startWithTarget(target);
        if (!stillRunning(run)) return;
    }
}

// Each child gets its own fraction of the shared time. With durations 1 and 2, t = 0.6 is time
// 1.2: the shorter child ends with update(1), and the longer gets 1.2 / 2 = 0.6. Finished children
// are skipped from then on, even if an ease moves time back.
void Spawn::update(double t) {
    if (target_ == nullptr) return;
    const ActionPtr keep = shared_from_this();
    const uint64_t run = runId();
    const double total = getDuration();
    const double now = t * total;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction& child = *actions_[i];
        const double length = child.getDuration();
        // The longest children follow t all the way, overshoot included.
        const bool longest = length >= total - kActionTimeEpsilon;
        // A shorter child ends once its length has passed. The longest must not end on an
        // overshoot above 1 and waits for t = 1 itself; children within the epsilon of the total
        // count as longest too.
        const bool finish = longest ? isEnd(t) : now >= length - kActionTimeEpsilon;
        if (finish) {
            child.update(1);
            if (!stillRunning(run)) return;
            child.stop();
            finished_[i] = true;
        } else if (length > 0) {
            child.update(now / length);
            if (!stillRunning(run)) return;
        }
    }
}

// Stops only the children still running. The size check covers finished_ being empty, as it is
// until the first start, and marking everything finished keeps a repeated stop() from reaching
// them again.
void Spawn::stop() {
    if (target_ != nullptr) {
        for (size_t i = 0; i < actions_.size() && i < finished_.size(); ++i) {
            if (!finished_[i]) actions_[i]->stop();
        }
    }
    finished_.assign(actions_.size(), true);
    ActionInterval::stop();
}

ActionPtr Spawn::clone() const {
    return create(cloneAll(actions_));
}

// ---------------------------------------------------------------- Repeat

std::shared_ptr<Repeat> Repeat::create(FiniteActionPtr action, unsigned times) {
    if (!action) logError("Repeat: no action given");
    return std::make_shared<Repeat>(ActionTokenSource::get(), std::move(action), times);
}

// The base reads the parameter before it is moved; times_ is declared after action_ and must test
// the member, since the parameter is empty by then. Without an action both the duration and the
// count are 0.
Repeat::Repeat(ActionToken, FiniteActionPtr action, unsigned times)
    : ActionInterval(action ? action->getDuration() * times : 0),
      action_(std::move(action)),
      times_(action_ ? times : 0) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    roundStarted_ = false;
}

// Counts in rounds: the whole part of t * times_ says how many are over, the rest is the fraction
// of the present one. With 4 times, t = 0.6 is 2.4 rounds, so two rounds are finished and the
// third gets 0.4. Each round's start reads the node afresh.
void Repeat::update(double t) {
    if (target_ == nullptr || !action_) return;
    const ActionPtr keep = shared_from_this();
    const uint64_t run = runId();
    const double rounds = t * times_;
    const double length = action_->getDuration();
    while (done_ < times_) {
        if (!roundStarted_) {
            roundStarted_ = true;
            action_->startWithTarget(target_);
            if (!stillRunning(run)) return;
        }
        const bool last = done_ + 1 == times_;
        const bool reached = rounds >= done_ + 1 - kActionTimeEpsilon;
        // The last round waits for t = 1 so that overshoot reaches it: with 4 times, t = 1.05 is
        // 4.2 rounds and gives it 1.2. Rounds without length end as soon as they are reached, so
        // at t = 1 all of them run in one update.
        const bool finish = last ? isEnd(t) || (length <= 0 && reached) : reached;
        if (!finish) {
            if (length > 0) action_->update(rounds - done_);
            return;
        }
        action_->update(1);
        if (!stillRunning(run)) return;
        action_->stop();
        ++done_;
        roundStarted_ = false;
    }
}

// Between rounds the action has already been stopped by update(), so it is stopped here only while
// a round is open.
void Repeat::stop() {
    if (roundStarted_ && action_) action_->stop();
    roundStarted_ = false;
    ActionInterval::stop();
}

ActionPtr Repeat::clone() const {
    return create(action_ ? action_->cloneFinite() : nullptr, times_);
}

// ---------------------------------------------------------------- RepeatForever

std::shared_ptr<RepeatForever> RepeatForever::create(IntervalActionPtr action) {
    if (!action) logError("RepeatForever: no action given");
    return std::make_shared<RepeatForever>(ActionTokenSource::get(), std::move(action));
}

RepeatForever::RepeatForever(ActionToken, IntervalActionPtr action) : action_(std::move(action)) {}

void RepeatForever::startWithTarget(Node* target) {
    // Changing the id tells a step() still on the call stack that its run is over, even though a
    // restart leaves target_ set.
    ++runId_;
    Action::startWithTarget(target);
    if (action_) action_->startWithTarget(target);
}

// Steps the inner action and, when a round ends, carries the surplus into the next, so rounds do
// not drift. With a length of 1 and 1.3 elapsed, the next round is stepped by 0.3 in the same
// frame.
void RepeatForever::step(double dt) {
    if (target_ == nullptr || !action_) return;
    const ActionPtr keep = shared_from_this();
    const uint64_t run = runId_;
    auto running = [&] { return target_ != nullptr && runId_ == run; };
    action_->step(dt);
    if (!running()) return;
    unsigned rounds = 0;
    while (action_->isDone()) {
        const double length = action_->getDuration();
        double over = std::max(0.0, action_->getElapsed() - length);
        action_->stop();
        action_->startWithTarget(target_);
        // A round without length would be done again at once and the loop would never end. Leaving
        // it started but not stepped gives one round per frame.
        if (length <= kActionTimeEpsilon) return;
        // A frame far longer than the round: skip whole rounds rather than hang.
        if (++rounds >= kMaxRoundsPerFrame) over = std::fmod(over, length);
        action_->step(over);
        if (!running()) return;
    }
}

void RepeatForever::stop() {
    // Makes a step() in progress leave its loop when the inner action caused this stop; otherwise
    // it could start another round.
    ++runId_;
    if (target_ != nullptr && action_) action_->stop();
    Action::stop();
}

ActionPtr RepeatForever::clone() const {
    // The cast is unchecked: it relies on clone() of an interval action returning an interval
    // action, a rule that every such class must keep.
    return create(action_ ? std::static_pointer_cast<ActionInterval>(action_->clone()) : nullptr);
}

// ---------------------------------------------------------------- Speed

std::shared_ptr<Speed> Speed::create(IntervalActionPtr action, double speed) {
    if (!action) logError("Speed: no action given");
    return std::make_shared<Speed>(ActionTokenSource::get(), std::move(action), speed);
}

// Goes through setSpeed() for its check. An invalid value leaves the member's default, so a Speed
// created with -2 runs at 1.
Speed::Speed(ActionToken, IntervalActionPtr action, double speed) : action_(std::move(action)) {
    setSpeed(speed);
}

// Zero is allowed and freezes the inner action. A rejected value during a run leaves the present
// speed in force.
void Speed::setSpeed(double speed) {
    if (!std::isfinite(speed) || speed < 0) {
        logError("Speed: speed %f is invalid; ignored", speed);
        return;
    }
    speed_ = speed;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (action_) action_->startWithTarget(target);
}

void Speed::step(double dt) {
    if (target_ == nullptr || !action_) return;
    const ActionPtr keep = shared_from_this();
    // Only the time of this step is scaled, so a new speed applies from the next step on and the
    // progress already made does not jump. At speed 2, a dt of 0.02 advances the inner action by
    // 0.04.
    action_->step(dt * speed_);
}

bool Speed::isDone() const {
    // Without an action it counts as done at once, so it does not stay running with nothing to do.
    return !action_ || action_->isDone();
}

void Speed::stop() {
    // The inner action is stopped before the base stop(), while target_ still tells whether a run
    // is on.
    if (target_ != nullptr && action_) action_->stop();
    Action::stop();
}

ActionPtr Speed::clone() const {
    return create(action_ ? std::static_pointer_cast<ActionInterval>(action_->clone()) : nullptr,
                  speed_);
}

}  // namespace engine
