#pragma once

#include <cstddef>

namespace game {

namespace GoldenCicadeEvents {
inline constexpr const char* MAININFO = "GoldenCicadeCtrl.MAININFO";
inline constexpr const char* BATTLEVO = "GoldenCicadeCtrl.BATTLEVO";
// A card opened (the 19811 answer, and the result screen's slot it was asked from, 0 for none).
inline constexpr const char* OPENCARD = "GoldenCicadeCtrl.OPENCARD";
// A flip the server refused: nothing more comes for it (the answer and the slot).
inline constexpr const char* OPENCARD_REFUSED = "GoldenCicadeCtrl.OPENCARD_REFUSED";
inline constexpr const char* RANKLIST = "GoldenCicadeCtrl.RANKLIST";
}  // namespace GoldenCicadeEvents

namespace GoldenCicadeTabBarName {
inline constexpr const char* Present = "GoldenCicadeCtrl.Present";
inline constexpr const char* All = "GoldenCicadeCtrl.All";
}  // namespace GoldenCicadeTabBarName

namespace GoldenCicadaConst {
inline constexpr const char* tips1 =
    "每波怪物击败后累计积分与奖励，队长可在波次间购买补给；中途退出保留已获得的奖励。";
inline constexpr const char* tips2 = "每日挑战可能获得的奖励，队长另有额外奖励。";
inline constexpr const char* tips3 = "今日首次挑战不消耗次数以外的资源。";
inline constexpr const char* PANEL_TAG = "goldencicade";
// The result screen's four cards.
inline constexpr size_t kResultCards = 4;
}  // namespace GoldenCicadaConst

}  // namespace game
