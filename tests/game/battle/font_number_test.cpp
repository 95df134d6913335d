/*
 * Checks how a number becomes a label of digit glyphs: its sign, its font's atlas, cell size and
 * scale. The fixture writes the atlas images first, because the labels made by SkillAct load them
 * from the writable path. The tests then go from single labels through the limits of the input to
 * the countdown, which is such a label with the seconds sign as its child and is also checked in
 * the dumped screen tree.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/screen_dump.h"
#include "game/battle/skill_act.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"
#include "support/skeleton_files.h"

namespace {

using game::SkillAct;

// The nine digit atlases and the seconds sign as images of the writable path.
class FontNumberTest : public testing_support::ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        for (int font = 1; font <= 9; ++font)
            testing_support::writePng(writableDir() / "resource/num" /
                                      ("no" + std::to_string(font) + ".png"));
        testing_support::writePng(writableDir() / "resource/txt/miao.png");
    }
};

TEST_F(FontNumberTest, NumbersCarryTheirSignGlyphFontAndScale) {
    struct Case {
        int64_t value;
        int font;
        bool plain;
        const char* text;
        double scale;
        int cellW, cellH;
        char start;
    };
    // A label finds a glyph by its distance from the start character. Atlases starting at '.' hold
    // '.', '/', '0' and so on in character order, so '.' can serve as plus and '/' as minus: -57
    // becomes "/57". Font 9 starts at '0', so a sign would fall before its first cell and -3 is
    // written "3".
    const Case cases[] = {
        {-57, 2, false, "/57", 0.7, 28, 36, '.'},  // damage
        {30, 3, false, ".30", 0.7, 28, 36, '.'},   // healing
        {0, 6, true, "0", 1.18, 34, 44, '.'},      // the countdown's plain digits
        {1234, 5, true, "1234", 1.07, 30, 44, '.'}, {7, 8, false, ".7", 1.17, 30, 44, '.'},
        {-3, 9, false, "3", 1, 43, 57, '0'},  // digits only: no sign glyphs to show
    };
    for (const Case& c : cases) {
        const auto label = SkillAct::getBmpFont(c.value, c.font, c.plain);
        EXPECT_EQ(label->getString(), c.text) << c.font;
        EXPECT_DOUBLE_EQ(label->scale, c.scale) << c.font;
        EXPECT_DOUBLE_EQ(label->getScale(), c.scale) << c.font;
        EXPECT_EQ(label->getItemWidth(), c.cellW) << c.font;
        EXPECT_EQ(label->getItemHeight(), c.cellH) << c.font;
        EXPECT_EQ(label->getStartChar(), c.start) << c.font;
        EXPECT_NE(label->getCharMapFile().find("no" + std::to_string(c.font)), std::string::npos);
    }
    const auto byDefault = SkillAct::getBmpFont(12);
    EXPECT_EQ(byDefault->getString(), ".12");
    EXPECT_EQ(byDefault->scale, 1);
}

TEST_F(FontNumberTest, ExtremesAndUnknownFonts) {
    // This value has no positive counterpart in int64_t, so plain negation would overflow; the
    // text must still show its full magnitude.
    EXPECT_EQ(SkillAct::numberText(std::numeric_limits<int64_t>::min(), false),
              "/9223372036854775808");
    // Has to exist before the label is made, to catch the message about font 12.
    testing_support::LogCapture log;
    const auto label = SkillAct::getBmpFont(5, 12);
    EXPECT_EQ(label->getItemWidth(), 22);  // font 1
    EXPECT_EQ(label->scale, 1);
    EXPECT_TRUE(log.contains("font 12"));
}

TEST_F(FontNumberTest, CountdownHoldsTheSecondsSign) {
    const auto label = SkillAct::getTimeNum(0);
    EXPECT_EQ(label->getString(), ".0");
    EXPECT_DOUBLE_EQ(label->scale, 1.18);
    ASSERT_TRUE(label->miao);
    EXPECT_EQ(label->miao->getParent(), label.get());
    EXPECT_NE(label->miao->describe().find("miao"), std::string::npos);
    // The sign begins where the digits end, so it depends on the label's width.
    EXPECT_EQ(label->miao->getPositionX(), label->getContentSize().width);

    // On screen: the atlas label of font 6 with the sign as its one child.
    const std::string tree = engine::dumpScreenTree(*label);
    // rfind with position 0 tests for a prefix: the label has to be the root of the dump. The two
    // spaces before "Sprite" below mark a direct child.
    EXPECT_EQ(tree.rfind("BmpFont", 0), 0u) << tree;
    EXPECT_NE(tree.find("\".0\" atlas=resource/num/no6.png"), std::string::npos) << tree;
    EXPECT_NE(tree.find("\n  Sprite"), std::string::npos) << tree;
    EXPECT_NE(tree.find("resource/txt/miao.png"), std::string::npos) << tree;
}

}  // namespace
