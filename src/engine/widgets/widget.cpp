#include "engine/widgets/widget.h"

#include <cmath>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/scroll_view_watch.h"

namespace engine {

std::shared_ptr<Widget> Widget::create() {
    return Node::make<Widget>();
}

Widget::Widget() {
    setAnchorPoint(0.5, 0.5);
}

Widget::~Widget() = default;

void Widget::onRelease() {
    // A released widget hears nothing; its listener would only keep its memory.
    removeListener();
    Node::onRelease();
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (enabled) {
        installListener();
    } else {
        removeListener();
    }
}

void Widget::installListener() {
    if (listener_ || isReleased()) return;
    auto listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow_);
    // The listener lives as long as the node; its callbacks reach the widget through the node
    // the listener is bound to, which it holds weakly. One pointer each: every touchable widget
    // makes four of them, and a pointer is stored without an allocation.
    const EventListener* const bound = listener.get();
    auto self = [bound]() -> std::shared_ptr<Widget> {
        return std::static_pointer_cast<Widget>(bound->getNode());
    };
    listener->onTouchBegan = [self](Touch& t, Event& e) {
        auto w = self();
        return w && w->onTouchBegan(t, e);
    };
    listener->onTouchMoved = [self](Touch& t, Event& e) {
        if (auto w = self()) w->onTouchMoved(t, e);
    };
    listener->onTouchEnded = [self](Touch& t, Event& e) {
        if (auto w = self()) w->onTouchEnded(t, e);
    };
    listener->onTouchCancelled = [self](Touch& t, Event& e) {
        if (auto w = self()) w->onTouchCancelled(t, e);
    };
    listener->onTouchLost = [self](Touch& t) {
        if (auto w = self()) w->onTouchLost(t);
    };
    listener->onTouchInherited = [self](Touch& t, Event&, TouchPhase phase) {
        if (auto w = self()) w->onTouchInherited(t, phase);
    };
    listener_ = listener;
    EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener_, this);
}

void Widget::removeListener() {
    if (!listener_) return;
    EventDispatcher::getInstance().removeEventListener(listener_);
    listener_.reset();
}

void Widget::onEnter() {
    // A reset of the dispatcher drops listeners; a widget entering again gets its own back.
    if (touchEnabled_ && listener_ && !listener_->isRegistered()) {
        listener_.reset();
        installListener();
    }
    Node::onEnter();
}

void Widget::onExit() {
    // A scroll view's check, while the view and its content still stand (the hook is a test's).
    if (auto* view = dynamic_cast<ScrollView*>(this);
        view != nullptr && !detail::tellScrollViewLeaving(*view)) {
        return;
    }
    // Out of the scene under the finger: the rest of the touch is not this widget's.
    if (pressed_ && listener_) EventDispatcher::getInstance().letGo(pressedTouch_, *listener_);
    Node::onExit();
}

void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Switched off under the finger: the owner hears CANCELED now and no tap at the lift, even
    // if switched on again before it; the phases still go up to a scroll view holding it.
    if (!enabled) cancelPress();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    if (!engine::hitTest(*this, worldPoint)) {
        if (!reachesScreen_) return false;
        const Director& director = Director::getInstance();
        if (!Rect{director.getVisibleOrigin(), director.getVisibleSize()}.containsPoint(worldPoint))
            return false;
    }
    for (const Node* p = getParent(); p != nullptr; p = p->getParent()) {
        const auto* w = dynamic_cast<const Widget*>(p);
        if (w != nullptr && w->isClippingEnabled() && !engine::hitTest(*w, worldPoint)) {
            return false;
        }
    }
    return true;
}

void Widget::cancelPress() {
    if (pressCancelled_ || !pressed_) return;
    pressCancelled_ = true;
    setHighlighted(false);
    reportTouchEvent(TouchEventType::CANCELED);
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    onPressStateChanged(highlighted);
}

