/*
 * Holds the latest floor and result records with a pointer back to their controller. A set
 * replaces the whole record and merges nothing, so a field absent from the new one is gone.
 */
#pragma once

#include "engine/core/value.h"

namespace game {

class ActionFuBenCtrl;

// The mid-autumn dungeon's last floor data (13089) and last result (13091), kept whole.
class ActionFuBenData {
  public:
    explicit ActionFuBenData(ActionFuBenCtrl* owner) : ctrl(owner) {}

    ActionFuBenCtrl* getCtrl() const { return ctrl; }
    const engine::Value& getFuBenFloor() const { return fuBenFloorInfo; }
    void setFuBenFloor(const engine::Value& record) { fuBenFloorInfo = record; }
    const engine::Value& getFuBenResultInfo() const { return fuBenResultInfo; }
    void setFuBenResultInfo(const engine::Value& record) { fuBenResultInfo = record; }

  private:
    ActionFuBenCtrl* ctrl;
    engine::Value fuBenFloorInfo;
    engine::Value fuBenResultInfo;
};

}  // namespace game
