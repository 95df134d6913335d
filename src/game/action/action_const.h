#pragma once

#include <cstdint>

namespace game {

// The activity groups whose holiday lists are asked (16601, 16602 `type`).
namespace ActionIDConstants {
inline constexpr int64_t YunYing = 1;  // operations events
inline constexpr int64_t KaiFu = 2;    // opening-server events
inline constexpr int64_t HeFu = 3;     // merged-server events
inline constexpr int64_t Recruit = 4;  // returning players
}  // namespace ActionIDConstants

namespace ActionConstants {
// The label of the merged-server icon.
inline constexpr const char* Hefu_name = "合服";
}  // namespace ActionConstants

// The page kind of a ranking holiday split out of the opening-server list.
inline constexpr int64_t ActionSplitRankType = 99;
// Bids of ranking holidays whose claimable counts belong to the ranking icon.
inline constexpr int64_t ActionRankReverseLink[] = {6001, 96001};

// A goal's status.
namespace ActionGoalStatus {
inline constexpr int64_t NOT_MET = 0;
inline constexpr int64_t CLAIMABLE = 1;
inline constexpr int64_t CLAIMED = 2;
}  // namespace ActionGoalStatus

}  // namespace game
