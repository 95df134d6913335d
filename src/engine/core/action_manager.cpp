#include "engine/core/action_manager.h"

#include <algorithm>

#include "engine/core/error_boundary.h"
#include "engine/core/log.h"

namespace engine {

void ActionManager::addAction(ActionPtr action, Node* target, bool paused) {
    if (!action || target == nullptr) return;
    // Started from inside an action's step, it waits in added_ until the step is over.
    for (const auto* list : {&running_, &added_}) {
        for (const auto& r : *list) {
            if (r.action == action && !r.dead) {
                logError("action already running");
                return;
            }
        }
    }
    action->startWithTarget(target);
    Running r{std::move(action), target, paused};
    if (depth_ > 0) {
        added_.push_back(std::move(r));
    } else {
        running_.push_back(std::move(r));
    }
}

// Marks the live actions that `match` picks dead and stops them. A stop may run callers' code
// (Blink gives the visibility back through the node's hook) that starts or stops actions, so
// the walk counts as a step: additions wait in added_, and only entries there before it began
// are looked at.
template <class Match>
void ActionManager::kill(Match match) {
    ++depth_;
    const size_t before[] = {running_.size(), added_.size()};
    for (int which = 0; which < 2; ++which) {
        std::vector<Running>* list = which == 0 ? &running_ : &added_;
        for (size_t i = 0; i < before[which]; ++i) {
            Running& r = (*list)[i];
            if (r.dead || !match(r)) continue;
            r.dead = true;
            const ActionPtr action = r.action;  // r may move while it stops
            action->stop();
        }
    }
    --depth_;
    if (depth_ == 0) endBatch();
}

void ActionManager::endBatch() {
    sweep();
    for (auto& r : added_)
        running_.push_back(std::move(r));
    added_.clear();
}

void ActionManager::removeAction(const Action* action) {
    kill([action](const Running& r) { return r.action.get() == action; });
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    kill([target](const Running& r) { return r.target == target; });
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (Action* a = getActionByTag(tag, target)) removeAction(a);
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    kill([tag, target](const Running& r) {
        return r.target == target && r.action->getTag() == tag;
    });
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto* list : {&running_, &added_}) {
        for (const auto& r : *list) {
            if (r.target == target && !r.dead && r.action->getTag() == tag) return r.action.get();
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    size_t n = 0;
    for (const auto* list : {&running_, &added_}) {
        for (const auto& r : *list)
            n += (r.target == target && !r.dead) ? 1 : 0;
    }
    return n;
}

void ActionManager::pauseTarget(const Node* target) {
    for (auto* list : {&running_, &added_}) {
        for (auto& r : *list) {
            if (r.target == target) r.paused = true;
        }
    }
}

void ActionManager::resumeTarget(const Node* target) {
    for (auto* list : {&running_, &added_}) {
        for (auto& r : *list) {
            if (r.target == target) r.paused = false;
        }
    }
}

void ActionManager::removeAllActions() {
    kill([](const Running&) { return true; });
}

void ActionManager::sweep() {
    std::erase_if(running_, [](const Running& r) { return r.dead; });
    std::erase_if(added_, [](const Running& r) { return r.dead; });
}

void ActionManager::update(double dt) {
    ++depth_;
    for (size_t i = 0; i < running_.size(); ++i) {
        if (running_[i].dead || running_[i].paused) continue;
        // Hold the action: its step may remove it (and drop the manager's reference).
        ActionPtr action = running_[i].action;
        // An action whose step threw is dropped, so it does not throw again every frame.
        const bool ok = guarded("node action", [&] { action->step(dt); });
        if (!running_[i].dead && (!ok || action->isDone())) {
            running_[i].dead = true;
            action->stop();
        }
    }
    --depth_;
    if (depth_ == 0) endBatch();
}

}  // namespace engine
