#pragma once

#include <functional>
#include <memory>

#include "engine/core/node.h"
#include "engine/core/touch.h"

namespace engine {

class EventListenerTouchOneByOne;
class Event;

// Base of the UI widgets: a node that can take touches, be enabled or disabled, and report
// touch events to its owner.
//
// A touch-enabled widget claims a touch that begins inside it (and inside every clipping
// ancestor) while it is enabled and visible in the tree. It then reports MOVED while the finger
// moves, and ENDED when the finger lifts inside it, CANCELED when it lifts outside or the
// touch is cancelled. A widget hands each phase on to the widget above it first
// (interceptTouchEvent), so a scroll view holding it scrolls by a drag begun on it and takes the
// drag over once it is long enough. That is the default, and it changes nothing for a widget in
// no scroll view (plain widgets only pass the phase on up); a widget that must keep its touches
// to itself inside a scroll view (a slider's knob) turns propagation off.
//
// Each finger is judged by its own position: a lift is ENDED only when that finger is inside
// the widget at the lift, whatever other fingers or the content did meanwhile. A widget that
// leaves the scene, is paused or is switched off (setEnabled(false) or its touch) under its
// finger, or is still hidden (itself or an ancestor) as the frame ends or as a phase of the
// touch comes, is out of that touch: its owner hears CANCELED and nothing more, even if it is
// back before the lift, and the rest of the touch goes to the touch-enabled widgets it hands its
// phases to, so a scroll view that was dragged from it still hears the end and comes to rest.
// Hidden and shown again within the frame (a refresh that redraws it where it was) it keeps the
// press, and the lift taps it.
class Widget : public Node {
  public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Widget* sender)>;

    static std::shared_ptr<Widget> create();
    Widget();
    ~Widget() override;
    const char* kind() const override { return "Widget"; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }
    // A full-screen root laid out in the design frame: a point on the visible area past its own
    // box hits it too, so the sides of a wider screen take the touch as its middle does.
    void setTouchReachesScreen(bool reaches) { reachesScreen_ = reaches; }
    bool isTouchReachesScreen() const { return reachesScreen_; }
    void setPropagateTouchEvents(bool propagate) { propagate_ = propagate; }
    bool isPropagateTouchEvents() const { return propagate_; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void setBright(bool bright) { bright_ = bright; }
    bool isBright() const { return bright_; }
    bool isHighlighted() const { return highlighted_; }
    // A finger pressed it and has not lifted (its press may have been cancelled since).
    bool isPressed() const { return pressed_; }
    // The press of the touch under way was taken over (cancelPress) or lost.
    bool isPressCancelled() const { return pressed_ && pressCancelled_; }
    // A container that takes over the touch (a scroll view starting a drag) drops the press:
    // the owner hears CANCELED at once (a tip shown on the press closes, nothing is bought),
    // and nothing more of that touch; the widget stays unhighlighted until the finger lifts.
    void cancelPress();

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }
    bool hasTouchCallback() const { return touchCallback_ || clickCallback_; }
    // How many taps (ENDED) reached its owner's callbacks: what a tap did, for a check that
    // reads its effect from outside.
    unsigned getTapsReported() const { return tapsReported_; }

    const Vec2& getTouchBeganPosition() const { return touchBegan_; }
    const Vec2& getTouchMovePosition() const { return touchMoved_; }
    const Vec2& getTouchEndPosition() const { return touchEnded_; }

    // True when the world point lies in the widget (or on the visible area, for a root that
    // reaches the screen) and in every clipping ancestor.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether a touch beginning at the world point would be claimed by this widget (enabled,
    // touch on, shown, the point inside it); asks nothing of its owner.
    bool wouldTakeTouchAt(const Vec2& worldPoint) const {
        return enabled_ && touchEnabled_ && isVisibleInTree() && hitTest(worldPoint);
    }
    // Whether this node clips its children to its own box (layouts with clipping on).
    virtual bool isClippingEnabled() const { return false; }

    void onEnter() override;
    void onExit() override;
    // The touch listener while touch is on; dropped from the dispatcher with the widget.
    const std::shared_ptr<EventListenerTouchOneByOne>& getTouchListener() const {
        return listener_;
    }

  protected:
    void onRelease() override;
    // A child's touch phase, offered to the parent chain first when the child propagates.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch& touch);
    // Own hooks for derived widgets; the default ones track highlight and report to owners.
    virtual bool onTouchBegan(Touch& touch, Event& event);
    virtual void onTouchMoved(Touch& touch, Event& event);
    virtual void onTouchEnded(Touch& touch, Event& event);
    virtual void onTouchCancelled(Touch& touch, Event& event);
    // The widget is out of the touch it claimed (see above).
    virtual void onTouchLost(Touch& touch);
    // A phase of a touch taken over from a widget it held that lost it: heard as if that widget
    // had passed it on.
    virtual void onTouchInherited(Touch& touch, TouchPhase phase);
    virtual void onPressStateChanged(bool highlighted) {}
    // Reports to the touch and click callbacks; the callback may release this widget.
    void reportTouchEvent(TouchEventType type);
    void propagateToParent(TouchEventType type, Touch& touch);
    void setHighlighted(bool highlighted);

  private:
    void installListener();
    void removeListener();

    std::shared_ptr<EventListenerTouchOneByOne> listener_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
    // Where the widget's anchor stood in the world when it was pressed.
    Vec2 pressedAt_;
    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool reachesScreen_ = false;
    bool propagate_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool pressCancelled_ = false;
    bool pressed_ = false;  // a touch it claimed is under way
    int pressedTouch_ = 0;  // that touch
    unsigned tapsReported_ = 0;
};

using WidgetPtr = std::shared_ptr<Widget>;

// Whether a finger presses the node or a widget under it.
bool pressesUnder(const Node& node);
// A refresh that gives the node other data where it stands (its action changed): every press at
// it or under it is cancelled as a scroll view's drag cancels it, so the lift taps nothing.
void cancelPressesUnder(Node& node);

}  // namespace engine
