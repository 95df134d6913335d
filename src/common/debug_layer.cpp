#include "common/debug_layer.h"

#include "common/idle_mode.h"
#include "engine/core/log.h"
#include "services/view_manager.h"

namespace common {

DebugLayer& DebugLayer::getInstance() {
    static DebugLayer instance;
    return instance;
}

void DebugLayer::setUp() {
    const engine::NodePtr layer =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::DEBUG_TAG);
    if (!layer) {
        engine::logError("DebugLayer: no debug layer");
        return;
    }
    if (tools_) tools_(layer);
    // The developer tools arm it too; arming twice does nothing.
    IdleMode::getInstance().initTouch(layer);
}

}  // namespace common
