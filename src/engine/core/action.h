#pragma once

#include <memory>

namespace engine {

class Node;

// Base of every node action. An action is started on one target and stepped by the
// action manager each frame until it reports done.
class Action : public std::enable_shared_from_this<Action> {
  public:
    static constexpr int kInvalidTag = -1;

    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    virtual void startWithTarget(Node* target) { target_ = target; }
    // Called by the manager every frame with the frame's dt.
    virtual void step(double dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() { target_ = nullptr; }
    // A fresh, unstarted copy: sequences and repeats hold templates of their children.
    virtual std::shared_ptr<Action> clone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Action() = default;
    Node* target_ = nullptr;

  private:
    int tag_ = kInvalidTag;
};

using ActionPtr = std::shared_ptr<Action>;

}  // namespace engine
