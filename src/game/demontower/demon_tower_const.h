#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The three towers: index 1..3, dungeon bid, tab and name.
namespace game::DemonTowerConst {

namespace Tab {
inline constexpr int64_t ZhenYao = 1;
inline constexpr int64_t LingLong = 2;
inline constexpr int64_t LeiFeng = 3;
}  // namespace Tab

inline constexpr int64_t kTowers = 3;
inline constexpr std::array<int64_t, kTowers> Bid = {40001, 40002, 40003};
inline constexpr std::array<const char*, kTowers> Name = {"镇妖塔", "玲珑塔", "通天塔"};

// The bid of tower index 1..3, 0 for another index.
constexpr int64_t bidOf(int64_t index) {
    return index >= 1 && index <= kTowers ? Bid[static_cast<size_t>(index - 1)] : 0;
}
// The tower index of a dungeon bid, 0 for another bid.
constexpr int64_t indexOf(int64_t bid) {
    for (int64_t i = 1; i <= kTowers; ++i)
        if (Bid[static_cast<size_t>(i - 1)] == bid) return i;
    return 0;
}

// The window command keys of 13036.
namespace Command {
inline constexpr int64_t Open = 1;
inline constexpr int64_t Floor = 2;
inline constexpr int64_t Tower = 3;
inline constexpr int64_t Close = 4;
}  // namespace Command

}  // namespace game::DemonTowerConst
