#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/action/holiday_vo.h"

namespace game::kit {

// The goals a shared tab lays out from all its holidays, holiday by holiday in list order, each
// found by its (holiday bid, aim) in a map, so that a record pushed again reaches the places of
// its own goals without a walk over the others. A place refers to its record, it copies nothing.
class GatheredAims {
  public:
    struct Place {
        HolidayDetailPtr holiday;
        size_t index = 0;  // in the record's aim_list
        int64_t bid() const { return holiday->bid; }
        const HolidayAim& goal() const { return holiday->aim_list[index]; }
    };

    // Lays every goal of the records, in order (a full redraw).
    void lay(const std::vector<HolidayDetailPtr>& list);
    // A newer record of a holiday laid before: each of its goals takes the first place laid for
    // its (bid, aim); nothing is added or moved. The places it took, from 1.
    std::vector<size_t> refresh(const HolidayDetailPtr& record);
    // The place of (bid, aim), from 1: the first laid with that key.
    std::optional<size_t> find(int64_t bid, int64_t aim) const;
    // The place at pos, from 1; none outside the list.
    const Place* at(size_t pos) const;
    size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }
    void clear();

  private:
    struct KeyHash {
        size_t operator()(const std::pair<int64_t, int64_t>& k) const noexcept;
    };
    std::vector<Place> places_;
    std::unordered_map<std::pair<int64_t, int64_t>, size_t, KeyHash> byKey_;
};

}  // namespace game::kit
