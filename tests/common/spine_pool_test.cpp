/*
 * Follows skeleton nodes through a pool that parks them when they leave the scene, hands them out
 * again through the factory function and frees them once they have been parked too long. The pool
 * keeps, per json path, a list of parked nodes and a count of live ones, and the tests check the
 * two separately because they change at different moments. Time is the server clock, which most
 * tests set by hand to hit a limit exactly. The later tests cover substitute skeletons for missing
 * files and the release of texture pages together with their json's entry.
 */
#include "common/spine_pool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/feature_links.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "engine/drawing/texture.h"
#include "engine/platform/file_utils.h"
#include "services/game_net.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

using common::GlobalConstants;
using common::SpinePool;
using engine::Value;

namespace {

constexpr const char* kJson = "spine/hero.json";
constexpr const char* kAtlas = "spine/hero.atlas";

class SpinePoolTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The constants are a singleton that the tests change (pool switch, developer mode,
        // platform), so they are reset before and after each test to keep one test's switches out
        // of the next.
        GlobalConstants::getInstance().reset();
        // A round start time: a node parked without another call to at() counts its age from 1000.
        at(1000);
    }
    void TearDown() override {
        GlobalConstants::getInstance().reset();
        EngineTest::TearDown();
    }
    static SpinePool& pool() { return SpinePool::getInstance(); }
    // Server time, exactly.
    static void at(double seconds) { services::GameNet::getInstance().setServerTime(seconds); }
    static engine::SkeletonAnimationPtr make() {
        return common::spSkeletonAnimationCreate(kJson, kAtlas);
    }
    // Nodes on the screen: each made while the others are still in use.
    std::vector<engine::SkeletonAnimationPtr> shown(int n) {
        std::vector<engine::SkeletonAnimationPtr> nodes;
        for (int i = 0; i < n; ++i) {
            // A node goes on the scene before the next one is made. Left unattached, it could be
            // mistaken for a free one, and the tests need n different nodes.
            nodes.push_back(make());
            scene->addChild(nodes.back());
        }
        return nodes;
    }
    // Takes a shown node off the screen; the frame's own reference goes too.
    void park(const engine::SkeletonAnimationPtr& node) {
        node->removeFromParent();
        step(0);
    }
    engine::SkeletonAnimationPtr parked() {
        auto node = shown(1).front();
        park(node);
        return node;
    }
};

TEST_F(SpinePoolTest, AParkedNodeIsHandedOutResetAndTheNextCallMakesANewOne) {
    auto first = make();
    EXPECT_EQ(pool().liveCount(kJson), 1);
    scene->addChild(first);
    // Each value set here differs from a new node's, so the checks after the second make() show
    // that the reset really happened and that the node was not simply untouched.
    first->setPosition(30, 40);
    first->setOpacity(20);
    first->setScale(3);
    first->setLocalZOrder(7);
    first->setTimeScale(2);
    first->setAnimation(0, "attack", true);
    first->addChild(engine::Node::create());
    first->setCompleteListener([](int, const std::string&, int) {});
    first->removeFromParent();

    // Parked: hidden, held by the pool alone, stripped of what its holder gave it.
    EXPECT_EQ(pool().parkedCount(kJson), 1u);
    EXPECT_TRUE(pool().isMarked(first.get()));
    EXPECT_FALSE(first->isVisible());
    // The child and the listeners go at parking time, not at the next hand-out, so a parked node
    // keeps nothing of its former holder alive.
    EXPECT_EQ(first->getChildrenCount(), 0u);
    EXPECT_FALSE(first->hasListeners());
    EXPECT_FALSE(first->hasLifeHook());
    step(0);
    EXPECT_TRUE(engine::isLive(first));
    // The count is 1 although the test still holds the pointer: a pointer of this kind does not
    // add to the engine's reference count, so a test can watch a node being released.
    EXPECT_EQ(first->getReferenceCount(), 1);

    auto again = make();
    EXPECT_EQ(again, first);
    // Reuse leaves the count alone: it tells how many nodes exist for the json, parked ones
    // included, not how often the factory was called.
    EXPECT_EQ(pool().liveCount(kJson), 1);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(again->getAnchorPoint(), engine::Vec2(0.5, 0.5));
    EXPECT_EQ(again->getOpacity(), 255);
    EXPECT_EQ(again->getScale(), 1);
    EXPECT_EQ(again->getTimeScale(), 1);
    EXPECT_EQ(again->getLocalZOrder(), 0);
    // Handed out but not attached: the pool's reference still holds it.
    EXPECT_TRUE(pool().isMarked(again.get()));

    // The node handed out a moment ago is not on the scene yet, but it is no longer free either.
    // Two calls in a row must give two nodes, or two holders would share one.
    auto fresh = make();
    EXPECT_NE(fresh, first);
    EXPECT_EQ(pool().liveCount(kJson), 2);

    scene->addChild(again);
    // Attaching moves ownership: the scene takes its reference and the pool drops its own along
    // with the mark, so the count stays 1.
    EXPECT_FALSE(pool().isMarked(again.get()));
    EXPECT_EQ(again->getReferenceCount(), 1);  // the scene's only
}

