#pragma once

#include "engine/core/value.h"

namespace game {

class ActionFenMoCtrl;

// The seal-demon dungeon's last floor report (18833), kept whole: the floor bar reads its
// dungeon, floor and first kill target.
class ActionFenMoData {
  public:
    explicit ActionFenMoData(ActionFenMoCtrl* owner) : ctrl(owner) {}

    void updateSceneInfo(const engine::Value& record) { sceneInfo = record; }
    ActionFenMoCtrl* getCtrl() const { return ctrl; }
    // Nil before the first report.
    const engine::Value& getSceneInfo() const { return sceneInfo; }

  private:
    ActionFenMoCtrl* ctrl;
    engine::Value sceneInfo;
};

}  // namespace game
