#pragma once

#include "engine/core/node.h"
#include "services/view_manager.h"

namespace common {

// Where a window opened from another (a keypad from its bar, a tips box, a shortage window from
// the dialog it explains) goes: on the screen layer `own`, or on the opener's layer when that
// lies higher, above everything shown there so far and above the opener. Without an opener it
// takes the next z-order of `own`. A window already on another node is moved there.
void openAbove(const engine::NodePtr& window, const engine::Node* opener,
               services::ViewMgrTag own = services::ViewMgrTag::MSG_TAG);
// The layer openAbove chooses, for a window that adds itself (a view on its parent).
engine::NodePtr layerAbove(const engine::Node* opener,
                           services::ViewMgrTag own = services::ViewMgrTag::MSG_TAG);
// Its tag, for a view that opens on the layer of its tag (`view_tag`): a view moved off its
// layer after it opened would close.
services::ViewMgrTag tagAbove(const engine::Node* opener,
                              services::ViewMgrTag own = services::ViewMgrTag::MSG_TAG);

// The screen layer a node stands on (nothing for a node outside the main scene's layers), and
// the child of that layer holding it.
struct ScreenLayerOf {
    engine::NodePtr layer;
    services::ViewMgrTag tag = services::ViewMgrTag::SCENE_TAG;
    engine::Node* top = nullptr;
};
ScreenLayerOf screenLayerOf(const engine::Node* node);

}  // namespace common
