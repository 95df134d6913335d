// The patrol button across dungeons and the choice between creating and matching a team.
#include <gtest/gtest.h>

#include <string>

#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/screen_dump.h"
#include "engine/text/label.h"
#include "game/dungeon/auto_fight.h"
#include "game/dungeon/dungeon_fixture.h"
#include "game/dungeon/dungeon_mgr.h"
#include "support/skeleton_files.h"

namespace {

using dungeon_testing::DungeonTest;
using engine::Value;

// The innermost node on screen whose drawing shows the text (a button's label).
const engine::Node* shownText(const engine::Node& node, const std::string& text) {
    if (!node.isVisible() || engine::dumpScreenTree(node).find(text) == std::string::npos)
        return nullptr;
    for (const engine::NodePtr& child : node.getChildren())
        if (const engine::Node* found = shownText(*child, text)) return found;
    return &node;
}

class ReviewDungeonCoreTest : public DungeonTest {
  protected:
    void tapText(const std::string& label) {
        const auto scene = engine::Director::getInstance().getRunningScene();
        ASSERT_TRUE(scene);
        tap(shownText(*scene, label));
        drain();
    }
    game::DungeonMgr& mgr() { return game::DungeonMgr::getInstance(); }
};

TEST_F(ReviewDungeonCoreTest, APatrolButtonMadeLaterStartsThePatrolOnItsFirstTouch) {
    auto& patrol = game::AutoFight::getInstance();
    // Patrolling a newcomer dungeon when the player leaves it: its button goes, the patrol
    // stays on (no leave button there), and is cancelled afterwards.
    ctrl.setDungBid(10001);
    enterMap(5001);
    step(1.1);
    ASSERT_TRUE(mgr().isAutoMode());
    enterMap(1001);
    ASSERT_FALSE(mgr().autoIcon());
    patrol.cancel();

    ctrl.setDungBid(20001);
    enterMap(5001);
    ASSERT_TRUE(mgr().autoIcon());
    EXPECT_FALSE(mgr().isAutoMode()) << "the new button shows auto_guaji";
    const size_t asked = sent(10221);
    tap(mgr().autoIcon().get());
    EXPECT_TRUE(patrol.isAuto()) << "one touch starts it";
    EXPECT_EQ(sent(10221), asked + 1);
    EXPECT_TRUE(mgr().isAutoMode());
    tap(mgr().autoIcon().get());
    EXPECT_FALSE(patrol.isAuto()) << "the next one cancels";
}

// The patrol button wears the dungeon pictures' "auto_bg" with its label image at its foot.
TEST_F(ReviewDungeonCoreTest, ThePatrolButtonWearsTheDungeonPicture) {
    testing_support::writePng(writableDir() / "resource" / "fb_common" / "auto_bg.png");
    ctrl.setDungBid(20001);
    enterMap(5001);
    const auto icon = mgr().autoIcon();
    ASSERT_TRUE(icon);
    const std::string tree = engine::dumpScreenTree(*icon);
    EXPECT_NE(tree.find("normal=resource/fb_common/auto_bg.png"), std::string::npos) << tree;
    EXPECT_EQ(tree.find("(missing)"), std::string::npos) << tree;
}

TEST_F(ReviewDungeonCoreTest, TheTeamChoiceCreatesOnTheLeftAndMatchesOnTheRight) {
    setRole("lev", Value(30));
    testing_support::writePng(writableDir() / "resource" / "btn" / "btn1.png");
    ctrl.autoJoinTeam(4, 20001);
    {
        // Both ways are main buttons: "btn1" with the button label colour.
        const auto scene = engine::Director::getInstance().getRunningScene();
        ASSERT_TRUE(scene);
        for (const char* label : {"创建队伍", "匹配队伍"}) {
            SCOPED_TRACE(label);
            const engine::Node* text = shownText(*scene, label);
            ASSERT_TRUE(text && text->getParent());
            const std::string button = engine::dumpScreenTree(*text->getParent());
            EXPECT_NE(button.find("normal=resource/btn/btn1.png"), std::string::npos) << button;
            const auto shown = dynamic_cast<const engine::Label*>(text);
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->getTextColor(), config::ConfigColor::labelColor(304));
        }
    }
    tapText("匹配队伍");
    play(R"([{"expect": 13224, "fields": {"p_list": [{"purpose": 4, "arg": 20001}],
                                          "min_lev": 20, "max_lev": 40}}])");
    EXPECT_EQ(lastToast(), "正在为你匹配队伍，请稍后");
    EXPECT_EQ(sent(13201), 0u);

    ctrl.autoJoinTeam(4, 20001);
    tapText("创建队伍");
    play(R"([{"expect": 13201}])");
    EXPECT_EQ(sent(13224), 1u);

    // Already in a team: matching sends nothing.
    teamLedBy(7);
    ctrl.autoJoinTeam(4, 20001);
    tapText("匹配队伍");
    EXPECT_EQ(sent(13224), 1u);
}

}  // namespace
