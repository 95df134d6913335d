/*
 * Checks text helpers that work without the engine: cutting UTF-8 into characters, writing numbers
 * in Chinese, filling "%s" marks and splitting on a separator. Most of the tests are tables or
 * short lists of input and expected output, chosen around the edge cases.
 */
#include "common/string_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/split.h"

using common::Split;
using common::StringUtil;

TEST(StringUtilTest, SplitsTextIntoWholeCharacters) {
    // Nine bytes, 1 + 3 + 4 + 1, give four characters.
    const auto chars = StringUtil::splitStr("a中😀b");
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].chr, "a");
    EXPECT_EQ(chars[0].kind, StringUtil::kNarrow);
    EXPECT_EQ(chars[1].chr, "中");
    EXPECT_EQ(chars[1].kind, StringUtil::kWide);
    EXPECT_EQ(chars[2].chr, "😀");
    EXPECT_EQ(chars[3].chr, "b");
    EXPECT_TRUE(StringUtil::splitStr("").empty());
    // Broken sequences keep every byte, one narrow character each.
    const std::string broken = std::string("\xE4\xB8") + "x" + "\xFF";
    // The first two bytes begin a three-byte character that never ends, and 0xFF never occurs in
    // UTF-8. Four bytes therefore give four pieces.
    const auto odd = StringUtil::splitStr(broken);
    ASSERT_EQ(odd.size(), 4u);
    std::string joined;
    for (const auto& c : odd) {
        EXPECT_EQ(c.kind, StringUtil::kNarrow);
        joined += c.chr;
    }
    EXPECT_EQ(joined, broken);
}

TEST(StringUtilTest, WritesChineseNumerals) {
    // Ten is written without a leading one at the head of a number (15, 100000) but with it after
    // a higher unit (110, 1010). Skipped places give one zero sign, as in 10001.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "零"},
        {1, "一"},
        {10, "十"},
        {11, "十一"},
        {15, "十五"},
        {20, "二十"},
        {99, "九十九"},
        {100, "一百"},
        {101, "一百零一"},
        {105, "一百零五"},
        {110, "一百一十"},
        {1000, "一千"},
        {1010, "一千零一十"},
        {10000, "一万"},
        {10001, "一万零一"},
        {10010, "一万零一十"},
        {12345, "一万二千三百四十五"},
        {100000, "十万"},
        {1000000, "一百万"},
        {100000000, "一亿"},
        {100010000, "一亿零一万"},
        {-3, "负三"},
    };
    for (const auto& [n, text] : cases) {
        EXPECT_EQ(StringUtil::numToChinese(n), text) << n;
    }
    // The lowest value has no positive counterpart in 64 bits, so a plain negation would overflow.
    // Only a non-empty result is required.
    EXPECT_FALSE(StringUtil::numToChinese(INT64_MIN).empty());
}

TEST(StringUtilTest, FillsMarksInOrderAndLeavesTheRestAsWritten) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
        const char* out;
    };
    const Case cases[] = {
        {"%s级开启", {"30"}, "30级开启"},
        {"%s/%s", {"3", "10"}, "3/10"},
        {"%s阶%s个%s", {"一", "5"}, "一阶5个%s"},  // marks beyond the values stay
        {"没有标记", {"x"}, "没有标记"},
        {"%d%%%s", {"7"}, "%d%%7"},    // only "%s" is a mark
        {"%s%s", {"%s", "b"}, "%sb"},  // a value put in is not a mark
        {"尾%", {"x"}, "尾%"},
        {"", {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::fillMarks(c.text, c.values), c.out) << c.text;
}

TEST(SplitTest, GivesThePiecesBetweenSeparators) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Split("useGoods|10001", "|"), (V{"useGoods", "10001"}));
    // Neighbouring and trailing separators give empty pieces, so four come back here.
    EXPECT_EQ(Split("a||b|", "|"), (V{"a", "", "b", ""}));
    EXPECT_EQ(Split("a, b", ", "), (V{"a", "b"}));
    EXPECT_EQ(Split("abc", "|"), (V{"abc"}));
    // Empty text gives no pieces at all, not one empty piece, and an empty separator leaves the
    // text whole.
    EXPECT_EQ(Split("", "|"), V{});
    EXPECT_EQ(Split("abc", ""), (V{"abc"}));
}
