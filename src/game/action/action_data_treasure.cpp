/*
 * Keeps the orders of the crowd treasure draw by page, and the player's own orders in a list
 * apart. An order is known by its version and order_bid together, so two issues of one order are
 * different records. A page answer rebuilds that page, and an answer for the home page also
 * refreshes the grade pages; a single update amends the grade page and the home page. The records
 * are shared pointers amended in place, so whoever holds one sees the change.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "game/action/action_data.h"
#include "game/server_list.h"

namespace game {

using engine::Value;

namespace {

ActionTreasureVoPtr recordOf(const Value& fields) {
    ActionTreasureVoPtr vo = ActionTreasureVo::New();
    vo->updateAttrs(fields);
    return vo;
}

// Must have the same form as getTreasureKey and the key in getTreasureVoByKey. Version 3 of order
// 12 gives "3_12"; the underscore keeps version 1 of order 23 apart from version 12 of order 3.
std::string keyOf(const Value& fields) {
    return std::to_string(fields["version"].toInt()) + "_" +
           std::to_string(fields["order_bid"].toInt());
}

ActionTreasureVoPtr findKey(const ActionData::TreasureList& list, const std::string& key) {
    for (const ActionTreasureVoPtr& vo : list)
        if (vo->getTreasureKey() == key) return vo;
    return nullptr;
}

// Running issues before closed ones, the latest issue first.
void sortOwn(ActionData::TreasureList& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a->num("sort") != b->num("sort")) return a->num("sort") > b->num("sort");
        return a->num("version") > b->num("version");
    });
}

}  // namespace

void ActionData::updateAllTreasureByType(int64_t page, const Value& answer) {
    treasure_holiday_bid = answer["holiday_bid"].toInt();
    treasure_remain_sec = answer["remain_sec"].toInt();
    curTreasureTimeTicket = answer["end_time"].toInt();
    // Records dropped here stay whole for a window or cell that still holds one: an open buy
    // window keeps buying the period it shows, never an emptied order 0.
    TreasureList& fresh = treasure_list[page];
    fresh.clear();
    for (const Value& order : takeList(16630, answer["list"], "list")) {
        if (!order.isTable()) {
            engine::logError("16630: an order that is not a record; passed over");
            continue;
        }
        fresh.push_back(recordOf(order));
        const int64_t type = order["type"].toInt();
        // The home page keeps each grade's list current: the order's former issue goes.
        if (page != 0 || type == 0) continue;
        // This may insert a new page, but std::map keeps references to its elements valid, so
        // fresh still holds. Skipping type 0 above keeps grade from being the home list itself.
        TreasureList& grade = treasure_list[type];
        const int64_t bid = order["order_bid"].toInt();
        // Searches from the back and drops one record of the same order, whatever its version.
        for (auto it = grade.rbegin(); it != grade.rend(); ++it) {
            if ((*it)->num("type") == type && (*it)->num("order_bid") == bid) {
                // A reverse iterator's base() points one past its element, so it is advanced
                // first: for the last element, it.base() is end() and next(it).base() is the
                // element. The break is needed because the erase invalidates the iterator.
                grade.erase(std::next(it).base());
                break;
            }
        }
        // Runs after the erase, so the new issue is added to the grade page instead of standing
        // beside the old one.
        updateSingleTreasureData(order);
    }
    // Higher tag first, then higher order_bid: (tag 1, bid 9), (2, 3), (2, 5) become (2, 5), (2,
    // 3), (1, 9).
    std::stable_sort(fresh.begin(), fresh.end(), [](const auto& a, const auto& b) {
        if (a->num("tag") != b->num("tag")) return a->num("tag") > b->num("tag");
        return a->num("order_bid") > b->num("order_bid");
    });
}

// Amends the record with the same key on its grade page, or adds one when there is none.
void ActionData::updateSingleTreasureData(const Value& fields) {
    if (!fields.isTable()) return;
    const std::string key = keyOf(fields);
    TreasureList& grade = treasure_list[fields["type"].toInt()];
    if (const ActionTreasureVoPtr vo = findKey(grade, key))
        vo->updateAttrs(fields);
    else
        grade.push_back(recordOf(fields));
    // find is used so that an update does not create an empty home page; this step amends a home
    // record but adds none.
    const auto home = treasure_list.find(0);
    if (home == treasure_list.end()) return;
    if (const ActionTreasureVoPtr vo = findKey(home->second, key)) vo->updateAttrs(fields);
}

const ActionData::TreasureList& ActionData::getTreasureListByPage(int64_t page) const {
    static const TreasureList kNone;
    const auto it = treasure_list.find(page);
    return it == treasure_list.end() ? kNone : it->second;
}

ActionTreasureVoPtr ActionData::getTreasureVoByKey(int64_t type, int64_t orderBid,
                                                   int64_t version) const {
    const std::string key = std::to_string(version) + "_" + std::to_string(orderBid);
    const ActionTreasureVoPtr vo = findKey(getTreasureListByPage(type), key);
    // The fallback is made anew on each call and is not stored, so changes to it do not reach the
    // lists.
    return vo ? vo : std::make_shared<ActionTreasureVo>();
}

// Takes the first issue of the order whatever its version, and gives null when there is none,
// unlike getTreasureVoByKey.
ActionTreasureVoPtr ActionData::getTreasureVoByOrderId(int64_t type, int64_t orderBid) const {
    for (const ActionTreasureVoPtr& vo : getTreasureListByPage(type))
        if (vo->num("order_bid") == orderBid) return vo;
    return nullptr;
}

void ActionData::updateMyTreasureRecord(const Value& answer) {
    TreasureList list;
    for (const Value& order : takeList(16635, answer["order_list"], "order_list"))
        if (order.isTable()) list.push_back(recordOf(order));
    sortOwn(list);
    // Set even when the list is empty, which tells an answer without orders from no answer yet.
    myTreasureRecord = std::move(list);
}

bool ActionData::updateMySingleRecord(const Value& fields) {
    if (!myTreasureRecord) myTreasureRecord.emplace();
    const ActionTreasureVoPtr vo = findKey(*myTreasureRecord, keyOf(fields));
    bool redraw = false;
    if (vo) {
        const Value& status = fields["order_status"];
        // Compared before updateAttrs, which would otherwise have already put the new status on
        // the record. An update without order_status asks for no redraw.
        redraw = !status.isNil() && status.toInt() != vo->num("order_status");
        vo->updateAttrs(fields);
    } else {
        myTreasureRecord->push_back(recordOf(fields));
        redraw = true;
    }
    // The list is sorted again only when an order was added or changed its status; other updates
    // keep the rows in place.
    if (redraw) sortOwn(*myTreasureRecord);
    return redraw;
}

}  // namespace game
