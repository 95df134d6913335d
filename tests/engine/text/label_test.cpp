/*
 * Creates labels from a text, a font and optional dimensions, changes one setting after another
 * and compares the content size, lines and layout count with pinned numbers. Sizes come from
 * FontMetrics, so the fixture points that singleton at the packaged font before a label is made. A
 * side given as 0 in the dimensions is measured from the text, any other side is fixed, and most
 * expectations follow from that rule combined with outline, spacing or overflow. The expected
 * numbers build on a line height of 26 at size 22.
 */
#include "engine/text/label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/text/font_metrics.h"
#include "support/engine_fixture.h"
#include "support/geometry_printers.h"
#include "support/log_capture.h"

using engine::Color4B;
using engine::FontMetrics;
using engine::Label;
using engine::LabelOverflow;
using engine::Size;

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Labels measure with the packaged font: TTF labels name its file, system-font names fall back
// to it. The metrics singleton's settings are put back afterwards.
class LabelTest : public testing_support::EngineTest {
  protected:
    // The engine is set up before the metrics are touched, and TearDown goes the opposite way. A
    // missing font stops the test here, before its pinned sizes can fail one by one.
    void SetUp() override {
        EngineTest::SetUp();
        saved_ = fm().defaultFontPath();
        fm().setFontResolver({});
        fm().setDefaultFontPath(kFont);
        ASSERT_EQ(fm().resolvedFontPath(""), kFont) << "fonts-wqy-microhei is missing";
    }
    void TearDown() override {
        fm().setDefaultFontPath(saved_);
        EngineTest::TearDown();
    }
    static FontMetrics& fm() { return FontMetrics::getInstance(); }
    // The default `dims` of zero by zero fixes neither side, so such a label is exactly as large
    // as its text.
    static engine::LabelPtr ttf(const std::string& text, double size = 22, Size dims = {}) {
        return Label::createWithTTF(text, kFont, size, dims);
    }

    std::string saved_;
};

