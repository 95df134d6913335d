/*
 * Prices the flips and shuffles of the lucky box and decides whether one may go ahead. No state is
 * kept: the caller passes the number of turned cards and a lookup of owned items, and gets back an
 * outcome to act on.
 */
#include "config/lucky_box_tables.h"

#include <climits>

#include "config/activity_table_support.h"
#include "config/world_table_support.h"

namespace config {

using engine::Value;

namespace {

int64_t luckyStaticField(const char* field, int64_t def) {
    return fieldInt("LuckyBoxStatic", worldTable("LuckyBoxStatic"), field, def);
}

}  // namespace

LuckyBoxPrice luckyBoxFlipPrice(int64_t turned) {
    // The upper bound keeps turned + 1 from overflowing. A negative count skips the row lookup too
    // and takes the fallback price.
    const Value row =
        turned >= 0 && turned < INT64_MAX ? worldRow("LuckyBoxCost", Value(turned + 1)) : Value();
    if (row.isTable())
        return {fieldInt("LuckyBoxCost", row, "bid", 0), fieldInt("LuckyBoxCost", row, "num", 0)};
    return {luckyStaticField("card_cost_bid", 0), luckyStaticField("card_cost_num", 0)};
}

LuckyBoxPrice luckyBoxShufflePrice() {
    return {luckyStaticField("card_reset_bid", 0), luckyStaticField("card_reset_num", 0)};
}

int64_t luckyBoxDealFlips() {
    // With the default of 0, a player who can pay gets DealDone at once.
    return luckyStaticField("reset_card_index", 0);
}

int64_t luckyBoxRecordLines() {
    return luckyStaticField("max_his_len", 0);
}

LuckyBoxFlip luckyBoxFlipCheck(int64_t turned, const std::function<int64_t(int64_t)>& owned) {
    const LuckyBoxPrice price = luckyBoxFlipPrice(turned);
    if (owned(price.bid) < price.num) return LuckyBoxFlip::Short;
    // With 6 flips in a deal, turned 5 still allows a flip and turned 6 does not.
    if (turned >= luckyBoxDealFlips()) return LuckyBoxFlip::DealDone;
    return LuckyBoxFlip::Flip;
}

LuckyBoxShuffle luckyBoxShuffleCheck(int64_t turned, const std::function<int64_t(int64_t)>& owned) {
    const LuckyBoxPrice price = luckyBoxShufflePrice();
    if (owned(price.bid) < price.num) return LuckyBoxShuffle::Short;
    if (turned < 1) return LuckyBoxShuffle::NothingTurned;
    return LuckyBoxShuffle::Shuffle;
}

}  // namespace config
