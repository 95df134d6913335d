/*
 * Drives a page view with scripted touches and fixed frame steps, then compares its page index,
 * scroll offset and event log with exact values. The fixture puts four pages in the view and
 * appends the events to one shared log, which the tests clear between phases. Scrolls advance only
 * while frames are stepped, so a test starts a turn first, steps through its length and then reads
 * the log. Jumps, inserts and removals are checked at once, with no frame between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/event_dispatcher.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "support/engine_fixture.h"
#include "support/frame_rate.h"
#include "support/geometry_printers.h"
#include "support/log_capture.h"

using engine::PageView;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;
using Log = std::vector<std::string>;

namespace {

using testing_support::kFrame;
// Frames one page turn lasts at kFrame each: the scroll test below finds the log empty after 17
// and filled after the 18th, so this count must follow any change to the turn time or the frame
// length.
constexpr int kTurnFrames = 18;  // PageView::kPageTurnTime

}  // namespace

// A 300 x 200 page view at the scene's origin with four pages "0".."3"; the log holds the
// page view's TURNING (with the page then current) and the ends of its scrolls.
class PageViewTest : public testing_support::EngineTest {
  protected:
    // The base SetUp comes first because the scene is needed at the end. Pages go in before the
    // listeners, so nothing raised while filling the view can reach the log.
    void SetUp() override {
        EngineTest::SetUp();
        pages = PageView::create();
        pages->setContentSize(300, 200);
        for (int i = 0; i < 4; ++i)
            pages->addPage(page(std::to_string(i)));
        // The lambda's parameter types pick the overload. The index is read when the event
        // arrives, so an entry also shows that the index was already updated by then.
        pages->addEventListener([this](PageView* p, PageView::EventType) {
            log.push_back("turning " + std::to_string(p->getCurrentPageIndex()));
        });
        // Only these two scroll events are logged; letting others through would break the tests
        // that compare the whole log.
        pages->addEventListener([this](ScrollView*, ScrollView::EventType e) {
            if (e == ScrollView::EventType::AUTOSCROLL_ENDED) log.push_back("auto ended");
            if (e == ScrollView::EventType::SCROLLING_ENDED) log.push_back("scrolling ended");
        });
        scene->addChild(pages);
    }

    // As large as the view, so each page moves the offset by exactly 300.
    engine::LayoutPtr page(const std::string& name) {
        auto p = engine::Layout::create();
        p->setContentSize(300, 200);
        p->setName(name);
        return p;
    }

    // A sideways drag of dx in four moves, one frame apart, from the middle of the view.
    void swipe(double dx, bool lift = true) {
        // With dx = -200 the finger goes from 150 to 100, 50, 0 and -50, leaving the view on the
        // last move while the drag goes on.
        auto& touches = engine::EventDispatcher::getInstance();
        touches.touchBegan(1, {150, 100});
        for (int i = 1; i <= 4; ++i) {
            step(kFrame);
            touches.touchMoved(1, {150 + dx * i / 4, 100});
        }
        if (lift) touches.touchEnded(1, {150 + dx, 100});
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            step(kFrame);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& p : pages->getPages())
            out.push_back(p->getName());
        return out;
    }
    // Zero at the first page and 300 lower for each page after it: page 2 stands at -600.
    double offsetX() const { return pages->getInnerContainerPosition().x; }

    std::shared_ptr<PageView> pages;
    Log log;
};

TEST_F(PageViewTest, PagesStandSideBySideAndKeepTheShownPageThroughChanges) {
    EXPECT_EQ(pages->getInnerContainerSize(), (Size{1200, 200}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pages->getItem(i)->getPosition(), (Vec2{300.0 * i, 0}));
    }
    pages->setCurrentPageIndex(2);
    EXPECT_EQ(offsetX(), -600);
    EXPECT_TRUE(log.empty());  // a jump turns nothing

    // A page put in before the shown one shifts its index from 2 to 3 and the offset by one page
    // width, so the same page stays in view.
    pages->insertPage(page("new"), 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"new", "0", "1", "2", "3"}));
    EXPECT_EQ(pages->getCurrentPageIndex(), 3);  // still showing page "2"
    EXPECT_EQ(offsetX(), -900);
    pages->removePageAtIndex(4);  // after the shown one
    pages->removePage(pages->getItem(0).get());
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
    EXPECT_EQ(pages->getCurPageIndex(), 2);
    EXPECT_EQ(pages->getItems().size(), 3u);
    EXPECT_EQ(offsetX(), -600);
    pages->removePageAtIndex(2);  // the shown one: the one before it shows
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(offsetX(), -300);

    testing_support::LogCapture capture;
    // Two pages are left, so 7, -1 and 5 are all out of range, and each call must log one error.
    pages->removePageAtIndex(7);
    pages->scrollToPage(-1);
    pages->setCurrentPageIndex(5);
    EXPECT_EQ(capture.errors().size(), 3u);

    pages->removeAllPages();
    EXPECT_TRUE(pages->getPages().empty());
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(pages->getInnerContainerSize(), (Size{300, 200}));
}

struct SwipeCase {
    const char* what;
    double threshold;  // 0: the default, half the width
    int from;
    double dx;
    int to;
};

class PageViewSwipeTest : public PageViewTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(PageViewSwipeTest, ADragPastTheThresholdTurnsElseGoesBack) {
    const SwipeCase& c = GetParam();
    if (c.threshold > 0) pages->setCustomScrollThreshold(c.threshold);
    pages->setCurrentPageIndex(c.from);
    swipe(c.dx);
    // The index names the target as soon as the finger lifts, while the events wait until the
    // scroll has run its frames.
    EXPECT_EQ(pages->getCurrentPageIndex(), c.to);
    EXPECT_TRUE(log.empty());
    frames(kTurnFrames);
    EXPECT_EQ(offsetX(), -300.0 * c.to);
    EXPECT_EQ(log, (Log{"auto ended", "turning " + std::to_string(c.to), "scrolling ended"}));
    // Extra frames would reveal an event sent twice or late.
    frames(10);
    EXPECT_EQ(log.size(), 3u);
}

// The view is 300 wide, so the default threshold is 150 and reaching it exactly is enough: -149
// goes back, -150 turns. 37.5 is an eighth of the width. The last two drags pass it but have no
// page to turn to, so they return to the page they left.
INSTANTIATE_TEST_SUITE_P(Swipes, PageViewSwipeTest,
                         ::testing::Values(SwipeCase{"short of half", 0, 1, -149, 1},
                                           SwipeCase{"half to the left", 0, 1, -150, 2},
                                           SwipeCase{"half to the right", 0, 1, 150, 0},
                                           SwipeCase{"past an eighth", 37.5, 1, -40, 2},
                                           SwipeCase{"short of an eighth", 37.5, 1, 36, 1},
                                           SwipeCase{"before the first page", 37.5, 0, 200, 0},
                                           SwipeCase{"after the last page", 37.5, 3, -200, 3}),
                         [](const ::testing::TestParamInfo<SwipeCase>& p) {
                             // GoogleTest allows no spaces in parameter names, so "short of half"
                             // becomes "short_of_half"; the texts must also stay distinct, as
                             // names have to be unique.
                             std::string n = p.param.what;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

TEST_F(PageViewTest, AProgramScrollTurnsOnceWhenItEnds) {
    pages->scrollToPage(2);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
    frames(kTurnFrames - 1);
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(offsetX(), -600);
    EXPECT_EQ(log, (Log{"auto ended", "turning 2"}));

    // A scroll to the page already shown still ends in a turn; one cut short by a finger does
    // not, but the release's own scroll does.
    log.clear();
    // The second argument sets the scroll's own duration, so 6 frames complete it instead of 18.
    pages->scrollToItem(2, 0.1);
    frames(6);
    EXPECT_EQ(log, (Log{"auto ended", "turning 2"}));
    log.clear();
    pages->scrollToPage(0);
    frames(3);
    engine::EventDispatcher::getInstance().touchBegan(1, {150, 100});
    // Longer than a full turn: had the touch not stopped the scroll, its end would be in the log
    // by now.
    frames(30);
    EXPECT_TRUE(log.empty());
    engine::EventDispatcher::getInstance().touchEnded(1, {150, 100});
    frames(kTurnFrames);
    // No "scrolling ended" here, unlike after a swipe, since the finger pressed and lifted without
    // moving.
    EXPECT_EQ(log, (Log{"auto ended", "turning 0"}));
    EXPECT_EQ(offsetX(), 0);

    // A tap on a page at rest starts nothing.
    log.clear();
    engine::EventDispatcher::getInstance().tap({150, 100});
    frames(kTurnFrames);
    EXPECT_TRUE(log.empty());
}

// The button covers the whole first page, so the drag starts on it and reaches the page view
// through touch propagation. The drag must turn the page without counting as a click.
TEST_F(PageViewTest, ButtonsOnAPageTurnItWhenDragged) {
    auto button = engine::Widget::create();
    button->setContentSize(300, 200);
    button->setAnchorPoint(0, 0);
    button->setTouchEnabled(true);
    button->setPropagateTouchEvents(true);
    int clicks = 0;
    button->addClickEventListener([&](engine::Widget*) { ++clicks; });
    pages->getItem(0)->addChild(button);

    swipe(-200);
    frames(kTurnFrames);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(clicks, 0);
    // Brings the button back under the touch point, so that the tap shows it can still be clicked
    // after the dragged press.
    pages->setCurrentPageIndex(0);
    engine::EventDispatcher::getInstance().tap({150, 100});
    EXPECT_EQ(clicks, 1);
}
