/*
 * Finds the price of a mission refresh by scanning the group's bands, and reads mission story
 * lines. A price that was not found keeps its default fields, so check found before free or
 * amount.
 */
#include "config/order_mission_tables.h"

#include <climits>

#include "config/activity_table_support.h"
#include "config/world_table_support.h"

namespace config {

using engine::Value;

OrderRefreshPrice orderRefreshPrice(int64_t group, int64_t refreshNumber) {
    OrderRefreshPrice price;
    const Value bands = worldRow("OrderRefresh", Value(group));
    if (!bands.isTable() || refreshNumber < 1) return price;
    bands.forEach([&](const engine::Key& k, const Value& band) {
        if (!band.isTable()) {
            reportWorldRowFault("OrderRefresh", Value(k.toString()), "a band is not a record");
            return true;
        }
        const Value& limit = band["time_limit"];
        // The defaults are the wrong way round on purpose: a bound that cannot be read makes the
        // range empty, and the band is passed over.
        const int64_t from = elementInt("OrderRefresh", limit, 1, INT64_MAX);
        const int64_t to = elementInt("OrderRefresh", limit, 2, INT64_MIN);
        // Both ends belong to the band: {4, 6} holds refreshes 4, 5 and 6.
        if (refreshNumber < from || refreshNumber > to) return true;
        price.found = true;
        const Value& cost = band["cost"];
        price.free = !cost.isTable() || cost.size() == 0;
        if (!price.free) {
            price.asset = elementInt("OrderRefresh", cost, 1, 0);
            price.amount = elementInt("OrderRefresh", cost, 2, 0);
        }
        // Ends the walk, so the first matching band sets the price.
        return false;
    });
    return price;
}

std::string orderMissionStory(int64_t missionBid) {
    const Value& text = worldTable("OrderMission")[missionBid];
    return text.isText() ? text.textRef() : "";
}

}  // namespace config
