/*
 * Exercises a fighter's on-screen figure: its skeleton, its name and health display, its floating
 * messages, and its timed actions such as birth, death, movement and release. Most tests put a
 * renderer on the scene, start one action and step the clock to just before and just after the
 * moment something should change. The figure's parts hang under one root node, whose position,
 * visibility and lifetime stand for the whole. Battle state comes in through a feature link that
 * reads a flag of the fixture.
 */
#include "common/spine_renderer.h"

#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/drawing/clipping_node.h"
#include "engine/drawing/progress_timer.h"
#include "engine/drawing/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/widget.h"
#include "support/config_fixture.h"
#include "support/skeleton_files.h"

namespace {

using common::SpineRenderer;
using engine::Vec2;
using testing_support::FixtureAnimation;

class SpineRendererTest : public testing_support::ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        common::PathTool::getInstance();
        // The clips are chosen by their events: "stand" is the follow-up, "quiet" has no event,
        // and "triple" has three within its 0.9 s.
        testing_support::writeSkeleton(writableDir(), "H30001",
                                       {{"stand", 1, {}},
                                        {"quiet", 0.5, {}},
                                        {"triple", 0.9, {{0.1, "hit"}, {0.3, "a"}, {0.6, "b"}}}});
        // The flag is read whenever the link is called, so a test can end the battle halfway by
        // changing it.
        base::FeatureLinks::fill("Battle.inFight",
                                 [this](const auto&) { return engine::Value(inFight); });
    }

    // Attaching to the scene comes before any action, since the timed steps run on nodes of the
    // running scene.
    std::shared_ptr<SpineRenderer> onScene(Vec2 at = {300, 300}) {
        auto r = SpineRenderer::New(at, "H30001");
        r->addToLayer(scene);
        return r;
    }

    bool inFight = true;
};

TEST_F(SpineRendererTest, BuildsRootAndScaledBodyAndTakesDepthFromItsHeight) {
    auto r = SpineRenderer::New({200, 300}, "H30001", 1.5, false, "", "H30001");
    // The height is 180 at scale 1, so a scale of 1.5 gives 270. Messages are placed above the
    // figure by this value.
    EXPECT_EQ(r->role_height, 270);
    // The scale sits on the inner node that carries the body and not on the root, so what is
    // attached to the root directly keeps its size.
    EXPECT_EQ(r->spine_root->getScale(), 1.5);
    ASSERT_TRUE(r->spine && r->weapon);
    EXPECT_EQ(r->weapon->getLocalZOrder(), -2);
    EXPECT_TRUE(r->effect_list.empty());
    EXPECT_EQ(r->current_anime, "");
    r->addToLayer(scene);
    // The depth is the screen height minus the root's y. A figure standing lower on the screen
    // gets a larger order and is drawn in front of those behind it.
    EXPECT_EQ(r->root->getLocalZOrder(),
              common::GlobalConstants::getInstance().SCREEN_HEIGHT - 300);

    // Deferred parts: only the resources are recorded.
    auto deferred = SpineRenderer::New({0, 0}, "H30001", 1, true, "", "W1", "C1", "T1");
    EXPECT_FALSE(deferred->spine || deferred->weapon || deferred->chibang || deferred->head);
    EXPECT_EQ(deferred->weapon_res, "W1");
    EXPECT_EQ(deferred->head_res, "T1");
}

TEST_F(SpineRendererTest, UnknownOrUnsafeSkeletonNamesGiveTheDefaultSkeleton) {
    // The last two names contain a path to a real skeleton's name, yet a name with a folder part
    // is not followed: it ends at the default like an unknown one.
    for (const char* name : {"H99999", "../H30001", "spine/H30001"}) {
        auto r = SpineRenderer::New({0, 0}, name);
        ASSERT_TRUE(r->spine) << name;
        EXPECT_EQ(r->spine->getJsonPath(), common::PathTool::defaultSpine().json) << name;
    }
    // The plain name resolves, which shows that the fixture's files are in place and that the
    // names above failed on their own account.
    EXPECT_EQ(SpineRenderer::New({0, 0}, "H30001")->spine->getJsonPath(),
              "spine/H30001/H30001.json");
}

