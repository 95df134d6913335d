/*
 * Checks skeleton animation from file loading to playback: the parsed data, the tracks with their
 * queued entries, the callbacks, the poses and the preloading cache. Most playback tests let a
 * hero node write each callback into a shared log, stamped with the director's time, and compare
 * the log with the expected lines, so both order and moment are pinned. An entry starts on the
 * first step after it is set, and time left over when it ends goes to the next one. Bad files and
 * bad requests are logged and leave something usable behind.
 */
#include "engine/animation/skeleton_animation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/platform/file_utils.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;
using engine::SkeletonAnimation;
using engine::SkeletonAnimationPtr;
using engine::SkeletonDataCache;
using Lines = std::vector<std::string>;

namespace {

constexpr const char* kHero = "spine/hero.json";
constexpr const char* kHeroAtlas = "spine/hero.atlas";

// The node callbacks made here capture the fixture and append to log, so the tests need only step
// the scene and read the lines.
class SkeletonTest : public testing_support::EngineTest {
  protected:
    static SkeletonDataCache& cache() { return SkeletonDataCache::getInstance(); }

    // A hero in the scene whose callbacks write "<time> <what>" lines.
    SkeletonAnimationPtr hero() {
        auto node = SkeletonAnimation::create(kHero, kHeroAtlas);
        // The listeners go on before the node enters the scene, so no callback can be missed.
        record(*node);
        scene->addChild(node);
        return node;
    }
    // Kept apart from hero() so that a test can put the listeners back after clearListeners().
    void record(SkeletonAnimation& node) {
        node.setStartListener([this](int track, const std::string& a) {
            add("start " + std::to_string(track) + " " + a);
        });
        node.setEndListener([this](int track, const std::string& a) {
            add("end " + std::to_string(track) + " " + a);
        });
        node.setCompleteListener([this](int, const std::string& a, int loops) {
            add("complete " + a + " " + std::to_string(loops));
        });
        // The string value comes last. When it is empty the line ends in a space, which is why the
        // expected lines for such events do too.
        node.setEventListener([this](int, const std::string& a, const engine::SkeletonEventKey& e) {
            add("event " + a + " " + e.name + " " + std::to_string(e.intValue) + " " +
                e.stringValue);
        });
    }
    void add(const std::string& what) {
        char t[16];
        // One decimal is enough for steps of 0.1 and hides the drift of repeated adding. The
        // buffer size bounds the text, so a longer time would be cut off instead of overrunning
        // it.
        std::snprintf(t, sizeof t, "%.1f ", director().getTime());
        log.push_back(t + what);
    }
    void steps(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i)
            step(dt);
    }

    Lines log;
};

// A duration comes from the latest key of whatever kind an animation has: bone keys give attack
// 1.0 s and a draw order key gives stand 0.8 s. Atlas pages are listed as bare names and also with
// the directory of the atlas in front.
TEST_F(SkeletonTest, ReadsAnimationsEventsSkinsBoxAndAtlasPages) {
    const auto data = cache().getData(kHero, kHeroAtlas);
    ASSERT_TRUE(data->isValid());
    EXPECT_EQ(data->getAnimationNames(), (Lines{"attack", "stand"}));  // file order
    EXPECT_DOUBLE_EQ(data->findAnimation("attack")->duration, 1.0);    // bone keys
    EXPECT_DOUBLE_EQ(data->findAnimation("stand")->duration, 0.8);     // draw order key
    const auto& ev = data->findAnimation("attack")->events;
    ASSERT_EQ(ev.size(), 3u);  // sorted by time, values merged over the declarations
    EXPECT_EQ(ev[0].name, "start");
    EXPECT_EQ(ev[1].name, "hit");
    EXPECT_EQ(ev[1].intValue, 3);
    EXPECT_DOUBLE_EQ(ev[1].floatValue, 0.5);
    EXPECT_EQ(ev[2].stringValue, "swing");
    EXPECT_EQ(data->getSkinNames(), (Lines{"default", "gold"}));
    EXPECT_EQ(data->getBounds(), engine::Rect(-50, -10, 100, 200));
    EXPECT_EQ(data->getAtlasPages(), (Lines{"hero.png", "hero2.png"}));
    EXPECT_EQ(data->getAtlasPagePaths(), (Lines{"spine/hero.png", "spine/hero2.png"}));

    // The skins come out in the same form from the other file layout, and an atlas that cannot be
    // read does not stop the skeleton data from loading.
    const auto old = cache().getData("spine/old_skins.json", "spine/broken.atlas");
    EXPECT_EQ(old->getSkinNames(), (Lines{"default", "defaultskin"}));
    EXPECT_DOUBLE_EQ(old->findAnimation("idle")->duration, 0.25);
}

