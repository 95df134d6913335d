/*
 * Keeps a local copy of the player's bags, changes it as server messages arrive, and answers
 * queries from it. Incoming items go through store, which fills the record, files it in the bag's
 * two indexes and, for worn equipment, in the per-partner map. Removals go through deleteIds and
 * dropFromBag, which undo the same filing. The changing methods finish their work on the data
 * before firing their event, so a listener that queries the store sees the new state. Queries by
 * base id read the indexes, while those by type, group or position scan the bag and sort the
 * result by position.
 */
#include "game/backpack/back_pack_data.h"

#include <algorithm>

#include "base/event_bus.h"
#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_goods_type.h"
#include "common/global_constants.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/equip_rule_tables.h"
#include "config/fashion_tables.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/role/role_ctrl.h"
#include "services/game_net.h"
#include "services/global_event.h"

namespace game {

using common::GoodsVo;
using engine::Value;
namespace Bag_Code = BackPackConst::Bag_Code;

namespace {

// At most one reload after a broken tidy in this many seconds, whatever the bag.
constexpr int64_t kTidyReloadGap = 60;
// JudgeCanGive accepts an item whose type is in this first list or whose base id is in the second;
// one match is enough.
constexpr int64_t kGivableTypes[] = {31, 32, 33};
constexpr int64_t kGivableBids[] = {25489, 25490, 30552, 30553};

using base::event_bus::fire;

// The market recomputes its wanted-item marks from the bags.
void updateNeed() {
    // Callers run this after their loop over the items, so the marks are recomputed once per
    // message and from bags already changed.
    base::FeatureLinks::call("MarketModel.updateNeed");
}

// Lets a query return a reference even when there is no bag or partner entry. The map is static,
// so that reference never dangles, and it is const, so no caller can put records into the shared
// instance.
const BackPackData::ItemMap& emptyMap() {
    static const BackPackData::ItemMap empty;
    return empty;
}

// A design constant written as a row with val, or as the value itself.
int64_t constantOf(const char* table, const char* key) {
    const Value entry = base::Config::get(table)[key];
    return entry.isTable() ? entry["val"].toInt(0) : entry.toInt(0);
}

std::optional<int64_t> groupOf(int64_t bid) {
    return config::itemGroupOf(config::ItemTable::get(bid));
}

void sortByPos(BackPackData::ItemArray& list) {
    // The sort is stable and the callers fill the list from a map ordered by id, so records that
    // share a position come out in ascending id order.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->pos < b->pos; });
}

// The id of a wire item or of a wrapped record; nothing for anything else.
std::optional<int64_t> idOf(const Value& item) {
    // A wrapped record is tried first because items also arrive from inside the client, as addOne
    // sends them, and not only as plain wire tables.
    if (const GoodsVo* vo = GoodsVo::of(item)) return vo->id;
    if (!item.isTable()) return std::nullopt;
    const Value& id = item["id"];
    if (id.isNumber()) return id.toInt();
    return std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------- bags

BackPackData::Bag& BackPackData::bagOf(int64_t bag) {
    // Creates the bag on first use, so this is for changing code. Queries go through findBag,
    // which leaves the map as it is.
    return item_list[bag];
}

// Returns null for a bag that was never loaded or written to. The pointer goes stale once
// clearBags runs.
const BackPackData::Bag* BackPackData::findBag(int64_t bag) const {
    const auto it = item_list.find(bag);
    return it == item_list.end() ? nullptr : &it->second;
}

// Adds or refreshes one record and returns the held one, or null when the item carries no usable
// id. Callers must check for null before using the result.
BackPackData::GoodsVoPtr BackPackData::store(int64_t code, const Value& item) {
    const std::optional<int64_t> id = idOf(item);
    if (!id) {
        engine::logWarning("bag %lld: an item without an id is skipped",
                           static_cast<long long>(code));
        return nullptr;
    }
    Bag& bag = bagOf(code);
    // This is a reference into the map, so the assignment below fills the slot itself. A record
    // already held is refilled, not replaced, which keeps pointers to it in other places current.
    GoodsVoPtr& held = bag.items[*id];
    if (!held) held = GoodsVo::New();
    if (const GoodsVo* source = GoodsVo::of(item)) {
        held->assignFrom(*source);
    } else {
        held->initAttrData(item);
    }
    // Set after the fill, so that the record's id always matches the key it is stored under.
    held->id = *id;
    // A record sent again under its kind is filed there already.
    const auto [old, first] = bag.idToBid.try_emplace(*id, held->bid);
    // The fill must come first, since held->bid is the new base id here. If id 7 was filed under
    // 100 and now comes as 200, 7 leaves the set of 100, idToBid[7] becomes 200 and 7 joins the
    // set of 200. A first-time id has no old set to leave.
    if (first || old->second != held->bid) {
        if (!first) bag.bidToIds[old->second].erase(*id);
        old->second = held->bid;
        bag.bidToIds[held->bid].insert(*id);
    }
    addEquipToHeros(code, held);
    return held;
}

// Removes an id from all three maps and accepts one that is not held. The base id is read from
// idToBid, so that entry has to be erased last. A set that becomes empty stays in bidToIds, so
// readers must be ready for an empty one.
void BackPackData::dropFromBag(Bag& bag, int64_t id) {
    bag.items.erase(id);
    const auto it = bag.idToBid.find(id);
    if (it == bag.idToBid.end()) return;
    const auto ids = bag.bidToIds.find(it->second);
    if (ids != bag.bidToIds.end()) ids->second.erase(id);
    bag.idToBid.erase(it);
}

void BackPackData::initItemList(const Value& data) {
    const int64_t code = data["bag_code"].toInt();
    // Creates the bag even when the message lists no items, so that an empty bag that was loaded
    // differs from one never seen.
    bagOf(code);
    // A reload asked for after a broken tidy is the server's whole bag: what it does not list
    // is gone there. Only then are the listed ids gathered.
    const bool prune = pendingPrune_.erase(code) > 0;
    std::set<int64_t> listed;
    for (const Value& item : data["items"].elements()) {
        const GoodsVoPtr vo = store(code, item);
        if (vo && prune) listed.insert(vo->id);
    }
    if (prune) {
        // The ids are collected first because deleteIds erases from the very map this loop walks,
        // which would invalidate the iterator.
        std::vector<int64_t> stale;
        for (const auto& [id, vo] : bagOf(code).items) {
            if (!listed.contains(id)) stale.push_back(id);
        }
        if (!stale.empty()) {
            engine::logWarning("bag %lld: %zu records the server no longer holds are dropped",
                               static_cast<long long>(code), stale.size());
            // Pruned records take the normal removal path, so indexes and partner entries are
            // cleared too, and DELETE_GOODS fires before GET_ALL_DATA.
            deleteIds(code, stale);
        }
    }
    // Fired for each whole-bag load, pruned or not, and before the durability check, which runs on
    // the merged bag.
    fire(BackPackEvent::GET_ALL_DATA, {Value(code)});
    checkEquipDurable(code, bagOf(code).items);
}

void BackPackData::addItemInBagCode(const Value& data) {
    const int64_t code = data["bag_code"].toInt();
    bagOf(code);
    Value added = Value::table();
    for (const Value& item : data["items"].elements()) {
        const GoodsVoPtr vo = store(code, item);
        if (!vo) continue;
        // New marks are kept by item id alone, without the bag. An item moved by moveItem passes
        // through here as well and is marked new again.
        is_new_list.insert(vo->id);
        added.set(vo->id, GoodsVo::wrap(vo));
    }
    updateNeed();
    fire(BackPackEvent::ADD_GOODS, {Value(code), added});
}

// Builds the same message shape the server sends, so a single local record gets the same indexing,
// new mark and event as a received one.
void BackPackData::addOne(int64_t bag, const GoodsVoPtr& vo) {
    Value data = Value::table();
    data.set("bag_code", Value(bag));
    data.set("items", Value::array({GoodsVo::wrap(vo)}));
    addItemInBagCode(data);
}

// new_qty is the new total, not a difference. With 5 held, a new_qty of 8 puts 8 into all and
// risen, and a new_qty of 3 puts 3 into all and fallen. An unchanged count appears in all only.
void BackPackData::updateBagItemsNum(const Value& data) {
    const int64_t code = data["code"].toInt();
    Bag& bag = bagOf(code);
    Value all = Value::table();
    Value risen = Value::table();
    Value fallen = Value::table();
    for (const Value& entry : data["num_up_arr"].elements()) {
        if (!entry["item_id"].isNumber()) continue;
        const int64_t id = entry["item_id"].toInt();
        const int64_t count = entry["new_qty"].toInt();
        GoodsVoPtr& vo = bag.items[id];
        // A count may name an id that is not held. It gets a record with just its id and quantity,
        // and the bag's indexes learn of it when store fills that record later.
        if (!vo) {
            vo = GoodsVo::New();
            vo->id = id;
        }
        // Both comparisons need the old quantity, so they must stay ahead of the assignment.
        if (count < vo->quantity) fallen.set(id, Value(count));
        if (count > vo->quantity) risen.set(id, Value(count));
        vo->quantity = count;
        all.set(id, Value(count));
    }
    updateNeed();
    fire(BackPackEvent::MODIFY_GOODS_NUM, {Value(code), all, risen, fallen});
}

// Turns the message into a plain id list, leaving out entries whose item_id is not a number, and
// leaves the work to deleteIds.
void BackPackData::deleteBagItems(const Value& data) {
    std::vector<int64_t> ids;
    for (const Value& entry : data["del_ids_arr"].elements()) {
        if (entry["item_id"].isNumber()) ids.push_back(entry["item_id"].toInt());
    }
    deleteIds(data["code"].toInt(), ids);
}

// The shared removal path for server deletions, moves and pruning. Ids that are not held are
// tolerated and simply do not appear in the event's table.
void BackPackData::deleteIds(int64_t code, const std::vector<int64_t>& ids) {
    Bag& bag = bagOf(code);
    Value removed = Value::table();
    for (const int64_t id : ids) {
        const auto it = bag.items.find(id);
        if (it != bag.items.end()) {
            // Wrapped before dropFromBag, because listeners receive the removed records and the
            // bag can no longer supply them.
            removed.set(id, GoodsVo::wrap(it->second));
            // A record the server removed is worn by no partner any more.
            if (it->second) deleteEquipFromHeros(code, it->second->hero_bid, id);
        }
        dropFromBag(bag, id);
    }
    updateNeed();
    fire(BackPackEvent::DELETE_GOODS, {Value(code), removed});
}

void BackPackData::updateBackpackCellCeil(const Value& data) {
    const int64_t code = data["code"].toInt();
    const Value volume = data["volume"];
    const Value open = data["open_volume"];
    // Without an own role the role counts are not written anywhere, but UPDATE_CELL_CEIL still
    // fires, as it does for bag codes that have no branch here.
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) {
        if (code == Bag_Code::BACKPACK) {
            role->setRoleAttribute("volume", volume);
            role->setRoleAttribute("volume_open", open);
        } else if (code == Bag_Code::STORAGE) {
            role->setRoleAttribute("store_volume", volume);
            role->setRoleAttribute("store_volume_open", open);
        } else if (code == Bag_Code::HERO_STORAGE) {
            role->setRoleAttribute("store_partner_volume", volume);
            role->setRoleAttribute("store_partner_volume_open", open);
        } else if (code == Bag_Code::SOULSTAR_PACK) {
            base::FeatureLinks::call("SoulStarCtrl.setSoulPackGrid", {volume});
        }
    }
    fire(BackPackEvent::UPDATE_CELL_CEIL, {Value(code), volume});
}

// Changes the extra attributes of held records in place and fires one event per item rather than
// one per message. Ids the bag does not hold are skipped silently.
void BackPackData::updateGoodsAttrsExt(const Value& data) {
    const int64_t code = data["code"].toInt();
    for (const Value& entry : data["up_date_ext"].elements()) {
        const int64_t id = entry["item_id"].toInt();
        const GoodsVoPtr vo = getBagItemById(code, id);
        if (!vo) continue;
        for (const Value& pair : entry["attrs_ext"].elements())
            vo->setAttrExtByCode(pair["attr_code"].toInt(), pair["attr_val"].toInt());
        fire(BackPackEvent::UPDATE_GOODS_EXT_EVT, {Value(code), Value(id)});
    }
}

void BackPackData::moveItem(const Value& data) {
    const int64_t from = data["from_code"].toInt();
    const int64_t target = data["target_code"].toInt();
    const int64_t id = data["item_id"].toInt();
    if (const GoodsVoPtr vo = getBagItemById(from, id)) {
        // The position is set on a clone, so the record still in the source bag, and whoever
        // shares it, does not see a position that belongs to the target bag.
        GoodsVoPtr copy = vo->clone();
        copy->pos = searchFirstFreePos(target);
        addOne(target, copy);
    }
    // Runs after the add, so ADD_GOODS for the target comes before DELETE_GOODS for the source. It
    // also runs when the source did not hold the item.
    deleteIds(from, {id});
}

void BackPackData::updatePackItemPos(const Value& data) {
    const int64_t code = data["code"].toInt();
    Bag& bag = bagOf(code);
    Value moved = Value::table();
    // Holds the text for the first unknown id only. Later unknown ids add nothing, while known ids
    // after it still get their new positions.
    std::optional<std::string> report;
    for (const Value& entry : data["pos_up_arr"].elements()) {
        const int64_t id = entry["item_id"].toInt();
        const int64_t pos = entry["new_pos"].toInt();
        const auto it = bag.items.find(id);
        if (it != bag.items.end()) {
            it->second->pos = pos;
            moved.set(id, Value(pos));
            continue;
        }
        if (report) continue;
        const Value role = RoleCtrl::getInstance().getSelfRoleVo();
        if (role.isTable()) {
            report = common::StringFormat("角色[srv_id={0},rid={1},name={2}]整理背包出错(code={3})",
                                          {role["srv_id"], role["rid"], role["name"], Value(code)});
        } else {
            report = common::StringFormat("整理背包出错[co:{0},id:{1},pos:{2}]",
                                          {Value(code), Value(id), Value(pos)});
        }
    }
    // The positions that could be applied are announced before any reload is requested, so
    // listeners are not left waiting for the server's answer.
    fire(BackPackEvent::UPDATE_ITEM_POS, {Value(code), moved});
    if (!report) return;
    engine::logWarning("%s", report->c_str());
    common::sendReport(*report);
    if (common::GlobalConstants::getInstance().DEBUG_MODE) common::message2(*report);
    reloadAfterBrokenTidy(code);
}

void BackPackData::reloadAfterBrokenTidy(int64_t bag) {
    const auto now = static_cast<int64_t>(services::GameNet::getInstance().getTime());
    // The absolute difference also lets a reload through when the clock has moved back by a minute
    // or more. With the last reload at 1000, a call at 1059 is refused and one at 1060 passes.
    if (std::llabs(now - updatePackItemPosCd_) < kTidyReloadGap) return;
    updatePackItemPosCd_ = now;
    reloadWhole(bag);
}

void BackPackData::reloadWhole(int64_t bag) {
    // The mark is set before the request goes out, so it is in place for the reply. initItemList
    // removes it again, so one request prunes at most once.
    pendingPrune_.insert(bag);
    BackPackCtrl::getInstance().send_10502(bag);
}

void BackPackData::addEquipToHeros(int64_t bag, const GoodsVoPtr& vo) {
    if (bag != Bag_Code::HERO_EQUIP || !vo || vo->hero_bid <= 0) return;
    // The partner map shares the record held by the bag, so a later refresh in store shows in both
    // without another write here.
    hero_equip_list[vo->hero_bid][vo->id] = vo;
}

// Needs the partner the record was filed under, which is why deleteIds reads hero_bid from the
// record before dropping it.
void BackPackData::deleteEquipFromHeros(int64_t bag, int64_t heroBid, int64_t id) {
    if (bag != Bag_Code::HERO_EQUIP || heroBid <= 0) return;
    hero_equip_list[heroBid].erase(id);
}

void BackPackData::setRequireGoods(int64_t bag, bool flag) {
    is_require_goods[bag] = flag;
}

void BackPackData::clearNewStateById(int64_t id) {
    is_new_list.erase(id);
}

void BackPackData::clearNewGoodsList() {
    is_new_list.clear();
}

void BackPackData::setGiftStatus(const Value& list) {
    // Handing in the very table already held fires no event. A value that is not a table is always
    // stored and announced.
    if (list.isTable() && list.sameTable(lev_gift_status)) return;
    lev_gift_status = list;
    fire(BackPackEvent::UPDATE_GIFT_LEV, {list});
}

void BackPackData::clearBags() {
    // Both maps are cleared together because they share records. Code still holding a record
    // pointer keeps that record alive, but it gets no further updates from the store.
    item_list.clear();
    hero_equip_list.clear();
}

// ---------------------------------------------------------------- queries

const BackPackData::ItemMap& BackPackData::getBagItemList(int64_t bag) const {
    // The result refers to the live map, so it changes with the bag. Do not delete items while
    // looping over it.
    const Bag* b = findBag(bag);
    return b ? b->items : emptyMap();
}

BackPackData::GoodsVoPtr BackPackData::getBagItemById(int64_t bag, int64_t id) const {
    const ItemMap& items = getBagItemList(bag);
    const auto it = items.find(id);
    return it == items.end() ? nullptr : it->second;
}

BackPackData::GoodsVoPtr BackPackData::getBackPackItemById(int64_t id) const {
    return getBagItemById(Bag_Code::BACKPACK, id);
}

const BackPackData::IdToBid* BackPackData::getBagIdToBid(int64_t bag) const {
    const Bag* b = findBag(bag);
    return b ? &b->idToBid : nullptr;
}

const BackPackData::BidToIds* BackPackData::getBagBidToId(int64_t bag) const {
    const Bag* b = findBag(bag);
    return b ? &b->bidToIds : nullptr;
}

// Returns a copy of the map with shared records. Nothing is returned for an unknown bag or a base
// id never filed, but the map can be present and empty once the last item of that base id is gone.
std::optional<BackPackData::ItemMap> BackPackData::getBagItemByBid(int64_t bag, int64_t bid) const {
    const Bag* b = findBag(bag);
    if (!b) return std::nullopt;
    const auto ids = b->bidToIds.find(bid);
    if (ids == b->bidToIds.end()) return std::nullopt;
    ItemMap out;
    for (const int64_t id : ids->second) {
        const auto it = b->items.find(id);
        if (it != b->items.end()) out[id] = it->second;
    }
    return out;
}

std::optional<int64_t> BackPackData::getPackBidToId(int64_t bag, int64_t bid) const {
    const Bag* b = findBag(bag);
    if (!b) return std::nullopt;
    const auto ids = b->bidToIds.find(bid);
    // The emptiness check matters because dropFromBag leaves emptied sets behind, and reading
    // begin() of an empty set is undefined. When there are several, the lowest id is returned.
    if (ids == b->bidToIds.end() || ids->second.empty()) return std::nullopt;
    return *ids->second.begin();
}

std::optional<int64_t> BackPackData::getBackPackBidToId(int64_t bid) const {
    return getPackBidToId(Bag_Code::BACKPACK, bid);
}

int64_t BackPackData::getPackItemNumByBid(int64_t bag, int64_t bid) const {
    // Every cost check counts: read the index in place rather than copying the records out.
    const Bag* b = findBag(bag);
    if (!b) return 0;
    const auto ids = b->bidToIds.find(bid);
    if (ids == b->bidToIds.end()) return 0;
    // Adds up quantities, not records: two stacks of 20 and 5 give 25.
    int64_t sum = 0;
    for (const int64_t id : ids->second) {
        const auto it = b->items.find(id);
        if (it != b->items.end()) sum += it->second->quantity;
    }
    return sum;
}

int64_t BackPackData::getBackPackItemNumByBid(int64_t bid) const {
    return getPackItemNumByBid(Bag_Code::BACKPACK, bid);
}

int64_t BackPackData::getItemTotalNumByCode(int64_t bag) const {
    int64_t sum = 0;
    for (const auto& [id, vo] : getBagItemList(bag))
        sum += vo->quantity;
    return sum;
}

BackPackData::ItemArray BackPackData::getBackPackItemByBid(int64_t bag, int64_t bid) const {
    ItemArray out;
    if (const auto items = getBagItemByBid(bag, bid)) {
        for (const auto& [id, vo] : *items)
            out.push_back(vo);
    }
    sortByPos(out);
    return out;
}

namespace {

// Shared scan for the list queries: keeps the records that pass the test, sorted by position. It
// dereferences without a null check, so code that creates a slot in items must fill it at once, as
// store and updateBagItemsNum do.
template <class Keep>
BackPackData::ItemArray collect(const BackPackData::ItemMap& items, Keep keep) {
    BackPackData::ItemArray out;
    for (const auto& [id, vo] : items) {
        if (keep(*vo)) out.push_back(vo);
    }
    sortByPos(out);
    return out;
}

}  // namespace

BackPackData::ItemArray BackPackData::getAllBackPackArray(int64_t bag,
                                                          std::optional<int64_t> pos) const {
    // Without a position each record of the bag passes. With one, only the records at exactly that
    // position do.
    return collect(getBagItemList(bag), [&](const GoodsVo& vo) { return !pos || vo.pos == *pos; });
}

BackPackData::ItemArray BackPackData::getGoodsListByItemType(int64_t bag, int64_t type) const {
    return collect(getBagItemList(bag), [&](const GoodsVo& vo) {
        return common::CommonGoodsType::typeOf(vo.bid) == type;
    });
}

BackPackData::ItemArray BackPackData::getSortArrayByBagCode(int64_t bag,
                                                            std::optional<int64_t> kind) const {
    if (!kind) return {};
    return collect(getBagItemList(bag), [&](const GoodsVo& vo) {
        return common::CommonGoodsType::getGoodsItemType(vo.bid) == kind;
    });
}

BackPackData::ItemArray BackPackData::BackPackItemByGroup(int64_t bag, const Value& group) const {
    const std::optional<int64_t> wanted = config::cellWholeNumber(group);
    // Leaving early is needed for correctness. groupOf can also yield nothing, and two empty
    // optionals compare equal, so an unreadable group would otherwise match the items that have no
    // group.
    if (!wanted) return {};
    return collect(getBagItemList(bag),
                   [&](const GoodsVo& vo) { return groupOf(vo.bid) == wanted; });
}

BackPackData::GoodsVoPtr BackPackData::getBackPackVoByGroup(const Value& group) const {
    const ItemArray list = BackPackItemByGroup(Bag_Code::BACKPACK, group);
    // The list is sorted by position, so this is the matching record nearest the front of the bag.
    return list.empty() ? nullptr : list.front();
}

BackPackData::GoodsVoPtr BackPackData::getBackPackVoByType(int64_t type) const {
    const ItemArray list = getGoodsListByItemType(Bag_Code::BACKPACK, type);
    return list.empty() ? nullptr : list.front();
}

int64_t BackPackData::getBackPackGoodsNumByGroup(const Value& group) const {
    int64_t sum = 0;
    for (const GoodsVoPtr& vo : BackPackItemByGroup(Bag_Code::BACKPACK, group))
        sum += vo->quantity;
    return sum;
}

// Unknown base ids give zero and null. For a grouped item the whole group counts: ids 11 and 15
// with quantities 3 and 4 give 7 and record 15. For an ungrouped item the record is the one with
// the lowest id.
std::pair<int64_t, BackPackData::GoodsVoPtr> BackPackData::getBackPackVoByBid(int64_t bid) const {
    const Value row = config::ItemTable::get(bid);
    if (!row.isTable()) return {0, nullptr};
    if (!row["group"].toText().empty()) {
        const int64_t count = getBackPackGoodsNumByGroup(row["group"]);
        if (count <= 0) return {count, nullptr};
        GoodsVoPtr highest;
        for (const GoodsVoPtr& vo : BackPackItemByGroup(Bag_Code::BACKPACK, row["group"])) {
            if (!highest || vo->id > highest->id) highest = vo;
        }
        return {count, highest};
    }
    const int64_t count = getBackPackItemNumByBid(bid);
    if (count <= 0) return {count, nullptr};
    const std::optional<int64_t> id = getBackPackBidToId(bid);
    return {count, id ? getBackPackItemById(*id) : nullptr};
}

int64_t BackPackData::getPackArtifactNumByBid(int64_t bag, int64_t bid) const {
    const int64_t maxIntensify = constantOf("PartnerShenqiConst", "del_intensify_lev");
    const int64_t maxStage = constantOf("PartnerShenqiConst", "del_stage");
    int64_t sum = 0;
    if (const auto items = getBagItemByBid(bag, bid)) {
        for (const auto& [id, vo] : *items) {
            // Both limits are inclusive and both must hold. With limits 5 and 2, a record at 5 and
            // 2 counts, while one at 6 and 0 or at 0 and 3 does not.
            if (vo->intensify_lev <= maxIntensify &&
                vo->getAttrExtByCode(GoodsVo::AttrExt::hero_artifact_lev) <= maxStage)
                sum += vo->quantity;
        }
    }
    return sum;
}

const BackPackData::ItemMap& BackPackData::getHeroEquipsByBid(int64_t heroBid) const {
    const auto it = hero_equip_list.find(heroBid);
    return it == hero_equip_list.end() ? emptyMap() : it->second;
}

BackPackData::GoodsVoPtr BackPackData::getHeroEquipById(int64_t heroBid, int64_t id) const {
    const ItemMap& items = getHeroEquipsByBid(heroBid);
    const auto it = items.find(id);
    return it == items.end() ? nullptr : it->second;
}

// Has three answers: true, false, or nothing when setRequireGoods was never called for this bag.
// Callers can thus tell a bag never flagged from one flagged false.
std::optional<bool> BackPackData::isRequireGoods(int64_t bag) const {
    const auto it = is_require_goods.find(bag);
    if (it == is_require_goods.end()) return std::nullopt;
    return it->second;
}

bool BackPackData::isHasArtifactPackGoods() const {
    // deleteIds does not touch the new marks, and they cover other bags too, so each id is looked
    // up in the artifact bag and ignored when it is not there.
    return std::any_of(is_new_list.begin(), is_new_list.end(), [&](int64_t id) {
        const GoodsVoPtr vo = getBagItemById(Bag_Code::PARTNER_ARTIFACT, id);
        return vo && common::CommonGoodsType::isArtifactBackPackGoods(vo->bid);
    });
}

const BackPackData::ItemMap& BackPackData::getFashionList() const {
    return getBagItemList(Bag_Code::FASHION_PACK);
}

BackPackData::ItemMap BackPackData::getEquipFashions() const {
    ItemMap out;
    for (const auto& [id, vo] : getFashionList()) {
        // Only a position above 0 counts as equipped here; a fashion at 0 is left out.
        if (vo->pos > 0) out[id] = vo;
    }
    return out;
}

BackPackData::GoodsVoPtr BackPackData::getFashionVoByBid(int64_t bid) const {
    for (const auto& [id, vo] : getFashionList()) {
        if (vo->bid == bid) return vo;
    }
    return nullptr;
}

BackPackData::GoodsVoPtr BackPackData::getFashionVoById(int64_t id) const {
    return getBagItemById(Bag_Code::FASHION_PACK, id);
}

bool BackPackData::checkFashionCanStar() const {
    // Materials are counted in the main bag only, through this callback, while the fashions
    // themselves come from the fashion bag.
    const auto bagCount = [this](int64_t bid) { return getBackPackItemNumByBid(bid); };
    for (const auto& [id, vo] : getFashionList()) {
        if (!base::FeatureLinks::call("RoleCalculate.isItemShengXing", {Value(vo->bid)}).truthy())
            continue;
        const Value star =
            base::FeatureLinks::call("RoleCalculate.getHeadFashionCurStar", {GoodsVo::wrap(vo)});
        // A fashion whose current star is not a number is passed over, and the search goes on with
        // the next. The first one that is ready ends it.
        if (!star.isNumber()) continue;
        if (config::fashionStarReady(vo->bid, star.toInt(), bagCount)) return true;
    }
    return false;
}

bool BackPackData::JudgeCanGive(const GoodsVo* vo) {
    // A null record, a zero base id or any bind value other than 0 refuses before the item table
    // is read.
    if (!vo || vo->bid == 0 || vo->bind != 0) return false;
    const Value row = config::ItemTable::get(vo->bid);
    if (!row.isTable()) return false;
    // The default of -1 is in no list, so an item without a type can still qualify through its
    // base id.
    const int64_t type = row["type"].toInt(-1);
    return std::find(std::begin(kGivableTypes), std::end(kGivableTypes), type) !=
               std::end(kGivableTypes) ||
           std::find(std::begin(kGivableBids), std::end(kGivableBids), vo->bid) !=
               std::end(kGivableBids);
}

// Finds the lowest unused position, counting from 0. Positions 0, 1, 3 give 2, because 3 meets a
// counter of 2. Positions 0, 1, 2 have no gap and give 3, and an empty bag gives 0.
int64_t BackPackData::searchFirstFreePos(int64_t bag) const {
    std::vector<int64_t> positions;
    for (const auto& [id, vo] : getBagItemList(bag))
        positions.push_back(vo->pos);
    if (positions.empty()) return 0;
    std::sort(positions.begin(), positions.end());
    int64_t counter = 0;
    for (const int64_t pos : positions) {
        if (pos != counter) return counter;
        ++counter;
    }
    return positions.back() + 1;
}

// This form is keyed by item id, so the receiver can look a record up directly; the list form
// below keeps the order of the array instead.
Value BackPackData::toValue(const ItemMap& items) {
    Value out = Value::table();
    for (const auto& [id, vo] : items)
        out.set(id, GoodsVo::wrap(vo));
    return out;
}

Value BackPackData::toValue(const ItemArray& items) {
    Value out = Value::table(items.size());
    for (const GoodsVoPtr& vo : items)
        out.append(GoodsVo::wrap(vo));
    return out;
}

}  // namespace game