// Pinned numbers of WenQuanYi Micro Hei: a change of font or metrics shows up here.
TEST_F(LabelTest, SizesAreTheMeasuredText) {
    // The 14 full-width characters at size 24 give 14 x 24 = 336. A closing newline adds an empty
    // second line, so "a\n" is 52 high, while empty text has no lines and no size.
    const struct {
        const char* text;
        double fontSize;
        Size size;
        int lines;
    } cases[] = {
        {"Hello", 22, {52, 26}, 1},    {"Hello, 世界!", 22, {114, 26}, 1},
        {"剩余时间", 22, {88, 26}, 1}, {"背包已满，请整理后再领取奖励", 24, {336, 28}, 1},
        {"a\nbb", 22, {26, 52}, 2},    {"a\n", 22, {12, 52}, 2},
        {"", 22, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        const auto label = ttf(c.text, c.fontSize);
        EXPECT_EQ(label->getContentSize(), c.size) << c.text;
        EXPECT_EQ(label->getStringNumLines(), c.lines) << c.text;
    }

    // "Arial" is measured with the packaged font, as the size shows, but the label still reports
    // the name it was given.
    const auto sys = Label::createWithSystemFont("Hello, 世界!", "Arial", 20);
    EXPECT_EQ(sys->getContentSize(), (Size{102, 23}));
    EXPECT_EQ(sys->getLineHeight(), 23);
    EXPECT_EQ(sys->getLabelType(), engine::LabelType::SYSTEM_FONT);
    EXPECT_EQ(sys->getFontName(), "Arial");
    EXPECT_EQ(sys->getFontSize(), 20);
    EXPECT_EQ(std::string(sys->kind()), "Label");
    EXPECT_EQ(sys->describe(), "Hello, 世界!");
    EXPECT_EQ(sys->getAnchorPoint(), (engine::Vec2{0.5, 0.5}));
}

TEST_F(LabelTest, WrapsToTheDimensionsOrTheMaximumLineWidth) {
    // A fixed width is reported as given, not as the widest line: 120 wide and 4 x 26 = 104 high.
    const auto latin = ttf("The quick brown fox jumps over the lazy dog", 22, {120, 0});
    EXPECT_EQ(latin->getLines(),
              (std::vector<std::string>{"The quick", "brown fox", "jumps over", "the lazy dog"}));
    EXPECT_EQ(latin->getContentSize(), (Size{120, 104}));

    // CJK breaks anywhere, but a closing comma never starts a line.
    const auto cjk = ttf("背包已满，请整理后再领取奖励", 22, {100, 0});
    EXPECT_EQ(cjk->getLines(),
              (std::vector<std::string>{"背包已", "满，请整", "理后再领", "取奖励"}));
    EXPECT_EQ(cjk->getContentSize(), (Size{100, 104}));

    // A fixed height is kept whatever the text needs.
    cjk->setDimensions(100, 40);
    EXPECT_EQ(cjk->getContentSize(), (Size{100, 40}));
    EXPECT_EQ(cjk->getStringNumLines(), 4);

    // Without dimensions the maximum line width wraps, and the widest line is the width.
    cjk->setDimensions(0, 0);
    // Four characters make the widest line, hence 4 x 22 = 88 and not 100. With the limit at 0
    // again, all 14 characters stand on one line: 14 x 22 = 308.
    cjk->setMaxLineWidth(100);
    EXPECT_EQ(cjk->getContentSize(), (Size{88, 104}));
    cjk->setMaxLineWidth(0);
    EXPECT_EQ(cjk->getContentSize(), (Size{308, 26}));

    // Breaking without spaces fills each line.
    const auto words = ttf("aa bbbbbbbb cc", 22, {70, 0});
    EXPECT_EQ(words->getLines(), (std::vector<std::string>{"aa", "bbbbb", "bbb cc"}));
    words->setLineBreakWithoutSpace(true);
    // "aa bbb" is 69 wide, and one more b of 13 would pass 70. The second line is 65, so the space
    // after it no longer fits and is dropped at the break.
    EXPECT_EQ(words->getLines(), (std::vector<std::string>{"aa bbb", "bbbbb", "cc"}));
    EXPECT_EQ(words->getLineWidths(), (std::vector<double>{69, 65, 20}));
    EXPECT_EQ(words->getContentSize(), (Size{70, 78}));
}

// An outline of 2 adds 2 on both sides of a measured dimension: 52 + 4 wide and 26 + 4 high.
TEST_F(LabelTest, TtfOutlineGrowsMeasuredSidesOnly) {
    const auto label = ttf("Hello");
    label->enableOutline(Color4B{0, 0, 0, 255}, 2);
    EXPECT_EQ(label->getContentSize(), (Size{56, 30}));
    EXPECT_EQ(label->getOutlineSize(), 2);
    EXPECT_EQ(label->getTTFConfig().outlineSize, 2);

    label->enableOutline(Color4B{0, 0, 0, 255});  // no width given
    // Being enabled and having a width are separate: the effect is on, but size 0 replaces the
    // earlier 2 and the label shrinks back.
    EXPECT_TRUE(label->isOutlineEnabled());
    EXPECT_EQ(label->getOutlineSize(), 0);
    EXPECT_EQ(label->getContentSize(), (Size{52, 26}));

    label->enableOutline(Color4B{255, 0, 0, 255}, 3);
    label->setWidth(100);  // a fixed side stays fixed
    // The height is still measured and grows by 2 x 3 from 26 to 32, while the width stays at the
    // 100 just set.
    EXPECT_EQ(label->getContentSize(), (Size{100, 32}));
    label->disableEffect();
    EXPECT_FALSE(label->isOutlineEnabled());
    EXPECT_EQ(label->getContentSize(), (Size{100, 26}));

    // A system-font label stores the outline size but does not grow by it.
    const auto sys = Label::createWithSystemFont("Hello", "Arial", 22);
    sys->enableOutline(Color4B{0, 0, 0, 255}, 2);
    EXPECT_EQ(sys->getContentSize(), (Size{52, 26}));
    EXPECT_EQ(sys->getOutlineSize(), 2);

    // There is no text to draw a border around, so the outline adds nothing to the zero size.
    const auto empty = ttf("");
    empty->enableOutline(Color4B{0, 0, 0, 255}, 2);
    EXPECT_EQ(empty->getContentSize(), Size{});
}

TEST_F(LabelTest, LayoutIsRedoneOnlyWhenAnInputChanges) {
    const auto label = ttf("Hello");
    // Serves as the baseline. The setters that follow either repeat the current string or font
    // size or change colours and effects that do not affect the measured size.
    const uint64_t layouts = label->getLayoutCount();
    label->setString("Hello");
    label->setTextColor(Color4B{255, 0, 0, 128});
    label->setColor(engine::colors::GREEN);
    label->enableShadow();
    label->enableGlow(Color4B{255, 255, 0, 255});
    label->setFontSize(22);
    EXPECT_EQ(label->getLayoutCount(), layouts);
    EXPECT_EQ(label->getTextColor(), (Color4B{255, 0, 0, 128}));
    EXPECT_EQ(label->getColor(), engine::colors::GREEN);
    EXPECT_EQ(label->getShadowOffset(), (Size{2, -2}));
    EXPECT_EQ(label->getShadowColor(), (Color4B{0, 0, 0, 255}));
    EXPECT_TRUE(label->isGlowEnabled());

    label->setString("Hello, 世界!");
    // Exactly one more layout, and it is already counted before the new size is read.
    EXPECT_EQ(label->getLayoutCount(), layouts + 1);
    EXPECT_EQ(label->getContentSize(), (Size{114, 26}));
    EXPECT_EQ(label->getBoundingBox().size, (Size{114, 26}));  // read through the node, too
    EXPECT_EQ(label->describe(), "Hello, 世界!");
    label->setFontSize(20);
    EXPECT_EQ(label->getContentSize(), (Size{102, 23}));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size{});
}

