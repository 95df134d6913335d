#pragma once

#include <memory>

#include "game/stage/view/stage_sub_show.h"

namespace game {

// The spirit artifact window's show panel, its ride button a show/hide toggle;
// AnimaEquipCtrl::getShowView gives a display-only one.
class AnimaEquipSubShow : public StageSubShow {
  public:
    static std::shared_ptr<AnimaEquipSubShow> create(bool isMe);
    explicit AnimaEquipSubShow(bool isMe);
    const char* kind() const override { return "AnimaEquipSubShow"; }
};

}  // namespace game
