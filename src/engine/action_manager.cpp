#include "engine/action_manager.h"

#include <algorithm>

#include "engine/error_boundary.h"
#include "engine/log.h"

namespace engine {

void ActionManager::addAction(ActionPtr action, Node* target, bool paused) {
    if (!action || target == nullptr) return;
    for (const auto& r : running_) {
        if (r.action == action && !r.dead) {
            logError("action already running");
            return;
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

void ActionManager::removeAction(const Action* action) {
    auto kill = [&](std::vector<Running>& list) {
        for (auto& r : list) {
            if (r.action.get() == action && !r.dead) {
                r.dead = true;
                r.action->stop();
            }
        }
    };
    kill(running_);
    kill(added_);
    if (depth_ == 0) sweep();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    auto kill = [&](std::vector<Running>& list) {
        for (auto& r : list) {
            if (r.target == target && !r.dead) {
                r.dead = true;
                r.action->stop();
            }
        }
    };
    kill(running_);
    kill(added_);
    if (depth_ == 0) sweep();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (Action* a = getActionByTag(tag, target)) removeAction(a);
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    auto kill = [&](std::vector<Running>& list) {
        for (auto& r : list) {
            if (r.target == target && !r.dead && r.action->getTag() == tag) {
                r.dead = true;
                r.action->stop();
            }
        }
    };
    kill(running_);
    kill(added_);
    if (depth_ == 0) sweep();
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
    for (auto* list : {&running_, &added_}) {
        for (auto& r : *list) {
            if (!r.dead) {
                r.dead = true;
                r.action->stop();
            }
        }
    }
    if (depth_ == 0) sweep();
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
    if (depth_ == 0) {
        sweep();
        for (auto& r : added_)
            running_.push_back(std::move(r));
        added_.clear();
    }
}

}  // namespace engine
