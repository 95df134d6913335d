#pragma once

#include <cstdint>

#include "game/equip/equip_const.h"

namespace game {

// What a forge check answers when the operation cannot be done now. Callers compare a result
// with these members (ForgeResult::is), never with raw values.
namespace EquipForgeStateConst {
inline constexpr int64_t CHANGE_CAREER = 1;  // the next level exists only for other careers
inline constexpr int64_t ASSETS_LESS = 4;    // coin short (star-up: coupon short)
inline constexpr int64_t NEED_STRENGTH = 6;  // a role item must reach its strengthen cap first
inline constexpr const char* FULL_LEV = "full_lev";
inline constexpr const char* ITEMS_LESS = "less_matrial";  // second result: the item id
inline constexpr const char* LEV_DOWN = "lev_down";
inline constexpr const char* LEV_LIMIT = "lev_limit";
inline constexpr const char* UPDATE_STARJIE = "update_starjie";
inline constexpr const char* UPDATE_STARNUM = "update_starnum";
}  // namespace EquipForgeStateConst

// HERO_EQUIP_OPEN_TYPE: with the equipment tabs (game/equip_open_type.h).

// One tab of the forge window: an operation key of EQUIP_OPEN_TYPE and its label.
struct EquipForgeTab {
    const char* type;
    const char* name;
};

// The forge window's tabs in display order. The window leaves out the recast entry, which the
// level-up page shows as its sub-tab. The keys are those of EQUIP_OPEN_TYPE.
inline constexpr EquipForgeTab EQUIPFORGE_TAB[] = {
    {"lev_up", "升级"}, {"xilian", "重铸"},    {"intensify", "强化"}, {"xiangqian", "镶嵌"},
    {"tipin", "炼神"},  {"shengxing", "升星"}, {"gongming", "聚灵"},
};

namespace EquipForgeConst {
// The back stack tag of the forge window.
inline constexpr const char* VIEW_TAG = "equip";
// Strengthen level from which an item glows (fate stones from FATE_STONE_GLOW_LEV).
inline constexpr int64_t GLOW_LEV = 7;
inline constexpr int64_t FATE_STONE_GLOW_LEV = 9;
inline constexpr const char* GLOW_EFFECT = "E60542";
// Played once at the screen centre after a one-step partner level-up.
inline constexpr const char* ONEKEY_LEV_EFFECT = "E60511";
// Text pictures the tops show for a failed next-step lookup.
inline constexpr const char* PIC_LAST_STEP = "equip_ymj";
inline constexpr const char* PIC_CHANGE_CAREER = "equip_qzz";
// isInlayJewelByVo reasons beside the state members.
inline constexpr const char* INLAY_WRONG_TYPE = "equip_type";
inline constexpr const char* INLAY_FULL = "full_stone";
}  // namespace EquipForgeConst

}  // namespace game
