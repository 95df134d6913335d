#include "engine/core/node.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <numbers>
#include <vector>

#include "engine/core/action_manager.h"
#include "engine/core/director.h"
#include "engine/core/error_boundary.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/size_class_lists.h"
#include "engine/core/sized_at.h"

namespace engine {

// Nodes that hold themselves (reference count above 0), so the director can drop them all at
// shutdown or between tests.
// The nodes holding themselves, as a list in which each node knows its place: screens make and
// drop nodes by the thousand, and this keeps each of those steps a constant few.
class NodeRegistry {
  public:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    static std::vector<Node*>& held() {
        static std::vector<Node*> list;
        return list;
    }
    static void add(Node* n) {
        if (n->registryIndex_ != kNone) return;
        n->registryIndex_ = held().size();
        held().push_back(n);
    }
    static void remove(Node* n) {
        const size_t i = n->registryIndex_;
        if (i == kNone) return;
        std::vector<Node*>& list = held();
        Node* last = list.back();
        list[i] = last;
        last->registryIndex_ = i;
        list.pop_back();
        n->registryIndex_ = kNone;
    }
    static uint64_t nextArrival() {
        static uint64_t n = 0;
        return ++n;
    }
    static void purge() {
        std::vector<NodePtr> holds;
        for (Node* n : held()) {
            if (n->selfHold_) holds.push_back(n->selfHold_);
        }
        for (auto& n : holds)
            n->forceRelease();
        for (Node* n : held())
            n->registryIndex_ = kNone;
        held().clear();
    }
};

namespace {

// Blocks of node sizes, each from the heap on first need and kept for the next node of its
// size; never destroyed, so nodes freed during exit still find it.
class NodeBlocks {
  public:
    void* take(size_t bytes) {
        const size_t c = Lists::classOf(bytes);
        if (!detail::kPoolBlocks || c >= Lists::kClasses) return ::operator new(bytes);
        if (void* p = lists_.pop(c)) return p;
        return ::operator new(c* Lists::kGrain);
    }
    void give(void* block, size_t bytes) noexcept {
        const size_t c = Lists::classOf(bytes);
        if (!detail::kPoolBlocks || c >= Lists::kClasses) {
            ::operator delete(block);
            return;
        }
        lists_.push(block, c);
    }

  private:
    using Lists = detail::SizeClassLists<64, 32>;  // blocks up to 2 KiB
    Lists lists_;
};

constinit NodeBlocks g_nodeBlocks;

// The children as a walk found them, for steps that may change them (an enter hook adding a
// sibling): most nodes have a few, kept without an allocation.
class ChildSnapshot {
  public:
    explicit ChildSnapshot(const NodeList& children) : size_(children.size()) {
        if (size_ <= kInline) {
            std::copy(children.begin(), children.end(), inline_.begin());
        } else {
            heap_ = children;
        }
    }
    const NodePtr* begin() const { return size_ <= kInline ? inline_.data() : heap_.data(); }
    const NodePtr* end() const { return begin() + size_; }

