/*
 * Exercises SizedLabel, which renders its font at 22 and reaches a requested size by scaling the
 * node. A size given to createWithTTF, setTTFConfig or setFontSize turns into a factor that
 * getScale and getConstScale both report, while getFontSize stays at 22. The tests then compare
 * the displayed size and the bounding box with what the engine's own getters return.
 */
#include "base/label_sizing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/engine_fixture.h"

using base::SizedLabel;

namespace {

class LabelSizingTest : public testing_support::EngineTest {};

constexpr const char* kFont = "fonts/SimHei.ttf";

TEST_F(LabelSizingTest, ScaleIsTheSizeOver22CutToTwoDecimals) {
    const double sizes[] = {16, 18, 20, 22, 24, 25, 26, 28, 30};
    // The quotient is cut, not rounded: 16 / 22 is 0.727 and gives 0.72, and 25 / 22 is 1.136 and
    // gives 1.13, where rounding would give 1.14.
    const double scales[] = {0.72, 0.81, 0.9, 1, 1.09, 1.13, 1.18, 1.27, 1.36};
    for (size_t i = 0; i < std::size(sizes); ++i) {
        SCOPED_TRACE(sizes[i]);
        EXPECT_DOUBLE_EQ(base::labelScaleForSize(sizes[i]), scales[i]);
        auto label = SizedLabel::createWithTTF("等级 Lv.12", kFont, sizes[i]);
        EXPECT_EQ(label->getFontSize(), 22);
        EXPECT_DOUBLE_EQ(label->getScale(), scales[i]);
        EXPECT_DOUBLE_EQ(label->getConstScale(), scales[i]);

        // The displayed size is the size measured at 22, scaled and rounded up.
        const engine::Size at22 = label->getEngineContentSize();
        const engine::Size shown = label->getContentSize();
        // The small subtraction keeps a product that lands a hair above a whole number, through
        // floating-point error, from being rounded up to the next one.
        EXPECT_EQ(shown.width, std::ceil(at22.width * scales[i] - 1e-9));
        EXPECT_EQ(shown.height, std::ceil(at22.height * scales[i] - 1e-9));
        EXPECT_EQ(base::displayedContentSize(*label), shown);
    }
}

TEST_F(LabelSizingTest, A100WideTextAt20Reports90AndSize22ReportsTheEngineSizeRoundedUp) {
    auto label = SizedLabel::createWithTTF("x", kFont, 20);
    label->setDimensions(100, 30);  // a box of 100 x 30 at 22
    // The factor for 20 is 0.9, so 100 x 30 is reported as 90 x 27.
    EXPECT_EQ(label->getContentSize(), engine::Size(90, 27));

    auto plain = SizedLabel::createWithTTF("x", kFont, 22);
    plain->setDimensions(10.2, 20.01);
    EXPECT_EQ(plain->getScale(), 1);
    // At scale one the rounding up still applies: 10.2 becomes 11 and 20.01 becomes 21.
    EXPECT_EQ(plain->getContentSize(), engine::Size(11, 21));
}

TEST_F(LabelSizingTest, WithoutASizeTheEngineDefaultStaysAtScaleOne) {
    auto label = SizedLabel::createWithTTF("text", kFont);
    EXPECT_EQ(label->getFontSize(), engine::Label::kDefaultFontSize);
    EXPECT_EQ(label->getScale(), 1);
    // A label made with a font but no size still has a const scale, of 1. One made by create() has
    // none, and its getter falls back to 1.
    EXPECT_TRUE(label->hasConstScale());

    auto empty = SizedLabel::create();
    EXPECT_FALSE(empty->hasConstScale());
    EXPECT_EQ(empty->getConstScale(), 1);
}

TEST_F(LabelSizingTest, FontConfigurationIsAppliedAt22AndScaledForItsSize) {
    auto label = SizedLabel::create();
    engine::TTFConfig config;
    config.fontFilePath = kFont;
    config.fontSize = 0;  // no size
    label->setTTFConfig(config);
    EXPECT_EQ(label->getFontSize(), 22);
    EXPECT_EQ(label->getConstScale(), 1);

    config.fontSize = 26;
    config.outlineSize = 2;
    label->setTTFConfig(config);
    EXPECT_EQ(label->getFontSize(), 22);
    EXPECT_EQ(label->getOutlineSize(), 2);
    EXPECT_DOUBLE_EQ(label->getScale(), 1.18);

    auto made = SizedLabel::createWithTTF(config, "text");
    EXPECT_EQ(made->getString(), "text");
    EXPECT_EQ(made->getFontSize(), 22);
    EXPECT_DOUBLE_EQ(made->getConstScale(), 1.18);
}

// A size set later is a new configuration: rendered at 22 and scaled for it, never scaled twice.
TEST_F(LabelSizingTest, ANewFontSizeIsRenderedAt22AndScaledForItself) {
    auto label = SizedLabel::createWithTTF("12/30", kFont, 16);
    label->setFontSize(20);
    EXPECT_EQ(label->getFontSize(), 22);
    // The factor is worked out afresh from 20. Multiplied onto the earlier 0.72 for size 16, it
    // would come to 0.648.
    EXPECT_DOUBLE_EQ(label->getScale(), 0.9);
    EXPECT_DOUBLE_EQ(label->getConstScale(), 0.9);
    label->setFontSize(0);  // not a size: nothing changes
    EXPECT_EQ(label->getFontSize(), 22);
    EXPECT_DOUBLE_EQ(label->getScale(), 0.9);
}

TEST_F(LabelSizingTest, BoundingBoxRoundsItsCornerUpAndKeepsItsSides) {
    auto label = SizedLabel::createWithTTF("text", kFont, 20);
    label->setPosition(10.3, 5.01);
    // The qualified call skips SizedLabel's override and gives the engine's unrounded box to
    // compare with.
    const engine::Rect engineBox = label->Label::getBoundingBox();
    const engine::Rect box = label->getBoundingBox();
    EXPECT_EQ(box.origin.x, std::ceil(engineBox.origin.x));
    EXPECT_EQ(box.origin.y, std::ceil(engineBox.origin.y));
    EXPECT_EQ(box.size, engineBox.size);
}

}  // namespace
