#pragma once

#include <cstdint>

#include "config/attr_tables.h"
#include "engine/core/value.h"

// Layout constants and reward helpers that the must-do cells and views share.
namespace game::daydoing_view {

constexpr const char* kTable = "DailyMissionReward";
constexpr double kIconX = 36;
constexpr double kNameX = 72;
constexpr double kRowX = 13;
constexpr double kCellFrame = 1.0 / 60;
constexpr double kHighlightDrop = 2;
// The 328-wide marker is wider than the 315-wide row it covers: it stands centred in the
// 330-wide list, so the whole frame shows around the row instead of its right edge being cut.
constexpr double kHighlightX = 1;
constexpr double kRewardStep = 64;
constexpr double kRewardScale = 0.75;

inline int64_t attrOf(const engine::Value& row, const char* key) {
    for (const engine::Value& pair : row["attr"].elements())
        if (pair[1].isText() && pair[1].toText() == key) return pair[2].toInt(0);
    return 0;
}

inline int64_t powerOf(const engine::Value& attrs) {
    if (!attrs.isTable() || attrs.size() == 0) return 0;
    return config::attrPower(attrs);
}

}  // namespace game::daydoing_view
