#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/value.h"

namespace common {

// Item kinds, bag tabs, the discard rule and the shown quality. Every kind is decided by the
// type of the item's row; an id without a row is of no kind.
namespace CommonGoodsType {

struct bagItemType {
    static constexpr int64_t BAG_ALL = 1;
    static constexpr int64_t BAG_EQUIP = 2;
    static constexpr int64_t BAG_PROP = 3;
    static constexpr int64_t BAG_MATERIAL = 4;
};

// The type of the item's row; nothing without a row or a type.
std::optional<int64_t> typeOf(int64_t bid);

// The item's row (ItemTable::get), nil without one.
engine::Value rowOf(int64_t bid);

// While one lives, the row, the type and the slot kind of its item are read from the tables
// once: setting up an item cell asks the item's kind a dozen times over. Scoped to one such
// set-up, which changes no table.
class TypeMemo {
  public:
    explicit TypeMemo(int64_t bid);
    ~TypeMemo();
    TypeMemo(const TypeMemo&) = delete;
    TypeMemo& operator=(const TypeMemo&) = delete;

  private:
    friend std::optional<int64_t> typeOf(int64_t bid);
    friend engine::Value rowOf(int64_t bid);
    friend bool isRolePartnerEquip(int64_t bid);
    int64_t bid_;
    engine::Value row_;
    std::optional<int64_t> type_;
    std::optional<bool> slotEquip_;  // read at the first ask
    TypeMemo* outer_;
};

bool isRolePartnerEquip(int64_t bid);
bool isRideEquip(int64_t bid);
bool isMonsterEquip(int64_t bid);
bool isHaloEquip(int64_t bid);
bool isChairEquip(int64_t bid);
bool isAnimaEquip(int64_t bid);
bool isFootMarkEquip(int64_t bid);
bool isRoleArtifactEquip(int64_t bid);
bool isExtraRoleArtifact(int64_t bid);
bool isRoleEquip(int64_t bid);
bool isPartnerFaBao(int64_t bid);
bool isPartnerEquipRing(int64_t bid);
bool isRoleRingEquip(int64_t bid);
bool isOnlyEquip(int64_t bid);
bool isRoleFashions(int64_t bid);
bool isRoleHeadwear(int64_t bid);
bool isRoleDress(int64_t bid);
bool isPartnerArtifact(int64_t bid);
bool isRoleWeapon(int64_t bid);
bool isBaseItem(int64_t bid);
bool isGiftItem(int64_t bid);
bool isBaoTuItem(int64_t bid);
bool isGivePartnerItem(int64_t bid);
bool isJewelItem(int64_t bid);
bool isWeaponMatrialGoods(int64_t bid);
bool isEpigraphItem(int64_t bid);
bool isPartnerArtifactMatrial(int64_t bid);
bool isExChangeItem(int64_t bid);
bool isTransformCard(int64_t bid);
bool isPartnerArtifactGoods(int64_t bid);
bool isArtifactBackPackGoods(int64_t bid);
bool isZhuRuneGoods(int64_t bid);
bool isBeiRuneGoods(int64_t bid);
bool isFetterGoods(int64_t bid);
bool isSoulStarGoods(int64_t bid);
bool isSoulStarMatrialGoods(int64_t bid);
bool isLimitTimeDrug(int64_t bid);
bool isFateStoneGoods(int64_t bid);
bool isRoleYuanShenGoods(int64_t bid);
bool isPartnerYuanShenGoods(int64_t bid);
bool isCommonYuanShenGoods(int64_t bid);
bool isYuanShenGoods(int64_t bid);
bool isRoleBagGoods(int64_t bid);

// The bag tab of an item; nothing for items of no tab.
std::optional<int64_t> getGoodsItemType(int64_t bid);
// Whether the item may be discarded.
bool isRemoveItem(int64_t bid);
// The quality (1..6) an item-like value shows: a wrapped GoodsVo or a table with bid.
int64_t getQualityByVo(const engine::Value& value);
// A role weapon: 4 when the value's `level` is above 5, else 3. No item element carries
// `level`, so a plain record of a weapon shows 3.
int64_t getWeaponQuality(const engine::Value& value);

}  // namespace CommonGoodsType

}  // namespace common
