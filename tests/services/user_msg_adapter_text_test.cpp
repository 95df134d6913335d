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

// Only decimal texts are numbers for the integer letters (docs/protocol.md): no hexadecimal,
// one sign at most.
TEST(UserMsgAdapterText, OnlyDecimalTextsAreNumbersForIntegerLetters) {
    testing_support::LogCapture log;
    EXPECT_FALSE(written('H', Value("0x10")));
    EXPECT_FALSE(written('h', Value("+-5")));
    EXPECT_EQ(written('H', Value("16")), (std::vector<uint8_t>{0, 16}));
}

// A whole decimal text beyond 2^53 is written exactly: nothing is rounded to fit.
TEST(UserMsgAdapterText, AWholeDecimalTextIsWrittenExactlyOrRefused) {
    testing_support::LogCapture log;
    const auto bytes = written('l', Value("9007199254740993.0"));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{0, 0x20, 0, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(written('I', Value("3.5")));
}
