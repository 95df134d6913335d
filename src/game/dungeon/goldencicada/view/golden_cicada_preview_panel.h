#pragma once

#include <memory>
#include <vector>

#include "game/deviltrain/view/message/deviltrain_msg_preview.h"
#include "game/deviltrain/view/message/deviltrain_preview_cell.h"

namespace game {

class GoldenCicadeCtrl;

// A row of the ranking rewards: the devil train's row with a plain title id.
class GoldenCicadaPreviewCell : public DeviltrainPreviewCell {
  public:
    static std::shared_ptr<GoldenCicadaPreviewCell> New(const engine::NodePtr& parent,
                                                        engine::Vec2 position);
    void setRankData(const engine::Value& row) override;

  private:
    std::vector<engine::NodePtr> side_arrows;
};

// The ranking rewards of the role's level band, one row per rank range.
class GoldenCicadaPreviewPanel : public DeviltrainMsgPreview {
  public:
    static constexpr double kListHeight = 361;

    void init() override;
    void overrideView() override;
    void setRankData() override;
};

}  // namespace game
