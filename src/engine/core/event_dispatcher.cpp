/*
 * Keeps the list of input listeners and delivers injected touches and keys to them. A beginning
 * touch is offered in delivery order, and a claim is stored for listeners that accept it; later
 * phases visit those stored claims and don't work out the order again. Letting go of a touch only
 * flags the claim, and the next phase turns the flag into a loss and puts an heir in the same
 * place. Since callbacks may change listeners, nodes and touches, deliveries work on snapshots,
 * shared pointers and indexes, and test a listener again just before its phase or key callback.
 * Removal leaves null entries in the list, so code that walks it must skip them or sweep first.
 */
#include "engine/core/event_dispatcher.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/director.h"
#include "engine/core/error_boundary.h"
#include "engine/core/keyboard.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

// One listener's hold on one touch. A lost claim with no heir stays as an empty place, so the
// indexes of the other claims don't shift while a phase is being delivered.
struct EventDispatcher::Claim {
    std::shared_ptr<EventListenerTouchOneByOne> listener;  // nullptr once lost to nobody
    // The listener's registration number when it claimed. If it claimed under 5 and was then
    // removed and added again as 9, hears finds the mismatch and the claim is lost.
    uint64_t registration = 0;
    std::vector<std::weak_ptr<EventListenerTouchOneByOne>> heirs;  // nearest first
    bool inherited = false;  // taken over from a claimer that lost it
    bool letGo = false;      // its listener let go; lost at the next phase
    bool hidden = false;     // its node was hidden this frame; judged at the frame's end
};

// Held by shared pointer, so a delivery under way can finish with the record after its entry has
// left touches_. The over flag is how that delivery learns that a callback ended the touch.
struct EventDispatcher::TouchRecord {
    Touch touch;
    std::vector<Claim> claims;  // claim order
    bool over = false;          // ended, cancelled or replaced
};

namespace {

// Sets the dispatcher's current event for the length of one delivery; nests for callbacks that
// inject input themselves.
class CurrentEventScope {
  public:
    // Remembers the outer event before replacing it, so that when a nested delivery ends,
    // getCurrentEvent gives the outer one again.
    CurrentEventScope(Event*& slot, Event* ev) : slot_(slot), previous_(slot) { slot_ = ev; }
    ~CurrentEventScope() { slot_ = previous_; }
    CurrentEventScope(const CurrentEventScope&) = delete;
    CurrentEventScope& operator=(const CurrentEventScope&) = delete;

  private:
    Event*& slot_;
    Event* previous_;
};

// Rejects infinities as well as NaN, in either coordinate.
bool isFinite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

const char* phaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Cancelled:
            return "cancelled";
    }
    return "?";
}

using ListenersByNode = std::unordered_map<const Node*, std::vector<EventListenerPtr>>;

// Walks the tree from the top-most drawn node down: children drawn over the node (z >= 0) in
// reverse, the node itself, then the children drawn under it. Hidden subtrees hear nothing.
// Gives false once every listener has been placed, to stop the walk early.
bool collectTopMostFirst(const Node& node, const ListenersByNode& byNode, size_t& remaining,
                         std::vector<EventListenerPtr>& out) {
    // True means "keep walking", not "found". The listeners of a hidden subtree are never taken
    // off remaining, so in that case the walk covers the rest of the tree.
    if (!node.isVisible()) return true;
    const auto& kids = node.getChildren();
    // Both child loops share i, which relies on the children being sorted by z. With z values -1,
    // 0, 2 the first loop visits 2 and 0 and stops at i = 1, then comes the node, then the second
    // loop visits -1.
    size_t i = kids.size();
    for (; i > 0 && kids[i - 1]->getLocalZOrder() >= 0; --i) {
        if (!collectTopMostFirst(*kids[i - 1], byNode, remaining, out)) return false;
    }
    if (auto it = byNode.find(&node); it != byNode.end()) {
        // A node that isn't running adds nothing to the result, but its listeners are still
        // counted off, as they need no further search. Several listeners on one node keep their
        // registration order.
        if (node.isRunning()) out.insert(out.end(), it->second.begin(), it->second.end());
        remaining -= it->second.size();
        if (remaining == 0) return false;
    }
    for (; i > 0; --i) {
        if (!collectTopMostFirst(*kids[i - 1], byNode, remaining, out)) return false;
    }
    return true;
}