TEST_F(SpinePoolTest, TheNewestFreeNodeIsTakenAndAttachedOnesAreSkipped) {
    // Both nodes must exist before either is parked, otherwise the second call would return the
    // first node. Parking them at 1000 and 1001 gives the pool an order to choose by.
    const auto nodes = shown(2);
    const auto& older = nodes[0];
    const auto& newer = nodes[1];
    park(older);
    at(1001);
    park(newer);
    EXPECT_EQ(make(), newer);
    EXPECT_EQ(pool().liveCount(kJson), 2);
    // A parked node its holder attached again is not handed out.
    scene->addChild(older);
    // The older node is still in the pool's list but has a parent again, so the search passes over
    // it and a third node is built, which raises the count from 2 to 3.
    auto third = make();
    EXPECT_NE(third, older);
    EXPECT_EQ(pool().liveCount(kJson), 3);
}

// The nodes are parked at 1000 and 1005 and the limit is 20. At 1019.999 both stay, at 1020 the
// first goes because an age equal to the limit is enough, and at 1025 the second follows.
TEST_F(SpinePoolTest, PurgeFreesNodesParkedAtLeastTheLimitAgo) {
    const auto nodes = shown(2);
    const auto& old = nodes[0];
    const auto& young = nodes[1];
    park(old);
    at(1005);
    park(young);
    const double limit = GlobalConstants::getInstance().spineStayOutTimeConst;
    // The times below are built from the limit. This stops the test early if the constant has
    // changed, since with a limit of 5 or less the second node would not outlive the first pass.
    ASSERT_EQ(limit, 20);

    at(1000 + limit - 0.001);
    pool().checkNewSpineStayOnTime();
    EXPECT_EQ(pool().parkedCount(kJson), 2u);

    at(1000 + limit);  // exactly the limit
    pool().checkNewSpineStayOnTime();
    EXPECT_TRUE(old->isReleased());
    EXPECT_FALSE(young->isReleased());
    EXPECT_EQ(pool().liveCount(kJson), 1);

    at(1005 + limit);
    pool().checkNewSpineStayOnTime();
    EXPECT_TRUE(young->isReleased());
    // The list disappears with its last node, while the count remains as 0. An empty optional
    // would mean that the json has no entry at all.
    EXPECT_FALSE(pool().hasList(kJson));
    EXPECT_EQ(pool().liveCount(kJson), 0);  // the entry stays: the texture is still loaded
}

