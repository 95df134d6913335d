#pragma once

#include <cstdint>

namespace game {

// The escort dungeon's constants and the events of its controller.
namespace EscortConst {
inline constexpr int64_t kDungBid = 65000;
inline constexpr int64_t kSceneBid = 41000;  // the out-of-sky hub
inline constexpr int64_t kIconLevel = 80;
inline constexpr double kEnterGap = 3;  // seconds of server time between entry requests
}  // namespace EscortConst

namespace EscortEvents {
// (monk's monster id, health, health lost)
inline constexpr const char* BloodLess = "EscortCtrl.BloodLess";
// (health, health gained)
inline constexpr const char* BloodPlus = "EscortCtrl.BloodPlus";
inline constexpr const char* MAININFO = "EscortCtrl.MAININFO";
inline constexpr const char* RankList = "EscortCtrl.RankList";
inline constexpr const char* SIDEINFO = "EscortCtrl.SIDEINFO";
}  // namespace EscortEvents

}  // namespace game
