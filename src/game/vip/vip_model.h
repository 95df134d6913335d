#pragma once

#include <cstdint>

#include "base/base_controller.h"
#include "engine/core/value.h"

namespace game {

// The own VIP level. The role record's vip_lev is the one place it lives; the VIP state 16700
// writes it there (firing the record's events), or holds it until the role exists.
class VipModel : public base::Controller<VipModel> {
  public:
    int64_t getVipLev() const;

  private:
    friend class base::Controller<VipModel>;
    VipModel() = default;
    void config() override;
    void registerProtocals() override;
    void onVipState(const engine::Value& msg);

    engine::Value pending_;  // a 16700 level that arrived before the role record
};

}  // namespace game
