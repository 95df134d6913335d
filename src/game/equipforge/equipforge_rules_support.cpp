/*
 * Helpers shared by the forge's rule checks: they read item rows, role fields, bags and config
 * constants, build results and announce them as events. Without bag data the bag readers give an
 * empty list or 0, so rules can run early. reportItem hands back the result it was given, which
 * lets a check announce its outcome and return it in one step.
 */
#include "game/equipforge/equipforge_rules_support.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "config/item_table.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/equip/equip_events.h"
#include "services/global_event.h"

namespace game::forge_rules {

using common::GoodsVo;
using common::GoodsVoPtr;
using engine::Value;

namespace {

// A cell may hold a number or text, and text counts only if cellWholeNumber can read it. Anything
// else gives nothing, so a caller can tell an unusable cell from a real 0.
std::optional<double> numberOf(const Value& v) {
    if (v.isNumber()) return v.toNumber();
    if (v.isText()) {
        const auto whole = config::cellWholeNumber(v);
        if (whole) return static_cast<double>(*whole);
    }
    return std::nullopt;
}

}  // namespace

Value itemRow(int64_t bid) {
    return config::ItemTable::get(bid);
}

int64_t itemLev(const GoodsVo& item) {
    return itemRow(item.bid)["lev"].toInt();
}

int64_t itemType(const GoodsVo& item) {
    return itemRow(item.bid)["type"].toInt();
}

bool isBare(const GoodsVo& item) {
    return item.getGoodsAttr("attrs_ext").size() == 0;
}

int64_t roleField(const char* field) {
    return common::GameData::getInstance().getRoleVo()[field].toInt();
}

// Owner 0 means the role's own equipment; any other value is taken as a partner id. Empty slots
// are left out.
std::vector<GoodsVoPtr> wornItems(int64_t owner) {
    std::vector<GoodsVoPtr> out;
    BackPackCtrl& bag = BackPackCtrl::getInstance();
    if (!bag.hasData()) return out;
    const BackPackData::ItemMap& items =
        owner == 0 ? bag.getData().getBagItemList(BackPackConst::Bag_Code::ROLE_EQUIP)
                   : bag.getData().getHeroEquipsByBid(owner);
    for (const auto& [id, vo] : items)
        if (vo) out.push_back(vo);
    return out;
}

int64_t backPackCount(int64_t bid) {
    BackPackCtrl& bag = BackPackCtrl::getInstance();
    return bag.hasData() ? bag.getData().getBackPackItemNumByBid(bid) : 0;
}

std::optional<double> miscConstant(const std::string& key) {
    return numberOf(base::Config::get("EqmMiscConstant")[key]["val"]);
}

std::optional<double> intensifyConst(const std::string& key) {
    return numberOf(base::Config::get("IntensifyConst")[key]);
}

// A rule can change the clone to show an outcome while the held record keeps its values.
GoodsVoPtr previewOf(const GoodsVo& item) {
    return item.clone();
}

ForgeResult result(Value state, Value extra) {
    return ForgeResult{std::move(state), std::move(extra), nullptr};
}

ForgeResult okResult(GoodsVoPtr preview) {
    return ForgeResult{Value(true), Value(), std::move(preview)};
}

// The event's value is chosen in order: true for a passing result, else the flag if given, else
// false for a nil state, else the state itself. A failing state of 2 is sent as 2 without a flag,
// but as false when the flag is false.
ForgeResult reportItem(std::string_view kind, const GoodsVo& item, ForgeResult r,
                       std::optional<Value> flag) {
    // A dot lights only for exactly true.
    Value shown = r.ok() ? Value(true) : flag ? *flag : r.state.isNil() ? Value(false) : r.state;
    services::GlobalEvent::getInstance().Fire(EquipEvents::CHECK_EQUIP_UPDAT,
                                              {Value(std::string(kind)), Value(item.id), shown});
    return r;
}

void reportTab(std::string_view kind, bool any) {
    services::GlobalEvent::getInstance().Fire(EquipEvents::CHECK_TABBAR_STATUS,
                                              {Value(std::string(kind)), Value(any)});
}

// Accepts either the member name or the kind's own value and returns the value in both cases. The
// match is exact, including case; other text, or a value that is not text, gives nothing.
std::optional<std::string> tabKindOf(const Value& v) {
    static constexpr std::pair<const char*, const char*> kMembers[] = {
        {"STRENGTHEN", kind::STRENGTHEN}, {"UPDATE_LEV", kind::UPDATE_LEV},
        {"XI_LIAN", kind::XI_LIAN},       {"INLAY", kind::INLAY},
        {"QUALITY", kind::QUALITY},       {"UPDATE_STAR", kind::UPDATE_STAR},
        {"RESONANCE", kind::RESONANCE},   {"BREACH", kind::BREACH}};
    if (!v.isText()) return std::nullopt;
    const std::string text = v.toText();
    for (const auto& [member, value] : kMembers)
        if (text == member || text == value) return std::string(value);
    return std::nullopt;
}

}  // namespace game::forge_rules
