#pragma once

#include <cstdint>

#include "base/base_controller.h"
#include "engine/core/value.h"

namespace game {

class VipModel;

// The VIP requests the recharge screens use: the level rewards' state (16701) and the way to
// the super-VIP window, which lies in a feature not built (reached through its link).
class VipCtrl : public base::Controller<VipCtrl> {
  public:
    VipModel& model() const;

    // 16701 {vip_lev}: the reward state of the VIP levels.
    void sender16701(int64_t vipLev) const;
    void openSuperVipPanel() const;
    // The super-VIP activity runs (event 108).
    void setSuperVip(bool on) { super_vip_ = on; }
    bool isSuperVip() const { return super_vip_; }

  private:
    friend class base::Controller<VipCtrl>;
    VipCtrl() = default;
    void config() override;
    void registerProtocals() override;

    bool super_vip_ = false;
};

}  // namespace game
