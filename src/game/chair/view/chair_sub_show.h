#pragma once

#include <memory>

#include "game/stage/view/stage_sub_show.h"

namespace game {

// The seat window's show panel; ChairCtrl::getShowView gives a display-only one.
class ChairSubShow : public StageSubShow {
  public:
    static std::shared_ptr<ChairSubShow> create(bool isMe);
    explicit ChairSubShow(bool isMe);
    const char* kind() const override { return "ChairSubShow"; }
};

}  // namespace game