// The pointers serve only as identities to compare with nodeKey_. A null node leaves the set
// empty, so callers then match no listener.
void collectSubtree(const Node* node, bool recursive, std::unordered_set<const Node*>& out) {
    if (node == nullptr) return;
    out.insert(node);
    if (!recursive) return;
    for (const auto& c : node->getChildren())
        collectSubtree(c.get(), true, out);
}

}  // namespace

// ---------------------------------------------------------------- listeners

NodePtr EventListener::getNode() const {
    // A successful lock is not enough; the node must also still count as live before it is handed
    // out.
    NodePtr n = node_.lock();
    return isLive(n) ? n : nullptr;
}

// Every touchable widget makes one: taken from the nodes' free lists, like the widget itself.
std::shared_ptr<EventListenerTouchOneByOne> EventListenerTouchOneByOne::create() {
    return std::allocate_shared<EventListenerTouchOneByOne>(
        detail::NodeAllocator<EventListenerTouchOneByOne>{});
}

void EventListener::setEnabled(bool enabled) {
    // Only a real switch from on to off can cost a listener its touches. The claims are merely
    // flagged here, so no callback runs inside this call.
    if (enabled_ && !enabled && registered_) {
        EventDispatcher::getInstance().letGoWhere(
            [this](const EventListener& l) { return &l == this; });
    }
    enabled_ = enabled;
}

std::shared_ptr<EventListenerKeyboard> EventListenerKeyboard::create() {
    return std::make_shared<EventListenerKeyboard>();
}

// ---------------------------------------------------------------- dispatcher

EventDispatcher& EventDispatcher::getInstance() {
    static EventDispatcher dispatcher;
    return dispatcher;
}

EventDispatcher::EventDispatcher() {
    // Capturing this is sound because the constructor is private and the one instance is the
    // static in getInstance.
    Director::getInstance().addResetHook("EventDispatcher", [this] { reset(); });
}

void EventDispatcher::reset() {
    removeAllEventListeners();
    // Marked before the map is cleared: a delivery further up the stack holds its own pointer to
    // the record and stops offering or moving the touch once it sees the flag.
    for (auto& [id, record] : touches_)
        record->over = true;
    touches_.clear();
    observers_.clear();
}

void EventDispatcher::add(const EventListenerPtr& listener) {
    listener->registered_ = true;
    // Numbers start at 1 and are not handed out twice, which lets a claim tell one registration of
    // a listener from the next.
    listener->registration_ = ++nextRegistration_;
    listener->paused_ = false;
    // Listeners of released nodes are otherwise dropped only when input arrives; a screen
    // opened and closed with no touch between would keep them all.
    if (listeners_.size() >= 2 * std::max<size_t>(sizeAfterSweep_, 64)) sweepDeadListeners();
    // Taken after the possible sweep, which may shorten the list and would make an earlier value
    // wrong.
    listener->slot_ = listeners_.size();
    listeners_.push_back(listener);
}

