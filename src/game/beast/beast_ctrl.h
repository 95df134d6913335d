#pragma once

#include <cstdint>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace game {

class BeastModel;

// The spirit beast's controller: its requests (158xx) and the handlers of their answers, which
// hand the state to BeastModel and fire the beast's events.
class BeastCtrl : public base::Controller<BeastCtrl> {
  public:
    BeastModel& model() const;

    void requestRideInfo() const;
    // Whether it went out.
    bool requestRidePass() const;
    void requestRideGift() const;
    void requestDressEquip(int64_t itemId) const;
    void requestOffEquip(int64_t itemId) const;
    // The look travels in 16 bits: a larger id is refused with a logged error, never wrapped.
    void requestChangeRes(int64_t jie) const;
    void requestOn(int64_t flag) const;
    void request15818(int64_t itemIdLev, const std::vector<int64_t>& itemIds) const;
    void request15819(int64_t itemBid) const;
    void request15821(int64_t itemBid) const;
    // 16 bits as well: a skin id above 65535 is refused.
    void requestBeastAddStar(int64_t surfaceId) const;

  private:
    friend class base::Controller<BeastCtrl>;
    BeastCtrl() = default;
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillLinks();

    void on15801(const engine::Value& msg);
    void on15806(const engine::Value& msg);
    void on15811(const engine::Value& msg, const char* event);
    void on15816(const engine::Value& msg);
    void on15817(const engine::Value& msg);
    void onSkinActivated(const engine::Value& msg);
    void on15820(const engine::Value& msg);

    services::GlobalEvent::Handle relogin_event = 0;
};

}  // namespace game
