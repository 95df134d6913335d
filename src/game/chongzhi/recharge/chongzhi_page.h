#pragma once

#include "engine/core/node.h"

namespace game {

// A page of the recharge window: built at the first switch to its name in an opening, hidden
// while another page shows, deleted when the window closes.
class ChongzhiPage {
  public:
    virtual ~ChongzhiPage() = default;
    virtual engine::NodePtr getRoot() const = 0;
    virtual void DeleteMe() = 0;
    void setVisible(bool on) {
        if (const auto r = getRoot(); engine::isLive(r)) r->setVisible(on);
    }
};

}  // namespace game
