/*
 * Measures texts through the FontMetrics singleton and compares the results with pinned numbers,
 * with sums of character widths or with each other. A test picks its fonts through a resolver, the
 * default path or neither, asks for widths, line metrics or a laid-out TextBlock, and in many
 * cases then counts the logged errors. The singleton outlives each test, so its resolver, default
 * path and caches are state that the tests share. The parameterised suite at the end runs one
 * wrapping check over a table of texts.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/utf8.h"
#include "engine/text/font_metrics.h"
#include "support/log_capture.h"

namespace {

using engine::FontMetrics;
using engine::TextBlock;

constexpr const char* kPackagedFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Every test measures with the packaged font and no resolver; the singleton's settings are
// put back afterwards.
class FontMetricsTest : public testing::Test {
  protected:
    // The old path is read before it is overwritten. If the ASSERT fails, gtest skips the test
    // body but still runs TearDown, so the saved path is put back in that case too.
    void SetUp() override {
        saved_ = fm.defaultFontPath();
        fm.setFontResolver({});
        fm.setDefaultFontPath(kPackagedFont);
        ASSERT_EQ(fm.resolvedFontPath(""), kPackagedFont) << "fonts-wqy-microhei is missing";
    }
    void TearDown() override {
        fm.setFontResolver({});
        fm.setDefaultFontPath(saved_);
    }

    // The empty font name stands for the default font, so these widths depend on what
    // setDefaultFontPath was last given.
    double width(std::string_view text, double size = 22) { return fm.textWidth("", size, text); }

    FontMetrics& fm = FontMetrics::getInstance();
    std::string saved_;
};

// Pinned numbers of WenQuanYi Micro Hei under this FreeType: a change of font, hinting or
// rounding shows up here first.
TEST_F(FontMetricsTest, PackagedFontMeasuresPinnedNumbers) {
    struct Case {
        double size;
        const char* text;
        double width;
    };
    // At size 22 an ideograph is 22 wide, so "Hello, 世界!" is 52 for "Hello", 44 for the two
    // ideographs and 18 for comma, space and exclamation mark: 114. The 22.5 row gives 53 against
    // 52, which shows that a fractional size is not cut down to 22.
    const Case cases[] = {
        {22, "i", 6},
        {22, "a", 12},
        {22, "啊", 22},
        {22, "Hello", 52},
        {22, "Hello, 世界!", 114},
        {20, "Hello, 世界!", 102},
        {24, "世界", 48},
        {11, "Hello", 26},
        {22.5, "Hello", 53},
        {22, "剩余时间: 12 秒 The quick brown fox 跳过懒狗", 454},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(width(c.text, c.size), c.width) << c.text << " at " << c.size;
    }

    // The line height is a number of its own, not the ascender minus the descender: 21 + 6 would
    // be 27, while 26 is expected. The descender is negative because it lies below the baseline.
    const engine::LineMetrics at22 = fm.lineMetrics("", 22);
    EXPECT_EQ(at22.ascender, 21);
    EXPECT_EQ(at22.descender, -6);
    EXPECT_EQ(at22.lineHeight, 26);
    EXPECT_EQ(fm.lineMetrics("", 20).lineHeight, 23);
}

TEST_F(FontMetricsTest, IdeographIsWiderThanLatinI) {
    EXPECT_GT(fm.glyphWidth("", 22, U'中'), fm.glyphWidth("", 22, U'i'));
    EXPECT_GT(width("中"), width("i"));
}

// No kerning: a text measures as the sum of its characters, for pairs a kerning table would
// tighten as well.
TEST_F(FontMetricsTest, WidthIsTheSumOfItsCharacters) {
    for (const char* text : {"ab", "AV", "To", "Wa", "世界", "a世", "1,000", "x\xFFy"}) {
        double sum = 0;
        // The invalid byte in the last text takes the same path, so decodeUtf8 and textWidth must
        // agree on how many characters it stands for.
        for (const char32_t cp : engine::decodeUtf8(text))
            sum += fm.glyphWidth("", 22, cp);
        EXPECT_EQ(width(text), sum) << text;
    }
    EXPECT_EQ(width("ab"), width("a") + width("b"));
}

// The second call may be answered from the text cache, while the call after clearCaches has to
// measure anew. All of them must give the same width.
TEST_F(FontMetricsTest, RepeatedAndClearedMeasurementsAgree) {
    const char* text = "剩余时间: 12 秒";
    const double first = width(text);
    EXPECT_EQ(width(text), first);
    fm.clearCaches();
    EXPECT_EQ(fm.cachedTextCount(), 0u);
    EXPECT_EQ(width(text), first);
}

TEST_F(FontMetricsTest, TextCacheStaysBounded) {
    const size_t cap = FontMetrics::kTextCacheCapacity;
    // Every label is a different text, so 50 more are measured than the cache may hold, and a
    // count of exactly `cap` means that older entries were dropped.
    for (size_t i = 0; i < cap + 50; ++i)
        width("label " + std::to_string(i));
    EXPECT_EQ(fm.cachedTextCount(), cap);
    // Evicted and kept entries still measure the same.
    EXPECT_EQ(width("label 0"), width("label ") + width("0"));
    // cap + 49 is the last number the loop used. The expected width is put together from two
    // shorter texts, so a wrong entry for the whole label is not compared with itself.
    EXPECT_EQ(width("label " + std::to_string(cap + 49)),
              width("label ") + width(std::to_string(cap + 49)));
}

// The same text under two font names or sizes must not share a cache entry.
TEST_F(FontMetricsTest, CacheKeepsSizesAndFontsApart) {
    // An empty result means that the resolver knows no file for the name. "missing" gets a path
    // that cannot be loaded, so it ends at the default font and measures 52 as well.
    fm.setFontResolver([](const std::string& name) {
        return name == "missing" ? std::string("/nonexistent/x.ttf") : std::string();
    });
    testing_support::LogCapture cap;
    EXPECT_EQ(fm.textWidth("", 22, "Hello"), 52);
    EXPECT_EQ(fm.textWidth("", 20, "Hello"), 47);
    EXPECT_EQ(fm.textWidth("missing", 22, "Hello"), 52);
    // "Hello" at 22 has just been measured as 52 under the same empty name, so a new default path
    // must not be answered with that older width.
    fm.setDefaultFontPath("/nonexistent/default.ttc");
    EXPECT_EQ(fm.textWidth("", 22, "Hello"), 55);  // approximation: 5 x 11
}

TEST_F(FontMetricsTest, WidthScalesAboutLinearlyWithSize) {
    const char* text = "剩余时间: 12 秒 The quick brown fox 跳过懒狗";
    const double base = width(text, 22);
    for (const double size : {11.0, 16.0, 30.0, 44.0, 88.0}) {
        // Widths do not scale exactly: "Hello" is 52 at 22 and 47 at 20, where plain scaling gives
        // 47.27. For this text, 454 at 22, size 11 should give 227, and 6 percent allows about
        // 13.6 either way.
        const double expected = base * size / 22;
        EXPECT_NEAR(width(text, size), expected, expected * 0.06) << size;
    }
}

// textWidth does not split lines. "ab\ncd" measures like "abcd", not like its widest line, which
// is what layoutText reports.
TEST_F(FontMetricsTest, NewlinesAndCarriageReturnsMeasureNothing) {
    EXPECT_EQ(width("ab\ncd"), width("abcd"));
    EXPECT_EQ(width("ab\r\n"), width("ab"));
    EXPECT_EQ(fm.glyphWidth("", 22, U'\n'), 0);
}

TEST_F(FontMetricsTest, UnknownFontNamesMeasureWithTheDefault) {
    testing_support::LogCapture cap;
    const double expected = width("Hello, 世界!");
    // No resolver is set here, so a name that looks like a path is not opened as one either:
    // resolvedFontPath still gives the packaged file.
    for (const char* name : {"Arial", "fonts/FZY4JW.TTF", "", "../../etc/passwd/"}) {
        EXPECT_EQ(fm.textWidth(name, 22, "Hello, 世界!"), expected) << name;
        EXPECT_EQ(fm.resolvedFontPath(name), kPackagedFont) << name;
    }
    EXPECT_TRUE(cap.errors().empty());  // a name with no file of its own is not an error
}

TEST_F(FontMetricsTest, ResolverMapsNamesToFiles) {
    std::vector<std::string> asked;
    // The lambda refers to a local of this test, so it must not be called once the body has ended.
    // TearDown replaces it before another test measures.
    fm.setFontResolver([&asked](const std::string& name) {
        asked.push_back(name);
        return name == "fonts/FZY4JW.TTF" ? std::string(kPackagedFont) : std::string();
    });
    EXPECT_EQ(fm.resolvedFontPath("fonts/FZY4JW.TTF"), kPackagedFont);
    EXPECT_EQ(fm.textWidth("fonts/FZY4JW.TTF", 22, "Hello"), 52);
    EXPECT_EQ(fm.textWidth("Arial", 22, "Hello"), 52);
    // The expected width is measured under the empty name, yet `asked` holds no empty entry below:
    // the default font is used without asking the resolver.
    EXPECT_EQ(fm.textWidth("Arial", 22, "Hello!"), width("Hello!"));
    // Each name is resolved once, not per measurement.
    EXPECT_EQ(asked, (std::vector<std::string>{"fonts/FZY4JW.TTF", "Arial"}));
}

TEST_F(FontMetricsTest, UnloadableResolvedFontFallsBackToTheDefaultWithOneError) {
    // The process id keeps test processes that run at the same time from writing to the same file.
    const auto junk = std::filesystem::temp_directory_path() /
                      ("font_metrics_junk_" + std::to_string(::getpid()) + ".ttf");
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before a font is loaded from it.
    std::ofstream(junk) << "this is not a font";
    fm.setFontResolver([&junk](const std::string& name) {
        if (name == "junk") return junk.string();
        if (name == "gone") return std::string("/nonexistent/gone.ttf");
        // Reached for "throws" only. The exception has to be caught inside the metrics and logged,
        // because the measuring calls below expect ordinary numbers.
        throw std::runtime_error("resolver bug");
    });
    testing_support::LogCapture cap;
    for (const char* name : {"junk", "gone", "throws"}) {
        EXPECT_EQ(fm.textWidth(name, 22, "Hello"), 52) << name;
        EXPECT_EQ(fm.textWidth(name, 20, "Hello"), 47) << name;
        EXPECT_EQ(fm.lineMetrics(name, 22).lineHeight, 26) << name;
        EXPECT_EQ(fm.resolvedFontPath(name), kPackagedFont) << name;
    }
    // Four calls were made for each name, at two sizes, but a name's failure is reported once. The
    // errors stand in the order of the loop above.
    ASSERT_EQ(cap.errors().size(), 3u);
    EXPECT_NE(cap.errors()[0].find("junk"), std::string::npos);
    EXPECT_NE(cap.errors()[1].find("/nonexistent/gone.ttf"), std::string::npos);
    EXPECT_NE(cap.errors()[2].find("resolver bug"), std::string::npos);
    std::filesystem::remove(junk);
}

TEST_F(FontMetricsTest, WithoutAnyFontSizesAreApproximatedAfterOneError) {
    testing_support::LogCapture cap;
    fm.setDefaultFontPath("/nonexistent/default.ttc");
    // Without a font a Latin letter counts as half the size and an ideograph as the full size, so
    // this text is 44 wide at 22.
    EXPECT_EQ(fm.textWidth("", 22, "ab世"), 11 + 11 + 22);
    EXPECT_EQ(fm.textWidth("Arial", 20, "a啊"), 10 + 20);
    EXPECT_EQ(fm.glyphWidth("", 30, U'x'), 15);
    // The approximate line height is 1.2 times the size: 20 gives 24, and the two lines at size 10
    // below give 2 x 12.
    const engine::LineMetrics lm = fm.lineMetrics("", 20);
    EXPECT_DOUBLE_EQ(lm.lineHeight, 24);
    EXPECT_DOUBLE_EQ(lm.ascender - lm.descender, 24);
    // "aaaa" is 4 x 5 = 20 and just fits, since a line may be as wide as the maximum. The space at
    // the break is dropped.
    const TextBlock block = fm.layoutText("", 10, "aaaa bb", 20);
    EXPECT_EQ(block.lines, (std::vector<std::string>{"aaaa", "bb"}));
    EXPECT_DOUBLE_EQ(block.height, 24);
    EXPECT_EQ(fm.resolvedFontPath(""), "");
    ASSERT_EQ(cap.errors().size(), 1u);
    EXPECT_NE(cap.errors()[0].find("/nonexistent/default.ttc"), std::string::npos);
}

TEST_F(FontMetricsTest, UnusableSizesMeasureZeroAndAreLoggedOnce) {
    testing_support::LogCapture cap;
    const double bad[] = {0, -4, 0.5, 1e6, std::nan(""), std::numeric_limits<double>::infinity()};
    // The second round must add no errors: 48 calls, six sizes, six messages. NaN is the delicate
    // one, because it is unequal to itself and a plain comparison with the sizes already reported
    // would miss it.
    for (int round = 0; round < 2; ++round) {
        for (const double size : bad) {
            EXPECT_EQ(fm.textWidth("", size, "Hello"), 0);
            EXPECT_EQ(fm.glyphWidth("", size, U'中'), 0);
            EXPECT_EQ(fm.lineMetrics("", size).lineHeight, 0);
            // Text is still split at its newlines, so a caller gets its lines back even though
            // they have no height.
            const TextBlock block = fm.layoutText("", size, "ab\ncd", 10);
            EXPECT_EQ(block.lines, (std::vector<std::string>{"ab", "cd"}));
            EXPECT_EQ(block.height, 0);
        }
    }
    EXPECT_EQ(cap.errors().size(), std::size(bad));
}

TEST_F(FontMetricsTest, InvalidUtf8MeasuresAsReplacementAndIsLogged) {
    testing_support::LogCapture cap;
    // The literal is split because "\xFFb" would be read as one hex escape. Only the invalid text
    // is logged; a real U+FFFD in the input is ordinary text.
    EXPECT_EQ(width("a\xFF"
                    "b"),
              width("a\uFFFD"
                    "b"));
    EXPECT_EQ(cap.errors().size(), 1u);
    // An ideograph cut off after two of its three bytes. Each leftover byte measures as one
    // replacement character, hence the factor 2 below.
    const TextBlock block = fm.layoutText("", 22, "a\xE4\xB8");
    EXPECT_EQ(block.lines, (std::vector<std::string>{"a\xE4\xB8"}));  // bytes kept as given
    EXPECT_EQ(block.width, width("a") + 2 * width("\uFFFD"));
    EXPECT_EQ(cap.errors().size(), 2u);
}

TEST_F(FontMetricsTest, LayoutSplitsLinesAndStacksLineHeights) {
    const double lh = fm.lineMetrics("", 22).lineHeight;
    // A maximum width of 0 means no wrapping, and 4 is the spacing between lines. Three lines have
    // two gaps, so the height is 3 x 26 + 2 x 4 = 86. The closing newline opens an empty third
    // line, and the carriage return is dropped.
    const TextBlock block = fm.layoutText("", 22, "ab\n世界你好\r\n", 0, 4);
    EXPECT_EQ(block.lines, (std::vector<std::string>{"ab", "世界你好", ""}));
    EXPECT_EQ(block.lineWidths, (std::vector<double>{width("ab"), width("世界你好"), 0}));
    EXPECT_EQ(block.width, width("世界你好"));
    EXPECT_EQ(block.height, 3 * lh + 2 * 4);

    const TextBlock newline = fm.layoutText("", 22, "\n");
    EXPECT_EQ(newline.lines, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(newline.height, 2 * lh);
}

// Empty text has no lines at all, unlike "\n", which has two empty ones with full height. The line
// spacing of 5 must not show up either.
TEST_F(FontMetricsTest, EmptyTextMeasuresNothing) {
    EXPECT_EQ(width(""), 0);
    for (const double maxWidth : {0.0, 100.0}) {
        const TextBlock block = fm.layoutText("", 22, "", maxWidth, 5);
        EXPECT_TRUE(block.lines.empty());
        EXPECT_EQ(block.width, 0);
        EXPECT_EQ(block.height, 0);
    }
}

struct WrapCase {
    // Becomes part of the gtest test name, so it has to be unique and made of letters and digits.
    const char* name;
    const char* text;
    const char* widthOf;  // the line is as wide as this text at size 22, plus `extra`
    // Lets a case allow slightly more than the measured text. The narrow case needs it, because an
    // empty `widthOf` alone gives 0, which would turn wrapping off.
    double extra;
    std::vector<std::string> lines;
};

class FontMetricsWrap : public FontMetricsTest, public testing::WithParamInterface<WrapCase> {};

TEST_P(FontMetricsWrap, BreaksLinesWhereExpected) {
    const WrapCase& c = GetParam();
    const double maxWidth = width(c.widthOf) + c.extra;
    const TextBlock block = fm.layoutText("", 22, c.text, maxWidth);
    EXPECT_EQ(block.lines, c.lines);
    // Fatal on purpose: the loop indexes lineWidths by the number of lines.
    ASSERT_EQ(block.lineWidths.size(), block.lines.size());
    double widest = 0;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        EXPECT_EQ(block.lineWidths[i], width(block.lines[i])) << block.lines[i];
        // A character wider than the maximum still gets a line to itself, as in the case with a
        // maximum of 1, so single characters are exempt from the limit.
        if (engine::utf8Length(block.lines[i]) > 1) {
            EXPECT_LE(block.lineWidths[i], maxWidth);
        }
        widest = std::max(widest, block.lineWidths[i]);
    }
    EXPECT_EQ(block.width, widest);
    EXPECT_EQ(block.height, static_cast<double>(block.lines.size()) * 26);
}

// In the colon case four ideographs fit, but the colon would then start the second line, so the
// fourth ideograph moves down with it. Outer spaces stay when the whole text fits, while a text
// that has to wrap loses the spaces at its end.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontMetricsWrap,
    testing::Values(
        WrapCase{"WordsAtSpaces", "hello world foo", "hello world", 0, {"hello world", "foo"}},
        WrapCase{"SpacesAtBreakDropped", "hello   world", "hello w", 0, {"hello", "world"}},
        WrapCase{"IdeographsAnywhere", "中文字符测试", "中文字", 1, {"中文字", "符测试"}},
        WrapCase{"LongWordByCharacters", "aaaaaaaaaa", "aaaa", 0, {"aaaa", "aaaa", "aa"}},
        WrapCase{
            "LongWordStartsItsOwnLine", "hi aaaaaaaaaa", "aaaa", 0, {"hi", "aaaa", "aaaa", "aa"}},
        WrapCase{"MixedScripts", "ok中文ok", "ok中", 0, {"ok中", "文ok"}},
        WrapCase{"SpaceBeforeNumber", "剩余时间: 12 秒", "剩余时间: ", 0, {"剩余时间:", "12 秒"}},
        WrapCase{
            "ColonNeverStartsALine", "剩余时间: 12 秒", "剩余时间", 0, {"剩余时", "间: 12 秒"}},
        WrapCase{"CommaNeverStartsALine", "你好，世界", "你好", 0, {"你", "好，", "世界"}},
        WrapCase{"OpeningBracketNeverEndsALine", "买了《书》", "买了《书", 0, {"买了", "《书》"}},
        WrapCase{"NarrowerThanOneCharacter", "ab中", "", 1, {"a", "b", "中"}},
        WrapCase{"FittingTextUnchanged",
                 "  indented text  ",
                 "  indented text  ",
                 0,
                 {"  indented text  "}},
        WrapCase{"ParagraphsWrapApart", "aa aa\n\naa", "aa", 0, {"aa", "aa", "", "aa"}},
        WrapCase{"TrailingSpacesOfLastLine", "aa bb   ", "aa bb", 0, {"aa bb"}}),
    [](const testing::TestParamInfo<WrapCase>& p) { return p.param.name; });

}  // namespace