  private:
    static constexpr size_t kInline = 6;
    size_t size_;
    std::array<NodePtr, kInline> inline_;
    NodeList heap_;
};

}  // namespace

namespace detail {

void* takeNodeBlock(size_t bytes) {
    return g_nodeBlocks.take(bytes);
}

void giveNodeBlock(void* block, size_t bytes) noexcept {
    g_nodeBlocks.give(block, bytes);
}

}  // namespace detail

void purgeAllNodes() {
    NodeRegistry::purge();
}

size_t liveNodeCount() {
    return NodeRegistry::held().size();
}

NodePtr Node::create() {
    return make<Node>();
}

Node::Node() = default;

Node::~Node() {
    NodeRegistry::remove(this);
    if (SizedAt::on()) SizedAt::forget(this);
}

void Node::initReference() {
    if (referenceReady_) return;
    referenceReady_ = true;
    refCount_ = 1;
    selfHold_ = shared_from_this();
    NodeRegistry::add(this);
    Director::getInstance().autorelease(selfHold_);
}

void Node::retain() {
    if (!referenceReady_) initReference();
    if (released_) {
        logError("retain of a released %s node", kind());
        return;
    }
    ++refCount_;
}

void Node::release() {
    if (released_ || refCount_ <= 0) {
        logError("release of a %s node that holds no reference", kind());
        return;
    }
    if (--refCount_ == 0) doRelease();
}

void Node::doRelease() {
    released_ = true;
    NodePtr keep = selfHold_;  // stay alive until the end of this function
    if (parent_ != nullptr) {
        // Count reached 0 while attached: only a faulty extra release gets here.
        if (running_) onExit();
        // Looked up after the exit hooks, which may have changed the parent's children.
        if (Node* p = parent_) {
            auto it = std::find_if(p->children_.begin(), p->children_.end(),
                                   [this](const NodePtr& c) { return c.get() == this; });
            parent_ = nullptr;
            if (it != p->children_.end()) p->children_.erase(it);
        }
    }
    if (!cleaned_) {
        cleanup();
    } else {
        // Cleaned up before, but actions or callbacks may have been added since.
        stopAllActions();
        unscheduleAllCallbacks();
    }
    // The node's own children, not what a container kind redirects removals to (a scroll view
    // would leave its inner container behind, holding a parent that is gone).
    Node::removeAllChildren(true);
    lifeHook_ = nullptr;
    visibleHook_ = nullptr;
    onRelease();
    NodeRegistry::remove(this);
    selfHold_.reset();
}

void Node::forceRelease() {
    if (released_) return;
    released_ = true;
    refCount_ = 0;
    running_ = false;
    parent_ = nullptr;
    lifeHook_ = nullptr;
    visibleHook_ = nullptr;
    Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    Director::getInstance().getActionManager().removeAllActionsFromTarget(this);
    for (auto& c : children_)
        c->parent_ = nullptr;
    children_.clear();
    selfHold_.reset();
}

// ---------------------------------------------------------------- tree

void Node::addChild(const NodePtr& child) {
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(const NodePtr& child, int localZOrder) {
    if (!child) {
        logError("addChild: no child given");
        return;
    }
    if (released_ || child->released_) {
        logError("addChild: %s node already released", released_ ? "parent" : "child");
        return;
    }
    if (child->parent_ != nullptr) {
        logError("addChild: %s node already has a parent", child->kind());
        return;
    }
    // A child without children of its own (most of them) is nobody's ancestor: no walk up
    // this parent's line.
    if (child.get() == this || (!child->children_.empty() && child->isAncestorOf(this))) {
        logError("addChild: a node cannot become its own descendant");
        return;
    }
    if (!referenceReady_) initReference();
    if (!child->referenceReady_) child->initReference();
    child->retain();
    child->parent_ = this;
    insertChild(child, localZOrder);
    // Under a plain parent a child that shows its own opacity and colour takes nothing from it
    // (the test both updates begin with): most children, and two calls each saved.
    const uint8_t opacity = cascadeOpacity_ ? displayedOpacity_ : 255;
    if (opacity != 255 || child->displayedOpacity_ != child->opacity_) {
        child->updateDisplayedOpacity(opacity);
    }
    const Color3B color = cascadeColor_ ? displayedColor_ : colors::WHITE;
    if (color != colors::WHITE || child->displayedColor_ != child->color_) {
        child->updateDisplayedColor(color);
    }
    onChildrenChanged();
    if (running_) child->onEnter();
}

void Node::addChild(const NodePtr& child, int localZOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(const NodePtr& child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, localZOrder);
}

void Node::insertChild(const NodePtr& child, int z) {
    child->localZOrder_ = z;
    child->orderOfArrival_ = NodeRegistry::nextArrival();
    // Room for a few at once: most parents get several children in a row as they are built.
    if (children_.capacity() == 0) children_.reserve(8);
    // Most children come in draw order: they go at the end.
    if (children_.empty() || children_.back()->localZOrder_ <= z) {
        children_.push_back(child);
        return;
    }
    auto pos = std::upper_bound(children_.begin(), children_.end(), z,
                                [](int zz, const NodePtr& c) { return zz < c->localZOrder_; });
    children_.insert(pos, child);
}

void Node::detachChild(size_t index, bool doCleanup) {
    NodePtr child = children_[index];
    if (child->running_) child->onExit();
    // An exit hook that detached the child itself (or moved it elsewhere) took this parent's
    // reference with it.
    if (child->parent_ != this) return;
    // The exit hook may have changed the children; find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    // Detached first, so a cleanup hook that removes its own node finds nothing to do.
    if (doCleanup) child->cleanup();
    onChildrenChanged();
    child->release();
}

void Node::removeChild(const Node* child, bool doCleanup) {
    if (child == nullptr) return;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, doCleanup);
            return;
        }
    }
}

void Node::removeChildByTag(int tag, bool doCleanup) {
    if (auto c = getChildByTag(tag)) removeChild(c.get(), doCleanup);
}

