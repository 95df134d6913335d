/*
 * Runs a table of texts through engine::parseVersionNumber and compares each result with the
 * expected number, or with nullopt where the text must be refused.
 */
#include "engine/platform/version_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(VersionNumberTest, WholeDecimalTextsOfAtMostEighteenDigits) {
    struct Case {
        // A std::string rather than a char pointer, so that the last row can carry a NUL as its
        // second byte.
        std::string text;
        std::optional<int64_t> number;
    };
    // The byte-order-mark literals are split because a hex escape would otherwise swallow the
    // digits that follow it.
    const Case cases[] = {
        {"104", 104},
        {"  104\r\n", 104},
        {"\t0\f\v", 0},
        {"\xEF\xBB\xBF"
         "105\n",
         105},
        {"999999999999999999", 999999999999999999},
        {"000000000000000042", 42},
        // The largest 64-bit number, and anything longer, is no version.
        {"9223372036854775807", std::nullopt},
        {"1000000000000000000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"\xEF\xBB\xBF", std::nullopt},
        {" \xEF\xBB\xBF"
         "1",
         std::nullopt},
        {"10 4", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"1.5", std::nullopt},
        {"104a", std::nullopt},
        {std::string("1\0", 2), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::parseVersionNumber(c.text), c.number) << '"' << c.text << '"';
}

}  // namespace
