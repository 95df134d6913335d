#include "engine/core/action_manager.h"

#include <algorithm>

#include "engine/core/actions_interval.h"
#include "engine/core/error_boundary.h"
#include "engine/core/log.h"

namespace engine {

void ActionManager::addAction(ActionPtr action, Node* target, bool paused) {
    if (!action || target == nullptr) return;
    if (live_.contains(action.get())) {
        logError("action already running");
        return;
    }
    live_.insert(action.get());
    ++perTarget_[target];
    action->startWithTarget(target);
    Running r{std::move(action), target, paused};
    // Started from inside an action's step, it waits in added_ until the step is over.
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
void ActionManager::markDead(Running& r) {
    r.dead = true;
    live_.erase(r.action.get());
    const auto t = perTarget_.find(r.target);
    if (t != perTarget_.end() && --t->second == 0) perTarget_.erase(t);
}

// Only `target`'s actions when it is given (none: nothing to walk).
template <class Match>
void ActionManager::kill(const Node* target, Match match) {
    if (target != nullptr && !hasActions(target)) return;
    ++depth_;
    const size_t before[] = {running_.size(), added_.size()};
    for (int which = 0; which < 2; ++which) {
        std::vector<Running>* list = which == 0 ? &running_ : &added_;
        for (size_t i = 0; i < before[which]; ++i) {
            Running& r = (*list)[i];
            if (r.dead || !match(r)) continue;
            markDead(r);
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
    if (!live_.contains(action)) return;
    kill(nullptr, [action](const Running& r) { return r.action.get() == action; });
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    kill(target, [target](const Running& r) { return r.target == target; });
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (Action* a = getActionByTag(tag, target)) removeAction(a);
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    kill(target, [tag, target](const Running& r) {
        return r.target == target && r.action->getTag() == tag;
    });
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (!hasActions(target)) return nullptr;
    for (const auto* list : {&running_, &added_}) {
        for (const auto& r : *list) {
            if (r.target == target && !r.dead && r.action->getTag() == tag) return r.action.get();
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const auto t = perTarget_.find(target);
    return t == perTarget_.end() ? 0 : t->second;
}

bool ActionManager::hasEndingActionsInTarget(const Node* target) const {
    if (!hasActions(target)) return false;
    for (const auto* list : {&running_, &added_}) {
        for (const auto& r : *list) {
            if (r.target != target || r.dead) continue;
            const Action* a = r.action.get();
            if (dynamic_cast<const RepeatForever*>(a) == nullptr &&
                dynamic_cast<const Repeat*>(a) == nullptr)
                return true;
        }
    }
    return false;
}

void ActionManager::pauseTarget(const Node* target) {
    if (!hasActions(target)) return;
    for (auto* list : {&running_, &added_}) {
        for (auto& r : *list) {
            if (r.target == target) r.paused = true;
        }
    }
}

void ActionManager::resumeTarget(const Node* target) {
    if (!hasActions(target)) return;
    for (auto* list : {&running_, &added_}) {
        for (auto& r : *list) {
            if (r.target == target) r.paused = false;
        }
    }
}

void ActionManager::removeAllActions() {
    kill(nullptr, [](const Running&) { return true; });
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
            markDead(running_[i]);
            action->stop();
        }
    }
    --depth_;
    if (depth_ == 0) endBatch();
}

}  // namespace engine
