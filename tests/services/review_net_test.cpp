#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/user_msg_adapter.h"
#include "support/log_capture.h"

using engine::Value;
using services::UserMsgAdapter;

namespace {

// Writes one value under `letter`; the body bytes, or nothing when the write failed.
std::optional<std::vector<uint8_t>> written(char letter, const Value& value) {
    UserMsgAdapter::WriteBegin();
    UserMsgAdapter::WriteHeader(1100, 0);
    if (!UserMsgAdapter::WriteFMT(std::string(1, letter), {value})) return std::nullopt;
    const std::vector<uint8_t>& p = UserMsgAdapter::pending();
    return std::vector<uint8_t>(p.begin() + 7, p.end());
}

}  // namespace

// Fails today: a text reaches the integer letters through the general number parser, which
// also takes hexadecimal ("0x10" is written as 16), and the sign check lets "+-5" through as
// -5. Only decimal texts are accepted (docs/protocol.md).
TEST(ReviewUserMsgAdapter, DISABLED_OnlyDecimalTextsAreNumbersForIntegerLetters) {
    testing_support::LogCapture log;
    EXPECT_FALSE(written('H', Value("0x10")));
    EXPECT_FALSE(written('h', Value("+-5")));
    EXPECT_EQ(written('H', Value("16")), (std::vector<uint8_t>{0, 16}));
}

// Fails today: a decimal text with a fraction part goes through a double, so a whole value
// beyond 2^53 is silently rounded (...993.0 is written as ...992) instead of written exactly or
// refused: nothing is ever changed to fit.
TEST(ReviewUserMsgAdapter, DISABLED_AWholeDecimalTextIsWrittenExactlyOrRefused) {
    testing_support::LogCapture log;
    const auto bytes = written('l', Value("9007199254740993.0"));
    if (bytes) {
        EXPECT_EQ(*bytes, (std::vector<uint8_t>{0, 0x20, 0, 0, 0, 0, 0, 1}));
    }
}
