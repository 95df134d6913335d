#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/widget.h"
#include "support/engine_fixture.h"

using engine::Widget;
using Type = engine::Widget::TouchEventType;

class WidgetTest : public testing_support::EngineTest {
  protected:
    std::shared_ptr<Widget> makeWidget(double x, double y, double w, double h) {
        auto widget = Widget::create();
        widget->setAnchorPoint(0, 0);
        widget->setPosition(x, y);
        widget->setContentSize(w, h);
        widget->setTouchEnabled(true);
        widget->addTouchEventListener([this](Widget*, Type t) { events.push_back(t); });
        return widget;
    }
    engine::EventDispatcher& touches() { return engine::EventDispatcher::getInstance(); }
    std::vector<Type> events;
};

TEST_F(WidgetTest, EndedInsideCancelledOutside) {
    auto w = makeWidget(100, 100, 50, 50);
    scene->addChild(w);
    int clicks = 0;
    w->addClickEventListener([&](Widget*) { ++clicks; });

    touches().touchBegan(1, {120, 120});
    EXPECT_TRUE(w->isHighlighted());
    touches().touchMoved(1, {300, 300});
    EXPECT_FALSE(w->isHighlighted());
    touches().touchEnded(1, {300, 300});
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::CANCELED}));

    events.clear();
    touches().tap({149, 149});
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, DisabledHiddenOrOutsideWidgetsTakeNoTouch) {
    auto w = makeWidget(0, 0, 50, 50);
    scene->addChild(w);
    touches().tap({60, 10});
    w->setEnabled(false);
    touches().tap({10, 10});
    w->setEnabled(true);
    w->setVisible(false);
    touches().tap({10, 10});
    EXPECT_TRUE(events.empty());
}

