/*
 * Exercises the artifact's show panel, above all the toggle that shows or hides the artifact in
 * the scene. The fixture puts the role on a map, stores a stage record and supplies the toggle's
 * pictures; tests then change the shown state with shows(), refresh or browse the panel, and
 * compare the picture with the request that goes out as 21609. The picture names the next action,
 * so it is the opposite of the state: "hide" while the artifact is shown, "show" while it is not.
 * The last test sets the panel beside the seat's to compare their layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/custom_button.h"
#include "common/path_tool.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/animaequip/animaequip_ctrl.h"
#include "game/animaequip/animaequip_feature.h"
#include "game/animaequip/view/animaequip_sub_show.h"
#include "game/battle/battle.h"
#include "game/battle/screen_fixture.h"
#include "game/chair/chair_fixture.h"
#include "game/chair/view/chair_sub_show.h"
#include "game/stage/view/stage_equip_cell.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace {

using chair_testing::StageTest;
using engine::Value;
using game::AnimaEquipSubShow;

class AnimaEquipSubShowTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        smallTables(f);
        smallTables(game::chairFeature());
        // The map's row is in the table before the 10200 message names it by its bid, 1002.
        replaceTable("Map", battle_testing::json(R"({"1002": {"type": 0}})"));
        play(
            R"([{"send": 10200, "fields": {"code": 1, "bid": 1002, "line_id": 1, "x": 1, "y": 1}}])");
        record(f, R"({"stage": 2})");
        // Both god-soul entries open, so the title strip holds both buttons.
        // The toggle's two pictures exist, so a test sees which one it carries.
        for (const char* res : {"show", "hide"})
            testing_support::writePng(writableDir() / "resource" / "txt" /
                                      (std::string(res) + ".png"));
        replaceTable("ShenHunOpen", battle_testing::json(R"({"AnimaEquip": {"is_open": 1},
                                                             "Chair": {"is_open": 1}})"));
    }
    std::shared_ptr<AnimaEquipSubShow> open() {
        auto panel = AnimaEquipSubShow::create(true);
        testing_support::windowPageHost(scene)->addChild(panel);
        return panel;
    }
    // The image file the toggle shows now.
    static std::string image(const std::shared_ptr<game::StageSubShow>& panel) {
        auto button = std::dynamic_pointer_cast<engine::Button>(
            panel->getChildByName("statusBtn")->getChildren().front());
        return button ? button->getNormalFile() : "<none>";
    }
    // Builds the expected path with PathTool, so tests can name a picture by its short name.
    static std::string named(const char* res) { return common::PathTool::getTxtRes(res); }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            step(0.05);
            drain();
        }
    }
    game::AnimaEquipCtrl& anima() { return game::AnimaEquipCtrl::getInstance(); }
    const game::StageFeature& f = game::animaFeature();
};

TEST_F(AnimaEquipSubShowTest, TheToggleCarriesTheStateAfterEveryBrowse) {
    auto panel = open();
    EXPECT_EQ(image(panel), named("show"));
    // The state changes behind the open panel; the browse that follows has to pick it up.
    shows(f, true);
    panel->onLeftReleased();
    EXPECT_EQ(panel->statusBtnRes(), "hide");
    EXPECT_EQ(image(panel), named("hide"));
    shows(f, false);
    panel->onRightReleased();
    EXPECT_EQ(image(panel), named("show"));
}

TEST_F(AnimaEquipSubShowTest, TheToggleHidesWithoutATestShowsAfterOneAndTakesOneTouchAtATime) {
    // Four presses in all here before the fight ends, of which one sends a request: two fall
    // within the button's turn, and one is refused by the ride test.
    auto panel = open();
    shows(f, true);
    panel->updateInfo();
    game::Battle::getInstance().is_start = true;  // hiding asks no ride test
    panel->changeChairStatus();
    panel->changeChairStatus();  // within the turn of the button
    run(0.5);
    // Half a second in, the turn is still running, so this press is swallowed too and the count
    // below stays at one.
    panel->changeChairStatus();
    play(R"([{"expect": 21609, "fields": {"flag": 0}}])");
    EXPECT_EQ(sent(21609).size(), 1u);
    EXPECT_EQ(panel->statusBtnRes(), "show") << "flipped from the image, not the answer";
    // With the 0.5 s above this makes 1.1 s, by which time the turn is over and the button is free
    // again.
    run(0.6);
    EXPECT_FALSE(panel->isBtnRideAction());
    EXPECT_EQ(image(panel), named("show"));

    // Shown no longer: showing takes the ride test, whose refusal sends nothing and frees the
    // button at once.
    shows(f, false);
    panel->updateInfo();
    panel->changeChairStatus();
    // The fight flag set above is still on. It did not hinder hiding, but it refuses showing.
    EXPECT_EQ(toasts, std::vector<std::string>{f.texts.inFight});
    EXPECT_FALSE(panel->isBtnRideAction());
    // Leaving the fight lets the ride test pass. No time is run in between, so the press also
    // proves that the refusal left no turn behind.
    game::Battle::getInstance().is_start = false;
    game::Battle::getInstance().is_exit = true;
    panel->changeChairStatus();
    play(R"([{"expect": 21609, "fields": {"flag": 1}}])");
    EXPECT_EQ(sent(21609).size(), 2u);
}

TEST_F(AnimaEquipSubShowTest, APressShrinksTheToggleAndOnlyATouchEndingOnItActs) {
    auto panel = open();
    const auto root = panel->getChildByName("statusBtn");
    const engine::Size size = root->getContentSize();
    // The centre is taken before the first touch, at full scale, so the press, the cancel and the
    // tap use the same point.
    const engine::Vec2 at = root->convertToWorldSpace({size.width / 2, size.height / 2});
    auto& touches = engine::EventDispatcher::getInstance();
    touches.touchBegan(1, at);
    EXPECT_DOUBLE_EQ(root->getScaleX(), 0.92);
    // Cancelling the same touch id restores the scale without acting; the drain below gives a
    // wrongly sent request the chance to show up.
    touches.touchCancelled(1, at);
    EXPECT_DOUBLE_EQ(root->getScaleX(), 1);
    drain();
    EXPECT_TRUE(sent(21609).empty());
    // A complete tap at that point does act. The artifact is not shown yet, so the request asks
    // for flag 1.
    touches.tap(at);
    play(R"([{"expect": 21609, "fields": {"flag": 1}}])");
}

TEST_F(AnimaEquipSubShowTest, WhileTransformedTheToggleRefusesAndWorksAgainLater) {
    auto panel = open();
    // Stands in for the scene's answer to "is the role transformed"; filling the same link again
    // below replaces it.
    base::FeatureLinks::fill("SceneModel.isSwinStatus",
                             [](const std::vector<Value>&) { return Value(true); });
    panel->changeChairStatus();
    EXPECT_EQ(toasts, std::vector<std::string>{"该变身状态不能使用灵器"});
    EXPECT_EQ(image(panel), named("show"));
    base::FeatureLinks::fill("SceneModel.isSwinStatus",
                             [](const std::vector<Value>&) { return Value(false); });
    // Called straight after the refusal with no time run, so a refused press must not leave the
    // button busy.
    panel->changeChairStatus();
    play(R"([{"expect": 21609, "fields": {"flag": 1}}])");
}

TEST_F(AnimaEquipSubShowTest, ARefusedAnswerTurnsTheToggleBackToTheState) {
    auto panel = open();
    panel->changeChairStatus();
    // Long enough for the button's turn to finish while the request is still unanswered, which is
    // why the picture is already flipped.
    run(1.1);
    EXPECT_EQ(image(panel), named("hide")) << "the image of the request";
    // Code 0 refuses although the answer carries flag 1. The picture must go back to the held
    // state and not follow the flag: "hide" becomes "show" again.
    play(
        R"([{"expect": 21609}, {"send": 21609, "fields": {"code": 0, "msg": "不能", "flag": 1}}])");
    EXPECT_EQ(image(panel), named("show"));
    EXPECT_EQ(toasts.back(), "不能");
}

TEST_F(AnimaEquipSubShowTest, TheTitleStripIsSwappedTheSkeletonHigherAndTheSlotsTheArtifacts) {
    auto panel = open();
    auto seat = game::ChairSubShow::create(true);
    testing_support::windowPageHost(scene)->addChild(seat);
    // Takes the common base type, so one lambda measures both panels.
    const auto x = [](const std::shared_ptr<game::StageSubShow>& p, const char* name) {
        return p->getChildByName(name)->getPositionX();
    };
    // The two buttons trade places: the toggle stands left of the god-soul button here and right
    // of it on the seat's panel.
    EXPECT_LT(x(panel, "statusBtn"), x(panel, "godSoulBtn"));
    EXPECT_GT(x(seat, "statusBtn"), x(seat, "godSoulBtn"));
    EXPECT_EQ(panel->getChildByName("spine_area")->getPositionY(),
              seat->getChildByName("spine_area")->getPositionY() + 98);
    seat->removeFromParent();  // compared: it does not stay over the window
    std::vector<std::string> names;
    for (const auto& slot : panel->slots()) {
        auto label =
            std::dynamic_pointer_cast<engine::Label>(slot->getRoot()->getChildByName("slot_name"));
        names.push_back(label ? label->getString() : "<none>");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"灵刃", "灵骨", "灵魄", "灵纹"}));
    EXPECT_TRUE(anima().getShowView()->getChildByName("statusBtn")->isVisible())
        << "a display-only panel shows the toggle's picture";
}

}  // namespace
