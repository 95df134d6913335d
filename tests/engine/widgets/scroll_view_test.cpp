#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/scroll_view_watch.h"
#include "engine/widgets/slider.h"
#include "support/engine_fixture.h"
#include "support/finger_check.h"
#include "support/frame_rate.h"
#include "support/geometry_printers.h"
#include "support/log_capture.h"

using engine::ScrollView;
using engine::Size;
using engine::Vec2;
using engine::Widget;
using Direction = engine::ScrollView::Direction;
using Events = std::vector<std::string>;

namespace {

using testing_support::kFrame;

std::string name(ScrollView::EventType e) {
    using E = ScrollView::EventType;
    switch (e) {
        case E::SCROLL_TO_TOP:
            return "TO_TOP";
        case E::SCROLL_TO_BOTTOM:
            return "TO_BOTTOM";
        case E::SCROLL_TO_LEFT:
            return "TO_LEFT";
        case E::SCROLL_TO_RIGHT:
            return "TO_RIGHT";
        case E::SCROLLING:
            return "SCROLLING";
        case E::BOUNCE_TOP:
            return "BOUNCE_TOP";
        case E::BOUNCE_BOTTOM:
            return "BOUNCE_BOTTOM";
        case E::BOUNCE_LEFT:
            return "BOUNCE_LEFT";
        case E::BOUNCE_RIGHT:
            return "BOUNCE_RIGHT";
        case E::CONTAINER_MOVED:
            return "MOVED";
        case E::SCROLLING_BEGAN:
            return "BEGAN";
        case E::SCROLLING_ENDED:
            return "ENDED";
        case E::AUTOSCROLL_ENDED:
            return "AUTO_ENDED";
    }
    return "?";
}

}  // namespace

// A 200 x 300 view at (100, 100) over a 200 x 900 content, inertia off unless a test turns it
// on. The content starts at its top: offset y = -600.
class ScrollViewTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        view = ScrollView::create();
        view->setContentSize(200, 300);
        view->setPosition(100, 100);
        view->setInnerContainerSize({200, 900});
        view->setInertiaScrollEnabled(false);
        view->addEventListener(
            [this](ScrollView*, ScrollView::EventType e) { events.push_back(name(e)); });
        scene->addChild(view);
    }

    engine::EventDispatcher& touches() { return engine::EventDispatcher::getInstance(); }

    // Finger down at `from`, then `moves` moves of `by`, one frame apart; lifted where it is.
    Vec2 drag(Vec2 from, Vec2 by, int moves, bool lift = true) {
        touches().touchBegan(1, from);
        Vec2 p = from;
        for (int i = 0; i < moves; ++i) {
            step(kFrame);
            p = p + by;
            touches().touchMoved(1, p);
        }
        if (lift) touches().touchEnded(1, p);
        return p;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            step(kFrame);
    }

    Vec2 offset() const { return view->getInnerContainerPosition(); }
    size_t count(const std::string& event) const {
        return static_cast<size_t>(std::count(events.begin(), events.end(), event));
    }

    std::shared_ptr<ScrollView> view;
    Events events;
};

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainerWhichIsNeverSmallerThanTheView) {
    EXPECT_EQ(offset(), (Vec2{0, -600}));
    auto child = engine::Node::create();
    child->setName("row");
    view->addChild(child, 0, 7);
    EXPECT_EQ(child->getParent(), view->getInnerContainer().get());
    EXPECT_EQ(view->getChildrenCount(), 1u);
    EXPECT_EQ(view->getChildByName("row"), child);
    view->removeChildByTag(7);
    EXPECT_EQ(view->getChildrenCount(), 0u);
    view->removeAllChildren();
    EXPECT_EQ(view->getInnerContainer()->getParent(), view.get());

    // Resizing keeps the content's top edge where it is, within the range.
    view->setInnerContainerSize({50, 100});
    EXPECT_EQ(view->getInnerContainerSize(), (Size{200, 300}));
    EXPECT_EQ(offset(), (Vec2{0, 0}));
    view->setInnerContainerSize({200, 500});
    EXPECT_EQ(offset(), (Vec2{0, -200}));
    view->setContentSize(200, 400);
    EXPECT_EQ(offset(), (Vec2{0, -100}));
    EXPECT_TRUE(events.empty());  // a resize is no scroll

    // A view made without create() gets its container on first use, frames later.
    auto bare = engine::Node::make<ScrollView>();
    bare->retain();
    step(kFrame);
    bare->addChild(engine::Node::create());
    EXPECT_TRUE(engine::isLive(bare->getInnerContainer()));
    EXPECT_EQ(bare->getChildrenCount(), 1u);
    bare->release();
}

