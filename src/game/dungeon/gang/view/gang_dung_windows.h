#pragma once

#include <memory>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/dungeon/gang/gang_dung_window.h"

namespace game {

// Registers the makers of every lobby window and of the week-target box with the window seam.
void registerGangDungWindows();

// A window of the seam over a view object `T` that has open(), close(), isOpen(); the rank
// window also takes its tab. The view object is made once and kept with the adapter.
template <class T>
class GangDungWindowOf : public GangDungWindow {
  public:
    explicit GangDungWindowOf(std::shared_ptr<T> view) : view_(std::move(view)) {}
    void open(const engine::Value& arg) override {
        view_->open();
        view_->afterOpen(arg);
    }
    void close() override { view_->close(); }
    bool isOpen() const override { return view_->isOpen(); }
    engine::NodePtr tabBarParent() const override { return view_->tabBarParent(); }
    engine::Vec2 tabBarPosition() const override { return view_->tabBarPosition(); }
    const std::shared_ptr<T>& view() const { return view_; }

  private:
    std::shared_ptr<T> view_;
};

}  // namespace game
