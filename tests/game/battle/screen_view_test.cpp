/*
 * Drives the battle screen from outside, with server messages, taps and manual time steps, and
 * checks what it shows and sends. A test usually starts a fight over the fixture's logged-in role,
 * moves the clock with step, and then looks nodes up by name or reads the view's public fields.
 * Design tables, pictures and skeletons that the screen reads while it is being built must be set
 * before startFight. Requests are often read once before a tap to discard older traffic, so that
 * the next read holds the tap's own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/platform/file_utils.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "game/battle/battle.h"
#include "game/battle/battle_skill_button.h"
#include "game/battle/bmp_font.h"
#include "game/battle/screen_fixture.h"
#include "services/global_event.h"
#include "support/geometry_printers.h"
#include "support/screen_box.h"
#include "support/skeleton_files.h"

namespace {

using battle_testing::json;
using engine::Value;
using game::Battle;

// Logs in at level 30 before each test, so a test body can begin directly with startFight.
class ScreenViewTest : public battle_testing::BattleScreenTest {
  protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        login(30);
    }
};

TEST_F(ScreenViewTest, EnteringBuildsTheLayersTheHudAndTheBar) {
    startFight();
    const auto v = view();
    ASSERT_TRUE(v);
    const auto layer = [&](int tag) { return v->getChildByTag(tag); };
    ASSERT_TRUE(layer(game::BATTLE_VIEW_ROLE_LAYER_TAG));
    // The local orders stack the screen from back to front: background 0, black layer 3, lower
    // effects 20, fighters 25, upper effects 30, controls 40. The black layer therefore darkens
    // the background but not the fighters or the controls.
    EXPECT_EQ(layer(game::BATTLE_VIEW_ROLE_LAYER_TAG)->getLocalZOrder(), 25);
    EXPECT_EQ(layer(game::BATTLE_VIEW_UI_LAYER_TAG)->getLocalZOrder(), 40);
    EXPECT_EQ(v->effect_layer0->getLocalZOrder(), 20);
    EXPECT_EQ(v->effect_layer2->getLocalZOrder(), 30);
    EXPECT_EQ(v->black_layer->getLocalZOrder(), 3);
    EXPECT_EQ(v->black_layer->getBackGroundColorOpacity(), 0);
    ASSERT_TRUE(find("black_bg")) << "no fighter has a special background";
    EXPECT_EQ(find("black_bg")->getLocalZOrder(), 0);

    EXPECT_EQ(v->round_cnt->getString(), "1");
    // shown is false both for a hidden node and for one that does not exist, so these checks
    // accept either.
    EXPECT_FALSE(shown("time_num"));
    EXPECT_FALSE(shown("wait"));
    EXPECT_FALSE(shown("select_skill"));
    EXPECT_FALSE(shown("exit_bt_btn")) << "the retreat waits for the server";
    EXPECT_TRUE(shown("auto"));
    EXPECT_TRUE(shown("skill1") && shown("skill2") && shown("skill3"));
    // Uses find, not shown: with three skills a fourth button must not exist at all, not even
    // hidden.
    EXPECT_FALSE(find("skill4"));
    EXPECT_TRUE(v->isSelectSkill()) << "the bar is built locked";

    const Value& info = Battle::getInstance().cooldown_info;
    EXPECT_EQ(info["round"].toInt(), 1);
    EXPECT_EQ(info["cooldown"].size(), 3);
    // Value arrays count from 1, so entry 2 is the second skill, 102.
    EXPECT_EQ(info["cooldown"][2]["bid"].toInt(), 102);
}

TEST_F(ScreenViewTest, ASkillChosenInTheCountdownIsSentAndMarkedWhenAccepted) {
    startFight();
    const auto v = view();
    // A countdown of 3 reads "2" after the first short step, because the first tick has already
    // taken one second off the number.
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 2, "time": 3}}])");
    step(0.1);
    EXPECT_TRUE(shown("time_num"));
    EXPECT_EQ(v->time_num->getString(), "2");
    EXPECT_TRUE(shown("select_skill")) << "automatic play is off";
    EXPECT_EQ(v->round_cnt->getString(), "2");
    EXPECT_FALSE(v->isSelectSkill()) << "the first tick unlocks the bar";

    // Discards what was received so far, so that the size of 1 below counts this tap alone.
    requests(20009);
    tapNode(find("skill2"));
    const auto sent = requests(20009);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["skill_id"].toInt(), 102);
    // Sending the choice locks the bar again, which is why the second tap below sends nothing.
    EXPECT_TRUE(v->isSelectSkill());
    EXPECT_TRUE(shown("wait"));
    EXPECT_FALSE(shown("time_num"));

    tapNode(find("skill1"));
    EXPECT_TRUE(requests(20009).empty()) << "one choice a round";

    ASSERT_TRUE(shown("sprite_sel"));
    EXPECT_EQ(find("sprite_sel")->getPosition(), find("skill2")->getPosition());
    // The next unlock clears the marker; an accepted skill puts it back.
    v->unlockSkill();
    EXPECT_FALSE(shown("sprite_sel"));
    // Called directly in place of a server answer. Skill 103 is the third one in the fight record,
    // so the marker moves to skill3.
    v->touchSkillButton(103);
    EXPECT_EQ(find("sprite_sel")->getPosition(), find("skill3")->getPosition());
}

TEST_F(ScreenViewTest, TheCountdownRunsOutOnTheManualClock) {
    startFight();
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 2}}])");
    step(0.1);
    EXPECT_EQ(view()->time_num->getString(), "1");
    EXPECT_TRUE(shown("time_num"));
    // Twelve steps of 0.1 s bring the total to 1.3 s. The number reads "1" from the first tick, so
    // the countdown has run out by then, and both the number and the choice box are gone.
    for (int i = 0; i < 12; ++i)
        step(0.1);
    EXPECT_FALSE(shown("time_num"));
    EXPECT_FALSE(shown("select_skill"));
}

// The button swaps its two pictures on the tap itself, as the script sends no answer in between.
// The flag in the request is the new state: 1 when switching on, 0 when switching off.
TEST_F(ScreenViewTest, TheAutoButtonSwitchesAutomaticPlayBothWays) {
    startFight();
    requests(20008);
    tapNode(find("auto"));
    auto sent = requests(20008);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["flag"].toInt(), 1);
    EXPECT_TRUE(shown("zd_quxiao"));
    EXPECT_FALSE(shown("zd_zidong"));

    // With automatic play on, the countdown shows its number but not the box.
    view()->updateTime(3, true);
    EXPECT_TRUE(shown("time_num"));
    EXPECT_FALSE(shown("select_skill"));

    tapNode(find("auto"));
    sent = requests(20008);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["flag"].toInt(), 0);
    EXPECT_FALSE(shown("zd_quxiao"));
    EXPECT_TRUE(shown("zd_zidong"));
}

TEST_F(ScreenViewTest, TheScreenEmptiesAtTheEndAndTheNextBattleBuildsItAgain) {
    startFight();
    const auto v = view();
    // Remembered so that the second battle can be compared with it; a different value would mean
    // that the event had been bound again.
    const auto binding = v->tianfu_event;
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    // The screen is not emptied in the same moment as the result arrives, so time has to pass
    // before the children are counted.
    step(1.1);
    EXPECT_EQ(v->getChildrenCount(), 0u);
    // Calls after the end change nothing.
    v->updateTime(3, true);
    v->showDmgSum(Value(100), 2);
    bool called = false;
    v->showSkillName(json(R"({"name": "斩"})"), game::BattleView::BannerAnchor{{100, 100}, 180},
                     [&] { called = true; });
    v->lockSkill();
    v->refreshCD();
    // A full second is well past the fifth of a second after which a banner calls back, so a
    // callback that had been scheduled would show here.
    step(1);
    EXPECT_FALSE(called) << "no banner, no callback";

    startFight();
    // The view is reused and its layers are built anew, so a pointer to the view survives a battle
    // while pointers to its children do not.
    EXPECT_EQ(view(), v) << "one screen object for the run";
    EXPECT_TRUE(v->getChildByTag(game::BATTLE_VIEW_UI_LAYER_TAG));
    EXPECT_EQ(v->tianfu_event, binding) << "the talent event is bound once";
}

TEST_F(ScreenViewTest, ReplayAndWatchHaveTheirLeaveButtons) {
    // The answer that opens a replay comes before the fight record, because the screen chooses its
    // buttons when the fight is built.
    play(R"([{"send": 20025, "fields": {"code": 1, "msg": ""}}])");
    // Drops toasts shown up to here, so that the later comparison holds exactly the one raised by
    // the start of the replay.
    takeToasts();
    startFight();
    EXPECT_TRUE(shown("leave_btn"));
    EXPECT_TRUE(shown("replay"));
    EXPECT_FALSE(shown("power_frame_ui"));
    EXPECT_FALSE(shown("auto"));
    EXPECT_FALSE(find("fabao_btn"));
    EXPECT_EQ(takeToasts(), std::vector<std::string>{"播放开始"});
    // Watching: the countdown and the choice box stay as they are.
    view()->updateTime(3, true);
    EXPECT_FALSE(shown("time_num"));
    view()->setBlack2(false);
    EXPECT_FALSE(shown("power_frame_ui")) << "the bar stays hidden while watching";

    requests(20027);
    tapNode(find("leave_btn"));
    EXPECT_EQ(requests(20027).size(), 1u);
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    step(1.1);

    // The same fight is entered through message 20016 this time; the leave button is again named
    // leave_btn but sends 20017 in place of 20027, and there is no replay node.
    play(R"([{"send": 20016, "fields": {"code": 1, "msg": ""}}])");
    startFight();
    EXPECT_FALSE(find("replay"));
    requests(20017);
    tapNode(find("leave_btn"));
    EXPECT_EQ(requests(20017).size(), 1u);
    EXPECT_TRUE(requests(20027).empty());
}

// With strength 30, damp 10 and time 2 the shake makes two cycles of 8 steps, the first at 30 and
// the second at 30 - 10 = 20. Horizontal offsets use the full strength; vertical ones are a
// quarter of it and run against the direction's sign, so y = -0.7 moves the root up by 30 * 0.25 *
// 0.7 = 5.25.
TEST_F(ScreenViewTest, AShakeSwingsAroundItsBaseWithDampedSteps) {
    startFight();
    replaceTable("Shake", json(R"({"7": {"shake_strength": 30, "shake_damp": 10, "shake_time": 2,
                                          "shake_rate": 0.1}})"));
    const auto root = engine::Director::getInstance().getRunningScene();
    const engine::Vec2 base = root->getPosition();
    view()->shakeScreen(Value(7));
    std::vector<engine::Vec2> seen;
    // seen[i] holds step i + 2, as the first frame covers two steps. Step 9, the first of the
    // second cycle, is therefore seen[7], and step 16, the last, is seen[14].
    for (int i = 0; i < 17; ++i) {
        step(0.1);
        seen.push_back(root->getPosition());
    }
    // The first frame places step 1 (direction 1) and, its pause over, step 2 (direction 4,
    // (-1, 0)); each later frame one step more.
    EXPECT_NEAR(seen[0].x, base.x - 30, 1e-6);
    EXPECT_NEAR(seen[0].y, base.y, 1e-6);
    EXPECT_NEAR(seen[1].x, base.x - 21, 1e-6) << "direction 7 (-0.7, -0.7)";
    EXPECT_NEAR(seen[1].y, base.y + 30 * 0.25 * 0.7, 1e-6) << "the vertical uses shakex_time";
    EXPECT_NEAR(seen[7].x, base.x - 14, 1e-6) << "the second cycle swings at 20";
    EXPECT_NEAR(seen[7].y, base.y - 20 * 0.25 * 0.7, 1e-6);
    EXPECT_NEAR(seen[14].y, base.y - 5, 1e-6) << "direction 2 (0, 1) is the last";
    EXPECT_EQ(seen[15], base) << "then the root returns to the base";

    // A new shake stops the running one and swings around the same base.
    view()->shakeScreen(Value(7));
    step(0.1);
    view()->shakeScreen(Value(7));
    step(0.1);
    // The first shake had already moved the root to base.x - 30. Had the second one taken that as
    // its centre, the root would now stand at base.x - 60.
    EXPECT_NEAR(root->getPositionX(), base.x - 30, 1e-6);

    // The map scrolled away: no step is applied and the root is not put back.
    root->stopAllActions();
    root->setPosition(base.x + 500, base.y);
    view()->shakeScreen(Value(7));
    // Two seconds are longer than the 16 steps need, so both the swinging and the final return to
    // the base have had their chance to happen.
    for (int i = 0; i < 20; ++i)
        step(0.1);
    EXPECT_EQ(root->getPosition(), (engine::Vec2{base.x + 500, base.y}));
    // The map scrolls back: the screen stands where the game keeps it.
    root->setPosition(base);
}

// Drawn where the screen puts them: the black background from (-10, -10) at 1.2 times the
// screen, over every edge; the black layer on the screen; the fabao button centred on
// (800, 130), and on the screen where a drag clamps it; the other side's formation level
// centred on its button's bottom edge, on the screen.
TEST_F(ScreenViewTest, TheBackgroundLayersAndControlsStandWhereTheScreenPutsThem) {
    testing_support::writePng(writableDir() / "resource/battle/huihe_di.png", 200, 60);
    // The picture was written after the game had started; purging the cached file lookups lets the
    // new file be found when the screen is built.
    engine::FileUtils::getInstance().purgeCachedEntries();
    startFight(R"([])", R"({"def_formation_type": 2, "def_formation_lev": 4})");
    step(0.1);
    const engine::Rect screen{0, 0, 1280, 720};
    // A missing node is reported and gives an empty rectangle, so the comparisons fail by name
    // without a null pointer being dereferenced.
    const auto box = [&](const std::string& name) {
        const auto node = find(name);
        EXPECT_TRUE(node) << name;
        return node ? testing_support::screenBox(*node) : engine::Rect{};
    };
    // The background measures 1280 * 1.2 = 1536 by 720 * 1.2 = 864, and from (-10, -10) it reaches
    // (1526, 854), past the far corner. The button's box is 160 by 64 around its centre: 800 - 80
    // = 720 and 130 - 32 = 98.
    struct Case {
        const char* name;
        engine::Rect drawn;
    } cases[] = {{"black_bg", {-10, -10, 1536, 864}},
                 {"black_layer", {0, 0, 1280, 720}},
                 {"fabao_btn", {720, 98, 160, 64}}};
    for (const Case& c : cases)
        EXPECT_EQ(box(c.name), c.drawn) << c.name << " " << testing::PrintToString(box(c.name));
    // The first argument is the inner rectangle: here the screen must lie within the background,
    // while further down the controls must lie within the screen.
    EXPECT_TRUE(testing_support::inside(screen, box("black_bg"))) << "the background covers it";

    const auto button = find("form_btn_other");
    ASSERT_TRUE(button);
    const auto lev = find("lev");
    ASSERT_TRUE(lev && lev->getParent());
    const engine::Rect plate = testing_support::screenBox(*lev->getParent());
    const engine::Rect face = testing_support::screenBox(*button);
    EXPECT_TRUE(testing_support::inside(face, screen)) << testing::PrintToString(face);
    EXPECT_TRUE(testing_support::inside(plate, screen)) << testing::PrintToString(plate);
    EXPECT_DOUBLE_EQ(plate.getMidY(), face.getMinY()) << "on the button's bottom edge";
    EXPECT_DOUBLE_EQ(plate.getMidX(), face.getMidX());

    auto& touch = engine::EventDispatcher::getInstance();
    touch.touchBegan(1, {800, 130});
    // The finger rests for 0.35 s before it moves, so the gesture is a hold followed by a drag and
    // not a tap.
    step(0.35);
    // Centred on (1270, 710), a button of 160 by 64 would reach x = 1350 and y = 742, beyond the
    // 1280 by 720 screen, so this end point needs the clamp on both axes.
    touch.touchMoved(1, {1270, 710});
    touch.touchEnded(1, {1270, 710});
    EXPECT_TRUE(testing_support::inside(box("fabao_btn"), screen))
        << testing::PrintToString(box("fabao_btn"));
}

TEST_F(ScreenViewTest, TheDamageTotalShowsOnlyForDamageAndRestartsItsTime) {
    startFight();
    const auto v = view();
    v->showDmgSum(Value(0), 3);
    EXPECT_FALSE(shown("dmg_di"));
    v->showDmgSum(Value(1234), 3);
    step(0.01);
    EXPECT_TRUE(shown("dmg_di"));
    EXPECT_EQ(v->dmg_sum->getString(), "1234");
    EXPECT_EQ(v->dmg_hit->getString(), ".3");
    step(1.0);
    v->showDmgSum(Value(50), 2);
    // 2.0 s have passed since the first total but 1.0 s since the second, so the plate would be
    // gone had its time not been restarted. The following 0.6 s brings the second one to 1.6 s,
    // past the limit of 1.5 s.
    step(1.0);
    EXPECT_TRUE(shown("dmg_di")) << "the second call restarted the 1.5 s";
    step(0.6);
    EXPECT_FALSE(shown("dmg_di"));
}

TEST_F(ScreenViewTest, TheSkillBannerCallsBackAfterAFifthOfASecond) {
    startFight();
    bool called = false;
    view()->showSkillName(json(R"({"name": "斩"})"),
                          game::BattleView::BannerAnchor{{300, 200}, 180}, [&] { called = true; });
    EXPECT_EQ(view()->skill_name->getString(), "斩");
    // The label is rasterised at one constant size and scaled to the size asked for, so the font
    // size and the scale have to be checked together.
    EXPECT_DOUBLE_EQ(view()->skill_name->getTTFConfig().fontSize, base::kConstFontSize);
    EXPECT_DOUBLE_EQ(view()->skill_name->getScale(), 1.09) << "asked at 24";
    // The banner keeps the anchor's x, and its y is 200 + 180 + 30 = 410.
    EXPECT_EQ(find("skill_name_di")->getPosition(), (engine::Vec2{300, 410}));
    // 0.15 s is still short of the 0.2 s wait; the next step makes 0.25 s, which is past it.
    step(0.15);
    EXPECT_FALSE(called);
    step(0.1);
    EXPECT_TRUE(called);
    called = false;
    view()->showSkillName(json(R"({"name": "斩"})"), std::nullopt, [&] { called = true; });
    step(0.5);
    EXPECT_FALSE(called) << "no renderer: no banner, no callback";
}

}  // namespace

namespace {

TEST_F(ScreenViewTest, AFighterWithASpecialBackgroundReplacesTheBlackOne) {
    // Replaced before the fight starts because the background is chosen while the screen is built.
    // Of the two effects listed, the second has a path in its name, so one child remains.
    replaceTable("FightBackGround",
                 json(R"({"7": {"res_id": "bg_fire", "effect_id": [["E61001", 100, 200],
                                                                    ["../E1", 0, 0]]}})"));
    startFight();
    EXPECT_FALSE(find("black_bg"));
    ASSERT_TRUE(find("special_bg"));
    EXPECT_DOUBLE_EQ(find("special_bg")->getScale(), 1.25);
    EXPECT_EQ(find("special_bg_effects")->getChildrenCount(), 1u)
        << "an effect name that is not plain is refused";
}

TEST_F(ScreenViewTest, BlackScreensDarkenAndTheFullOneHidesTheBar) {
    startFight();
    const auto v = view();
    v->setBlack(true);
    EXPECT_EQ(v->black_layer->getBackGroundColorOpacity(), 200);
    v->setBlack2(true);
    EXPECT_EQ(v->black_layer->getBackGroundColorOpacity(), 255);
    EXPECT_FALSE(shown("power_frame_ui"));
    // Ending the full black sets the opacity to 0, not back to the 200 of setBlack(true), although
    // setBlack(false) was never called.
    v->setBlack2(false);
    EXPECT_EQ(v->black_layer->getBackGroundColorOpacity(), 0);
    EXPECT_TRUE(shown("power_frame_ui"));
}

TEST_F(ScreenViewTest, TalentsHangOnTheRoundPlateOfTheCurrentBattle) {
    replaceTable("BuffData", json(R"({"10000": {"name": "天赋"}})"));
    // Stands in for the talent list that the screen asks for by this name. Buff 10000 has a row in
    // BuffData and 555 has none, so one of the two talents can show an effect.
    base::FeatureLinks::fill("BuffManager.getTianFuList", [](const std::vector<Value>&) {
        return json(R"([{"caeer": 2, "buff_bid": 10000}, {"caeer": 3, "buff_bid": 555}])");
    });
    // Gives the effect a skeleton file with an animation of the same name, so that the screen has
    // something to load for the talent.
    testing_support::writeSkeleton(writableDir(), "E62942", {{"E62942", 1, {}}});
    startFight();
    services::GlobalEvent::getInstance().Fire("BuffManager.GET_TIANFU_EVT");
    // The five rings are there whatever the number of talents; the effects are counted separately,
    // by picking the skeleton animations out of the holder's children.
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_TRUE(find("ring" + std::to_string(slot))) << slot;
    std::vector<std::string> effects;
    const engine::NodePtr holder = find("tianfu");
    ASSERT_TRUE(holder);
    for (const engine::NodePtr& child : holder->getChildren())
        if (const auto* spine = dynamic_cast<const engine::SkeletonAnimation*>(child.get()))
            effects.push_back(spine->describe());
    ASSERT_EQ(effects.size(), 1u) << "a talent without a row stays empty";
    // The effect must loop on track 0, which describe() writes as the animation name followed by
    // "(loop)".
    EXPECT_NE(effects[0].find("t0=E62942(loop)"), std::string::npos) << effects[0];
    EXPECT_DOUBLE_EQ(find("ring2")->getPositionX() - find("ring1")->getPositionX(), 35);
}

}  // namespace
