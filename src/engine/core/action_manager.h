#pragma once

#include <vector>

#include "engine/core/action.h"

namespace engine {

class Node;

// Steps the running actions of every node, in the order they were started.
// Adding or removing actions from inside an action's step (a call action) is safe.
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
    void kill(Match match);
    // Drops the dead entries and lets the waiting additions in, once no walk is under way.
    void endBatch();
    void sweep();

    std::vector<Running> running_;
    std::vector<Running> added_;
    int depth_ = 0;
};

}  // namespace engine
