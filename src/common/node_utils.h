#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/source_location.h"

namespace engine {
class DrawNode;
class Label;
class Layout;
class PageView;
class Widget;
}  // namespace engine

namespace common {

// Small operations on nodes that may already be gone: each first tests that its node is live
// (engine::isLive) and otherwise does nothing.

// ---- lifetime of objects that own a node tree
// An object that owns a node tree and is reached from that tree's handlers (a window, a row, a
// cell, a widget wrapper) lives exactly as long as its root node: the root holds it, handlers
// capture a weak reference to it (never a raw `this`), and whoever made it may drop its
// pointer; whoever calls it holds a shared or a locked weak reference for the call, so a method
// of its own may take the root down. A root made before its parent is held for
// the object until something adds it, through frames; an object dropped before that takes its
// unused tree along one frame later. Moving the root (moveToParent) never releases it. The
// holder is a child node of the root, so the root's own life hook stays free for its view;
// binding again replaces the object held. Gives the holder node.
engine::NodePtr keepAliveWith(const engine::NodePtr& root, std::shared_ptr<void> owner);
// Takes the node from its present parent and adds it to `parent`, holding it meanwhile, so that
// a node held by nothing but its parent survives the move. Nothing when either is gone or the
// node would become its own descendant.
void moveToParent(const engine::NodePtr& node, const engine::NodePtr& parent);
// The same, the node placed at local z order `z` of its new parent.
void moveToParent(const engine::NodePtr& node, const engine::NodePtr& parent, int z);
// Takes a bound root from its parent without releasing it: it waits for its next parent as a
// root made before its parent does, and goes with its object when that is dropped meanwhile.
void takeFromParent(const engine::NodePtr& root);
// Empties a bound root but for its holder: the object stays with the root.
void removeChildrenButOwner(const engine::NodePtr& root);

// ---- guarded node operations
void doRemoveFromParent(const engine::NodePtr& node);
void doSetVisible(const engine::NodePtr& node, bool visible);
void doScrollToPage(const std::shared_ptr<engine::PageView>& pageView, int index = 0);
// Gives up one reference, only while the node holds more than one: never the last.
void doRelease(const engine::NodePtr& node);
// A solid black background at that opacity.
void showLayoutRect(const std::shared_ptr<engine::Layout>& layout, uint8_t opacity = 128);

// ---- placing labels and nodes
// Puts b right after a: (a.x + a's content width + dx, a.y + dy); nothing unless both are live.
void appendToTarget(const engine::NodePtr& a, const engine::NodePtr& b, double dx = 0,
                    double dy = 0);
// Sets the text; with a maximum width that the label exceeds, the label becomes that wide and
// ceil(width / maximum) of its one-line heights high (content size and dimensions alike).
void setTextMultiLine(const std::shared_ptr<engine::Label>& label, const std::string& text = "",
                      std::optional<double> maxWidth = {});
void setLabelColor(const std::shared_ptr<engine::Label>& label, const engine::Color4B& color);
// Whether the bounding boxes intersect; false unless both are live.
bool isHit(const engine::NodePtr& a, const engine::NodePtr& b);
// The fontcolor text of a Color3 palette entry for rich-text markup.
std::string tranformC3bTostr(int64_t index);

// ---- colour filters over a subtree (on when the flag is set, removed when not)
void setChildUnEnabled(bool flag, const engine::NodePtr& node);
void setChildWhite(bool flag, const engine::NodePtr& node);
void setGhost(bool flag, const engine::NodePtr& node);
void setChildRes(bool flag, const engine::NodePtr& node);

// ---- touch and life hooks
// Callbacks of these hooks run as a dispatch boundary: an error is caught and reported with
// the function that set the hook as its trace frame.

// The callback gets the widget when a touch ends on it (the widget's touch callback).
void handleTouchEnded(const std::shared_ptr<engine::Widget>& widget,
                      std::function<void(engine::Widget*)> callback,
                      const engine::SourceLocation& caller = engine::SourceLocation::current());
// Press and hold: the callback runs at the touch and then every 0.2 s until the touch ends or
// is cancelled. The repeat is an action of the widget, so a press also stops its other actions.
void onPressListener(const std::shared_ptr<engine::Widget>& widget, std::function<void()> callback,
                     const engine::SourceLocation& caller = engine::SourceLocation::current());
inline constexpr double kPressRepeatInterval = 0.2;
// The node's life hook: entering the scene calls onEnter, leaving it onExit (each when given).
void registerRemmovePointer(
    const engine::NodePtr& node, std::function<void()> onEnter, std::function<void()> onExit,
    const engine::SourceLocation& caller = engine::SourceLocation::current());
// Cascading opacity on the node and every layout or widget below it, plain nodes passed over.
void setOpacityEnabled(const engine::NodePtr& node, bool flag);

// ---- drawing aids for developers
std::shared_ptr<engine::DrawNode> drawDot(const engine::NodePtr& parent,
                                          const engine::Vec2& position, double radius = 2,
                                          engine::Color4F color = {1, 0, 0, 0.5});
// Corners bottom-left, top-left, top-right, bottom-right; filled with the border colour when
// asked, else with transparent.
std::shared_ptr<engine::DrawNode> drawRect(const engine::NodePtr& parent, const engine::Rect& rect,
                                           double borderWidth = 2,
                                           engine::Color4F color = {1, 0, 0, 0.5},
                                           bool filled = false);
// The squares of the map's walk grid over three screens, column by column; blocked and
// translucent cells are filled (the map grid answers through its feature links).
std::vector<std::shared_ptr<engine::DrawNode>> drawGrid(const engine::NodePtr& parent,
                                                        double cellSize = 30);

}  // namespace common
