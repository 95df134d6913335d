/*
 * Drives a pooled scroll list through its public calls and checks which entries its few items
 * show, where the cells stand and which clicks reach the caller. Tests build lists of numbered
 * entries, hand them to updateScrollData, move the content or touch it, and step the clock so that
 * delayed work can run. A recording item class keeps the last entry and parameter it was given,
 * and the fixture's helpers turn that into sets of ranks to compare. Many tests step 0.2 s after
 * the first update, because scroll events are ignored for a short while after new data.
 */
#include "common/custom_scroll_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/label_sizing.h"
#include "common/array.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"
#include "support/screen_width.h"

using common::CustomScrollItem;
using common::CustomScrollParams;
using common::CustomScrollView;
using engine::Value;
using engine::Vec2;

namespace {

// Stands in for a screen's row: it draws nothing and records what the list hands it. The fixture's
// helpers read info to learn which entry an item carries, and updates tells whether a refresh
// touched it.
class TestItem : public CustomScrollItem {
  public:
    void updateItem(const Value& entry, const Value& param) override {
        info = entry;
        this->param = param;
        ++updates;
    }
    Value getItemInfo() const override { return info; }
    void setClickCallBack(ClickFn fn) override {
        click = std::move(fn);
        setTouchEnabled(true);
        // The listener reads click and info when the tap comes, so an item reused for another
        // entry reports the entry it carries then, not the one it had when the callback was set.
        addClickEventListener([this](engine::Widget*) {
            if (click) click(this, info);
        });
    }
    // Takes the same callback as a real tap, so a test's list of clicks holds both kinds in the
    // order they came.
    void virtualClick() override {
        ++virtualClicks;
        if (click) click(this, info);
    }
    void setSelected(bool flag) override { selected = flag; }

