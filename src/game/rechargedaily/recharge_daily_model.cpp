#include "game/rechargedaily/recharge_daily_model.h"

#include <string>

#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "engine/core/log.h"
#include "game/message_fields.h"
#include "game/server_list.h"

namespace game {

using engine::Value;

namespace {

// The edition's column of a daily recharge table: "udra" on that route where the table has
// one, else "normal".
Value column(const char* table) {
    const Value all = base::Config::get(table);
    if (!all.isTable()) return Value();
    if (common::GlobalConstants::getInstance().APP_ROUTE == "udra" && all["udra"].isTable())
        return all["udra"];
    return all["normal"].isTable() ? all["normal"] : Value();
}

// The tiers a day offers: its AllType row, or where the table has none, the tiers its
// EveryCharge day lists.
bool offered(int64_t day, int64_t type) {
    const Value types = column("AllType")[day];
    if (types.isTable()) {
        for (const Value& t : types.elements())
            if (t.isInt() && t.toInt() == type) return true;
        return false;
    }
    return column("EveryCharge")[day][type].isTable();
}

}  // namespace

void RechargeDailyModel::config() {
    day_.reset();
    gold_num_ = 0;
    geted_.clear();
}

Value RechargeDailyModel::getEveryChargeCfg() const {
    return column("EveryCharge");
}

Value RechargeDailyModel::getTypeGoldCfg() const {
    return column("TypeGold");
}

bool RechargeDailyModel::isCanGot(int64_t type) const {
    if (!day_ || geted_.contains(type) || !offered(*day_, type)) return false;
    const Value need = getTypeGoldCfg()[type];
    // A tier without an amount is never reached.
    return need.isInt() && need.toInt() > 0 && gold_num_ >= need.toInt();
}

void RechargeDailyModel::setData(const Value& msg) {
    const MessageFields f(17100, msg);
    if (f.has("day")) day_ = f.integer("day");
    if (f.has("gold_num")) gold_num_ = f.integer("gold_num");
    const Value* list = f.find("type_list");
    if (!list) return;
    std::set<int64_t> geted;
    for (const Value& e : takeList(17100, *list, "type_list")) {
        if (!e.isTable() || !e["type"].isInt()) {
            engine::logError("RechargeDailyModel: 17100 tier without a type skipped");
            continue;
        }
        geted.insert(e["type"].toInt());
    }
    geted_ = std::move(geted);
}

}  // namespace game
