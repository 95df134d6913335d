// The store's operations that move equipment between the bags, the role and the partners.
#include <algorithm>

#include "base/event_bus.h"
#include "common/common_goods_type.h"
#include "config/equip_rule_tables.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_data.h"
#include "game/backpack/back_pack_events.h"
#include "game/server_list.h"
#include "services/global_event.h"

namespace game {

using common::GoodsVo;
using common::RoleConstants;
using engine::Value;
namespace Bag_Code = BackPackConst::Bag_Code;

namespace {

using base::event_bus::fire;

// A given bag wins even when it does not match the partner id. Otherwise a positive id means
// partner equipment, and 0 or less means the role's own, which is what oneKeyEquip gets by passing
// no bag and 0.
int64_t wornBagOf(std::optional<int64_t> given, int64_t heroBid) {
    if (given) return *given;
    return heroBid > 0 ? Bag_Code::HERO_EQUIP : Bag_Code::ROLE_EQUIP;
}

// Falls back to 0 when the item's row carries no durability value.
int64_t maxDurable(int64_t bid) {
    return config::ItemTable::get(bid)["durable"].toInt(0);
}

}  // namespace

// Swaps an item in. Say item 70 in cell 5 replaces worn item 31: a copy of 31 goes to cell 5 of
// fromBag, 31 leaves the worn bag, a copy of 70 goes there at newPos, and 70 leaves fromBag. The
// incoming record is looked up first because its cell is needed for the replaced one.
void BackPackData::putOn(int64_t fromBag, std::optional<int64_t> wornBag, int64_t bagItemId,
                         int64_t eqmItemId, int64_t newPos, int64_t heroBid, int64_t isAuto) {
    const int64_t worn = wornBagOf(wornBag, heroBid);
    const GoodsVoPtr incoming = getBagItemById(fromBag, bagItemId);
    // An id of 0 means that nothing is replaced, so the step only adds the new item.
    if (eqmItemId > 0) {
        // With isAuto set, the replaced item is removed from the worn bag below without being put
        // back into fromBag.
        if (isAuto == 0) {
            if (const GoodsVoPtr replaced = getBagItemById(worn, eqmItemId)) {
                // A clone is changed, since the worn bag still holds the original record until the
                // deletion below.
                GoodsVoPtr back = replaced->clone();
                // The replaced item takes the cell the new one leaves.
                back->pos = incoming ? incoming->pos : searchFirstFreePos(fromBag);
                back->hero_bid = 0;
                addOne(fromBag, back);
            }
        }
        deleteIds(worn, {eqmItemId});
        // Partner equipment needs this second removal, keyed by partner, besides the one from the
        // bag.
        if (worn == Bag_Code::HERO_EQUIP) deleteEquipFromHeros(worn, heroBid, eqmItemId);
    }
    if (incoming) {
        GoodsVoPtr copy = incoming->clone();
        copy->pos = newPos;
        copy->hero_bid = heroBid;
        copy->object = heroBid > 0 ? RoleConstants::Object::Hero : RoleConstants::Object::Role;
        addOne(worn, copy);
    }
    // Has to follow the return of the replaced item, which for a moment shares its cell with the
    // record deleted here. It also runs when the incoming record was not found.
    deleteIds(fromBag, {bagItemId});
}

// A source bag of 0 or less means the main bag. A missing is_auto reads as 0, so putOn gives the
// replaced item back to that bag.
void BackPackData::rolePutOnEquip(const Value& data, int64_t fromBag,
                                  std::optional<int64_t> wornBag) {
    putOn(fromBag > 0 ? fromBag : Bag_Code::BACKPACK, wornBag, data["bag_item_id"].toInt(),
          data["eqm_item_id"].toInt(), data["eqm_new_pos"].toInt(), data["hero_bid"].toInt(),
          data["is_auto"].toInt(0));
}

// Moves a changed copy out of the worn bag: it is added to the target first and its id is deleted
// from the worn bag afterwards.
void BackPackData::roleTakeOffEquip(const Value& data, std::optional<int64_t> wornBag,
                                    std::optional<int64_t> targetBag) {
    const int64_t heroBid = data["hero_bid"].toInt();
    const int64_t id = data["eqm_item_id"].toInt();
    const int64_t worn = wornBagOf(wornBag, heroBid);
    const GoodsVoPtr vo = getBagItemById(worn, id);
    // An id that is not worn ends here, so nothing is added to a bag for it.
    if (!vo) return;
    GoodsVoPtr copy = vo->clone();
    copy->pos = data["bag_pos"].toInt();
    copy->hero_bid = 0;
    copy->setAttrExtByCode(GoodsVo::AttrExt::cur_red_isActivate, 0);
    // A target named by the caller comes first; without one, partner artifacts go to their own bag
    // and everything else to the main bag.
    const int64_t target = targetBag ? *targetBag
                           : common::CommonGoodsType::isPartnerArtifact(copy->bid)
                               ? Bag_Code::PARTNER_ARTIFACT
                               : Bag_Code::BACKPACK;
    addOne(target, copy);
    deleteIds(worn, {id});
    if (worn == Bag_Code::HERO_EQUIP) deleteEquipFromHeros(worn, heroBid, id);
}

// Returns false when at least one replacement was skipped; the other entries are still carried
// out.
bool BackPackData::oneKeyEquip(const Value& data) {
    const int64_t worn = Bag_Code::ROLE_EQUIP;
    // An entry per worn place, each a put-on and its event.
    for (const Value& e : takeList(10514, data["bag_to_eqm"], "bag_to_eqm")) {
        const int64_t pos = e["eqm_new_pos"].toInt();
        const int64_t id = e["bag_item_id"].toInt();
        // The ids are collected first and deleted afterwards, so the walk over the worn records is
        // over before the bag changes.
        std::vector<int64_t> atPos;
        for (const GoodsVoPtr& vo : getAllBackPackArray(worn, pos))
            atPos.push_back(vo->id);
        for (const int64_t old : atPos)
            deleteIds(worn, {old});
        // The replaced id is 0 because the place has just been cleared, so putOn has nothing left
        // to remove.
        putOn(Bag_Code::BACKPACK, std::nullopt, id, 0, pos, 0, 0);
        fire(BackPackEvent::PUT_ON_EQUIP, {Value(pos), Value(id), Value(0)});
    }
    bool inStep = true;
    for (const Value& e : takeList(10514, data["bag_replace_eqm"], "bag_replace_eqm")) {
        const int64_t pos = e["eqm_new_pos"].toInt();
        const int64_t id = e["bag_item_id"].toInt();
        // The replaced id comes in 8 bits: trust it only when it names the item worn at that
        // position; anything else would leave two items at one position.
        const int64_t named = e["eqm_item_id"].toInt();
        const GoodsVoPtr replaced = getBagItemById(worn, named);
        const ItemArray atPos = getAllBackPackArray(worn, pos);
        // Stays 0 when the position is empty. The item is then simply put on, even if the entry
        // names some replaced id.
        int64_t eqm = 0;
        if (replaced && replaced->pos == pos && atPos.size() == 1) {
            eqm = named;
        } else if (!atPos.empty()) {
            engine::logWarning("10514: replaced item %lld is not the one worn at %lld",
                               static_cast<long long>(named), static_cast<long long>(pos));
            inStep = false;
            continue;
        }
        putOn(Bag_Code::BACKPACK, std::nullopt, id, eqm, pos, 0, 0);
        fire(BackPackEvent::PUT_ON_EQUIP, {Value(pos), Value(id), Value(0)});
    }
    return inStep;
}

// Replaces each listed partner's equipment as a whole, old items out before new ones in. An empty
// item list therefore leaves the partner with artifacts at most, as deleteHeroEquips spares them.
void BackPackData::batchChangeHeroEquip(const Value& data) {
    for (const Value& e : data["eqm_list"].elements()) {
        const int64_t heroBid = e["hero_bid"].toInt();
        deleteHeroEquips(heroBid);
        for (const Value& item : e["items"].elements())
            changeHeroAllEquips(heroBid, item);
    }
}

void BackPackData::deleteHeroEquips(int64_t heroBid) {
    // Ids are gathered before any deletion, because deleting during the walk would change what is
    // being walked over.
    std::vector<int64_t> ids;
    for (const auto& [id, vo] : getHeroEquipsByBid(heroBid)) {
        if (!common::CommonGoodsType::isPartnerArtifact(vo->bid)) ids.push_back(id);
    }
    if (ids.empty()) return;
    deleteIds(Bag_Code::HERO_EQUIP, ids);
    for (const int64_t id : ids)
        deleteEquipFromHeros(Bag_Code::HERO_EQUIP, heroBid, id);
}

// Builds the record from the message itself instead of cloning one from a bag. The partner id
// passed in serves just the event; the record holds what initAttrData read.
void BackPackData::changeHeroAllEquips(int64_t heroBid, const Value& item) {
    if (!item.isTable()) return;
    GoodsVoPtr vo = GoodsVo::New();
    vo->initAttrData(item);
    addOne(Bag_Code::HERO_EQUIP, vo);
    fire(BackPackEvent::PUT_ON_EQUIP, {Value(vo->pos), Value(vo->id), Value(heroBid)});
}

void BackPackData::deletePartnerEquipVo(int64_t bag, int64_t heroBid, int64_t id) {
    deleteIds(bag, {id});
    if (bag == Bag_Code::HERO_EQUIP) deleteEquipFromHeros(bag, heroBid, id);
}

// Renews an item under a new id and base id, keeping the other fields of the old record through
// the clone. If the old id is not held, nothing changes and no event is fired.
void BackPackData::updateLevSuccess(int64_t bag, int64_t oldId, int64_t newId, int64_t newBid,
                                    int64_t newPower) {
    const GoodsVoPtr old = getBagItemById(bag, oldId);
    if (!old) return;
    GoodsVoPtr copy = old->clone();
    copy->id = newId;
    copy->bid = newBid;
    // The durability is refilled to the new base id's maximum and not carried over.
    copy->durable = maxDurable(newBid);
    if (bag == Bag_Code::HERO_EQUIP) {
        const int64_t lev = config::ItemTable::get(newBid)["lev"].toInt(0);
        const Value band = config::EquipRuleTables::intensifyBand(lev);
        // A level band without a row keeps the strengthen level the item had.
        if (band.isTable()) copy->intensify_lev = band["limit"].toInt(copy->intensify_lev);
    }
    copy->setAttrExtByCode(GoodsVo::AttrExt::power, newPower);
    addOne(bag, copy);
    // An answer naming the same id would otherwise drop the item it has just renewed.
    if (newId != oldId) {
        deleteIds(bag, {oldId});
        // The partner is taken from the old record, since the caller passes none.
        if (bag == Bag_Code::HERO_EQUIP) deleteEquipFromHeros(bag, old->hero_bid, oldId);
    }
    fire(EquipEvents::UPDATE_EQUIP_LEV, {Value(bag), Value(old->pos), Value(oldId), Value(newId)});
}

// Writes into the held record directly, without a clone. Ids that are not held are skipped, and
// each updated item gets its own event.
void BackPackData::updateEquipDurable(const Value& data) {
    for (const Value& e : data["durable_update"].elements()) {
        const int64_t bag = e["bag_code"].toInt();
        const int64_t id = e["item_id"].toInt();
        const GoodsVoPtr vo = getBagItemById(bag, id);
        if (!vo) continue;
        vo->durable = e["durable"].toInt();
        fire(BackPackEvent::UPDATE_EQUIP_DURABLE,
             {Value(bag), Value(id), Value(vo->durable), Value(maxDurable(vo->bid))});
    }
}

// Changes no record: it announces the durability of every given item again, and does so just for
// the two worn bags.
void BackPackData::checkEquipDurable(int64_t bag, const ItemMap& items) {
    if (bag != Bag_Code::ROLE_EQUIP && bag != Bag_Code::HERO_EQUIP) return;
    // Copied: a bound view may change the bag while it is told.
    const ItemMap snapshot = items;
    for (const auto& [id, vo] : snapshot) {
        fire(BackPackEvent::UPDATE_EQUIP_DURABLE,
             {Value(bag), Value(id), Value(vo->durable), Value(maxDurable(vo->bid))});
    }
}

}  // namespace game
