/*
 * Writes the forge's answers into the item records of the backpack store, looking each record up
 * by bag and item id when the answer comes. Most updates set attributes on the stored record
 * itself, whereas a level-up adds an altered copy and then deletes the old id. A recast result
 * waits in three cache attributes until saving writes the real ones and empties the caches.
 * Partner equipment is also listed by wearer, so a change of id or wearer has to reach that list
 * too. Level-up and partner swap fire their events from here.
 */
#include "game/equipforge/equipforge_data.h"

#include "config/item_table.h"
#include "engine/core/log.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/equip/equip_events.h"
#include "services/global_event.h"

namespace game {

using common::GoodsVo;
using common::GoodsVoPtr;
using engine::Value;
namespace Bag_Code = BackPackConst::Bag_Code;
using Ext = GoodsVo::AttrExt;
using ExtList = GoodsVo::AttrExtList;

namespace {

// Gives nullptr until the backpack controller has its data, so a caller has to test the pointer
// before using it.
BackPackData* bags() {
    BackPackCtrl& ctrl = BackPackCtrl::getInstance();
    return ctrl.hasData() ? &ctrl.getData() : nullptr;
}

// The record an answer names; nullptr (logged) when the bag does not hold it.
GoodsVoPtr heldRecord(int64_t bag, int64_t id, const char* what) {
    BackPackData* data = bags();
    GoodsVoPtr vo = data ? data->getBagItemById(bag, id) : nullptr;
    if (!vo)
        engine::logWarning("forge %s: bag %lld holds no item %lld; nothing changed", what,
                           static_cast<long long>(bag), static_cast<long long>(id));
    return vo;
}

// Builds the table deleteBagItems takes, one bag code with a list of entries: id 7 becomes {code:
// bag, del_ids_arr: [{item_id: 7}]}.
void deleteFromBag(BackPackData& data, int64_t bag, int64_t id) {
    Value entry = Value::table();
    entry.set("item_id", Value(id));
    Value del = Value::table();
    del.set("code", Value(bag));
    del.set("del_ids_arr", Value::array({entry}));
    data.deleteBagItems(del);
}

}  // namespace

void EquipForgeData::updateLevSuccess(int64_t bag, int64_t oldId, int64_t newId, int64_t newBid,
                                      int64_t newPower, int64_t intensifyLev, int64_t refine,
                                      const Value& attrList) {
    const GoodsVoPtr old = heldRecord(bag, oldId, "level-up");
    if (!old) return;
    // The record was found, so the store exists and the pointer needs no second test.
    BackPackData& data = *bags();
    // Star, breach, lianshen, extract rate, jewels and recast caches carry over.
    GoodsVoPtr copy = old->clone();
    copy->id = newId;
    copy->bid = newBid;
    // Durability comes from the new design's config row, since the clone still carries the old
    // record's value.
    copy->durable = config::ItemTable::get(newBid)["durable"].toInt();
    copy->intensify_lev = intensifyLev;
    copy->setAttrExtByCode(Ext::xilian_skill, refine);
    // A missing list is stored as an empty table; otherwise the clone would keep the old item's
    // wash list.
    copy->setAttrExtListByCode(ExtList::xilian_attr,
                               attrList.isTable() ? attrList : Value::table());
    copy->setAttrExtByCode(Ext::power, newPower);
    // The copy goes in before the old id is deleted. The local pointer to the old record is still
    // read afterwards for its wearer and position.
    Value add = Value::table();
    add.set("bag_code", Value(bag));
    add.set("items", Value::array({GoodsVo::wrap(copy)}));
    data.addItemInBagCode(add);
    // An answer naming the same id renews the record in place; deleting would lose it.
    if (newId != oldId) {
        deleteFromBag(data, bag, oldId);
        if (bag == Bag_Code::HERO_EQUIP) data.deleteEquipFromHeros(bag, old->hero_bid, oldId);
    }
    // Fired last, so a listener that looks up the new id finds the finished record. It also fires
    // when both ids are equal.
    services::GlobalEvent::getInstance().Fire(
        EquipEvents::UPDATE_EQUIP_LEV, {Value(bag), Value(old->pos), Value(oldId), Value(newId)});
}

// Resets the caches to 0, 0 and an empty table, the very values hasUnsavedRecast takes as nothing
// pending.
void EquipForgeData::clearEquipForgeRecastData(int64_t bag, int64_t itemId) {
    const GoodsVoPtr vo = heldRecord(bag, itemId, "recast clear");
    if (!vo) return;
    vo->setAttrExtByCode(Ext::extract_rate_cache, 0);
    vo->setAttrExtByCode(Ext::xilian_skill_cache, 0);
    vo->setAttrExtListByCode(ExtList::xilian_attr_cache, Value::table());
}

// Asks the bag directly instead of through heldRecord, so a missing item gives false without a log
// line. One filled cache is enough: rate 0, skill 12 and an empty list give true.
bool EquipForgeData::hasUnsavedRecast(int64_t bag, int64_t itemId) {
    BackPackData* data = bags();
    const GoodsVoPtr vo = data ? data->getBagItemById(bag, itemId) : nullptr;
    if (!vo) return false;
    return vo->getAttrExtByCode(Ext::extract_rate_cache) != 0 ||
           vo->getAttrExtByCode(Ext::xilian_skill_cache) != 0 ||
           vo->getAttrExtListByCode(ExtList::xilian_attr_cache).size() > 0;
}

// Moves each listed item from one wearer to the other, skipping an entry whose item is missing
// while the rest go on. For item 5 going from partner 10 to 20, it leaves the list of 10,
// TAKE_OFF_EQUIP carries (5, 10), the record's wearer becomes 20, and PUT_ON_EQUIP carries
// (position, 5, 20).
void EquipForgeData::updateExchangePartnerEquip(const Value& itemList) {
    BackPackData* data = bags();
    if (!data) return;
    auto& bus = services::GlobalEvent::getInstance();
    for (const Value& e : itemList.elements()) {
        const int64_t id = e["item_id"].toInt();
        const GoodsVoPtr vo = data->getBagItemById(Bag_Code::HERO_EQUIP, id);
        if (!vo) {
            engine::logWarning("forge swap: partner bag holds no item %lld",
                               static_cast<long long>(id));
            continue;
        }
        const int64_t from = e["partner_id"].toInt();
        const int64_t to = e["partner_id_new"].toInt();
        data->deleteEquipFromHeros(Bag_Code::HERO_EQUIP, from, id);
        bus.Fire(BackPackEvent::TAKE_OFF_EQUIP, {Value(id), Value(from)});
        // The wearer must change before addEquipToHeros, which is handed only the record and no
        // separate partner id.
        vo->hero_bid = to;
        data->addEquipToHeros(Bag_Code::HERO_EQUIP, vo);
        bus.Fire(BackPackEvent::PUT_ON_EQUIP, {Value(vo->pos), Value(id), Value(to)});
    }
}

void EquipForgeData::updateStrengthLev(int64_t bag, int64_t itemId, int64_t lev) {
    if (const GoodsVoPtr vo = heldRecord(bag, itemId, "strengthen"))
        vo->setGoodsAttr("intensify_lev", Value(lev));
}

// Touches only the caches; the item's real rate, skill and list stay as they were until
// saveRecast.
void EquipForgeData::updateRecastCache(int64_t bag, int64_t itemId, int64_t rate, int64_t refine,
                                       const Value& attrList) {
    const GoodsVoPtr vo = heldRecord(bag, itemId, "recast");
    if (!vo) return;
    vo->setAttrExtByCode(Ext::extract_rate_cache, rate);
    vo->setAttrExtByCode(Ext::xilian_skill_cache, refine);
    vo->setAttrExtListByCode(ExtList::xilian_attr_cache,
                             attrList.isTable() ? attrList : Value::table());
}

// The values come from the arguments, not from the caches, and power has no cache at all. Clearing
// comes last, so the item no longer counts as having an unsaved recast.
void EquipForgeData::saveRecast(int64_t bag, int64_t itemId, int64_t power, int64_t rate,
                                int64_t refine, const Value& attrList) {
    const GoodsVoPtr vo = heldRecord(bag, itemId, "recast save");
    if (!vo) return;
    vo->setAttrExtByCode(Ext::power, power);
    vo->setAttrExtByCode(Ext::extract_rate, rate);
    vo->setAttrExtByCode(Ext::xilian_skill, refine);
    vo->setAttrExtListByCode(ExtList::xilian_attr, attrList.isTable() ? attrList : Value::table());
    clearEquipForgeRecastData(bag, itemId);
}

void EquipForgeData::updateStar(int64_t bag, int64_t itemId, int64_t stage, int64_t grid) {
    const GoodsVoPtr vo = heldRecord(bag, itemId, "star-up");
    if (!vo) return;
    vo->setAttrExtByCode(Ext::equip_star_jie, stage);
    vo->setAttrExtByCode(Ext::equip_star_num, grid);
}

void EquipForgeData::removeRing(int64_t itemId) {
    BackPackData* data = bags();
    if (!data) return;
    // The main bag is tried first; a ring found there needs no wearer. Otherwise the worn record
    // supplies the partner id that the removal asks for.
    if (data->getBackPackItemById(itemId)) {
        deleteFromBag(*data, Bag_Code::BACKPACK, itemId);
        return;
    }
    const GoodsVoPtr worn = data->getBagItemById(Bag_Code::HERO_EQUIP, itemId);
    if (!worn) {
        engine::logWarning("forge ring fuse: no bag holds ring %lld",
                           static_cast<long long>(itemId));
        return;
    }
    data->deletePartnerEquipVo(Bag_Code::HERO_EQUIP, worn->hero_bid, itemId);
}

}  // namespace game