TEST_F(ScrollViewTest, DragMovesTheContentAlongItsDirectionWithEventsInOrder) {
    drag({150, 200}, {5, 10}, 3);
    EXPECT_EQ(offset(), (Vec2{0, -570}));
    EXPECT_EQ(events, (Events{"BEGAN", "SCROLLING", "MOVED", "SCROLLING", "MOVED", "SCROLLING",
                              "MOVED", "ENDED"}));
    EXPECT_FALSE(view->isScrolling());

    // A touch outside the view, or a tap, scrolls nothing.
    events.clear();
    drag({10, 10}, {0, 10}, 3);
    touches().tap({150, 200});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(offset(), (Vec2{0, -570}));

    // A view switched off in mid-drag lets go of it and drags again once switched back on.
    drag({150, 200}, {0, 10}, 1, false);
    view->setTouchEnabled(false);
    touches().touchEnded(1, {150, 210});
    view->setTouchEnabled(true);
    drag({150, 200}, {0, 10}, 1);
    EXPECT_EQ(offset(), (Vec2{0, -550}));

    // Neither does a view that takes no touches or has no direction.
    view->setTouchEnabled(false);
    drag({150, 200}, {0, 10}, 3);
    view->setTouchEnabled(true);
    view->setDirection(Direction::NONE);
    drag({150, 200}, {0, 10}, 3);
    EXPECT_EQ(offset(), (Vec2{0, -550}));
}

TEST_F(ScrollViewTest, EdgesAreReportedOnEveryMoveThatEndsThere) {
    drag({150, 150}, {0, 150}, 2);  // 300 up: half way
    EXPECT_EQ(count("TO_BOTTOM"), 0u);
    drag({150, 150}, {0, 100}, 4);  // on to the bottom, where it stops (bounce off)
    EXPECT_EQ(offset(), (Vec2{0, 0}));
    EXPECT_EQ(count("TO_BOTTOM"), 1u);  // the move that would pass it moved nothing
    events.clear();
    view->jumpToTop();
    EXPECT_EQ(events, (Events{"SCROLLING", "TO_TOP", "MOVED"}));
}

struct BounceCase {
    Direction direction;
    std::function<void(ScrollView&)> start;
    Vec2 by;      // per move, four moves
    Vec2 beyond;  // the offset after the drag
    Vec2 edge;    // where it springs back to
    const char* reached;
    const char* bounce;
};

class ScrollViewBounceTest : public ScrollViewTest,
                             public ::testing::WithParamInterface<BounceCase> {
  protected:
    void SetUp() override {
        ScrollViewTest::SetUp();
        view->setDirection(GetParam().direction);
        view->setInnerContainerSize({600, 900});  // 400 to scroll sideways, 600 up and down
        GetParam().start(*view);
        events.clear();
    }
};

TEST_P(ScrollViewBounceTest, PastAnEdgeTheContentFollowsAtHalfPaceAndSpringsBack) {
    const BounceCase& c = GetParam();
    view->setBounceEnabled(true);
    drag({200, 250}, c.by, 4);
    EXPECT_EQ(offset(), c.beyond);
    EXPECT_EQ(count(c.reached), 4u);
    EXPECT_EQ(count("ENDED"), 0u);  // not at rest yet

    const size_t released = events.size() - 1;
    EXPECT_EQ(events[released], c.bounce);
    frames(18);  // the spring back takes 0.3 s
    EXPECT_EQ(offset(), c.edge);
    EXPECT_EQ(count(c.bounce), 1u);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(Events(events.end() - 2, events.end()), (Events{"AUTO_ENDED", "ENDED"}));
    const size_t settled = events.size();
    frames(5);
    EXPECT_EQ(events.size(), settled);
}

TEST_P(ScrollViewBounceTest, WithoutBounceTheEdgeHoldsTheContent) {
    drag({200, 250}, GetParam().by, 4);
    EXPECT_EQ(offset(), GetParam().edge);
    EXPECT_TRUE(events.empty());
}

