#pragma once

#include <memory>

#include "game/stage/view/stage_info_view.h"

namespace game {

// The spirit artifact window's "信息" page.
class AnimaEquipInfoView : public StageInfoView {
  public:
    static std::shared_ptr<AnimaEquipInfoView> create();
    AnimaEquipInfoView();
    const char* kind() const override { return "AnimaEquipInfoView"; }
};

}  // namespace game
