#include "common/modal_layer.h"

#include "common/global_constants.h"
#include "common/node_utils.h"

namespace common {

std::shared_ptr<engine::Layout> createModalLayer() {
    const GlobalConstants& k = GlobalConstants::getInstance();
    auto layer = engine::Layout::create();
    layer->setContentSize(k.SCREEN_WIDTH, k.SCREEN_HEIGHT);
    layer->setTouchEnabled(true);
    showLayoutRect(layer, 128);
    return layer;
}

void removeModalLayer(const std::shared_ptr<engine::Layout>& layer) {
    if (!engine::isLive(layer)) return;
    layer->clearLifeHook();
    layer->removeFromParent();
}

}  // namespace common