INSTANTIATE_TEST_SUITE_P(Edges, ScrollViewBounceTest,
                         ::testing::Values(BounceCase{Direction::VERTICAL,
                                                      [](ScrollView& v) { v.jumpToTopLeft(); },
                                                      {0, -10},
                                                      {0, -620},
                                                      {0, -600},
                                                      "TO_TOP",
                                                      "BOUNCE_TOP"},
                                           BounceCase{Direction::VERTICAL,
                                                      [](ScrollView& v) { v.jumpToBottomLeft(); },
                                                      {0, 10},
                                                      {0, 20},
                                                      {0, 0},
                                                      "TO_BOTTOM",
                                                      "BOUNCE_BOTTOM"},
                                           BounceCase{Direction::HORIZONTAL,
                                                      [](ScrollView& v) { v.jumpToTopLeft(); },
                                                      {10, 0},
                                                      {20, -600},
                                                      {0, -600},
                                                      "TO_LEFT",
                                                      "BOUNCE_LEFT"},
                                           BounceCase{Direction::HORIZONTAL,
                                                      [](ScrollView& v) { v.jumpToTopRight(); },
                                                      {-10, 0},
                                                      {-420, -600},
                                                      {-400, -600},
                                                      "TO_RIGHT",
                                                      "BOUNCE_RIGHT"}));

TEST_F(ScrollViewTest, InertiaDeceleratesToAStopAtAKnownPlace) {
    view->setInertiaScrollEnabled(true);
    view->setInnerContainerSize({200, 3000});
    // 10 up a frame for 0.1 s: 600 points a second at the release.
    drag({150, 150}, {0, 10}, 6);
    EXPECT_EQ(offset().y, -2640);
    EXPECT_TRUE(view->isAutoScrolling());
    EXPECT_EQ(count("ENDED"), 0u);

    frames(6);  // 0.1 s: 600 t - 1000 t^2 = 50
    EXPECT_NEAR(offset().y, -2590, 1e-6);
    EXPECT_EQ(count("AUTO_ENDED"), 0u);
    frames(12);  // stops after 600 / 2000 = 0.3 s, 90 on
    EXPECT_NEAR(offset().y, -2550, 1e-6);
    EXPECT_EQ(Events(events.end() - 2, events.end()), (Events{"AUTO_ENDED", "ENDED"}));
    const size_t settled = events.size();
    frames(10);
    EXPECT_EQ(events.size(), settled);
    EXPECT_FALSE(view->isScrolling());

    // A finger held still before it lifts leaves nothing to glide on.
    events.clear();
    drag({150, 150}, {0, 10}, 6, false);
    frames(12);
    touches().touchEnded(1, {150, 210});
    EXPECT_EQ(events.back(), "ENDED");
    frames(10);
    EXPECT_EQ(events.back(), "ENDED");
    EXPECT_EQ(offset().y, -2490);
}

TEST_F(ScrollViewTest, InertiaStopsAtAnEdgeOrSpringsBackFromBeyondIt) {
    for (const bool bounce : {false, true}) {
        SCOPED_TRACE(bounce ? "bounce" : "no bounce");
        view->setInertiaScrollEnabled(true);
        view->setBounceEnabled(bounce);
        view->setInnerContainerSize({200, 400});
        view->jumpToTop();
        events.clear();
        // 30 in 0.05 s: 600 a second, which would glide 90 past the bottom 70 away.
        drag({150, 150}, {0, 10}, 3);
        EXPECT_EQ(offset().y, -70);
        frames(10);
        if (bounce) {
            EXPECT_EQ(count("BOUNCE_BOTTOM"), 1u);
            EXPECT_GT(offset().y, 0);
            frames(20);
        } else {
            EXPECT_EQ(count("BOUNCE_BOTTOM"), 0u);
        }
        EXPECT_EQ(offset().y, 0);
        EXPECT_EQ(count("AUTO_ENDED"), 1u);
        EXPECT_EQ(events.back(), "ENDED");
    }
}

TEST_F(ScrollViewTest, ScrollToPercentReachesItsOffsetOnTheClock) {
    for (const bool attenuated : {true, false}) {
        SCOPED_TRACE(attenuated ? "eased" : "linear");
        view->jumpToTop();
        events.clear();
        view->scrollToPercentVertical(30, 0.1, attenuated);
        frames(3);
        // Half the time: eased out 1 - 0.5^3 = 0.875 of the way, or half of it.
        EXPECT_NEAR(offset().y, attenuated ? -600 + 180 * 0.875 : -510, 1e-6);
        frames(3);
        EXPECT_NEAR(offset().y, -420, 1e-9);
        EXPECT_NEAR(view->getScrolledPercentVertical(), 30, 1e-9);
        EXPECT_EQ(events.back(), "AUTO_ENDED");
        EXPECT_EQ(count("AUTO_ENDED"), 1u);
        EXPECT_EQ(count("BEGAN") + count("ENDED"), 0u);  // no user scroll
        EXPECT_EQ(count("SCROLLING"), 6u);
        frames(3);
        EXPECT_EQ(count("SCROLLING"), 6u);
    }
}

