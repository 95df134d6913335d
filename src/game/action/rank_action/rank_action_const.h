#pragma once

#include <cstdint>
#include <string>

namespace game {

// The ranking module's events the recharge and spending ranking windows follow (the decoded
// 21212 and 21213 answers).
namespace RankEvent {
inline constexpr const char* NEW_RECHARGE_DATA = "RankEvent.NEW_RECHARGE_DATA";
inline constexpr const char* NEW_CONSUME_DATA = "RankEvent.NEW_CONSUME_DATA";
}  // namespace RankEvent

// The title image of places 1 to 3 of a ranking by its type mark (1 recharge, 2 spending); ""
// for other marks and places.
std::string newRankTitle(int64_t titleType, int64_t place);

}  // namespace game
