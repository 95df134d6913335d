#pragma once

#include <functional>
#include <memory>

#include "engine/core/actions.h"
#include "engine/core/geometry.h"

// Actions of no duration: each does its work once, on its first step, or in a sequence in the
// frame in which the time reaches it.

namespace engine {

// setVisible(true), so the node's visibility hook applies.
class Show final : public ActionInstant {
  public:
    static std::shared_ptr<Show> create();
    explicit Show(ActionToken) {}
    void update(double t) override;
    ActionPtr clone() const override;
};

// setVisible(false), so the node's visibility hook applies.
class Hide final : public ActionInstant {
  public:
    static std::shared_ptr<Hide> create();
    explicit Hide(ActionToken) {}
    void update(double t) override;
    ActionPtr clone() const override;
};

class ToggleVisibility final : public ActionInstant {
  public:
    static std::shared_ptr<ToggleVisibility> create();
    explicit ToggleVisibility(ActionToken) {}
    void update(double t) override;
    ActionPtr clone() const override;
};

// Removes the node from its parent. With cleanup (the default) this stops every action of
// the node, the running one included, so nothing after it in a sequence runs.
class RemoveSelf final : public ActionInstant {
  public:
    static std::shared_ptr<RemoveSelf> create(bool cleanup = true);
    RemoveSelf(ActionToken, bool cleanup) : cleanup_(cleanup) {}
    void update(double t) override;
    ActionPtr clone() const override;

  private:
    bool cleanup_;
};

// Calls a function. It may stop, start or remove the node's actions, or remove the node.
class CallFunc final : public ActionInstant {
  public:
    using Function = std::function<void()>;
    static std::shared_ptr<CallFunc> create(Function fn);
    CallFunc(ActionToken, Function fn) : fn_(std::move(fn)) {}
    void update(double t) override;
    ActionPtr clone() const override;

  private:
    Function fn_;
};

// Calls a function with the node; the same freedom as CallFunc.
class CallFuncN final : public ActionInstant {
  public:
    using Function = std::function<void(Node*)>;
    static std::shared_ptr<CallFuncN> create(Function fn);
    CallFuncN(ActionToken, Function fn) : fn_(std::move(fn)) {}
    void update(double t) override;
    ActionPtr clone() const override;

  private:
    Function fn_;
};

class Place final : public ActionInstant {
  public:
    static std::shared_ptr<Place> create(const Vec2& position);
    Place(ActionToken, const Vec2& position) : position_(position) {}
    void update(double t) override;
    ActionPtr clone() const override;

  private:
    Vec2 position_;
};

}  // namespace engine