TEST_F(ScrollViewTest, AScrollIsInterruptedByAJumpOrATouchWithoutEnding) {
    view->scrollToBottom(1, false);
    frames(3);
    view->jumpToPercentVertical(50);
    frames(70);
    EXPECT_EQ(offset().y, -300);
    view->scrollToTop(1, true);
    frames(3);
    touches().touchBegan(1, {150, 200});
    const Vec2 held = offset();
    frames(70);
    EXPECT_EQ(offset(), held);
    EXPECT_EQ(count("AUTO_ENDED"), 0u);
    // A scroll asked while the finger holds the content waits for the lift, and a jump leaves
    // the content where the finger has it.
    view->jumpToPercentVertical(80);
    view->scrollToBottom(0, true);  // no time: at once once let go, and ended
    EXPECT_EQ(offset(), held);
    touches().touchEnded(1, {150, 200});
    EXPECT_EQ(offset().y, 0);
    EXPECT_EQ(events.back(), "AUTO_ENDED");
    EXPECT_EQ(count("AUTO_ENDED"), 1u);

    testing_support::LogCapture log;
    view->jumpToPercentVertical(std::nan(""));
    view->scrollToPercentHorizontal(std::nan(""), 1, true);
    view->setInnerContainerPosition({std::nan(""), 0});
    frames(3);
    EXPECT_EQ(log.errors().size(), 3u);
    EXPECT_EQ(offset(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, JumpsGoToTheirEdgesAndPercentages) {
    struct Jump {
        const char* what;
        std::function<void(ScrollView&)> jump;
        Vec2 offset;
    };
    const std::vector<Jump> jumps = {
        {"top", [](ScrollView& v) { v.jumpToTop(); }, {-200, -600}},
        {"bottom", [](ScrollView& v) { v.jumpToBottom(); }, {-200, 0}},
        {"left", [](ScrollView& v) { v.jumpToLeft(); }, {0, -300}},
        {"right", [](ScrollView& v) { v.jumpToRight(); }, {-400, -300}},
        {"top left", [](ScrollView& v) { v.jumpToTopLeft(); }, {0, -600}},
        {"top right", [](ScrollView& v) { v.jumpToTopRight(); }, {-400, -600}},
        {"bottom left", [](ScrollView& v) { v.jumpToBottomLeft(); }, {0, 0}},
        {"bottom right", [](ScrollView& v) { v.jumpToBottomRight(); }, {-400, 0}},
        {"25% down", [](ScrollView& v) { v.jumpToPercentVertical(25); }, {-200, -450}},
        {"150% across", [](ScrollView& v) { v.jumpToPercentHorizontal(150); }, {-400, -300}},
        {"both",
         [](ScrollView& v) {
             v.jumpToPercentBothDirection({0, 100});
         },
         {0, 0}},
        {"scroll right",
         [](ScrollView& v) {
             v.scrollToBottomRight(0.2, false);
             engine::Director::getInstance().advance(0.2, kFrame);
         },
         {-400, 0}},
    };
    view->setDirection(Direction::BOTH);
    view->setInnerContainerSize({600, 900});
    for (const auto& j : jumps) {
        SCOPED_TRACE(j.what);
        view->jumpToPercentBothDirection({50, 50});
        ASSERT_EQ(offset(), (Vec2{-200, -300}));
        j.jump(*view);
        EXPECT_NEAR(offset().x, j.offset.x, 1e-9);
        EXPECT_NEAR(offset().y, j.offset.y, 1e-9);
    }
}

// A button in the top row of the content: world box (100..300, 300..400).
class ScrollViewChildTest : public ScrollViewTest {
  protected:
    void SetUp() override {
        ScrollViewTest::SetUp();
        button = Widget::create();
        button->setAnchorPoint(0, 0);
        button->setContentSize(200, 100);
        button->setPosition(0, 800);
        button->setTouchEnabled(true);
        button->addTouchEventListener([this](Widget*, Widget::TouchEventType t) {
            static const char* const names[] = {"began", "moved", "ended", "canceled"};
            touchesSeen.push_back(names[static_cast<int>(t)]);
        });
        button->addClickEventListener([this](Widget*) { ++clicks; });
        view->addChild(button);
    }

    std::shared_ptr<Widget> button;
    Events touchesSeen;
    int clicks = 0;
};

TEST_F(ScrollViewChildTest, ATapClicksAndADragPastTheThresholdCancelsTheChild) {
    touches().tap({200, 350});
    EXPECT_EQ(touchesSeen, (Events{"began", "ended"}));
    EXPECT_EQ(clicks, 1);

    struct Case {
        Vec2 by;  // three moves
        bool clicks;
        double scrolled;
    };
    const Case cases[] = {
        {{0, 2}, true, 6},    // within 7 points: still a tap
        {{0, 4}, false, 12},  // past it: the view takes the drag
        {{6, 0}, true, 0},    // across a vertical view: not a scroll
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "by " << c.by.x << "," << c.by.y);
        view->jumpToTop();
        touchesSeen.clear();
        clicks = 0;
        drag({200, 350}, c.by, 3);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0);
        EXPECT_EQ(touchesSeen.back(), c.clicks ? "ended" : "canceled");
        EXPECT_FALSE(button->isHighlighted());
        EXPECT_EQ(offset().y, -600 + c.scrolled);
    }
}

