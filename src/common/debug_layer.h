#pragma once

#include <functional>

#include "engine/core/node.h"

namespace common {

// The start-up step that fills the debug layer (DEBUG_TAG). Every build arms the idle
// power-saving mode there. Developer builds install their tools first (the GM button reads its
// stored switches and arms the idle mode itself); a release build has none installed, so it
// shows no developer control and reads none of the developer keys from the store.
class DebugLayer {
  public:
    using Tools = std::function<void(const engine::NodePtr& debugLayer)>;

    static DebugLayer& getInstance();
    DebugLayer(const DebugLayer&) = delete;
    DebugLayer& operator=(const DebugLayer&) = delete;

    // Called once by a developer build's start-up, before setUp; an empty function uninstalls.
    void installTools(Tools tools) { tools_ = std::move(tools); }
    bool hasTools() const { return static_cast<bool>(tools_); }
    void setUp();

  private:
    DebugLayer() = default;
    Tools tools_;
};

}  // namespace common
