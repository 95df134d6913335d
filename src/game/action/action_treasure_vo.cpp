/*
 * Holds one treasure order as a bag of named fields and works out its share figures. New gives the
 * known fields a 0 or an empty table, and updateAttrs lays server fields over them. In the maths
 * functions rest counts the shares already sold, so remaining is total minus rest.
 */
#include "game/action/action_treasure_vo.h"

namespace game {

using engine::Value;

std::shared_ptr<ActionTreasureVo> ActionTreasureVo::New() {
    auto vo = std::make_shared<ActionTreasureVo>();
    for (const char* f : {"type", "order_bid", "version", "tag", "status", "rest", "total",
                          "dead_line", "open_time", "buy_cnt", "buy_time", "number", "role_id",
                          "srv_id", "role_name", "order_status", "shelf", "sort"})
        vo->attrs_.set(f, Value(0));
    vo->attrs_.set("item_list", Value::table());
    vo->attrs_.set("num_list", Value::table());
    return vo;
}

void ActionTreasureVo::updateAttrs(const Value& fields) {
    if (!fields.isTable()) return;
    fields.forEach([this](const engine::Key& k, const Value& v) { attrs_.set(k, v); });
    // Read from the incoming fields, so a partial update without a status keeps the former sort. A
    // status of 3 gives 97.
    const Value& status = fields["order_status"];
    if (!status.isNil()) attrs_.set("sort", Value(100 - status.toInt()));
}

std::string ActionTreasureVo::getTreasureKey() const {
    return std::to_string(num("version")) + "_" + std::to_string(num("order_bid"));
}

namespace treasure_maths {

int64_t progress(int64_t rest, int64_t total) {
    if (total <= 0) return 0;
    if (rest >= total) return 100;
    if (rest <= 0) return 0;
    return rest * 100 / total;
}

int64_t remaining(int64_t rest, int64_t total) {
    return total > rest ? total - rest : 0;
}

bool soldOut(int64_t rest, int64_t total) {
    return rest >= total;
}

int64_t numberCount(int64_t total, int64_t grade) {
    return grade > 0 && total > 0 ? total / grade : 0;
}

int64_t maxShares(int64_t rest, int64_t total, int64_t grade) {
    if (grade <= 0) return 0;
    // With 7 of 20 sold and a grade of 5, 13 remain and the result is 10.
    return remaining(rest, total) / grade * grade;
}

}  // namespace treasure_maths

}  // namespace game
