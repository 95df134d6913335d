#pragma once

// The forge's events, fired synchronously on the event bus after the item records are updated.
// Payloads are listed per event.
namespace game {

namespace EquipForgeEvents {
// (result code: 1 strengthened, 0 a failed attempt; bag; item id).
inline constexpr const char* EQUIPFORGE_STRENGTH_EVT = "EquipForgeEvents.EQUIPFORGE_STRENGTH_EVT";
// (bag, old item id, new item id).
inline constexpr const char* EQUIPFORGE_UPDATE_LEV = "EquipForgeEvents.EQUIPFORGE_UPDATE_LEV";
// (bag, item id): an unsaved recast result arrived / was kept.
inline constexpr const char* EQUIPFORGE_RECAST_SUCCESS =
    "EquipForgeEvents.EQUIPFORGE_RECAST_SUCCESS";
inline constexpr const char* EQUIPFORGE_SAVE_RECAST = "EquipForgeEvents.EQUIPFORGE_SAVE_RECAST";
// (item id).
inline constexpr const char* EQUIPFORGE_RESONANCE_SUCC =
    "EquipForgeEvents.EQUIPFORGE_RESONANCE_SUCC";
inline constexpr const char* EQUIPFORGE_SAVE_RESONANCE =
    "EquipForgeEvents.EQUIPFORGE_SAVE_RESONANCE";
// (bag, item id).
inline constexpr const char* EQUIPFORGE_BREACH_SUCC = "EquipForgeEvents.EQUIPFORGE_BREACH_SUCC";
// (bag, item id, star stage, star count).
inline constexpr const char* EQUIPFORGE_UPDATE_STAR = "EquipForgeEvents.EQUIPFORGE_UPDATE_STAR";
inline constexpr const char* EQUIPFORGE_STAR_EFFECT = "EquipForgeEvents.EQUIPFORGE_STAR_EFFECT";
// (item id, extra success rate in per mille; 0 when the stones were taken out).
inline constexpr const char* CHANGE_STONE_SUCCESS = "EquipForgeEvents.CHANGE_STONE_SUCCESS";
// (no arguments): the level-up would lower the strengthen level; the inherit cell is offered.
inline constexpr const char* EQUIPFORGE_USE_JICHENG = "EquipForgeEvents.EQUIPFORGE_USE_JICHENG";
// (item id, inheritance charm placed).
inline constexpr const char* UPDATE_LEV_STRENGTH = "EquipForgeEvents.UPDATE_LEV_STRENGTH";
// Partner screens: (no arguments) after a swap of two partners' equipment.
inline constexpr const char* EXCHANGE_PARTNER_EQUIP = "EquipForgeEvents.EXCHANGE_PARTNER_EQUIP";
// (the whole 17708 reply).
inline constexpr const char* PARTNEREQUIP_ONEKEY_COST = "EquipForgeEvents.PARTNEREQUIP_ONEKEY_COST";
// (bag, item id).
inline constexpr const char* PARTNER_ARTIFACT_UPDATE_LEV =
    "EquipForgeEvents.PARTNER_ARTIFACT_UPDATE_LEV";
// (new ring id, first consumed ring id, second consumed ring id).
inline constexpr const char* UPDATE_PARTNER_RING_SUCC = "EquipForgeEvents.UPDATE_PARTNER_RING_SUCC";
}  // namespace EquipForgeEvents

// The partner screens' events the forge fires after an artifact answer.
namespace PartnerEvent {
// (bag, item id).
inline constexpr const char* ARTIFACT_RESOLVE_SUCC = "PartnerEvent.ARTIFACT_RESOLVE_SUCC";
// (bag 1, id 1, bag 2, id 2).
inline constexpr const char* ARTIFACT_EXTEND_SUCC = "PartnerEvent.ARTIFACT_EXTEND_SUCC";
}  // namespace PartnerEvent

}  // namespace game
