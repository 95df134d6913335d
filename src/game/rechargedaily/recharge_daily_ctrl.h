#pragma once

#include <cstdint>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/pending_requests.h"
#include "services/global_event.h"

namespace game {

// The daily recharge service: asks the state (17100) when the role is in and after each claim,
// claims a tier (17101) and announces a claim done (RechargeConstants::GAIN_DAILY_AWARD). Its
// window is not built (link RechargeDailyCtrl.openView).
class RechargeDailyCtrl : public base::Controller<RechargeDailyCtrl> {
  public:
    void request17100();
    void request17101(int64_t type);

  private:
    friend class base::Controller<RechargeDailyCtrl>;
    RechargeDailyCtrl() = default;
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;

    void handle17100(const engine::Value& msg);
    void handle17101(const engine::Value& msg);

    // Claims waiting for their answer, by tier.
    PendingRequests<int64_t> claims_{17101};
    services::GlobalEvent::Handle role_event_ = 0;
    services::GlobalEvent::Handle relink_event_ = 0;
};

}  // namespace game