TEST_F(SpineRendererTest, TrailingBarSlidesDownOnDamageAndJumpsOnHealing) {
    auto r = onScene();
    r->type = "hero";
    r->setupUI({1, 80, 100, "A"});
    ASSERT_TRUE(r->ui_hp && r->ui_hp2);
    EXPECT_EQ(r->ui_hp->getPercent(), 80);
    EXPECT_EQ(r->ui_hp2->getPercentage(), 100);
    // The trailing bar starts at 100 whatever the health is. Setting it to 80 makes it level with
    // the front bar, so the slide below starts from a known value.
    r->ui_hp2->setPercentage(80);

    r->setHpPercent(30);
    EXPECT_EQ(r->ui_hp->getPercent(), 30);
    step(0.5);
    // The front bar is already at 30 while the trail needs a second for the way from 80 to 30.
    // Halfway it stands at 55.
    EXPECT_NEAR(r->ui_hp2->getPercentage(), 55, 1);
    step(0.6);
    EXPECT_EQ(r->ui_hp2->getPercentage(), 30);

    // On healing the trail must not lag: it would lie below the front bar and then creep up behind
    // it. Both are set to 60 at once.
    r->setHpPercent(60);
    EXPECT_EQ(r->ui_hp->getPercent(), 60);
    EXPECT_EQ(r->ui_hp2->getPercentage(), 60);
}

