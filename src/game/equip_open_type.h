#pragma once

// The tab names of the equipment and forge windows, which the bag's uses and sources and the
// equipment's quotes name too.
namespace game {

// The operation tabs of the equipment and forge windows. A tab whose value is a key of
// EqmMiscConstant opens at that row's `val`; "<key>_srv" names the lowest item level. REFINE,
// COMPOSITE, DECOMPOSE and PARTNER_UPDATE_STAR name no row, so they never open by level.
namespace EQUIP_OPEN_TYPE {
inline constexpr const char* STRENGTHEN = "intensify";
inline constexpr const char* UPDATE_LEV = "lev_up";
inline constexpr const char* XI_LIAN = "xilian";
inline constexpr const char* INLAY = "xiangqian";
inline constexpr const char* QUALITY = "tipin";  // lianshen
inline constexpr const char* UPDATE_STAR = "shengxing";
inline constexpr const char* RESONANCE = "gongming";
inline constexpr const char* BREACH = "tupo";
inline constexpr const char* REFINE = "equip_refine";
inline constexpr const char* COMPOSITE = "equip_composite";
inline constexpr const char* DECOMPOSE = "equip_decompose";
inline constexpr const char* PARTNER_UPDATE_STAR = "partner_shengxing";
}  // namespace EQUIP_OPEN_TYPE

// The partner-artifact operations the cost strip serves. None of them followed by "_srv" names
// a row of IntensifyConst: these operations have no item-level gate.
namespace HERO_EQUIP_OPEN_TYPE {
inline constexpr const char* UPDATELEV = "artifact_lev_up";  // advance
inline constexpr const char* STRENGTH = "artifact_intensify";
inline constexpr const char* ARTIFACT_EXTENDS = "artifact_extends";  // inheritance
inline constexpr const char* ARTIFACT_RESOLVE = "artifact_resolve";
inline constexpr const char* ARTIFACT_BREACH = "artifact_breach";
}  // namespace HERO_EQUIP_OPEN_TYPE

}  // namespace game
