#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace services {

// The screen layers, bottom to top.
enum class ViewMgrTag {
    SCENE_TAG = 1,
    EFFECT_TAG,
    UI_TAG,
    TOP_TAG,
    BUTTOM_TAG,
    MSG_TAG,
    LOADING_TAG,
    DEBUG_TAG,
};

// The main scene and its fixed screen layers. Every view, toast and effect goes on one of them.
class ViewManager {
  public:
    static ViewManager& getInstance();

    // Builds the main scene with its layers (once); runs it when no scene is running yet.
    std::shared_ptr<engine::Scene> getMainScene();
    // The layer of a tag or name ("scene", "effect", "ui", "top", "buttom", "msg", "loading",
    // "debug"); nothing for an unknown one.
    engine::NodePtr getLayerByTag(ViewMgrTag tag);
    engine::NodePtr getLayerByName(std::string_view name);
    void addToLayerByTag(const engine::NodePtr& node, ViewMgrTag tag, int z = 0);
    // Shows or hides the layer of views.
    void setUIVisible(bool visible);

    static const char* layerName(ViewMgrTag tag);

  private:
    ViewManager();
    void build();

    std::shared_ptr<engine::Scene> scene_;
    std::vector<std::pair<ViewMgrTag, engine::NodePtr>> layers_;
};

}  // namespace services