bool Widget::onTouchBegan(Touch& touch, Event&) {
    if (!wouldTakeTouchAt(touch.getLocation())) return false;
    touchBegan_ = touch.getLocation();
    pressedAt_ = convertToWorldSpaceAR({0, 0});
    pressCancelled_ = false;
    pressed_ = true;
    pressedTouch_ = touch.id;
    // Should this widget lose the touch, the widgets it hands its phases to take the rest.
    listener_->heirs.clear();
    for (Node* p = propagate_ ? getParent() : nullptr; p != nullptr; p = p->getParent()) {
        auto* w = dynamic_cast<Widget*>(p);
        if (w == nullptr) continue;
        if (w->listener_) listener_->heirs.push_back(w->listener_);
        if (!w->propagate_) break;
    }
    setHighlighted(true);
    NodePtr keep = shared_from_this();  // the owner's callback may release us
    propagateToParent(TouchEventType::BEGAN, touch);
    if (isLive(keep)) reportTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch& touch, Event&) {
    if (!pressed_ || touch.id != pressedTouch_) return;  // a touch it no longer holds
    touchMoved_ = touch.getLocation();
    setHighlighted(!pressCancelled_ && hitTest(touchMoved_));
    NodePtr keep = shared_from_this();
    propagateToParent(TouchEventType::MOVED, touch);
    if (isLive(keep) && !pressCancelled_) reportTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch& touch, Event&) {
    if (!pressed_ || touch.id != pressedTouch_) return;
    touchEnded_ = touch.getLocation();
    NodePtr keep = shared_from_this();
    propagateToParent(TouchEventType::ENDED, touch);
    if (!isLive(keep)) return;
    // Where this finger lifts, not the last move's highlight: a still finger sends no move
    // while the content slides away under it. A widget that did not move keeps its highlight,
    // so its own press zoom does not push the finger off it.
    const Vec2 at = convertToWorldSpaceAR({0, 0});
    const bool stayed =
        highlighted_ && std::abs(at.x - pressedAt_.x) < 0.5 && std::abs(at.y - pressedAt_.y) < 0.5;
    const bool inside = isVisibleInTree() && (stayed || hitTest(touchEnded_));
    setHighlighted(false);
    pressed_ = false;
    if (pressCancelled_) return;  // the owner heard CANCELED when the drag was taken over
    reportTouchEvent(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch& touch, Event&) {
    if (!pressed_ || touch.id != pressedTouch_) return;
    touchEnded_ = touch.getLocation();
    setHighlighted(false);
    pressed_ = false;
    NodePtr keep = shared_from_this();
    propagateToParent(TouchEventType::CANCELED, touch);
    if (isLive(keep) && !pressCancelled_) reportTouchEvent(TouchEventType::CANCELED);
}

void Widget::onTouchLost(Touch& touch) {
    if (!pressed_ || touch.id != pressedTouch_) return;
    pressed_ = false;
    setHighlighted(false);
    if (pressCancelled_) return;
    pressCancelled_ = true;
    reportTouchEvent(TouchEventType::CANCELED);
}

void Widget::onTouchInherited(Touch& touch, TouchPhase phase) {
    const TouchEventType type = phase == TouchPhase::Moved   ? TouchEventType::MOVED
                                : phase == TouchPhase::Ended ? TouchEventType::ENDED
                                                             : TouchEventType::CANCELED;
    interceptTouchEvent(type, this, touch);
}

void Widget::reportTouchEvent(TouchEventType type) {
    NodePtr keep = shared_from_this();
    if (type == TouchEventType::ENDED && hasTouchCallback()) ++tapsReported_;
    if (touchCallback_) {
        TouchCallback cb = touchCallback_;  // the callback may replace itself
        cb(this, type);
    }
    if (type == TouchEventType::ENDED && clickCallback_ && isLive(keep)) {
        ClickCallback cb = clickCallback_;
        cb(this);
    }
}

void Widget::propagateToParent(TouchEventType type, Touch& touch) {
    if (!propagate_) return;
    for (Node* p = getParent(); p != nullptr; p = p->getParent()) {
        if (auto* w = dynamic_cast<Widget*>(p)) {
            w->interceptTouchEvent(type, this, touch);
            return;
        }
    }
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch& touch) {
    // Plain widgets pass the phase on up, so an outer scroll view still sees it.
    if (!propagate_) return;
    for (Node* p = getParent(); p != nullptr; p = p->getParent()) {
        if (auto* w = dynamic_cast<Widget*>(p)) {
            w->interceptTouchEvent(type, sender, touch);
            return;
        }
    }
}

bool pressesUnder(const Node& node) {
    if (const auto* w = dynamic_cast<const Widget*>(&node); w != nullptr && w->isPressed()) {
        return true;
    }
    for (const auto& c : node.getChildren()) {
        if (pressesUnder(*c)) return true;
    }
    return false;
}

void cancelPressesUnder(Node& node) {
    if (auto* w = dynamic_cast<Widget*>(&node); w != nullptr && w->isPressed()) w->cancelPress();
    const auto kids = node.getChildren();  // an owner's CANCELED may change them
    for (const auto& c : kids) {
        if (isLive(c)) cancelPressesUnder(*c);
    }
}

}  // namespace engine
