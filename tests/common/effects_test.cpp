/*
 * Plays effects, particle composites and the battle wipe on simulated time and reads the node tree
 * after each step. The fixture writes tiny skeleton files whose animation length decides when an
 * effect ends, so a test picks its timing by picking a name. Battle state reaches the code under
 * test through a feature link that reads a flag in this file. The queue tests compare what the
 * message layer shows with the state of the queue singleton, while the composite tests build piece
 * tables and count frames.
 */
#include "common/effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/multi_particle.h"
#include "common/path_tool.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/drawing/clipping_node.h"
#include "engine/drawing/draw_node.h"
#include "engine/widgets/widget.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"
#include "support/frame_rate.h"
#include "support/screen_width.h"
#include "support/services_fixture.h"

using common::EffectOnceQueue;
using common::MultiParticle;
using common::SingleParticle;
using engine::Value;
using engine::Vec2;
using services::ViewMgrTag;

namespace {

using testing_support::kFrame;
// The "Battle.inFight" link reads this on each call, so a test can change it midway without
// filling the link again. SetUp and TearDown both clear it, as it outlives the fixture object.
bool gInFight = false;

class EffectsTest : public testing_support::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        common::GlobalConstants::getInstance().reset();
        gInFight = false;
        base::FeatureLinks::fill("Battle.inFight",
                                 [](const std::vector<Value>&) { return Value(gInFight); });
        // Effect skeletons live in spine/<name>/, each with one animation of its own name; the
        // real path service finds them in the writable folder.
        common::PathTool::getInstance();
        // The seconds become the length of the animation. Effects of 0.5 s can be played to their
        // end before the queue's watchdog acts after one second; those of 2 s are still showing
        // when it does. E60405 is the one dropBornEffect plays.
        for (const auto& [name, seconds] :
             std::vector<std::pair<std::string, double>>{{"E1", 0.5},
                                                         {"E2", 0.5},
                                                         {"E3", 0.5},
                                                         {"ELong", 2},
                                                         {"ELong2", 2},
                                                         {"E60405", 0.5}}) {
            writeSkeleton(name, seconds);
        }
    }
    void TearDown() override {
        gInFight = false;
        ServicesTest::TearDown();
    }

    // Makes one bone with rotation keys at 0 and at `seconds`, and the last key sets how long the
    // animation lasts: for 0.5 it reads {"time":0.5,"angle":10}. Folder, file and animation share
    // the name, which lets showing() get it back from the path.
    void writeSkeleton(const std::string& name, double seconds) {
        const auto dir = writableDir() / "spine" / name;
        std::filesystem::create_directories(dir);
        std::ofstream(dir / (name + ".json"))
            << R"({"skeleton":{"width":10,"height":10},"bones":[{"name":"root"}],)"
            << R"("animations":{")" << name << R"(":{"bones":{"root":{"rotate":[{"time":0},)"
            << R"({"time":)" << seconds << R"(,"angle":10}]}}}}})";
        // The atlas has only a page header. The picture it names is not created, since the tests
        // look at nodes and not at pixels.
        std::ofstream(dir / (name + ".atlas")) << name << ".png\nsize: 2,2\n";
    }

    static engine::NodePtr msg() {
        return services::ViewManager::getInstance().getLayerByTag(ViewMgrTag::MSG_TAG);
    }
    // The effects on a node, by the name of their skeleton file.
    static std::vector<std::string> showing(const engine::NodePtr& parent = msg()) {
        // Children that are not skeletons are passed over, and the names keep the order of the
        // child list. A path ending in E1/E1.json gives "E1".
        std::vector<std::string> names;
        for (const auto& c : parent->getChildren()) {
            if (auto s = std::dynamic_pointer_cast<engine::SkeletonAnimation>(c)) {
                names.push_back(std::filesystem::path(s->getJsonPath()).stem().string());
            }
        }
        return names;
    }
    static EffectOnceQueue& queue() { return EffectOnceQueue::getInstance(); }
    // Past the end of a 0.5 s effect.
    void finishShort() {
        // 0.25 + 0.3 = 0.55 s ends one short effect and stays under the watchdog's second. An
        // effect started by that finish has its own 0.5 s still to play, so a queue of three needs
        // three calls.
        step(0.25);
        step(0.3);
    }
    // Composites count frames and not seconds, so their tests advance by whole frames of kFrame.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            step(kFrame);
    }
};

