#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/core/event_dispatcher.h"
#include "engine/widgets/list_view.h"
#include "support/engine_fixture.h"
#include "support/frame_rate.h"
#include "support/geometry_printers.h"
#include "support/log_capture.h"

using engine::ListView;
using engine::Size;
using engine::Vec2;
using engine::Widget;
using Direction = engine::ScrollView::Direction;
using ListGravity = engine::ListView::Gravity;
using Log = std::vector<std::string>;

namespace {

using testing_support::kFrame;

// The lower-left corner of a node's box in its parent.
Vec2 corner(const engine::Node& n) {
    const Size& s = n.getContentSize();
    return n.getPosition() - Vec2{n.getAnchorPoint().x * s.width, n.getAnchorPoint().y * s.height};
}

}  // namespace

// A 200 x 300 vertical list at the scene's origin.
class ListViewTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        list = ListView::create();
        list->setContentSize(200, 300);
        list->setInertiaScrollEnabled(false);
        scene->addChild(list);
    }

    std::shared_ptr<Widget> item(double w, double h, const std::string& name = "") {
        auto it = Widget::create();
        it->setAnchorPoint(0, 0);
        it->setContentSize(w, h);
        it->setName(name);
        return it;
    }
    void fill(int n, double h) {
        for (int i = 0; i < n; ++i)
            list->pushBackCustomItem(item(200, h, std::to_string(i)));
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& it : list->getItems())
            out.push_back(it->getName());
        return out;
    }
    engine::EventDispatcher& touches() { return engine::EventDispatcher::getInstance(); }

    std::shared_ptr<ListView> list;
};

struct LayoutCase {
    Direction direction;
    ListGravity gravity;
    Size inner;
    std::vector<Vec2> corners;
};

class ListViewLayoutTest : public ListViewTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ListViewLayoutTest, ItemsStandInARowWithMarginsAndGravity) {
    const LayoutCase& c = GetParam();
    list->setDirection(c.direction);
    list->setGravity(c.gravity);
    list->setItemsMargin(10);
    list->pushBackCustomItem(item(100, 50));
    auto centred = item(150, 80);
    centred->setAnchorPoint(0.5, 0.5);
    list->pushBackCustomItem(centred);
    list->pushBackCustomItem(item(50, 30));

