#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/geometry.h"
#include "engine/core/node_allocator.h"
#include "engine/core/scheduler.h"
#include "engine/core/source_location.h"

namespace engine {

class Node;
class Scene;
using NodePtr = std::shared_ptr<Node>;
using NodeWeak = std::weak_ptr<Node>;

// A node's children. Every parent has such a list.
using NodeList = PooledVector<NodePtr>;

// Events of the replaceable life hook (one hook per node, like a script handler).
enum class NodeEvent { Enter, Exit, Cleanup };

// A scene-graph node.
//
// Ownership: memory is held by shared pointers (a parent holds its children), so a C++
// reference never dangles. Life is the engine's reference count: a node starts with one
// reference that the frame loop gives up at the end of the frame (autorelease); a parent
// holds one per child; retain()/release() add and drop one. When the count reaches 0 the
// node is released: its actions and callbacks stop, its children are released, and
// isLive() turns false for every reference that still points at it.
class Node : public std::enable_shared_from_this<Node> {
  public:
    static constexpr int kInvalidTag = -1;

    static NodePtr create();
    // Makes a node of a derived kind with its engine reference set up; use for every node.
    template <class T, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        auto node =
            std::allocate_shared<T>(detail::NodeAllocator<T>{}, std::forward<Args>(args)...);
        node->initReference();
        return node;
    }

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Kind name shown by the screen-tree dump and tested by callers that match kinds.
    virtual const char* kind() const { return "Node"; }

    // ---- engine references
    void retain();
    void release();
    int getReferenceCount() const { return refCount_; }
    bool isReleased() const { return released_; }

