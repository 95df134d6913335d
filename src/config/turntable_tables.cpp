/*
 * Reads the constants of two wheels and the golden eggs from their tables and turns them into
 * levels, prices and luck figures. Single fields go through turntableField, which takes the
 * fallback for an absent value; no result is kept here between calls.
 */
#include "config/turntable_tables.h"

#include <algorithm>
#include <climits>

#include "config/activity_table_support.h"
#include "config/world_table_support.h"

namespace config {

using engine::Value;

namespace {

constexpr const char* kLucky = "LuckyTurnTableConstant";
constexpr const char* kStar = "ChargeTurnTableConstant";
constexpr const char* kEgg = "GoldenEggConstant";

int64_t turntableField(const char* table, const char* name, int64_t def) {
    return fieldInt(table, worldTable(table), name, def);
}

}  // namespace

int64_t luckyWheelOpenLevel() {
    return turntableField(kLucky, "lev_limit", 0);
}

int64_t starWheelOpenLevel() {
    return turntableField(kStar, "lev_limit", 0);
}

int64_t goldenEggOpenLevel() {
    return turntableField(kEgg, "lev_limit", 0);
}

std::string starWheelLockedText() {
    return "星光转盘" + std::to_string(starWheelOpenLevel()) + "级开启，请努力升级！";
}

WheelPrice luckyWheelPrice(bool multi) {
    const Value& pair = worldTable(kLucky)[multi ? "item_cost_ten" : "item_cost_once"];
    // A missing item count becomes INT64_MAX, so luckyWheelPaysWithItems turns down any ordinary
    // bag count and the press falls to gold. A fallback of 0 would make it accept an empty bag.
    return {elementInt(kLucky, pair, 1, 0), elementInt(kLucky, pair, 2, INT64_MAX),
            turntableField(kLucky, multi ? "gold_ten" : "gold_once", 0)};
}

int64_t luckyWheelRefreshGold() {
    return turntableField(kLucky, "gold_refresh", 0);
}

int64_t luckyWheelRecordLines() {
    return turntableField(kLucky, "record_len", 0);
}

int64_t eggRefreshGold() {
    return turntableField(kEgg, "refresh_gold", 0);
}

int64_t eggFreeRefreshes() {
    return turntableField(kEgg, "free_time", 0);
}

int64_t eggGoldOnce() {
    return turntableField(kEgg, "gold_once", 20);
}

int64_t eggBreakAllCost(int64_t unbroken) {
    if (unbroken <= 0) return 0;
    return cappedProduct(eggGoldOnce(), unbroken);
}

std::string eggLuckLabel(int64_t luck) {
    const int64_t most = turntableField(kEgg, "lucky_max", 0);
    return std::to_string(std::min(luck, most)) + "/" + std::to_string(most);
}

int64_t eggLuckPercent(int64_t luck) {
    const int64_t most = turntableField(kEgg, "lucky_max", 0);
    if (most <= 0 || luck <= 0) return 0;
    // The division rounds down, so 100 appears only at a full bar: with lucky_max 200, luck 199
    // gives 99. Testing for full first also keeps a huge luck value out of the multiplication.
    return luck >= most ? 100 : luck * 100 / most;
}

}  // namespace config