// A quarter of the 20 s limit is 5 s. After 15 one-second steps the node is younger than the limit
// and stays, and after 25 a pass has met it at 20 s or more.
TEST_F(SpinePoolTest, RepeatingPurgeRunsEveryQuarterOfTheLimitOnTheClock) {
    pool().starSpineTimeTicketFunc();
    // Starting twice must be harmless: the purge is simply still running afterwards.
    pool().starSpineTimeTicketFunc();
    EXPECT_TRUE(pool().isPurgeRunning());
    auto node = parked();
    for (int i = 0; i < 15; ++i)
        step(1);
    EXPECT_FALSE(node->isReleased());
    for (int i = 0; i < 10; ++i)
        step(1);
    EXPECT_TRUE(node->isReleased());

    GlobalConstants::getInstance().IS_CREATESPINE_OBJECTPOOL = false;
    // The same call that starts the purge also ends a running one when the pool is switched off.
    pool().starSpineTimeTicketFunc();
    EXPECT_FALSE(pool().isPurgeRunning());
}

// A fifth of 20 s is 4 s. The node is parked at 1000 and the battle begins at 1004, so its age
// equals the shortened limit at the moment of entry.
TEST_F(SpinePoolTest, ABattleShortensTheLimitToAFifthAndRestoresIt) {
    // Counters the links own: the links outlive the test.
    auto sceneClears = std::make_shared<int>(0);
    auto battleClears = std::make_shared<int>(0);
    base::FeatureLinks::fill("SceneModel.clearUnuseSpine",
                             [sceneClears](const std::vector<Value>&) {
                                 ++*sceneClears;
                                 return Value();
                             });
    base::FeatureLinks::fill("Battle.clearUnuseSpine", [battleClears](const std::vector<Value>&) {
        ++*battleClears;
        return Value();
    });

    auto node = parked();
    at(1004);
    pool().enterFightSceneSpinereCycle();
    EXPECT_EQ(pool().stayOutLimit(), 4);
    EXPECT_TRUE(node->isReleased());  // the entry hook's own pass already uses 4 s
    // Entering calls the scene's clearing link and leaving calls the battle's, once each.
    EXPECT_EQ(*sceneClears, 1);

    pool().exitFightSceneSpinereCycle();
    EXPECT_EQ(pool().stayOutLimit(), 20);
    EXPECT_EQ(*battleClears, 1);
}

// Leaving puts back the limit that entering saved. With nothing saved the limit becomes empty, and
// the purge then falls back to 30 s: a node parked at 1000 stays at 1029.5 and goes at 1030.
TEST_F(SpinePoolTest, AnExitHookWithoutAnEntryLeavesTheLimitUnsetSoPurgesTake30Seconds) {
    pool().exitFightSceneSpinereCycle();
    EXPECT_EQ(pool().stayOutLimit(), std::nullopt);
    auto node = parked();
    at(1029.5);
    pool().checkNewSpineStayOnTime();
    EXPECT_FALSE(node->isReleased());
    at(1030);
    pool().checkNewSpineStayOnTime();
    EXPECT_TRUE(node->isReleased());
}

// Attaching a parked node by hand does not take it out of the pool's list, so its age keeps
// running and the purge reaches it while it is on the scene.
TEST_F(SpinePoolTest, AReattachedParkedNodeIsReleasedByThePurgeAndReportedInDeveloperMode) {
    auto node = parked();
    scene->addChild(node);  // directly, not through the factory
    at(1020);

    GlobalConstants::getInstance().DEBUG_MODE = true;
    {
        testing_support::LogCapture log;
        // In developer mode the pass logs the message and then throws, so the misuse cannot go
        // unnoticed. With the mode off, the second half shows the same case passing without an
        // exception.
        EXPECT_THROW(pool().checkNewSpineStayOnTime(), base::ScriptError);
        EXPECT_TRUE(log.contains("移除在场的骨骼资源，这是有问题的！"));
    }

    GlobalConstants::getInstance().DEBUG_MODE = false;
    auto other = shown(1).front();  // the first node is attached: a new one
    park(other);
    scene->addChild(other);
    // This node was parked at 1020, so at 1040 its age is exactly the limit.
    at(1040);
    pool().checkNewSpineStayOnTime();
    // The purge gives up the pool's reference and mark only. The scene's reference is separate,
    // which is why the node lives on with a count of 1.
    EXPECT_FALSE(pool().isMarked(other.get()));
    EXPECT_TRUE(engine::isLive(other));  // its parent still holds it
    EXPECT_EQ(other->getReferenceCount(), 1);
}

