/*
 * Keeps one main scene with a fixed stack of named layers, and a list of weak references to opened
 * windows. Layer lookups by tag go through getMainScene, which builds the scene on first use or
 * after its release, so callers need no setup step. The window list holds no ownership and
 * outlives a scene rebuild; the director's reset hook clears it together with the scene and
 * layers.
 */
#include "services/view_manager.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/core/log.h"

namespace services {
namespace {
// Drawing order from back to front, since build numbers the layers by position here and not by
// enum value.
constexpr ViewMgrTag kOrder[] = {
    ViewMgrTag::SCENE_TAG,  ViewMgrTag::EFFECT_TAG, ViewMgrTag::UI_TAG,      ViewMgrTag::TOP_TAG,
    ViewMgrTag::BUTTOM_TAG, ViewMgrTag::MSG_TAG,    ViewMgrTag::LOADING_TAG, ViewMgrTag::DEBUG_TAG};
}  // namespace

ViewManager& ViewManager::getInstance() {
    static ViewManager instance;
    return instance;
}

ViewManager::ViewManager() {
    engine::Director::getInstance().addResetHook("ViewManager", [this] {
        scene_.reset();
        layers_.clear();
        opened_.clear();
    });
}

const char* ViewManager::layerName(ViewMgrTag tag) {
    switch (tag) {
        case ViewMgrTag::SCENE_TAG:
            return "scene";
        case ViewMgrTag::EFFECT_TAG:
            return "effect";
        case ViewMgrTag::UI_TAG:
            return "ui";
        case ViewMgrTag::TOP_TAG:
            return "top";
        case ViewMgrTag::BUTTOM_TAG:
            return "buttom";
        case ViewMgrTag::MSG_TAG:
            return "msg";
        case ViewMgrTag::LOADING_TAG:
            return "loading";
        case ViewMgrTag::DEBUG_TAG:
            return "debug";
    }
    // A tag outside the switch gives an empty string, not null, so the result can still go to %s
    // or std::string.
    return "";
}

void ViewManager::build() {
    scene_ = engine::Scene::create();
    scene_->setName("main_scene");
    const engine::Size size = engine::Director::getInstance().getVisibleSize();
    int z = 0;
    for (ViewMgrTag tag : kOrder) {
        auto layer = engine::Node::create();
        layer->setName(std::string(layerName(tag)) + "_layer");
        layer->setContentSize(size);
        layer->setIgnoreAnchorPointForPosition(true);
        // z starts at 1 and follows kOrder, so UI_TAG, third in the table, gets z 3; the enum
        // value serves as the child's tag.
        scene_->addChild(layer, ++z, static_cast<int>(tag));
        layers_.emplace_back(tag, layer);
    }
}

std::shared_ptr<engine::Scene> ViewManager::getMainScene() {
    auto& director = engine::Director::getInstance();
    if (!scene_ || scene_->isReleased()) {
        // build appends to layers_, so without this getLayerByTag would find the released scene's
        // layers first.
        layers_.clear();
        build();
    }
    // The first use starts it; later scene changes are the caller's to make.
    if (!director.getRunningScene()) director.runWithScene(scene_);
    return scene_;
}

engine::NodePtr ViewManager::getLayerByTag(ViewMgrTag tag) {
    // Called for its effect: it fills layers_, and may also start the scene running.
    getMainScene();
    for (const auto& [t, layer] : layers_) {
        if (t == tag) return layer;
    }
    return nullptr;
}

engine::NodePtr ViewManager::getLayerByName(std::string_view name) {
    // "gm" is a second name for the debug layer.
    if (name == "gm") name = "debug";
    for (ViewMgrTag tag : kOrder) {
        if (name == layerName(tag)) return getLayerByTag(tag);
    }
    return nullptr;
}

void ViewManager::addToLayerByTag(const engine::NodePtr& node, ViewMgrTag tag, int z) {
    auto layer = getLayerByTag(tag);
    if (!layer || !engine::isLive(node)) {
        engine::logError("addToLayerByTag: no node or layer %s", layerName(tag));
        return;
    }
    layer->addChild(node, z);
}

void ViewManager::setUIVisible(bool visible) {
    if (auto ui = getLayerByTag(ViewMgrTag::UI_TAG)) ui->setVisible(visible);
}

void ViewManager::noteOpened(const engine::NodePtr& window) {
    if (!engine::isLive(window)) return;
    // Gone windows leave their notes; each new one sweeps them, so the list stays as long as
    // what stands open.
    std::erase_if(opened_, [&](const std::weak_ptr<engine::Node>& w) {
        // Dropping the window's own earlier note too keeps it listed once, now at the end.
        const engine::NodePtr held = w.lock();
        return !held || held->isReleased() || held == window;
    });
    opened_.push_back(window);
}

bool ViewManager::wasOpened(const engine::Node& node) const {
    return std::any_of(opened_.begin(), opened_.end(), [&](const std::weak_ptr<engine::Node>& w) {
        const engine::NodePtr held = w.lock();
        // An expired note locks to null, which never equals &node, so held is not dereferenced
        // then.
        return held.get() == &node && !held->isReleased();
    });
}

}  // namespace services
