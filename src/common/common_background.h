#pragma once

#include <vector>

#include "engine/node.h"

namespace common {

// The standard window frame. For now it holds the main-layer hiding, plain class functions
// called without an instance: while a window covers the main screen the registered main-screen
// nodes are hidden, and they show again when the last such window has closed. The frame itself
// (title, tabs, close button and the back stack) joins this class when it is built.
class CommonBackground {
  public:
    // Fired with the `show` of every setSomeLayerVisible.
    static constexpr const char* ChangeVisible = "CommonBackground.ChangeVisible";

    // Registers a main-screen node: from now on a visibility asked of it is recorded and
    // carried out only while no window covers the main screen. Nothing for a released node or
    // one already registered.
    static void changeSetVisible(const engine::NodePtr& node);
    // One window stops (`show` true) or starts (`show` false) covering the main screen; the
    // count (backviewnum__ of the global constants) never goes below 0. Applies the count to
    // every registered node, then fires ChangeVisible.
    static void setSomeLayerVisible(bool show);
    // Hidden while a window covers the main screen, else as last asked.
    static void setLayVisible(const engine::NodePtr& node);

    // The registered nodes that are still live, in order of registration.
    static std::vector<engine::NodePtr> control_view_list();
    static bool isRegistered(const engine::Node* node);
};

}  // namespace common
