#include "common/window_placement.h"

#include <algorithm>

#include "base/common_ui.h"
#include "common/node_utils.h"
#include "engine/core/log.h"

namespace common {

namespace {

using services::ViewMgrTag;

constexpr ViewMgrTag kLayers[] = {
    ViewMgrTag::SCENE_TAG,  ViewMgrTag::EFFECT_TAG, ViewMgrTag::UI_TAG,      ViewMgrTag::TOP_TAG,
    ViewMgrTag::BUTTOM_TAG, ViewMgrTag::MSG_TAG,    ViewMgrTag::LOADING_TAG, ViewMgrTag::DEBUG_TAG,
};

}  // namespace

ScreenLayerOf screenLayerOf(const engine::Node* node) {
    if (node == nullptr) return {};
    services::ViewManager& views = services::ViewManager::getInstance();
    for (const ViewMgrTag tag : kLayers) {
        const engine::NodePtr layer = views.getLayerByTag(tag);
        if (!layer || !layer->isAncestorOf(node)) continue;
        const engine::Node* top = node;
        while (top->getParent() != layer.get())
            top = top->getParent();
        return {layer, tag, const_cast<engine::Node*>(top)};
    }
    return {};
}

ViewMgrTag tagAbove(const engine::Node* opener, ViewMgrTag own) {
    const ScreenLayerOf from = screenLayerOf(opener);
    // The layers stand in the order of their tags.
    if (from.layer && static_cast<int>(from.tag) >= static_cast<int>(own)) return from.tag;
    return own;
}

engine::NodePtr layerAbove(const engine::Node* opener, ViewMgrTag own) {
    return services::ViewManager::getInstance().getLayerByTag(tagAbove(opener, own));
}

void openAbove(const engine::NodePtr& placed, const engine::Node* opener, ViewMgrTag own) {
    // Held here: a move may run the window's exit hooks, which may drop the caller's pointer.
    const engine::NodePtr window = placed;
    if (!engine::isLive(window)) return;
    const ScreenLayerOf from = screenLayerOf(opener);
    const engine::NodePtr layer = layerAbove(opener, own);
    const bool onOpeners = from.layer && from.layer == layer && from.top != window.get();
    if (!layer) {
        engine::logError("openAbove: no screen layer %s", services::ViewManager::layerName(own));
        return;
    }
    if (window->getParent() == nullptr) {
        layer->addChild(window);
    } else if (window->getParent() != layer.get()) {
        moveToParent(window, layer);
    }
    // The shared counter puts it over every view, dialog and tip shown before; an opener placed
    // by hand above that still lies under it.
    services::ViewManager::getInstance().noteOpened(window);
    base::CommonUI::setCommonUIZOrder(window);
    if (onOpeners && window->getLocalZOrder() <= from.top->getLocalZOrder())
        window->setLocalZOrder(from.top->getLocalZOrder() + 1);
}

}  // namespace common
