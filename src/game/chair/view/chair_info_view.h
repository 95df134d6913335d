#pragma once

#include <memory>

#include "game/stage/view/stage_info_view.h"

namespace game {

// The seat window's "信息" page.
class ChairInfoView : public StageInfoView {
  public:
    static std::shared_ptr<ChairInfoView> create();
    ChairInfoView();
    const char* kind() const override { return "ChairInfoView"; }
};

}  // namespace game
