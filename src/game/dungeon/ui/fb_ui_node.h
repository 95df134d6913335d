#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/widgets/widget.h"
#include "services/global_event.h"

namespace game {

// The base of the overlays a dungeon or a scene event lays over the map. It hides the overlay
// while a battle is on screen, calls onMapChanged() on every map entry, and when the node leaves
// the scene graph drops its bindings first and then runs dispose_call_back. A bare FbUINode is a
// plain container that hides during battles.
//
// Made through create<T>(args...): the derived object is built, then the base part runs
// (bindings, exit handler, visibility), then the derived ctor() hook builds the overlay's
// widgets and sets dispose_call_back. The node owns its exit hook: a derived overlay installs
// none of its own.
class FbUINode : public engine::Widget {
  public:
    template <class T = FbUINode, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto node = engine::Node::make<T>(std::forward<Args>(args)...);
        FbUINode& base = *node;
        base.initBase();
        base.ctor();
        return node;
    }

    FbUINode() = default;
    ~FbUINode() override;
    const char* kind() const override { return "FbUINode"; }

    // Binds (each only while unbound) or unbinds the battle and map-change events.
    virtual void notiferEvents(bool on);
    virtual void registerNodeScript();
    // Battle start or end. The base shows the node only while no battle is on screen, then
    // calls afterFightChanged(); a derived overlay that overrides it takes over the reaction.
    virtual void onFightChanged();
    virtual void afterFightChanged() {
        if (after_fight_changed) after_fight_changed();
    }
    virtual void onMapChanged() {
        if (on_map_changed) on_map_changed();
    }

    bool isBound() const { return enter_fight_evt != 0; }

    // Released by the derived overlay on exit; called without arguments.
    std::function<void()> dispose_call_back;
    // Hooks for a bare node (honoured when set after construction).
    std::function<void()> after_fight_changed;
    std::function<void()> on_map_changed;

  protected:
    // The derived overlay's constructor body, run after the base part.
    virtual void ctor() {}

  private:
    void initBase();
    void onNodeExit();

    services::GlobalEvent::Handle enter_fight_evt = 0;
    services::GlobalEvent::Handle exit_fight_evt = 0;
    services::GlobalEvent::Handle change_scene_evt = 0;
};

using FbUINodePtr = std::shared_ptr<FbUINode>;

}  // namespace game
