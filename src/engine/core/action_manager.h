#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/action.h"

namespace engine {

class Node;

// Steps the running actions of every node, in the order they were started.
// Adding or removing actions from inside an action's step (a call action) is safe.
// The live actions are counted per target, so a node without actions enters, leaves and is
// cleaned up without a look at anyone else's.
class ActionManager {
  public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(ActionPtr action, Node* target, bool paused);
    void removeAction(const Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // Whether an action that comes to its end runs on the target (a move in, a fade): one that
    // repeats (a countdown's tick, a pulse) leaves the target where it rests.
    bool hasEndingActionsInTarget(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    void removeAllActions();

    void update(double dt);

  private:
    struct Running {
        ActionPtr action;
        Node* target;
        bool paused;
        bool dead = false;
    };
    template <class Match>
    void kill(const Node* target, Match match);
    void markDead(Running& r);
    bool hasActions(const Node* target) const { return perTarget_.contains(target); }
    // Drops the dead entries and lets the waiting additions in, once no walk is under way.
    void endBatch();
    void sweep();

    std::vector<Running> running_;
    std::vector<Running> added_;
    std::unordered_map<const Node*, size_t> perTarget_;  // live actions per target
    std::unordered_set<const Action*> live_;
    int depth_ = 0;
};

}  // namespace engine
