/*
 * Keeps the records of worn stones in step with the server's answers. Bag changes go through store
 * and take, which update the bag map, the kind index and the partner index together; the public
 * methods fire their event afterwards. Putting on and taking off combine these with the backpack's
 * stone bag, removing the stone from one side before adding it to the other. A held record's bid
 * and hero_bid must not change while it is indexed, because unindex finds its entries through
 * those two fields.
 */
#include "game/fatestone/fate_stone_data.h"

#include <initializer_list>
#include <optional>

#include "engine/core/log.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/fatestone/fate_stone_const.h"
#include "game/fatestone/fate_stone_ctrl.h"
#include "services/global_event.h"

namespace game {

using common::GoodsVo;
using engine::Value;
namespace Bag_Code = BackPackConst::Bag_Code;

namespace {

void fire(const char* event, std::initializer_list<Value> args) {
    services::GlobalEvent::getInstance().Fire(event, args);
}

// Items come as wrapped records or as plain tables. A table needs a numeric id; anything else
// gives nullopt, which lets callers skip the item.
std::optional<int64_t> idOf(const Value& item) {
    if (const GoodsVo* vo = GoodsVo::of(item)) return vo->id;
    if (item.isTable() && item["id"].isNumber()) return item["id"].toInt();
    return std::nullopt;
}

// Wearer 0 is the role, so wearerBag(0) gives the role bag and wearerBag(7) the partner bag.
int64_t wearerBag(int64_t partnerId) {
    return partnerId > 0 ? Bag_Code::FATESTONE_HEROPACK : Bag_Code::FATESTONE_ROLEPACK;
}

// The stone bag is the backpack's; it may not exist yet early in a run.
BackPackData* stoneBagState() {
    BackPackCtrl& bag = BackPackCtrl::getInstance();
    return bag.hasData() ? &bag.getData() : nullptr;
}

// Builds a one-stone message in the shape the bags read. The list key depends on the receiver:
// "items" for the backpack, "bag_list" for this class.
Value oneItem(int64_t bag, const char* listKey, const common::GoodsVoPtr& vo) {
    Value data = Value::table();
    data.set("bag_code", Value(bag));
    data.set(listKey, Value::array({GoodsVo::wrap(vo)}));
    return data;
}

// Here it is the bag's key that differs: "bag_code" for this class's deleteBagItems, "code" for
// the backpack's.
Value oneId(const char* codeKey, int64_t bag, int64_t id) {
    Value entry = Value::table();
    entry.set("item_id", Value(id));
    Value data = Value::table();
    data.set(codeKey, Value(bag));
    data.set("del_ids_arr", Value::array({entry}));
    return data;
}

// A numeric bag_code wins; otherwise the bag is read from code.
int64_t bagCodeOf(const Value& data) {
    const Value& code = data["bag_code"];
    return code.isNumber() ? code.toInt() : data["code"].toInt();
}

// The map is static so that the reference handed out stays valid after the call.
const FateStoneData::ItemMap& emptyMap() {
    static const FateStoneData::ItemMap empty;
    return empty;
}

}  // namespace

// Creates the entry in both maps even if no stone follows. From then on getBagListByCode returns
// an empty map for this bag instead of nullptr.
FateStoneData::ItemMap& FateStoneData::bagOf(int64_t bag) {
    bids_[bag];
    return bags_[bag];
}

// Must run while the record still carries the bid and hero_bid it was indexed under, which is why
// store calls it before overwriting the record.
void FateStoneData::unindex(int64_t bag, const GoodsVo& vo) {
    auto& byBid = bids_[bag];
    if (auto it = byBid.find(vo.bid); it != byBid.end()) {
        it->second.erase(vo.id);
        // An emptied set is dropped, so getIdsByBid answers nullptr for a kind that is no longer
        // held.
        if (it->second.empty()) byBid.erase(it);
    }
    deleteFateStoneFromPartner(bag, vo.hero_bid, vo.id);
}

FateStoneData::GoodsVoPtr FateStoneData::store(int64_t bag, const Value& item, bool& isNew) {
    const std::optional<int64_t> id = idOf(item);
    if (!id) {
        engine::logWarning("fate stones %lld: an item without an id is skipped",
                           static_cast<long long>(bag));
        return nullptr;
    }
    // The subscript adds a null entry for an unknown id, and that null marks the item as new. held
    // is a reference into the map, so assigning to it fills the bag.
    GoodsVoPtr& held = bagOf(bag)[*id];
    isNew = !held;
    if (held) {
        // Its kind or wearer may change with the copy; it is indexed again below.
        unindex(bag, *held);
    } else {
        held = GoodsVo::New();
    }
    if (const GoodsVo* source = GoodsVo::of(item)) {
        // The item may wrap the very record held here, and then there is nothing to copy.
        // Otherwise the fields are copied into the held record, so pointers handed out earlier see
        // the new values.
        if (source != held.get()) held->assignFrom(*source);
    } else {
        held->initAttrData(item);
    }
    // Set after the copy, because the map key and both indexes must agree with the record's own
    // id.
    held->id = *id;
    bids_[bag][held->bid].insert(held->id);
    addFateStoneToPartner(bag, held);
    return held;
}

FateStoneData::GoodsVoPtr FateStoneData::take(int64_t bag, int64_t id) {
    const auto b = bags_.find(bag);
    if (b == bags_.end()) return nullptr;
    const auto it = b->second.find(id);
    if (it == b->second.end()) return nullptr;
    // This copy of the pointer keeps the record alive after the erase, for unindex and for the
    // caller.
    GoodsVoPtr vo = it->second;
    b->second.erase(it);
    if (vo) unindex(bag, *vo);
    return vo;
}

void FateStoneData::initBagPackList(const Value& data) {
    const int64_t bag = bagCodeOf(data);
    ItemMap& items = bagOf(bag);
    std::set<int64_t> named;
    for (const Value& item : data["bag_list"].elements())
        if (const auto id = idOf(item)) named.insert(*id);
    // A full list is the whole bag: what it no longer names was taken off or went to another
    // wearer, and must not count towards suits and sums any more.
    std::vector<int64_t> gone;
    // The ids are collected first because take erases from the map being walked. With 1, 2 and 3
    // held and a list naming 2, 3 and 4, stone 1 leaves, 2 and 3 are updated in place and 4 is
    // added.
    for (const auto& [id, vo] : items)
        if (!named.count(id)) gone.push_back(id);
    for (const int64_t id : gone)
        take(bag, id);
    for (const Value& item : data["bag_list"].elements()) {
        bool isNew = false;
        store(bag, item, isNew);
    }
    fire(BackPackEvent::GET_ALL_DATA, {Value(bag)});
}

void FateStoneData::addItemInBagCode(const Value& data) {
    const int64_t bag = bagCodeOf(data);
    bagOf(bag);
    Value changed = Value::table();
    bool anyNew = false;
    for (const Value& item : data["bag_list"].elements()) {
        bool isNew = false;
        const GoodsVoPtr vo = store(bag, item, isNew);
        if (!vo) continue;
        anyNew = anyNew || isNew;
        changed.set(vo->id, GoodsVo::wrap(vo));
    }
    // One new id decides the event for the whole batch: two updates and one new stone fire a
    // single ADD_GOODS that carries all three.
    fire(anyNew ? BackPackEvent::ADD_GOODS : FateStoneConst::UPDATE_FATESTONE_DATA,
         {Value(bag), changed});
}

void FateStoneData::deleteBagItems(const Value& data) {
    const int64_t bag = bagCodeOf(data);
    Value removed = Value::table();
    for (const Value& entry : data["del_ids_arr"].elements()) {
        if (!entry["item_id"].isNumber()) continue;
        // An id that is not held is passed over, so removed lists only stones that really left.
        if (GoodsVoPtr vo = take(bag, entry["item_id"].toInt()))
            removed.set(vo->id, GoodsVo::wrap(vo));
    }
    fire(BackPackEvent::DELETE_GOODS, {Value(bag), removed});
}

void FateStoneData::putOnFateStoneFunc(const Value& answer) {
    const int64_t partnerId = answer["hero_id"].toInt(0);
    const int64_t bag = wearerBag(partnerId);
    BackPackData* stones = stoneBagState();
    if (!stones) return;
    const int64_t bagItemId = answer["bag_item_id"].toInt(0);
    const int64_t slot = answer["eqm_pos"].toInt(0);
    // The stone put on is looked up first: the one it replaces moves only when it was found, so
    // a stale stone bag never leaves the slot empty on the client while the server filled it.
    const GoodsVoPtr stone = stones->getBagItemById(Bag_Code::FATESTONE_PACK, bagItemId);
    if (!stone) {
        engine::logWarning(
            "fate stones: put-on of stone %lld that the stone bag does not hold; "
            "asking for the worn stones again",
            static_cast<long long>(bagItemId));
        // Neither bag has been touched at this point, so returning leaves the client as it was
        // until the list asked for arrives.
        ctrl.sender21430();
        return;
    }
    // The order matters: the stone leaves the worn bag while hero_bid still names its partner, so
    // the partner index entry is found. Only then is hero_bid cleared and the record given to the
    // stone bag.
    const auto takeOff = [&](const GoodsVoPtr& worn) {
        deleteBagItems(oneId("bag_code", bag, worn->id));
        worn->hero_bid = 0;
        stones->addItemInBagCode(oneItem(Bag_Code::FATESTONE_PACK, "items", worn));
    };
    const int64_t replacedId = answer["eqm_item_id"].toInt(0);
    if (replacedId > 0) {
        if (const GoodsVoPtr replaced = getFateStoneById(bag, replacedId)) takeOff(replaced);
    }
    // A slot holds one stone: one the answer did not name goes back to the bag, as the server
    // can only have done when it filled the slot.
    const ItemMap* worn =
        partnerId > 0 ? &getPartnerFateStoneById(partnerId) : getRoleFateStoneList();
    // Collected before any is taken off, because takeOff erases from the map being walked and
    // drops a partner's map altogether once it is empty. The stone being put on is left out by its
    // id.
    std::vector<GoodsVoPtr> left;
    if (worn)
        for (const auto& [id, vo] : *worn)
            if (vo && vo->pos == slot && id != bagItemId) left.push_back(vo);
    for (const GoodsVoPtr& vo : left) {
        engine::logError(
            "fate stones: the put-on of stone %lld into slot %lld of wearer %lld names no "
            "replaced stone (eqm_item_id %lld) while the slot holds stone %lld; it goes back to "
            "the bag",
            static_cast<long long>(bagItemId), static_cast<long long>(slot),
            static_cast<long long>(partnerId), static_cast<long long>(replacedId),
            static_cast<long long>(vo->id));
        takeOff(vo);
    }
    stones->deleteBagItems(oneId("code", Bag_Code::FATESTONE_PACK, bagItemId));
    // The wearer and slot are set before the add, since store files a partner's stone under the
    // hero_bid it finds on the record.
    stone->hero_bid = partnerId;
    stone->pos = slot;
    addItemInBagCode(oneItem(bag, "bag_list", stone));
    fire(FateStoneConst::PUTON_FATESTONE_EVT, {Value(partnerId), Value(bagItemId), Value(slot)});
}

void FateStoneData::putOffFateStoneFunc(const Value& answer) {
    const int64_t bag = wearerBag(answer["hero_bid"].toInt(0));
    BackPackData* stones = stoneBagState();
    if (!stones) return;
    const int64_t id = answer["eqm_item_id"].toInt(0);
    const GoodsVoPtr vo = getFateStoneById(bag, id);
    if (!vo) return;
    // Slot and wearer are read now because hero_bid is cleared below, while the event has to name
    // the former wearer.
    const int64_t slot = vo->pos;
    const int64_t partnerId = vo->hero_bid;
    deleteBagItems(oneId("bag_code", bag, id));
    vo->hero_bid = 0;
    stones->addItemInBagCode(oneItem(Bag_Code::FATESTONE_PACK, "items", vo));
    fire(FateStoneConst::PUTOFF_FATESTONE_EVT, {Value(partnerId), Value(id), Value(slot)});
}

// Only stones in the partner bag with a positive hero_bid are indexed; for the role's stones the
// call does nothing.
void FateStoneData::addFateStoneToPartner(int64_t bag, const GoodsVoPtr& vo) {
    if (bag != Bag_Code::FATESTONE_HEROPACK || !vo || vo->hero_bid <= 0) return;
    partners_[vo->hero_bid][vo->id] = vo;
}

void FateStoneData::deleteFateStoneFromPartner(int64_t bag, int64_t partnerId, int64_t id) {
    if (bag != Bag_Code::FATESTONE_HEROPACK || partnerId <= 0) return;
    const auto it = partners_.find(partnerId);
    if (it == partners_.end()) return;
    it->second.erase(id);
    // Dropping the emptied map means getPartnerFateStone lists no partner whose last stone was
    // removed here.
    if (it->second.empty()) partners_.erase(it);
}

const FateStoneData::ItemMap* FateStoneData::getBagListByCode(int64_t bag) const {
    const auto it = bags_.find(bag);
    return it == bags_.end() ? nullptr : &it->second;
}

const FateStoneData::ItemMap* FateStoneData::getRoleFateStoneList() const {
    return getBagListByCode(Bag_Code::FATESTONE_ROLEPACK);
}

FateStoneData::GoodsVoPtr FateStoneData::getRoleFateStoneById(int64_t id) const {
    return getFateStoneById(Bag_Code::FATESTONE_ROLEPACK, id);
}

FateStoneData::GoodsVoPtr FateStoneData::getFateStoneById(int64_t bag, int64_t id) const {
    const ItemMap* items = getBagListByCode(bag);
    if (!items) return nullptr;
    const auto it = items->find(id);
    return it == items->end() ? nullptr : it->second;
}

const FateStoneData::ItemMap& FateStoneData::getPartnerFateStoneById(int64_t partnerId) const {
    const auto it = partners_.find(partnerId);
    return it == partners_.end() ? emptyMap() : it->second;
}

FateStoneData::GoodsVoPtr FateStoneData::getPartnerFateStoneByEquipId(int64_t partnerId,
                                                                      int64_t id) const {
    const ItemMap& items = getPartnerFateStoneById(partnerId);
    const auto it = items.find(id);
    return it == items.end() ? nullptr : it->second;
}

FateStoneData::GoodsVoPtr FateStoneData::getFateStoneVoByIdPos(int64_t wearerId,
                                                               int64_t slot) const {
    if (wearerId < 0) return nullptr;
    // The role's list can still be nullptr if its bag was never touched, while the partner lookup
    // falls back to an empty map.
    const ItemMap* items =
        wearerId == 0 ? getRoleFateStoneList() : &getPartnerFateStoneById(wearerId);
    if (!items) return nullptr;
    // The map is walked in ascending item id, so if stones 12 and 30 both claimed the slot, 12
    // would be returned.
    for (const auto& [id, vo] : *items)
        if (vo && vo->pos == slot) return vo;
    return nullptr;
}

// The pointer leads into the live index and dangles once the last stone of that kind leaves the
// bag, so it should not be kept across changes.
const std::set<int64_t>* FateStoneData::getIdsByBid(int64_t bag, int64_t bid) const {
    const auto b = bids_.find(bag);
    if (b == bids_.end()) return nullptr;
    const auto it = b->second.find(bid);
    return it == b->second.end() ? nullptr : &it->second;
}

Value FateStoneData::toValue(const ItemMap& items) {
    Value out = Value::table();
    for (const auto& [id, vo] : items)
        out.set(id, GoodsVo::wrap(vo));
    return out;
}

}  // namespace game