// Three lines have two gaps, so the height is 3 x line height + 2 x spacing: 78, then 78 + 8 = 86,
// then 90 + 8 = 98 with lines of 30.
TEST_F(LabelTest, LineSpacingAndLineHeight) {
    const auto label = ttf("a\nb\nc");
    EXPECT_EQ(label->getContentSize().height, 78);
    label->setLineSpacing(4);
    EXPECT_EQ(label->getContentSize().height, 86);
    label->setLineHeight(30);
    EXPECT_EQ(label->getLineHeight(), 30);
    EXPECT_EQ(label->getContentSize().height, 98);
    // Zero removes the override, and the font's own 26 applies again.
    label->setLineHeight(0);
    EXPECT_EQ(label->getLineHeight(), 26);
    label->setLineSpacing(-30);  // overlapping lines never give a negative height
    EXPECT_EQ(label->getContentSize().height, 18);
    // 78 - 200 would be -122, so the height is clamped at 0. With -30 the sum was still positive:
    // 78 - 60 = 18.
    label->setLineSpacing(-100);
    EXPECT_EQ(label->getContentSize().height, 0);
}

// Labels share their font's name; past the names the metrics share, each keeps its own, and
// every label still names and measures its font.
TEST_F(LabelTest, FontNamesStayRightBeyondTheSharedOnes) {
    const auto reference = Label::createWithSystemFont("Hello", "", 22);
    std::vector<engine::LabelPtr> labels;
    // Eight names more than the metrics share, so the last labels must take the other path and
    // hold their names themselves.
    const size_t count = FontMetrics::kMaxSharedFontNames + 8;
    for (size_t i = 0; i < count; ++i) {
        labels.push_back(
            Label::createWithSystemFont("Hello", "Face " + std::to_string(i) + " Regular", 22));
    }
    // The first label takes over a name from beyond the shared ones, and the second switches from
    // a system font to a font file. The loop below expects these two exceptions.
    labels.front()->setSystemFontName(labels.back()->getSystemFontName());
    labels.back()->setFontName(labels.back()->getFontName());  // its own copy, named again
    labels[1]->setTTFConfig({kFont, 22});
    for (size_t i = 0; i < count; ++i) {
        const std::string expected = i == 0   ? "Face " + std::to_string(count - 1) + " Regular"
                                     : i == 1 ? std::string(kFont)
                                              : "Face " + std::to_string(i) + " Regular";
        EXPECT_EQ(labels[i]->getFontName(), expected) << i;
        EXPECT_EQ(labels[i]->getTTFConfig().fontFilePath, expected) << i;
        // The made-up faces all fall back to the packaged font, so each label must be as large as
        // the one without a font name.
        EXPECT_EQ(labels[i]->getContentSize(), reference->getContentSize()) << i;
    }
}

