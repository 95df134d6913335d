/*
 * Feeds the shared event dispatcher scripted touches and keys and checks who hears them, in which
 * order and until when. The usual path is to place overlapping boxes in the scene, attach
 * listeners that write to a common log, send the phases by hand and compare the log with an exact
 * list, so a missing, extra or misplaced call fails alike. The dispatcher is one instance for the
 * whole process, so the loops that register listeners per case drop them before the next case.
 * Where a test calls step(0), it lets a frame end without time passing, which settles node
 * releases and hidden nodes before the next input.
 */
#include "engine/core/event_dispatcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/error_boundary.h"
#include "engine/core/keyboard.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

using engine::Event;
using engine::EventDispatcher;
using engine::EventListenerKeyboard;
using engine::EventListenerTouchOneByOne;
using engine::KeyCode;
using engine::Node;
using engine::NodePtr;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;
using Log = std::vector<std::string>;

namespace {

// The listeners built here capture the fixture itself and write to its log, so they must not be
// called once the fixture is gone.
class EventDispatcherTest : public testing_support::EngineTest {
  protected:
    EventDispatcher& dispatcher() { return EventDispatcher::getInstance(); }

    // A 100 x 100 node at (x, y) under the parent.
    static NodePtr box(const NodePtr& parent, double x = 0, double y = 0, int z = 0) {
        NodePtr n = Node::create();
        n->setPosition(x, y);
        n->setContentSize(100, 100);
        // Siblings of equal z stack in the order they were added, so with the default z a later
        // box covers an earlier one at the same place. The tests choose the upper listener this
        // way.
        parent->addChild(n, z);
        return n;
    }

    // A touch listener on the node that writes "name:phase" for every phase it gets.
    std::shared_ptr<EventListenerTouchOneByOne> listen(const NodePtr& node, const std::string& name,
                                                       bool claim = true, bool swallow = true) {
        // The dispatcher keeps a registered listener alive, so callers may drop the returned
        // pointer. They hold on to it when they want to disable, remove or alter the listener
        // later.
        auto l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The returned value is the claim: false means this listener gets no moved, ended or
        // cancelled for the touch. The name is captured by value because the callback outlives
        // this call.
        l->onTouchBegan = [this, name, claim](Touch&, Event&) {
            log.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch&, Event&) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch&, Event&) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch&, Event&) { log.push_back(name + ":cancelled"); };
        // A null node leaves the listener built but unregistered, which lets listenFixed register
        // it under a priority instead.
        if (node) {
            dispatcher().addEventListenerWithSceneGraphPriority(l, node.get());
        }
        return l;
    }

    // Claims the touch but by default does not swallow it, the reverse of listen's default, so
    // several fixed listeners can hear one touch without extra arguments.
    std::shared_ptr<EventListenerTouchOneByOne> listenFixed(int priority, const std::string& name,
                                                            bool swallow = false) {
        auto l = listen(nullptr, name, true, swallow);
        dispatcher().addEventListenerWithFixedPriority(l, priority);
        return l;
    }

    // One whole touch under id 1, drifting a little: the default goes (50,50), (51,51), (52,52)
    // and so stays inside a box at the origin. Id 1 must be free, since a second began on a live
    // id cancels the old touch.
    void press(Vec2 p = {50, 50}) {
        dispatcher().touchBegan(1, p);
        dispatcher().touchMoved(1, p + Vec2{1, 1});
        dispatcher().touchEnded(1, p + Vec2{2, 2});
    }

    // One list for all listeners, so it records the order between them as well as what each heard.
    // Tests clear it before a new round of input.
    Log log;
};

