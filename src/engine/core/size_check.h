#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/source_location.h"

namespace engine {

class Node;

// A size a screen asked of a node that the node will not draw: a content size set on a
// picture that draws at its own picture's size (an adapting image view or bar, a plain
// sprite), or a bar shown with nothing to fill. The engine logs each as an error naming the
// node and the call that set the size; a listener (the screen tests) sees every one.
struct SizeFault {
    std::string file;  // the calling source file, as the compiler named it
    unsigned line = 0;
    std::string node;  // the node's path of names and kinds from the top
    std::string what;  // what was asked and what is drawn
};

// A size asked of a picture kind and the call that asked it, kept until the frame's end.
struct AskedSize {
    Size size;
    SourceLocation where;
};

class SizeCheck {
  public:
    using Listener = std::function<void(const SizeFault&)>;
    // Installs a listener and gives back the one it replaced.
    static Listener setListener(Listener listener);

    // Logs the fault and tells the listener.
    static void report(const Node& node, const SourceLocation& where, const std::string& what);
    // Asks the node to check its drawn size at the end of the frame (Node::checkDrawnSize); a
    // kind asks once until it has checked, and a node released before then checks as it goes.
    static void defer(const std::shared_ptr<Node>& node);
    // Checks every node asked for now (the frame's end, a test's teardown).
    static void flush();
    // True when the two sizes differ by half a point or more on a side.
    static bool differs(const Size& a, const Size& b);
};

// The path of a node for a message: "main_scene(Scene)/panel(Layout)/(ImageView)", an unnamed
// node by its kind alone.
std::string sizeCheckNodePath(const Node& node);

}  // namespace engine
