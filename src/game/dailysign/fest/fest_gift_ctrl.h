#pragma once

#include <cstdint>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/value.h"

namespace game {

namespace ReceiveGiftsEvent {
// No arguments: the claim records changed.
inline constexpr const char* UPDATE_GIFT_DATA = "ReceiveGiftsEvent.UPDATE_GIFT_DATA";
// No arguments: a claim succeeded.
inline constexpr const char* DRAW_GIFT_SUCCESS = "ReceiveGiftsEvent.DRAW_GIFT_SUCCESS";
}  // namespace ReceiveGiftsEvent

// A festival pack of the design table with its window in server seconds.
struct FestPack {
    engine::Value row;
    int64_t start = 0;
    int64_t end = 0;
    bool open(int64_t now) const { return start <= now && now < end; }
};

// The festival gifts: the server's claim records of the design table's packs (16628), the
// claim (16629) and the tab's red dot.
class FestGiftCtrl : public base::Controller<FestGiftCtrl> {
  public:
    static constexpr size_t kShown = 3;

    void request16628();
    void request16629(int64_t id);
    void on16628(const engine::Value& msg);
    void on16629(const engine::Value& msg);
    // The current or next festival's pack is open and not claimed.
    bool checkDot();
    const engine::Value& getRemoteData() const { return remote_data; }
    // The packs running or still to come, the running first, at most three.
    static std::vector<FestPack> choosePacks(int64_t now);
    bool isClaimed(int64_t id) const;
    const std::vector<FestPack>& dataList() const { return data_list; }

  private:
    friend class base::Controller<FestGiftCtrl>;
    FestGiftCtrl() = default;

    void config() override;
    void registerProtocals() override;
    void refreshWindowDot();

    engine::Value remote_data = engine::Value::table();
    std::vector<FestPack> data_list;
};

}  // namespace game