// Every listener claims without swallowing, so the touch passes through the whole stack and the
// log shows the full order from top to bottom. A swallowing listener would hide whatever lies
// below it.
TEST_F(EventDispatcherTest, SceneGraphListenersHearTopMostNodeFirst) {
    struct Case {
        const char* what;
        std::function<void(const NodePtr& root)> build;
        Log began;
    };
    const std::vector<Case> cases = {
        {"later sibling over earlier",
         [&](const NodePtr& root) {
             listen(box(root), "a", true, false);
             listen(box(root), "b", true, false);
         },
         {"b:began", "a:began"}},
        {"higher z over later arrival",
         [&](const NodePtr& root) {
             listen(box(root, 0, 0, 2), "high", true, false);
             listen(box(root, 0, 0, 1), "low", true, false);
         },
         {"high:began", "low:began"}},
        {"child over parent, negative z under it",
         [&](const NodePtr& root) {
             NodePtr parent = box(root);
             listen(parent, "parent", true, false);
             listen(box(parent, 0, 0, -1), "under", true, false);
             listen(box(parent, 0, 0, 0), "over", true, false);
         },
         {"over:began", "parent:began", "under:began"}},
        {"a deep child of a lower sibling stays below the upper sibling",
         [&](const NodePtr& root) {
             // The branches are compared where they part: "upper" is a later sibling of the whole
             // lower branch, so it wins although "deep" sits two levels further down.
             NodePtr lower = box(root);
             listen(box(box(lower)), "deep", true, false);
             listen(box(root), "upper", true, false);
         },
         {"upper:began", "deep:began"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NodePtr root = box(scene);
        c.build(root);
        step(0);  // the tree holds the only references now
        log.clear();
        dispatcher().touchBegan(1, {50, 50});
        dispatcher().touchEnded(1, {50, 50});
        Log began;
        for (const auto& e : log) {
            // The claimed touches also log their ended phase. Only the began entries are compared,
            // as the order of first hearing is the point here.
            if (e.ends_with(":began")) began.push_back(e);
        }
        EXPECT_EQ(began, c.began);
        root->removeFromParent();  // its listeners die with it
    }
    // With every case's root removed, one more touch must find nobody, and no listener may still
    // be counted.
    dispatcher().tap({50, 50});
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
}

// The bottom box covers 0 to 100 and the top one 50 to 150 on both axes, so a press from (60,60)
// to (62,62) lies in both. Claiming decides whether a listener gets the later phases; swallowing
// decides whether those below hear of the touch at all.
TEST_F(EventDispatcherTest, ClaimingAndSwallowingDecideWhoGetsTheRestOfTheTouch) {
    struct Case {
        bool topClaims, topSwallows;
        Log expected;
    };
    const std::vector<Case> cases = {
        {true, true, {"T:began", "T:moved", "T:ended"}},
        {true, false, {"T:began", "B:began", "T:moved", "B:moved", "T:ended", "B:ended"}},
        // Swallowing only counts for a claimed touch.
        {false, true, {"T:began", "B:began", "B:moved", "B:ended"}},
        {false, false, {"T:began", "B:began", "B:moved", "B:ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "claims " << c.topClaims << " swallows " << c.topSwallows);
        NodePtr bottom = box(scene);
        NodePtr top = box(scene, 50, 50);
        listen(bottom, "B");
        listen(top, "T", c.topClaims, c.topSwallows);
        log.clear();
        press({60, 60});
        EXPECT_EQ(log, c.expected);
        // The boxes stay in the scene for the following cases, but without listeners they cannot
        // take part in a touch.
        dispatcher().removeAllEventListeners();
    }
}

// Negative priorities run first, lowest number first, then the scene graph from the top down, then
// the positive ones. Listeners are registered out of that order on purpose, and the two at -1 show
// that equal priorities keep their order of arrival.
TEST_F(EventDispatcherTest, FixedPrioritiesWrapTheSceneGraph) {
    testing_support::LogCapture capture;
    listenFixed(3, "p3");
    listenFixed(-1, "m1");
    listen(box(scene), "sg-bottom", true, false);
    listenFixed(1, "p1");
    listen(box(scene), "sg-top", true, false);
    listenFixed(-5, "m5");
    listenFixed(-1, "m1-later");
    // Zero stands for the scene graph's place in the order, so it is refused as a fixed priority:
    // a message is logged and the listener does not show up in the delivery below.
    dispatcher().addEventListenerWithFixedPriority(EventListenerTouchOneByOne::create(), 0);
    EXPECT_TRUE(capture.contains("priority 0"));

    dispatcher().touchBegan(1, {10, 10});
    EXPECT_EQ(log, (Log{"m5:began", "m1:began", "m1-later:began", "sg-top:began", "sg-bottom:began",
                        "p1:began", "p3:began"}));
}

TEST_F(EventDispatcherTest, HiddenOrNotRunningNodesAreSkippedUntilTheyShowAgain) {
    // This scene has no running parent or director to hold it, so the test takes a count by hand
    // and gives it back at the end.
    const engine::ScenePtr idle = engine::Scene::create();  // never runs
    idle->retain();
    // Moves a subtree between parents without releasing it.
    auto move = [](const NodePtr& node, const NodePtr& to) {
        // The extra count bridges the moment without a parent. Without it, leaving the tree would
        // end the node's life and take its listeners along, and there would be nothing left to
        // hear the touch when the node is shown again.
        node->retain();
        node->removeFromParent();
        if (to) to->addChild(node);
        node->release();
    };
    struct Case {
        const char* what;
        std::function<void(const NodePtr& holder, const NodePtr& top, bool hide)> toggle;
    };
    const std::vector<Case> cases = {
        {"node hidden",
         [](const NodePtr&, const NodePtr& top, bool hide) { top->setVisible(!hide); }},
        {"parent hidden",
         [](const NodePtr& holder, const NodePtr&, bool hide) { holder->setVisible(!hide); }},
        {"out of the tree",
         [&](const NodePtr& holder, const NodePtr&, bool hide) {
             // Here the node stays outside the tree while a touch is sent, longer than move's own
             // count lasts, so a second count is held from the hide until the show puts it back
             // under the scene.
             if (hide) {
                 holder->retain();
                 move(holder, nullptr);
             } else {
                 scene->addChild(holder);
                 holder->release();
             }
         }},
        {"in a scene that is not running",
         [&](const NodePtr& holder, const NodePtr&, bool hide) {
             move(holder, hide ? NodePtr(idle) : NodePtr(scene));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The "top" listener swallows and covers "bottom", so exactly one of them hears a tap.
        // With the upper one out of play the touch must fall through, and once it is back the
        // lower one must hear nothing.
        listen(box(scene), "bottom");
        NodePtr holder = box(scene);
        NodePtr top = box(holder);
        listen(top, "top");
        step(0);

        log.clear();
        c.toggle(holder, top, true);
        dispatcher().tap({50, 50});
        EXPECT_EQ(log, (Log{"bottom:began", "bottom:ended"}));

        log.clear();
        c.toggle(holder, top, false);
        dispatcher().tap({50, 50});
        EXPECT_EQ(log, (Log{"top:began", "top:ended"}));
        scene->removeAllChildren();
    }
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
    idle->release();
}

// Visibility is also checked at delivery, with no frame between the hide and the move. The
// listener records cancellations too, so the single entry shows that the rest is withheld silently
// and not turned into a cancel.
TEST_F(EventDispatcherTest, HidingAClaimerMidTouchWithholdsTheRest) {
    NodePtr node = box(scene);
    listen(node, "n");
    dispatcher().touchBegan(1, {5, 5});
    node->setVisible(false);
    dispatcher().touchMoved(1, {6, 6});
    dispatcher().touchEnded(1, {6, 6});
    EXPECT_EQ(log, (Log{"n:began"}));
}

// Out of the touch at once, not at the next phase: a claimer switched off or paused and back
// before the lift, with no move between, hears only that it lost the touch, and its heir takes
// the rest. Hidden is judged at the frame's end: shown again within the frame (a refresh that
// hides and shows in one go) it keeps the touch and the lift is its own; still hidden as a frame
// ends, it is out as if switched off.
TEST_F(EventDispatcherTest, AClaimerOffHiddenOrPausedMidTouchIsOutEvenIfBackBeforeTheLift) {
    // The other box lies at (200,200), clear of the touch at (5,5), and outside the holder's
    // branch, so hiding it must not disturb the press.
    struct Ctx {
        NodePtr holder, node, other;
        std::shared_ptr<EventListenerTouchOneByOne> listener;
    };
    struct Case {
        const char* what;
        std::function<void(Ctx&)> off, on;
        Log inTheFrame;  // what it hears when back before the frame ends
        Log otherwise;   // still out, or back only a frame on
    };
    // The heir gets the lift without having heard a began, because the claimer swallowed the touch
    // when it started. The loser hears of it through its own callback and gets neither an ended
    // nor a cancelled.
    const Log out{"n:began", "n:lost", "heir:ended"};
    const Log kept{"n:began", "n:ended"};
    // The two expected logs differ only in the rows that hide something: there a return within the
    // frame keeps the touch. Disabling or pausing gives the touch away at once, so both columns
    // hold the same result.
    const std::vector<Case> cases = {
        {"nothing changed", [](Ctx&) {}, [](Ctx&) {}, kept, kept},
        {"another node hidden", [](Ctx& c) { c.other->setVisible(false); },
         [](Ctx& c) { c.other->setVisible(true); }, kept, kept},
        {"listener switched off", [](Ctx& c) { c.listener->setEnabled(false); },
         [](Ctx& c) { c.listener->setEnabled(true); }, out, out},
        {"node hidden", [](Ctx& c) { c.node->setVisible(false); },
         [](Ctx& c) { c.node->setVisible(true); }, kept, out},
        {"parent hidden", [](Ctx& c) { c.holder->setVisible(false); },
         [](Ctx& c) { c.holder->setVisible(true); }, kept, out},
        {"node paused", [&](Ctx& c) { dispatcher().pauseEventListenersForTarget(c.node.get()); },
         [&](Ctx& c) { dispatcher().resumeEventListenersForTarget(c.node.get()); }, out, out},
        {"parent paused with its subtree",
         [&](Ctx& c) { dispatcher().pauseEventListenersForTarget(c.holder.get(), true); },
         [&](Ctx& c) { dispatcher().resumeEventListenersForTarget(c.holder.get(), true); }, out,
         out},
    };
    // Says when the change is undone: not before the lift, before any frame has ended, or after
    // one frame has ended with the change in force.
    enum class Back { Never, InTheFrame, AfterAFrame };
    for (const auto& c : cases) {
        for (const Back back : {Back::Never, Back::InTheFrame, Back::AfterAFrame}) {
            SCOPED_TRACE(std::string(c.what) + (back == Back::Never        ? ", still out"
                                                : back == Back::InTheFrame ? ", back in the frame"
                                                                           : ", back a frame on"));
            Ctx ctx;
            // Added first and so lying under the claimer, the heir hears nothing of the touch by
            // itself. It can get the lift only because it is listed in the claimer's heirs.
            auto heir = listen(box(scene), "heir");
            ctx.other = box(scene, 200, 200);
            ctx.holder = box(scene);
            ctx.node = box(ctx.holder);
            ctx.listener = listen(ctx.node, "n");
            ctx.listener->heirs = {heir};
            ctx.listener->onTouchLost = [this](Touch&) { log.push_back("n:lost"); };
            step(0);

            log.clear();
            dispatcher().touchBegan(1, {5, 5});
            c.off(ctx);
            // This frame ends while the change is still in force, which is what turns a hidden
            // node into a lost touch. Undoing the change afterwards does not give the touch back.
            if (back == Back::AfterAFrame) step(0);
            if (back != Back::Never) c.on(ctx);
            // Runs in all three variants. For a node shown again in time, this frame ends with it
            // visible and the touch stays; for one still hidden, this is the frame that takes the
            // touch away.
            step(0);
            dispatcher().touchEnded(1, {5, 5});
            EXPECT_EQ(log, back == Back::InTheFrame ? c.inTheFrame : c.otherwise);

            // Back, it hears the next touch as ever.
            log.clear();
            // Needed where the change was never undone. In the other variants it repeats an undo
            // already made, so enabling, showing or resuming twice must make no difference.
            c.on(ctx);
            dispatcher().tap({5, 5});
            EXPECT_EQ(log, (Log{"n:began", "n:ended"}));
            scene->removeAllChildren();
        }
    }
}

// A refresh in a frame's work (a push handled in the scheduler) that hides the pressed node and
// shows it again leaves the press whole; one that leaves it hidden to the next frame does not.
TEST_F(EventDispatcherTest, AFramesRefreshThatShowsThePressedNodeAgainKeepsTheLift) {
    NodePtr node = box(scene);
    auto l = listen(node, "n");
    bool reshow = true;
    // The callback holds references to locals of this test and runs in each frame, so it has to be
    // unscheduled before the test returns.
    engine::Director::getInstance().getScheduler().scheduleUpdate(
        [&](double) {
            node->setVisible(false);
            if (reshow) node->setVisible(true);
        },
        this, 0);
    dispatcher().touchBegan(1, {5, 5});
    // Twenty frames each hide the node and show it again while the finger is down. One frame
    // judged in the middle of the callback would already lose the touch.
    for (int i = 0; i < 20; ++i)
        step(1.0 / 60);
    dispatcher().touchMoved(1, {6, 6});
    dispatcher().touchEnded(1, {6, 6});
    EXPECT_EQ(log, (Log{"n:began", "n:moved", "n:ended"}));

    log.clear();
    // The callback reads this flag by reference, so from the next frame on it hides the node and
    // leaves it hidden.
    reshow = false;
    dispatcher().touchBegan(2, {5, 5});  // heard: the node is shown as the touch begins
    step(1.0 / 60);                      // hidden again by the frame's end
    // Showing the node before the lift comes too late, as a frame has already ended with it
    // hidden. The log therefore stops at the began.
    node->setVisible(true);
    dispatcher().touchEnded(2, {5, 5});
    engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    EXPECT_EQ(log, (Log{"n:began"}));
}

TEST_F(EventDispatcherTest, ANodeReleasedMidTouchHearsNothingMore) {
    NodePtr bottom = box(scene);
    listen(bottom, "bottom", true, false);
    listen(box(scene), "top", true, false);
    step(0);
    dispatcher().touchBegan(1, {5, 5});

    // A touch in progress must not own its node: once the tree and this local pointer let go, the
    // memory has to be freed although the finger is still down.
    engine::NodeWeak weak = bottom;
    bottom->removeFromParent();
    bottom.reset();
    ASSERT_TRUE(weak.expired()) << "the node's memory is gone, not only its engine life";
    dispatcher().touchMoved(1, {6, 6});
    dispatcher().touchEnded(1, {7, 7});
    // The lower listener had claimed the touch, so without the release it would have followed each
    // "top" entry with one of its own.
    EXPECT_EQ(log, (Log{"top:began", "bottom:began", "top:moved", "top:ended"}));
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
}

TEST_F(EventDispatcherTest, ReleasingTheLaterClaimerFromAnEarlierCallbackIsSafe) {
    NodePtr bottom = box(scene);
    NodePtr top = box(scene);
    listen(bottom, "bottom", true, false);
    auto topListener = listen(top, "top", true, false);
    engine::NodeWeak bottomWeak = bottom;
    // Leaves the tree as the node's only owner, so that removing it inside the callback below
    // destroys it during delivery.
    bottom.reset();
    step(0);
    // Replaces the recording callback after registration. The upper listener is served first, so
    // it destroys the node whose listener is next in line for the same move, and delivery has to
    // skip that one.
    topListener->onTouchMoved = [&](Touch&, Event&) {
        log.push_back("top:moved");
        if (auto b = bottomWeak.lock()) b->removeFromParent();
    };
    dispatcher().touchBegan(1, {5, 5});
    dispatcher().touchMoved(1, {6, 6});
    dispatcher().touchEnded(1, {7, 7});
    EXPECT_TRUE(bottomWeak.expired());
    EXPECT_EQ(log, (Log{"top:began", "bottom:began", "top:moved", "top:ended"}));
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
}

TEST_F(EventDispatcherTest, ACallbackMayRemoveItsOwnNodeAndAddListeners) {
    NodePtr bottom = box(scene);
    listen(bottom, "bottom", true, false);
    NodePtr button = box(scene);
    auto l = EventListenerTouchOneByOne::create();
    // A raw pointer is enough to compare the target. Capturing a shared pointer instead would keep
    // the node alive after its removal and spoil the check in the ended callback.
    l->onTouchBegan = [&, raw = button.get()](Touch&, Event& ev) {
        log.push_back("button:began");
        EXPECT_EQ(ev.getCurrentTarget(), raw);
        // Added during delivery: heard from the next touch on.
        listenFixed(-1, "late");
        return true;
    };
    l->onTouchEnded = [&, raw = button.get()](Touch&, Event& ev) {
        log.push_back("button:ended");
        // Closing the window: the node goes, and the listener with it.
        ev.getCurrentTarget()->removeFromParent();
        // The listener is removed while its own callback is running. The test's local pointer
        // still holds it, so the function being executed is not destroyed under itself.
        dispatcher().removeEventListener(l);
        // Feedback after the callback must find the node gone.
        EXPECT_FALSE(engine::isLive(raw));
    };
    dispatcher().addEventListenerWithSceneGraphPriority(l, button.get());
    button.reset();
    step(0);

    dispatcher().tap({5, 5});
    // The entry for "late" is missing although its priority of -1 would put it ahead of the scene
    // graph: a listener added during delivery does not join that touch. The lower box hears
    // everything because a listener created directly does not swallow by default.
    EXPECT_EQ(log, (Log{"button:began", "bottom:began", "button:ended", "bottom:ended"}));
    log.clear();
    dispatcher().tap({5, 5});
    EXPECT_EQ(log, (Log{"late:began", "bottom:began", "late:ended", "bottom:ended"}));
}

// Both listeners are kept alive by local pointers, so their silence comes from the removal and not
// from being destroyed. Registering the same object again starts afresh: it hears new touches, but
// does not get back the claim it had on the old one.
TEST_F(EventDispatcherTest, RemovedOrReAddedListenersLoseTheTouchInProgress) {
    NodePtr node = box(scene);
    auto a = listen(node, "a", true, false);
    auto b = listen(node, "b", true, false);
    dispatcher().touchBegan(1, {5, 5});
    dispatcher().removeEventListener(a);
    dispatcher().removeEventListener(b);
    dispatcher().addEventListenerWithSceneGraphPriority(b, node.get());
    EXPECT_FALSE(a->isRegistered());
    dispatcher().touchEnded(1, {5, 5});
    EXPECT_EQ(log, (Log{"a:began", "b:began"}));
}

TEST_F(EventDispatcherTest, ManyRemovalsKeepTheOthersInOrderAndRemovedOnesOut) {
    // Enough listeners that removals leave holes and the list is closed up in between.
    std::vector<std::shared_ptr<EventListenerTouchOneByOne>> all;
    // Equal priorities make arrival order the sole order, and none of these swallow, so one began
    // lists every survivor in sequence.
    for (int i = 0; i < 300; ++i)
        all.push_back(listenFixed(1, std::to_string(i)));
    Log expected;
    for (int i = 0; i < 300; ++i) {
        // Removes 200 of the 300 and keeps the multiples of 3, that is 0, 3, 6 up to 297.
        if (i % 3 != 0) {
            dispatcher().removeEventListener(all[i]);
            dispatcher().removeEventListener(all[i]);  // a second removal does nothing
            EXPECT_FALSE(all[i]->isRegistered());
        } else {
            expected.push_back(std::to_string(i) + ":began");
        }
    }
    // Re-added after the close-up: it joins at the end, once.
    dispatcher().addEventListenerWithFixedPriority(all[1], 1);
    expected.push_back("1:began");
    // The count ends at 100: 100 kept, plus the re-added 1, minus 0. The expected log runs from
    // "3:began" to "297:began" and then "1:began".
    dispatcher().removeEventListener(all[0]);
    expected.erase(expected.begin());
    dispatcher().touchBegan(1, {5, 5});
    EXPECT_EQ(log, expected);
    EXPECT_EQ(dispatcher().getListenerCount(), expected.size());
}

TEST_F(EventDispatcherTest, ListenersOfReleasedNodesGoWithoutAnyInput) {
    // A screen opened and closed again and again with no touch between: the listeners of its
    // released nodes must not pile up.
    std::vector<std::weak_ptr<EventListenerTouchOneByOne>> earlier;
    // Weak pointers watch the listeners without keeping them alive, so what is counted afterwards
    // is what the dispatcher still holds.
    for (int round = 0; round < 10; ++round) {
        NodePtr screen = box(scene);
        for (int i = 0; i < 50; ++i)
            earlier.push_back(listen(box(screen), "n"));
        screen->removeFromParent();
        screen.reset();
        step(0);
    }
    size_t kept = 0;
    for (const auto& l : earlier)
        kept += l.expired() ? 0 : 1;
    // Ten rounds of 50 make 500 listeners. The bound lets the dispatcher clean up in batches and
    // keep some dead ones for a while, yet fails if they simply add up.
    EXPECT_LT(kept, 200u);
    auto live = listen(box(scene), "live");
    dispatcher().tap({5, 5});
    EXPECT_EQ(log, (Log{"live:began", "live:ended"}));
}

// Stopping counts for the one event it is called on: the move does not reach "second", but the
// lift is a new event and does. Neither listener swallows, so nothing else could hold the move
// back.
TEST_F(EventDispatcherTest, StoppingAnEventHidesItFromLaterListeners) {
    auto first = listenFixed(-2, "first");
    listenFixed(-1, "second");
    first->onTouchMoved = [&](Touch&, Event& ev) {
        log.push_back("first:moved");
        ev.stopPropagation();
    };
    press();
    EXPECT_EQ(log,
              (Log{"first:began", "second:began", "first:moved", "first:ended", "second:ended"}));
}

TEST_F(EventDispatcherTest, ObserversSeeEveryTouchBeforeListeners) {
    listen(box(scene), "n");
    struct Seen {
        TouchPhase phase;
        Touch touch;
    };
    std::vector<Seen> seen;
    // The touch is copied into the list because its locations are checked after the later phases
    // have been sent.
    const auto id = dispatcher().addTouchObserver([&](const Touch& t, TouchPhase phase) {
        seen.push_back({phase, t});
        log.push_back("observer");
    });

    dispatcher().touchBegan(3, {10, 10});
    dispatcher().touchMoved(3, {14, 13});
    dispatcher().touchEnded(3, {20, 20});
    dispatcher().touchEnded(9, {1, 1});  // never began: observed, delivered to nobody
    EXPECT_EQ(log, (Log{"observer", "n:began", "observer", "n:moved", "observer", "n:ended",
                        "observer"}));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].phase, TouchPhase::Moved);
    // Previous is the location of the phase before, so the move from (10,10) to (14,13) gives a
    // delta of (4,3). The start location stays at (10,10) through to the lift.
    EXPECT_EQ(seen[1].touch.getPreviousLocation(), (Vec2{10, 10}));
    EXPECT_EQ(seen[1].touch.getDelta(), (Vec2{4, 3}));
    EXPECT_EQ(seen[2].touch.id, 3);
    EXPECT_EQ(seen[2].touch.getLocation(), (Vec2{20, 20}));
    EXPECT_EQ(seen[2].touch.getStartLocation(), (Vec2{10, 10}));
    EXPECT_EQ(seen[3].phase, TouchPhase::Ended);

    dispatcher().removeTouchObserver(id);
    seen.clear();
    dispatcher().tap({500, 500});
    EXPECT_TRUE(seen.empty());
}

TEST_F(EventDispatcherTest, AnObserverThatThrowsStopsNeitherTheTouchNorTheOtherObservers) {
    listen(box(scene), "n");
    Log reported;
    // The handler writes to a local list, so it must be taken out before the test ends. The catch
    // below makes sure that line is reached even if an exception does escape from the tap.
    engine::setErrorHandler([&](const std::string& what, const std::string& where) {
        reported.push_back(where + ": " + what);
    });
    dispatcher().addTouchObserver([](const Touch&, TouchPhase) { throw std::runtime_error("x"); });
    dispatcher().addTouchObserver([&](const Touch&, TouchPhase) { log.push_back("observer"); });
    bool escaped = false;
    try {
        dispatcher().tap({50, 50});
    } catch (...) {
        escaped = true;
    }
    engine::setErrorHandler(nullptr);
    EXPECT_FALSE(escaped);
    EXPECT_EQ(log, (Log{"observer", "n:began", "observer", "n:ended"}));
    // A tap has two phases, began and ended, and the failing observer is called and reported in
    // both. One error does not unregister it.
    EXPECT_EQ(reported, (Log{"touch observer: x", "touch observer: x"}));
}

TEST_F(EventDispatcherTest, TapUsesAFreeIdAndARepeatedBeganCancelsTheOldTouch) {
    NodePtr node = box(scene);
    std::vector<int> ids;
    auto l = listen(node, "n");
    l->onTouchBegan = [&](Touch& t, Event&) {
        ids.push_back(t.id);
        return true;
    };
    // Touch 0 is left open, so the tap has to choose another id, here 1. Reusing 0 would have
    // cancelled the touch in progress.
    dispatcher().touchBegan(0, {5, 5});
    dispatcher().tap({5, 5});
    EXPECT_EQ(ids, (std::vector<int>{0, 1}));
    EXPECT_TRUE(dispatcher().isTouchInProgress(0));

    testing_support::LogCapture capture;
    log.clear();
    dispatcher().touchBegan(0, {6, 6});
    // The new began does not appear because the replaced callback writes to ids and not to the
    // log. Only the cancel of the old touch is recorded here.
    EXPECT_EQ(log, (Log{"n:cancelled"}));
    EXPECT_TRUE(capture.contains("still in progress"));
}

TEST_F(EventDispatcherTest, BadInputIsLoggedAndIgnored) {
    testing_support::LogCapture capture;
    NodePtr node = box(scene);
    auto l = listen(node, "n");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    dispatcher().touchBegan(1, {nan, 0});
    EXPECT_FALSE(dispatcher().isTouchInProgress(1));
    dispatcher().touchBegan(2, {5, 5});
    // A lift at an unusable point is dropped whole, so the touch stays open instead of ending
    // somewhere undefined.
    dispatcher().touchEnded(2, {std::numeric_limits<double>::infinity(), 0});
    EXPECT_TRUE(dispatcher().isTouchInProgress(2));
    EXPECT_EQ(log, (Log{"n:began"}));

    capture.clear();
    dispatcher().addEventListenerWithSceneGraphPriority(l, node.get());
    dispatcher().addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne::create(),
                                                        nullptr);
    dispatcher().addEventListenerWithFixedPriority(nullptr, 1);
    Node stackNode;  // no shared owner: cannot be watched for release
    dispatcher().addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne::create(),
                                                        &stackNode);
    // One error for each refused call: a listener already registered, a null node, a null listener
    // and a node without a shared owner. The count stays at 1, so the repeated registration did
    // not add a second entry.
    EXPECT_EQ(capture.errors().size(), 4u);
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
}

TEST_F(EventDispatcherTest, KeysGoToEveryListenerInPriorityOrderUntilStopped) {
    auto key = [&](const std::string& name) {
        auto l = EventListenerKeyboard::create();
        l->onKeyPressed = [this, name](KeyCode k) {
            // Escape is delivered as BACK, which is why pressing ESCAPE below logs ":back".
            log.push_back(name + (k == KeyCode::BACK ? ":back" : ":other"));
        };
        l->onKeyReleased = [this, name](KeyCode) { log.push_back(name + ":up"); };
        return l;
    };
    dispatcher().addEventListenerWithFixedPriority(key("late"), 2);
    auto bottom = box(scene);
    dispatcher().addEventListenerWithSceneGraphPriority(key("bottom"), bottom.get());
    auto top = box(scene);
    dispatcher().addEventListenerWithSceneGraphPriority(key("top"), top.get());
    auto hidden = box(scene);
    hidden->setVisible(false);
    dispatcher().addEventListenerWithSceneGraphPriority(key("hidden"), hidden.get());
    dispatcher().addEventListenerWithFixedPriority(key("early"), -3);
    listen(box(scene), "touch-only");

    dispatcher().keyPressed(KeyCode::ESCAPE);
    // Keys have no position and no claim, so the upper node does not keep them from the lower one.
    // The hidden node is left out, as it is for touches.
    EXPECT_EQ(log, (Log{"early:back", "top:back", "bottom:back", "late:back"}));

    log.clear();
    auto stopper = key("stopper");
    stopper->onKeyReleased = [this](KeyCode) {
        log.push_back("stopper:up");
        // A failed ASSERT returns from this callback only, which is still enough to avoid using a
        // null event on the next line.
        ASSERT_NE(dispatcher().getCurrentEvent(), nullptr);
        dispatcher().getCurrentEvent()->stopPropagation();
    };
    dispatcher().addEventListenerWithFixedPriority(stopper, -1);
    dispatcher().keyReleased(KeyCode::F5);
    // Priority -3 comes before the stopper at -1 and has already heard the key; the scene graph
    // and priority 2 come after it and do not. The release is delivered although F5 was never
    // pressed.
    EXPECT_EQ(log, (Log{"early:up", "stopper:up"}));
    EXPECT_EQ(dispatcher().getCurrentEvent(), nullptr);
}

TEST_F(EventDispatcherTest, DisabledAndPausedListenersHearNothing) {
    NodePtr parent = box(scene);
    NodePtr child = box(parent);
    listen(parent, "parent", true, false);
    auto childListener = listen(child, "child", true, false);
    childListener->setEnabled(false);
    dispatcher().tap({5, 5});
    EXPECT_EQ(log, (Log{"parent:began", "parent:ended"}));

    log.clear();
    childListener->setEnabled(true);
    dispatcher().pauseEventListenersForTarget(parent.get(), true);
    dispatcher().tap({5, 5});
    EXPECT_TRUE(log.empty());
    // Resumed without the subtree flag, so the child stays paused although it was paused through
    // its parent. If it were back, "child" would come first in the log.
    dispatcher().resumeEventListenersForTarget(parent.get());
    dispatcher().tap({5, 5});
    EXPECT_EQ(log, (Log{"parent:began", "parent:ended"}));

    log.clear();
    // The child is still paused at this point, and removal with the subtree flag must take it out
    // all the same.
    dispatcher().removeEventListenersForTarget(parent.get(), true);
    dispatcher().tap({5, 5});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
}

TEST_F(EventDispatcherTest, ResetDropsListenersTouchesAndObservers) {
    auto l = listen(box(scene), "n");
    int observed = 0;
    dispatcher().addTouchObserver([&](const Touch&, TouchPhase) { ++observed; });
    dispatcher().touchBegan(1, {5, 5});
    director().reset();
    EXPECT_FALSE(l->isRegistered());
    EXPECT_FALSE(dispatcher().isTouchInProgress(1));
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
    dispatcher().touchEnded(1, {5, 5});
    // Only the began before the reset was seen; the ended sent afterwards finds neither the touch
    // nor the observer.
    EXPECT_EQ(observed, 1);
    // The reset reached the director too, so a new scene is started and stored in the fixture in
    // place of the old one.
    scene = engine::Scene::create();
    director().runWithScene(scene);
}

TEST_F(EventDispatcherTest, HitTestUsesTheNodeSpaceWithEdgesInside) {
    NodePtr parent = box(scene, 100, 100);
    parent->setScale(2);
    // The parent's origin at 100 plus twice the child's offset of 10 gives 120, and its 100 units
    // doubled reach to 320. The point 119.9 is -0.05 in the child's own space and 320.1 is 100.05,
    // both just outside.
    NodePtr child = box(parent, 10, 10);  // world (120,120) to (320,320)
    NodePtr turned = box(scene, 500, 500);
    // A world point (500+a, 500-b) is (b, a) in this node's own space. So (600,400) is its far
    // corner (100,100) and hits, while (550,550) becomes (-50,50) and misses, though it would lie
    // inside the unturned box.
    turned->setRotation(90);  // clockwise about its bottom-left: covers x 500..600, y 400..500
    NodePtr flat = box(scene, 0, 0);
    // A zero scale flattens the node to a line and leaves no way to map a world point back into
    // it, so even its own origin must count as a miss.
    flat->setScaleY(0);
    struct Case {
        const NodePtr* node;
        Vec2 point;
        bool hit;
    };
    const std::vector<Case> cases = {
        {&child, {120, 120}, true},    {&child, {320, 320}, true},    {&child, {200, 200}, true},
        {&child, {119.9, 200}, false}, {&child, {200, 320.1}, false}, {&turned, {550, 450}, true},
        {&turned, {600, 400}, true},   {&turned, {550, 550}, false},  {&flat, {0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(engine::hitTest(**c.node, c.point), c.hit);
    }
}

}  // namespace
