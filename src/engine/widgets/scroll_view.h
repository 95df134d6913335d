#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/layout.h"

namespace engine {

// A clipped view onto an inner container that the user drags and the program scrolls.
//
// Offset: the inner container (anchor (0, 0)) sits at getInnerContainerPosition() in the view.
// With inner height H and view height V, the top of the content shows at y = V - H (0 or
// negative) and the bottom at y = 0; the left end at x = 0 and the right end at x = V - W.
// The inner container is never smaller than the view. Resizing it keeps the content's top-left
// corner where it is in the view, then clamps the offset into range.
//
// Children: addChild / removeChild / removeAllChildren are redirected to the inner container,
// and getChildren, getChildrenCount, getChildByTag / ByName and removeChildByTag / ByName on a
// ScrollView are its own forwarding versions (Node's are not virtual): called through a Node
// reference they see the view's one real child, the inner container.
//
// Dragging: a touch that begins on the view, or on a child widget (children hand their touches
// on by default; one that turns propagation off keeps them), moves the content by the finger's
// movement along the direction (touch enabled, enabled, and a direction other than NONE). Past an
// edge with bounce on, the content follows at half the finger's movement there and springs back on
// release (kBounceBackTime, eased out); with bounce off it stops at the edge. Once the finger is
// more than kChildCancelDistance from where it started (along the scrolling axes) the view takes
// the drag over from the child: the child's press is dropped and its touch ends as CANCELED, never
// as a click. Nested views: a drag begun in an inner view that scrolls its content along an axis
// moves only the inner one along it; the outer view takes the other axis (a row of cells in a list
// scrolls sideways, the list up and down, from the same cell); a swipe of either axis so taps
// nothing and selects nothing in either list (ListView). The drag ends whatever happens under the
// finger: a child removed from the content mid-drag hands the rest of the touch to the view
// (Widget), which comes to rest within its bounds after the lift, also when the content shrank
// under the finger with bounce off.
//
// A held view stays held: while a finger holds the content (from the touch's start to its
// end), jumps and setInnerContainerPosition leave it where the finger has it, and a program
// scroll waits for the lift, then runs from where the finger left the content (the last one
// asked wins; its onDone runs after it).
//
// Inertia: the release speed v is the finger's movement over the last kVelocityWindow seconds
// of the drag divided by that time (over the whole drag when it was shorter; 0 when no time
// passed), capped at kMaxInertiaSpeed. From v >= kMinInertiaSpeed the content keeps moving and
// slows at the constant kInertiaDeceleration a: after t seconds it has travelled
// v t - a t^2 / 2, and it stops after v / a seconds, v^2 / (2 a) from where it was released.
// Reaching an edge stops it there (bounce off) or starts the spring back (bounce on).
//
// Program scrolls (scrollTo*) run over the given time on the director's clock, eased out
// (1 - (1 - p)^3 of the way at progress p) when attenuated, linear otherwise; a time of 0 or
// less moves at once. Jumps (jumpTo*) move at once. A touch, a jump or a new scroll interrupts
// a running one.
//
// Events, in order:
// - each time the container moves (drag, scroll, inertia, spring back, jump, or
//   setInnerContainerPosition): SCROLLING; then SCROLL_TO_TOP, SCROLL_TO_BOTTOM,
//   SCROLL_TO_LEFT, SCROLL_TO_RIGHT for every edge of a scrolling axis that the content is at or
//   beyond after the move (on every such move, not only the first); then CONTAINER_MOVED;
// - SCROLLING_BEGAN before the first move of a drag, once per user scroll;
// - BOUNCE_TOP / BOTTOM / LEFT / RIGHT when a spring back starts, for each edge it returns from;
// - AUTOSCROLL_ENDED when a program scroll, or the inertia and spring back after a release,
//   comes to its end (not when interrupted);
// - SCROLLING_ENDED when a user scroll comes to rest: at the release when nothing follows it,
//   else after the AUTOSCROLL_ENDED of what followed. A touch on a moving view continues the
//   same user scroll.
class ScrollView : public Layout {
  public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        BOUNCE_TOP,
        BOUNCE_BOTTOM,
        BOUNCE_LEFT,
        BOUNCE_RIGHT,
        CONTAINER_MOVED,
        SCROLLING_BEGAN,
        SCROLLING_ENDED,
        AUTOSCROLL_ENDED,
    };
    using EventCallback = std::function<void(ScrollView* sender, EventType type)>;

