#pragma once

#include <cstdint>
#include <string>

namespace config {

// A field of LimitConstant; `def` when it is missing.
int64_t limitConstant(const char* field, int64_t def);
// The cap of the rebate and double-recharge badges (charge_return_max_gold); -1 without it.
int64_t chargeReturnMaxGold();

// The limited-time rebate popup: the digits and the bar turn red once at most
// charge_return_countdown minutes are left; the bar shows floor(remaining / (charge_return_mins
// minutes) * 100) percent, held between 0 and 100 (0 without a usable span).
bool discountCountdownRed(int64_t remainingSeconds);
int64_t discountBarPercent(int64_t remainingSeconds);

// The most a purchase quantity bar of the anniversary page offers (buy_cnt_limit; at least 1).
int64_t anniversaryBuyLimit();
// The lucky-cat wheel: lines shown of a fresh record list of `received` records, and the draws
// left shown until the server's count arrives (0 without the field).
int64_t fortuneCatShownRecords(int64_t received);
int64_t fortuneCatInitialTimes();
// In the reward popup of display type 8 the cell of effect_item_bid carries the item effect.
bool rewardPopupItemEffect(int64_t displayType, int64_t itemId);

// A text of TipsConstant; `def` when the key is missing.
std::string tipsConstant(const char* key, const std::string& def = "");
// The tip of a rank page by its rank kind ("wedding_rank", "candy_rank", "lookstar"); empty for
// other kinds.
std::string rankPageTip(const std::string& rankKind);
// The toast of the wedding-feast gift window for a player who held a feast but is not listed.
std::string weddingFeastButtonText();

// The gold-spin event's rule text: the val of row 2 of LuckyGoldConst (empty without it).
std::string luckyGoldRule();

}  // namespace config
