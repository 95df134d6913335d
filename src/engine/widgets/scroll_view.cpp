/*
 * Shows an inner container through a clipped view and scrolls by moving that container. Child and
 * layout calls are forwarded to it, and its offset normally lies between minOffset(), where the
 * top and right edges show, and (0, 0), where the bottom and left edges show. Touches arrive from
 * the view's own handlers and from children through interceptTouchEvent; both feed beginDrag,
 * dragTo and releaseDrag, and a release may lead to a glide, a spring back or a scroll requested
 * during the drag. One motion at a time runs on the scheduler, stepped by stepMotion. Scrolling
 * goes through moveContainer, which fires the events, while resizing and placeContainer set the
 * position silently. Listeners may release the view at any event, so a false result from
 * fireEvent, moveContainer or dragTo means the caller must return without touching the view again.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/widgets/scroll_view_watch.h"

namespace engine {

namespace {

// Slack for comparing offsets as well as times in seconds, so it has to stay tiny on both scales.
constexpr double kEpsilon = 1e-6;
// The inner container keeps its place under every child the program adds.
constexpr int kInnerZ = 0;

// Infinities pass: they still compare, so a later clamp brings them to an edge, whereas NaN would
// go through std::clamp unchanged.
bool isNumber(const Vec2& v) {
    return !std::isnan(v.x) && !std::isnan(v.y);
}

// NaN comes out as NaN and is turned away later by the isNumber checks in jumpToOffset and
// startAutoScroll.
double clampPercent(double percent) {
    return std::clamp(percent, 0.0, 100.0);
}

double easeOutCubic(double p) {
    const double q = 1 - p;
    return 1 - q * q * q;
}

const char* directionName(ScrollView::Direction d) {
    switch (d) {
        case ScrollView::Direction::NONE:
            return "none";
        case ScrollView::Direction::VERTICAL:
            return "vertical";
        case ScrollView::Direction::HORIZONTAL:
            return "horizontal";
        case ScrollView::Direction::BOTH:
            return "both";
    }
    return "?";
}

// Past an edge the content moves at half the finger's pace: finger offsets map to content
// offsets one to one inside [lo, hi] and at half rate outside, which keeps a drag out and back
// returning to the same place.
double resist(double finger, double lo, double hi) {
    // With hi = 0, a finger offset of 40 puts the content at 20.
    if (finger > hi) return hi + (finger - hi) / 2;
    if (finger < lo) return lo - (lo - finger) / 2;
    return finger;
}

// Exact inverse of resist for the same lo and hi: with hi = 0, content at 20 stands for a finger
// offset of 40. The two rates must change together, or the content would jump at each move past an
// edge.
double unresist(double offset, double lo, double hi) {
    if (offset > hi) return hi + (offset - hi) * 2;
    if (offset < lo) return lo - (lo - offset) * 2;
    return offset;
}

// The static is built on first use, so the hooks can be set during start-up whatever the
// initialization order of other globals.
ScrollViewServices& services() {
    static ScrollViewServices hooks;
    return hooks;
}

}  // namespace

void setScrollViewServices(ScrollViewServices hooks) {
    services() = std::move(hooks);
}

const ScrollViewServices& getScrollViewServices() {
    return services();
}

// Returns whether the caller may carry on with the view. With no hook set, a call already in
// progress, or a view outside the running scene, nothing is told and the answer is true. After the
// hook has run, the answer is true only if the view is still live and running.
bool detail::tellScrollViewLeaving(ScrollView& view) {
    // Shared by all scroll views: a hook that causes another view to leave does not get called
    // again from inside itself.
    static bool telling = false;
    const auto scene = Director::getInstance().getRunningScene();
    if (!services().leaving || telling || !view.isRunning() || !scene ||
        view.getScene() != scene.get()) {
        return true;
    }
    // The hook may drop the last other pointer to the view, which is still examined afterwards.
    const NodePtr keep = view.shared_from_this();
    telling = true;
    try {
        services().leaving(view);
    } catch (...) {
        // Without this reset, one throwing hook would silence the notice for the rest of the run.
        telling = false;
        throw;
    }
    telling = false;
    return isLive(keep) && view.isRunning();
}

std::shared_ptr<ScrollView> ScrollView::create() {
    auto view = make<ScrollView>();
    view->initScrollView();
    return view;
}

ScrollView::ScrollView() : inner_(make<Layout>()) {
    setClippingEnabled(true);
    // Children of the content hand their touches on to the view through it.
    inner_->setPropagateTouchEvents(true);
    // Held until it is attached (a view made without create() attaches on first use).
    inner_->retain();
}

ScrollView::~ScrollView() = default;

// Kept out of the constructor because attaching adds a child to the view, and shared_from_this()
// works only once a shared_ptr owns the object.
void ScrollView::initScrollView() {
    attachInner();
    setTouchEnabled(true);
}

// Does its work once, so any method that needs the container in place can call it first. The
// container is grown to at least the view's size on each axis: a 50 x 300 container in a 100 x 100
// view becomes 100 x 300.
void ScrollView::attachInner() {
    if (innerAttached_ || isReleased()) return;
    // Set before the calls below, so that a path leading back here returns at once instead of
    // attaching twice.
    innerAttached_ = true;
    inner_->setContentSize(
        Size{std::max(inner_->getContentSize().width, getContentSize().width),
             std::max(inner_->getContentSize().height, getContentSize().height)});
    // The base version is named on purpose: this class's own addChild would refuse the inner
    // container. The constructor's reference may be given up only after this call.
    Layout::addChild(inner_, kInnerZ);
    inner_->release();  // the view holds it now
}

void ScrollView::onRelease() {
    Layout::onRelease();
    // A view that was never attached still owns the reference taken in the constructor; after
    // attaching, that reference is already gone.
    if (!innerAttached_ && !inner_->isReleased()) inner_->release();
}

const LayoutPtr& ScrollView::getInnerContainer() {
    attachInner();
    return inner_;
}

std::string ScrollView::describe() const {
    std::string out = Layout::describe();
    if (!out.empty()) out += ' ';
    out += std::string("scroll=") + directionName(direction_);
    return out;
}

// ---------------------------------------------------------------- sizes

void ScrollView::setContentSize(const Size& size, SourceLocation where) {
    const Size oldView = getContentSize();
    Layout::setContentSize(size, where);
    if (!inner_) return;
    resizeKeepingTop(oldView, inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    // A NaN or infinite size would spread into minOffset() and from there into every clamped
    // position.
    if (!std::isfinite(size.width) || !std::isfinite(size.height)) {
        logError("ScrollView: inner container size (%g, %g) is not a size", size.width,
                 size.height);
        return;
    }
    // Must come before the old size is read, since attaching can itself enlarge the container.
    attachInner();
    const Size oldInner = inner_->getContentSize();
    inner_->setContentSize(size);
    resizeKeepingTop(getContentSize(), oldInner);
}

// Called after either size has changed, with the sizes from before. It first restores the rule
// that the container is never smaller than the view, then moves the content. Only y is shifted, so
// the left edge stays put unless clamping moves it.
void ScrollView::resizeKeepingTop(const Size& oldView, const Size& oldInner) {
    const Size view = getContentSize();
    const Size asked = inner_->getContentSize();
    const Size inner{std::max(asked.width, view.width), std::max(asked.height, view.height)};
    if (inner != asked) inner_->setContentSize(inner);
    // The content's top edge keeps its distance from the view's top edge.
    const double shift = (view.height - oldView.height) - (inner.height - oldInner.height);
    const Vec2 delta{0, shift};
    Vec2 offset = inner_->getPosition() + delta;
    if (motion_.kind != MotionKind::None) {
        // A running motion follows the content it was moving.
        motion_.from = motion_.from + delta;
        // The end point is clamped to the new range but the current position is not, so a spring
        // back from beyond an edge goes on smoothly.
        motion_.to = clampOffset(motion_.to + delta);
    } else if (!drag_.active) {
        // During a drag the offset is left unclamped, so content does not jump under the finger;
        // onDragReleased brings it back.
        offset = clampOffset(offset);
    }
    inner_->setPosition(offset);
}

// The lowest offset on each axis: a view 100 high with a container 300 high gives -200. It is
// never above 0, which keeps the clamp range [lo, 0] valid even when the content is smaller than
// the view.
Vec2 ScrollView::minOffset() const {
    const Size view = getContentSize();
    const Size inner = inner_->getContentSize();
    return {std::min(0.0, view.width - inner.width), std::min(0.0, view.height - inner.height)};
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    const Vec2 lo = minOffset();
    return {std::clamp(offset.x, lo.x, 0.0), std::clamp(offset.y, lo.y, 0.0)};
}

bool ScrollView::isOutOfRange(const Vec2& offset) const {
    const Vec2 c = clampOffset(offset);
    return std::abs(c.x - offset.x) > kEpsilon || std::abs(c.y - offset.y) > kEpsilon;
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
}

bool ScrollView::scrollsX() const {
    return direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
}

bool ScrollView::scrollsY() const {
    return direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
}

Vec2 ScrollView::alongDirection(const Vec2& v) const {
    return {scrollsX() ? v.x : 0, scrollsY() ? v.y : 0};
}

Vec2 ScrollView::toFingerOffset(const Vec2& offset) const {
    if (!bounce_) return offset;
    const Vec2 lo = minOffset();
    return {unresist(offset.x, lo.x, 0), unresist(offset.y, lo.y, 0)};
}

// Turns the finger's position into the content's. With bounce off there is no room past the edges,
// so the result is clamped instead of slowed.
Vec2 ScrollView::fromFingerOffset(const Vec2& finger) const {
    if (!bounce_) return clampOffset(finger);
    const Vec2 lo = minOffset();
    return {resist(finger.x, lo.x, 0), resist(finger.y, lo.y, 0)};
}

// Pending layout can change the container's size and so minOffset(). Methods that compute a target
// from the sizes call this first, or they would aim at an outdated edge.
void ScrollView::flushLayout() {
    attachInner();
    if (isLayoutDirty()) forceDoLayout();
}

void ScrollView::doLayout() {
    Layout::doLayout();  // the view's own children: only the inner container
    inner_->forceDoLayout();
}

// ---------------------------------------------------------------- children

void ScrollView::addChild(const NodePtr& child, int localZOrder) {
    // Attaching first puts the container in place before it receives content.
    attachInner();
    if (child == inner_) {
        logError("ScrollView: the inner container cannot be added again");
        return;
    }
    inner_->addChild(child, localZOrder);
}

// Content is removed from the inner container, and any other node is handed to the base class. The
// container itself is refused, because the rest of the class relies on having it.
void ScrollView::removeChild(const Node* child, bool cleanup) {
    if (child == nullptr) return;
    if (child == inner_.get()) {
        logError("ScrollView: the inner container cannot be removed");
        return;
    }
    if (child->getParent() == inner_.get()) {
        inner_->removeChild(child, cleanup);
    } else {
        Layout::removeChild(child, cleanup);
    }
}

// Empties the content only; the inner container stays attached.
void ScrollView::removeAllChildren(bool cleanup) {
    inner_->removeAllChildren(cleanup);
}

void ScrollView::removeChildByTag(int tag, bool cleanup) {
    // Going through removeChild keeps the guard on the inner container and picks the right parent.
    if (auto c = getChildByTag(tag)) removeChild(c.get(), cleanup);
}

void ScrollView::removeChildByName(std::string_view name, bool cleanup) {
    if (auto c = getChildByName(name)) removeChild(c.get(), cleanup);
}

void ScrollView::setLayoutType(Type type) {
    inner_->setLayoutType(type);
}

Layout::Type ScrollView::getLayoutType() const {
    return inner_->getLayoutType();
}

void ScrollView::setLayoutParameter(const NodePtr& child, LayoutParameterPtr parameter) {
    if (child && child->getParent() == inner_.get()) {
        inner_->setLayoutParameter(child, std::move(parameter));
    } else {
        Layout::setLayoutParameter(child, std::move(parameter));
    }
}

LayoutParameterPtr ScrollView::getLayoutParameter(const Node* child) const {
    if (child != nullptr && child->getParent() == inner_.get()) {
        return inner_->getLayoutParameter(child);
    }
    return Layout::getLayoutParameter(child);
}

// ---------------------------------------------------------------- events

bool ScrollView::fireEvent(EventType type) {
    if (!callback_) return true;
    NodePtr keep = shared_from_this();
    // Replacing callback_ during the call would otherwise destroy the function that is running.
    EventCallback cb = callback_;  // the listener may replace itself
    cb(this, type);
    return isLive(keep);
}

// Moves without clamping and then fires SCROLLING, the edge events and CONTAINER_MOVED, in that
// order. An unchanged offset fires nothing. The position is read anew for each edge because a
// listener may have moved the content.
bool ScrollView::moveContainer(const Vec2& offset) {
    if (offset == inner_->getPosition()) return true;
    inner_->setPosition(offset);
    if (!fireEvent(EventType::SCROLLING)) return false;
    const Vec2 lo = minOffset();
    if (scrollsY()) {
        // The lowest y shows the top of the content. Positions beyond an edge count too, so these
        // events repeat during a drag past it, and when the height fits the view (lo.y = 0) offset
        // 0 reports both top and bottom.
        if (inner_->getPositionY() <= lo.y + kEpsilon && !fireEvent(EventType::SCROLL_TO_TOP)) {
            return false;
        }
        if (inner_->getPositionY() >= -kEpsilon && !fireEvent(EventType::SCROLL_TO_BOTTOM)) {
            return false;
        }
    }
    if (scrollsX()) {
        if (inner_->getPositionX() >= -kEpsilon && !fireEvent(EventType::SCROLL_TO_LEFT)) {
            return false;
        }
        if (inner_->getPositionX() <= lo.x + kEpsilon && !fireEvent(EventType::SCROLL_TO_RIGHT)) {
            return false;
        }
    }
    return fireEvent(EventType::CONTAINER_MOVED);
}

// Closes the session that dragTo opened with SCROLLING_BEGAN, once neither a finger nor a motion
// is left. Without an open session it does nothing, so jumps made by the program alone fire no
// SCROLLING_ENDED.
void ScrollView::endScrollIfIdle() {
    if (!session_ || drag_.active || motion_.kind != MotionKind::None) return;
    // Cleared before the event, so a listener that jumps or scrolls cannot end the same session
    // twice.
    session_ = false;
    fireEvent(EventType::SCROLLING_ENDED);
}

// Unlike jumpToOffset this does not clamp, so the content may be placed beyond its edges.
void ScrollView::setInnerContainerPosition(const Vec2& position) {
    if (!isNumber(position)) {
        logError("ScrollView: inner container position is not a number");
        return;
    }
    attachInner();
    if (isHeld()) return;  // the finger has the content
    stopMotion();
    if (!moveContainer(position)) return;
    endScrollIfIdle();
}

// Sets the offset with no events, no clamping and no effect on a running motion, which will
// overwrite it at its next step.
void ScrollView::placeContainer(const Vec2& offset) {
    attachInner();
    inner_->setPosition(offset);
}

// ---------------------------------------------------------------- jumps and scrolls

void ScrollView::jumpToOffset(const Vec2& offset) {
    if (!isNumber(offset)) {
        logError("ScrollView: jump to an offset or percentage that is not a number");
        return;
    }
    flushLayout();
    if (isHeld()) return;  // the finger has the content
    stopMotion();
    if (!moveContainer(clampOffset(offset))) return;
    endScrollIfIdle();
}

void ScrollView::jumpToTop() {
    flushLayout();
    jumpToOffset({inner_->getPositionX(), minOffset().y});
}

void ScrollView::jumpToBottom() {
    flushLayout();
    jumpToOffset({inner_->getPositionX(), 0});
}

void ScrollView::jumpToLeft() {
    flushLayout();
    jumpToOffset({0, inner_->getPositionY()});
}

void ScrollView::jumpToRight() {
    flushLayout();
    jumpToOffset({minOffset().x, inner_->getPositionY()});
}

void ScrollView::jumpToTopLeft() {
    flushLayout();
    jumpToOffset({0, minOffset().y});
}

void ScrollView::jumpToTopRight() {
    flushLayout();
    jumpToOffset(minOffset());
}

void ScrollView::jumpToBottomLeft() {
    jumpToOffset({0, 0});
}

void ScrollView::jumpToBottomRight() {
    flushLayout();
    jumpToOffset({minOffset().x, 0});
}

void ScrollView::jumpToPercentVertical(double percent) {
    flushLayout();
    // Percent counts from the top, where the offset is lowest: with minOffset().y = -200, 25
    // percent gives -200 * 0.75 = -150.
    jumpToOffset({inner_->getPositionX(), minOffset().y * (1 - clampPercent(percent) / 100)});
}

void ScrollView::jumpToPercentHorizontal(double percent) {
    flushLayout();
    // Percent counts from the left, where the offset is 0, so nothing is inverted: with
    // minOffset().x = -200, 25 percent gives -50.
    jumpToOffset({minOffset().x * clampPercent(percent) / 100, inner_->getPositionY()});
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
    flushLayout();
    const Vec2 lo = minOffset();
    jumpToOffset(
        {lo.x * clampPercent(percent.x) / 100, lo.y * (1 - clampPercent(percent.y) / 100)});
}

void ScrollView::scrollToTop(double time, bool attenuated) {
    flushLayout();
    startAutoScroll({inner_->getPositionX(), minOffset().y}, time, attenuated);
}

void ScrollView::scrollToBottom(double time, bool attenuated) {
    flushLayout();
    startAutoScroll({inner_->getPositionX(), 0}, time, attenuated);
}

void ScrollView::scrollToLeft(double time, bool attenuated) {
    flushLayout();
    startAutoScroll({0, inner_->getPositionY()}, time, attenuated);
}

void ScrollView::scrollToRight(double time, bool attenuated) {
    flushLayout();
    startAutoScroll({minOffset().x, inner_->getPositionY()}, time, attenuated);
}

void ScrollView::scrollToTopLeft(double time, bool attenuated) {
    flushLayout();
    startAutoScroll({0, minOffset().y}, time, attenuated);
}

void ScrollView::scrollToTopRight(double time, bool attenuated) {
    flushLayout();
    startAutoScroll(minOffset(), time, attenuated);
}

void ScrollView::scrollToBottomLeft(double time, bool attenuated) {
    startAutoScroll({0, 0}, time, attenuated);
}

void ScrollView::scrollToBottomRight(double time, bool attenuated) {
    flushLayout();
    startAutoScroll({minOffset().x, 0}, time, attenuated);
}

void ScrollView::scrollToPercentVertical(double percent, double time, bool attenuated) {
    flushLayout();
    startAutoScroll({inner_->getPositionX(), minOffset().y * (1 - clampPercent(percent) / 100)},
                    time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(double percent, double time, bool attenuated) {
    flushLayout();
    startAutoScroll({minOffset().x * clampPercent(percent) / 100, inner_->getPositionY()}, time,
                    attenuated);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, double time, bool attenuated) {
    flushLayout();
    const Vec2 lo = minOffset();
    startAutoScroll(
        {lo.x * clampPercent(percent.x) / 100, lo.y * (1 - clampPercent(percent.y) / 100)}, time,
        attenuated);
}

double ScrollView::getScrolledPercentVertical() const {
    const double lo = minOffset().y;
    // Content that fits has no range to divide by and reports 0.
    if (lo > -kEpsilon) return 0;
    // With lo = -200 and the content at -50, this is (1 - 0.25) * 100 = 75. Clamping hides any
    // stretch beyond an edge.
    return std::clamp((1 - inner_->getPositionY() / lo) * 100, 0.0, 100.0);
}

double ScrollView::getScrolledPercentHorizontal() const {
    const double lo = minOffset().x;
    if (lo > -kEpsilon) return 0;
    return std::clamp(inner_->getPositionX() / lo * 100, 0.0, 100.0);
}

void ScrollView::stopAutoScroll() {
    stopMotion();
}

// Runs a timed scroll, or completes it on the spot for a time of 0 or less. onDone is called only
// when the scroll completes: one that is stopped or replaced loses it without a call.
void ScrollView::startAutoScroll(const Vec2& offset, double time, bool attenuated,
                                 std::function<void()> onDone) {
    attachInner();
    if (!isNumber(offset) || std::isnan(time)) {
        logError("ScrollView: scroll to an offset or over a time that is not a number");
        return;
    }
    if (isHeld()) {
        // Run from where the finger lets go of the content.
        heldScroll_ = HeldScroll{offset, time, attenuated, std::move(onDone)};
        return;
    }
    const Vec2 target = clampOffset(offset);
    if (time <= 0) {
        stopMotion();
        // Same order as finishMotion: the move, AUTOSCROLL_ENDED, onDone, then the end of the
        // session.
        if (!moveContainer(target) || !fireEvent(EventType::AUTOSCROLL_ENDED)) return;
        // onDone may release the view, so it is kept in memory and checked before it is used
        // again.
        NodePtr keep = shared_from_this();
        if (onDone) onDone();
        if (isLive(keep)) endScrollIfIdle();
        return;
    }
    Motion m;
    m.kind = MotionKind::Auto;
    m.from = inner_->getPosition();
    m.to = target;
    m.duration = time;
    m.eased = attenuated;
    m.onDone = std::move(onDone);
    runMotion(std::move(m));
}

// ---------------------------------------------------------------- motion on the clock

void ScrollView::runMotion(Motion motion) {
    stopMotion();
    motion_ = std::move(motion);
    ++motionGeneration_;
    if (update_ == 0) update_ = scheduleUpdate([this](double dt) { stepMotion(dt); });
}

// Ends the motion silently, with neither AUTOSCROLL_ENDED nor onDone. A non-zero update_ goes
// together with a running motion, so both are cleared here.
void ScrollView::stopMotion() {
    if (motion_.kind == MotionKind::None) return;
    motion_ = Motion{};
    ++motionGeneration_;
    if (update_ != 0) {
        unschedule(update_);
        update_ = 0;
    }
}

// Divides by the velocity's length, so it must not be zero; onDragReleased calls this only at
// kMinInertiaSpeed or above. The cap limits the speed but keeps the direction.
void ScrollView::startInertia(const Vec2& velocity) {
    const double speed = std::min(velocity.length(), kMaxInertiaSpeed);
    Motion m;
    m.kind = MotionKind::Inertia;
    m.from = inner_->getPosition();
    m.heading = velocity * (1 / velocity.length());
    m.speed = speed;
    // The time at which constant deceleration brings the speed to zero.
    m.duration = speed / kInertiaDeceleration;
    runMotion(std::move(m));
}

void ScrollView::startBounceBack() {
    const Vec2 here = inner_->getPosition();
    const Vec2 target = clampOffset(here);
    Motion m;
    m.kind = MotionKind::BounceBack;
    m.from = here;
    m.to = target;
    m.duration = kBounceBackTime;
    m.eased = true;
    // Started before the events, so a listener can stop or replace the spring back. The generation
    // check in the loop then skips the remaining edges.
    runMotion(std::move(m));
    const uint64_t generation = motionGeneration_;
    const Vec2 lo = minOffset();
    const std::pair<bool, EventType> edges[] = {
        {here.y < lo.y - kEpsilon, EventType::BOUNCE_TOP},
        {here.y > kEpsilon, EventType::BOUNCE_BOTTOM},
        {here.x > kEpsilon, EventType::BOUNCE_LEFT},
        {here.x < lo.x - kEpsilon, EventType::BOUNCE_RIGHT},
    };
    for (const auto& [beyond, type] : edges) {
        if (!beyond) continue;
        if (!fireEvent(type) || generation != motionGeneration_) return;
    }
}

void ScrollView::stepMotion(double dt) {
    if (motion_.kind == MotionKind::None) return;
    motion_.elapsed += dt;
    Vec2 target;
    bool done = false;
    if (motion_.kind == MotionKind::Inertia) {
        const double t = std::min(motion_.elapsed, motion_.duration);
        // Distance under constant deceleration, v * t - a * t * t / 2. Capping t at the duration
        // keeps the glide from running backwards after it has stopped.
        const double travelled = motion_.speed * t - kInertiaDeceleration * t * t / 2;
        target = motion_.from + motion_.heading * travelled;
        done = motion_.elapsed >= motion_.duration - kEpsilon;
        if (bounce_) {
            // Over an edge the glide ends and the spring back takes over.
            if (isOutOfRange(target)) done = true;
        } else {
            // Each axis stops at its edge; the glide ends when every axis it moves on has.
            const Vec2 c = clampOffset(target);
            // An axis without movement counts as stopped. A diagonal glide that reaches one edge
            // therefore slides on along it until the other axis is stopped too.
            const bool pinnedX = motion_.heading.x == 0 || c.x != target.x;
            const bool pinnedY = motion_.heading.y == 0 || c.y != target.y;
            if (pinnedX && pinnedY) done = true;
            target = c;
        }
    } else {
        const double p = std::min(1.0, motion_.elapsed / motion_.duration);
        done = motion_.elapsed >= motion_.duration - kEpsilon;
        // The last step uses the end point itself, so rounding cannot leave the content just short
        // of it.
        target = done ? motion_.to
                      : motion_.from +
                            (motion_.to - motion_.from) * (motion_.eased ? easeOutCubic(p) : p);
    }
    const uint64_t generation = motionGeneration_;
    if (!moveContainer(target)) return;
    if (generation != motionGeneration_) return;  // a listener started or stopped a motion
    if (done) finishMotion();
}

// A glide that ended beyond an edge turns into a spring back without AUTOSCROLL_ENDED, which then
// fires once, when the spring back finishes.
void ScrollView::finishMotion() {
    const MotionKind kind = motion_.kind;
    if (kind == MotionKind::Inertia && bounce_ && isOutOfRange(inner_->getPosition())) {
        startBounceBack();
        return;
    }
    // Taken out before stopMotion(), which resets motion_ and would discard it.
    std::function<void()> onDone = std::move(motion_.onDone);
    stopMotion();
    if (!fireEvent(EventType::AUTOSCROLL_ENDED)) return;
    NodePtr keep = shared_from_this();
    if (onDone) {
        onDone();
        if (!isLive(keep)) return;
    }
    endScrollIfIdle();
}

// Drops the motion, drag, waiting scroll and session without firing events, then lets the base
// class clean up.
void ScrollView::cleanup() {
    stopMotion();
    drag_ = Drag{};
    heldScroll_.reset();
    session_ = false;
    Layout::cleanup();
}

// ---------------------------------------------------------------- dragging

bool ScrollView::isHeld() const {
    return drag_.active && EventDispatcher::getInstance().isTouchInProgress(drag_.touchId);
}

bool ScrollView::canDrag() const {
    return isTouchEnabled() && isEnabled() && direction_ != Direction::NONE;
}

bool ScrollView::overflowsX() const {
    return scrollsX() && minOffset().x < 0;
}

bool ScrollView::overflowsY() const {
    return scrollsY() && minOffset().y < 0;
}

Vec2 ScrollView::alongDrag(const Vec2& v) const {
    const Vec2 along = alongDirection(v);
    return {drag_.alongX ? along.x : 0, drag_.alongY ? along.y : 0};
}

// Takes the touch unless another finger still holds the content. sender is the widget that
// reported the touch, or null when there is none; the scroll views between it and this one decide
// which axes remain.
void ScrollView::beginDrag(const Touch& touch, const Widget* sender) {
    // A drag whose end never reached the view (its listener went with touch switched off) is
    // over once its finger is.
    if (drag_.active && (touch.id == drag_.touchId ||
                         !EventDispatcher::getInstance().isTouchInProgress(drag_.touchId))) {
        drag_.active = false;
    }
    if (drag_.active || !canDrag()) return;
    attachInner();
    // An inner view that scrolls along an axis keeps that axis of the drag to itself.
    bool alongX = true, alongY = true;
    for (const Node* n = sender; n != nullptr && n != this; n = n->getParent()) {
        const auto* inner = dynamic_cast<const ScrollView*>(n);
        if (inner == nullptr || !inner->canDrag()) continue;
        // Only an inner view whose content overflows takes the axis. A horizontal list inside a
        // view that scrolls both ways leaves it the vertical part, and a list whose content fits
        // takes nothing.
        if (inner->overflowsX()) alongX = false;
        if (inner->overflowsY()) alongY = false;
    }
    if (!(alongX && scrollsX()) && !(alongY && scrollsY())) return;
    // An interrupted session stays open here; if the finger lifts without moving, onDragReleased
    // closes it.
    stopMotion();  // the finger holds the content where it is
    drag_ = Drag{};
    drag_.alongX = alongX;
    drag_.alongY = alongY;
    drag_.active = true;
    drag_.touchId = touch.id;
    drag_.lastLocation = touch.getLocation();
    drag_.startOffset = inner_->getPosition();
    drag_.samples.push_back(
        {Director::getInstance().getTime(), toFingerOffset(inner_->getPosition())});
}

// Returns false only when a listener has ended the view's life. Moves of other touches are ignored
// and return true.
bool ScrollView::dragTo(const Touch& touch) {
    if (!drag_.active || touch.id != drag_.touchId) return true;
    const Vec2 location = touch.getLocation();
    // The view may hear one move twice (its own listener and a child's report).
    if (location == drag_.lastLocation) return true;
    const Vec2 delta = alongDrag(location - drag_.lastLocation);
    drag_.lastLocation = location;
    stopMotion();
    const Vec2 here = inner_->getPosition();
    // The step is added in finger offsets, then converted back. At 20 beyond the edge, a move of
    // 10 gives 40 + 10 = 50, so the content goes to 25.
    const Vec2 target = fromFingerOffset(toFingerOffset(here) + delta);
    const double now = Director::getInstance().getTime();
    // Recorded even if the content does not move, so pushing against a fixed edge brings the
    // release speed down.
    drag_.samples.push_back({now, toFingerOffset(target)});
    // Samples older than the window matter only as the last one before it.
    while (drag_.samples.size() > 2 && drag_.samples[1].time <= now - kVelocityWindow) {
        drag_.samples.erase(drag_.samples.begin());
    }
    // The session opens with the first real movement, so a plain tap fires no SCROLLING_BEGAN.
    if (target == here) return true;
    drag_.moved = true;
    if (!session_) {
        session_ = true;
        if (!fireEvent(EventType::SCROLLING_BEGAN)) return false;
    }
    return moveContainer(target);
}

// Average speed over the last kVelocityWindow, in finger offsets, so the slowing past an edge does
// not reduce it. A finger that rested for longer than the window gives zero, because the last
// sample is then also the base.
Vec2 ScrollView::releaseVelocity() const {
    if (drag_.samples.empty()) return {};
    const double now = Director::getInstance().getTime();
    const double from = now - kVelocityWindow;
    // The offset as it stood when the window opened: the last sample at or before it, else the
    // drag's first sample (the drag is younger than the window).
    const Sample* base = &drag_.samples.front();
    for (const auto& s : drag_.samples) {
        if (s.time <= from + kEpsilon) base = &s;
    }
    // From an older base the offset had not changed by the time the window opened, so the full
    // window is the span. In a drag younger than the window, moving 6 in 0.02 s gives 300 per
    // second.
    const double span = base->time <= from + kEpsilon ? kVelocityWindow : now - base->time;
    if (span <= kEpsilon) return {};
    return (drag_.samples.back().offset - base->offset) * (1 / span);
}

void ScrollView::releaseDrag(const Touch& touch, bool cancelled) {
    if (!drag_.active || touch.id != drag_.touchId) return;
    // The lift may come at a new location, so it counts as a last move before the speed is
    // measured. A cancelled touch adds neither movement nor speed.
    if (!cancelled && !dragTo(touch)) return;
    const Vec2 velocity = cancelled ? Vec2{} : releaseVelocity();
    // Must be cleared before what follows: startAutoScroll would see the content as held and store
    // the request again, and endScrollIfIdle would not end the session.
    drag_.active = false;
    // A scroll requested during the drag takes the place of both glide and spring back.
    if (heldScroll_) {
        HeldScroll held = std::move(*heldScroll_);
        heldScroll_.reset();
        startAutoScroll(held.offset, held.time, held.attenuated, std::move(held.onDone));
        return;
    }
    onDragReleased(velocity);
}

void ScrollView::onDragReleased(const Vec2& velocity) {
    // Out of range also without bounce: the content shrank under the finger.
    if (isOutOfRange(inner_->getPosition())) {
        startBounceBack();
        return;
    }
    // drag_ keeps its other fields after the release, so moved still describes the drag that has
    // just ended.
    if (inertia_ && drag_.moved && velocity.length() >= kMinInertiaSpeed) {
        startInertia(velocity);
        return;
    }
    endScrollIfIdle();
}

void ScrollView::dropChildPress(Widget& child) {
    child.cancelPress();
}

bool ScrollView::onTouchBegan(Touch& touch, Event& event) {
    // The base handler may lead to the view's release; this pointer keeps it valid for the check
    // below. The other touch handlers do the same.
    NodePtr keep = shared_from_this();
    if (!Layout::onTouchBegan(touch, event)) return false;
    if (isLive(keep)) beginDrag(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch& touch, Event& event) {
    NodePtr keep = shared_from_this();
    Layout::onTouchMoved(touch, event);
    if (isLive(keep)) dragTo(touch);
}

void ScrollView::onTouchEnded(Touch& touch, Event& event) {
    NodePtr keep = shared_from_this();
    Layout::onTouchEnded(touch, event);
    if (isLive(keep)) releaseDrag(touch, false);
}

void ScrollView::onTouchCancelled(Touch& touch, Event& event) {
    NodePtr keep = shared_from_this();
    Layout::onTouchCancelled(touch, event);
    if (isLive(keep)) releaseDrag(touch, true);
}

// Receives the touches of widgets inside the content, which lets a drag begin on a child. Once the
// finger has gone far enough, the drag claims the touch and the child's press is cancelled.
// Layout's handling follows for each report while the view is live.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch& touch) {
    NodePtr keep = shared_from_this();
    // Read before the switch, because beginDrag and releaseDrag change the drag.
    const bool ours = drag_.active && touch.id == drag_.touchId;
    // A drag under way is seen to its end even if dragging was switched off meanwhile.
    if (canDrag() || ours) {
        switch (type) {
            case TouchEventType::BEGAN:
                // Content can extend beyond the clipped view, and a touch out there must not start
                // a drag.
                if (hitTest(touch.getLocation())) beginDrag(touch, sender);
                break;
            case TouchEventType::MOVED:
                if (!dragTo(touch)) return;
                if (ours && !drag_.claimed) {
                    // Measured from the start of the touch and only along the axes being dragged:
                    // in a vertical view a sideways move of any length leaves the child its press.
                    // Once set, the claim holds even if the finger returns.
                    const Vec2 gone = alongDrag(touch.getLocation() - touch.getStartLocation());
                    drag_.claimed = gone.length() > kChildCancelDistance;
                }
                // The child lights up again on every move while the finger is over it.
                if (ours && drag_.claimed && sender != nullptr && sender != this) {
                    dropChildPress(*sender);
                }
                break;
            case TouchEventType::ENDED:
            case TouchEventType::CANCELED:
                // Cancelled before releaseDrag, whose listeners may release the view or change its
                // content.
                if (ours && drag_.claimed && sender != nullptr && sender != this) {
                    dropChildPress(*sender);
                }
                releaseDrag(touch, type == TouchEventType::CANCELED);
                break;
        }
        if (!isLive(keep)) return;
    }
    Layout::interceptTouchEvent(type, sender, touch);
}

}  // namespace engine