    Value info;
    Value param;
    int updates = 0;
    int virtualClicks = 0;
    bool selected = false;
    ClickFn click;
};

// Items of the cell size the list is told, as every screen's item class is made.
CustomScrollView::ItemClass itemsOf(engine::Size size) {
    // The size is captured by value because the returned factory outlives this call and runs
    // later, when the list needs items.
    return [size](const Value&) -> std::shared_ptr<CustomScrollItem> {
        auto item = engine::Node::make<TestItem>();
        item->setContentSize(size);
        return item;
    };
}

// The devil-train list: one column of 780 x 75 in 780 x 450, gap 5, pool of 8.
CustomScrollParams rankParams() {
    // A row takes 75 + 5 = 80, so after the top gap five whole rows end at 400 and the sixth is
    // cut by the view's lower edge at 450. The pool of 8 is (6 rows + 2) x 1 column.
    CustomScrollParams p;
    p.rows = 6;
    p.cols = 1;
    p.scrollSize = {780, 450};
    p.itemSize = {780, 75};
    p.spaceY = 5;
    p.isBounce = true;
    p.updateItemFunc = "updateTargetInfo";
    p.getItemInfo = "getTargetInfo";
    p.clickScrollItem = "addClickCallBack";
    p.virtualclickScrollItem = "autoClickCallBack";
    p.message = "暂无排行数据";
    p.messageOffY = 10;
    return p;
}

// Entry i has rank i, counted from 1, so a rank doubles as the entry's position. Each call builds
// new tables: two lists of the same length are equal in content but share no record, which the
// tests on selection and on presses rely on. With n = 0 the result is an empty table, not an
// absent value.
Value rankEntries(int n) {
    Value list = Value::table();
    for (int i = 1; i <= n; ++i) {
        Value e = Value::table();
        e.set("rank", i);
        list.append(e);
    }
    return list;
}

class CustomScrollViewTest : public testing_support::ConfigTest {
  protected:
    // The list is added to the scene, so it stays alive there after the returned pointer is
    // dropped. Later changes to the caller's params do not reach a list already made, as p is
    // taken by value.
    std::shared_ptr<CustomScrollView> make(CustomScrollParams p = rankParams()) {
        auto view = CustomScrollView::create(itemsOf(p.itemSize), p);
        testing_support::windowPageHost(scene)->addChild(view);
        return view;
    }
    static TestItem* item(const std::shared_ptr<CustomScrollItem>& i) {
        // The unchecked cast holds because the lists here get their items from itemsOf, which
        // makes nothing but TestItem.
        return static_cast<TestItem*>(i.get());
    }
    // Visible items by the rank of their entry.
    static std::multiset<int64_t> shown(const CustomScrollView& view) {
        // A multiset keeps duplicates, so an entry carried by two visible items shows up as an
        // extra element instead of vanishing.
        std::multiset<int64_t> ranks;
        for (const auto& i : view.getScrollItemList())
            if (i->isVisible()) ranks.insert(item(i)->info["rank"].toInt());
        return ranks;
    }
    // Entries whose cell centre lies in the list's window at the current offset.
    static std::set<int64_t> window(const CustomScrollView& view) {
        // Computed from cell positions alone, without looking at the items, so it can serve as the
        // expected value for shown().
        std::set<int64_t> ranks;
        const Vec2 offset = const_cast<CustomScrollView&>(view).getInnerContainerPosition();
        for (size_t n = 0; n < static_cast<size_t>(view.getMaxNum()); ++n) {
            // Cell centres are in content coordinates; adding the content's offset gives the place
            // in the view. With 40 entries at the top, entry 1 is at 3162.5 - 2755 = 407.5 and
            // entry 6 at 7.5, while entry 7 at -72.5 is outside.
            const Vec2 p = view.getDataPosInfo()[n] + offset;
            // The band reaches half an item below the view and a whole item above it, 562.5 in
            // all. With centres 80 apart it holds at most 8 entries, just what the pool can carry.
            if (p.y >= -37.5 && p.y <= 450 + 75) ranks.insert(static_cast<int64_t>(n) + 1);
        }
        return ranks;
    }
    // Sets the offset at once and then lets one frame pass, so that checks made afterwards see the
    // list settled. A larger y shows entries further down.
    void moveTo(CustomScrollView& view, double y) {
        view.setInnerContainerPosition({0, y});
        step(0.016);
    }
};

TEST_F(CustomScrollViewTest, PoolIsBoundedAndFollowsTheListLength) {
    auto view = make();
    EXPECT_TRUE(view->getScrollItemList().empty());  // nothing before the first data
    struct Case {
        int entries;
        size_t pool;
    } cases[] = {{3, 3}, {30, 8}, {3, 3}, {1000, 8}};
    // One list goes through all the lengths in this order, so its pool has to grow, shrink and
    // grow again. Short lists get one item per entry; 30 and 1000 entries both stop at 8.
    for (const Case& c : cases) {
        view->updateScrollData(rankEntries(c.entries), false, true);
        EXPECT_EQ(view->getScrollItemList().size(), c.pool) << c.entries;
        // Counts the items still attached to the content, since an item dropped from the pool but
        // left as a child would stay on screen. The cast passes over children of other types.
        size_t children = 0;
        for (const auto& child : view->getChildren())
            if (dynamic_cast<TestItem*>(child.get())) ++children;
        EXPECT_EQ(children, c.pool) << "items in the content";
    }

    // Across, the spare lines are columns instead of rows: 2 x (3 + 2) = 10, well below the 40
    // entries.
    CustomScrollParams horizontal = rankParams();
    horizontal.ScrollViewDir = engine::ScrollView::Direction::HORIZONTAL;
    horizontal.rows = 2;
    horizontal.cols = 3;
    horizontal.scrollSize = {600, 200};
    horizontal.itemSize = {150, 80};
    horizontal.spaceY.reset();
    auto across = make(horizontal);
    across->updateScrollData(rankEntries(40), false, true);
    EXPECT_EQ(across->getScrollItemList().size(), 10u);  // rows x (cols + 2)
}

TEST_F(CustomScrollViewTest, GridPlacesEntriesByDirection) {
    auto view = make();
    view->updateScrollData(rankEntries(20), false, true);
    // H = 20 x (5 + 75) + 5 = 1605; entry n at y = H - (n-1) x 80 - 5 - 37.5.
    EXPECT_EQ(view->getInnerContainerSize(), engine::Size(780, 1605));
    // Positions are stored from index 0, so entry 1 is at [0]. The x of 390 is half the width of
    // 780.
    EXPECT_EQ(view->getDataPosInfo()[0], Vec2(390, 1562.5));
    // The last centre comes to 1562.5 - 1520 = 42.5, which is 5 + 37.5: the gap under the last row
    // equals the one above the first.
    EXPECT_EQ(view->getDataPosInfo()[19], Vec2(390, 1562.5 - 19 * 80));

    CustomScrollParams p = rankParams();
    p.ScrollViewDir = engine::ScrollView::Direction::HORIZONTAL;
    p.rows = 2;
    p.cols = 3;
    p.scrollSize = {600, 200};
    p.itemSize = {150, 80};
    p.spaceY.reset();  // floor((200 - 160) / 3) = 13
    auto across = make(p);
    across->updateScrollData(rankEntries(5), false, true);
    const auto& pos = across->getDataPosInfo();
    EXPECT_EQ(pos[0].x, pos[1].x);  // entries 1 and 2 share the first column
    EXPECT_EQ(pos[0], Vec2(75, 200 - 13 - 40));
    // A horizontal list fills each column downwards first. The second row lies one item and one
    // gap lower, 80 + 13 = 93, which puts its centre at 54.
    EXPECT_EQ(pos[1], Vec2(75, 200 - 93 - 13 - 40));
    // Entry 3 opens the second column: x is 150 + 75 = 225 and y is back at the first row's 147.
    EXPECT_EQ(pos[2], Vec2(225, 147));
    // Five entries in two rows need three columns. Their 450 is less than the view, so the content
    // takes the view's width instead.
    EXPECT_EQ(across->getInnerContainerSize(), engine::Size(600, 200));  // 3 x 150 < 600
}

TEST_F(CustomScrollViewTest, EmptyListShowsTextOrPictureAtCentrePlusOffset) {
    auto view = make();
    // Filling the list first gives it a pool, so the empty update that follows has items to hide.
    view->updateScrollData(rankEntries(10), false, true);
    view->updateScrollData(rankEntries(0), false, true);
    ASSERT_NE(view->getTipsLabel(), nullptr);
    EXPECT_EQ(view->getTipsLabel()->getString(), "暂无排行数据");
    // The view's centre is (390, 225), and messageOffY raises the text by 10.
    EXPECT_EQ(view->getTipsLabel()->getPosition(), Vec2(390, 235));
    EXPECT_EQ(view->getTipsLabel()->getTextColor(), engine::Color4B(162, 223, 254, 255));
    for (const auto& i : view->getScrollItemList())
        EXPECT_FALSE(i->isVisible());
    // Going down to 3 entries cuts the pool to 3, but going down to none just hides the items.
    EXPECT_EQ(view->getScrollItemList().size(), 8u);  // the pool stays
    EXPECT_EQ(view->getInnerContainerSize(), engine::Size(780, 450));

    view->updateScrollData(rankEntries(2), false, true);
    EXPECT_EQ(view->getTipsLabel(), nullptr);
    EXPECT_EQ(shown(*view), (std::multiset<int64_t>{1, 2}));

    CustomScrollParams p = rankParams();
    // The message is still set in these params, so the checks below also show that a picture takes
    // the place of the text.
    p.nullres = "images/badge_rgba_24x16.png";
    auto pictured = make(p);
    pictured->updateScrollData(Value::table(), false, true);
    EXPECT_EQ(pictured->getTipsLabel(), nullptr);
    ASSERT_NE(pictured->getNullImg(), nullptr);
    EXPECT_EQ(pictured->getNullImg()->getPosition(), Vec2(390, 235));
    pictured->updateScrollData(rankEntries(1), false, true);
    EXPECT_EQ(pictured->getNullImg(), nullptr);
}

TEST_F(CustomScrollViewTest, ArrayEntriesAreReadFromZero) {
    auto view = make();
    auto array = std::make_shared<common::Array>();
    const Value list = rankEntries(10);
    // The table counts from 1 and the array from 0, so entry 1 lands at Get(0) and entry 10 at
    // Get(9). An index slip in the list would show as a shifted or lacking entry.
    for (int64_t i = 1; i <= 10; ++i)
        array->PushBack(list[i]);
    const Value param = Value("const");
    view->updateScrollData(Value::object(array), true, true, param);
    ASSERT_EQ(view->getMaxNum(), 10);
    EXPECT_EQ(shown(*view), (std::multiset<int64_t>{1, 2, 3, 4, 5, 6}));
    // Compares the record itself, not its content: the item must be handed the very table that was
    // pushed.
    EXPECT_TRUE(item(view->getScrollItemList()[0])->info.sameTable(list[1]));  // Get(0)
    EXPECT_EQ(item(view->getScrollItemList()[0])->param, param);
    // Indexes given to scrollToIndex count from 1 for an array as well, so 10 is the last entry
    // and not one past the end.
    view->scrollToIndex(10, true);
    step(0.2);
    EXPECT_EQ(view->getSelectedInfo()["rank"].toInt(), 10);  // Get(9)
}

TEST_F(CustomScrollViewTest, RefreshWaitsForAQuarterItem) {
    auto view = make();
    view->updateScrollData(rankEntries(20), false, true);
    step(0.2);  // past the cool-down
    // The offset at which the content's top edge meets the view's: 450 - 1605 = -1155. Scrolling
    // to the end of the list brings it to 0.
    const double top = 450 - 1605;
    // The first fill has already updated the items, so later counts are compared with these and
    // not with zero.
    std::vector<int> updates;
    for (const auto& i : view->getScrollItemList())
        updates.push_back(item(i)->updates);
    moveTo(*view, top + 18);  // less than 75 / 4
    for (size_t i = 0; i < updates.size(); ++i)
        EXPECT_EQ(item(view->getScrollItemList()[i])->updates, updates[i]);
    // This is 1 further than the last move but 19 from the last refresh, past 75 / 4 = 18.75. The
    // distance therefore has to add up over small moves; measured from the previous event, a slow
    // scroll would never refresh.
    moveTo(*view, top + 19);
    EXPECT_GT(item(view->getScrollItemList()[0])->updates, updates[0]);
}

// Every entry in the window is on exactly one visible item, whatever the path of the scroll,
// and an entry that stays in the window stays on its item.
TEST_F(CustomScrollViewTest, ScrollingShowsEveryWindowEntryOnceAndKeepsItems) {
    auto view = make();
    view->updateScrollData(rankEntries(40), false, true);
    step(0.2);
    const double top = 450 - (40 * 80 + 5);
    // The smallest steps are 19, just over the quarter item of 18.75, so each move causes a
    // refresh. The rest mix part rows, whole rows, turns back and a jump of 500, which is longer
    // than the view.
    const double steps[] = {20, 41, 80, 85, 160, 33, -20, -77, -160, 240, 19, -19, -300, 500};
    double y = top;
    for (double dy : steps) {
        // Remembers which item carried each rank before the move, to compare by address
        // afterwards.
        std::map<int64_t, const CustomScrollItem*> before;
        for (const auto& i : view->getScrollItemList())
            if (i->isVisible()) before[item(i)->info["rank"].toInt()] = i.get();
        y = std::clamp(y + dy, top, 0.0);
        moveTo(*view, y);
        const auto visible = shown(*view);
        const auto expected = window(*view);
        EXPECT_EQ(std::set<int64_t>(visible.begin(), visible.end()), expected) << "at " << y;
        // The sets above would be equal even with an entry on two items; comparing the sizes
        // catches that.
        EXPECT_EQ(visible.size(), expected.size()) << "an entry shown twice at " << y;
        if (std::abs(dy) >= 75 / 4.0) {
            for (const auto& i : view->getScrollItemList()) {
                if (!i->isVisible()) continue;
                const int64_t rank = item(i)->info["rank"].toInt();
                // Entries that have just come into the window have no earlier item and are free to
                // land on any. The others must keep theirs.
                if (before.count(rank)) {
                    EXPECT_EQ(before[rank], i.get()) << rank;
                }
            }
        }
        // The pool's first items show the window in entry order.
        int64_t last = 0;
        // The visible items must fill the front of the pool, hidden ones following. As items stay
        // with their entries, the list has to reorder its pool when the window moves. Ranks start
        // at 1, so 0 is below the first.
        for (size_t k = 0; k < visible.size(); ++k) {
            const int64_t rank = item(view->getScrollItemList()[k])->info["rank"].toInt();
            EXPECT_GT(rank, last);
            last = rank;
        }
    }
}

TEST_F(CustomScrollViewTest, EventsDuringTheCoolDownAreIgnored) {
    CustomScrollParams p = rankParams();
    // The counts outlive the test's body: the screen checks scroll the list it leaves standing.
    const auto counts = std::make_shared<std::pair<int, int>>();
    int& tops = counts->first;
    const int& bounces = counts->second;
    // The callbacks hold the shared pair by value; a reference to a local would dangle once the
    // test's body has ended.
    p.scrollToTopFunc = [counts] { ++counts->first; };
    p.bounceTopFunc = [counts] { ++counts->second; };
    auto view = make(p);
    view->updateScrollData(rankEntries(20), false, true);
    // Leaves the top and returns to it, which would report reaching the top if the list were not
    // still cooling down from the update.
    view->setInnerContainerPosition({0, -100});
    view->setInnerContainerPosition({0, 450 - 1605});
    step(0.05);
    EXPECT_EQ(tops, 0);
    step(0.1);
    view->setInnerContainerPosition({0, -100});
    view->setInnerContainerPosition({0, 450 - 1605});
    // No step comes between the move and this check: the callback runs inside
    // setInnerContainerPosition. By now 0.15 s have passed since the update.
    EXPECT_EQ(tops, 1);

    p.isBounce = false;
    view->removeFromParent();  // the second list stands where the first stood
    auto still = make(p);
    still->updateScrollData(rankEntries(20), false, true);
    step(0.2);
    // Both lists report to the same counters, so the first list's count is cleared before the
    // second is tried.
    tops = 0;
    still->setInnerContainerPosition({0, -100});
    still->setInnerContainerPosition({0, 450 - 1605});
    EXPECT_EQ(tops, 1);
    // Never reset, so it covers both lists: placing the content at its top by code is no bounce.
    EXPECT_EQ(bounces, 0);
}

TEST_F(CustomScrollViewTest, SelectionFollowsTheEntryByIdentity) {
    auto view = make();
    Value clicked;
    view->addClickScrollItemFunc([&](CustomScrollItem*, const Value& entry) { clicked = entry; });
    const Value list = rankEntries(30);
    view->updateScrollData(list, false, true);
    step(0.2);
    // A tap on the second row: 450 - 5 - 80 - 37.5 from the bottom of the view.
    engine::EventDispatcher::getInstance().tap({390, 327.5});
    ASSERT_TRUE(clicked.sameTable(list[2]));
    // Hidden items are left out, as a mark on one of them is not on screen.
    auto markedRanks = [&] {
        std::vector<int64_t> ranks;
        for (const auto& i : view->getScrollItemList())
            if (i->isVisible() && item(i)->selected) ranks.push_back(item(i)->info["rank"].toInt());
        return ranks;
    };
    EXPECT_EQ(markedRanks(), std::vector<int64_t>{2});
    const double top = 450 - (30 * 80 + 5);
    // Ten rows on, entry 2 is far above the view and its item is free for another entry. That item
    // must not carry the mark along.
    moveTo(*view, top + 800);
    EXPECT_TRUE(markedRanks().empty());
    moveTo(*view, top + 400);
    // Back at the top, entry 2 may come back on a different item; the mark has to be set again
    // from the remembered entry.
    moveTo(*view, top);
    EXPECT_EQ(markedRanks(), std::vector<int64_t>{2});

    // The ranks are the same but the tables are new, and selection compares records by identity,
    // so nothing stays marked.
    view->updateScrollData(rankEntries(30), false, true);  // fresh records
    EXPECT_TRUE(markedRanks().empty());
}

// A data update that lands while a finger presses a row: the same entries (fresh records of the
// same content) leave the row as it was, so the lift taps it and the player's scroll stays; a row
// handed another entry under the finger taps nothing.
TEST_F(CustomScrollViewTest, APressSurvivesAnUpdateThatKeepsItsRowsEntry) {
    struct Case {
        const char* what;
        std::function<Value()> update;
        bool taps;
    };
    // The added entry leaves the earlier rows alone but makes the content 80 taller. Reversed, row
    // k holds 31 - k, which never equals k for a whole number, so whichever row is pressed gets
    // another entry.
    const std::vector<Case> cases = {
        {"the same entries", [] { return rankEntries(30); }, true},
        {"one entry more at the end", [] { return rankEntries(31); }, true},
        {"the entries reversed",
         [] {
             Value list = Value::table();
             for (int i = 30; i >= 1; --i) {
                 Value e = Value::table();
                 e.set("rank", i);
                 list.append(e);
             }
             return list;
         },
         false},
    };
    auto& touch = engine::EventDispatcher::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto view = make();
        std::vector<int64_t> clicks;
        view->addClickScrollItemFunc([&](CustomScrollItem*, const Value& entry) {
            clicks.push_back(entry["rank"].toInt());
        });
        view->updateScrollData(rankEntries(30), false, true);
        step(0.2);
        // The player drags the list up by some rows and lets it come to rest.
        touch.touchBegan(1, {390, 100});
        for (int y = 120; y <= 400; y += 20) {
            touch.touchMoved(1, {390, static_cast<double>(y)});
            step(0.016);
        }
        // Holding still before the lift leaves no speed for the list to glide on with.
        step(0.5);
        touch.touchEnded(1, {390, 400});
        for (int i = 0; i < 120; ++i)
            step(1.0 / 60);
        // The content's top against the view's: what the player sees of the list.
        const auto topShown = [&] {
            // The offset alone changes when the content grows. At the top, 30 entries give -1955 +
            // 2405 = 450; with 31 the height is 2485, so the offset must drop to -2035 to show the
            // same place.
            return view->getInnerContainerPosition().y + view->getInnerContainerSize().height;
        };
        const double scrolled = topShown();
        // Makes sure the drag really moved the list; at the top, a scroll that was lost could not
        // be told from one that was kept.
        ASSERT_GT(view->getScrolledPercentVertical(), 5);

        // Whichever row lies under the point pressed.
        const Vec2 at{390, 250};
        int64_t pressed = 0;
        for (const auto& i : view->getScrollItemList())
            if (i->isVisible() && i->hitTest(at)) pressed = item(i)->info["rank"].toInt();
        // The point could fall into the gap of 5 between two rows, where there would be nothing to
        // press.
        ASSERT_GT(pressed, 0);
        clicks.clear();
        touch.touchBegan(2, at);
        // Arrives between touch down and touch up, so the list must refresh without ending the
        // press on a row whose content is unchanged.
        view->updateScrollData(c.update());
        step(1.0 / 60);
        touch.touchEnded(2, at);
        EXPECT_DOUBLE_EQ(topShown(), scrolled) << "the player's scroll stays";
        EXPECT_EQ(clicks, c.taps ? std::vector<int64_t>{pressed} : std::vector<int64_t>{});
        // Takes the list off before clicks, which its callback refers to, goes out of scope, and
        // clears the place for the next case.
        scene->removeAllChildren();
    }
}

