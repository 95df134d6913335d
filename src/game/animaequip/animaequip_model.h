#pragma once

#include "game/stage/stage_model.h"

namespace game {

// The spirit artifact's model: the staged-feature model over the Spirit tables. It has no
// standing time. One instance for the run; the controller's set-up clears it.
class AnimaEquipModel : public StageModel {
  public:
    static AnimaEquipModel& getInstance();

  private:
    AnimaEquipModel();
    using StageModel::getSeconds;
};

}  // namespace game