TEST_F(ScrollViewChildTest, AChildThatOptsOutKeepsItsTouchesToItself) {
    button->setPropagateTouchEvents(false);
    drag({200, 350}, {0, 10}, 3);
    EXPECT_EQ(offset().y, -600);
    EXPECT_EQ(clicks, 1);  // the finger never left it

    // Half over the view's top edge (at 350..450), the child is touched only inside the view.
    view->setInnerContainerPosition({0, -550});
    touches().tap({200, 420});
    EXPECT_EQ(clicks, 1);
    touches().tap({200, 380});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScrollViewChildTest, AChildHandsItsDragOnByDefaultAndHearsItsPressDroppedOnce) {
    // A plain touchable widget, nothing turned on: the drag from it scrolls the view.
    EXPECT_TRUE(button->isPropagateTouchEvents());
    drag({200, 350}, {0, 10}, 3);
    EXPECT_EQ(offset().y, -570);
    EXPECT_EQ(clicks, 0);
    // The owner hears the press dropped as the view takes over (a tip shown on the press closes
    // then), and nothing of that touch afterwards.
    EXPECT_EQ(touchesSeen, (Events{"began", "canceled"}));
}

TEST_F(ScrollViewChildTest, ASliderInTheViewMovesItsKnobNotTheView) {
    auto slider = engine::Slider::create();
    slider->setContentSize(200, 40);
    slider->setAnchorPoint(0, 0);
    slider->setPosition(0, 700);  // world 100..300 x 200..240
    view->addChild(slider);
    touches().touchBegan(1, {150, 220});
    for (int i = 1; i <= 4; ++i) {
        step(kFrame);
        touches().touchMoved(1, {150.0 + 20 * i, 220.0 + 10 * i});
    }
    touches().touchEnded(1, {230, 260});
    EXPECT_EQ(offset().y, -600);
    EXPECT_NEAR(slider->getPercent(), 65, 1e-9);
}

