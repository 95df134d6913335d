#pragma once

#include <cstddef>
#include <cstdint>

namespace game {

// The bag constants shared with the server and the bag's callers.
namespace BackPackConst {

// Bag codes: the numbers the server gives its bags. Positions in a bag count from 0. The
// design names 1, 2, 3, 16 and 17 (and 8 to 10 for the mingge bags of another code table);
// the others are chosen clear of those.
namespace Bag_Code {
inline constexpr int64_t BACKPACK = 1;            // the main bag
inline constexpr int64_t ROLE_EQUIP = 2;          // worn by the role
inline constexpr int64_t HERO_EQUIP = 3;          // worn by partners (records name hero_bid)
inline constexpr int64_t HERO_PACK = HERO_EQUIP;  // older name of the partners' worn bag
inline constexpr int64_t STORAGE = 4;             // the warehouse
inline constexpr int64_t HERO_STORAGE = 5;        // the partner warehouse
inline constexpr int64_t PARTNER_ARTIFACT = 6;    // partner artifacts and their materials
inline constexpr int64_t SOULSTAR_PACK = 7;
inline constexpr int64_t FASHION_PACK = 11;  // a fashion at a position above 0 is worn
inline constexpr int64_t FATESTONE_PACK = 12;
inline constexpr int64_t JBP_WAREHOUSE = 13;
// Held by the fate-stone store, not by the bag store.
inline constexpr int64_t FATESTONE_ROLEPACK = 14;
inline constexpr int64_t FATESTONE_HEROPACK = 15;
inline constexpr int64_t ROLE_ARTIFACT = 16;     // artifacts worn by the role
inline constexpr int64_t ROLEARTIFACT_BAG = 17;  // where the role's artifacts lie unworn
inline constexpr int64_t FIRECRACKER = 18;
}  // namespace Bag_Code

// How a bag grid is used by the screen showing it.
namespace Use_Code {
inline constexpr int64_t NORMAL = 1;
inline constexpr int64_t CHAT_SHOW = 2;
// The fate stone bag views: wearing and resolving.
inline constexpr int64_t IN_FATESTONE_BACKPACK = 3;
inline constexpr int64_t IN_FATESTONE_REFINING = 4;
}  // namespace Use_Code

// The reveals that may wait while one plays.
inline constexpr size_t MAX_EFFECT_QUEUE = 3;

}  // namespace BackPackConst

}  // namespace game