using V = std::vector<std::string>;

TEST_F(EffectsTest, EffectsCalledTogetherPlayOneAfterAnother) {
    V log;
    // No step runs between the three calls, so the first takes the layer and the other two wait.
    // The callback copies `name`, because it runs long after the loop variable is gone. It counts
    // what is showing at that moment: 0 means the finished effect has left and the next has not
    // begun.
    for (const char* name : {"E1", "E2", "E3"}) {
        common::playEffectOnce(name, 10, 20, {}, [&, name] {
            log.push_back(std::string("done ") + name + " while showing " +
                          std::to_string(showing().size()));
        });
    }
    EXPECT_EQ(showing(), V{"E1"});
    EXPECT_EQ(msg()->getChildren().front()->getPosition(), Vec2(10, 20));
    EXPECT_EQ(msg()->getChildren().front()->getLocalZOrder(), common::kEffectZOrder);
    EXPECT_EQ(queue().waitingCount(), 2u);

    finishShort();
    EXPECT_EQ(showing(), V{"E2"});
    finishShort();
    EXPECT_EQ(showing(), V{"E3"});
    finishShort();
    EXPECT_EQ(showing(), V{});
    EXPECT_FALSE(queue().isPlaying());
    // The name is emptied when the queue runs dry. If it stayed, it would no longer tell an effect
    // that is playing from one that has ended.
    EXPECT_EQ(queue().lastName(), std::nullopt);
    // Each finish ran before the next effect started.
    EXPECT_EQ(log,
              (V{"done E1 while showing 0", "done E2 while showing 0", "done E3 while showing 0"}));
}

TEST_F(EffectsTest, TheSameEffectWhileItPlaysIsDroppedNotQueued) {
    bool secondDone = false;
    common::playEffectOnce("E1", 0, 0);
    // The name equals that of the playing effect, so the call is dropped together with its
    // callback. Two rounds of finishShort give a queued copy ample time to play, so the flag
    // staying false means it was never queued.
    common::playEffectOnce("E1", 0, 0, {}, [&] { secondDone = true; });
    EXPECT_EQ(queue().waitingCount(), 0u);
    finishShort();
    finishShort();
    EXPECT_FALSE(secondDone);
    EXPECT_EQ(showing(), V{});
}

TEST_F(EffectsTest, TheWatchdogLetsALaterCallPlayButStartsNothingItself) {
    // ELong lasts 2 s, so it is still on the layer when the watchdog acts after 1 s. That
    // separates the queue's idea of playing from what is really showing.
    common::playEffectOnce("ELong", 0, 0);
    common::playEffectOnce("E2", 0, 0);  // waits
    step(0.5);
    EXPECT_TRUE(queue().isPlaying());
    step(0.6);  // the watchdog's second has passed
    // At 1.1 s the playing state is cleared and nothing else changes: ELong goes on and E2 stays
    // in the queue until some later effect finishes.
    EXPECT_FALSE(queue().isPlaying());
    EXPECT_EQ(showing(), V{"ELong"});
    EXPECT_EQ(queue().waitingCount(), 1u);

    // E1 starts at once, ahead of E2, which has waited longer: a call looks at the playing state
    // and not at the queue's length.
    common::playEffectOnce("E1", 0, 0);
    EXPECT_EQ(showing(), (V{"ELong", "E1"}));
    // The time is now 1.1 + 0.55 = 1.65 s, still inside ELong's 2 s, which is why ELong is listed
    // beside E2.
    finishShort();  // E1's finish starts the waiting one
    EXPECT_EQ(showing(), (V{"ELong", "E2"}));
}

TEST_F(EffectsTest, IgnorePlayingStartsAtOnceTakesOverTheNameAndRestartsTheWatchdog) {
    common::playEffectOnce("ELong", 0, 0);
    step(0.75);
    // The last argument lets this effect start beside the running one. It begins at 0.75 s, so its
    // own watchdog second ends at 1.75 s: at 1.5 s the queue still counts as playing, and at 1.8 s
    // it no longer does.
    common::playEffectOnce("ELong2", 0, 0, {}, {}, true);
    EXPECT_EQ(showing(), (V{"ELong", "ELong2"}));
    EXPECT_EQ(queue().lastName(), "ELong2");
    step(0.75);  // past the first watchdog's second, not the new one's
    EXPECT_TRUE(queue().isPlaying());
    step(0.3);
    EXPECT_FALSE(queue().isPlaying());
}

