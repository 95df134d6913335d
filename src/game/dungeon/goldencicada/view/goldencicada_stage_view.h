#pragma once

#include "common/deviltrain_stage_view.h"

namespace game {

// A zone row of the golden cicada: the devil train's row over a DunEscort2Group record.
class GoldenCicadaStageCell : public DeviltrainStageCell {
  public:
    static std::shared_ptr<GoldenCicadaStageCell> New(const engine::NodePtr& parent,
                                                      engine::Vec2 position,
                                                      const engine::Value& record, int64_t number);
};

// The golden cicada's zone table: the devil train's table over DunEscort2Group.
class GoldencicadaStageView : public DeviltrainStageView {
  public:
    void overrideView() override;
};

}  // namespace game
