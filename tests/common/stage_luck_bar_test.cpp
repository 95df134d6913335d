/*
 * Tests the luck display at two levels. A table of inputs goes through the plain function
 * luckBarState, which needs no engine, and then a widget is built on a page in the scene and
 * driven with update. The second test finds the widget's parts by child name, so renaming a node
 * breaks it even when the drawing is unchanged.
 */
#include "common/stage_luck_bar.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/text/label.h"
#include "engine/widgets/loading_bar.h"
#include "support/engine_fixture.h"

namespace {

// The first four fields are the arguments of luckBarState in call order, the rest the state
// expected back. Rows are filled by position, so a new field must be added to each row in the same
// place.
struct Case {
    int64_t luck, cap, bonus;
    bool bonusBar;
    int64_t percent;
    bool visible;
    int64_t bonusPercent;
    bool bonusVisible;
    const char* text;
};

TEST(StageLuckBarState, PercentMinimaBonusAndEmptyCaps) {
    // The bonus bar measures luck and bonus together: 400 + 200 of 500 is 120 %, held at 100,
    // where the bonus alone would give 40.
    const Case cases[] = {
        {0, 500, 0, false, 0, false, 0, false, "0/500"},
        {1, 500, 0, false, 0, false, 0, false, "1/500"},   // floor 0.2 % hides the bar
        {10, 500, 0, false, 3, true, 0, false, "10/500"},  // 2 % shows as 3 %
        {15, 500, 0, false, 3, true, 0, false, "15/500"},  // 3 % stays
        {250, 500, 0, false, 50, true, 0, false, "250/500"},
        {240, 240, 0, false, 100, true, 0, false, "240/240"},
        {0, 500, 5, true, 0, false, 4, true, "0+5/500"},  // the bonus bar at least 4 %
        {400, 500, 200, true, 80, true, 100, true, "400+200/500"},
        {10, 500, 5, false, 3, true, 0, false, "10/500"},  // no bonus bar made: plain text
        // A cap of 0: no division, no bar, the text as it stands.
        {0, 0, 0, false, 0, false, 0, false, "0/0"},
        {7, 0, 0, false, 0, false, 0, false, "7/0"},
        {0, 0, 5, true, 0, false, 0, false, "0+5/0"},
        {-3, 100, 0, false, 0, false, 0, false, "-3/100"},
        {std::numeric_limits<int32_t>::max(), 1, 0, false, 100, true, 0, false, "2147483647/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto s = common::luckBarState(c.luck, c.cap, c.bonus, c.bonusBar);
        EXPECT_EQ(s.percent, c.percent);
        EXPECT_EQ(s.barVisible, c.visible);
        EXPECT_EQ(s.bonusPercent, c.bonusPercent);
        EXPECT_EQ(s.bonusVisible, c.bonusVisible);
        EXPECT_EQ(s.text, c.text);
    }
}

class StageLuckBarTest : public testing_support::EngineTest {};

TEST_F(StageLuckBarTest, WidgetDrawsTheStateAndMakesTheBonusBarOnDemand) {
    auto page = engine::Node::create();
    scene->addChild(page);
    auto bar = common::StageLuckBar::create(page, 10, 20);
    const auto root = page->getChildByName("luck_bg");
    ASSERT_TRUE(root);
    auto yellow = std::dynamic_pointer_cast<engine::LoadingBar>(root->getChildByName("luck_bar"));
    ASSERT_TRUE(yellow);
    EXPECT_FALSE(root->getChildByName("luck_bonus"));
    EXPECT_FALSE(yellow->isVisible());

    bar->update(10, 500);
    EXPECT_TRUE(yellow->isVisible());
    EXPECT_DOUBLE_EQ(yellow->getPercent(), 3);

    // The switch has to come before update, which makes the green bar. 0 + 5 of 500 is 1 %, raised
    // to the bonus minimum of 4.
    bar->setBonusBar(true);
    bar->update(0, 500, 5);
    auto green = std::dynamic_pointer_cast<engine::LoadingBar>(root->getChildByName("luck_bonus"));
    ASSERT_TRUE(green);
    EXPECT_TRUE(green->isVisible());
    EXPECT_DOUBLE_EQ(green->getPercent(), 4);
    EXPECT_FALSE(yellow->isVisible());
    // Green lies under yellow, so only the part beyond the luck shows.
    EXPECT_LT(green->getLocalZOrder(), yellow->getLocalZOrder());

    // With the switch off the same bonus of 5 is left out of the text, and the existing green node
    // is hidden.
    bar->setBonusBar(false);
    const auto s = bar->update(0, 500, 5);
    EXPECT_FALSE(green->isVisible());
    EXPECT_EQ(s.text, "0/500");
    auto text = std::dynamic_pointer_cast<engine::Label>(root->getChildByName("luck_text"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getString(), "0/500");
}

}  // namespace
