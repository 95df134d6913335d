/*
 * Drives a scrolling list with a stepped clock, a set server time and simulated touches, then
 * checks which rows exist, which entry each one shows and what is reported back. A test builds the
 * view from a row factory, feeds it a numbered table and steps the clock, because rows are
 * expected one per tick and not inside the call that shows the list. Further batches come from
 * moving the inner container to its bottom, and the server time set just before that move decides
 * whether the batch and the callback are let through. Ids in the tables are offset per list, so a
 * row's id tells which list it was last filled from.
 */
#include "common/scroll_vertical_view.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"
#include "services/game_net.h"
#include "support/config_fixture.h"
#include "support/finger.h"
#include "support/log_capture.h"
#include "support/screen_width.h"

using common::ScrollVerticalParams;
using common::ScrollVerticalUnit;
using common::ScrollVerticalView;
using engine::Value;

namespace {

class Row : public ScrollVerticalUnit {
  public:
    void buildUiByCode(const Value& code) override { this->code = code; }
    // The base still receives the entry, since the tests read it back through getData(). The
    // counter tells a refresh of an existing row from no call at all.
    void setData(int64_t number, const Value& entry) override {
        ScrollVerticalUnit::setData(number, entry);
        ++sets;
    }
    void selectUI(bool flag) override { selected = flag; }
    // The listener reads touch and getNo() when the click arrives, not when it is installed, so a
    // row renumbered later reports its current number, and an empty function makes the click do
    // nothing.
    void setTouchFunc(TouchFn fn) override {
        touch = std::move(fn);
        setTouchEnabled(true);
        addClickEventListener([this](engine::Widget*) {
            if (touch) touch(getNo());
        });
    }
    Value code;
    int sets = 0;
    bool selected = false;
    TouchFn touch;
};

// The height of 50 is the base of the expected positions and of the tap points in the tests;
// changing it means working those out again.
std::shared_ptr<ScrollVerticalUnit> makeRow() {
    auto row = engine::Node::make<Row>();
    row->setContentSize({500, 50});
    return row;
}

// Builds a table with keys 1 to n whose ids are base + i. With base 100, row 3 carries id 103,
// which can't be mistaken for id 3 of a list built without a base.
Value scrollEntries(int n, int base = 0) {
    Value list = Value::table();
    for (int i = 1; i <= n; ++i) {
        Value e = Value::table();
        e.set("id", base + i);
        list.append(e);
    }
    return list;
}

class ScrollVerticalViewTest : public testing_support::ConfigTest {
  protected:
    // The page is made once per test and then shared, so a second view in the same test lands in
    // the same frame and has to be moved aside by its caller.
    std::shared_ptr<ScrollVerticalView> make(ScrollVerticalParams p = {}) {
        auto view = ScrollVerticalView::create(makeRow, p);
        // The list stands in a window's frame where the screen shows it.
        if (!page) page = testing_support::windowPageHost(scene);
        page->addChild(view);
        return view;
    }
    engine::NodePtr page;
    // The cast is unchecked. It holds because make() passes makeRow as the factory, and callers
    // must ask only for a row that has already been made.
    static Row* row(const ScrollVerticalView& view, int64_t n) {
        return static_cast<Row*>(view.getUnit(n));
    }
    static std::vector<int64_t> queued(const ScrollVerticalView& view) {
        return {view.getQueue().begin(), view.getQueue().end()};
    }
    // Counts the rows really hanging in the content instead of asking getUnitCount(), so a
    // duplicate row the view had lost track of would still show up.
    static size_t unitsInContent(const ScrollVerticalView& view) {
        size_t n = 0;
        for (const auto& child : view.getChildren())
            if (dynamic_cast<Row*>(child.get())) ++n;
        return n;
    }
    // The limit of 100 steps, ten simulated seconds, turns a queue that never finishes into a
    // failed expectation instead of a hang.
    void runQueue(const ScrollVerticalView& view) {
        for (int i = 0; i < 100 && view.isQueueRunning(); ++i)
            step(0.1);
    }
    // The time is set first because the move is what triggers the bottom handling. Going to -10
    // before 0 makes the last move a real change even if the container already stood at 0.
    void reachBottom(ScrollVerticalView& view, double serverTime) {
        services::GameNet::getInstance().setServerTime(serverTime);
        view.setInnerContainerPosition({0, -10});
        view.setInnerContainerPosition({0, 0});
    }
};

TEST_F(ScrollVerticalViewTest, BatchesComeOneUnitPerTickAndBottomIsThrottled) {
    auto view = make();
    int bottoms = 0;
    view->setScrollBottomCallBack([&] { ++bottoms; });
    view->initView(scrollEntries(20));
    // Twenty entries are given but only the first six are queued, and no row exists until the
    // clock moves.
    EXPECT_EQ(queued(*view), (std::vector<int64_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(view->getUnitCount(), 0u);
    for (size_t made = 1; made <= 6; ++made) {
        step(0.1);
        EXPECT_EQ(view->getUnitCount(), made) << "one unit per tick";
    }
    step(0.1);
    EXPECT_FALSE(view->isQueueRunning());
    // Unit i at y = H - 50 - (i - 1) x 50 with H = max(6 x 50, 500).
    EXPECT_EQ(row(*view, 1)->getPositionY(), 450);
    // Worked out: 500 - 50 - 5 x 50 = 200. Six rows need only 300, so the height of 500 applies
    // and the rows hang from the top.
    EXPECT_EQ(row(*view, 6)->getPositionY(), 200);

    reachBottom(*view, 1000.5);
    EXPECT_EQ(queued(*view), (std::vector<int64_t>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(bottoms, 1);
    runQueue(*view);
    reachBottom(*view, 1001.5);  // exactly one second later: no batch, the callback again
    EXPECT_TRUE(queued(*view).empty());
    EXPECT_EQ(bottoms, 2);
    // 1.2 seconds have passed since the batch at 1000.5, yet nothing is queued: an arrival within
    // the whole second 1001 was already handled at 1001.5.
    reachBottom(*view, 1001.7);  // the same second: neither
    EXPECT_TRUE(queued(*view).empty());
    EXPECT_EQ(bottoms, 2);
    // Now a new whole second has begun and 1.6 seconds lie between this and the last batch, so
    // both the batch and the callback come.
    reachBottom(*view, 1002.1);
    EXPECT_EQ(queued(*view), (std::vector<int64_t>{13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(bottoms, 3);
}

TEST_F(ScrollVerticalViewTest, ShowingAgainRefreshesInPlaceWithoutDuplicates) {
    auto view = make();
    view->initView(scrollEntries(20));
    step(0.1);
    step(0.1);
    // Two of the six rows exist at this point and four are still queued. The restart must reuse
    // the two and not make them a second time.
    view->initView(scrollEntries(20, 100));  // again while the queue runs
    runQueue(*view);
    EXPECT_EQ(view->getUnitCount(), 6u);
    EXPECT_EQ(unitsInContent(*view), 6u);
    reachBottom(*view, 2000.5);
    runQueue(*view);
    EXPECT_EQ(unitsInContent(*view), 12u);
    // Ids 101 to 112 prove that rows 1 and 2, made from the first list, were refilled, and that
    // the second batch was drawn from the newer list.
    for (int64_t n = 1; n <= 12; ++n)
        EXPECT_EQ(row(*view, n)->getData()["id"].toInt(), 100 + n);

    // The counts are taken before the call so that exactly one more setData per row can be
    // demanded; a double refresh would fail as well as a missing one.
    std::vector<int> before;
    for (int64_t n = 1; n <= 3; ++n)
        before.push_back(row(*view, n)->sets);
    view->initView(scrollEntries(3, 200));
    for (int64_t n = 1; n <= 3; ++n) {
        EXPECT_EQ(row(*view, n)->sets, before[n - 1] + 1) << "refreshed at once";
        EXPECT_EQ(row(*view, n)->getData()["id"].toInt(), 200 + n);
        EXPECT_TRUE(row(*view, n)->isVisible());
    }
    // Rows beyond the shorter list are hidden, not removed: the content still holds twelve, while
    // getChildNum() follows the list and gives 3.
    for (int64_t n = 4; n <= 12; ++n)
        EXPECT_FALSE(row(*view, n)->isVisible()) << n;
    EXPECT_TRUE(queued(*view).empty());
    EXPECT_EQ(unitsInContent(*view), 12u);
    EXPECT_EQ(view->getChildNum(), 3);
}

TEST_F(ScrollVerticalViewTest, RefreshOfAShorterListHidesTheStaleRows) {
    auto view = make();
    view->initView(scrollEntries(20));
    runQueue(*view);
    // Hiding the surplus rows is expected within this call, whereas the two remaining rows take
    // their new entries over the following ticks of 0.05.
    view->onDataUpdate(scrollEntries(2, 50), true);
    EXPECT_EQ(view->getChildNum(), 2);
    for (int64_t n = 3; n <= 6; ++n)
        EXPECT_FALSE(row(*view, n)->isVisible()) << n;
    step(0.05);
    step(0.05);
    EXPECT_EQ(row(*view, 1)->getData()["id"].toInt(), 51);
    EXPECT_EQ(row(*view, 2)->getData()["id"].toInt(), 52);
    // Runs well past the staggered refresh, so that a late step bringing a hidden row back would
    // be noticed.
    step(0.2);
    for (int64_t n = 3; n <= 6; ++n)
        EXPECT_FALSE(row(*view, n)->isVisible()) << n;
    // Two rows need 2 x 50 = 100, so the minimum height of 500 still stands.
    EXPECT_EQ(view->getInnerContainerSize().height, 500);
}

TEST_F(ScrollVerticalViewTest, ByTypeRefreshesTheSameKindInPlaceStaggered) {
    auto view = make();
    view->initViewByType(scrollEntries(20), Value("day1"));
    runQueue(*view);
    view->initViewByType(scrollEntries(20, 10), Value("day1"));
    EXPECT_TRUE(queued(*view).empty());
    // No tick has passed, so row 1 keeps its old id. Each 0.05 then refreshes one row: first row 1
    // to 11, while row 2 still shows 2, then row 2 to 12.
    EXPECT_EQ(row(*view, 1)->getData()["id"].toInt(), 1);
    step(0.05);
    EXPECT_EQ(row(*view, 1)->getData()["id"].toInt(), 11);
    EXPECT_EQ(row(*view, 2)->getData()["id"].toInt(), 2);
    step(0.05);
    EXPECT_EQ(row(*view, 2)->getData()["id"].toInt(), 12);

    view->initViewByType(scrollEntries(20, 30), Value("day2"));  // another kind: shown from the top
    EXPECT_EQ(row(*view, 1)->getData()["id"].toInt(), 31);
    view->initViewByType(scrollEntries(4, 40), Value("day2"));  // no more than count: again
    // The kind is unchanged, but the row already reads 40 + 4 = 44 without a step, so this short
    // list is refreshed at once and not staggered.
    EXPECT_EQ(row(*view, 4)->getData()["id"].toInt(), 44);
    EXPECT_EQ(view->getChildNum(), 4);
}

TEST_F(ScrollVerticalViewTest, AppendingLoadsTheNextBatch) {
    auto view = make();
    view->onDataListUpdate(scrollEntries(3));  // on an empty view: as initView
    EXPECT_EQ(queued(*view), (std::vector<int64_t>{1, 2, 3}));
    runQueue(*view);
    view->onDataListUpdate(scrollEntries(3));  // not longer: nothing
    EXPECT_TRUE(queued(*view).empty());
    view->onDataListUpdate(scrollEntries(10));
    // The batch starts after the last row made and takes six, 4 to 9; entry 10 is left for a later
    // batch.
    EXPECT_EQ(queued(*view), (std::vector<int64_t>{4, 5, 6, 7, 8, 9}));
}

TEST_F(ScrollVerticalViewTest, SelectionAndTouches) {
    auto view = make();
    std::vector<int64_t> touched;
    view->addTouchCallBack([&](int64_t n, ScrollVerticalUnit* unit, const Value& entry) {
        touched.push_back(n);
        EXPECT_EQ(unit->getData(), entry);
    });
    view->initView(scrollEntries(6));
    runQueue(*view);
    engine::EventDispatcher::getInstance().tap(
        page->convertToWorldSpace({250, 375}));  // unit 3: y 350 .. 400
    EXPECT_EQ(touched, std::vector<int64_t>{3});
    EXPECT_TRUE(row(*view, 3)->selected);
    view->selectUnit(2);
    EXPECT_FALSE(row(*view, 3)->selected);
    EXPECT_TRUE(row(*view, 2)->selected);
    // With true the selection on row 2 survives showing the list again; the same call without it
    // clears the selection.
    view->initView(scrollEntries(6), true);
    EXPECT_TRUE(row(*view, 2)->selected);
    view->initView(scrollEntries(6));
    EXPECT_FALSE(row(*view, 2)->selected);
}

// A row handed another entry under a finger (the list re-sorted) drops the press: the lift taps
// nothing. The same list again leaves the rows, the scroll and the press as they stand.
TEST_F(ScrollVerticalViewTest, ARowGivenAnotherEntryUnderAFingerDropsThePress) {
    ScrollVerticalParams p;
    // Six rows need 300, more than this height of 200, so the list can really be scrolled in the
    // second half of the test.
    p.size = {500, 200};
    auto view = make(p);
    std::vector<int64_t> touched;
    view->addTouchCallBack([&](int64_t, ScrollVerticalUnit*, const Value& entry) {
        touched.push_back(entry["id"].toInt());
    });
    view->initView(scrollEntries(6));
    runQueue(*view);
    ASSERT_EQ(view->getUnitCount(), 6u);

    Value sorted = Value::table();
    // Reverses the list: row n now shows id 7 - n, so row 1 goes from id 1 to id 6 while the
    // finger is down.
    for (int i = 6; i >= 1; --i)
        sorted.append(scrollEntries(6)[i]);
    auto& touches = engine::EventDispatcher::getInstance();
    const engine::Vec2 top = testing_support::centreOf(*row(*view, 1));
    touches.touchBegan(1, top);
    view->initView(sorted);
    runQueue(*view);
    touches.touchEnded(1, top);
    EXPECT_TRUE(touched.empty()) << "the row under the finger shows another entry";
    // A fresh tap on the same row works and reports 6, which shows that only the interrupted press
    // was dropped.
    touches.tap(testing_support::centreOf(*row(*view, 1)));
    EXPECT_EQ(touched, std::vector<int64_t>{6});

    testing_support::dragFrom(*row(*view, 3), {0, 60});
    // Lets the movement after the drag settle, so the offset read next is one that should change
    // only if the list is reset.
    step(0.5);
    const engine::Vec2 offset = view->getInnerContainerPosition();
    // At the top the container stands at 200 - 300 = -100. A greater y proves the drag moved it;
    // otherwise keeping the scroll would prove nothing.
    ASSERT_GT(offset.y, view->getContentSize().height - view->getInnerContainerSize().height);
    const engine::Vec2 at = testing_support::centreOf(*row(*view, 4));
    touches.touchBegan(2, at);
    view->initView(sorted);
    EXPECT_EQ(view->getInnerContainerPosition(), offset) << "the same list keeps the scroll";
    touches.touchEnded(2, at);
    // Row 4 of the reversed list shows 7 - 4 = 3, hence the second id.
    EXPECT_EQ(touched, (std::vector<int64_t>{6, 3})) << "the same list keeps the press";
}

TEST_F(ScrollVerticalViewTest, EmptyStateAndOptions) {
    ScrollVerticalParams p;
    p.message = "暂无排名数据";
    p.nullres = "images/badge_rgba_24x16.png";
    // A value of 1 turns bouncing off; the second view leaves the field alone and bounces.
    p.bounced = 1;
    p.uicode = Value("gang_dung");
    auto view = make(p);
    EXPECT_FALSE(view->isBounceEnabled());
    // A null value counts as an empty list, just as the empty table does for the second view
    // below. With both a picture and a message set, the picture wins.
    view->initView(Value());
    EXPECT_NE(view->getNullImg(), nullptr);
    EXPECT_EQ(view->getTipsLabel(), nullptr);  // only the picture
    view->initView(scrollEntries(1));
    EXPECT_EQ(view->getNullImg(), nullptr);
    step(0.1);
    EXPECT_EQ(row(*view, 1)->code, Value("gang_dung"));

    ScrollVerticalParams q;
    q.message = "暂无任务数据";
    auto texts = make(q);
    texts->setPosition(600, 0);  // beside the first list, not over it
    EXPECT_TRUE(texts->isBounceEnabled());
    texts->initView(Value::table());
    ASSERT_NE(texts->getTipsLabel(), nullptr);
    EXPECT_EQ(texts->getTipsLabel()->getString(), "暂无任务数据");
    // The label sits in the middle of a view 500 wide and 500 high.
    EXPECT_EQ(texts->getTipsLabel()->getPosition(), engine::Vec2(250, 250));
}

TEST_F(ScrollVerticalViewTest, LeavingTheSceneStopsTheQueue) {
    auto view = make();
    view->initView(scrollEntries(6));
    step(0.1);
    view->retain();
    view->removeFromParent(false);
    EXPECT_FALSE(view->isQueueRunning());
    // Back in the scene the queue goes on, and the five rows still missing are made.
    page->addChild(view);
    view->release();
    runQueue(*view);
    EXPECT_EQ(view->getUnitCount(), 6u);
    view->removeFromParent();
    step(0.1);  // the released view's timer is gone
}

TEST_F(ScrollVerticalViewTest, WithoutAUnitClassNothingHappens) {
    testing_support::LogCapture log;
    // A missing factory is logged at creation, yet a view is still returned; showing a list on it
    // must simply make no rows.
    auto view = ScrollVerticalView::create(nullptr);
    EXPECT_TRUE(log.contains("注意：refClass 不存在"));
    scene->addChild(view);
    view->initView(scrollEntries(5));
    step(0.2);
    EXPECT_EQ(view->getUnitCount(), 0u);
}

}  // namespace
