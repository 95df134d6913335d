#pragma once

#include <cstdint>

#include "game/equip_open_type.h"

namespace game {

// The result codes of the equipment rules.
namespace EquipCalculate_const {
inline constexpr int64_t CHANGE_CAREER = 1;  // a next level exists, for other careers only
inline constexpr int64_t FULL_LEV = 2;       // no further step
inline constexpr int64_t LEV_LIMIT = 3;      // a level limit stops the step
inline constexpr int64_t ASSETS_LESS = 4;    // too little coin
inline constexpr int64_t ITEMS_LESS = 5;     // a material is short in the main bag
inline constexpr int64_t NEED_STRENGTH = 6;  // strengthen to the band's limit first
inline constexpr int64_t LEV_DOWN = 7;       // below the level the operation starts at
}  // namespace EquipCalculate_const

// The states of a jewel socket.
namespace InlayItemType {
inline constexpr int64_t ALREADY_INLAY = 1;
inline constexpr int64_t WITHOUT_INLAY = 2;
inline constexpr int64_t ON_LOCK = 3;
}  // namespace InlayItemType

// The tab number the jewel bag passes to the gold quote of a jewel level-up, and the one of a
// main-bag item.
namespace EquipQuoteKind {
inline constexpr int64_t BACKPACK_ITEM = 5;
inline constexpr int64_t JEWEL_LEV_UP = 9;
}  // namespace EquipQuoteKind

}  // namespace game
