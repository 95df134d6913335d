/*
 * Drives the battle screen with scripted messages and simulated touches, and reads the outcome
 * from nodes found by name or text. Tables and feature links are replaced before startFight(), so
 * that they are in place when the controls are built. Touches go through the shared
 * EventDispatcher under one finger id, begun and ended in pairs.
 */
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "config/config_color.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "engine/widgets/edit_box.h"
#include "game/battle/battle_skill_button.h"
#include "game/battle/screen_fixture.h"
#include "support/screen_box.h"
#include "support/screen_width.h"

namespace {

using battle_testing::json;
using engine::Value;

class ReviewScreenTest : public battle_testing::BattleScreenTest {
  protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        login(30);
    }
};

TEST_F(ReviewScreenTest, AFormationButtonKeepsItsPressScaleWhileTheFingerMoves) {
    startFight(R"([])", R"({"atk_formation_type": 1, "atk_formation_lev": 3})");
    const auto button = find("form_btn_own");
    ASSERT_TRUE(button);
    auto& touch = engine::EventDispatcher::getInstance();
    const engine::Vec2 at = centreOf(button);
    touch.touchBegan(1, at);
    EXPECT_DOUBLE_EQ(button->getScale(), 1.2);
    // The small offset sends a real move event that must not count as a release, so the scale
    // stays at 1.2 until the touch ends.
    touch.touchMoved(1, {at.x + 2, at.y + 1});
    EXPECT_DOUBLE_EQ(button->getScale(), 1.2) << "a move is still a press";
    touch.touchEnded(1, {at.x + 2, at.y + 1});
    EXPECT_DOUBLE_EQ(button->getScale(), 1);
}

TEST_F(ReviewScreenTest, BulletCommentControlsUseTheirPaletteColoursAndPlaceholderSize) {
    // The placeholder colour comes from row 3 of Color3, which has no alpha, so 255 is expected
    // for it below. The title takes row 306 of Color4, alpha included.
    replaceTable("Color3", json(R"({"3": {"r": 10, "g": 20, "b": 30}})"));
    replaceTable("Color4", json(R"({"306": {"r": 200, "g": 100, "b": 50, "a": 255}})"));
    base::FeatureLinks::fill("GoldRaceCtrl.getInstantViewState",
                             [](const std::vector<Value>&) { return Value(true); });
    play(R"([{"send": 20016, "fields": {"code": 1, "msg": ""}}])");
    startFight();
    ASSERT_TRUE(find("danmu_check"));
    // The cast gives null for a node of another type, so the assert catches a wrong type as well
    // as a missing node.
    auto title = std::dynamic_pointer_cast<engine::Label>(findText("弹幕"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getTextColor(), (engine::Color4B{200, 100, 50, 255}));
    auto box = std::dynamic_pointer_cast<engine::EditBox>(find("danmu_input"));
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(box->getPlaceholderFontSize(), 22);
    EXPECT_EQ(box->getPlaceholderFontColor(), (engine::Color4B{10, 20, 30, 255}));
}

// On every width the comment row stands whole on the screen: a finger on its send button with
// the box empty is told to write something first.
TEST_F(ReviewScreenTest, OnEveryWidthTheBulletCommentRowStandsOnTheScreen) {
    base::FeatureLinks::fill("GoldRaceCtrl.getInstantViewState",
                             [](const std::vector<Value>&) { return Value(true); });
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // Lives for one pass of the loop. It has to exist before the fight starts, so that the row
        // is laid out for this width.
        const testing_support::ScreenWidth screen(width);
        play(R"([{"send": 20016, "fields": {"code": 1, "msg": ""}}])");
        startFight();
        const engine::Rect shown = testing_support::visibleArea();
        for (const char* name : {"danmu_check", "danmu_input", "danmu_send"}) {
            const auto node = find(name);
            ASSERT_TRUE(node) << name;
            const engine::Rect box = testing_support::screenBox(*node);
            EXPECT_TRUE(box.getMinX() >= shown.getMinX() && box.getMaxX() <= shown.getMaxX())
                << name << " " << ::testing::PrintToString(box);
        }
        // Drops earlier toasts, so the comparison below sees only what the touch on the send
        // button caused.
        takeToasts();
        ASSERT_TRUE(testing_support::fingerOnScreen(*find("danmu_send")));
        EXPECT_EQ(takeToasts(), std::vector<std::string>{"请输入弹幕内容"});
        // Ends this fight and gives the ending 1.1 s, so the next width starts from a new fight.
        play(R"([{"send": 20020, "fields": {"result": 1}}])");
        step(1.1);
    }
}

TEST_F(ReviewScreenTest, ASpecialBackgroundNamedByNumberIsUsed) {
    // Row 7 gives its res_id as a number, not as text. It must still lead to the special
    // background in place of the black one.
    replaceTable("FightBackGround", json(R"({"7": {"res_id": 3001, "effect_id": []},
                                              "9": {"res_id": 0}})"));
    startFight();
    EXPECT_TRUE(find("special_bg"));
    EXPECT_FALSE(find("black_bg"));
}

TEST_F(ReviewScreenTest, ASkillDescriptionOnAScaledScreenStopsAtTheRightEdge) {
    auto& constants = common::GlobalConstants::getInstance();
    const double scale = constants.SCALE_RATE;
    constants.SCALE_RATE = 1.25;  // the bar's frame scales what the panel moves by
    startFight();
    // The constants are a shared singleton, so the old scale is put back as soon as the screen is
    // built; only the build sees 1.25.
    constants.SCALE_RATE = scale;
    const auto skill = find("skill3");
    ASSERT_TRUE(skill);
    auto& touch = engine::EventDispatcher::getInstance();
    const engine::Vec2 at = centreOf(skill);
    touch.touchBegan(1, at);
    // The finger rests for 0.6 s before it is lifted, which opens the description panel; it must
    // still be live after the release.
    step(0.6);
    touch.touchEnded(1, at);
    const auto& button = *view()->getSkillButtonByBid(103);
    ASSERT_TRUE(engine::isLive(button.info_layer));
    ASSERT_TRUE(button.is_setpos) << "the panel passed the edge and was moved in";
    // The point at x 300 in the panel's own space is converted to world space, which takes in the
    // scales of its parents, so the check is on the edge as it is drawn.
    const double right = button.info_layer->convertToWorldSpace({300, 0}).x;
    EXPECT_NEAR(right, constants.SCREEN_RIGHT_X, 1e-6);
}

}  // namespace
