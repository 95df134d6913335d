#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/touch.h"

namespace engine {

enum class KeyCode : int;  // engine/keyboard.h

// The touch or key event being delivered. A listener may stop it: later listeners (and, for
// moved/ended touches, later claimers) do not get it.
class Event {
  public:
    enum class Type { Touch, Keyboard };
    explicit Event(Type type) : type_(type) {}

    Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the scene-graph listener being called; nullptr for fixed-priority ones.
    Node* getCurrentTarget() const { return currentTarget_; }

  private:
    friend class EventDispatcher;
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

// Base of the listeners; held by shared pointers, registered with the EventDispatcher.
class EventListener {
  public:
    enum class Type { TouchOneByOne, Keyboard };

    virtual ~EventListener() = default;
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    Type getType() const { return type_; }
    // Switched off, it is out of any touch it claimed, even if switched on before the lift.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isPaused() const { return paused_; }
    bool isRegistered() const { return registered_; }
    // The node a scene-graph listener belongs to while that node is live; else nullptr.
    NodePtr getNode() const;

  protected:
    explicit EventListener(Type type) : type_(type) {}

  private:
    friend class EventDispatcher;

    Type type_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    // Renewed on every registration, so a claim made before a remove and re-add is stale.
    uint64_t registration_ = 0;
    bool sceneGraph_ = false;
    int fixedPriority_ = 0;
    NodeWeak node_;
    const Node* nodeKey_ = nullptr;  // identity only; never dereferenced
    size_t slot_ = 0;                // its place in the dispatcher's list while registered
};

// Touches one at a time. A listener claims a touch by returning true from onTouchBegan and then
// gets its moved, ended or cancelled phase. A swallowing claimer hides the touch from the
// listeners after it.
//
// A claimer that can no longer hear its touch (its node left the scene, stayed hidden to the
// frame's end or was released, or the listener was removed, switched off, paused or let go of
// it) is out of that touch for good, even if it could hear again before the finger lifts, with
// no phase in between: at the next phase it hears onTouchLost once (when its node is still
// live), and the rest of the touch goes to the first of the heirs it named when it claimed that
// can hear, through onTouchInherited. So a gesture always ends somewhere.
class EventListenerTouchOneByOne : public EventListener {
  public:
    static std::shared_ptr<EventListenerTouchOneByOne> create();
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    std::function<bool(Touch&, Event&)> onTouchBegan;
    std::function<void(Touch&, Event&)> onTouchMoved;
    std::function<void(Touch&, Event&)> onTouchEnded;
    std::function<void(Touch&, Event&)> onTouchCancelled;
    std::function<void(Touch&)> onTouchLost;
    // A phase of a touch taken over from a claimer that lost it; unset, the phase slots hear it.
    std::function<void(Touch&, Event&, TouchPhase)> onTouchInherited;
    // Read as the listener claims a touch (set it in onTouchBegan): who takes the rest of that
    // touch should this listener lose it, nearest first.
    std::vector<std::weak_ptr<EventListenerTouchOneByOne>> heirs;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

