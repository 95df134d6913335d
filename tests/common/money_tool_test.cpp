/*
 * Checks that amounts shorten to 万 (10,000) and 亿 (100,000,000) by cutting digits, never rounding:
 * GetMoneyString starts at 100,000 with whole units, getMoneyString2 at 10,000 with one decimal.
 */
#include "common/money_tool.h"

#include <gtest/gtest.h>

using common::MoneyTool;
using engine::Value;

TEST(MoneyToolTest, ShortAmountTexts) {
    // 99999 must give 9.9万, not 10万. INT64_MIN has no positive counterpart in 64 bits, so it
    // catches code that negates the amount first.
    const struct {
        int64_t amount;
        const char* first;
        const char* second;
    } cases[] = {
        {0, "0", "0"},
        {9999, "9999", "9999"},
        {10000, "10000", "1万"},
        {12345, "12345", "1.2万"},
        {99999, "99999", "9.9万"},
        {100000, "10万", "10万"},
        {123456789, "1亿", "1.2亿"},
        {99999999, "9999万", "9999.9万"},
        {150000000, "1亿", "1.5亿"},
        {-12345, "-12345", "-1.2万"},
        {INT64_MIN, "-92233720368亿", "-92233720368.5亿"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(MoneyTool::GetMoneyString(c.amount), c.first);
        EXPECT_EQ(MoneyTool::getMoneyString2(c.amount), c.second);
    }
}

TEST(MoneyToolTest, DynamicAmounts) {
    EXPECT_EQ(MoneyTool::getMoneyString2(Value(25000.9)), "2.5万");
    EXPECT_EQ(MoneyTool::getMoneyString2(Value("35000")), "3.5万");
    EXPECT_EQ(MoneyTool::GetMoneyString(Value("abc")), "abc");
    EXPECT_EQ(MoneyTool::GetMoneyString(Value()), "");
    // 1e300 lies far outside int64, so this asks only for a repeatable answer.
    EXPECT_EQ(MoneyTool::GetMoneyString(Value(1e300)), MoneyTool::GetMoneyString(Value(1e300)));
}
