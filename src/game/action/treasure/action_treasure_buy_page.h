#pragma once

#include <memory>

#include "engine/core/node.h"
#include "game/action/action_treasure_vo.h"

namespace game {

// One page of the crowd treasure buy window (626 x 388, placed at the window's origin): it
// shows one order and drops its bindings in DeleteMe.
class ActionTreasureBuyPage {
  public:
    static constexpr double WIDTH = 626;
    static constexpr double HEIGHT = 388;
    virtual ~ActionTreasureBuyPage() = default;
    virtual void updateTreasureVo(const ActionTreasureVoPtr& vo) = 0;
    virtual void DeleteMe() = 0;
    virtual engine::NodePtr getRoot() const = 0;
    void setVisible(bool flag) {
        if (const auto root = getRoot(); engine::isLive(root)) root->setVisible(flag);
    }
};

}  // namespace game
