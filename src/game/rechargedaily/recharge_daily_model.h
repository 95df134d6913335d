#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "base/base_controller.h"
#include "engine/core/value.h"

namespace game {

// The daily recharge state the server last sent (17100): the event's day, the gold recharged
// today and the tiers already claimed; and the edition's columns of the daily recharge tables.
class RechargeDailyModel : public base::Controller<RechargeDailyModel> {
  public:
    // The event's current day; nothing before the first 17100.
    std::optional<int64_t> getCurDate() const { return day_; }
    int64_t getGoldNum() const { return gold_num_; }
    // EveryCharge of the edition: a list by day of the day's tiers (tier n at position n).
    engine::Value getEveryChargeCfg() const;
    // TypeGold of the edition: a list by tier of the gold that reaches it.
    engine::Value getTypeGoldCfg() const;
    // The tier was claimed today.
    bool isOnGetedTypes(int64_t type) const { return geted_.contains(type); }
    // The tier is offered today, not claimed, and today's gold reaches its amount.
    bool isCanGot(int64_t type) const;

    // 17100: the fields it carries replace the kept ones; `type_list` holds the claimed tiers.
    void setData(const engine::Value& msg);
    // A claim the server confirmed (17101), before the next 17100 says so.
    void addGeted(int64_t type) { geted_.insert(type); }

  private:
    friend class base::Controller<RechargeDailyModel>;
    RechargeDailyModel() = default;
    void config() override;

    std::optional<int64_t> day_;
    int64_t gold_num_ = 0;
    std::set<int64_t> geted_;
};

}  // namespace game