void Node::removeChildByName(std::string_view name, bool doCleanup) {
    if (auto c = getChildByName(name)) removeChild(c.get(), doCleanup);
}

void Node::removeAllChildren(bool doCleanup) {
    while (!children_.empty())
        detachChild(children_.size() - 1, doCleanup);
}

void Node::removeFromParent(bool doCleanup) {
    if (parent_ != nullptr) parent_->removeChild(this, doCleanup);
}

NodePtr Node::getParentPtr() const {
    return parent_ ? parent_->shared_from_this() : nullptr;
}

NodePtr Node::getChildByTag(int tag) const {
    for (const auto& c : children_) {
        if (c->tag_ == tag) return c;
    }
    return nullptr;
}

NodePtr Node::getChildByName(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c;
    }
    return nullptr;
}

NodePtr Node::findDescendantByName(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c;
        if (auto d = c->findDescendantByName(name)) return d;
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_ != nullptr)
        n = n->parent_;
    return const_cast<Scene*>(dynamic_cast<const Scene*>(n));
}

bool Node::isAncestorOf(const Node* other) const {
    for (const Node* p = other ? other->parent_ : nullptr; p != nullptr; p = p->parent_) {
        if (p == this) return true;
    }
    return false;
}

void Node::setLocalZOrder(int z) {
    if (parent_ != nullptr) {
        parent_->reorderChild(shared_from_this(), z);
    } else {
        localZOrder_ = z;
    }
}

void Node::reorderChild(const NodePtr& child, int z) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    NodePtr keep = *it;
    children_.erase(it);
    insertChild(keep, z);
    onChildrenChanged();
}

// ---------------------------------------------------------------- geometry

void Node::setPosition(const Vec2& p) {
    position_ = p;
}
void Node::setAnchorPoint(const Vec2& anchor) {
    anchor_ = anchor;
}
void Node::setContentSize(const Size& size, SourceLocation where) {
    contentSize_ = size;
    if (SizedAt::on()) SizedAt::note(*this, where);
}