// The teardown frees the two parked nodes and drops the list but subtracts nothing from the count,
// so it stays at 3 with one node left. A maintainer who relies on the count after a teardown has
// to allow for that.
TEST_F(SpinePoolTest, TeardownFreesParkedNodesAndKeepsTheCounts) {
    const auto nodes = shown(3);
    const auto& a = nodes[0];
    const auto& b = nodes[1];
    const auto& inUse = nodes[2];
    park(a);
    park(b);
    EXPECT_EQ(pool().liveCount(kJson), 3);

    pool().deleteAllSpineTextureObject();
    EXPECT_TRUE(a->isReleased());
    EXPECT_TRUE(b->isReleased());
    EXPECT_FALSE(inUse->isReleased());
    EXPECT_FALSE(pool().hasList(kJson));
    EXPECT_EQ(pool().liveCount(kJson), 3);

    // So the battle keeps the texture; and a later parking starts a new pool.
    pool().clearUnuseSpineTextures();
    EXPECT_EQ(pool().liveCount(kJson), 3);
    // The node in use during the teardown still parks when it leaves the scene, which builds the
    // list anew with this one entry.
    inUse->removeFromParent();
    EXPECT_EQ(pool().parkedCount(kJson), 1u);
}

// Without the pool the count follows attaching and detaching instead of creation: no entry after
// make(), 1 on the scene, 0 after removal. The detached node is not kept and is gone after the
// next step.
TEST_F(SpinePoolTest, WithThePoolOffCountsFollowTheScene) {
    GlobalConstants::getInstance().IS_CREATESPINE_OBJECTPOOL = false;
    auto node = make();
    EXPECT_EQ(pool().liveCount(kJson), std::nullopt);
    scene->addChild(node);
    EXPECT_EQ(pool().liveCount(kJson), 1);
    node->removeFromParent();
    EXPECT_EQ(pool().liveCount(kJson), 0);
    EXPECT_FALSE(pool().hasList(kJson));
    step(0);
    EXPECT_TRUE(node->isReleased());
}

TEST_F(SpinePoolTest, MissingFilesGiveTheDefaultSkeleton) {
    // The stand-in's files, as a package ships them.
    const common::PathTool::SpineFiles& stand = common::PathTool::defaultSpine();
    std::filesystem::create_directories((writableDir() / stand.json).parent_path());
    std::filesystem::copy_file(testing_support::dataDir() / kJson, writableDir() / stand.json);
    std::filesystem::copy_file(testing_support::dataDir() / kAtlas, writableDir() / stand.atlas);
    // The three cases are an empty json name, a json that does not exist, and an existing json
    // whose atlas does not exist. One bad half is enough to replace the pair.
    for (const auto& [json, atlas] : std::vector<std::pair<std::string, std::string>>{
             {"", kAtlas}, {"spine/nothing.json", kAtlas}, {kJson, "spine/nothing.atlas"}}) {
        auto node = common::spSkeletonAnimationCreate(json, atlas);
        EXPECT_TRUE(node->getJsonPath().ends_with(stand.json)) << json << " " << atlas;
    }
    // All three nodes are counted under the substitute's json, not under the names asked for.
    EXPECT_EQ(pool().liveCount(stand.json), 3);
}