// Closes the gaps in one pass and renews each slot_, which removeEventListener depends on. With
// [A, null, B, C] and C dropped, A stays at 0, B moves from 2 to 1 and the list shrinks to 2. An
// empty drop closes holes only.
void EventDispatcher::compact(const std::function<bool(const EventListener&)>& drop) {
    size_t kept = 0;
    for (auto& l : listeners_) {
        if (!l) continue;
        if (drop && drop(*l)) {
            l->registered_ = false;
            continue;
        }
        l->slot_ = kept;
        // While nothing before it has been dropped, an entry is already in its place and isn't
        // moved onto itself.
        if (&listeners_[kept] != &l) listeners_[kept] = std::move(l);
        ++kept;
    }
    listeners_.resize(kept);
    holes_ = 0;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(const EventListenerPtr& listener,
                                                             Node* node) {
    if (!listener) {
        logError("addEventListenerWithSceneGraphPriority: no listener given");
        return;
    }
    if (listener->registered_) {
        logError("addEventListenerWithSceneGraphPriority: listener already registered");
        return;
    }
    if (!isLive(node)) {
        logError("addEventListenerWithSceneGraphPriority: %s",
                 node ? "node already released" : "no node given");
        return;
    }
    // weak_from_this gives an empty pointer when no shared pointer owns the node, where
    // shared_from_this would throw, so the case can be logged and refused.
    NodeWeak weak = node->weak_from_this();
    if (weak.expired()) {
        logError("addEventListenerWithSceneGraphPriority: %s node not made by Node::make",
                 node->kind());
        return;
    }
    listener->sceneGraph_ = true;
    listener->fixedPriority_ = 0;
    listener->node_ = std::move(weak);
    listener->nodeKey_ = node;
    add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(const EventListenerPtr& listener,
                                                        int priority) {
    if (!listener) {
        logError("addEventListenerWithFixedPriority: no listener given");
        return;
    }
    if (listener->registered_) {
        logError("addEventListenerWithFixedPriority: listener already registered");
        return;
    }
    if (priority == 0) {
        logError("addEventListenerWithFixedPriority: priority 0 belongs to scene-graph listeners");
        return;
    }
    listener->sceneGraph_ = false;
    listener->fixedPriority_ = priority;
    // A listener may have been bound to a node in an earlier registration; the old binding must
    // not survive, or getNode would still report that node.
    listener->node_.reset();
    listener->nodeKey_ = nullptr;
    add(listener);
}

void EventDispatcher::removeEventListener(const EventListenerPtr& listener) {
    if (!listener || !listener->registered_) return;
    // The stored index spares a search through the list. The comparison after it confirms that the
    // entry is this listener before it is cleared.
    const size_t at = listener->slot_;
    if (at >= listeners_.size() || listeners_[at] != listener) return;
    // Claims need no clean-up here: canHear now fails for this listener, so the next phase of a
    // touch it claimed finds the claim lost.
    listener->registered_ = false;
    listeners_[at].reset();
    ++holes_;
    // Compacts once there are at least 64 holes and they fill half the list. A list of 100 is
    // compacted at 64 holes, a list of 200 only at 100.
    if (holes_ >= 64 && 2 * holes_ >= listeners_.size()) compact(nullptr);
}

void EventDispatcher::removeEventListenersForTarget(const Node* node, bool recursive) {
    std::unordered_set<const Node*> targets;
    collectSubtree(node, recursive, targets);
    // Fixed-priority listeners are never picked, as they belong to no node. Even when nothing
    // matches, the pass still closes the holes.
    compact(
        [&](const EventListener& l) { return l.sceneGraph_ && targets.count(l.nodeKey_) != 0; });
}

void EventDispatcher::removeAllEventListeners() {
    // Others may still hold these listeners. Clearing the flag lets them be registered again and
    // makes any claims they have go stale.
    for (auto& l : listeners_)
        if (l) l->registered_ = false;
    listeners_.clear();
    holes_ = 0;
    sizeAfterSweep_ = 0;
}

// The list is walked directly, so fn must not add or remove listeners; the functions passed by
// pause and resume only set a flag.
void EventDispatcher::forTarget(const Node* node, bool recursive,
                                const std::function<void(EventListener&)>& fn) {
    std::unordered_set<const Node*> targets;
    collectSubtree(node, recursive, targets);
    for (auto& l : listeners_) {
        if (l && l->sceneGraph_ && targets.count(l->nodeKey_) != 0) fn(*l);
    }
}

void EventDispatcher::pauseEventListenersForTarget(const Node* node, bool recursive) {
    forTarget(node, recursive, [](EventListener& l) { l.paused_ = true; });
    // Paused is out of the touch: resumed before the lift, it still taps nothing.
    letGoWhere([](const EventListener& l) { return l.paused_; });
}

void EventDispatcher::resumeEventListenersForTarget(const Node* node, bool recursive) {
    // Claims let go by the pause keep their flag, so a resumed listener hears new touches but not
    // the rest of an old one.
    forTarget(node, recursive, [](EventListener& l) { l.paused_ = false; });
}

void EventDispatcher::sweepDeadListeners() {
    compact([](const EventListener& l) { return l.sceneGraph_ && !isLive(l.node_); });
    // Sets when add sweeps next: at twice this size, but not below 128. With 100 left the next
    // sweep comes at 200, so the cost of sweeping stays small for each listener added.
    sizeAfterSweep_ = listeners_.size();
}

size_t EventDispatcher::getListenerCount() {
    sweepDeadListeners();
    return listeners_.size();
}

bool EventDispatcher::canHear(const EventListener& l) const {
    if (!l.registered_ || !l.enabled_ || l.paused_) return false;
    if (!l.sceneGraph_) return true;
    // The lock keeps the node alive while it is examined. Unlike the walk in collectTopMostFirst,
    // this asks about visibility through the ancestors, so it can be used on a single listener at
    // any time.
    const NodePtr node = l.node_.lock();
    return isLive(node) && node->isRunning() && node->isVisibleInTree();
}

std::vector<EventListenerPtr> EventDispatcher::ordered(EventListener::Type type) {
    // Must come first: it closes the holes, and the loop below dereferences every entry without a
    // null test.
    sweepDeadListeners();
    std::vector<EventListenerPtr> before, after;
    ListenersByNode byNode;
    // Counted so the tree walk can stop as soon as the last of them is placed.
    size_t sceneGraphCount = 0;
    for (const auto& l : listeners_) {
        if (l->type_ != type || !l->enabled_ || l->paused_) continue;
        if (l->sceneGraph_) {
            byNode[l->nodeKey_].push_back(l);
            ++sceneGraphCount;
        } else {
            (l->fixedPriority_ < 0 ? before : after).push_back(l);
        }
    }
    // Stable: equal priorities keep the order they were added in.
    const auto byPriority = [](const EventListenerPtr& a, const EventListenerPtr& b) {
        return a->fixedPriority_ < b->fixedPriority_;
    };
    // Priorities 3, -5, 1, -10 come out as -10, -5, then the scene graph, then 1, 3.
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);

    std::vector<EventListenerPtr> out = std::move(before);
    const ScenePtr scene = Director::getInstance().getRunningScene();
    // Without a live running scene no scene-graph listener is included, while the fixed-priority
    // ones still are. Listeners on nodes outside the running scene are not reached by the walk
    // either.
    if (sceneGraphCount > 0 && isLive(scene)) {
        collectTopMostFirst(*scene, byNode, sceneGraphCount, out);
    }
    out.insert(out.end(), after.begin(), after.end());
    return out;
}

// ---------------------------------------------------------------- touches

EventDispatcher::ObserverId EventDispatcher::addTouchObserver(TouchObserver observer) {
    if (!observer) {
        logError("addTouchObserver: no observer given");
        return 0;
    }
    // Ids start at 1, which keeps 0 free as the answer for a refused observer.
    const ObserverId id = ++nextObserver_;
    // Behind a shared pointer, so a snapshot copies only pointers and a function stays alive while
    // it runs, even if it removes its own observer.
    observers_.emplace_back(id, std::make_shared<TouchObserver>(std::move(observer)));
    return id;
}

void EventDispatcher::removeTouchObserver(ObserverId id) {
    std::erase_if(observers_, [id](const auto& o) { return o.first == id; });
}

void EventDispatcher::notifyObservers(const Touch& touch, TouchPhase phase) {
    // Callbacks may change observers_ during the loop. One added meanwhile is first called at the
    // next notification.
    const auto snapshot = observers_;
    for (const auto& [id, fn] : snapshot) {
        // An observer removed by an earlier one is not called.
        const bool still = std::any_of(observers_.begin(), observers_.end(),
                                       [oid = id](const auto& o) { return o.first == oid; });
        if (still) guarded("touch observer", [&, &call = fn] { (*call)(touch, phase); });
    }
}

std::vector<std::shared_ptr<EventListenerTouchOneByOne>> EventDispatcher::touchListenersInOrder() {
    std::vector<std::shared_ptr<EventListenerTouchOneByOne>> out;
    for (const auto& base : ordered(EventListener::Type::TouchOneByOne)) {
        if (canHear(*base))
            out.push_back(std::static_pointer_cast<EventListenerTouchOneByOne>(base));
    }
    return out;
}

void EventDispatcher::touchBegan(int id, Vec2 point) {
    if (!isFinite(point)) {
        logError("touch %d began at a point that is not a number; ignored", id);
        return;
    }
    if (auto it = touches_.find(id); it != touches_.end()) {
        logWarning("touch %d began while still in progress; the old one is cancelled", id);
        // The old touch's claimers hear their cancel, at its last known point, before the new
        // record exists. The call erases the entry, so the iterator must not be used after it.
        touchCancelled(id, it->second->touch.location);
    }
    auto record = std::make_shared<TouchRecord>();
    record->touch = Touch{id, point, point, point};
    // Stored before anyone is told, so that an observer or listener can already end this touch or
    // let go of it by its id.
    touches_[id] = record;
    notifyObservers(record->touch, TouchPhase::Began);

    Event ev(Event::Type::Touch);
    CurrentEventScope scope(current_, &ev);
    for (const auto& base : ordered(EventListener::Type::TouchOneByOne)) {
        // The touch may have been ended, cancelled or replaced by an observer or an earlier
        // listener; the remaining ones are then not offered it.
        if (ev.isStopped() || record->over) break;
        if (!canHear(*base)) continue;  // an earlier callback may have changed it
        auto listener = std::static_pointer_cast<EventListenerTouchOneByOne>(base);
        if (!listener->onTouchBegan) continue;
        const NodePtr node = listener->getNode();  // kept alive through the call
        ev.currentTarget_ = node.get();
        const auto began = listener->onTouchBegan;  // the callback may replace itself
        bool claimed = false;
        // The assignment happens only if the callback returns normally; otherwise claimed stays
        // false and the listener gets no claim.
        guarded("touch began", [&] { claimed = began(record->touch, ev); });
        ev.currentTarget_ = nullptr;
        if (!claimed) continue;
        // A listener that removed itself while claiming gets nothing more; one that was
        // hidden, paused or switched off while claiming is out of the touch at once.
        if (listener->registered_) {
            // The heirs are copied after the callback, so a list set inside it counts, while later
            // changes to the listener's list don't affect this touch.
            record->claims.push_back({listener, listener->registration_, listener->heirs});
            if (!canHear(*listener)) record->claims.back().letGo = true;
        }
        // Swallowing is read after the callback and holds even when the listener removed itself
        // and no claim was stored.
        if (listener->isSwallowTouches()) break;
    }
}

void EventDispatcher::touchMoved(int id, Vec2 point) {
    dispatchTouchPhase(id, point, TouchPhase::Moved);
}

void EventDispatcher::touchEnded(int id, Vec2 point) {
    dispatchTouchPhase(id, point, TouchPhase::Ended);
}

void EventDispatcher::touchCancelled(int id, Vec2 point) {
    dispatchTouchPhase(id, point, TouchPhase::Cancelled);
}

void EventDispatcher::dispatchTouchPhase(int id, Vec2 point, TouchPhase phase) {
    if (!isFinite(point)) {
        logError("touch %d %s at a point that is not a number; ignored", id, phaseName(phase));
        return;
    }
    auto it = touches_.find(id);
    if (it == touches_.end()) {
        // Nobody claimed what never began; observers still learn of the activity.
        notifyObservers(Touch{id, point, point, point}, phase);
        return;
    }
    // This copy keeps the record alive past the erase below and past callbacks that end the touch.
    const std::shared_ptr<TouchRecord> record = it->second;
    // Must precede the next line, or the old point is gone. A touch at (10, 10) moved to (14, 10)
    // then reports those two points as previous and current.
    record->touch.previousLocation = record->touch.location;
    record->touch.location = point;
    if (phase != TouchPhase::Moved) {
        // Gone before the callbacks run, so they may start a new touch with the same id.
        record->over = true;
        touches_.erase(it);
    }
    notifyObservers(record->touch, phase);

    Event ev(Event::Type::Touch);
    CurrentEventScope scope(current_, &ev);
    // By place: a lost claim is taken over in its place, and callbacks may let go of claims.
    for (size_t i = 0; i < record->claims.size(); ++i) {
        if (ev.isStopped()) break;
        // Tested for moves only: for an end or cancel the flag was already set above, and its
        // claimers must still be told.
        if (phase == TouchPhase::Moved && record->over) break;  // ended from a callback
        if (!record->claims[i].listener) continue;
        // A claim that can't hear is lost now, not when the cause arose. If loseClaim puts an heir
        // in this place, the heir gets this very phase.
        if (!hears(record->claims[i])) {
            loseClaim(*record, i);
            if (!record->claims[i].listener) continue;
        }
        // A copy, because a callback that injects another phase may replace the claim in this
        // place; the copy also keeps the listener alive through its call.
        const Claim claim = record->claims[i];
        const auto& listener = claim.listener;
        const NodePtr node = listener->getNode();
        ev.currentTarget_ = node.get();
        if (claim.inherited && listener->onTouchInherited) {
            const auto fn = listener->onTouchInherited;
            guarded("touch heir", [&] { fn(record->touch, ev, phase); });
        } else {
            // An heir without onTouchInherited comes here too and hears the phase like an ordinary
            // claimer. An unset slot is passed over and the claim stays.
            const auto& slot = phase == TouchPhase::Moved   ? listener->onTouchMoved
                               : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                            : listener->onTouchCancelled;
            if (slot) {
                const auto fn = slot;
                guarded("touch listener", [&] { fn(record->touch, ev); });
            }
        }
        ev.currentTarget_ = nullptr;
    }
}

bool EventDispatcher::hears(const Claim& claim) const {
    const auto& listener = claim.listener;
    return !claim.letGo && listener->registration_ == claim.registration && canHear(*listener);
}

void EventDispatcher::loseClaim(TouchRecord& record, size_t at) {
    // The place is emptied before onTouchLost runs, so a phase injected from that callback skips
    // it and the loss is reported only once.
    Claim lost = std::move(record.claims[at]);
    record.claims[at] = Claim{};
    // getNode is null for a released node and for a fixed-priority listener, and neither gets this
    // call. A node that is merely hidden or not running doesn't prevent it.
    if (lost.listener->onTouchLost && lost.listener->getNode()) {
        const auto fn = lost.listener->onTouchLost;
        guarded("touch lost", [&] { fn(record.touch); });
    }
    // The nearest heir that can hear and does not hear this touch already takes it over.
    for (size_t h = 0; h < lost.heirs.size(); ++h) {
        const auto heir = lost.heirs[h].lock();
        if (!heir || !canHear(*heir)) continue;
        const bool claims = std::any_of(record.claims.begin(), record.claims.end(),
                                        [&](const Claim& c) { return c.listener == heir; });
        // The touch already has this heir as a hearer, so the place stays empty and farther heirs
        // are not tried.
        if (claims) return;
        Claim taken{heir, heir->registration_, {}, true};
        // Only heirs farther away are passed on. With heirs A, B, C and A released, B takes over
        // and keeps C, which is next should B lose the touch as well.
        taken.heirs.assign(lost.heirs.begin() + static_cast<std::ptrdiff_t>(h) + 1,
                           lost.heirs.end());
        record.claims[at] = std::move(taken);
        return;
    }
}

// Sets flags and calls no listener, so touches_ can't change under the loop; the losses are worked
// out by the next phase of each touch.
void EventDispatcher::letGoWhere(const std::function<bool(const EventListener&)>& pick) {
    for (auto& [id, record] : touches_) {
        for (auto& claim : record->claims) {
            if (claim.listener && pick(*claim.listener)) claim.letGo = true;
        }
    }
}

void EventDispatcher::nodeHidden(const Node& node) {
    if (touches_.empty()) return;
    for (auto& [id, record] : touches_) {
        for (auto& claim : record->claims) {
            // A fixed-priority claimer doesn't depend on any node's visibility, so hiding can't
            // cost it the touch.
            if (!claim.listener || !claim.listener->sceneGraph_) continue;
            const NodePtr own = claim.listener->node_.lock();
            // Climbs from the claimer's own node, so hiding any ancestor marks the claim as well.
            for (const Node* n = own.get(); n != nullptr; n = n->getParent()) {
                if (n == &node) {
                    claim.hidden = true;
                    break;
                }
            }
        }
    }
}

void EventDispatcher::endFrame() {
    for (auto& [id, record] : touches_) {
        for (auto& claim : record->claims) {
            if (!claim.hidden) continue;
            // Cleared whatever the outcome, so one hiding is judged once; a claimer visible again
            // by now simply keeps its touch.
            claim.hidden = false;
            // Still hidden as the frame ends: out for good, even if shown before the lift.
            if (claim.listener && !canHear(*claim.listener)) claim.letGo = true;
        }
    }
}

void EventDispatcher::letGo(int id, const EventListener& claimer) {
    const auto it = touches_.find(id);
    if (it == touches_.end()) return;
    for (auto& claim : it->second->claims) {
        if (claim.listener.get() == &claimer) claim.letGo = true;
    }
}

void EventDispatcher::tap(Vec2 point) {
    // Takes the lowest free id: with 0 and 1 in progress the tap uses 2, and leaves those touches
    // undisturbed.
    int id = 0;
    while (touches_.count(id) != 0)
        ++id;
    touchBegan(id, point);
    touchEnded(id, point);
}

// ---------------------------------------------------------------- keyboard

void EventDispatcher::keyPressed(KeyCode key) {
    dispatchKey(key, true);
}

void EventDispatcher::keyReleased(KeyCode key) {
    dispatchKey(key, false);
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    Event ev(Event::Type::Keyboard);
    CurrentEventScope scope(current_, &ev);
    for (const auto& base : ordered(EventListener::Type::Keyboard)) {
        if (ev.isStopped()) break;
        if (!canHear(*base)) continue;
        auto listener = std::static_pointer_cast<EventListenerKeyboard>(base);
        // Keys have no claims: a release is offered to the listeners afresh, whoever heard the
        // press. The function is copied so that it may replace itself while running.
        const auto fn = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (!fn) continue;
        const NodePtr node = listener->getNode();
        ev.currentTarget_ = node.get();
        guarded("key listener", [&] { fn(key); });
        ev.currentTarget_ = nullptr;
    }
}

// ---------------------------------------------------------------- hit test

bool hitTest(const Node& node, Vec2 worldPoint) {
    const AffineTransform t = node.getNodeToWorldTransform();
    const double det = t.a * t.d - t.b * t.c;
    // Must be tested before inverting, as inverse answers a zero determinant with the identity and
    // the world point would pass for a local one. The second test catches NaN, which compares
    // unequal to 0.
    if (det == 0 || !std::isfinite(det)) return false;
    const Vec2 p = t.inverse().apply(worldPoint);
    // A hair of slack keeps the edges inside under rotation's rounding.
    constexpr double kSlack = 1e-9;
    // Only the node's own content size counts, not its children. For a 100 by 50 node shifted by
    // (10, 20), the point (110, 70) becomes (100, 50), which lies on the far corner and hits.
    const Size& s = node.getContentSize();
    return p.x >= -kSlack && p.x <= s.width + kSlack && p.y >= -kSlack && p.y <= s.height + kSlack;
}

}  // namespace engine
