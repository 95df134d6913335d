#pragma once

// The fate stones' tab names and events. Bag codes are those of BackPackConst::Bag_Code
// (FATESTONE_PACK, FATESTONE_ROLEPACK, FATESTONE_HEROPACK).
namespace game::FateStoneConst {

// Tab names of the fate stone window, in tab order.
namespace PanelConst {
inline constexpr const char* ZONGHE = "ZONGHE";
inline constexpr const char* SWEEPMAP = "SWEEPMAP";
inline constexpr const char* GOLDENCICADA = "GOLDENCICADA";
}  // namespace PanelConst

// (partner id or 0, item id, slot): a stone was put on.
inline constexpr const char* PUTON_FATESTONE_EVT = "FateStoneConst.PUTON_FATESTONE_EVT";
// (partner id the stone had or 0, item id, slot it had): a stone was taken off.
inline constexpr const char* PUTOFF_FATESTONE_EVT = "FateStoneConst.PUTOFF_FATESTONE_EVT";
// (bag code, map item id → record): held worn records changed, none new.
inline constexpr const char* UPDATE_FATESTONE_DATA = "FateStoneConst.UPDATE_FATESTONE_DATA";
// (amount gained, resulting total).
inline constexpr const char* RESOLVE_FATESTONE_SUCC = "FateStoneConst.RESOLVE_FATESTONE_SUCC";
// (bag code, item id, success flag, new level).
inline constexpr const char* STRENGTH_FATESTONE_SUCC = "FateStoneConst.STRENGTH_FATESTONE_SUCC";

}  // namespace game::FateStoneConst
