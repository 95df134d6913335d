/*
 * Exercises a scrolling list that builds its rows page by page as the player reaches an edge. The
 * fixture's row builder records each row number and delay, so the order of creation can be checked
 * apart from where the rows stand. Frames must be stepped after a scroll or a pull, because later
 * pages arrive row by row over time.
 */
#include "common/auto_scroll_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/event_dispatcher.h"
#include "engine/widgets/layout.h"
#include "support/config_fixture.h"
#include "support/screen_width.h"

using engine::Value;
using game::AutoScrollOptions;
using game::AutoScrollView;

namespace {

// Entry n holds n × 10, which lets the row builder check that number and entry belong together.
Value entries(int n) {
    Value list = Value::table();
    for (int i = 1; i <= n; ++i)
        list.append(i * 10);
    return list;
}

class AutoScrollViewTest : public testing_support::ConfigTest {
  protected:
    std::shared_ptr<AutoScrollView> make() {
        AutoScrollOptions options;
        options.size = {400, 200};
        options.gap = 4;
        auto view = AutoScrollView::create(
            options, [this](int64_t n, const Value& entry, std::optional<double> delay) {
                made.push_back(n);
                // No delay is recorded as -1, to tell it from a real one.
                delays.push_back(delay.value_or(-1));
                EXPECT_EQ(entry.toInt(), n * 10);
                auto row = engine::Layout::create();
                row->setContentSize({400, 50});
                return row;
            });
        // The list stands where a window's frame stands on the screen.
        host = testing_support::windowPageHost(scene);
        host->addChild(view);
        return view;
    }
    void reachBottom(AutoScrollView& view) {
        // Moving away first makes the second call a real arrival at the bottom, even if the
        // container already stood at 0.
        view.setInnerContainerPosition({0, -10});
        view.setInnerContainerPosition({0, 0});
    }
    // Drags 90 down from the top edge, with a frame between the touch steps so that the view can
    // follow the movement.
    void pullAtTop(AutoScrollView& view) {
        view.jumpToTop();
        auto& touches = engine::EventDispatcher::getInstance();
        touches.touchBegan(1, host->convertToWorldSpace({200, 150}));
        step(0.016);
        touches.touchMoved(1, host->convertToWorldSpace({200, 60}));
        step(0.016);
        touches.touchEnded(1, host->convertToWorldSpace({200, 60}));
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.02)
            step(0.02);
    }
    engine::NodePtr host;
    std::vector<int64_t> made;
    std::vector<double> delays;
};

TEST_F(AutoScrollViewTest, PagesLoadAtTheBottomOneRowAfterAnother) {
    auto view = make();
    view->initList(entries(12));
    EXPECT_EQ(made, (std::vector<int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(delays, std::vector<double>(5, 1));  // idelay
    // Rows stand on their lower edge: five rows of 50 and four gaps of 4 make 266, so the first
    // one starts at 216.
    EXPECT_EQ(view->getRow(1)->getPositionY(), 5 * 50 + 4 * 4 - 50);
    run(0.2);  // past fdelay
    reachBottom(*view);
    step(0.04);
    // Only one row of the new page is there after 0.04 seconds; the other four follow during the
    // next run.
    EXPECT_EQ(made.size(), 6u);
    run(0.45);
    EXPECT_EQ(made, (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(delays.back(), -1);
    EXPECT_FALSE(view->isRunning());
    reachBottom(*view);
    run(0.3);
    // Only two entries are left, so the last page is short and ends at 12.
    EXPECT_EQ(view->getLast(), 12);
    EXPECT_EQ(view->getRowCount(), 12u);
    // Rows in entry order from the top.
    EXPECT_GT(view->getRow(11)->getPositionY(), view->getRow(12)->getPositionY());
    EXPECT_EQ(view->getRow(12)->getPositionY(), 0);
    pullAtTop(*view);
    run(0.5);
    // Row 1 is already there, so pulling at the top adds nothing.
    EXPECT_EQ(view->getRowCount(), 12u);
}

TEST_F(AutoScrollViewTest, FromTheEndPullingAtTheTopLoadsUpwards) {
    auto view = make();
    view->initList(entries(12), true);
    // The last page is built in reading order, but the pages above it are built upwards from 7,
    // next to the rows already shown.
    EXPECT_EQ(made, (std::vector<int64_t>{8, 9, 10, 11, 12}));
    run(0.2);
    made.clear();
    pullAtTop(*view);
    run(0.6);
    EXPECT_EQ(made, (std::vector<int64_t>{7, 6, 5, 4, 3}));
    EXPECT_EQ(view->getFirst(), 3);
    pullAtTop(*view);
    run(0.6);
    // made wasn't cleared in between, so the second pull added only 2 and 1.
    EXPECT_EQ(made, (std::vector<int64_t>{7, 6, 5, 4, 3, 2, 1}));
    EXPECT_GT(view->getRow(1)->getPositionY(), view->getRow(2)->getPositionY());

    view->initList(entries(3));  // a new list replaces the rows
    EXPECT_EQ(view->getRowCount(), 3u);
    auto none = AutoScrollView::create({}, nullptr);
    none->initList(entries(3));
    // Without a row builder the list accepts its entries and shows no rows.
    EXPECT_EQ(none->getRowCount(), 0u);
}

}  // namespace
