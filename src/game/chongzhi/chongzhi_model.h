#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/charge_tables.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace game {

class ChongzhiCtrl;

// One product of a list, as the server sent it. The product cells write into it (missing
// amounts become 0, a first offer's bonus, the VEK picture), and the writes stay in the list.
struct ChargeProduct {
    // Ingot list: the price in hundredths of the money unit (600 is 6, 1299 is 12.99); copper
    // and silver lists: the price in ingots.
    int64_t use_val = 0;
    int64_t get_val = 0;
    int64_t add_val = 0;
    int64_t ico = 0;
    int64_t pic = 0;
    int64_t is_firset = 0;
    bool has_use_val = false;
    bool has_get_val = false;
    bool has_pic = false;
    // The VEK point card appended after the server's products.
    bool point_card = false;
};
using ChargeProductPtr = std::shared_ptr<ChargeProduct>;

// The current product list: its kind and its products in server order.
struct ChargeSrvData {
    int64_t type = 1;
    std::vector<ChargeProductPtr> list;
};

// One accumulated-recharge tier: the total it needs and 0 below, 1 claimable, 2 claimed.
struct RechargeTier {
    int64_t key = 0;
    int64_t state = 0;
};

// One line of the VIP wheel's records: a player and the prize record they won.
struct VipRotRecord {
    std::string name;
    int64_t id = 0;
    int64_t val = 0;
};

// The VIP wheel's state (11703): the turns the player holds, and the prizes players won.
struct VipRotState {
    int64_t get_times = 0;
    int64_t all_times = 0;
    std::vector<VipRotRecord> records;
};

// The recharge state: the product list, the card states, the rebate and the tiers. Owned by
// the recharge controller, which clears it in its set-up.
class ChongzhiModel {
  public:
    // The most accumulated-recharge tiers a 16900 keeps: each is a row of its page.
    static constexpr size_t kMaxRechargeTiers = 100;

    static ChongzhiModel& getInstance();

    // Back to the start: nothing received, card records read again from the edition's table.
    void reset(ChongzhiCtrl* ctrl);

    const std::optional<ChargeSrvData>& getSrvData() const { return srvData; }
    // A 13901 answer (no label) or a 13906 answer (label): replaces the list, fires
    // UPDATE_SRV_DATA with the label.
    void setSrvData(const engine::Value& answer);

    int64_t getMonthCardTimeOut() const { return monOutTime; }
    void setMonthCardTimeOut(int64_t t) { monOutTime = t; }
    int64_t getImperialCard() const { return is_imperial_card; }
    void setImperialCard(int64_t flag) { is_imperial_card = flag; }
    int64_t getChargeReturnRate() const { return charge_return_rate; }
    void setChargeReturnRate(int64_t rate) { charge_return_rate = rate; }
    const config::ChargeCards& cards() const { return cards_; }
    // The card records as the callers read them: prices in money units, -1 when missing.
    engine::Value getYuekaInfo() const;
    engine::Value getForeverCard() const;
    // The edition price table's row for a price in hundredths; nil when none.
    engine::Value getCZInfo(int64_t priceCents) const;
    // The gold the open double-money event adds to a charge of `price`, none without one. The
    // timed events stand above and set it at their boot; kept across resets.
    void setDoubleMoneyGold(std::function<std::optional<int64_t>(int64_t price)> hook) {
        doubleMoneyGold_ = std::move(hook);
    }
    std::optional<int64_t> doubleMoneyGold(int64_t price) const {
        return doubleMoneyGold_ ? doubleMoneyGold_(price) : std::nullopt;
    }
    // The VIP thresholds and a level's gold: the VIP model's.
    engine::Value getVipData() const;
    int64_t vipGold(int64_t level) const;

    const std::optional<std::vector<RechargeTier>>& getRechargeData() const {
        return recharge_data;
    }
    int64_t getSumRechargeVal() const { return sum_recharge_val; }
    void setSumRechargeVal(int64_t v) { sum_recharge_val = v; }
    // 16900: total and tiers taken over, red point, then GET_RECHARGE_DATA(asked).
    void updateRechargeData(const engine::Value& answer, bool asked);
    // A successful claim of `key`: the first tier of that key becomes claimed.
    void markClaimed(int64_t key);
    bool checkRedPoint() const;

    void requestChongZhiInfo(int64_t kind) const;
    // Starts a purchase; false when nothing was started (a daily limit, a price the store
    // cannot take, an exchange already waiting).
    bool requestChongZhi(int64_t kind, int64_t price) const;

    void clearViewEventId(services::GlobalEvent::Handle& handle) const;
    std::string getCZTypeName(int64_t kind) const;

    // Event 101: the weapon gift's state and time, kept for the pages that show it.
    void setWeaponState(int64_t state) { weapon_state = state; }
    void setWeaponTime(int64_t time) { weapon_time = time; }
    int64_t getWeaponState() const { return weapon_state; }
    int64_t getWeaponTime() const { return weapon_time; }

    // The VIP wheel's last state; none before the first 11703.
    const std::optional<VipRotState>& getRotState() const { return rot_state; }
    void setRotState(VipRotState state) { rot_state = std::move(state); }

    // The product view's list binding, kept so that a new view drops the previous one's.
    services::GlobalEvent::Handle vLayout_data_event = 0;
    ChongzhiCtrl* ctrl = nullptr;

  private:
    ChongzhiModel() = default;

    std::optional<ChargeSrvData> srvData;
    int64_t monOutTime = 0;
    int64_t is_imperial_card = 0;
    int64_t charge_return_rate = 0;
    std::optional<std::vector<RechargeTier>> recharge_data;
    int64_t sum_recharge_val = 0;
    config::ChargeCards cards_;
    int64_t weapon_state = 0;
    int64_t weapon_time = 0;
    std::function<std::optional<int64_t>(int64_t)> doubleMoneyGold_;
    std::optional<VipRotState> rot_state;
};

}  // namespace game