    // ---- tree
    // Every addChild overload ends in the virtual addChild(child, z), and removals in the
    // virtual removeChild / removeAllChildren, so a container kind (a scroll view) can redirect
    // them; an override should say `using Node::addChild;` to keep the other overloads.
    void addChild(const NodePtr& child);
    virtual void addChild(const NodePtr& child, int localZOrder);
    void addChild(const NodePtr& child, int localZOrder, int tag);
    void addChild(const NodePtr& child, int localZOrder, const std::string& name);
    virtual void removeChild(const Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getParent() const { return parent_; }
    NodePtr getParentPtr() const;
    // Children in draw order: by local z-order, then order of arrival.
    const NodeList& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    NodePtr getChildByTag(int tag) const;
    NodePtr getChildByName(std::string_view name) const;
    // Depth-first search of the whole subtree.
    NodePtr findDescendantByName(std::string_view name) const;
    Scene* getScene() const;
    bool isAncestorOf(const Node* other) const;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    void reorderChild(const NodePtr& child, int localZOrder);

    // ---- geometry
    virtual void setPosition(const Vec2& p);
    void setPosition(double x, double y) { setPosition(Vec2{x, y}); }
    const Vec2& getPosition() const { return position_; }
    double getPositionX() const { return position_.x; }
    double getPositionY() const { return position_.y; }
    void setPositionX(double x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(double y) { setPosition(Vec2{position_.x, y}); }

    virtual void setAnchorPoint(const Vec2& anchor);
    void setAnchorPoint(double x, double y) { setAnchorPoint(Vec2{x, y}); }
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    // Scenes and layers place their origin, not their anchor, at their position.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    // `where` names the call for the size check (engine/core/size_check.h): a kind that
    // draws at its own picture's size reports a size it will not draw.
    virtual void setContentSize(const Size& size, SourceLocation where = SourceLocation::current());
    void setContentSize(double w, double h, SourceLocation where = SourceLocation::current()) {
        setContentSize(Size{w, h}, where);
    }
    // A size meant only for layout and touch: the node's box becomes `size` while a picture
    // kind still draws at its own picture's size, and nothing is reported.
    virtual void setLayoutSize(const Size& size) { setContentSize(size); }
    // Called by SizeCheck::flush for a node that asked it (SizeCheck::defer).
    virtual void checkDrawnSize() {}
    const Size& getContentSize() const { return contentSize_; }

    void setScale(double s) { setScale(s, s); }
    virtual void setScale(double sx, double sy);
    void setScaleX(double sx) { setScale(sx, scaleY_); }
    void setScaleY(double sy) { setScale(scaleX_, sy); }
    double getScale() const { return scaleX_; }
    double getScaleX() const { return scaleX_; }
    double getScaleY() const { return scaleY_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    double getRotation() const { return rotation_; }

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // Relative to the anchor point instead of the bottom-left corner.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    // The content rectangle in the parent's space.
    virtual Rect getBoundingBox() const;

    // ---- visibility, opacity and colour
    // Goes through the visibility hook when one is set, else straight to setVisibleBase.
    void setVisible(bool visible);
    virtual void setVisibleBase(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Visible itself and every ancestor visible.
    bool isVisibleInTree() const;
    // The hook receives the node and the requested state; it decides whether and when to call
    // setVisibleBase. Get the current hook first to chain it.
    using VisibleHook = std::function<void(Node&, bool)>;
    void setVisibleHook(VisibleHook hook) { visibleHook_ = std::move(hook); }
    const VisibleHook& getVisibleHook() const { return visibleHook_; }

    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // ---- life cycle
    bool isRunning() const { return running_; }
    // One replaceable hook for enter, exit and cleanup; fires after the node's children.
    using LifeHook = std::function<void(Node&, NodeEvent)>;
    void setLifeHook(LifeHook hook) { lifeHook_ = std::move(hook); }
    void clearLifeHook() { lifeHook_ = nullptr; }
    bool hasLifeHook() const { return static_cast<bool>(lifeHook_); }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and callbacks of the node and its subtree.
    virtual void cleanup();

    // ---- actions (stepped only while the node is running, i.e. in the running scene)
    Action* runAction(ActionPtr action);
    void stopAllActions();
    void stopAction(const Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // ---- node-bound scheduling (dies with the node, paused while it is not running)
    ScheduleId schedule(Scheduler::Callback fn, double interval,
                        unsigned times = Scheduler::kForever, double delay = 0);
    ScheduleId scheduleOnce(Scheduler::Callback fn, double delay);
    ScheduleId scheduleUpdate(Scheduler::Callback fn);
    void unschedule(ScheduleId id);
    void unscheduleAllCallbacks();
    void pause();
    void resume();

    // Free-form text shown by the screen-tree dump (a label's text, a sprite's image ...).
    virtual std::string describe() const { return {}; }

  protected:
    void initReference();
    // Runs once when the node is released (count 0), after its cleanup and its children's
    // release: where a kind gives up the resources it holds (textures, stencils).
    virtual void onRelease() {}
    virtual void onChildrenChanged() {}
    const NodeList& childrenForVisit() const { return children_; }

  private:
    friend class Director;
    friend class NodeRegistry;

    void insertChild(const NodePtr& child, int z);
    void detachChild(size_t index, bool cleanup);
    void doRelease();
    void forceRelease();
    void fireLifeHook(NodeEvent ev);

    Node* parent_ = nullptr;
    NodeList children_;
    std::string name_;
    int tag_ = kInvalidTag;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    size_t registryIndex_ = static_cast<size_t>(-1);  // place among the nodes holding themselves

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    double scaleX_ = 1, scaleY_ = 1;
    double rotation_ = 0;
    bool ignoreAnchor_ = false;

    bool visible_ = true;
    VisibleHook visibleHook_;
    uint8_t opacity_ = 255, displayedOpacity_ = 255;
    Color3B color_, displayedColor_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;

    bool running_ = false;
    bool cleaned_ = false;  // cleaned up since it last entered: a release need not do it again
    // Has scheduled a callback or run an action: only then have pausing, resuming and stopping
    // anything to look up (most nodes of a screen never do).
    bool timed_ = false;
    LifeHook lifeHook_;

    int refCount_ = 0;
    bool released_ = false;
    bool referenceReady_ = false;
    NodePtr selfHold_;
};

// A reference is live when it is set and its node has not been released.
inline bool isLive(const Node* node) {
    return node != nullptr && !node->isReleased();
}
template <class T>
bool isLive(const std::shared_ptr<T>& node) {
    return isLive(static_cast<const Node*>(node.get()));
}
template <class T>
bool isLive(const std::weak_ptr<T>& node) {
    return isLive(node.lock());
}

// Gives up the engine reference a holder took (retain) on a node it keeps outside the tree, and
// forgets the node. After a director reset every node is already released: nothing to give up.
template <class T>
void releaseHeld(std::shared_ptr<T>& node) {
    if (!node) return;
    std::shared_ptr<T> old = std::move(node);
    node.reset();
    if (!old->isReleased()) old->release();
}

}  // namespace engine
