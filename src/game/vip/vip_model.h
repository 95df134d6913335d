#pragma once

#include <cstdint>
#include <map>

#include "base/base_controller.h"
#include "engine/core/value.h"

namespace game {

// The own VIP level. The role record's vip_lev is the one place it lives; the VIP state 16700
// writes it there (firing the record's events), or holds it until the role exists. It also
// keeps the level rewards' state of the last 16701.
class VipModel : public base::Controller<VipModel> {
  public:
    int64_t getVipLev() const;
    // The level the VIP rights page shows by default: the lowest reached level whose reward
    // is still to claim, else the next level when the thresholds hold one, else the own one.
    int64_t getOpenDefaultLev() const;
    // Whether the reward of a reached level is still to claim.
    bool isCanGain(int64_t level) const;
    // 16701 answer: get_info {vip_lev, get_award (1: claimed)}.
    void setLevelAwards(const engine::Value& msg);
    // The VIP thresholds: VipData.udra for the udra route, else VipData.normal.
    engine::Value getVipData() const;
    // The accumulated gold a VIP level needs; 0 when the table has no such level.
    int64_t vipGold(int64_t level) const;

  private:
    friend class base::Controller<VipModel>;
    VipModel() = default;
    void config() override;
    void registerProtocals() override;
    void onVipState(const engine::Value& msg);

    engine::Value pending_;              // a 16700 level that arrived before the role record
    std::map<int64_t, int64_t> awards_;  // level -> get_award
};

}  // namespace game
