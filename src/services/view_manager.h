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

    // A window put on the screen (a view's root, a dialog or tips box placed above its opener),
    // noted weakly: the note owns nothing and goes with the window. The screen checks tell by it
    // a window over the screen from a bar hung on a layer, however wide that is.
    void noteOpened(const engine::NodePtr& window);
    bool wasOpened(const engine::Node& node) const;

    static const char* layerName(ViewMgrTag tag);

  private:
    ViewManager();
    void build();

    std::shared_ptr<engine::Scene> scene_;
    std::vector<std::pair<ViewMgrTag, engine::NodePtr>> layers_;
    std::vector<std::weak_ptr<engine::Node>> opened_;
};

}  // namespace services