TEST_F(SpinePoolTest, AnEffectGivenASubstituteSkeletonTellsItsOwnerAtOnce) {
    // The package ships the stand-in and "hero"; "E61500" is missing, so the path service gives
    // the stand-in for it.
    common::PathTool::getInstance();
    namespace fs = std::filesystem;
    const common::PathTool::SpineFiles& stand = common::PathTool::defaultSpine();
    for (const auto& [json, atlas] : std::vector<std::pair<std::string, std::string>>{
             {stand.json, stand.atlas}, {"spine/hero/hero.json", "spine/hero/hero.atlas"}}) {
        fs::create_directories((writableDir() / json).parent_path());
        fs::copy_file(testing_support::dataDir() / kJson, writableDir() / json);
        fs::copy_file(testing_support::dataDir() / kAtlas, writableDir() / atlas);
    }
    int done = 0;
    auto substitute =
        common::createEffectSpine("E61500", {}, {0.5, 0.5}, true, "", [&] { ++done; });
    // No step has run yet. An owner waiting for the effect's end is told during the call.
    EXPECT_EQ(done, 1);
    int attacks = 0;
    auto real =
        common::createEffectSpine("hero", {10, 20}, {0, 0}, false, "attack", [&] { ++attacks; });
    EXPECT_EQ(attacks, 0);
    scene->addChild(real);
    EXPECT_EQ(real->getPosition(), engine::Vec2(10, 20));
    // The effect that does exist reports when its clip has ended, which happens within these 1.1
    // s, and not at creation.
    step(0.5);
    step(0.6);
    EXPECT_EQ(attacks, 1);
}

TEST_F(SpinePoolTest, TextureLoadsAndReleasesKeepTheLoadedEntries) {
    namespace fs = std::filesystem;
    const fs::path png = testing_support::dataDir() / "images/badge_rgba_24x16.png";
    fs::create_directories(writableDir() / "res/spine/bag");
    fs::copy_file(png, writableDir() / "res/spine/bag/bag.png");
    fs::copy_file(png, writableDir() / "res/spine/bag/bag2.png");

    bool loaded = false;
    common::textureAddImageAsync("res/spine/bag/bag.png",
                                 [&](engine::TexturePtr t) { loaded = t != nullptr; });
    // Even for a file on the disk the callback waits for the next step, so a caller may finish its
    // own setup after asking for the load.
    EXPECT_FALSE(loaded);
    step(0);
    EXPECT_TRUE(loaded);
    // "png" becomes "json" everywhere in the path.
    EXPECT_EQ(pool().liveCount("res/spine/bag/bag.json"), 0);

    auto& cache = engine::TextureCache::getInstance();
    cache.addImage("res/spine/bag/bag2.png");
    // The release below names the json without "res/", while the load above recorded it with that
    // prefix. This adds the entry the release is expected to remove.
    pool().addLoadedEntry("spine/bag/bag.json");
    ASSERT_EQ(cache.getTextureCount(), 2u);
    // The Windows build looks under "res/".
    common::removeTextureByJsonFileName(engine::FileUtils::getInstance().getWritablePath(),
                                        "spine/bag/bag.json");
    // One json name releases both pages, the one with the json's own name and the numbered one
    // beside it.
    EXPECT_EQ(cache.getTextureCount(), 0u);
    EXPECT_EQ(pool().liveCount("spine/bag/bag.json"), std::nullopt);
}

// The client's loaders name a page by its path on the search paths: that page goes, on every
// build, with its json's entry.
TEST_F(SpinePoolTest, APageLoadedByItsOwnPathIsReleased) {
    namespace fs = std::filesystem;
    const fs::path png = testing_support::dataDir() / "images/badge_rgba_24x16.png";
    fs::create_directories(writableDir() / "spine/bag");
    fs::copy_file(png, writableDir() / "spine/bag/bag.png");
    fs::copy_file(png, writableDir() / "spine/bag/bag3.png");
    auto& cache = engine::TextureCache::getInstance();
    // Each pass loads both pages again, because the pass before left the cache empty. The counts
    // asserted in the middle make sure that there is something to release.
    for (const bool windows : {true, false}) {
        GlobalConstants::getInstance().IS_WINDOW = windows;
        common::textureAddImageAsync("spine/bag/bag.png");
        cache.addImage("spine/bag/bag3.png");
        step(0);
        ASSERT_EQ(cache.getTextureCount(), 2u);
        ASSERT_EQ(pool().liveCount("spine/bag/bag.json"), 0);
        common::removeTextureByJsonFileName(engine::FileUtils::getInstance().getWritablePath(),
                                            "spine/bag/bag.json");
        EXPECT_EQ(cache.getTextureCount(), 0u) << windows;
        EXPECT_EQ(pool().liveCount("spine/bag/bag.json"), std::nullopt) << windows;
    }
}

}  // namespace