void Node::setScale(double sx, double sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

AffineTransform Node::getNodeToParentTransform() const {
    const Vec2 ap = ignoreAnchor_ ? Vec2{} : getAnchorPointInPoints();
    const double rad = -rotation_ * std::numbers::pi / 180.0;  // positive degrees turn clockwise
    const double cs = std::cos(rad), sn = std::sin(rad);
    AffineTransform t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    t.tx = position_.x - (t.a * ap.x + t.c * ap.y);
    t.ty = position_.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        t = p->getNodeToParentTransform().concat(t);
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToWorldSpace(const Vec2& p) const {
    return getNodeToWorldTransform().apply(p);
}
Vec2 Node::convertToNodeSpace(const Vec2& p) const {
    return getWorldToNodeTransform().apply(p);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& p) const {
    return convertToWorldSpace(p + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& p) const {
    return convertToNodeSpace(p) - getAnchorPointInPoints();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(
        Rect{0, 0, contentSize_.width, contentSize_.height});
}

// ---------------------------------------------------------------- visibility and colour

void Node::setVisible(bool visible) {
    const bool was = visible_;
    if (visibleHook_) {
        // The hook may replace itself; call a copy.
        VisibleHook hook = visibleHook_;
        hook(*this, visible);
    } else {
        setVisibleBase(visible);
    }
    // Hidden under a finger to the frame's end is out of that touch, even if shown again later.
    if (was && !visible_) EventDispatcher::getInstance().nodeHidden(*this);
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    const uint8_t parentOpacity =
        (parent_ != nullptr && parent_->cascadeOpacity_) ? parent_->displayedOpacity_ : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::setCascadeOpacityEnabled(bool on) {
    cascadeOpacity_ = on;
    for (auto& c : children_)
        c->updateDisplayedOpacity(on ? displayedOpacity_ : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // A full parent leaves a node showing its own opacity: nothing changes when it does already
    // (a node added to a plain parent).
    if (parentOpacity == 255 && displayedOpacity_ == opacity_) return;
    const uint8_t before = cascadeOpacity_ ? displayedOpacity_ : 255;
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    const uint8_t passOn = cascadeOpacity_ ? displayedOpacity_ : 255;
    // The children took what this node passes on when they came or when it last changed: a
    // node moved between parents of the same opacity changes nothing below it.
    if (passOn == before) return;
    for (auto& c : children_)
        c->updateDisplayedOpacity(passOn);
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    const Color3B parentColor =
        (parent_ != nullptr && parent_->cascadeColor_) ? parent_->displayedColor_ : colors::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::setCascadeColorEnabled(bool on) {
    cascadeColor_ = on;
    for (auto& c : children_)
        c->updateDisplayedColor(on ? displayedColor_ : colors::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parent) {
    // As for the opacity: under white a node shows its own colour.
    if (parent == colors::WHITE && displayedColor_ == color_) return;
    const Color3B before = cascadeColor_ ? displayedColor_ : colors::WHITE;
    displayedColor_ = {static_cast<uint8_t>(color_.r * parent.r / 255),
                       static_cast<uint8_t>(color_.g * parent.g / 255),
                       static_cast<uint8_t>(color_.b * parent.b / 255)};
    const Color3B passOn = cascadeColor_ ? displayedColor_ : colors::WHITE;
    if (passOn == before) return;  // as for the opacity
    for (auto& c : children_)
        c->updateDisplayedColor(passOn);
}

// ---------------------------------------------------------------- life cycle

void Node::fireLifeHook(NodeEvent ev) {
    LifeHook hook = lifeHook_;  // the hook may replace or clear itself
    guarded("node life hook", [&] { hook(*this, ev); });
}

void Node::onEnter() {
    if (running_) return;
    // Most nodes of a tree are leaves: nothing to copy or walk.
    if (!children_.empty()) {
        // A copy: an enter hook may add or remove siblings.
        const ChildSnapshot kids(children_);
        for (const auto& c : kids) {
            if (c->parent_ == this) c->onEnter();
        }
    }
    running_ = true;
    cleaned_ = false;
    resume();
    if (lifeHook_) fireLifeHook(NodeEvent::Enter);
}

void Node::onExit() {
    if (!running_) return;
    pause();
    running_ = false;
    if (!children_.empty()) {
        const ChildSnapshot kids(children_);
        for (const auto& c : kids) {
            if (c->parent_ == this) c->onExit();
        }
    }
    if (lifeHook_) fireLifeHook(NodeEvent::Exit);
}

void Node::cleanup() {
    cleaned_ = true;
    stopAllActions();
    unscheduleAllCallbacks();
    if (lifeHook_) fireLifeHook(NodeEvent::Cleanup);
    if (children_.empty()) return;
    const ChildSnapshot kids(children_);
    for (const auto& c : kids)
        c->cleanup();
}

// ---------------------------------------------------------------- actions

Action* Node::runAction(ActionPtr action) {
    if (!action) return nullptr;
    if (released_) {
        logError("runAction on a released %s node", kind());
        return nullptr;
    }
    Action* raw = action.get();
    timed_ = true;
    Director::getInstance().getActionManager().addAction(std::move(action), this, !running_);
    return raw;
}

void Node::stopAllActions() {
    if (!timed_) return;
    Director::getInstance().getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(const Action* action) {
    Director::getInstance().getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::getInstance().getActionManager().removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    Director::getInstance().getActionManager().removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance().getActionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance().getActionManager().getNumberOfRunningActionsInTarget(this);
}

// ---------------------------------------------------------------- scheduling

ScheduleId Node::schedule(Scheduler::Callback fn, double interval, unsigned times, double delay) {
    if (released_) return 0;
    if (!referenceReady_) initReference();
    timed_ = true;
    return Director::getInstance().getScheduler().schedule(
        std::move(fn), this, interval, times, delay, Scheduler::kPriorityDefault, !running_);
}

ScheduleId Node::scheduleOnce(Scheduler::Callback fn, double delay) {
    return schedule(std::move(fn), delay, 1, 0);
}

ScheduleId Node::scheduleUpdate(Scheduler::Callback fn) {
    return schedule(std::move(fn), 0);
}

void Node::unschedule(ScheduleId id) {
    Director::getInstance().getScheduler().unschedule(id);
}

void Node::unscheduleAllCallbacks() {
    if (!timed_) return;
    Director::getInstance().getScheduler().unscheduleAllForTarget(this);
}

void Node::pause() {
    if (!timed_) return;
    Director& director = Director::getInstance();
    director.getScheduler().pauseTarget(this);
    director.getActionManager().pauseTarget(this);
}

void Node::resume() {
    if (!timed_) return;
    Director& director = Director::getInstance();
    director.getScheduler().resumeTarget(this);
    director.getActionManager().resumeTarget(this);
}

}  // namespace engine
