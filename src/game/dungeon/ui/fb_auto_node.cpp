/*
 * Turns taps and bus events into one on/off state and passes each change to the AutoFight
 * singleton. Taps, the patrol's status event, the monster-list event and the scene-success event
 * all end in changeStatus, which drops calls that change nothing. Nodes come from create, because
 * init binds the events through shared_from_this and that needs an owner already in place.
 */
#include "game/dungeon/ui/fb_auto_node.h"

#include "common/alive_binding.h"

#include "base/event_bus.h"
#include "common/dungeon_ui_common.h"
#include "game/dungeon/auto_fight.h"
#include "game/dungeon/dungeon_events.h"
#include "game/game_events.h"

namespace game {

namespace {

constexpr double kAutoPressedScale = 0.9;

using base::event_bus::bus;

}  // namespace

std::shared_ptr<FBAutoNode> FBAutoNode::create(ChangeFunc change_func, CheckFunc check_func) {
    auto node = engine::Node::make<FBAutoNode>(std::move(change_func), std::move(check_func));
    node->init();
    return node;
}

FBAutoNode::FBAutoNode(ChangeFunc change_func, CheckFunc check_func)
    : change_func(std::move(change_func)), check_func(std::move(check_func)) {}

FBAutoNode::~FBAutoNode() {
    // Covers a node destroyed without an Exit event; after one the handles are already 0 and this
    // does nothing.
    registerEvents(false);
}

void FBAutoNode::init() {
    isAuto = false;
    setAnchorPoint(0.5, 0.5);
    // Unbinding comes before the cancel, so the status event that cancel fires no longer reaches
    // this node and change_func is not run during the exit.
    setLifeHook([](engine::Node& node, engine::NodeEvent event) {
        if (event != engine::NodeEvent::Exit) return;
        static_cast<FBAutoNode&>(node).registerEvents(false);
        // Leaving the screen always stops the patrol, whatever the toggle shows.
        AutoFight::getInstance().cancel();
    });
    registerEvents(true);
}

// A handle of 0 means unbound, so repeating either call neither binds twice nor unbinds twice.
void FBAutoNode::registerEvents(bool on) {
    if (!on) {
        for (auto* handle : {&auto_change_evt, &check_monlist_nil, &scene_success_event}) {
            if (*handle != 0) bus().UnBind(*handle);
            *handle = 0;
        }
        return;
    }
    // The bus holds only weak pointers, so a binding does not keep the node alive.
    const std::weak_ptr<FBAutoNode> weak = std::static_pointer_cast<FBAutoNode>(shared_from_this());
    if (auto_change_evt == 0)
        auto_change_evt = bus().Bind(AutoFight::Event::Status, [weak](const auto& args) {
            const bool started = !args.empty() && args[0].isBool() && args[0].toBool();
            if (auto self = weak.lock()) self->changeStatus(started);
        });
    if (check_monlist_nil == 0)
        check_monlist_nil =
            bus().Bind(DemonTowerEvent::CHECK_MONLIST_NIL, [weak](const auto& args) {
                // The flag is inverted: a truthy argument turns the toggle off, a falsy or absent
                // one turns it on.
                const bool none = !args.empty() && args[0].truthy();
                if (auto self = weak.lock()) self->changeStatus(!none);
            });
    if (scene_success_event == 0)
        scene_success_event = bus().Bind(SceneEvent::SCENE_SUCCESS, [weak](const auto&) {
            if (auto self = weak.lock()) self->changeStatus(false);
        });
}

void FBAutoNode::setTouchOpen() {
    setTouchEnabled(true);
    addTouchEventListener(common::bindAlive(this, [this](engine::Widget*, TouchEventType type) {
        if (!dungeon_ui::scaleOnPress(*this, type, kAutoPressedScale)) return;
        if (check_func && check_func()) return;
        changeStatus(!isAuto);
    }));
}

void FBAutoNode::changeStatus(bool on) {
    // Ends the echo: a tap stores true, start fires the status event, and the nested
    // changeStatus(true) returns here.
    if (on == isAuto) return;
    // Stored first: start and cancel fire the status event back into this toggle.
    isAuto = on;
    if (on)
        AutoFight::getInstance().start();
    else
        AutoFight::getInstance().cancel();
    if (change_func) change_func(on);
}

}  // namespace game
