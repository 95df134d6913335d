#include "engine/widgets/place_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/actions_interval.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "support/engine_fixture.h"

namespace {

// A 74 x 74 cell hanging from its corner, as the item and reward cells do.
engine::WidgetPtr makeCell(const engine::NodePtr& parent, double x, double y,
                           engine::Vec2 anchor = {0, 0}) {
    auto cell = engine::Widget::create();
    cell->setContentSize({74, 74});
    cell->setAnchorPoint(anchor);
    cell->setPosition(x, y);
    engine::PlaceCheck::watch(cell, engine::SourceLocation::current());
    parent->addChild(cell);
    return cell;
}

engine::LayoutPtr makeRow(const engine::NodePtr& parent, double w, double h) {
    auto row = engine::Layout::create();
    row->setContentSize({w, h});
    parent->addChild(row);
    return row;
}

class PlaceCheckTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlaceCheck::start([this](const engine::PlaceFault& f) { faults.push_back(f); });
    }
    void TearDown() override {
        engine::PlaceCheck::stop();
        EngineTest::TearDown();
    }
    std::vector<engine::PlaceFault> faults;
};

// The fault: a cell placed by its centre while it hangs from its corner stands half a cell out
// of its row, and is reported at the frame's end with the row it stands out of; the same cell
// hung from its centre, or placed by its corner, is not.
TEST_F(PlaceCheckTest, ACellPlacedByItsCentreWhileItHangsFromItsCornerIsReported) {
    struct Case {
        const char* name;
        double x, y;
        engine::Vec2 anchor;
        bool reported;
    };
    const Case cases[] = {
        {"centre coordinates, corner anchor", 40, 45, {0, 0}, true},
        {"centre coordinates, centre anchor", 40, 45, {0.5, 0.5}, false},
        {"corner coordinates, corner anchor", 3, 8, {0, 0}, false},
        {"corner coordinates, centre anchor", 3, 8, {0.5, 0.5}, true},
        {"two points over the edge", 0, 18, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        faults.clear();
        auto row = makeRow(scene, 330, 90);
        row->setName("row");
        auto cell = makeCell(row, c.x, c.y, c.anchor);
        cell->setName("cell");
        EXPECT_TRUE(faults.empty()) << "looked at only at the frame's end";
        step(1.0 / 60);
        ASSERT_EQ(faults.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_NE(faults[0].node.find("row(Layout)/cell(Widget)"), std::string::npos);
            EXPECT_NE(faults[0].holder.find("row(Layout)"), std::string::npos);
            EXPECT_NE(faults[0].file.find("place_check_test.cpp"), std::string::npos);
        }
        step(1.0 / 60);
        EXPECT_EQ(faults.size(), c.reported ? 1u : 0u) << "a cell is looked at once";
        row->removeFromParent();
    }
}

// A scroll view's cells are judged against the inner container that holds them, never the
// visible window; a plain container node without a box hands the judgement to the box above.
TEST_F(PlaceCheckTest, AListsCellsAreJudgedAgainstTheirContainerNotTheWindow) {
    auto view = engine::ScrollView::create();
    view->setContentSize({200, 90});
    view->setInnerContainerSize({800, 90});
    scene->addChild(view);
    makeCell(view->getInnerContainer(), 600, 8);  // scrolled out of the window: no fault
    auto plain = engine::Node::create();
    plain->setPosition(100, 0);
    view->getInnerContainer()->addChild(plain);
    makeCell(plain, 40, 45);  // half out of the container above
    step(1.0 / 60);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].what.find("29 above"), std::string::npos) << faults[0].what;
}

// A clipped strip cuts a cell that stands inside its own row but out of the strip.
TEST_F(PlaceCheckTest, AClippedLayoutAboveTheRowCutsTheCell) {
    auto strip = makeRow(scene, 300, 80);
    strip->setClippingEnabled(true);
    auto row = makeRow(strip, 120, 120);  // the row is taller than the strip that shows it
    makeCell(row, 20, 30);
    step(1.0 / 60);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].what.find("clipped"), std::string::npos) << faults[0].what;
}

// A cell larger than its holder on one axis is judged there by its centre: a centred head on a
// thinner strip stands right, one off the strip's middle does not.
TEST_F(PlaceCheckTest, ACellLargerThanItsHolderIsJudgedByItsCentre) {
    auto strip = makeRow(scene, 300, 60);
    makeCell(strip, 50, 30, {0.5, 0.5});
    step(1.0 / 60);
    EXPECT_TRUE(faults.empty());
    makeCell(strip, 150, 30, {0, 0});
    step(1.0 / 60);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].what.find("37 above"), std::string::npos) << faults[0].what;
}

// A cell on its way (an action moves it) is looked at once it has come to rest; one hidden or
// off the scene once it is shown; a check over a window looks at its cells again.
TEST_F(PlaceCheckTest, ACellIsLookedAtOnceItStandsOnScreen) {
    auto row = makeRow(scene, 330, 90);
    auto moving = makeCell(row, 500, 8);
    moving->runAction(engine::MoveTo::create(0.1, {3, 8}));
    auto hidden = makeCell(row, 40, 45);
    hidden->setVisible(false);
    auto away = makeRow(engine::Node::create(), 330, 90);
    makeCell(away, 40, 45);
    director().advance(0.2);
    EXPECT_TRUE(faults.empty()) << "the moving cell came to rest inside its row";
    hidden->setVisible(true);
    step(1.0 / 60);
    EXPECT_EQ(faults.size(), 1u);
    engine::PlaceCheck::check(row.get());
    EXPECT_EQ(faults.size(), 2u) << "a check looks at every cell under the node";
    engine::PlaceCheck::check(away.get());
    EXPECT_EQ(faults.size(), 2u) << "a cell off the running scene is not judged";
}