// A horizontal row (200 wide over 600 of cells) inside the vertical view: each view takes its
// own axis of a drag begun on a cell of the row.
TEST_F(ScrollViewChildTest, ANestedRowAndItsListEachTakeTheirOwnAxis) {
    auto row = ScrollView::create();
    row->setDirection(Direction::HORIZONTAL);
    row->setContentSize(200, 100);
    row->setInnerContainerSize({600, 100});
    row->setInertiaScrollEnabled(false);
    row->setAnchorPoint(0, 0);
    row->setPosition(0, 600);  // world 100..300 x 100..200
    auto cell = Widget::create();
    cell->setAnchorPoint(0, 0);
    cell->setContentSize(100, 100);
    cell->setTouchEnabled(true);
    int cellClicks = 0;
    cell->addClickEventListener([&cellClicks](Widget*) { ++cellClicks; });
    row->addChild(cell);
    view->addChild(row);

    struct Case {
        Vec2 by;  // three moves from the cell's centre
        Vec2 list, row;
    };
    const Case cases[] = {
        {{0, 10}, {0, -570}, {0, 0}},      // up and down: the list
        {{-10, 0}, {0, -600}, {-30, 0}},   // sideways: the row
        {{-10, 10}, {0, -570}, {-30, 0}},  // both at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "by " << c.by.x << "," << c.by.y);
        view->jumpToTop();
        row->jumpToLeft();
        drag({150, 150}, c.by, 3);
        EXPECT_EQ(offset(), c.list);
        EXPECT_EQ(row->getInnerContainerPosition(), c.row);
    }
    EXPECT_EQ(cellClicks, 0);
    touches().tap({150, 150});
    EXPECT_EQ(cellClicks, 1);

    // A row of the list's own axis keeps the drag: the outer list stays.
    row->setDirection(Direction::VERTICAL);
    row->setInnerContainerSize({200, 300});
    row->jumpToTop();
    view->jumpToTop();
    const Vec2 rowTop = row->getInnerContainerPosition();
    drag({150, 150}, {0, 10}, 3);
    EXPECT_EQ(offset(), (Vec2{0, -600}));
    EXPECT_EQ(row->getInnerContainerPosition(), (rowTop + Vec2{0, 30}));
}

