/*
 * Checks which tips window TipsHelp opens for which ids, and a few HeroTool helpers. SetUp fills
 * the feature links with recorders, so a call to TipsHelp ends up in calls and args, and the value
 * returned by the link is what tips() holds until clearTips. Ids that are not valid must be logged
 * and reach no link.
 */
#include "common/tips_help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/hero_tool.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using common::TipsHelp;
using engine::Value;

class TipsHelpTest : public testing_support::ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        for (const char* link : {"GoodsTips.openByBid", "GoodsTips.openByVo", "AssetsTips.open",
                                 "CookTips.openItem", "CookTips.openRecipe"}) {
            // Copied into a string and captured by value, since the recorder is called long after
            // this loop has ended.
            const std::string name = link;
            base::FeatureLinks::fill(name, [this, name](const std::vector<Value>& a) {
                calls.push_back(name);
                args = a;
                // The answer carries the link's name, so a test can tell which window is held as
                // the open one.
                return Value(name + " window");
            });
        }
    }
    std::vector<std::string> calls;
    std::vector<Value> args;
};

TEST_F(TipsHelpTest, OpensTheTipsWindowsAndKeepsTheOpenOne) {
    EXPECT_TRUE(TipsHelp::tips().isNil());
    TipsHelp::showGoodsTips(36003);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0].toInt(), 36003);
    EXPECT_EQ(TipsHelp::tips().toText(), "GoodsTips.openByBid window");

    TipsHelp::showAssetsTips(1, 500, engine::Vec2{30, 40});
    EXPECT_EQ(calls.back(), "AssetsTips.open");
    // The position is handed over as two plain numbers after the id and the count.
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[1].toInt(), 500);
    EXPECT_EQ(args[2].toNumber(), 30);
    EXPECT_EQ(args[3].toNumber(), 40);
    EXPECT_EQ(TipsHelp::tips().toText(), "AssetsTips.open window");

    // With 1 as the last argument the recipe window opens, and it gets the second id.
    TipsHelp::showCookTips(5001, 6001, 1);
    EXPECT_EQ(calls.back(), "CookTips.openRecipe");
    EXPECT_EQ(args[1].toInt(), 6001);
    TipsHelp::clearTips();
    EXPECT_TRUE(TipsHelp::tips().isNil());
}

TEST_F(TipsHelpTest, BadIdsOpenNothing) {
    testing_support::LogCapture log;
    TipsHelp::showGoodsTips(0);
    TipsHelp::showAssetsTips(-1);
    TipsHelp::showGoodsTipsByVo(Value());
    EXPECT_TRUE(calls.empty());
    // One error for each refused call.
    EXPECT_EQ(log.errors().size(), 3u);
}

TEST(HeroToolTest, QualityPartsAndPaletteLabels) {
    // Qualities above 6 are split into base 6 and the steps beyond it: 8 gives 6 and 2, hence the
    // suffix _2. Up to 6 there is no suffix, as with 3, and 0 is raised to 1.
    const auto top = common::HeroTool::changeQualityByQualityII(8);
    EXPECT_EQ(top.base, 6);
    EXPECT_EQ(top.steps, 2);
    EXPECT_EQ(top.suffix, "_2");
    const auto plain = common::HeroTool::changeQualityByQualityII(3);
    EXPECT_EQ(plain.base, 3);
    EXPECT_EQ(plain.suffix, "");
    EXPECT_EQ(common::HeroTool::changeQualityByQualityII(0).base, 1);
}

TEST_F(TipsHelpTest, HeroToolLabelsTakeTheirPaletteColour) {
    auto label = common::HeroTool::createLabel(26, 302, 10, 20);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(label->getTextColor(), config::ConfigColor::labelColor(302));
    auto rich = common::HeroTool::createRichLabel(20, 302, 5, 6, 0, 0, 596);
    ASSERT_TRUE(rich);
    EXPECT_EQ(rich->getPosition(), engine::Vec2(5, 6));
}
