#include "game/dungeon/ui/fb_ui_node.h"

#include "base/event_bus.h"
#include "game/battle/battle.h"
#include "game/game_events.h"

namespace game {

namespace {

using base::event_bus::bus;

}  // namespace

FbUINode::~FbUINode() {
    // A node released without leaving the scene (never added) still drops its bindings.
    notiferEvents(false);
}

void FbUINode::initBase() {
    dispose_call_back = nullptr;
    notiferEvents(true);
    registerNodeScript();
    setVisible(!Battle::getInstance().inFight());
}

void FbUINode::notiferEvents(bool on) {
    if (!on) {
        for (auto* handle : {&enter_fight_evt, &exit_fight_evt, &change_scene_evt}) {
            if (*handle != 0) bus().UnBind(*handle);
            *handle = 0;
        }
        return;
    }
    // The hooks are looked up when the event arrives, through the weak reference.
    const std::weak_ptr<FbUINode> weak = std::static_pointer_cast<FbUINode>(shared_from_this());
    const auto fight = [weak](const services::EventArgs&) {
        if (auto self = weak.lock()) self->onFightChanged();
    };
    if (enter_fight_evt == 0) enter_fight_evt = bus().Bind(SceneEvent::ENTER_FIGHT, fight);
    if (exit_fight_evt == 0) exit_fight_evt = bus().Bind(SceneEvent::EXIT_FIGHT, fight);
    if (change_scene_evt == 0)
        change_scene_evt = bus().Bind(SceneEvent::SCENE_SUCCESS, [weak](const auto&) {
            if (auto self = weak.lock()) self->onMapChanged();
        });
}

void FbUINode::registerNodeScript() {
    setLifeHook([](engine::Node& node, engine::NodeEvent event) {
        if (event == engine::NodeEvent::Exit) static_cast<FbUINode&>(node).onNodeExit();
    });
}

void FbUINode::onNodeExit() {
    notiferEvents(false);
    // Copied first: the hook may drop the owner's last reference to this node's callbacks.
    if (const auto dispose = dispose_call_back) dispose();
}

void FbUINode::onFightChanged() {
    if (!engine::isLive(this)) return;
    setVisible(!Battle::getInstance().inFight());
    afterFightChanged();
}

}  // namespace game