TEST_F(WidgetTest, TopMostWidgetSwallowsTheTouch) {
    auto below = makeWidget(0, 0, 100, 100);
    auto above = Widget::create();
    above->setAnchorPoint(0, 0);
    above->setContentSize(100, 100);
    above->setTouchEnabled(true);
    int aboveTouches = 0;
    above->addTouchEventListener([&](Widget*, Type) { ++aboveTouches; });
    scene->addChild(below);
    scene->addChild(above);
    touches().tap({50, 50});
    EXPECT_EQ(aboveTouches, 2);
    EXPECT_TRUE(events.empty());
    above->setSwallowTouches(false);
    touches().tap({50, 50});
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(WidgetTest, CallbackMayRemoveItsWidget) {
    auto w = makeWidget(0, 0, 50, 50);
    scene->addChild(w);
    step(0.016);  // only the scene holds it now
    w->addTouchEventListener([](Widget* self, Type t) {
        if (t == Type::BEGAN) self->removeFromParent();
    });
    touches().touchBegan(1, {10, 10});
    EXPECT_FALSE(engine::isLive(w));
    touches().touchEnded(1, {10, 10});  // nothing left to tell, nothing breaks
}

TEST_F(WidgetTest, AReleasedWidgetLeavesTheDispatcherAtOnce) {
    auto w = makeWidget(0, 0, 50, 50);
    scene->addChild(w);
    std::weak_ptr<engine::EventListenerTouchOneByOne> listener = w->getTouchListener();
    ASSERT_FALSE(listener.expired());
    const size_t before = touches().getListenerCount();
    step(0.016);
    w->removeFromParent();
    // No input and no sweep since: the dispatcher let it go when the widget was released.
    EXPECT_FALSE(engine::isLive(w));
    w.reset();
    EXPECT_TRUE(listener.expired());
    EXPECT_EQ(touches().getListenerCount(), before - 1);
}

// A widget that shrinks itself while pressed (a gift, an icon) is still tapped by a finger that
// lifts where it landed near its edge; one carried away from a still finger is not.
TEST_F(WidgetTest, APressZoomKeepsTheTapAndAMovedWidgetLosesIt) {
    auto w = makeWidget(100, 100, 60, 60);
    w->setAnchorPoint(0.5, 0.5);
    w->addTouchEventListener([&](Widget* sender, Type t) {
        if (t == Type::BEGAN) sender->setScale(0.8);
        events.push_back(t);
    });
    scene->addChild(w);
    touches().tap({72, 72});  // 2 inside the edge: outside once the widget has shrunk
    EXPECT_EQ(events.back(), Type::ENDED);

    events.clear();
    w->setScale(1);
    touches().touchBegan(1, {72, 72});
    w->setPosition(300, 100);
    touches().touchEnded(1, {72, 72});
    EXPECT_EQ(events.back(), Type::CANCELED);
}

// A widget off or paused at any time of the touch taps nothing at the lift, even when back
// before it with no move between; its owner hears CANCELED once. Hidden counts at the frame's
// end: hidden and shown again within the frame, the lift taps it; hidden as a frame ends, it is
// out like the others.
TEST_F(WidgetTest, AWidgetOutOfItsTouchForAMomentDoesNotTapAtTheLift) {
    struct Case {
        const char* what;
        std::function<void(Widget& w, engine::Node& parent, bool off)> set;
        bool keptWhenBackInTheFrame = false;
    };
    const std::vector<Case> cases = {
        {"switched off", [](Widget& w, engine::Node&, bool off) { w.setEnabled(!off); }},
        {"touch switched off", [](Widget& w, engine::Node&, bool off) { w.setTouchEnabled(!off); }},
        {"hidden", [](Widget& w, engine::Node&, bool off) { w.setVisible(!off); }, true},
        {"its plain parent hidden",
         [](Widget&, engine::Node& parent, bool off) { parent.setVisible(!off); }, true},
        {"paused",
         [this](Widget& w, engine::Node&, bool off) {
             if (off) {
                 touches().pauseEventListenersForTarget(&w);
             } else {
                 touches().resumeEventListenersForTarget(&w);
             }
         }},
    };
    enum class Back { Never, InTheFrame, AfterAFrame };
    for (const auto& c : cases) {
        for (const Back back : {Back::Never, Back::InTheFrame, Back::AfterAFrame}) {
            SCOPED_TRACE(std::string(c.what) + (back == Back::Never        ? ", still out"
                                                : back == Back::InTheFrame ? ", back in the frame"
                                                                           : ", back a frame on"));
            auto parent = engine::Node::create();
            scene->addChild(parent);
            auto w = makeWidget(0, 0, 50, 50);
            parent->addChild(w);
            events.clear();

            touches().touchBegan(1, {10, 10});
            c.set(*w, *parent, true);
            if (back == Back::AfterAFrame) step(0);
            if (back != Back::Never) c.set(*w, *parent, false);
            step(0);
            touches().touchEnded(1, {10, 10});
            const bool kept = back == Back::InTheFrame && c.keptWhenBackInTheFrame;
            EXPECT_EQ(events, kept ? (std::vector<Type>{Type::BEGAN, Type::ENDED})
                                   : (std::vector<Type>{Type::BEGAN, Type::CANCELED}));
            EXPECT_EQ(w->getTapsReported(), kept ? 1u : 0u);
            EXPECT_FALSE(w->isHighlighted());

            // Back, the next tap is a tap.
            c.set(*w, *parent, false);
            events.clear();
            touches().tap({10, 10});
            EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
            scene->removeAllChildren();
        }
    }
}

// A redraw against the touch, all in one frame unless a step says otherwise: what the lift does
// depends on whether the widget is as it was whenever a phase of the touch reaches it.
TEST_F(WidgetTest, ARedrawWithinTheFrameKeepsThePressOnlyWhileNoPhaseFindsItChanged) {
    struct Ctx {
        std::shared_ptr<engine::Node> parent;
        std::shared_ptr<Widget> w;
        bool held = false;  // taken out of the tree and kept, as a screen keeps a row
    };
    using Op = std::function<void(Ctx&)>;
    const Op press = [this](Ctx&) { touches().touchBegan(1, {10, 10}); };
    const Op lift = [this](Ctx&) { touches().touchEnded(1, {10, 10}); };
    const Op hide = [](Ctx& c) { c.w->setVisible(false); };
    const Op show = [](Ctx& c) { c.w->setVisible(true); };
    const Op frame = [this](Ctx&) { step(0); };
    struct Case {
        const char* what;
        std::vector<Op> ops;
        bool taps;
    };
    const std::vector<Case> cases = {
        {"pressed, hidden, shown and lifted in one frame", {press, hide, show, lift}, true},
        {"hidden and shown twice over frames, shown as each ends",
         {press, hide, show, frame, hide, show, frame, lift},
         true},
        {"lifted while hidden, shown after", {press, hide, lift, show}, false},
        {"moved over while hidden, shown before the frame ends",
         {press, hide,
          [this](Ctx&) {
              touches().touchMoved(1, {11, 11});
          },
          show, lift},
         false},
        {"hidden, then removed",
         {press, hide,
          [](Ctx& c) {
              c.w->retain();
              c.held = true;
              c.w->removeFromParent(false);
          },
          lift},
         false},
        {"hidden, removed, put back and shown within the frame",
         {press, hide,
          [](Ctx& c) {
              c.w->retain();
              c.w->removeFromParent(false);
              c.parent->addChild(c.w);
              c.w->release();
          },
          show, lift},
         false},
        {"moved away and back within the frame",
         {press, [](Ctx& c) { c.w->setPosition(300, 0); }, [](Ctx& c) { c.w->setPosition(0, 0); },
          frame, lift},
         true},
        {"moved away, hidden and shown",
         {press, [](Ctx& c) { c.w->setPosition(300, 0); }, hide, show, frame, lift},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ctx ctx{engine::Node::create(), makeWidget(0, 0, 50, 50)};
        scene->addChild(ctx.parent);
        ctx.parent->addChild(ctx.w);
        events.clear();
        for (const auto& op : c.ops)
            op(ctx);
        EXPECT_EQ(events, c.taps ? (std::vector<Type>{Type::BEGAN, Type::ENDED})
                                 : (std::vector<Type>{Type::BEGAN, Type::CANCELED}));
        EXPECT_EQ(ctx.w->getTapsReported(), c.taps ? 1u : 0u);
        EXPECT_FALSE(ctx.w->isHighlighted());
        EXPECT_FALSE(touches().isTouchInProgress(1));
        if (ctx.held) ctx.w->release();
        scene->removeAllChildren();
        step(0);
    }
}

// Two fingers, each on its own widget, as a frame's refresh hides both: each lift taps its
// widget when it was shown again as the frame ended, and only then.
TEST_F(WidgetTest, TwoFingersKeepTheirPressesThroughARefreshEachByItsOwnWidget) {
    auto a = makeWidget(0, 0, 50, 50);
    auto b = makeWidget(100, 0, 50, 50);
    scene->addChild(a);
    scene->addChild(b);
    bool showA = true;
    engine::Director::getInstance().getScheduler().scheduleUpdate(
        [&](double) {
            a->setVisible(false);
            b->setVisible(false);
            b->setVisible(true);
            if (showA) a->setVisible(true);
        },
        this, 0);
    touches().touchBegan(1, {10, 10});
    touches().touchBegan(2, {110, 10});
    step(1.0 / 60);
    touches().touchEnded(2, {110, 10});
    step(1.0 / 60);
    touches().touchEnded(1, {10, 10});
    EXPECT_EQ(a->getTapsReported(), 1u);
    EXPECT_EQ(b->getTapsReported(), 1u);

    showA = false;
    touches().touchBegan(1, {10, 10});
    touches().touchBegan(2, {110, 10});
    step(1.0 / 60);  // a stays hidden to the frame's end
    a->setVisible(true);
    touches().touchEnded(1, {10, 10});
    touches().touchEnded(2, {110, 10});
    engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    EXPECT_EQ(a->getTapsReported(), 1u);
    EXPECT_EQ(b->getTapsReported(), 2u);
}