TEST_F(EffectsTest, AQueuedEffectWhoseParentIsGoneIsSkipped) {
    auto holder = engine::Node::create();
    scene->addChild(holder);
    bool skippedDone = false;
    common::playEffectOnce("E1", 0, 0);
    // E2 waits with a parent of its own, which is removed before its turn comes. E3 behind it
    // shows whether the queue gets past the gap.
    common::playEffectOnce("E2", 0, 0, common::EffectParent(holder, 5),
                           [&] { skippedDone = true; });
    common::playEffectOnce("E3", 0, 0);
    holder->removeFromParent();
    // A frame of no time runs before the check that the node is released. The local pointer still
    // refers to the object, so holding a pointer does not mean that the parent can be used.
    step(0);
    ASSERT_TRUE(holder->isReleased());

    finishShort();
    // The skipped effect's callback runs all the same, so a caller that waits for it can go on. E3
    // starts within the same finish, with no gap for E2.
    EXPECT_TRUE(skippedDone);
    EXPECT_EQ(showing(), V{"E3"});
}

TEST_F(EffectsTest, ABattleEmptiesTheQueueUnlessTheCallIgnoresIt) {
    bool waitingDone = false;
    common::playEffectOnce("E1", 0, 0);
    common::playEffectOnce("E2", 0, 0, {}, [&] { waitingDone = true; });
    gInFight = true;
    // During a battle a plain call empties the queue and shows nothing itself. E2's callback is
    // dropped with it, unlike that of an effect skipped for a missing parent.
    common::playEffectOnce("E3", 0, 0);
    EXPECT_EQ(queue().waitingCount(), 0u);
    // The first flag starts the effect beside the playing E1, the second lets it through although
    // a battle is on. A single E3 in the list shows that the call before this one played nothing.
    common::playEffectOnce("E3", 0, 0, {}, {}, true, true);
    EXPECT_EQ(showing(), (V{"E1", "E3"}));
    finishShort();
    EXPECT_FALSE(waitingDone);
}

TEST_F(EffectsTest, DropInFallsIntoPlaceThenPlaysItsEffectUnderTheNode) {
    auto node = engine::Node::create();
    node->setPosition(100, 50);
    scene->addChild(node);
    bool done = false;
    common::dropBornEffect(node, [&] { done = true; });
    step(0.1);
    EXPECT_TRUE(node->isVisible());
    // After 0.1 s the node is 400 above its place: 50 + 400 = 450. Two more steps of 0.1 s bring
    // it down to 50, with its scale back at 1.
    EXPECT_NEAR(node->getPositionY(), 450, 1e-6);
    EXPECT_FALSE(done);
    step(0.1);
    step(0.1);
    EXPECT_TRUE(done);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-6);
    EXPECT_DOUBLE_EQ(node->getScale(), 1);
    ASSERT_EQ(showing(node), V{"E60405"});
    const auto effect = node->getChildren().front();
    // A negative order draws the effect behind its parent's own picture.
    EXPECT_EQ(effect->getLocalZOrder(), -1);
    EXPECT_EQ(effect->getPosition(), Vec2(100, 50));
}

