#pragma once

#include <functional>
#include <memory>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace game {

// The seam between GangDungCtrl and the guild defence's lobby windows and week-target box,
// each of which lives in its own view module. A window module registers its maker in its boot
// entry (addGangDungWindow); the controller makes each lobby window on its first opening and
// keeps it, and makes a new week-target box for every opening. Until a kind has a maker, its
// opener logs that the window is missing and does nothing.
class GangDungWindow {
  public:
    enum class Kind { Setting, Select, Award, ScoreShop, Rank, WeekTarget };

    virtual ~GangDungWindow() = default;
    // Opens the window, building its node again after a close. `arg`: the rank window's tab
    // (nil: the guild tab); nil for the others.
    virtual void open(const engine::Value& arg) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Where the side tab bar goes: the window's panel (the time settings: its content
    // container) and the bar's top left in it, beside the right edge; null while unbuilt.
    virtual engine::NodePtr tabBarParent() const { return nullptr; }
    virtual engine::Vec2 tabBarPosition() const { return {}; }
    // The week-target box: its container, placed by the controller beside the touch.
    virtual engine::NodePtr container() const { return nullptr; }

    // The week-target box calls it with true once open and false once closed.
    std::function<void(bool opened)> open_callback;
};

using GangDungWindowPtr = std::shared_ptr<GangDungWindow>;
using GangDungWindowMaker = std::function<GangDungWindowPtr()>;

// Registers (or replaces) the maker of a kind.
void addGangDungWindow(GangDungWindow::Kind kind, GangDungWindowMaker maker);
// A new window of the kind; null, logged, while the kind has no maker.
GangDungWindowPtr makeGangDungWindow(GangDungWindow::Kind kind);

}  // namespace game
