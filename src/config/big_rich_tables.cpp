/*
 * Works out the opening level, roll prices and payment for the dice hunt from the BRStatic2
 * record, and looks up story events and square tips by id. Discounts are percentages, so amounts
 * are kept a hundredfold until a last rounding up.
 */
#include "config/big_rich_tables.h"

#include <algorithm>
#include <climits>

#include "config/activity_table_support.h"
#include "config/world_table_support.h"

namespace config {

using engine::Value;

namespace {

int64_t staticField(const char* field, int64_t def) {
    return fieldInt("BRStatic2", worldTable("BRStatic2"), field, def);
}

// ceil(n / 100) for n >= 0; design numbers here are small, the products stay in 64 bits.
int64_t ceilHundredth(int64_t n) {
    return n <= 0 ? 0 : (n / 100) + (n % 100 != 0 ? 1 : 0);
}

}  // namespace

bool diceHuntOpen(int64_t roleLevel) {
    const int64_t lev = staticField("open_lev", 0);
    return lev > 0 && roleLevel >= lev;
}

DiceCosts diceRollCosts(int64_t rollsToday) {
    const int64_t once = staticField("dice_once_gold", 0);
    const int64_t ten = staticField("dice_ten", 0);
    const int64_t discount = staticField("discount", 100);
    const int64_t times = staticField("discount_time", 0);
    DiceCosts c;
    // A negative count is taken as 0, so the discounted rolls left do not exceed discount_time.
    c.discountLeft = rollsToday < times ? times - std::max<int64_t>(rollsToday, 0) : 0;
    c.onceGold = c.discountLeft > 0 ? ceilHundredth(cappedProduct(once, discount)) : once;
    // Both parts are summed in hundredths and rounded once: at 10 gold, ten rolls, discount 85 and
    // 3 discounted rolls left, 7000 + 2550 = 9550 gives 96, and a single roll 850 gives 9.
    const int64_t full = cappedProduct(cappedProduct(once, ten - c.discountLeft), 100);
    const int64_t cut = cappedProduct(cappedProduct(once, c.discountLeft), discount);
    int64_t sum = 0;
    // A sum beyond 64 bits is held at the largest value instead of wrapping to a negative price.
    if (__builtin_add_overflow(full, cut, &sum)) sum = INT64_MAX;
    c.tenGold = ceilHundredth(sum);
    return c;
}

DicePayment diceRollPayment(int64_t diceItems) {
    const int64_t once = staticField("dice_once", 1);
    const int64_t ten = staticField("dice_ten", 10);
    if (diceItems >= ten) return {true, true};
    if (diceItems >= once) return {true, false};
    return {};
}

Value diceStoryEvent(int64_t eventId) {
    if (eventId <= 0) return Value();
    return worldRow("BRSEvent", Value(eventId));
}

std::string diceSquareTip(int64_t kind) {
    const Value& tip = worldTable("BRTypeDesc")[kind];
    return tip.isText() ? tip.textRef() : "";
}

}  // namespace config