TEST_F(EffectsTest, ATimedParticleEffectRemovesItselfAndAnOpenOneStays) {
    // The piece loops, so the composite never finishes by itself and the time argument alone can
    // remove it.
    const Value piece = Value::table();
    piece.set("res_id", "spark");
    piece.set("func", "playBase");
    piece.set("loop", 1);
    piece.set("start_time", 0);
    const Value table = Value::table();
    table.set(7, Value::array({piece}));
    // Config outlives the test, so the earlier value is kept here and put back at the end.
    const Value saved = base::LazyLoader::getInstance().peekConfig("MultiparticleParam");
    base::Config::set("MultiparticleParam", table);

    // Without x and y the effect goes to (640, 360), and a time of 0 leaves it standing until
    // someone removes it.
    auto open = common::playParticleEffectOnce(Value(7), {}, {}, 0);
    int done = 0;
    auto timed = common::playParticleEffectOnce(Value(7), 100, 120, 3, [&] { ++done; });
    EXPECT_EQ(open->getParent(), msg().get());
    EXPECT_EQ(open->getPosition(), Vec2(640, 360));
    EXPECT_EQ(timed->getPosition(), Vec2(100, 120));
    // 1.5 + 1.4 = 2.9 s is just short of the 3 s given, and the next 0.2 s passes it. The callback
    // must then have run exactly once and the node must be off its parent.
    step(1.5);
    step(1.4);
    EXPECT_EQ(done, 0);
    step(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(timed->getParent(), nullptr);
    step(10);
    EXPECT_EQ(open->getParent(), msg().get());
    base::Config::set("MultiparticleParam", saved);
}

TEST_F(EffectsTest, RectangleCircuitRunsItsCornersAtOneSpeed) {
    // The two start at opposite corners and run the same way round. While the first goes right
    // along the lower edge, the second goes left along the upper one. An edge of 595 - 297 = 298
    // takes 1.5 s and one of 395 - 197 = 198 takes 1 s, both close to 200 units a second.
    const auto [first, second] = common::playParticleRectEffect();
    EXPECT_EQ(first->getPosition(), Vec2(297, 197));
    EXPECT_EQ(second->getPosition(), Vec2(595, 395));
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(first->getParent(), msg().get());
    for (int i = 0; i < 3; ++i)
        step(0.5);  // a horizontal edge: 1.5 s
    EXPECT_NEAR(first->getPositionX(), 595, 1e-6);
    EXPECT_NEAR(first->getPositionY(), 197, 1e-6);
    EXPECT_NEAR(second->getPositionX(), 297, 1e-6);
    step(0.5);
    step(0.5);  // a vertical edge: 1 s
    EXPECT_NEAR(first->getPositionY(), 395, 1e-6);
    EXPECT_NEAR(second->getPositionY(), 197, 1e-6);
}

TEST_F(EffectsTest, TheEllipseStepsEveryFramesAndSortsByDepth) {
    // Centre, half axes and direction come from the call, so the expected place is centre plus
    // half axis times cosine or sine.
    auto p = common::playParticleCircleEffect(nullptr, {640, 360}, 200, 100, 1);
    step(kFrame);
    const double phase = std::acos(-1) / 360;
    EXPECT_NEAR(p->getPositionX(), 640 + 200 * std::cos(6.2831852 * phase), 1e-6);
    EXPECT_NEAR(p->getPositionY(), 360 + 100 * std::sin(6.2831852 * phase), 1e-6);
    // The angle after one frame is about 0.055, so the height above the centre is about 5.48 and
    // the order is -5.48 cut to -5. Above the centre the particle is thus drawn behind things at
    // order 0, and below it in front.
    EXPECT_EQ(p->getLocalZOrder(), static_cast<int>(-100 * std::sin(6.2831852 * phase)));
    const Vec2 first = p->getPosition();
    // The place changes only every few frames, so the check asks for a move within four frames and
    // not on each of them.
    for (int i = 0; i < 4; ++i)
        step(kFrame);
    EXPECT_NE(p->getPosition(), first);
}

TEST_F(EffectsTest, TheBattleWipeClosesCallsBackAndGoes) {
    std::vector<std::string> calls;
    common::playAutomateBeginFight(
        1, [&] { calls.push_back("middle"); }, [&] { calls.push_back("end"); });
    const auto loading =
        services::ViewManager::getInstance().getLayerByTag(ViewMgrTag::LOADING_TAG);
    ASSERT_EQ(loading->getChildrenCount(), 1u);
    // The mask is inverted: its content shows outside the stencil shape and leaves a hole where
    // the shape is.
    auto mask = std::dynamic_pointer_cast<engine::ClippingNode>(loading->getChildren().front());
    ASSERT_TRUE(mask);
    EXPECT_TRUE(mask->isInverted());
    engine::NodePtr content;
    // The mask has more than one kind of child. The content is found by being a widget, so the
    // check does not rest on the order of children.
    for (const auto& c : mask->getChildren()) {
        if (std::dynamic_pointer_cast<engine::Widget>(c)) content = c;
    }
    ASSERT_TRUE(content);
    ASSERT_EQ(content->getChildrenCount(), 2u);
    const auto left = content->getChildren()[0];
    const auto right = content->getChildren()[1];
    // Each half starts one screen width of 1280 away from the centre at 640: 640 - 1280 = -640 and
    // 640 + 1280 = 1920. Both then slide to 640 and cover the screen together.
    EXPECT_EQ(left->getPosition(), Vec2(-640, 360));
    EXPECT_EQ(right->getPosition(), Vec2(1920, 360));

    step(0.4);
    step(0.4);
    EXPECT_NEAR(left->getPositionX(), 640, 1e-6);
    EXPECT_NEAR(right->getPositionX(), 640, 1e-6);
    // The halves have met by 0.8 s, but the middle callback comes only by 1.0 s, when the screen
    // is fully covered. The end callback comes by 1.8 s, and the layer is empty by then.
    EXPECT_TRUE(calls.empty());
    step(0.2);
    EXPECT_EQ(calls, V{"middle"});
    step(0.4);
    step(0.4);
    EXPECT_EQ(calls, (V{"middle", "end"}));
    EXPECT_EQ(loading->getChildrenCount(), 0u);
}

// ---------------------------------------------------------------- composite particles

Value pieceOf(const std::string& res, const std::string& func, int64_t start, int64_t loop,
              const Value& zargs = Value::table()) {
    // `start` is a frame number; `loop` is 1 for a piece that repeats and 0 for one that plays
    // once. The default `zargs` is built anew for each call, so two pieces never share one table.
    const Value d = Value::table();
    d.set("res_id", res);
    d.set("func", func);
    d.set("start_time", start);
    d.set("loop", loop);
    d.set("zargs", zargs);
    return d;
}

// Lists the pieces that are alive now. A finished piece leaves the child list, so its name goes
// missing here.
std::vector<std::string> pieceNames(const engine::Node& composite) {
    std::vector<std::string> names;
    for (const auto& c : composite.getChildren()) {
        if (auto p = std::dynamic_pointer_cast<SingleParticle>(c)) {
            names.push_back(p->data()["res_id"].toText());
        }
    }
    return names;
}

TEST_F(EffectsTest, PiecesStartAtTheirFrames) {
    auto composite = MultiParticle::create(
        Value::array({pieceOf("a", "playBase", 0, 1), pieceOf("b", "playBase", 0, 1),
                      pieceOf("c", "playBase", 30, 1)}));
    EXPECT_EQ(composite->getContentSize(), engine::Size(100, 100));
    scene->addChild(composite);
    // The first step is frame 0, not frame 1. After 1 + 29 = 30 steps the count is 29 and piece c,
    // due at frame 30, is still absent; the next step brings it.
    frames(1);
    EXPECT_EQ(composite->cnt(), 0);
    EXPECT_EQ(pieceNames(*composite), (V{"a", "b"}));
    frames(29);
    EXPECT_EQ(pieceNames(*composite), (V{"a", "b"}));
    frames(1);
    EXPECT_EQ(pieceNames(*composite), (V{"a", "b", "c"}));
    // Neither a particle file nor a skeleton: a picture.
    const auto piece = std::dynamic_pointer_cast<SingleParticle>(composite->getChildren()[0]);
    EXPECT_EQ(piece->res_type(), "picture");

    // Entering again starts from frame 0.
    composite->retain();
    // The retain before this keeps the composite from being released while it has no parent, and
    // the release follows once the scene holds it again. The old pieces are removed by hand, so
    // those counted later come from the new start.
    composite->removeFromParent(false);
    composite->removeAllChildren();
    scene->addChild(composite);
    composite->release();
    frames(1);
    EXPECT_EQ(composite->cnt(), 0);
    EXPECT_EQ(pieceNames(*composite), (V{"a", "b"}));
}

TEST_F(EffectsTest, AutoRemoveWaitsForEveryOnceOnlyPieceAndNeverEndsWithALoopingOne) {
    const Value line = Value::table();
    // The line takes 6 frames and starts at frame 2, so it is over well before the check after 20
    // frames.
    line.set("time", 6);
    const Value endPos = Value::table();
    endPos.set("x", 30);
    endPos.set("y", 0);
    line.set("end_pos", endPos);

    auto once = MultiParticle::create(
        Value::array({pieceOf("a", "playBase", 0, 0), pieceOf("b", "playLine", 2, 0, line)}));
    once->setAutoRemove(true);
    bool finished = false;
    once->setFinishCallBack([&] { finished = true; });
    scene->addChild(once);

    auto looping = MultiParticle::create(
        Value::array({pieceOf("a", "playBase", 0, 0), pieceOf("b", "playBase", 0, 1)}));
    looping->setAutoRemove(true);
    scene->addChild(looping);

    // Piece b is gone by now while a still plays, and the composite must wait for it. After 80
    // frames in all, a's 60 are over too and the composite removes itself.
    frames(20);
    EXPECT_EQ(pieceNames(*once), V{"a"});  // the line is done
    EXPECT_EQ(once->getParent(), scene.get());
    frames(60);  // playBase without time: 60 frames
    EXPECT_EQ(once->getParent(), nullptr);
    EXPECT_TRUE(finished);
    EXPECT_EQ(looping->getParent(), scene.get());
    // There is one entry for each piece, in the order of the table: 1 for the finished one, 0 for
    // the looping one. That 0 never turns to 1, which keeps the composite alive in spite of auto
    // remove.
    EXPECT_EQ(looping->finish_check(), (std::vector<int>{1, 0}));
}

TEST_F(EffectsTest, ACircleOfSixtyStepsRemovesItsPieceAfterOneTurn) {
    const Value circle = Value::table();
    circle.set("time", 60);
    circle.set("x_length", 100);
    circle.set("y_length", 50);
    auto composite =
        MultiParticle::create(Value::array({pieceOf("a", "playCircle", 0, 0, circle)}));
    scene->addChild(composite);
    // The second frame puts the piece one step along the turn. With 60 steps that is 6 degrees: x
    // is about 99.45 of 100 and y about 5.23 of 50.
    frames(2);
    const auto piece = std::dynamic_pointer_cast<SingleParticle>(composite->getChildren()[0]);
    const double a = 2 * std::acos(-1) / 60;
    EXPECT_NEAR(piece->getPositionX(), 100 * std::cos(a), 1e-6);
    EXPECT_NEAR(piece->getPositionY(), 50 * std::sin(a), 1e-6);
    // That makes 60 frames, with the piece still there; it leaves within the next three. The
    // composite itself stays, as auto remove was not set.
    frames(58);
    EXPECT_EQ(composite->getChildrenCount(), 1u);
    frames(3);
    EXPECT_EQ(composite->getChildrenCount(), 0u);
    EXPECT_EQ(composite->finish_check(), std::vector<int>{1});
}

}  // namespace

