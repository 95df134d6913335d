/*
 * Gives event pages and popups their limits and texts, nearly all through two getters, one for
 * LimitConstant and one for TipsConstant. Each caller picks the default that suits a missing
 * field, so the same gap can mean no cap, no lines or a fixed text.
 */
#include "config/holiday_util_tables.h"

#include <algorithm>
#include <climits>

#include "config/activity_table_support.h"
#include "config/world_table_support.h"

namespace config {

using engine::Value;

int64_t limitConstant(const char* field, int64_t def) {
    return fieldInt("LimitConstant", worldTable("LimitConstant"), field, def);
}

int64_t chargeReturnMaxGold() {
    return limitConstant("charge_return_max_gold", -1);
}

bool discountCountdownRed(int64_t remainingSeconds) {
    const int64_t minutes = limitConstant("charge_return_countdown", -1);
    // The default -1 means a missing field never turns the countdown red. With 5 minutes set, it
    // is red from 300 seconds down.
    return minutes >= 0 && remainingSeconds <= minutes * 60;
}

int64_t discountBarPercent(int64_t remainingSeconds) {
    const int64_t minutes = limitConstant("charge_return_mins", 0);
    // The upper bound keeps both minutes * 60 and the later remainingSeconds * 100 from
    // overflowing, as the remainder is below the span by then. With 10 minutes set, 150 seconds
    // left give 15000 / 600 = 25.
    if (minutes <= 0 || minutes > INT64_MAX / 6000) return 0;
    if (remainingSeconds <= 0) return 0;
    if (remainingSeconds >= minutes * 60) return 100;
    return remainingSeconds * 100 / (minutes * 60);
}

int64_t anniversaryBuyLimit() {
    return std::max<int64_t>(1, limitConstant("buy_cnt_limit", 1));
}

int64_t fortuneCatShownRecords(int64_t received) {
    const int64_t most = limitConstant("fortune_cat_records", 0);
    // A missing or negative cap shows no lines; a cap of 20 with 5 received shows 5.
    return std::max<int64_t>(0, std::min(most, received));
}

int64_t fortuneCatInitialTimes() {
    return limitConstant("fortune_cat_times", 0);
}

bool rewardPopupItemEffect(int64_t displayType, int64_t itemId) {
    const int64_t bid = limitConstant("effect_item_bid", 0);
    // A missing field reads 0, so the bid != 0 test keeps item id 0 from matching it.
    return displayType == 8 && bid != 0 && itemId == bid;
}

std::string tipsConstant(const char* key, const std::string& def) {
    return fieldText("TipsConstant", worldTable("TipsConstant"), key, def);
}

std::string rankPageTip(const std::string& rankKind) {
    if (rankKind == "wedding_rank") return tipsConstant("friend_score_tips");
    if (rankKind == "candy_rank") return tipsConstant("suger_rank_tips");
    if (rankKind == "lookstar") return tipsConstant("lookstar");
    return "";
}

std::string weddingFeastButtonText() {
    return tipsConstant("wedding_feast_button", "不好意思，您未上榜~");
}

std::string luckyGoldRule() {
    const Value row = worldTable("LuckyGoldConst")[2];
    if (!row.isTable()) return "";
    const Value& val = row["val"];
    return val.isText() ? val.textRef() : val.toText();
}

}  // namespace config