    EXPECT_EQ(list->getInnerContainerSize(), c.inner);
    ASSERT_EQ(list->getItems().size(), c.corners.size());
    for (size_t i = 0; i < c.corners.size(); ++i) {
        EXPECT_EQ(corner(*list->getItem(static_cast<int>(i))), c.corners[i]) << "item " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gravities, ListViewLayoutTest,
    ::testing::Values(
        LayoutCase{
            Direction::VERTICAL, ListGravity::LEFT, {200, 300}, {{0, 250}, {0, 160}, {0, 120}}},
        LayoutCase{Direction::VERTICAL,
                   ListGravity::RIGHT,
                   {200, 300},
                   {{100, 250}, {50, 160}, {150, 120}}},
        LayoutCase{Direction::VERTICAL,
                   ListGravity::CENTER_HORIZONTAL,
                   {200, 300},
                   {{50, 250}, {25, 160}, {75, 120}}},
        // A gravity of the other axis counts as the start edge.
        LayoutCase{
            Direction::VERTICAL, ListGravity::BOTTOM, {200, 300}, {{0, 250}, {0, 160}, {0, 120}}},
        LayoutCase{Direction::HORIZONTAL,
                   ListGravity::CENTER_VERTICAL,
                   {320, 300},
                   {{0, 125}, {110, 110}, {270, 135}}},
        LayoutCase{
            Direction::HORIZONTAL, ListGravity::BOTTOM, {320, 300}, {{0, 0}, {110, 0}, {270, 0}}},
        LayoutCase{Direction::HORIZONTAL,
                   ListGravity::TOP,
                   {320, 300},
                   {{0, 250}, {110, 220}, {270, 270}}}));

TEST_F(ListViewTest, InsertAndRemoveKeepTheOrderAndTheContentFitted) {
    fill(10, 50);
    EXPECT_EQ(list->getInnerContainerSize(), (Size{200, 500}));
    EXPECT_EQ(list->getInnerContainerPosition(), (Vec2{0, -200}));  // still at the top
    EXPECT_EQ(corner(*list->getItem(0)), (Vec2{0, 450}));

    list->insertCustomItem(item(200, 100, "big"), 1);
    EXPECT_EQ(list->getIndex(list->getItem(1).get()), 1);
    EXPECT_EQ(list->getItem(1)->getName(), "big");
    EXPECT_EQ(list->getInnerContainerSize().height, 600);
    EXPECT_EQ(corner(*list->getItem(2)), (Vec2{0, 400}));

    list->removeItem(0);
    list->removeLastItem();
    EXPECT_EQ(names(), (std::vector<std::string>{"big", "1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(list->getInnerContainerSize().height, 500);
    EXPECT_EQ(corner(*list->getItem(0)), (Vec2{0, 400}));
    EXPECT_EQ(list->getItem(99), nullptr);
    EXPECT_EQ(list->getIndex(nullptr), -1);

    testing_support::LogCapture log;
    list->insertCustomItem(item(200, 50, "late"), 99);
    list->removeItem(-1);
    list->insertCustomItem(nullptr, 0);
    EXPECT_EQ(log.errors().size(), 3u);
    EXPECT_EQ(names().back(), "late");

    // Plain content stays when the items go; the content shrinks back to the view.
    auto note = engine::Node::create();
    list->addChild(note);
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getChildrenCount(), 1u);
    EXPECT_EQ(list->getInnerContainerSize(), (Size{200, 300}));
    EXPECT_EQ(list->getInnerContainerPosition(), (Vec2{0, 0}));
}

TEST_F(ListViewTest, WidgetsAddedOrTakenAwayAsChildrenAreItems) {
    list->addChild(item(200, 50, "a"));
    list->pushBackCustomItem(item(200, 50, "b"));
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
    list->getItem(0)->removeFromParent();  // behind the list's back
    EXPECT_EQ(names(), (std::vector<std::string>{"b"}));
    list->refreshView();
    EXPECT_EQ(corner(*list->getItem(0)), (Vec2{0, 250}));
    list->removeChild(list->getItem(0).get());
    EXPECT_TRUE(list->getItems().empty());
}

TEST_F(ListViewTest, AnItemResizedLaterIsPlacedOnRefresh) {
    fill(3, 50);
    list->getItem(0)->setContentSize(200, 250);
    EXPECT_EQ(corner(*list->getItem(1)), (Vec2{0, 200}));  // not seen yet

    list->requestRefreshView();
    step(kFrame);
    EXPECT_EQ(list->getInnerContainerSize().height, 350);
    EXPECT_EQ(corner(*list->getItem(1)), (Vec2{0, 50}));
    EXPECT_EQ(corner(*list->getItem(0)), (Vec2{0, 100}));

    // A jump first lays out what is pending, so it reaches the new end.
    list->getItem(2)->setContentSize(200, 150);
    list->requestRefreshView();
    list->jumpToBottom();
    EXPECT_EQ(list->getInnerContainerSize().height, 450);
    EXPECT_EQ(list->getInnerContainerPosition(), (Vec2{0, 0}));
    EXPECT_EQ(corner(*list->getItem(2)), (Vec2{0, 0}));
}

TEST_F(ListViewTest, DefaultItemsComeFromTheModel) {
    testing_support::LogCapture log;
    list->pushBackDefaultItem();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(log.errors().size(), 1u);

    int made = 0;
    list->setItemModel([&] { return item(200, 40, "model" + std::to_string(made++)); });
    list->pushBackDefaultItem();
    list->insertDefaultItem(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"model1", "model0"}));
}

TEST_F(ListViewTest, JumpAndScrollToAnItem) {
    fill(10, 50);  // 500 high: offsets -200 (top) to 0
    const Vec2 middle{0.5, 0.5};
    list->jumpToItem(5, middle, middle);  // centre 225 to the view's centre 150
    EXPECT_EQ(list->getInnerContainerPosition().y, -75);
    list->jumpToItem(9, middle, middle);  // as far as the content reaches
    EXPECT_EQ(list->getInnerContainerPosition().y, 0);
    list->jumpToItem(0, {0, 1}, {0, 1});
    EXPECT_EQ(list->getInnerContainerPosition().y, -200);

    list->scrollToItem(5, middle, middle, 0.2);
    director().advance(0.1, kFrame);
    EXPECT_GT(list->getInnerContainerPosition().y, -200);
    EXPECT_LT(list->getInnerContainerPosition().y, -75);
    director().advance(0.1, kFrame);
    EXPECT_NEAR(list->getInnerContainerPosition().y, -75, 1e-9);

    testing_support::LogCapture log;
    list->jumpToItem(10, middle, middle);
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_NEAR(list->getInnerContainerPosition().y, -75, 1e-9);
}

// Ten touchable rows of 50, each logging its touches beside the list's selection events.
class ListViewSelectionTest : public ListViewTest {
  protected:
    void SetUp() override {
        ListViewTest::SetUp();
        fill(10, 50);
        for (const auto& it : list->getItems()) {
            it->setTouchEnabled(true);
            it->addTouchEventListener([this](Widget* w, Widget::TouchEventType t) {
                static const char* const names[] = {"began", "moved", "ended", "canceled"};
                log.push_back(w->getName() + " " + names[static_cast<int>(t)]);
            });
        }
        list->addEventListener([this](ListView* l, ListView::EventType e) {
            log.push_back(
                std::string(e == ListView::EventType::ON_SELECTED_ITEM_START ? "start" : "end") +
                " " + std::to_string(l->getCurSelectedIndex()));
        });
    }
    Log log;
};

TEST_F(ListViewSelectionTest, ATouchOnAnItemSelectsItAndEndsWithTheTouch) {
    EXPECT_EQ(list->getCurSelectedIndex(), -1);
    touches().tap({100, 225});  // row 1: 200..250 in the view
    EXPECT_EQ(log, (Log{"start 1", "1 began", "end 1", "1 ended"}));
    EXPECT_EQ(list->getCurSelectedIndex(), 1);

    // Off the item sideways (no scroll in a vertical list): the end still comes.
    log.clear();
    touches().touchBegan(1, {100, 275});
    step(kFrame);
    touches().touchMoved(1, {250, 275});
    touches().touchEnded(1, {250, 275});
    EXPECT_EQ(log, (Log{"start 0", "0 began", "0 moved", "end 0", "0 canceled"}));

    // A drag that scrolls the list selects nothing: the row's press is dropped, the selection
    // goes back to the row chosen before, and no end follows.
    log.clear();
    touches().touchBegan(1, {100, 125});
    for (int i = 1; i <= 3; ++i) {
        step(kFrame);
        touches().touchMoved(1, {100, 125.0 + 10 * i});
    }
    touches().touchEnded(1, {100, 155});
    EXPECT_EQ(list->getInnerContainerPosition().y, -170);
    EXPECT_EQ(log.front(), "start 3");
    EXPECT_EQ(log.back(), "3 canceled") << "the row hears its press dropped, and nothing after";
    EXPECT_EQ(std::count(log.begin(), log.end(), "end 3"), 0);
    EXPECT_EQ(list->getCurSelectedIndex(), 0) << "the row chosen before";
}

// A list inside an item (a tree's header and its rows): a tap on a row selects the row in the
// inner list and leaves the outer list's selection alone; a tap on the item's own part selects
// the item.
TEST_F(ListViewTest, ATapOnARowOfAnInnerListSelectsTheRowAlone) {
    auto header = item(200, 300, "header");
    header->setTouchEnabled(true);
    auto inner = ListView::create();
    inner->setContentSize(200, 200);
    inner->setAnchorPoint(0, 0);
    for (int i = 0; i < 4; ++i) {
        auto row = item(200, 50, "row" + std::to_string(i));
        row->setTouchEnabled(true);
        inner->pushBackCustomItem(row);
    }
    header->addChild(inner);
    list->pushBackCustomItem(header);
    Log log;
    list->addEventListener([&log](ListView* l, ListView::EventType e) {
        if (e == ListView::EventType::ON_SELECTED_ITEM_END)
            log.push_back("outer " + std::to_string(l->getCurSelectedIndex()));
    });
    inner->addEventListener([&log](ListView* l, ListView::EventType e) {
        if (e == ListView::EventType::ON_SELECTED_ITEM_END)
            log.push_back("inner " + std::to_string(l->getCurSelectedIndex()));
    });
    // The header fills the list's 300: rows 0..3 from the inner list's top at 200 down.
    touches().tap({100, 125});  // row 1
    EXPECT_EQ(log, (Log{"inner 1"}));
    touches().tap({100, 250});  // the header above its rows
    EXPECT_EQ(log, (Log{"inner 1", "outer 0"}));
}

// A horizontal list of cells inside an item of the vertical list: a swipe of either axis begun
// on an inner cell selects no cell and taps nothing, whichever list takes it; a tap still
// selects the cell; a cell removed under the finger is not selected at the lift.
TEST_F(ListViewTest, ASwipeAcrossANestedRowSelectsNothing) {
    auto holder = item(200, 100, "holder");
    auto inner = ListView::create();
    inner->setDirection(Direction::HORIZONTAL);
    inner->setContentSize(200, 100);
    inner->setAnchorPoint(0, 0);
    inner->setInertiaScrollEnabled(false);
    int taps = 0;
    for (int i = 0; i < 6; ++i) {
        auto cell = item(100, 100, "cell" + std::to_string(i));
        cell->setTouchEnabled(true);
        cell->addClickEventListener([&taps](Widget*) { ++taps; });
        inner->pushBackCustomItem(cell);
    }
    holder->addChild(inner);
    list->pushBackCustomItem(holder);
    fill(5, 100);  // the outer list is 600 long: the holder at the top, 200..300 on screen
    Log log;
    inner->addEventListener([&log](ListView* l, ListView::EventType e) {
        if (e == ListView::EventType::ON_SELECTED_ITEM_END)
            log.push_back("inner " + std::to_string(l->getCurSelectedIndex()));
    });
    struct Case {
        Vec2 by;  // three moves from the first cell's centre
        double outer, inner;
    };
    const Case cases[] = {
        {{0, 10}, -270, 0},     // up and down: the outer list moves
        {{-10, 0}, -300, -30},  // sideways: the row moves
    };
    // Three moves a frame apart from `from`, then the lift where the finger stands.
    const auto swipe = [&](Vec2 from, Vec2 by) {
        touches().touchBegan(1, from);
        for (int i = 0; i < 3; ++i) {
            step(kFrame);
            from = from + by;
            touches().touchMoved(1, from);
        }
        touches().touchEnded(1, from);
        return from;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "by " << c.by.x << "," << c.by.y);
        const Vec2 at = swipe({50, 250}, c.by);
        EXPECT_EQ(list->getInnerContainerPosition().y, c.outer);
        EXPECT_EQ(inner->getInnerContainerPosition().x, c.inner);
        EXPECT_EQ(log, Log{});
        EXPECT_EQ(inner->getCurSelectedIndex(), -1);
        EXPECT_EQ(taps, 0);
        swipe(at, Vec2{0, 0} - c.by);  // and back, the way the finger came
    }
    EXPECT_EQ(list->getInnerContainerPosition().y, -300);
    EXPECT_EQ(inner->getInnerContainerPosition().x, 0);
    touches().tap({150, 250});
    EXPECT_EQ(log, (Log{"inner 1"}));
    EXPECT_EQ(taps, 1);

    // The touched cell leaves the row under the finger.
    log.clear();
    touches().touchBegan(1, {50, 250});
    inner->removeItem(0);
    touches().touchEnded(1, {50, 250});
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(inner->getCurSelectedIndex(), 0) << "the cell chosen before, now first";
    EXPECT_EQ(taps, 1);
}

TEST_F(ListViewSelectionTest, SelectionIsReportedWhileTheListDoesNotDrag) {
    list->setTouchEnabled(false);
    touches().tap({100, 275});
    EXPECT_EQ(log, (Log{"start 0", "0 began", "end 0", "0 ended"}));

    // The selected item leaving the list leaves nothing selected.
    list->removeItem(0);
    EXPECT_EQ(list->getCurSelectedIndex(), -1);
}
