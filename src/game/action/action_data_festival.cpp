/*
 * Holds the resource retrieval lists, the sky gifts and the pair ranking. A retrieval answer is
 * sorted and filed through updateSingleHoliday, so it is read back like any other holiday record;
 * later pushes amend that record and file it again. Sky gifts are kept unique by id from the
 * moment they are added until removeSkyGift takes them out. The ranking is put in order when it is
 * read.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "engine/core/log.h"
#include "game/action/action_data.h"
#include "game/server_list.h"

namespace game {

using engine::Value;

namespace {

// Stores the retrieval record as its holiday's detail record.
void storeResource(ActionData& data, const Value& record) {
    if (HolidayDetailPtr detail = HolidayDetail::from(record)) {
        // The raw table stays on the detail because updateResourceBackList reads its aim_list back
        // from there.
        detail->record = record;
        data.updateSingleHoliday(detail);
    }
}

}  // namespace

// Each entry gets its sort_key from the RewardBack config by id, or 0 when the config has none,
// and the list is rebuilt in order under the bid of its type.
void ActionData::updateSingleResourceData(const Value& answer) {
    const int64_t type = answer["type"].toInt();
    const Value rows = base::Config::get("RewardBack");
    std::vector<Value> entries;
    for (const Value& e : answer["list"].elements()) {
        if (!e.isTable()) continue;
        e.set("sort_key", Value(rows[e["id"].toInt()]["sort_key"].toInt(0)));
        entries.push_back(e);
    }
    // Lower status first, then lower sort_key; ties keep their order of arrival. Entries (status
    // 1, key 5), (0, 9) and (0, 2) come out as (0, 2), (0, 9), (1, 5).
    std::stable_sort(entries.begin(), entries.end(), [](const Value& a, const Value& b) {
        if (a["status"].toInt() != b["status"].toInt())
            return a["status"].toInt() < b["status"].toInt();
        return a["sort_key"].toInt() < b["sort_key"].toInt();
    });
    Value list = Value::table();
    for (const Value& e : entries)
        list.append(e);
    Value record = Value::table();
    record.set("bid", Value(getResourceBidByType(type)));
    record.set("type", Value(type));
    record.set("aim_list", list);
    record.set("remain_sec", answer["countdown"]);
    storeResource(*this, record);
}

void ActionData::updateResourceBackList(const Value& push) {
    const HolidayDetailPtr held = getSingleHolidayByBid(getResourceBidByType(push["type"].toInt()));
    // A push that comes before the first full list has nothing to amend and is dropped.
    if (!held || !held->record["aim_list"].isTable()) return;
    const Value& stored = held->record["aim_list"];
    for (const Value& change : push["list"].elements()) {
        for (const Value& e : stored.elements()) {
            if (e["id"].toInt() != change["id"].toInt()) continue;
            // Only the fields the push names are overwritten, so the others, such as sort_key,
            // stay. An id that is not in the list is ignored, and the entries are not sorted
            // again.
            change.forEach([&e](const engine::Key& k, const Value& v) { e.set(k, v); });
            break;
        }
    }
    // Filing the amended table again builds a new detail from it, so the parsed record follows the
    // change.
    storeResource(*this, held->record);
}

// Returns just the gifts that were newly taken in, which may be an empty table.
Value ActionData::addSkyGifts(const Value& list) {
    Value added = Value::table();
    if (!skyGiftList.isTable()) skyGiftList = Value::table();
    std::set<int64_t> held;
    for (const Value& g : skyGiftList.elements())
        held.insert(g["id"].toInt());
    for (const Value& g : takeList(20601, list, "item_list")) {
        // A gift the layer cannot show is not held: the layer, which takes every touch, waits
        // only for the gifts it shows.
        if (!g.isTable() || !common::AwardItem::canShow(g["item_bid"].toInt(0), "sky gifts"))
            continue;
        // insert fails for an id already held and also for one repeated within this list: with 7
        // held, a list of 7, 8, 8 adds a single 8.
        if (!held.insert(g["id"].toInt()).second) continue;
        skyGiftList.append(g);
        added.append(g);
    }
    return added;
}

bool ActionData::removeSkyGift(int64_t id) {
    if (!skyGiftList.isTable()) return false;
    // The list counts from 1, and the loop returns straight after the removal, so the shifted
    // indexes are never used.
    for (int64_t i = 1; i <= skyGiftList.size(); ++i) {
        if (skyGiftList[i]["id"].toInt() == id) {
            skyGiftList.remove(i);
            return true;
        }
    }
    return false;
}

bool ActionData::hasSkyGift(int64_t id) const {
    if (!skyGiftList.isTable()) return false;
    for (const Value& g : skyGiftList.elements())
        if (g["id"].toInt() == id) return true;
    return false;
}

Value ActionData::getQingYuanRankList() const {
    const Value& list = qingYuanRankData["rank_list"];
    if (!list.isTable()) return Value::table();
    // The rows are copied out before sorting, since writing them straight back into the list would
    // overwrite rows not yet placed. Rows with ord 3, 1, 2 end at indexes 3, 1, 2.
    std::vector<Value> rows(list.elements().begin(), list.elements().end());
    std::stable_sort(rows.begin(), rows.end(), [](const Value& a, const Value& b) {
        return a["ord"].toInt() < b["ord"].toInt();
    });
    for (size_t i = 0; i < rows.size(); ++i)
        list.set(static_cast<int64_t>(i + 1), rows[i]);
    return list;
}

Value ActionData::getMyOrd() const {
    if (!qingYuanRankData.isTable()) return Value("暂未上榜");
    return qingYuanRankData["my_ord"];
}

}  // namespace game
