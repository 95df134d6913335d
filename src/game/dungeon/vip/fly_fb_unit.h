#pragma once

#include <memory>

#include "game/dungeon/vip/vip_fb_unit.h"

namespace game {

// A fly-up single-dungeon card: the VIP card over the fly-up records, gates and requests.
class FlyFBUnit : public VipFbUnit {
  public:
    static std::shared_ptr<VipFbUnit> create() { return VipFbUnit::create(SingleSeries::FlyUp); }
    FlyFBUnit() : VipFbUnit(SingleSeries::FlyUp) {}
};

}  // namespace game
