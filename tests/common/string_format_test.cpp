/*
 * Covers two formatters that take a list of engine values: StringFormat fills placeholders by
 * number, tipsFormat fills percent specifiers in order. Both leave unknown marks as written, and
 * tipsFormat logs when arguments run out.
 */
#include "common/string_format.h"

#include <gtest/gtest.h>

#include "common/tips_format.h"
#include "support/log_capture.h"

using common::StringFormat;
using common::tipsFormat;
using engine::Value;

TEST(StringFormatTest, FillsNumberedPlaceholders) {
    EXPECT_EQ(StringFormat("月卡{0}", {"礼包"}), "月卡礼包");
    EXPECT_EQ(StringFormat("{1}每天领{0}", {300, "永久"}), "永久每天领300");
    // A placeholder used twice, numbers as digits, a double without trailing zeros.
    EXPECT_EQ(StringFormat("<div fontcolor={0}>{1}%</div><div fontcolor={0}>{2}</div>",
                           {"#00ff00", 12.5, int64_t{1} << 40}),
              "<div fontcolor=#00ff00>12.5%</div><div fontcolor=#00ff00>1099511627776</div>");
    EXPECT_EQ(StringFormat("{0}", {Value()}), "");
}

TEST(StringFormatTest, LeavesWhatIsNotAFilledPlaceholder) {
    EXPECT_EQ(StringFormat("{0} x{1}", {"VIP幸运券"}), "VIP幸运券 x{1}");
    EXPECT_EQ(StringFormat("{} {a} {-1} {0", {"x"}), "{} {a} {-1} {0");
    // The index is too large for a 32-bit int, so it must be left as text, not wrapped to a valid
    // one.
    EXPECT_EQ(StringFormat("{99999999999}", {"x"}), "{99999999999}");
    // Text put in is not read again.
    EXPECT_EQ(StringFormat("{0}{1}", {"{1}", "b"}), "{1}b");
}

TEST(TipsFormatTest, FillsPrintfStyleSpecifiersSafely) {
    EXPECT_EQ(tipsFormat("%s/%s", {3, 10}), "3/10");
    EXPECT_EQ(tipsFormat("x:%s\ny:%s", {12, 40}), "x:12\ny:40");
    // A double given to %d loses its fraction, 45.9 to 45. 2.25 is exact in binary, and the tie
    // goes to the even digit, 2.2.
    EXPECT_EQ(tipsFormat("%d级 %.1f%% %%", {Value(45.9), Value(2.25)}), "45级 2.2% %");
    EXPECT_EQ(tipsFormat("50%", {}), "50%");
    EXPECT_EQ(tipsFormat("%x %n", {1}), "%x %n");
    // The capture must exist before the call that logs.
    testing_support::LogCapture log;
    EXPECT_EQ(tipsFormat("%s和%s", {"甲"}), "甲和");
    EXPECT_TRUE(log.contains("more specifiers than arguments"));
}
