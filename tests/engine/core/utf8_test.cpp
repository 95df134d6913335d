/*
 * Checks the UTF-8 helpers on well-formed, broken and boundary input. One parameterised test sends
 * a table of texts through splitting, decoding, counting and validation and demands that the
 * results agree; separate tests cover encoding. Broken input is kept, not skipped: in the table
 * each bad byte becomes a part of its own and decodes to one U+FFFD.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/utf8.h"

namespace {

using engine::decodeUtf8;
using engine::encodeUtf8;
using engine::splitUtf8;
using engine::utf8Length;

// One input with what each helper must return for it. valid defaults to false, so the broken cases
// leave it out and the well-formed ones end in true.
struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> parts;
    std::u32string decoded;
    bool valid = false;
};

class Utf8Split : public testing::TestWithParam<SplitCase> {};

// Splitting, decoding and counting must agree entry for entry, and no byte may be lost.
TEST_P(Utf8Split, SplitsDecodesAndCountsAlike) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(splitUtf8(c.text), c.parts);
    EXPECT_EQ(decodeUtf8(c.text), c.decoded);
    EXPECT_EQ(utf8Length(c.text), c.parts.size());
    EXPECT_EQ(engine::isValidUtf8(c.text), c.valid);
    // The parts must add up to the input byte for byte, which fails if splitting drops a bad byte
    // or swaps it for a replacement character.
    std::string joined;
    for (const auto& p : splitUtf8(c.text))
        joined += p;
    EXPECT_EQ(joined, c.text);
}

// Some literals are written in two pieces because a hex escape swallows every hex digit that
// follows, so "\xFFb" would not be FF and then b. In Truncated, E4 B8 opens a three-byte sequence
// that the a cannot finish, giving the parts E4, B8 and a, a length of 3. EmbeddedNul passes
// lengths because a bare literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Split,
    testing::Values(
        SplitCase{"Empty", "", {}, U"", true},
        SplitCase{"Mixed", "a中😀é", {"a", "中", "😀", "é"}, U"a中😀é", true},
        SplitCase{"LoneByte",
                  "a\xFF"
                  "b",
                  {"a", "\xFF", "b"},
                  U"a\uFFFDb"},
        SplitCase{"Truncated",
                  "\xE4\xB8"
                  "a",
                  {"\xE4", "\xB8", "a"},
                  U"\uFFFD\uFFFDa"},
        SplitCase{"TruncatedAtEnd",
                  "x\xF0\x9F\x98",
                  {"x", "\xF0", "\x9F", "\x98"},
                  U"x\uFFFD\uFFFD\uFFFD"},
        SplitCase{"Overlong",
                  "\xC0\xAF\xE0\x80\xAF",
                  {"\xC0", "\xAF", "\xE0", "\x80", "\xAF"},
                  U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        SplitCase{"Surrogate", "\xED\xA0\x80", {"\xED", "\xA0", "\x80"}, U"\uFFFD\uFFFD\uFFFD"},
        SplitCase{"AboveUnicode",
                  "\xF4\x90\x80\x80",
                  {"\xF4", "\x90", "\x80", "\x80"},
                  U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        SplitCase{"HighestAndReplacement",
                  "\xF4\x8F\xBF\xBF\xEF\xBF\xBD",
                  {"\xF4\x8F\xBF\xBF", "\xEF\xBF\xBD"},
                  U"\U0010FFFF\uFFFD",
                  true},
        SplitCase{"EmbeddedNul",
                  std::string("a\0b", 3),
                  {"a", std::string(1, '\0'), "b"},
                  std::u32string(U"a\0b", 3),
                  true}),
    [](const testing::TestParamInfo<SplitCase>& p) { return p.param.name; });

TEST(Utf8Encode, RoundTripsAtEveryLengthBoundary) {
    // The lowest and highest code point of each encoded length: 0x7F is the last to fit one byte
    // and 0x80 the first to need two.
    const std::pair<char32_t, size_t> cases[] = {{0x00, 1},    {0x7F, 1},    {0x80, 2},
                                                 {0x7FF, 2},   {0x800, 3},   {0xFFFF, 3},
                                                 {0x10000, 4}, {0x10FFFF, 4}};
    for (const auto& [cp, length] : cases) {
        const std::string bytes = encodeUtf8(cp);
        EXPECT_EQ(bytes.size(), length) << std::hex << static_cast<unsigned>(cp);
        // For code point 0 this expects a string of one NUL, not an empty one.
        EXPECT_EQ(decodeUtf8(bytes), std::u32string(1, cp))
            << std::hex << static_cast<unsigned>(cp);
    }
    EXPECT_EQ(encodeUtf8(U'中'), "中");
}

TEST(Utf8Encode, UnencodableValuesBecomeReplacement) {
    // D800 and DFFF are the ends of the surrogate range and 110000 is one past the last code
    // point; EF BF BD is the encoding of U+FFFD.
    EXPECT_EQ(encodeUtf8(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(encodeUtf8(0xDFFF), "\xEF\xBF\xBD");
    EXPECT_EQ(encodeUtf8(0x110000), "\xEF\xBF\xBD");
}

}  // namespace