// Attack lasts 1.0 s, so stand begins at 1.0. Its event at 0.2 falls at 1.2 and, one loop of 0.8 s
// later, at 2.0. A step reports every event up to and including the time it reaches.
TEST_F(SkeletonTest, OnceThenQueuedLoopFiresEverythingAtItsTime) {
    auto node = hero();
    node->setAnimation(0, "attack", false);
    node->addAnimation(0, "stand", true);
    steps(27);
    EXPECT_EQ(log,
              (Lines{"0.1 start 0 attack", "0.1 event attack start 0 ", "0.4 event attack hit 3 ",
                     "0.7 event attack sound 0 swing", "1.0 complete attack 1", "1.0 end 0 attack",
                     "1.0 start 0 stand", "1.2 event stand hit 1 ", "1.8 complete stand 1",
                     "2.0 event stand hit 1 ", "2.6 complete stand 2"}));
    const auto cur = node->getCurrent(0);
    ASSERT_TRUE(cur);
    EXPECT_EQ(cur->getAnimationName(), "stand");
    EXPECT_TRUE(cur->getLoop());
    // After 2.7 s the entry has run 1.7 s. Two loops take 1.6 of that, which leaves 0.1 s inside
    // the third.
    EXPECT_NEAR(cur->getTrackTime(), 1.7, 1e-9);
    EXPECT_NEAR(cur->getAnimationTime(), 0.1, 1e-9);
    EXPECT_EQ(cur->getLoopCount(), 2);
}

// One step of 1.3 s plays all of attack and gives stand the other 0.3 s, enough to pass its event
// at 0.2. All eight lines carry the time 1.3, because callbacks are stamped when the step runs and
// not at their key times.
TEST_F(SkeletonTest, LongStepCarriesLeftoverIntoTheNextEntry) {
    auto node = hero();
    node->setAnimation(0, "attack", false);
    node->addAnimation(0, "stand", true);
    step(1.3);
    EXPECT_EQ(log.size(), 8u);
    EXPECT_EQ(log.back(), "1.3 event stand hit 1 ");
    EXPECT_NEAR(node->getCurrent(0)->getTrackTime(), 0.3, 1e-9);
}

// Without a successor the finished entry stays current with its time held at 1.0, and complete is
// reported once although five more steps follow.
TEST_F(SkeletonTest, NonLoopingHoldsItsLastPoseUntilReplaced) {
    auto node = hero();
    auto first = node->setAnimation(0, "attack", false);
    steps(15);
    EXPECT_EQ(log.back(), "1.0 complete attack 1");  // once, no end while nothing follows
    EXPECT_EQ(node->getCurrent(0), first);
    EXPECT_DOUBLE_EQ(first->getAnimationTime(), 1.0);
    node->addAnimation(0, "stand", false);  // the held entry is past its end: next step
    step(0.1);
    EXPECT_EQ(log[log.size() - 2], "1.6 end 0 attack");
    EXPECT_EQ(log.back(), "1.6 start 0 stand");
    // The pointer taken at the start still answers after the entry has left the track.
    EXPECT_TRUE(first->hasEnded());
}

// Stand is queued at 1.2 s, during the second loop of attack. It has to wait for that loop to end
// at 2.0 s and may not cut in at once.
TEST_F(SkeletonTest, QueuedBehindALoopBeginsAtTheEndOfTheIterationInProgress) {
    auto node = hero();
    node->setAnimation(0, "attack", true);
    steps(12);
    log.clear();
    node->addAnimation(0, "stand", false);
    steps(8);
    // The loop's next iteration never plays: its event at 0 does not fire.
    EXPECT_EQ(log, (Lines{"1.4 event attack hit 3 ", "1.7 event attack sound 0 swing",
                          "2.0 complete attack 2", "2.0 end 0 attack", "2.0 start 0 stand"}));
}

// The delay of 0.9 s counts from the start of stand, not from its end at 0.8. The second loop is
// therefore cut off after 0.1 s, before its event, and attack fires its event at 0 in the step
// that starts it.
TEST_F(SkeletonTest, PositiveDelayCountsFromThePreviousStart) {
    auto node = hero();
    node->setAnimation(0, "stand", true);
    node->addAnimation(0, "attack", false, 0.9);
    steps(9);
    EXPECT_EQ(log, (Lines{"0.1 start 0 stand", "0.2 event stand hit 1 ", "0.8 complete stand 1",
                          "0.9 end 0 stand", "0.9 start 0 attack", "0.9 event attack start 0 "}));
}

