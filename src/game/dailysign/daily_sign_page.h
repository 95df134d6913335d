#pragma once

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace game {

// What the welfare window asks of a page: its root, which the window shows and hides, the
// optional hand-over of a sub-name and of its own tab, the festival page's refresh, and its
// release when the window closes.
class DailySignPage {
  public:
    virtual ~DailySignPage() = default;
    virtual engine::NodePtr rootWnd() const = 0;
    // False: the page has no such operation.
    virtual bool updateSecondArgsName(const engine::Value& /*subName*/) { return false; }
    virtual bool openTabBarByName() { return false; }
    virtual void update() {}
    virtual void DeleteMe() {}
};

}  // namespace game
