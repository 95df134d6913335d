#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/goods_vo.h"
#include "engine/core/value.h"

// What the equipment rules read and fire, shared by their source files.
namespace game::equip_rules {

// Text images a preview shows in place of the next item.
inline constexpr const char* kImgFull = "equip_ymj";
inline constexpr const char* kImgChangeCareer = "equip_qzz";
inline constexpr const char* kImgRaiseLevel = "equip_sjkls";
// Item types the rules single out.
inline constexpr int64_t kTypeInlayExcluded = 108;
inline constexpr int64_t kTypePartnerRing = 109;
inline constexpr int64_t kTypeRoleRing = 110;
inline constexpr int64_t kTypeNoGrowth = 121;
inline constexpr int64_t kTypePartnerArtifact = 204;

// The own role's fields (0 without a role record).
int64_t roleLev();
int64_t roleCareer();
int64_t roleCoin();

// The item's design row (nil without one) and its fields.
engine::Value itemRow(int64_t bid);
int64_t itemLev(const common::GoodsVo& item);
int64_t itemType(const common::GoodsVo& item);
bool hasRow(const common::GoodsVoPtr& item);

// Summed count of a base id in the main bag.
int64_t bagCount(int64_t bid);

// The `val` of an EqmMiscConstant row as a whole number; nothing without one.
std::optional<int64_t> misc(std::string_view key);

// The {bid, count} pair of a cost list; nothing when empty.
struct Material {
    int64_t bid = 0;
    int64_t count = 0;
};
std::optional<Material> materialOf(const engine::Value& pair);

// Fires CHECK_EQUIP_UPDAT(tab, item id, answer).
void fireCheck(const char* tab, int64_t itemId, const engine::Value& answer);

// A preview's combat power, by the forge's power formula.
int64_t previewPower(const common::GoodsVoPtr& copy);

}  // namespace game::equip_rules
