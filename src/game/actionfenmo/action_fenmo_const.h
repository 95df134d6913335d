#pragma once

#include <cstdint>

namespace game::ActionFenMoConst {

// The holiday dungeon the entry panel shows when opened without one.
inline constexpr int64_t DefaultDungBid = 80010;
// The team-finding window's destination and argument for the seal-demon dungeon.
inline constexpr int64_t TeamDestinationType = 3;
inline constexpr int64_t TeamActivityType = 9;
// The local ranking list of the seal-demon dungeon.
inline constexpr int64_t RankListId = 417;

}  // namespace game::ActionFenMoConst