TEST_F(LabelTest, OverflowResizeHeightAndShrink) {
    const auto tall = ttf("The quick brown fox jumps over the lazy dog", 22, {120, 10});
    EXPECT_EQ(tall->getContentSize(), (Size{120, 10}));
    // With RESIZE_HEIGHT the computed height is also written into the dimensions: four lines give
    // 104, and the shorter text brings it down to 26 again.
    tall->setOverflow(LabelOverflow::RESIZE_HEIGHT);
    EXPECT_EQ(tall->getContentSize(), (Size{120, 104}));
    EXPECT_EQ(tall->getDimensions(), (Size{120, 104}));
    tall->setString("The quick");
    EXPECT_EQ(tall->getContentSize(), (Size{120, 26}));

    // The text is 114 wide at 22, so in a box 60 wide it needs two lines, 52 high, which is more
    // than the box's 26.
    const auto box = ttf("Hello, 世界!", 22, {60, 26});
    EXPECT_EQ(box->getStringNumLines(), 2);
    box->setOverflow(LabelOverflow::SHRINK);
    // At size 12 the text is 60 wide and fits on one line. Only the rendering size changes;
    // getFontSize keeps the 22 that was asked for, which is what NONE returns to.
    EXPECT_EQ(box->getRenderingFontSize(), 12);
    EXPECT_EQ(box->getFontSize(), 22);
    EXPECT_EQ(box->getStringNumLines(), 1);
    EXPECT_EQ(box->getLineWidths(), std::vector<double>{60});
    EXPECT_EQ(box->getContentSize(), (Size{60, 26}));
    box->setOverflow(LabelOverflow::NONE);
    EXPECT_EQ(box->getRenderingFontSize(), 22);
}

TEST_F(LabelTest, AnEmptiedLabelKeepsOnlyItsFixedSides) {
    struct Case {
        Size dims;
        LabelOverflow overflow;
        Size size;
    };
    // A fixed side outlives the text, even with an outline set. RESIZE_HEIGHT differs: its height
    // follows the text, so no lines give 0 in place of the 10 it started with.
    for (const Case& c : {Case{{120, 40}, LabelOverflow::NONE, {120, 40}},
                          Case{{120, 0}, LabelOverflow::NONE, {120, 0}},
                          Case{{60, 26}, LabelOverflow::SHRINK, {60, 26}},
                          Case{{120, 10}, LabelOverflow::RESIZE_HEIGHT, {120, 0}}}) {
        const auto label = ttf("Hello, 世界!", 22, c.dims);
        label->setOverflow(c.overflow);
        label->enableOutline(Color4B{0, 0, 0, 255}, 2);
        label->setString("");
        EXPECT_EQ(label->getContentSize(), c.size);
        EXPECT_EQ(label->getStringNumLines(), 0);
        EXPECT_TRUE(label->getLineWidths().empty());
        EXPECT_EQ(label->getRenderingFontSize(), 22);  // a shrunk size goes with its text
        label->setString("Hi");
        EXPECT_EQ(label->getStringNumLines(), 1);
    }
}

TEST_F(LabelTest, BadSettingsAreLoggedAndIgnored) {
    testing_support::LogCapture log;
    // Size 0 is refused already at creation, and the default size takes its place.
    const auto label = ttf("Hello", 0);
    EXPECT_EQ(label->getFontSize(), Label::kDefaultFontSize);
    for (double bad : {-3.0, 5000.0, std::nan("")})
        label->setFontSize(bad);
    EXPECT_EQ(label->getFontSize(), Label::kDefaultFontSize);
    // Each side is judged by itself: -5 becomes 0, while the height of 10 is kept.
    label->setDimensions(-5, 10);
    EXPECT_EQ(label->getDimensions(), (Size{0, 10}));
    // One error for the size at creation, three for the sizes in the loop and one for the negative
    // width.
    EXPECT_EQ(log.errors().size(), 5u);

    // A font configuration round-trips, outline included.
    engine::TTFConfig config = label->getTTFConfig();
    config.fontSize = 22;
    config.outlineSize = 1;
    label->setTTFConfig(config);
    // Frees the height that was fixed at 10 above. The outline of 1 then gives 52 + 2 by 26 + 2.
    label->setDimensions(0, 0);
    EXPECT_EQ(label->getContentSize(), (Size{54, 28}));
    EXPECT_EQ(label->getTTFConfig().fontFilePath, kFont);
    const auto fromConfig = Label::createWithTTF(config, "Hello");
    EXPECT_EQ(fromConfig->getContentSize(), (Size{54, 28}));

    const auto empty = Label::create();
    EXPECT_EQ(empty->getContentSize(), Size{});
    empty->setString("Hello");
    EXPECT_EQ(empty->getContentSize(), (Size{27, 14}));  // default size 12
}

}  // namespace
