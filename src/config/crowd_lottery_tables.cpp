/*
 * Turns CrowdLotteryConstant into the tabs, texts and voucher offers of the crowd treasure window.
 * The module keeps no state: the table is fetched on every call, and what the player owns comes in
 * through the owned callback. The tab list is built from the checked grade list, so a grade
 * rejected there gets no tab either.
 */
#include "config/crowd_lottery_tables.h"

#include "config/activity_table_support.h"
#include "config/world_table_support.h"

namespace config {

using engine::Value;

namespace {

constexpr const char* kCrowdTable = "CrowdLotteryConstant";

Value crowdConstants() {
    return worldTable(kCrowdTable);
}

}  // namespace

std::vector<int64_t> crowdLotteryGrades() {
    std::vector<int64_t> out;
    const Value& grades = crowdConstants()["grade_list"];
    for (int64_t i = 1; grades.isTable() && i <= grades.size(); ++i) {
        const int64_t g = elementInt(kCrowdTable, grades, i, 0);
        // A bad grade is reported and skipped while the rest of the list is still used.
        if (g >= 1 && g <= 255)
            out.push_back(g);
        else
            reportWorldRowFault(kCrowdTable, Value("grade_list"), "a grade lies outside 1 to 255");
    }
    return out;
}

std::vector<std::string> crowdLotteryTabs() {
    std::vector<std::string> tabs{"首页"};
    // Grades 1 and 10 give five tabs, with the zones second and third; a zone's tab therefore sits
    // one place after its grade's place in the list.
    for (const int64_t g : crowdLotteryGrades())
        tabs.push_back(std::to_string(g) + "元宝区");
    tabs.push_back("我的夺宝");
    tabs.push_back("兑换");
    return tabs;
}

std::string crowdLotteryText(const char* field) {
    const Value& list = crowdConstants()[field];
    // Accepts both a one-element list and a bare text.
    const Value& text = list.isTable() ? list[1] : list;
    return text.isText() ? text.textRef() : "";
}

std::string crowdLotteryZoneRule(int64_t grade) {
    if (grade == 1 || grade == 10) return crowdLotteryText("rule_one");
    if (grade == 50) return crowdLotteryText("rule_ten");
    if (grade == 100) return crowdLotteryText("rule_hundred");
    return "";
}

int64_t crowdLotteryRecordLimit() {
    const Value& list = crowdConstants()["buyrec_limit"];
    return list.isTable() ? elementInt(kCrowdTable, list, 1, 0)
                          : fieldInt(kCrowdTable, crowdConstants(), "buyrec_limit", 0);
}

std::vector<int64_t> crowdLotteryVouchers(const std::function<int64_t(int64_t)>& owned) {
    std::vector<int64_t> out;
    const Value& list = crowdConstants()["discount_list"];
    for (int64_t i = 1; list.isTable() && i <= list.size(); ++i) {
        const int64_t item = elementInt(kCrowdTable, list[i], 1, 0);
        // Item 0 stands for an unreadable entry, so owned is not asked about it.
        if (item != 0 && owned(item) > 0) out.push_back(item);
    }
    return out;
}

VoucherCheck crowdLotteryVoucher(int64_t voucherItem, int64_t spend,
                                 const std::function<int64_t(int64_t)>& owned) {
    VoucherCheck check;
    const Value& list = crowdConstants()["discount_list"];
    for (int64_t i = 1; list.isTable() && i <= list.size(); ++i) {
        const Value& v = list[i];
        // The first entry for the item decides, and later duplicates are not looked at.
        if (elementInt(kCrowdTable, v, 1, 0) != voucherItem) continue;
        // Filled in before the checks so that a refusal also carries the least spend.
        check.leastSpend = elementInt(kCrowdTable, v, 2, 0);
        if (owned(voucherItem) <= 0) {
            check.use = VoucherUse::NotHeld;
        } else if (spend < check.leastSpend) {
            check.use = VoucherUse::BelowLeastSpend;
        } else {
            check.use = VoucherUse::Ok;
            // With a least spend of 100 and a value of 5, spending 100 is accepted and asks 95,
            // while 99 is refused.
            check.goldAsked = spend - elementInt(kCrowdTable, v, 3, 0);
        }
        return check;
    }
    // No entry matched: use stays Unknown and both amounts stay 0.
    return check;
}

}  // namespace config
