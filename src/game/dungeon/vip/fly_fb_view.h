#pragma once

#include <memory>

#include "game/dungeon/vip/vip_fb_view.h"

namespace game {

// The page of the fly-up single dungeons (DungeonVipSingle2Bids), built as the VIP page.
class FlyFBView : public VipFbView {
  public:
    static std::shared_ptr<VipFbView> create() { return VipFbView::create(SingleSeries::FlyUp); }
    FlyFBView() : VipFbView(SingleSeries::FlyUp) {}
};

}  // namespace game