// A row removed under a finger that drags the view from it (a push that drops the row, a new
// listing): the view still hears the lift and comes to rest within its bounds, with bounce on
// and off, while rows above it go and the content shrinks; the row hears its press lost and,
// put back under the lifting finger, is not tapped.
TEST_F(ScrollViewTest, ADragWhoseRowLeavesUnderTheFingerEndsAtRest) {
    enum class Gone { Released, PutBack, Hidden };
    struct Case {
        const char* what;
        Gone gone;
        bool bounce;
    };
    const Case cases[] = {
        {"released, bounce", Gone::Released, true}, {"released", Gone::Released, false},
        {"put back, bounce", Gone::PutBack, true},  {"put back", Gone::PutBack, false},
        {"hidden, bounce", Gone::Hidden, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view->removeAllChildren();
        view->setInnerContainerSize({200, 900});
        view->setBounceEnabled(c.bounce);
        view->jumpToBottom();  // rows 0..2 shown; row 1 at world 200..300
        std::vector<std::shared_ptr<Widget>> rows;
        int clicks = 0;
        Events heard;
        for (int i = 0; i < 9; ++i) {
            auto row = Widget::create();
            row->setAnchorPoint(0, 0);
            row->setContentSize(200, 100);
            row->setPosition(0, 100.0 * i);
            row->setTouchEnabled(true);
            row->addClickEventListener([&clicks](Widget*) { ++clicks; });
            row->addTouchEventListener([&heard](Widget*, Widget::TouchEventType t) {
                static const char* const names[] = {"began", "moved", "ended", "canceled"};
                heard.push_back(names[static_cast<int>(t)]);
            });
            view->addChild(row);
            rows.push_back(row);
        }
        const Vec2 at = drag({200, 250}, {0, 10}, 3, false);  // pulled up past the bottom edge
        const std::shared_ptr<Widget> touched = rows[1];
        // The push: the top three rows and the touched one go, the content shrinks to 500.
        for (int i = 6; i < 9; ++i)
            view->removeChild(rows[static_cast<size_t>(i)].get());
        if (c.gone == Gone::Hidden) {
            touched->setVisible(false);
        } else {
            view->removeChild(touched.get());
        }
        view->setInnerContainerSize({200, 500});
        frames(3);
        if (c.gone == Gone::Hidden) touched->setVisible(true);
        if (c.gone == Gone::PutBack) {
            view->addChild(touched);
            touched->setPosition(view->getInnerContainer()->convertToNodeSpace({100, 200}));
        }
        rows.clear();
        touches().touchMoved(1, at);
        touches().touchEnded(1, at);
        frames(60);  // well past the spring back
        EXPECT_FALSE(view->isScrolling());
        EXPECT_EQ(offset(), (Vec2{0, 0})) << "at rest, the bottom at the view's bottom";
        EXPECT_EQ(clicks, 0);
        if (c.gone != Gone::Released) {
            EXPECT_EQ(heard.back(), "canceled");
            EXPECT_FALSE(touched->isHighlighted());
        }
        // The view takes the next drag as ever.
        drag({200, 250}, {0, -10}, 3);
        frames(60);
        EXPECT_EQ(offset(), (Vec2{0, -30}));
    }
}

// A finger that holds the content holds it against the program: a jump leaves it there, a
// scroll waits for the lift and then runs from where the finger let go, over its own time.
TEST_F(ScrollViewTest, AHeldViewStaysWhereTheFingerHasIt) {
    const Vec2 at = drag({200, 250}, {0, 20}, 3, false);
    const Vec2 held = offset();
    ASSERT_EQ(held, (Vec2{0, -540}));
    for (int i = 0; i < 5; ++i) {
        view->scrollToPercentVertical(20.0 * i, 0.2, false);
        view->jumpToBottom();
        frames(12);
        EXPECT_EQ(offset(), held);
    }
    touches().touchMoved(1, at + Vec2{0, 40});  // the finger still moves it
    EXPECT_EQ(offset(), (Vec2{0, -500}));
    touches().touchEnded(1, at + Vec2{0, 40});
    EXPECT_EQ(offset(), (Vec2{0, -500})) << "the last scroll asked starts where the finger left";
    frames(6);  // 0.1 s of 0.2: half way from -500 to 80 percent
    EXPECT_NEAR(offset().y, -310, 1e-6);
    frames(7);
    EXPECT_NEAR(offset().y, -120, 1e-6);
    EXPECT_EQ(count("AUTO_ENDED"), 1u);
    EXPECT_EQ(events.back(), "ENDED");
}

// Two fingers: a resting finger lifts on where it is, not on where its button was. The other
// finger's drag carried the button 80 points away, so the lift taps nothing; a still finger
// that lifts on its button still taps it.
TEST_F(ScrollViewChildTest, AFingerThatLiftsTapsOnlyWhatIsUnderIt) {
    touches().touchBegan(1, {200, 150});  // the first finger, on the view below the button
    step(kFrame);
    touches().touchBegan(2, {200, 350});  // the second rests on the button (300..400)
    for (int i = 1; i <= 4; ++i) {
        step(kFrame);
        touches().touchMoved(1, {200, 150.0 + 20 * i});
    }
    ASSERT_EQ(offset().y, -520) << "the button now at 380..480, away from the resting finger";
    touches().touchEnded(2, {200, 350});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(touchesSeen.back(), "canceled");
    EXPECT_FALSE(button->isHighlighted());

    touches().touchBegan(2, {200, 395});  // on the button's part still in the view
    step(kFrame);
    touches().touchMoved(1, {200, 240});
    touches().touchEnded(2, {200, 395});
    EXPECT_EQ(clicks, 1);
    touches().touchEnded(1, {200, 240});
}

// The generated finger case finds a view that a finger on its child does not move, and passes
// one it does.
TEST_F(ScrollViewChildTest, TheFingerCaseNamesAViewItsChildDoesNotMove) {
    auto result = testing_support::checkScrollViewsTakeAFinger(*scene);
    EXPECT_EQ(result.viewsDragged, 1);
    EXPECT_TRUE(result.failures.empty());
    EXPECT_NE(offset().y, -600) << "dragged";

    view->jumpToTop();
    button->setPropagateTouchEvents(false);  // keeps its touches: the view no longer moves
    result = testing_support::checkScrollViewsTakeAFinger(*scene);
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_NE(result.failures[0].find("did not move"), std::string::npos) << result.failures[0];
}

// A tap of the case's own on a row opens a window over the whole screen (a buy dialog over a list
// of orders): the list, dragged to its end under it, is not faulted for a last row that the
// window's dim layer keeps from the finger; without the window, the last row takes it.
TEST_F(ScrollViewTest, TheFingerCaseLeavesALastRowUnderAWindowItsTapOpenedToTheListsOwnTest) {
    for (const bool opensAWindow : {true, false}) {
        SCOPED_TRACE(opensAWindow ? "the tap opens a window" : "the tap opens nothing");
        view->setInnerContainerSize({200, 330});
        view->jumpToTop();
        std::shared_ptr<Widget> dim;
        for (int i = 0; i < 3; ++i) {
            auto row = Widget::create();
            row->setName("order" + std::to_string(i));
            row->setAnchorPoint(0, 0);
            row->setContentSize(200, 100);
            row->setPosition(0, 230 - 110.0 * i);
            row->setTouchEnabled(true);
            row->addClickEventListener([this, &dim, opensAWindow](Widget*) {
                if (!opensAWindow || dim) return;
                dim = Widget::create();
                dim->setAnchorPoint(0, 0);
                dim->setContentSize(1280, 720);
                dim->setTouchEnabled(true);
                scene->addChild(dim);
            });
            view->addChild(row);
        }
        const auto result = testing_support::checkScrollViewsTakeAFinger(*scene);
        EXPECT_EQ(result.viewsDragged, 1);
        EXPECT_TRUE(result.failures.empty()) << result.failures.front();
        EXPECT_EQ(dim != nullptr, opensAWindow);
        if (dim) dim->removeFromParent();
        view->removeAllChildren();
    }
}

// The same case over a window that is closing while its test goes on: it finds the same fault,
// and leaves the view where it stood, the clock where it was and the child untapped.
TEST_F(ScrollViewChildTest, TheClosingFingerCaseLeavesTheWindowAsItFoundIt) {
    const Vec2 top = offset();
    const double clock = engine::Director::getInstance().getTime();
    auto result = testing_support::checkClosingWindowTakesAFinger(*scene);
    EXPECT_EQ(result.viewsDragged, 1);
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(offset(), top);
    EXPECT_EQ(engine::Director::getInstance().getTime(), clock);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(std::count(touchesSeen.begin(), touchesSeen.end(), "ended"), 0);

    button->setPropagateTouchEvents(false);
    result = testing_support::checkClosingWindowTakesAFinger(*scene);
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_NE(result.failures[0].find("did not move"), std::string::npos) << result.failures[0];
}

// The leaving hook: a view of the running scene is told once, just before it leaves, while it
// and its child still take a finger; a view that leaves during the call is not told.
TEST_F(ScrollViewChildTest, AViewIsToldJustBeforeItLeavesTheRunningScene) {
    struct Unhook {
        ~Unhook() { engine::setScrollViewServices({}); }
    } unhook;
    auto nested = ScrollView::create();
    nested->setContentSize(100, 100);
    nested->setInnerContainerSize({100, 300});
    view->addChild(nested);
    std::vector<const ScrollView*> told;
    std::vector<testing_support::FingerCheck> checks;
    engine::setScrollViewServices({[&](ScrollView& leaving) {
        told.push_back(&leaving);
        EXPECT_TRUE(button->isRunning());
        checks.push_back(testing_support::checkLeavingViewTakesAFinger(leaving));
        nested->removeFromParent();
    }});
    const Vec2 top = offset();
    view->removeFromParent();
    ASSERT_EQ(told, (std::vector<const ScrollView*>{view.get()}));
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].viewsDragged, 1);
    EXPECT_TRUE(checks[0].failures.empty());
    EXPECT_EQ(offset(), top);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(view->isRunning());
    EXPECT_FALSE(button->isRunning());

    // Out of the scene it is not told again; in it, it is, and finds a child that keeps its
    // touches.
    told.clear();
    checks.clear();
    scene->addChild(view);
    button->setPropagateTouchEvents(false);
    engine::Director::getInstance().getRunningScene()->removeAllChildren();
    ASSERT_EQ(told.size(), 1u);
    ASSERT_EQ(checks[0].failures.size(), 1u);
    EXPECT_NE(checks[0].failures[0].find("did not move"), std::string::npos);
}

TEST_F(ScrollViewTest, AListenerMayRemoveTheView) {
    view->addEventListener([this](ScrollView* v, ScrollView::EventType e) {
        events.push_back(name(e));
        if (e == ScrollView::EventType::SCROLLING) v->removeFromParent();
    });
    drag({150, 150}, {0, 10}, 3);
    frames(3);
    EXPECT_TRUE(view->isReleased());
    EXPECT_EQ(events, (Events{"BEGAN", "SCROLLING"}));
}

TEST_F(ScrollViewTest, ReleasingTheViewReleasesItsInnerContainerAndContent) {
    auto item = Widget::create();
    view->addChild(item);
    const std::weak_ptr<engine::Node> inner = view->getInnerContainer();
    const std::weak_ptr<engine::Node> weakItem = item;
    const std::weak_ptr<engine::Node> weakView = view;
    item.reset();
    step(kFrame);
    view->removeFromParent();
    view.reset();
    EXPECT_FALSE(engine::isLive(weakView));
    EXPECT_FALSE(engine::isLive(inner));
    EXPECT_FALSE(engine::isLive(weakItem));
    EXPECT_TRUE(inner.expired());  // nothing keeps it in memory with its parent gone
}
