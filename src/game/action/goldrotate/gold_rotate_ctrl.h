#pragma once

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/pending_requests.h"

namespace game {

// The gold wheel page's events.
namespace GoldRotateEvent {
inline constexpr const char* GetActionData = "GoldRotateEvent.GetActionData";
inline constexpr const char* TurnNumEvent = "GoldRotateEvent.TurnNumEvent";
inline constexpr const char* TurnCardEvent = "GoldRotateEvent.TurnCardEvent";
inline constexpr const char* RewardEvent = "GoldRotateEvent.RewardEvent";
}  // namespace GoldRotateEvent

// The gold wheel of the daily activities: its state (16655) and the turn or claim (16656),
// which the server tells apart by the day's phase.
class GoldRotateCtrl : public base::Controller<GoldRotateCtrl> {
  public:
    void sender16655();
    void sender16656(bool isClaim = false);
    void hander16655(const engine::Value& reply);
    void hander16656(const engine::Value& reply);
    // Whether a claim (not a turn) waits for its answer.
    bool isRewardPending() const {
        return isReward.waits([](bool claim) { return claim; });
    }

  private:
    friend class base::Controller<GoldRotateCtrl>;
    GoldRotateCtrl() = default;
    void config() override;
    void registerProtocals() override;
    // Each 16656 request: a claim (true) or a turn.
    PendingRequests<bool> isReward{16656};
};

}  // namespace game
