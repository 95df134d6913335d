#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/value.h"
#include "game/achieve/achieve_vo.h"

namespace game {

// The achievement records by tab and id, and the recent list kept on the device.
class AchieveData {
  public:
    static constexpr size_t kRecentMax = 5;

    // One zeroed record for every design row.
    AchieveData();

    void handleAchieveList(const engine::Value& answer);
    void updateChengjiuData(int64_t bid, int64_t val, int64_t time);
    void updateChengjiuHasData(int64_t bid, int64_t timeOut, int64_t state, bool newly);
    void updateAchieveRate(int64_t bid, int64_t rate);

    // Without a design row: the missing-design toast and nothing.
    AchieveVoPtr getAchieveVoByBid(int64_t bid) const;
    // The record without the toast (nothing for an id without a design row).
    AchieveVoPtr findVo(int64_t bid) const;
    const std::map<int64_t, AchieveVoPtr>* getAllDataByType(int64_t type) const;
    std::vector<AchieveVoPtr> getShowDataByType(int64_t type) const;
    std::vector<AchieveVoPtr> getAchieveByBothType(int64_t type, int64_t type2) const;
    int64_t getAllAchievePoint() const;
    int64_t getHadAchievePoint() const;
    int64_t getCurrAchieveBid(int64_t bid) const;
    std::vector<AchieveVoPtr> getChatRefAchieveArray() const;

    // ---- the recent list, newest first
    // Replaces the list with the stored one; ids added before (without a role) stay in front.
    void getLocalRecentlyList();
    void writeLocalRecentlyList();
    void updateLocalRecentlyList(int64_t bid);
    std::vector<AchieveVoPtr> getAchieveByRecentlyList() const;
    const std::vector<int64_t>& recentlyList() const { return recently_list; }
    bool recentlyLoaded() const { return recent_loaded; }

  private:
    AchieveVoPtr recordOf(int64_t bid, bool make);
    void addRecent(int64_t bid);

    std::map<int64_t, std::map<int64_t, AchieveVoPtr>> achieve_list;
    std::vector<int64_t> recently_list;
    bool recent_loaded = false;
};

}  // namespace game