namespace {

TEST_F(EffectsTest, PreviewBuilderSixGrowsItsEmitterAtTheBackgroundsLeftEdge) {
    // The link's closure shares the list, so the list lives as long as the link and not just as
    // long as this test.
    auto asked = std::make_shared<std::vector<std::string>>();
    base::FeatureLinks::fill("getPtBg", [asked](const std::vector<Value>& args) {
        asked->push_back(args.at(0).toText());
        auto bg = engine::Node::create();
        bg->setContentSize(200, 100);
        return Value::object(bg);
    });
    // These are the scale at the start, the scale at the end and the seconds between: the emitter
    // begins at 0.5 and has reached 2 after a step of one second.
    const Value args = Value::array({Value(0.5), Value(2), Value(1)});
    const Value description = Value::table();
    description.set(1, 6);
    description.set(4, 100);
    description.set(5, args);
    auto preview = common::ParticleCreateFunc::func(6, description);
    ASSERT_TRUE(preview);
    EXPECT_EQ(*asked, V{"test"});
    testing_support::windowPageHost(scene)->addChild(preview);  // in a window on the screen
    const auto emitter = preview->findDescendantByName("particle");
    ASSERT_TRUE(emitter);
    EXPECT_DOUBLE_EQ(emitter->getScale(), 0.5);
    frames(2);
    // The preview takes the size of the 200 by 100 background from the link. The emitter sits at
    // its left edge and half its height, hence (0, 50).
    EXPECT_EQ(preview->getContentSize(), engine::Size(200, 100));
    EXPECT_EQ(emitter->getPosition(), Vec2(0, 50));
    step(1);
    EXPECT_DOUBLE_EQ(emitter->getScale(), 2);

    // The builder numbers 3 and 7 give null even for a description that works for 6, so a caller
    // has to check the result.
    EXPECT_EQ(common::ParticleCreateFunc::func(3, description), nullptr);
    EXPECT_EQ(common::ParticleCreateFunc::func(7, description), nullptr);
    EXPECT_EQ(common::ParticleCreateFunc::param(4).back(), "出生间隔");
}

}  // namespace