// A check judges every node the screen sized, not only the watched cells: a list's row against
// the list's content (a row placed by corner coordinates while it hangs from its centre stands
// half its width left of the list), any node against the clipping node above it, a node with no
// clipping ancestor against the screen. Wholly outside a clip or the screen (a bar folded away)
// passes; a row wholly outside its content does not.
TEST_F(PlaceCheckTest, ACheckJudgesEverySizedNodeAgainstItsListItsClipOrTheScreen) {
    const engine::Size screen = director().getVisibleSize();
    struct Case {
        const char* name;
        const char* where;  // "list", "clip" or "screen"
        engine::Vec2 at;
        engine::Vec2 anchor;
        const char* fault;  // what the fault says, "" for none
        double width = 0;   // 0: 624 in a list, 200 elsewhere
    };
    const Case cases[] = {
        {"a row by its corner, hung from its centre", "list", {0, 331}, {0.5, 0.5}, "312 left"},
        {"a row wider than its content, centred on it",
         "list",
         {317.5, 331},
         {0.5, 0.5},
         "33 left, 33 right",
         701},
        {"a row as wide as its content, centred on it", "list", {317.5, 331}, {0.5, 0.5}, "", 635},
        {"a row by its corner, hung from its corner", "list", {0, 331}, {0, 0}, ""},
        {"a row wholly right of its content", "list", {700, 0}, {0, 0}, "its list's content"},
        {"a node half out of its clip", "clip", {250, 0}, {0, 0}, "the clipping node"},
        {"a node wholly out of its clip", "clip", {400, 0}, {0, 0}, ""},
        {"a panel past the screen's right edge",
         "screen",
         {screen.width - 30, 100},
         {0, 0},
         "170 right"},
        {"a panel folded out of the screen", "screen", {screen.width + 1, 100}, {0, 0}, ""},
        {"a panel one unit inside the edge", "screen", {screen.width - 201, 100}, {0, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        faults.clear();
        engine::NodePtr holder;
        engine::NodePtr parent;
        const std::string where = c.where;
        if (where == "list") {
            auto view = engine::ScrollView::create();
            view->setContentSize({635, 471});
            view->setInnerContainerSize({635, 471});
            holder = view;
            parent = view->getInnerContainer();
        } else if (where == "clip") {
            auto clip = engine::Layout::create();
            clip->setContentSize({300, 80});
            clip->setClippingEnabled(true);
            holder = clip;
            parent = clip;
        } else {
            holder = engine::Node::create();
            parent = holder;
        }
        scene->addChild(holder);
        auto node = engine::Widget::create();
        node->setContentSize(where == "list" ? engine::Size{624, 140} : engine::Size{200, 100});
        if (c.width > 0) node->setContentSize({c.width, node->getContentSize().height});
        node->setAnchorPoint(c.anchor);
        node->setPosition(c.at);
        parent->addChild(node);
        engine::PlaceCheck::check();
        const std::string fault = c.fault;
        if (fault.empty()) {
            EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults[0].what);
        } else {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_NE(faults[0].what.find(fault), std::string::npos) << faults[0].what;
            EXPECT_NE(faults[0].file.find("place_check_test.cpp"), std::string::npos)
                << "named by the call that sized it";
        }
        holder->removeFromParent();
    }
}

// A node drawn on a larger one that does not clip it (a column on its background) stands out of
// it by half its size when placed by the point of its corner while it hangs from its centre, or
// the reverse: no clip, list or screen edge sees that. Hung from the point it was placed by, it
// passes, and so does a node that stands out however it hangs (a badge on the corner).
TEST_F(PlaceCheckTest, ANodePlacedByTheOtherPointThanItHangsFromStandsOutOfWhatItIsDrawnOn) {
    struct Case {
        const char* name;
        engine::Vec2 at;
        engine::Vec2 anchor;
        const char* fault;  // what the fault says, "" for none
    };
    const Case cases[] = {
        {"by its corner, hung from its centre", {4, 6}, {0.5, 0.5}, "its corner's coordinates"},
        {"by its corner, hung from its corner", {4, 6}, {0, 0}, ""},
        {"by its centre, hung from its corner", {790, 180}, {0, 0}, "its centre's coordinates"},
        {"by its centre, hung from its centre", {790, 180}, {0.5, 0.5}, ""},
        {"a badge on the top right corner", {860, 360}, {0.5, 0.5}, ""},
        {"centred on the left edge on purpose", {0, 180}, {0.5, 0.5}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        faults.clear();
        auto background = engine::Widget::create();
        background->setContentSize({860, 360});
        background->setPosition(640, 360);
        scene->addChild(background);
        auto column = engine::Widget::create();
        column->setContentSize({120, 300});
        column->setAnchorPoint(c.anchor);
        column->setPosition(c.at);
        background->addChild(column);
        engine::PlaceCheck::check();
        const std::string fault = c.fault;
        if (fault.empty()) {
            EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults[0].what);
        } else {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_NE(faults[0].what.find(fault), std::string::npos) << faults[0].what;
            EXPECT_NE(faults[0].what.find("the node it is drawn on"), std::string::npos)
                << faults[0].what;
        }
        background->removeFromParent();
    }
}

// Off unless started: the game keeps no cells.
TEST_F(PlaceCheckTest, NothingIsKeptUnlessStarted) {
    engine::PlaceCheck::stop();
    EXPECT_FALSE(engine::PlaceCheck::watching());
    auto row = makeRow(scene, 330, 90);
    makeCell(row, 40, 45);
    step(1.0 / 60);
    engine::PlaceCheck::check();
    EXPECT_TRUE(faults.empty());
}

}  // namespace
