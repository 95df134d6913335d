/*
 * Sorts item ids into kinds by comparing the type number of the item's row with fixed codes and
 * ranges, and builds the bag tab, the discard rule and the shown quality on those tests. The tests
 * get the type from typeOf, which answers from the innermost living TypeMemo when that memo is for
 * the asked id and reads the item table otherwise. The memos form a stack through one shared
 * pointer, so they must end in reverse order of creation.
 */
#include "common/common_goods_type.h"

#include "base/feature_links.h"
#include "common/goods_vo.h"
#include "config/equip_rule_tables.h"
#include "config/item_table.h"
#include "config/row_field.h"

namespace common::CommonGoodsType {

using engine::Value;

namespace {

// Both bounds are inclusive. An id without a type fails whatever the range, so a negated test
// alone would let such an id through.
bool typeIn(int64_t bid, int64_t low, int64_t high) {
    const auto type = typeOf(bid);
    return type && *type >= low && *type <= high;
}

bool typeIs(int64_t bid, int64_t code) {
    return typeIn(bid, code, code);
}

}  // namespace

namespace {

// The innermost memo alive, if any.
TypeMemo* memo = nullptr;

// A cell that is neither number nor text gives no type instead of 0, because 0 would pass the `<=
// 8` test of getGoodsItemType and put the item on a bag tab.
std::optional<int64_t> typeIn(const Value& row) {
    const Value& type = config::item_fields::type.of(row);
    if (!type.isNumber() && !type.isText()) return std::nullopt;
    return config::cellWholeNumber(type);
}

// Id 0 stands for no item and is answered without asking the table; the TypeMemo constructor keeps
// the same rule.
std::optional<int64_t> readType(int64_t bid) {
    if (bid == 0) return std::nullopt;
    return typeIn(config::ItemTable::get(bid));
}

}  // namespace

// The previous memo is saved before this one takes its place, so scopes can nest. Only the
// innermost is consulted: inside a memo for id 7 opened within one for id 5, questions about 5 go
// back to the table until the inner one ends.
TypeMemo::TypeMemo(int64_t bid)
    : bid_(bid), row_(bid == 0 ? Value() : config::ItemTable::get(bid)), outer_(memo) {
    if (bid != 0) type_ = typeIn(row_);
    memo = this;
}

Value rowOf(int64_t bid) {
    if (memo != nullptr && memo->bid_ == bid) return memo->row_;
    return config::ItemTable::get(bid);
}

TypeMemo::~TypeMemo() {
    memo = outer_;
}

std::optional<int64_t> typeOf(int64_t bid) {
    if (memo != nullptr && memo->bid_ == bid) return memo->type_;
    return readType(bid);
}

// The memo's constructor reads the row and type, but the slot kind is filled in here at the first
// ask and reused afterwards. Which types count as slot equipment comes from the rule tables, not
// from a range in this code.
bool isRolePartnerEquip(int64_t bid) {
    if (memo != nullptr && memo->bid_ == bid && memo->slotEquip_) return *memo->slotEquip_;
    const auto type = typeOf(bid);
    const bool slotEquip = type && config::EquipRuleTables::isSlotEquipType(*type);
    if (memo != nullptr && memo->bid_ == bid) memo->slotEquip_ = slotEquip;
    return slotEquip;
}
// The two blocks must stay separate tests, since types between them belong to another kind: 160
// fails both here and passes isMonsterEquip.
bool isRideEquip(int64_t bid) {
    return typeIn(bid, 150, 153) || typeIn(bid, 170, 173);
}
bool isMonsterEquip(int64_t bid) {
    return typeIn(bid, 160, 163) || typeIn(bid, 180, 183);
}
bool isHaloEquip(int64_t bid) {
    return typeIn(bid, 190, 193);
}
bool isChairEquip(int64_t bid) {
    return typeIn(bid, 210, 213);
}
bool isAnimaEquip(int64_t bid) {
    return typeIn(bid, 215, 218);
}
bool isFootMarkEquip(int64_t bid) {
    return typeIn(bid, 219, 222);
}
bool isRoleArtifactEquip(int64_t bid) {
    return typeIn(bid, 240, 246);
}
bool isExtraRoleArtifact(int64_t bid) {
    return typeIs(bid, 246);
}
bool isRoleEquip(int64_t bid) {
    return isRolePartnerEquip(bid) || isRideEquip(bid) || isMonsterEquip(bid) || isHaloEquip(bid) ||
           isChairEquip(bid) || isAnimaEquip(bid) || isFootMarkEquip(bid) ||
           isRoleArtifactEquip(bid);
}
bool isPartnerFaBao(int64_t bid) {
    return typeIs(bid, 108);
}
bool isPartnerEquipRing(int64_t bid) {
    return typeIs(bid, 109);
}
bool isRoleRingEquip(int64_t bid) {
    return typeIs(bid, 110);
}
// Slot equipment less the types of isPartnerFaBao and isPartnerEquipRing (108, 109), the fashions
// (200 to 203) and the partner artifact (204).
bool isOnlyEquip(int64_t bid) {
    return isRolePartnerEquip(bid) && !typeIn(bid, 108, 109) && !typeIn(bid, 200, 204);
}
bool isRoleFashions(int64_t bid) {
    return typeIn(bid, 200, 203);
}
bool isRoleHeadwear(int64_t bid) {
    return typeIs(bid, 200);
}
bool isRoleDress(int64_t bid) {
    return typeIs(bid, 201);
}
bool isPartnerArtifact(int64_t bid) {
    return typeIs(bid, 204);
}
bool isRoleWeapon(int64_t bid) {
    return typeIn(bid, 120, 121);
}
bool isBaseItem(int64_t bid) {
    return typeIs(bid, 5) || typeIs(bid, 7);
}
bool isGiftItem(int64_t bid) {
    return typeIs(bid, 6);
}
bool isBaoTuItem(int64_t bid) {
    return typeIs(bid, 8);
}
bool isGivePartnerItem(int64_t bid) {
    return typeIs(bid, 10);
}
// Kinds overlap: types 22, 23 and 25 pass here and also pass the narrower material tests below, so
// a caller that tells them apart must ask the narrower one first.
bool isJewelItem(int64_t bid) {
    return typeIn(bid, 11, 30);
}
bool isWeaponMatrialGoods(int64_t bid) {
    return typeIn(bid, 22, 23);
}
bool isEpigraphItem(int64_t bid) {
    return typeIs(bid, 23);
}
bool isPartnerArtifactMatrial(int64_t bid) {
    return typeIs(bid, 25);
}
bool isExChangeItem(int64_t bid) {
    return typeIs(bid, 37);
}
bool isTransformCard(int64_t bid) {
    return typeIs(bid, 39);
}
bool isPartnerArtifactGoods(int64_t bid) {
    return typeIs(bid, 40);
}
bool isArtifactBackPackGoods(int64_t bid) {
    return typeIs(bid, 204) || typeIs(bid, 25);
}
bool isZhuRuneGoods(int64_t bid) {
    return typeIs(bid, 41);
}
bool isBeiRuneGoods(int64_t bid) {
    return typeIs(bid, 42);
}
bool isFetterGoods(int64_t bid) {
    return typeIn(bid, 41, 42);
}
bool isSoulStarGoods(int64_t bid) {
    return typeIn(bid, 43, 44);
}
bool isSoulStarMatrialGoods(int64_t bid) {
    return typeIs(bid, 44);
}
bool isLimitTimeDrug(int64_t bid) {
    return typeIs(bid, 46);
}
bool isFateStoneGoods(int64_t bid) {
    return typeIs(bid, 47);
}
bool isRoleYuanShenGoods(int64_t bid) {
    return typeIs(bid, 130);
}
bool isPartnerYuanShenGoods(int64_t bid) {
    return typeIs(bid, 131);
}
bool isCommonYuanShenGoods(int64_t bid) {
    return typeIs(bid, 132);
}
bool isYuanShenGoods(int64_t bid) {
    return typeIn(bid, 130, 132);
}
bool isRoleBagGoods(int64_t bid) {
    return typeIn(bid, 5, 7) || typeIn(bid, 11, 30) || isRoleEquip(bid);
}

// The order of the tests decides the tab. Type 12 is BAG_PROP and 33 is BAG_MATERIAL, while 151
// passes neither range and becomes BAG_EQUIP through isRideEquip. Types such as 9 or 21 get a tab
// only if the rule tables count them as slot equipment.
std::optional<int64_t> getGoodsItemType(int64_t bid) {
    const auto type = typeOf(bid);
    if (!type) return std::nullopt;
    if (*type >= 11 && *type <= 20) return bagItemType::BAG_PROP;
    if (*type <= 8 || (*type >= 31 && *type <= 35)) return bagItemType::BAG_MATERIAL;
    if (isRoleEquip(bid)) return bagItemType::BAG_EQUIP;
    return std::nullopt;
}

bool isRemoveItem(int64_t bid) {
    const auto type = typeOf(bid);
    if (!type) return true;
    // Type 151 lies outside the kept ranges and may be discarded; 175 is kept.
    const bool kept = *type == 35 || (*type >= 100 && *type <= 109) || *type >= 170;
    if (!kept) return true;
    // A type 35 item is tied to a mission by the first element of `mission` in its cli_ext, and
    // may be discarded once the mission lookup gives nil. Without a numeric id there it stays
    // kept.
    if (*type == 35) {
        const Value row = config::ItemTable::get(bid);
        const Value& mission = config::item_fields::cli_ext.of(row)["mission"];
        if (mission.isTable() && mission[1].isNumber()) {
            const Value held =
                base::FeatureLinks::call("MissionCtrl.getMissionByBid", {mission[1]});
            return held.isNil();
        }
    }
    return false;
}

// Later steps override earlier ones: the default 1, the row's quality, then the item's own state.
// Slot equipment of row quality 4 with lianshen_lev 3 shows 5, and 6 if its red effect is active
// as well. A plain table has no GoodsVo to ask, so slot equipment given that way keeps the row's
// quality.
int64_t getQualityByVo(const Value& value) {
    int64_t quality = 1;
    const int64_t bid = itemBidOf(value);
    if (bid != 0) {
        const Value row = rowOf(bid);
        if (!row.isNil()) {
            quality = config::item_fields::quality.of(row).toInt(1);
            if (isRolePartnerEquip(bid)) {
                if (const GoodsVo* vo = GoodsVo::of(value)) {
                    if (vo->getAttrExtByCode(GoodsVo::AttrExt::lianshen_lev) > 2) quality = 5;
                    if (vo->isActivateRedEffect()) quality = 6;
                }
            } else if (isYuanShenGoods(bid)) {
                const Value yuan =
                    base::FeatureLinks::call("YuanShenCalCulate.getYuanQuality", {value});
                if (yuan.isNumber()) quality = yuan.toInt();
            }
        }
    }
    // Runs last, so for a weapon the level rule replaces the row's quality. An id of 0 has no type
    // and keeps the default 1.
    if (isRoleWeapon(bid)) quality = getWeaponQuality(value);
    return quality;
}

// The limit is strict: level 5 gives 3 and level 6 gives 4.
int64_t getWeaponQuality(const Value& value) {
    if (const GoodsVo* vo = GoodsVo::of(value)) {
        return vo->getGoodsAttr("level").toInt() > 5 ? 4 : 3;
    }
    return value["level"].toInt() > 5 ? 4 : 3;
}

}  // namespace common::CommonGoodsType
