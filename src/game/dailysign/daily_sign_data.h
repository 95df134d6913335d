#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/value.h"

namespace game {

// The welfare hub's state of the sign-in, the online rewards and the resource recovery.
class DailySignData {
  public:
    // A sign-in record: days, status, is_charge and tipsStatus, each optional but days.
    void updateSignData(const engine::Value& info);

    bool getTipsStatus() const { return tipsStatus; }
    void setTipsStatus(bool value) { tipsStatus = value; }
    void setOnlineData(const engine::Value& answer) { online_data = answer; }
    const engine::Value& getOnlineData() const { return online_data; }

    void setAssetsData(int64_t type, const engine::Value& list) { assetsData[type] = list; }
    // The lists by type; empty before the first list.
    const std::map<int64_t, engine::Value>& getAssetsList() const { return assetsData; }
    // nil when none of that type is stored.
    engine::Value getAssetsData(int64_t type) const;
    // The entry with that id in the list of that type; nil when absent.
    engine::Value getAssetsInfoById(int64_t type, int64_t id) const;

    int64_t days = 0;
    // 0 not signed; 1 signed, a second claim open when recharged; 2 all of today claimed.
    int64_t is_get = 0;
    std::optional<int64_t> pre_charge_val;
    bool can_get = false;
    bool lev_can_get = false;
    bool tipsStatus = false;
    engine::Value online_data;

  private:
    std::map<int64_t, engine::Value> assetsData;
};

}  // namespace game