// A tap of the player's own drops a click the list still owed for a scroll to an entry.
TEST_F(CustomScrollViewTest, ThePlayersTapOutranksAPendingClick) {
    auto view = make();
    std::vector<int64_t> clicks;
    view->addClickScrollItemFunc(
        [&](CustomScrollItem*, const Value& entry) { clicks.push_back(entry["rank"].toInt()); });
    view->updateScrollData(rankEntries(30), false, true);
    step(0.2);
    // The click is now owed but not made, and the tap comes before any step. The 0.2 s afterwards
    // would be enough for the owed click on entry 1 to arrive as well.
    view->scrollToIndex(1, true);
    engine::EventDispatcher::getInstance().tap({390, 327.5});  // the second row
    step(0.2);
    EXPECT_EQ(clicks, std::vector<int64_t>{2});
}

TEST_F(CustomScrollViewTest, ScrollToIndexScrollsAndClicksOncePlaced) {
    auto view = make();
    std::vector<int64_t> clicks;
    view->addClickScrollItemFunc(
        [&](CustomScrollItem*, const Value& entry) { clicks.push_back(entry["rank"].toInt()); });
    view->updateScrollData(rankEntries(20), false, true);
    step(0.2);
    struct Case {
        int64_t n;
        // Entry 5 ends at 400 of 450 and needs no scroll. For the others the expected percent is
        // the entry's share of the 20: 6 / 20 = 30 and 20 / 20 = 100.
        double percent;
    } cases[] = {{5, 0}, {6, 30}, {20, 100}};
    for (const Case& c : cases) {
        view->scrollToIndex(c.n, false);
        // The scroll is delayed, so the percent is read after 0.11 s and not straight after the
        // call.
        step(0.05);
        step(0.06);
        EXPECT_NEAR(view->getScrolledPercentVertical(), c.percent, 0.01) << c.n;
    }
    EXPECT_TRUE(clicks.empty());

    view->scrollToIndex(12, true);
    step(0.05);
    step(0.06);
    step(0.02);
    EXPECT_EQ(clicks, std::vector<int64_t>{12});
    EXPECT_EQ(view->getSelectedInfo()["rank"].toInt(), 12);

    // The valid indexes are 1 to 20. Capture starts here, so the two errors can come just from the
    // calls on either side of that range.
    testing_support::LogCapture log;
    view->scrollToIndex(0, true);
    view->scrollToIndex(21, true);
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(CustomScrollViewTest, PendingClickWaitsForARefreshThatPlacesTheEntry) {
    auto view = make();
    std::vector<int64_t> clicks;
    view->addClickScrollItemFunc(
        [&](CustomScrollItem*, const Value& entry) { clicks.push_back(entry["rank"].toInt()); });
    view->updateScrollData(rankEntries(20), false, true);
    step(0.2);
    view->scrollToIndex(3, true);
    // Cancels the delayed work but not the debt: the click on entry 3 is still pending.
    view->stopAllActions();  // the delayed refresh never comes
    EXPECT_TRUE(clicks.empty());
    // Entry 3 is already in the window, so this update places it and the click comes before the
    // call returns.
    view->updateScrollData(rankEntries(20), false, false);  // a later data update keeps it pending
    EXPECT_EQ(clicks, std::vector<int64_t>{3});
}

// A window may close itself from the click that a scroll to an entry makes for it.
TEST_F(CustomScrollViewTest, AVirtualClickMayDropTheList) {
    std::weak_ptr<CustomScrollView> weak;
    {
        auto view = make();
        view->updateScrollData(rankEntries(20), false, true);
        // The callback holds the list weakly. A strong pointer would make the list own itself
        // through its callback, and it would never expire.
        view->addClickScrollItemFunc([&weak](CustomScrollItem*, const Value&) {
            if (auto list = weak.lock()) list->removeFromParent();
        });
        weak = view;
    }
    step(0.2);
    weak.lock()->scrollToIndex(2, true);
    step(0.05);
    step(0.06);
    // The click comes within these steps and removes the list while its own code is still running,
    // so the list must touch nothing of itself that the removal has freed.
    step(0.02);
    EXPECT_TRUE(weak.expired());
}

TEST_F(CustomScrollViewTest, ScrollToValueFallsBackToTheFirstEntry) {
    auto view = make();
    std::vector<int64_t> clicks;
    view->addClickScrollItemFunc(
        [&](CustomScrollItem*, const Value& entry) { clicks.push_back(entry["rank"].toInt()); });
    view->updateScrollData(rankEntries(20), false, true);
    step(0.2);
    // No entry has rank 99, so the list goes to entry 1 and clicks it instead of doing nothing.
    view->scrollToViewPosByVal("rank", Value(99), true);
    step(0.2);
    EXPECT_EQ(clicks, std::vector<int64_t>{1});
    view->scrollToViewPosByVal("rank", Value(4), true);
    step(0.2);
    EXPECT_EQ(clicks, (std::vector<int64_t>{1, 4}));
}

TEST_F(CustomScrollViewTest, CountsAtTheTopOfTheirRangeStillMakeAList) {
    for (const auto dir :
         {engine::ScrollView::Direction::VERTICAL, engine::ScrollView::Direction::HORIZONTAL}) {
        CustomScrollParams huge = rankParams();
        huge.ScrollViewDir = dir;
        // Adding the two spare lines to this value would overflow an int, which is undefined
        // behaviour. The pool size must be worked out without that and end at the number of
        // entries, 3.
        huge.rows = std::numeric_limits<int>::max();
        huge.cols = std::numeric_limits<int>::max();
        huge.spaceX.reset();
        huge.spaceY.reset();
        // Never shown: no count of cells that large fits a view, and the default gaps that
        // make room for them come out negative.
        auto big = CustomScrollView::create(itemsOf(huge.itemSize), huge);
        big->updateScrollData(rankEntries(3), false, true);
        EXPECT_EQ(big->getScrollItemList().size(), 3u);
    }
}

TEST_F(CustomScrollViewTest, BadConstructionIsLoggedAndInert) {
    testing_support::LogCapture log;
    auto noClass = CustomScrollView::create(nullptr, rankParams());
    auto noParams = CustomScrollView::create(itemsOf({780, 75}), std::nullopt);
    CustomScrollParams zero = rankParams();
    zero.cols = 0;
    auto noCols = CustomScrollView::create(itemsOf({780, 75}), zero);
    EXPECT_EQ(log.errors().size(), 3u);
    EXPECT_TRUE(log.contains("CustomScrollView 创建失败！"));
    // Failed creation still returns an object, so callers need no null check, but its calls must
    // have no effect.
    for (const auto& view : {noClass, noParams, noCols}) {
        EXPECT_FALSE(view->isConfigured());
        view->updateScrollData(rankEntries(5));
        view->scrollToIndex(1, true);
        EXPECT_TRUE(view->getScrollItemList().empty());
    }
    auto view = make();
    // An absent value is not an empty list: an empty table would bring up the text for no entries,
    // while this leaves the list as it was.
    view->updateScrollData(Value());  // absent: ignored
    EXPECT_EQ(view->getMaxNum(), 0);
    EXPECT_EQ(view->getTipsLabel(), nullptr);
}

}  // namespace