TEST_F(SkeletonTest, TimeScalesMultiplyAndTimeStopsOutsideTheScene) {
    auto node = hero();
    node->setAnimation(0, "attack", false);
    // At double speed five steps of 0.1 s cover the full second of attack.
    node->setTimeScale(2);
    steps(5);
    EXPECT_EQ(log.back(), "0.5 complete attack 1");

    log.clear();
    node->setAnimation(0, "attack", false);
    director().getScheduler().setTimeScale(0.5);  // 2 x 0.5: real time again
    // The log shows 1.5, ten steps after 0.5, so the scheduler's scale slows the animation but not
    // the director's clock that stamps the lines.
    steps(10);
    EXPECT_EQ(log.back(), "1.5 complete attack 1");

    // Parked without cleanup, and re-added after a removal with cleanup: time only runs
    // in the scene, and a node that comes back plays on.
    director().getScheduler().setTimeScale(1);
    node->setTimeScale(1);
    node->retain();
    node->setAnimation(0, "stand", true);
    node->removeFromParent(true);
    // Drops what was written up to the removal, so that any line found after the ten steps must
    // come from the parked node.
    log.clear();
    steps(10);
    EXPECT_TRUE(log.empty());
    scene->addChild(node);
    node->release();
    steps(2);
    EXPECT_EQ(log, (Lines{"2.6 start 0 stand", "2.7 event stand hit 1 "}));

    testing_support::LogCapture capture;
    // A negative scale would run time backwards. It is logged once and stored as 0, which pauses
    // the node.
    node->setTimeScale(-1);
    EXPECT_EQ(node->getTimeScale(), 0);
    EXPECT_EQ(capture.errors().size(), 1u);
}