  private:
    bool swallow_ = false;
};

using EventListenerPtr = std::shared_ptr<EventListener>;

// Routes injected touches and keys to listeners.
//
// Order: fixed-priority listeners below 0 (lowest first), then scene-graph listeners from the
// top-most node down (reverse draw order: later sibling, higher z, child over parent; children
// with a negative z lie under their parent), then fixed-priority listeners above 0. A
// scene-graph listener only hears events while its node is live, running and visible in the
// tree; once its node is released it is dropped. Callbacks may add or remove listeners and
// release nodes, their own included.
class EventDispatcher {
  public:
    static EventDispatcher& getInstance();

    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // ---- listeners
    void addEventListenerWithSceneGraphPriority(const EventListenerPtr& listener, Node* node);
    // 0 is the scene graph's own place and is refused.
    void addEventListenerWithFixedPriority(const EventListenerPtr& listener, int priority);
    void removeEventListener(const EventListenerPtr& listener);
    void removeEventListenersForTarget(const Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(const Node* node, bool recursive = false);
    void resumeEventListenersForTarget(const Node* node, bool recursive = false);
    // Registered listeners; those of released nodes are dropped first.
    size_t getListenerCount();

    // ---- touch input (scene coordinates)
    void touchBegan(int id, Vec2 point);
    void touchMoved(int id, Vec2 point);
    void touchEnded(int id, Vec2 point);
    void touchCancelled(int id, Vec2 point);
    // Began and ended at one point, on a touch id not in use.
    void tap(Vec2 point);
    // The touch listeners that would be offered a touch beginning now, in delivery order; none
    // is called. A check asks each whether it would claim the point without firing a tap.
    std::vector<std::shared_ptr<EventListenerTouchOneByOne>> touchListenersInOrder();
    bool isTouchInProgress(int id) const { return touches_.count(id) != 0; }
    // The listener lets go of a touch it claimed (its node is leaving the scene): it is lost as
    // if it could no longer hear it, and its heirs take the rest.
    void letGo(int id, const EventListener& claimer);
    // The node was hidden (Node::setVisible tells). Hidden is judged at the frame's end: a
    // claimer at it or under it that can still not hear then is out of its touch for good, even
    // if shown again before the lift; one shown again within the frame (a refresh that hides
    // and shows in one go) keeps its touch. A phase that comes while it is hidden loses it.
    void nodeHidden(const Node& node);
    // The frame is over (the Director calls it after the frame's work).
    void endFrame();

    // Observers see every injected touch before the listeners do.
    using TouchObserver = std::function<void(const Touch&, TouchPhase)>;
    using ObserverId = uint64_t;
    ObserverId addTouchObserver(TouchObserver observer);
    void removeTouchObserver(ObserverId id);

    // ---- keyboard input
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    // The event being delivered, for a callback that wants to stop it; nullptr outside one.
    Event* getCurrentEvent() const { return current_; }

  private:
    friend class EventListener;  // switched off, it lets go of its touches
    struct Claim;
    struct TouchRecord;

    EventDispatcher();
    void reset();
    void add(const EventListenerPtr& listener);
    void sweepDeadListeners();
    // Closes the holes removals left and drops the listeners `drop` picks, keeping the order.
    void compact(const std::function<bool(const EventListener&)>& drop);
    // Listeners of one type allowed to hear an event now, in delivery order.
    std::vector<EventListenerPtr> ordered(EventListener::Type type);
    bool canHear(const EventListener& listener) const;
    void notifyObservers(const Touch& touch, TouchPhase phase);
    void dispatchTouchPhase(int id, Vec2 point, TouchPhase phase);
    bool hears(const Claim& claim) const;
    // The claim at `at` is lost: its listener hears so, and its nearest heir takes its place.
    void loseClaim(TouchRecord& record, size_t at);
    void dispatchKey(KeyCode key, bool pressed);
    void forTarget(const Node* node, bool recursive, const std::function<void(EventListener&)>& fn);
    // Every claim of a touch under way whose listener `pick` picks lets go.
    void letGoWhere(const std::function<bool(const EventListener&)>& pick);

    // Registration order. A removal leaves a hole (nullptr), closed in bulk later, so screens
    // that drop widgets by the thousand do not shift the list once for each.
    std::vector<EventListenerPtr> listeners_;
    size_t holes_ = 0;
    size_t sizeAfterSweep_ = 0;
    std::unordered_map<int, std::shared_ptr<TouchRecord>> touches_;
    std::vector<std::pair<ObserverId, std::shared_ptr<TouchObserver>>> observers_;
    ObserverId nextObserver_ = 0;
    uint64_t nextRegistration_ = 0;
    Event* current_ = nullptr;
};

// True when the point, taken into the node's space, lies inside (0, 0, content size), edges
// included. A node squashed to nothing (zero scale) is never hit.
bool hitTest(const Node& node, Vec2 worldPoint);

}  // namespace engine