    static constexpr double kChildCancelDistance = 7;
    static constexpr double kBounceBackTime = 0.3;
    static constexpr double kVelocityWindow = 0.1;
    static constexpr double kInertiaDeceleration = 2000;
    static constexpr double kMinInertiaSpeed = 20;
    static constexpr double kMaxInertiaSpeed = 4000;

    // Touch enabled, vertical, clipping on, bounce off, inertia on.
    static std::shared_ptr<ScrollView> create();
    ScrollView();
    ~ScrollView() override;
    const char* kind() const override { return "ScrollView"; }
    std::string describe() const override;

    void setContentSize(const Size& size,
                        SourceLocation where = SourceLocation::current()) override;
    using Layout::setContentSize;

    virtual void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    // Nothing is drawn; the switch is kept for callers that set it.
    void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBar_; }

    // ---- inner container
    const LayoutPtr& getInnerContainer();
    // Raised to the view's size where smaller.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return inner_->getContentSize(); }
    // Set as given (not clamped); fires the move events.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const { return inner_->getPosition(); }

    // ---- children (kept in the inner container)
    using Layout::addChild;
    void addChild(const NodePtr& child, int localZOrder) override;
    void removeChild(const Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    const NodeList& getChildren() const { return inner_->getChildren(); }
    size_t getChildrenCount() const { return inner_->getChildrenCount(); }
    NodePtr getChildByTag(int tag) const { return inner_->getChildByTag(tag); }
    NodePtr getChildByName(std::string_view name) const { return inner_->getChildByName(name); }
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    // The layout type and parameters are those of the inner container.
    void setLayoutType(Type type) override;
    Type getLayoutType() const override;
    void setLayoutParameter(const NodePtr& child, LayoutParameterPtr parameter) override;
    LayoutParameterPtr getLayoutParameter(const Node* child) const override;

    // ---- jumps (at once)
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToTopLeft();
    void jumpToTopRight();
    void jumpToBottomLeft();
    void jumpToBottomRight();
    // 0 is the top (or the left end), 100 the bottom (or the right end); clamped to 0..100.
    void jumpToPercentVertical(double percent);
    void jumpToPercentHorizontal(double percent);
    void jumpToPercentBothDirection(const Vec2& percent);

    // ---- scrolls (over time)
    void scrollToTop(double time, bool attenuated);
    void scrollToBottom(double time, bool attenuated);
    void scrollToLeft(double time, bool attenuated);
    void scrollToRight(double time, bool attenuated);
    void scrollToTopLeft(double time, bool attenuated);
    void scrollToTopRight(double time, bool attenuated);
    void scrollToBottomLeft(double time, bool attenuated);
    void scrollToBottomRight(double time, bool attenuated);
    void scrollToPercentVertical(double percent, double time, bool attenuated);
    void scrollToPercentHorizontal(double percent, double time, bool attenuated);
    void scrollToPercentBothDirection(const Vec2& percent, double time, bool attenuated);
    // Ends a program scroll, inertia or spring back where the content is now, without events.
    void stopAutoScroll();

    // Where the offset lies in its range, by the percentages above; 0 when nothing scrolls.
    double getScrolledPercentVertical() const;
    double getScrolledPercentHorizontal() const;
    // A user scroll that has not come to rest, or a program scroll, is under way.
    bool isScrolling() const { return session_ || isAutoScrolling(); }
    bool isAutoScrolling() const { return motion_.kind != MotionKind::None; }
    // A finger holds the content: a drag of a touch still under way.
    bool isHeld() const;

    // One listener; a new one replaces the old. It may release the view.
    void addEventListener(EventCallback callback) { callback_ = std::move(callback); }

    void cleanup() override;

  protected:
    // Shared set-up of the create() functions: the inner container in place, touch on.
    void initScrollView();
    void doLayout() override;
    bool placesChildren() const override { return true; }
    void onRelease() override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch& touch) override;
    bool onTouchBegan(Touch& touch, Event& event) override;
    void onTouchMoved(Touch& touch, Event& event) override;
    void onTouchEnded(Touch& touch, Event& event) override;
    void onTouchCancelled(Touch& touch, Event& event) override;

    // What follows a drag's release; the default is the spring back or the inertia.
    virtual void onDragReleased(const Vec2& velocity);
    // Whether the drag now ending moved the content, and where the finger took hold of it.
    bool dragMovedContent() const { return drag_.moved; }
    const Vec2& dragStartOffset() const { return drag_.startOffset; }
    bool isDragging() const { return drag_.active; }
    // Whether the drag of this touch was taken over from the child it began on.
    bool tookDragOver(int touchId) const {
        return drag_.active && drag_.claimed && drag_.touchId == touchId;
    }
    // A program scroll to an offset (clamped); onDone runs after its AUTOSCROLL_ENDED, and is
    // dropped when the scroll is interrupted.
    void startAutoScroll(const Vec2& offset, double time, bool attenuated,
                         std::function<void()> onDone = {});
    // A jump to an offset (clamped), with the move events.
    void jumpToOffset(const Vec2& offset);
    // Puts the container at an offset without any event (a relayout, not a scroll).
    void placeContainer(const Vec2& offset);
    Layout* innerContainer() const { return inner_.get(); }
    // Lays out now when a layout is pending, so offsets are read from where things stand.
    void flushLayout();
    // The offset range: lowest x and y (the right end and the top), the highest being (0, 0).
    Vec2 minOffset() const;
    Vec2 clampOffset(const Vec2& offset) const;
    // Sends one event to the listener; false when the view was released meanwhile.
    bool fireEvent(EventType type);
    // Ends a user scroll that has come to rest, with its SCROLLING_ENDED.
    void endScrollIfIdle();

  private:
    enum class MotionKind { None, Auto, Inertia, BounceBack };
    struct Motion {
        MotionKind kind = MotionKind::None;
        Vec2 from, to;  // Auto and BounceBack
        Vec2 heading;   // Inertia: unit direction
        double speed = 0;
        double duration = 0;
        double elapsed = 0;
        bool eased = false;
        std::function<void()> onDone;
    };
    struct Sample {
        double time;
        Vec2 offset;  // where the finger put the content, before any resistance
    };
    struct HeldScroll {
        Vec2 offset;
        double time = 0;
        bool attenuated = false;
        std::function<void()> onDone;
    };
    struct Drag {
        bool active = false;
        bool moved = false;
        bool claimed = false;  // taken over from a child
        int touchId = 0;
        bool alongX = true, alongY = true;  // the axes no inner view under the finger takes
        Vec2 lastLocation;
        Vec2 startOffset;
        std::vector<Sample> samples;
    };

    void attachInner();
    void resizeKeepingTop(const Size& oldView, const Size& oldInner);
    bool canDrag() const;
    bool scrollsX() const;
    bool scrollsY() const;
    Vec2 alongDirection(const Vec2& v) const;
    Vec2 toFingerOffset(const Vec2& offset) const;
    Vec2 fromFingerOffset(const Vec2& finger) const;
    bool isOutOfRange(const Vec2& offset) const;

    void beginDrag(const Touch& touch, const Widget* sender = nullptr);
    // Whether this view's content can move along x / y (larger than the view).
    bool overflowsX() const;
    bool overflowsY() const;
    Vec2 alongDrag(const Vec2& v) const;
    // False when the view was released by a listener.
    bool dragTo(const Touch& touch);
    void releaseDrag(const Touch& touch, bool cancelled);
    Vec2 releaseVelocity() const;
    void dropChildPress(Widget& child);

    bool moveContainer(const Vec2& offset);
    void startInertia(const Vec2& velocity);
    void startBounceBack();
    void runMotion(Motion motion);
    void stopMotion();
    void stepMotion(double dt);
    void finishMotion();

    LayoutPtr inner_;
    bool innerAttached_ = false;
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false;
    bool inertia_ = true;
    bool scrollBar_ = true;
    EventCallback callback_;
    Drag drag_;
    std::optional<HeldScroll> heldScroll_;  // asked while a finger held the content
    bool session_ = false;                  // a user scroll not yet at rest
    Motion motion_;
    uint64_t motionGeneration_ = 0;
    ScheduleId update_ = 0;
};

using ScrollViewPtr = std::shared_ptr<ScrollView>;

}  // namespace engine