// A clip with events reports a hit at each of them, so "triple" gives 3 and no extra one at its
// end. A clip without events still owes its caller one hit, which comes at the end.
TEST_F(SpineRendererTest, HitCallbackComesOncePerEventOrOnceAtTheEnd) {
    struct Case {
        const char* animation;
        int hits;
        double length;
    };
    for (const Case c : {Case{"quiet", 1, 0.5}, Case{"triple", 3, 0.9}}) {
        auto r = onScene();
        int hits = 0;
        int done = 0;
        r->playActionOnce(
            {c.animation, "stand"}, false, [&] { ++hits; }, [&] { ++done; });
        EXPECT_EQ(r->current_anime, c.animation);
        step(c.length / 2);
        EXPECT_EQ(done, 0);
        step(c.length / 2 + 0.05);
        EXPECT_EQ(hits, c.hits) << c.animation;
        EXPECT_EQ(done, 1) << c.animation;
        // The second name of the pair takes over once the first clip has ended.
        EXPECT_EQ(r->current_anime, "stand");
        step(2);  // the looping follow-up neither hits nor finishes again
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(SpineRendererTest, OnceActionCanReleaseTheRenderer) {
    auto r = onScene();
    // The flag asks for a release after the action. The follow-up name is empty, and at 0.6 s the
    // 0.5 s clip is over and the root has left its layer.
    r->playActionOnce({"quiet", ""}, true);
    step(0.6);
    EXPECT_EQ(r->root->getParent(), nullptr);
    EXPECT_FALSE(r->active);

    // A clip the body lacks ends at once: its hit, its finish and the release still come.
    auto lacking = onScene();
    int hits = 0;
    int done = 0;
    lacking->playActionOnce(
        {"missing", "stand"}, true, [&] { ++hits; }, [&] { ++done; });
    // A caller waiting on these callbacks to continue a battle would otherwise hang on a missing
    // clip.
    step(0.05);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(lacking->root->getParent(), nullptr);
}

// A renderer lives exactly as long as its root: one built before its layer waits for it while
// kept, one on a layer outlives its maker's pointer and its own emptying, and one dropped unused
// goes with its tree.
TEST_F(SpineRendererTest, ARendererLivesExactlyAsLongAsItsRoot) {
    auto r = SpineRenderer::New({300, 300}, "H30001");
    // Two frames pass because a node without a parent or another owner goes when the frame's own
    // reference is dropped. Here the maker's pointer must keep the tree alive.
    step(0.05);
    step(0.05);
    ASSERT_TRUE(r->isRootLive()) << "kept by its maker";
    r->addToLayer(scene);
    const std::weak_ptr<SpineRenderer> weak = r;
    r.reset();
    step(0.05);
    ASSERT_FALSE(weak.expired()) << "its root holds it";
    // Emptying removes the content but not the object. Its end comes with the root's removal
    // below, and there at once, without another step.
    weak.lock()->DeleteMe();
    step(0.05);
    ASSERT_FALSE(weak.expired()) << "emptied, it stays with its root";
    weak.lock()->root->removeFromParent();
    EXPECT_TRUE(weak.expired());

    const std::weak_ptr<SpineRenderer> unused = SpineRenderer::New({0, 0}, "H30001");
    step(0.05);
    step(0.05);
    EXPECT_TRUE(unused.expired());
}

TEST_F(SpineRendererTest, DestinyGetsANameButNoShadowOrBar) {
    auto r = onScene();
    // The type is set before the display is built because it decides which parts are made.
    r->type = "destiny";
    r->setupUI({1, 10, 10, ""});
    EXPECT_FALSE(r->shadow);
    EXPECT_FALSE(r->ui_hp);
    EXPECT_FALSE(r->ui_hp2);
    ASSERT_TRUE(r->name_label);
    // An empty name is replaced by a placeholder text instead of leaving the label blank.
    EXPECT_EQ(r->name_label->getString(), "无名");
    EXPECT_FALSE(r->career);

    auto hero = onScene();
    hero->type = "hero";
    hero->pingfen = 3;
    hero->setupUI({2, 10, 0, "B"});  // hp_max 0: no division, an empty bar
    EXPECT_TRUE(hero->shadow);
    EXPECT_EQ(hero->shadow->getLocalZOrder(), -1);
    ASSERT_TRUE(hero->ui_hp);
    EXPECT_EQ(hero->ui_hp->getPercent(), 0);
    EXPECT_EQ(hero->ui_hp->getName(), "hp_bar");
    EXPECT_EQ(hero->career, 1);
    EXPECT_EQ(hero->hp_root->getChildrenCount(), 5u);  // back, trail, bar, grade, name
}

// The main role has its own colour, an ally gets 203, and opponents get 309. A partner takes 309
// even on the own side, so the partner flag outweighs the side.
TEST_F(SpineRendererTest, NameColourFollowsSide) {
    struct Case {
        bool mainRole;
        bool ownSide;
        bool partner;
        int64_t palette;
    };
    for (const Case c : {Case{true, true, false, 263}, Case{false, true, false, 203},
                         Case{false, true, true, 309}, Case{false, false, false, 309}}) {
        auto r = onScene();
        r->is_main_role = c.mainRole;
        SpineRenderer::FighterUi ui{1, 1, 1, "N"};
        ui.own_side = c.ownSide;
        ui.is_partner = c.partner;
        r->setupUI(ui);
        EXPECT_EQ(r->name_label->getTextColor(), config::ConfigColor::labelColor(c.palette))
            << c.palette;
    }
}

// A dead figure ignores the general darkening and accepts its own grey, which is recorded by name
// in black_type. The second variant hides the root instead of tinting the body, and outside a
// battle the request has no effect.
TEST_F(SpineRendererTest, DarkeningSparesTheDeadExceptItsOwnGreyAndNeedsABattle) {
    auto r = onScene();
    r->is_die = true;
    r->setBlack(true);
    EXPECT_FALSE(r->black_type);
    EXPECT_EQ(r->spine->getColor(), (engine::Color3B{255, 255, 255}));
    r->setBlackDie(true);
    EXPECT_EQ(r->black_type, "setBlackDie");
    EXPECT_EQ(r->spine->getColor(), (engine::Color3B{110, 110, 110}));
    r->setBlackDie(false);
    EXPECT_EQ(r->spine->getColor(), (engine::Color3B{255, 255, 255}));

    r->is_die = false;
    r->setBlack2(true);
    EXPECT_FALSE(r->root->isVisible());
    r->setBlack2(false);
    EXPECT_TRUE(r->root->isVisible());

    inFight = false;
    r->setBlack(true);
    EXPECT_FALSE(r->black_type);
}

// The message fades in over 0.2 s, hence about 127 at 0.1 s, and rises 32 points over 0.5 s. At
// 0.4 s it has covered 0.8 of the way, 25.6 points, and just after 0.5 s it is gone.
TEST_F(SpineRendererTest, TextAndImageFloatsFadeInRiseAndVanish) {
    for (bool image : {false, true}) {
        auto r = onScene();
        const size_t before = r->root->getChildrenCount();
        r->playFontMessage(image ? "battle/miss.png" : "闪避", nullptr, image);
        ASSERT_EQ(r->root->getChildrenCount(), before + 1);
        const engine::NodePtr msg = r->root->getChildren().back();
        EXPECT_EQ(msg->getOpacity(), 0);
        EXPECT_EQ(msg->getPositionY(), r->role_height + 10);
        step(0.1);
        EXPECT_NEAR(msg->getOpacity(), 127, 3);
        step(0.1);
        EXPECT_EQ(msg->getOpacity(), 255);
        step(0.2);
        EXPECT_NEAR(msg->getPositionY(), r->role_height + 10 + 32 * 0.8, 0.5);
        step(0.11);
        EXPECT_EQ(r->root->getChildrenCount(), before) << image;
    }
}

TEST_F(SpineRendererTest, FloatOnALayerStartsAtTheRootsPlace) {
    auto r = onScene({300, 200});
    auto layer = engine::Node::create();
    scene->addChild(layer);
    r->playFontMessage("x", nullptr, false, layer, 5);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(layer->getChildren()[0]->getLocalZOrder(), 999);
    // The height is the root's 200, plus 180 for the figure, plus the usual 10 and the 5 passed
    // in. The layer does not move with the root, so the root's place has to be added.
    EXPECT_EQ(layer->getChildren()[0]->getPosition(), (Vec2{300, 200 + 180 + 15}));
}

TEST_F(SpineRendererTest, BornFadesInAfterAPauseThenReportsReady) {
    auto r = onScene();
    int ready = 0;
    r->playBorn([&] { ++ready; });
    EXPECT_FALSE(r->root->isVisible());
    // The root is hidden for the pause, while the body's own opacity is already 0. That way the
    // figure does not flash up at full strength when the root appears at about 0.3 s.
    EXPECT_EQ(r->spine->getOpacity(), 0);
    step(0.31);
    EXPECT_TRUE(r->root->isVisible());
    step(1.0);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(r->root->getOpacity(), 255);
}

TEST_F(SpineRendererTest, DeathBlinksThenHidesAndReliveShowsAgain) {
    auto r = onScene();
    bool done = false;
    r->playDeath([&] { done = true; });
    // At 0.4 s the figure is in a visible phase of its blinking. By 1.05 s the blinking is over,
    // the callback has run and the root is hidden but still attached, so the revival can show it
    // again.
    step(0.4);
    EXPECT_TRUE(r->root->isVisible());
    step(0.65);
    EXPECT_TRUE(done);
    EXPECT_FALSE(r->root->isVisible());
    r->playRelive();
    step(0.55);
    EXPECT_TRUE(r->root->isVisible());
}

TEST_F(SpineRendererTest, StaticMessageGoesAfterItsTime) {
    auto r = onScene();
    const size_t before = r->root->getChildrenCount();
    r->playStaticMsg("+1", 2, {0, 50});
    EXPECT_EQ(r->root->getChildrenCount(), before + 1);
    step(1.9);
    EXPECT_EQ(r->root->getChildrenCount(), before + 1);
    step(0.2);
    EXPECT_EQ(r->root->getChildrenCount(), before);

    // A parent that has gone takes the message with it; it does not land on the root.
    auto gone = engine::Node::create();
    scene->addChild(gone);
    gone->removeFromParent();
    // Leaving the parent is not enough: the node lives until the step drops the frame's reference,
    // and the test needs a pointer to a node that is really gone.
    step(0.01);
    ASSERT_FALSE(engine::isLive(gone));
    r->playStaticMsg("+1", 2, {0, 50}, {}, gone);
    EXPECT_EQ(r->root->getChildrenCount(), before);
}

TEST_F(SpineRendererTest, MovesWithAndWithoutAJump) {
    auto r = onScene({100, 100});
    int arrived = 0;
    // 200 points at speed 400 take 0.5 s, so the root is at x = 200 after 0.25 s. The 0 in the
    // jump pair means a straight move.
    r->playLoopActionAndMoveTo("stand", {300, 100}, 400, {0, 1}, 0, [&] { ++arrived; });
    EXPECT_EQ(r->current_anime, "stand");
    step(0.25);
    EXPECT_NEAR(r->root->getPositionX(), 200, 1);
    step(0.3);
    EXPECT_EQ(r->root->getPosition(), (Vec2{300, 100}));
    EXPECT_EQ(arrived, 1);

    // A jump of height 150 over 400 points at speed 250: sqrt(150² + 200²) / 250 x 2 = 2 s.
    r->playLoopActionAndMoveTo("stand", {700, 100}, 250, {150, 1}, 0.5, [&] { ++arrived; });
    EXPECT_EQ(r->root->getRotation(), -60);
    // The start is delayed by 0.5 s and the root stays hidden meanwhile: not visible at 0.1 s,
    // visible at 0.6 s. With the 2 s of flight it has landed by 2.55 s.
    step(0.1);
    EXPECT_FALSE(r->root->isVisible());
    step(0.5);
    EXPECT_TRUE(r->root->isVisible());
    step(1.95);
    EXPECT_EQ(arrived, 2);
    EXPECT_EQ(r->root->getPosition(), (Vec2{700, 100}));
    // The figure tilts from -60 at take-off to 60 at landing, and keeps that last angle.
    EXPECT_NEAR(r->root->getRotation(), 60, 1e-6);

    // No speed: logged and there at once.
    r->playLoopActionAndMoveTo("stand", {0, 0}, 0);
    step(0.02);
    EXPECT_EQ(r->root->getPosition(), (Vec2{0, 0}));
}

TEST_F(SpineRendererTest, ReleaseWithFadeWaitsHalfASecondAndEmptiesTheRoot) {
    auto r = onScene();
    // The fade needs the root on its layer, so the removal and the emptying wait until it is over:
    // still attached at 0.3 s, gone at 0.6 s.
    r->release(true);
    step(0.3);
    EXPECT_NE(r->root->getParent(), nullptr);
    step(0.3);
    EXPECT_EQ(r->root->getParent(), nullptr);
    EXPECT_EQ(r->root->getChildrenCount(), 0u);
}

TEST_F(SpineRendererTest, HeadPortraitsClipTheRootAndHoldAStillPose) {
    auto r = onScene();
    auto head = r->createBattleHeroHead();
    EXPECT_EQ(head->getContentSize(), (engine::Size{80, 80}));
    // The root itself moves into the portrait; it is not a copy. The figure is no longer on the
    // scene's layer afterwards, and its clip is frozen by a time scale of 0.
    EXPECT_EQ(r->root->getParent(), static_cast<engine::Node*>(head.get()));
    EXPECT_EQ(r->spine->getTimeScale(), 0);
    EXPECT_TRUE(r->spine->isVisible());  // the move out of the scene did not leave it parked
    auto moving = onScene()->createHeroHead({60, 40});
    EXPECT_EQ(moving->getContentSize(), (engine::Size{60, 40}));
}

}  // namespace