TEST_F(SkeletonTest, ClearedListenersStayQuietAndCallbacksMayChangeTheNode) {
    auto node = hero();
    // The listeners below capture a raw pointer. The node owns its listeners, so a shared pointer
    // inside one would make the node keep itself alive.
    SkeletonAnimation* raw = node.get();
    node->setAnimation(0, "attack", true);
    node->clearListeners();
    EXPECT_FALSE(node->hasListeners());
    steps(12);
    EXPECT_TRUE(log.empty());

    // A complete callback that switches the animation: the switch wins for the rest of
    // the step, the new entry begins on the next one.
    record(*node);
    // Replaces the listener that record() has just set, which is why the expected line has no loop
    // number.
    node->setCompleteListener([this, raw](int, const std::string& a, int) {
        add("complete " + a);
        raw->setAnimation(0, "stand", false);
    });
    step(0.8);
    EXPECT_EQ(log, (Lines{"2.0 event attack hit 3 ", "2.0 event attack sound 0 swing",
                          "2.0 complete attack", "2.0 end 0 attack"}));
    step(0.1);
    EXPECT_EQ(log.back(), "2.1 start 0 stand");

    // A callback that takes the node out of the scene for good.
    node->setEventListener([raw](int, const std::string&, const engine::SkeletonEventKey&) {
        // The scene holds the last reference when this runs, so the removal gives up the node in
        // the middle of its own step, and that step still has to finish cleanly.
        raw->removeFromParent();
    });
    node.reset();  // only the scene holds it now
    steps(3);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// The box (-50, -10, 100, 200) is doubled on loading to (-100, -20, 200, 400), halved again by the
// node's scale and moved by (10, 20), giving (-40, 10, 100, 200).
TEST_F(SkeletonTest, BoundingBoxUsesLoadScaleAndNodeTransform) {
    auto node = SkeletonAnimation::create(kHero, kHeroAtlas, 2);
    node->setPosition(10, 20);
    node->setScale(0.5);
    EXPECT_EQ(node->getBoundingBox(), engine::Rect(-40, 10, 100, 200));
}

TEST_F(SkeletonTest, PoseSkinMixAndBadRequests) {
    auto node = hero();
    // The mix belongs to the ordered pair attack then stand. It is set first, and the entry queued
    // next reports it.
    node->setMix("attack", "stand", 0.25);
    node->setAnimation(0, "attack", false);
    EXPECT_DOUBLE_EQ(node->addAnimation(0, "stand", true)->getMixDuration(), 0.25);
    step(0.1);
    EXPECT_FALSE(node->isBonesInSetupPose());
    node->setToSetupPose();
    EXPECT_TRUE(node->isBonesInSetupPose() && node->isSlotsInSetupPose());
    EXPECT_TRUE(node->setSkin("gold"));
    EXPECT_EQ(node->describe(), "spine/hero.json t0=attack");

    testing_support::LogCapture capture;
    // Each of the three bad requests returns a failure, logs one error and leaves the state alone:
    // the skin is still gold and attack still plays.
    EXPECT_FALSE(node->setSkin("silver"));
    EXPECT_EQ(node->getSkin(), "gold");
    EXPECT_EQ(node->setAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(node->setAnimation(-1, "stand", true), nullptr);
    EXPECT_EQ(node->getCurrent(0)->getAnimationName(), "attack");
    EXPECT_EQ(capture.errors().size(), 3u);

    node->clearTracks();
    EXPECT_EQ(node->getCurrent(0), nullptr);
    EXPECT_EQ(log.back(), "0.1 end 0 attack");  // the queued stand never started: no end
}

// Two nodes ask for the same bad file, yet one error is logged and both share one data object, so
// the failure is cached like a success. Asking such a node to play returns null and logs once
// more.
TEST_F(SkeletonTest, MissingOrMalformedFilesGiveTheEmptyDefaultLoggedOnce) {
    testing_support::LogCapture capture;
    for (const char* json : {"spine/missing.json", "spine/broken.json"}) {
        SCOPED_TRACE(json);
        capture.clear();
        auto a = SkeletonAnimation::create(json, "spine/broken.atlas");
        auto b = SkeletonAnimation::create(json, "spine/broken.atlas");
        EXPECT_EQ(capture.errors().size(), 1u);
        EXPECT_EQ(a->getData(), b->getData());
        EXPECT_FALSE(a->getData()->isValid());
        EXPECT_TRUE(a->getAnimationNames().empty());
        EXPECT_EQ(a->getBoundingBox(), engine::Rect());
        capture.clear();
        EXPECT_EQ(a->setAnimation(0, "stand", true), nullptr);
        EXPECT_EQ(capture.errors().size(), 1u);
    }
}

TEST_F(SkeletonTest, ALoopFarShorterThanAStepKeepsAWholeIterationCount) {
    // A key time from the file as small as a double goes: one step passes more iterations
    // than an int counts, which must neither wrap nor turn negative.
    std::ofstream(writableDir() / "blink.json")
        << R"({"animations": {"flash": {"slots": {"s": {"color": [{"time": 1e-300}]}}}}})";
    testing_support::LogCapture capture;  // the atlas is missing
    // The temporary stream above closes the file at the end of its statement, so the text is on
    // disk before it is read here.
    auto node = SkeletonAnimation::create("blink.json", "blink.atlas");
    const auto entry = node->setAnimation(0, "flash", true);
    ASSERT_NE(entry, nullptr);
    // Advanced directly, since the node is not in the scene. A step of 0.1 s over a loop of 1e-300
    // s is about 1e299 iterations, so they can neither be walked one by one nor be counted in an
    // int.
    node->advance(0.1);
    const int first = entry->getLoopCount();
    EXPECT_GT(first, 10000);
    node->advance(0.1);
    EXPECT_GE(entry->getLoopCount(), first);
    // The track time is kept apart from the loop count and so stays exact however large that count
    // would be.
    EXPECT_DOUBLE_EQ(entry->getTrackTime(), 0.2);
}

// start() by itself loads nothing, and each following frame takes one job, in the order added.
// Whoever waits on isFinished() has to keep the frames running.
TEST_F(SkeletonTest, PreloaderFinishesOnlyAfterFrames) {
    EXPECT_FALSE(cache().isFinished());  // never started
    cache().addLoadJob(kHero, kHeroAtlas);
    cache().addLoadJob("spine/old_skins.json", "spine/broken.atlas");
    cache().addLoadJob(kHero, kHeroAtlas);  // already queued
    EXPECT_EQ(cache().pendingJobCount(), 2u);
    cache().start();
    EXPECT_FALSE(cache().isFinished());
    EXPECT_FALSE(cache().isLoaded(kHero));
    step(0.016);
    EXPECT_TRUE(cache().isLoaded(kHero));
    EXPECT_FALSE(cache().isFinished());
    step(0.016);
    EXPECT_TRUE(cache().isFinished());

    // Jobs added after start() load too; nodes share the loaded data.
    testing_support::LogCapture capture;
    // A broken file counts as done as well, otherwise one bad entry would hold up the preloader
    // for good.
    cache().addLoadJob("spine/broken.json", "spine/broken.atlas");
    EXPECT_FALSE(cache().isFinished());
    step(0.016);
    EXPECT_TRUE(cache().isFinished());
    const auto data = cache().findData(kHero);
    EXPECT_EQ(cache().createNode(kHero, kHeroAtlas)->getData(), data);

    // Removing the cached data forces createNode to read the files again, which gives a new
    // object, without waiting for a frame.
    EXPECT_TRUE(cache().removeData(kHero));
    auto again = cache().createNode(kHero, kHeroAtlas);  // read again, synchronously
    EXPECT_NE(again->getData(), data);
    EXPECT_TRUE(again->getData()->isValid());

    cache().addLoadJob("spine/other.json", "");
    // reset() returns how many waiting jobs it dropped. It also ends the started state:
    // isFinished() is false again and the next frame loads nothing.
    EXPECT_EQ(cache().reset(), 1u);
    EXPECT_FALSE(cache().isFinished());
    step(0.016);
    EXPECT_FALSE(cache().isLoaded("spine/other.json"));
}

}  // namespace
