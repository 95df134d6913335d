/*
 * Gives the equipment rules one place to read the role, the item table, the bag and the misc
 * constants, and to fire the check event. Lookups that find nothing fall back to 0, -1, a nil
 * value or an empty optional, so callers can compare without testing first.
 */
#include "game/equip/equip_rule_support.h"

#include <string>

#include "base/lazy_loader.h"
#include "config/item_table.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_events.h"
#include "game/role/role_ctrl.h"
#include "services/global_event.h"

namespace game::equip_rules {

using engine::Value;

namespace {

int64_t roleField(const char* key) {
    return RoleCtrl::getInstance().getSelfRoleVo()[key].toInt();
}

}  // namespace

int64_t roleLev() {
    return roleField("lev");
}

int64_t roleCareer() {
    return roleField("career");
}

int64_t roleCoin() {
    return roleField("coin");
}

Value itemRow(int64_t bid) {
    return config::ItemTable::get(bid);
}

int64_t itemLev(const common::GoodsVo& item) {
    return itemRow(item.bid)["lev"].toInt();
}

// Falls back to -1, not 0, so an item without a type cannot match one of the kType constants.
int64_t itemType(const common::GoodsVo& item) {
    return itemRow(item.bid)["type"].toInt(-1);
}

bool hasRow(const common::GoodsVoPtr& item) {
    return item && itemRow(item->bid).isTable();
}

int64_t bagCount(int64_t bid) {
    auto& ctrl = BackPackCtrl::getInstance();
    // Before the bag data has come the count reads as 0, the same as owning none.
    if (!ctrl.hasData()) return 0;
    return ctrl.getData().getPackItemNumByBid(BackPackConst::Bag_Code::BACKPACK, bid);
}

std::optional<int64_t> misc(std::string_view key) {
    return config::cellWholeNumber(base::Config::get("EqmMiscConstant")[std::string(key)]["val"]);
}

// The cells are counted from 1: {5001, 3} gives bid 5001 and count 3. The test is for presence, so
// a count that reads as 0 still makes a Material.
std::optional<Material> materialOf(const Value& pair) {
    const auto bid = config::cellWholeNumber(pair[1]);
    const auto count = config::cellWholeNumber(pair[2]);
    if (!bid || !count) return std::nullopt;
    return Material{*bid, *count};
}

void fireCheck(const char* tab, int64_t itemId, const Value& answer) {
    services::GlobalEvent::getInstance().Fire(EquipEvents::CHECK_EQUIP_UPDAT,
                                              {Value(tab), Value(itemId), answer});
}

int64_t previewPower(const common::GoodsVoPtr& copy) {
    return copy ? EquipCtrl::self().forgeRules().countEquipPower(*copy) : 0;
}

}  // namespace game::equip_rules
