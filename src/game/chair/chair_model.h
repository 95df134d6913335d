#pragma once

#include "game/stage/stage_model.h"

namespace game {

// The immortal seat's model: the staged-feature model over the seat's tables. One instance for
// the run; the seat controller's set-up clears it.
class ChairModel : public StageModel {
  public:
    static ChairModel& getInstance();

  private:
    ChairModel();
};

}  // namespace game
