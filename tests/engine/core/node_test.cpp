/*
 * Exercises the node tree through the director and the fixture's scene: reference counts, child
 * order, life hooks, coordinates, cascades, scheduling, scene changes and reset hooks. A created
 * node starts with one reference that the end of the frame takes back, so tests call step() to
 * leave just the references of the tree or of retain(). A NodePtr does not keep its node live,
 * which is why isLive() is asked through handles to released nodes. Reset hooks stay registered by
 * name after a test, so the tests that add them end by replacing them with empty ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

using engine::Node;
using engine::NodeEvent;
using engine::NodePtr;
using engine::Vec2;

class NodeTest : public testing_support::EngineTest {};

TEST_F(NodeTest, UnattachedNodesAreReleasedAtTheEndOfTheFrame) {
    NodePtr kept = Node::create();
    NodePtr retained = Node::create();
    NodePtr loose = Node::create();
    scene->addChild(kept);
    retained->retain();
    // One reference comes from create() and one from the scene. The frame's end takes the first,
    // so kept goes from 2 to 1, while loose goes from 1 to 0.
    EXPECT_EQ(kept->getReferenceCount(), 2);
    step(0.016);
    EXPECT_TRUE(engine::isLive(kept));
    EXPECT_EQ(kept->getReferenceCount(), 1);
    EXPECT_TRUE(engine::isLive(retained));
    EXPECT_FALSE(engine::isLive(loose));  // the pointer is still safe to hold and ask

    // The scene held the last reference, so the node goes at once, without waiting for another
    // frame.
    kept->removeFromParent();
    EXPECT_FALSE(engine::isLive(kept));
    retained->release();
    EXPECT_FALSE(engine::isLive(retained));
}

TEST_F(NodeTest, ReleasingAParentReleasesItsSubtree) {
    NodePtr parent = Node::create();
    NodePtr child = Node::create();
    NodePtr grandChild = Node::create();
    parent->addChild(child);
    child->addChild(grandChild);
    scene->addChild(parent);
    step(0.016);
    // After the reset below, this weak handle is the only one left for asking about the
    // grandchild.
    engine::NodeWeak weak = grandChild;
    grandChild.reset();
    // Since the step, each node is held just by its parent, so dropping the top one takes the
    // count to 0 all the way down.
    parent->removeFromParent();
    EXPECT_FALSE(engine::isLive(child));
    EXPECT_FALSE(engine::isLive(weak));
}

TEST_F(NodeTest, ChildrenKeepZOrderThenArrival) {
    auto named = [&](const std::string& n, int z) {
        NodePtr c = Node::create();
        c->setName(n);
        scene->addChild(c, z);
        return c;
    };
    named("a", 1);
    auto b = named("b", 0);
    named("c", 1);
    named("d", -1);
    auto order = [&] {
        std::string s;
        for (const auto& c : scene->getChildren())
            s += c->getName();
        return s;
    };
    // Sorted by z: d at -1, b at 0, then a and c at 1 in the order they were added.
    EXPECT_EQ(order(), "dbac");
    b->setLocalZOrder(1);  // moves after the others of z 1
    EXPECT_EQ(order(), "dacb");
    EXPECT_EQ(scene->getChildByName("c")->getLocalZOrder(), 1);
    EXPECT_EQ(scene->getChildByName("zz"), nullptr);
}

TEST_F(NodeTest, EnterAndExitHooksFollowTheRunningScene) {
    std::vector<std::string> events;
    NodePtr parent = Node::create();
    NodePtr child = Node::create();
    auto hook = [&](const std::string& who) {
        // The name is captured by value because the returned hook outlives the call that made it.
        return [&events, who](Node&, NodeEvent e) {
            if (e == NodeEvent::Enter) events.push_back(who + "+");
            if (e == NodeEvent::Exit) events.push_back(who + "-");
        };
    };
    parent->setLifeHook(hook("p"));
    child->setLifeHook(hook("c"));
    parent->addChild(child);
    EXPECT_TRUE(events.empty());  // not in a running scene yet
    scene->addChild(parent);
    // Entering happens inside addChild(), with no step needed, and the child is told before its
    // parent. Exit below keeps the same order.
    EXPECT_EQ(events, (std::vector<std::string>{"c+", "p+"}));
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParent();
    EXPECT_EQ(events, (std::vector<std::string>{"c+", "p+", "c-", "p-"}));
}

TEST_F(NodeTest, RemovalWithCleanupCleansOnce) {
    NodePtr n = Node::create();
    int cleanups = 0;
    n->setLifeHook([&](Node&, NodeEvent e) { cleanups += e == NodeEvent::Cleanup ? 1 : 0; });
    scene->addChild(n);
    step(0.016);
    n->removeFromParent();  // cleans up, then the last reference goes
    EXPECT_FALSE(engine::isLive(n));
    // The node is first cleaned up by the removal and then destroyed, and destruction must not
    // report a second cleanup.
    EXPECT_EQ(cleanups, 1);
}

TEST_F(NodeTest, ExitHookMayRetainAndStripTheNode) {
    // The pattern of a node pool: on exit the node keeps itself and drops its children.
    NodePtr pooled = Node::create();
    NodePtr part = Node::create();
    pooled->addChild(part);
    pooled->setLifeHook([](Node& n, NodeEvent e) {
        // The hook is set before addChild(), so it sees Enter as well. Without this test the node
        // would retain itself then too, and the count would not end at 1.
        if (e != NodeEvent::Exit) return;
        // Exit is reported before the parent gives up its reference, so the count goes 1, 2, 1 and
        // never touches 0.
        n.retain();
        n.removeAllChildren();
    });
    scene->addChild(pooled);
    step(0.016);
    pooled->removeFromParent();
    EXPECT_TRUE(engine::isLive(pooled));
    EXPECT_FALSE(engine::isLive(part));
    EXPECT_EQ(pooled->getReferenceCount(), 1);
    pooled->release();
    EXPECT_FALSE(engine::isLive(pooled));
}

TEST_F(NodeTest, WorldAndNodeCoordinates) {
    NodePtr parent = Node::create();
    parent->setContentSize(200, 100);
    parent->setAnchorPoint(0.5, 0.5);
    parent->setPosition(400, 300);
    parent->setScale(2);
    NodePtr child = Node::create();
    child->setContentSize(10, 10);
    child->setPosition(20, 30);
    parent->addChild(child);
    scene->addChild(parent);

    // Parent origin lands at 400 - 100*2 = 200, 300 - 50*2 = 200.
    EXPECT_EQ(parent->convertToWorldSpace({0, 0}), Vec2(200, 200));
    // The child's position is scaled by its parent: 200 + 20*2 = 240 and 200 + 30*2 = 260.
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), Vec2(240, 260));
    // The way back undoes the scale and then the offset: (250 - 200)/2 - 20 = 5 and (270 - 200)/2
    // - 30 = 5.
    const Vec2 back = child->convertToNodeSpace({250, 270});
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 5, 1e-9);
    EXPECT_EQ(parent->getBoundingBox(), engine::Rect(200, 200, 400, 200));

    parent->setScaleX(-1);  // mirrored
    // With x scale -1 the left edge lands at 400 + 100 = 500 and the right at 400 - 100 = 300. The
    // box must still start at the smaller x and have a positive width of 200.
    const auto box = parent->getBoundingBox();
    EXPECT_DOUBLE_EQ(box.getMinX(), 300);
    EXPECT_DOUBLE_EQ(box.size.width, 200);
}

TEST_F(NodeTest, VisibilityHookCanDeferTheSetter) {
    NodePtr n = Node::create();
    bool covered = true;
    bool lastAsked = true;
    n->setVisibleHook([&](Node& node, bool v) {
        lastAsked = v;
        // With a hook set, setVisible() hands over the wanted value and changes nothing itself.
        // The node changes only when the hook calls setVisibleBase().
        if (!covered) node.setVisibleBase(v);
    });
    n->setVisible(false);
    EXPECT_TRUE(n->isVisible());
    EXPECT_FALSE(lastAsked);
    covered = false;
    n->setVisible(false);
    EXPECT_FALSE(n->isVisible());
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    NodePtr parent = Node::create();
    NodePtr child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    // Cascaded opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.25, shown as
    // 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 0, 128});
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{255, 0, 128}));
}

TEST_F(NodeTest, NodeBoundCallbacksPauseOffSceneAndDieWithTheNode) {
    NodePtr n = Node::create();
    // Keeps the node through the frames it spends outside the scene, where it would otherwise be
    // released.
    n->retain();
    int calls = 0;
    n->schedule([&](double) { ++calls; }, 0.1);
    director().advance(0.5, 0.1);
    EXPECT_EQ(calls, 0);  // not running
    scene->addChild(n);
    director().advance(0.5, 0.1);
    // Half a second in steps of 0.1 gives five calls. The time that passed before the node was
    // attached adds none.
    EXPECT_EQ(calls, 5);
    n->removeFromParent();  // cleanup drops the callback
    n->release();
    director().advance(0.5, 0.1);
    EXPECT_EQ(calls, 5);
}

TEST_F(NodeTest, MisuseIsLoggedAndIgnored) {
    testing_support::LogCapture log;
    NodePtr a = Node::create();
    NodePtr b = Node::create();
    a->addChild(b);
    b->addChild(a);      // cycle refused
    scene->addChild(b);  // already has a parent
    a->addChild(nullptr);
    EXPECT_EQ(b->getParent(), a.get());
    // The cycle, the second parent and the null child log one error each, and b stays under a.
    EXPECT_EQ(log.errors().size(), 3u);
    step(0.016);  // a is released (never attached), b with it
    EXPECT_FALSE(engine::isLive(b));
    // Retaining a released node does not bring it back; it only logs the fourth error.
    b->retain();
    EXPECT_FALSE(engine::isLive(b));
    EXPECT_EQ(log.errors().size(), 4u);
}

TEST_F(NodeTest, RunningTheRunningSceneAgainChangesNothing) {
    NodePtr n = Node::create();
    scene->addChild(n);
    bool done = false;
    n->scheduleOnce([&](double) { done = true; }, 0.5);
    // Asking for the scene that already runs must not exit or clean it up, as that would drop the
    // callback waiting on n.
    director().runWithScene(scene);
    director().replaceScene(scene);
    director().advance(0.5, 0.1);
    EXPECT_TRUE(done);
    EXPECT_EQ(director().getRunningScene(), scene);
    EXPECT_TRUE(engine::isLive(scene));
}

TEST_F(NodeTest, ReplaceSceneTakesEffectNextFrame) {
    NodePtr onOld = Node::create();
    scene->addChild(onOld);
    auto next = engine::Scene::create();
    director().replaceScene(next);
    // The request is only noted. The swap comes with the next step, when the old scene loses its
    // last reference and takes its children with it.
    EXPECT_EQ(director().getRunningScene(), scene);
    step(0.016);
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_FALSE(engine::isLive(onOld));
    EXPECT_FALSE(engine::isLive(scene));
    EXPECT_TRUE(next->isRunning());
}

TEST_F(NodeTest, LifeHookThatRemovesItsOwnNodeDropsOnlyTheParentsReference) {
    // A hook that detaches its node while the parent is removing it must not make the parent
    // give up its reference twice, nor clean up (or recurse into) the node again.
    for (const NodeEvent which : {NodeEvent::Exit, NodeEvent::Cleanup}) {
        NodePtr n = Node::create();
        scene->addChild(n);
        n->retain();
        step(0.016);
        int cleanups = 0;
        // Set after attaching, so the hook sees only the events of the removal below.
        n->setLifeHook([&cleanups, which](Node& self, NodeEvent e) {
            if (e == NodeEvent::Cleanup) ++cleanups;
            if (e == which) self.removeFromParent();
        });
        testing_support::LogCapture log;
        scene->removeChild(n.get());
        EXPECT_EQ(n->getParent(), nullptr);
        EXPECT_EQ(scene->getChildrenCount(), 0u);
        EXPECT_TRUE(engine::isLive(n));
        // Of the three references, the step took the one from create() and the removal the
        // scene's, leaving the one retained here. If the parent let go twice, the count would
        // reach 0.
        EXPECT_EQ(n->getReferenceCount(), 1);
        EXPECT_EQ(cleanups, 1);
        EXPECT_TRUE(log.errors().empty());
        n->clearLifeHook();
        n->release();
        EXPECT_FALSE(engine::isLive(n));
    }
}

TEST_F(NodeTest, ActionsAndCallbacksAddedAfterACleanupDieWithTheNode) {
    NodePtr n = Node::create();
    n->retain();
    scene->addChild(n);
    step(0.016);
    n->removeFromParent();  // cleaned up, still held
    int calls = 0;
    // The cleanup on removal has already run, so these additions can only be dropped when the node
    // itself is destroyed.
    const engine::ScheduleId id = n->schedule([&](double) { ++calls; }, 0);
    n->runAction(engine::MoveBy::create(1, {10, 0}));
    ASSERT_TRUE(director().getScheduler().isScheduled(id));
    n->release();
    EXPECT_FALSE(engine::isLive(n));
    EXPECT_FALSE(director().getScheduler().isScheduled(id));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// The victim's entry must be looked up after its exit hook has run: a position or iterator taken
// earlier may be stale once 64 siblings have been added.
TEST_F(NodeTest, ExitHookChangingSiblingsDuringAFaultyReleaseIsSafe) {
    NodePtr victim = Node::create();
    scene->addChild(victim);
    step(0.016);  // the scene holds the only reference
    victim->setLifeHook([this](Node&, NodeEvent e) {
        if (e != NodeEvent::Exit) return;
        for (int i = 0; i < 64; ++i)
            scene->addChild(Node::create());  // moves the scene's child storage
    });
    victim->release();  // one release too many: the count reaches 0 while attached
    EXPECT_FALSE(engine::isLive(victim));
    EXPECT_EQ(victim->getParent(), nullptr);
    // Just the hook's new nodes remain. The victim must have taken itself out of the list, or the
    // scene would hold a dead child.
    EXPECT_EQ(scene->getChildrenCount(), 64u);
    for (const auto& c : scene->getChildren())
        EXPECT_NE(c.get(), victim.get());
}

TEST_F(NodeTest, ReplacingWithThePendingSceneAgainKeepsItAlive) {
    auto next = engine::Scene::create();
    // Asked for from a callback: the frame's end drops next's own reference, leaving only the
    // director's for the pending change.
    scene->scheduleOnce([&](double) { director().replaceScene(next); }, 0);
    step(0.016);
    ASSERT_EQ(director().getRunningScene(), scene);
    ASSERT_EQ(next->getReferenceCount(), 1);
    // The pending change holds the only reference to next. Releasing the old request before
    // retaining the new one would destroy the scene being asked for.
    director().replaceScene(next);
    step(0.016);
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_TRUE(engine::isLive(next));
    EXPECT_TRUE(next->isRunning());
}

namespace {
// Lives outside the test because the hooks stay registered after it and, having no captures, can
// only reach static storage.
int resetHookRuns = 0;
}  // namespace

TEST_F(NodeTest, AResetHookMayAddResetHooks) {
    // A hook may make a singleton for the first time, whose constructor adds its own hook.
    resetHookRuns = 0;
    director().addResetHook("test.adder", [] {
        // So many additions make the hook storage likely to grow while this very hook is being run
        // from it.
        for (int i = 0; i < 64; ++i)
            engine::Director::getInstance().addResetHook("test.added." + std::to_string(i),
                                                         [] { ++resetHookRuns; });
        ++resetHookRuns;
    });
    director().addResetHook("test.after", [] { ++resetHookRuns; });
    director().reset();
    // Only the adder and the hook after it are required here; whether the 64 new ones join this
    // first reset is left open.
    EXPECT_GE(resetHookRuns, 2);
    resetHookRuns = 0;
    director().reset();
    // 64 added hooks, plus the adder, plus the one after it. The adder adds the same names again,
    // and the total stays 66 because a repeated name replaces its hook.
    EXPECT_EQ(resetHookRuns, 66);
    // The hooks outlive the test: leave ones that do nothing.
    director().addResetHook("test.adder", [] {});
    director().addResetHook("test.after", [] {});
    for (int i = 0; i < 64; ++i)
        director().addResetHook("test.added." + std::to_string(i), [] {});
}

TEST_F(NodeTest, LateResetHooksRunAfterEveryOtherHook) {
    // A holder's hook made before its owner's still runs after it: the owner detaches first.
    static std::string order;
    order.clear();
    director().addLateResetHook("test.late", [] { order += "late;"; });
    director().addResetHook("test.owner", [] {
        order += "owner;";
        // One added while the reset runs joins the late phase of this reset.
        engine::Director::getInstance().addLateResetHook("test.late.added",
                                                         [] { order += "added;"; });
    });
    director().reset();
    // The owner runs first although the late hook was added before it. The late phase then follows
    // in order of adding, including the hook the owner added during the reset.
    EXPECT_EQ(order, "owner;late;added;");
    director().addLateResetHook("test.late", [] {});
    director().addLateResetHook("test.late.added", [] {});
    director().addResetHook("test.owner", [] {});
}

TEST_F(NodeTest, AHookAddedByALateHookRunsInTheSameReset) {
    // A holder dropping its screen may make a module for the first time, whose constructor adds
    // a hook of the first kind: it clears that module in this reset too, and its own late hook
    // follows.
    static std::string order;
    order.clear();
    director().addLateResetHook("test.holder", [] {
        order += "holder;";
        engine::Director::getInstance().addResetHook("test.made", [] {
            order += "made;";
            engine::Director::getInstance().addLateResetHook("test.made.late",
                                                             [] { order += "made.late;"; });
        });
    });
    director().reset();
    // The holder runs in the late phase, yet the ordinary hook it adds still runs, and so does the
    // late hook that one adds in turn. A reset thus goes on until no newly added hook is waiting.
    EXPECT_EQ(order, "holder;made;made.late;");
    // Emptied so that a later reset does not have the holder add its chain again.
    director().addLateResetHook("test.holder", [] {});
    director().addResetHook("test.made", [] {});
    director().addLateResetHook("test.made.late", [] {});
}
