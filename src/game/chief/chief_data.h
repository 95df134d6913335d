#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/value.h"

namespace game {

class ChiefCtrl;

// The contest's scene information per cross flag, the ranking rows received so far and the
// own standing of the last page.
class ChiefData {
  public:
    // A page is asked for with a one-byte row count from a one-byte ordinal: a page holds at most
    // 255 rows, and the pages reach at most 255 + 255 rows.
    static constexpr size_t kMaxPageRows = 255;
    static constexpr size_t kMaxRankRows = 255 + 255;

    explicit ChiefData(ChiefCtrl* owner) : ctrl(owner) {}

    void setCrossState(int64_t flag) { isCross = flag; }
    int64_t getIsCross() const { return isCross; }
    void setSideInfo(const engine::Value& record);
    // The record of the current flag, or nil.
    engine::Value getSideInfo() const;
    void updateMyRankInfo(const engine::Value& page);
    const std::vector<engine::Value>& getRankList() const { return rank_list; }
    const engine::Value& getMyArgsInfo() const { return myArgsInfo; }
    ChiefCtrl* getCtrl() const { return ctrl; }

  private:
    ChiefCtrl* ctrl;
    int64_t isCross = 0;
    std::map<int64_t, engine::Value> xiuLuoSideInfo;
    std::vector<engine::Value> rank_list;
    engine::Value myArgsInfo;
};

}  // namespace game
