#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace config {

// The crowd treasure window's tabs: "首页", one "{grade}元宝区" per grade of grade_list, then
// "我的夺宝" and "兑换".
std::vector<std::string> crowdLotteryTabs();
std::vector<int64_t> crowdLotteryGrades();
// The rule text of a zone: rule_one for the one- and ten-gold zones, rule_ten for fifty,
// rule_hundred for a hundred; empty otherwise.
std::string crowdLotteryZoneRule(int64_t grade);
// A text field of CrowdLotteryConstant (each a list of one element); empty without it.
std::string crowdLotteryText(const char* field);
// The number of purchase records the list announces as kept (buyrec_limit; 0 without it).
int64_t crowdLotteryRecordLimit();

// The vouchers the purchase dialog offers: the items of discount_list the player owns, in order.
std::vector<int64_t> crowdLotteryVouchers(const std::function<int64_t(int64_t)>& owned);
// A purchase of `spend` gold with a voucher: refused when the voucher is not held or the spend
// is below its least spend; otherwise the gold asked is the spend minus the voucher's value.
enum class VoucherUse { NotHeld, BelowLeastSpend, Ok, Unknown };
struct VoucherCheck {
    VoucherUse use = VoucherUse::Unknown;
    int64_t leastSpend = 0;
    int64_t goldAsked = 0;
};
VoucherCheck crowdLotteryVoucher(int64_t voucherItem, int64_t spend,
                                 const std::function<int64_t(int64_t)>& owned);

}  // namespace config
