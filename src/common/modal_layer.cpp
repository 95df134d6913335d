/*
 * Makes a screen layer at opacity 128 for a dialog and later detaches it, doing nothing when the
 * layer is no longer live.
 */
#include "common/modal_layer.h"

#include "common/global_constants.h"
#include "common/node_utils.h"
#include "common/screen_root.h"

namespace common {

std::shared_ptr<engine::Layout> createModalLayer() {
    return ScreenRoot::create(128);
}

void removeModalLayer(const std::shared_ptr<engine::Layout>& layer) {
    if (!engine::isLive(layer)) return;
    layer->clearLifeHook();
    layer->removeFromParent();
}

}  // namespace common
