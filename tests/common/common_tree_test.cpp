/*
 * Checks a two-level tree in which headers open to show a list of rows. Trees are built from
 * nested value tables, driven by taps or by calls such as autoSelected, and observed through a log
 * of header and row events as well as through the items' sizes and positions. Opening a header
 * closes the one open before it and selects a row, so one action can send several events in a
 * fixed order. The last test changes the tree from inside those callbacks, while the action that
 * sent them is still running.
 */
#include "common/tree/common_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/list_view.h"
#include "support/config_fixture.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

using common::CommonTree;
using common::CommonTreeItemI;
using common::CommonTreeItemII;
using engine::Value;
using engine::Vec2;

namespace {

// A row given a height also gets a width of 245. Without a height neither key is set, and the tree
// uses its own sizes.
Value row(const std::string& label, std::optional<double> height = {}) {
    Value r = Value::table();
    r.set("label", label);
    if (height) {
        r.set("width", 245);
        r.set("height", *height);
    }
    return r;
}

// Rows are labelled with the header's label and a number from 1, so the log entry "R a-1" means
// the first row of header a.
Value header(const std::string& label, int rows, std::optional<double> rowHeight = {}) {
    Value h = Value::table();
    h.set("label", label);
    Value items = Value::table();
    for (int i = 1; i <= rows; ++i)
        items.append(row(label + "-" + std::to_string(i), rowHeight));
    h.set("items", items);
    return h;
}

class CommonTreeTest : public testing_support::ConfigTest {
  protected:
    // innerH limits the height of an open header's list; rows beyond it have to be scrolled to.
    // Callbacks write into one log, marked H or R, so the order between header and row events can
    // be checked as well.
    std::shared_ptr<CommonTree> make(const Value& list, std::optional<double> innerH = {}) {
        auto tree =
            CommonTree::New(testing_support::windowPageHost(scene), engine::Size{80, 509}, innerH);
        tree->setTreeList(list);
        tree->setCallBack([this](const Value& r) { log.push_back("H " + r["label"].toText()); });
        tree->setSecondCallBack(
            [this](const Value& r) { log.push_back("R " + r["label"].toText()); });
        step(0.016);
        return tree;
    }
    // Taps the middle of the node's box.
    void tapOn(const engine::Node& node) {
        // The point is half the width across and 10 below the top. An open header's box also holds
        // its list, with the bar above it, so a point near the top still falls on the bar.
        const engine::Size size = node.getContentSize();
        engine::EventDispatcher::getInstance().tap(
            node.convertToWorldSpace({size.width / 2, size.height - 10}));
        step(0.016);
    }
    std::vector<std::string> log;
};

TEST_F(CommonTreeTest, OneHeaderOpenAtATimeAndTheLastRowRemembered) {
    Value list = Value::table();
    for (const char* label : {"a", "b", "c"})
        list.append(header(label, 3, 45));
    auto tree = make(list);
    CommonTreeItemI* one = tree->getTreeItemIByIndex(1);
    CommonTreeItemI* two = tree->getTreeItemIByIndex(2);
    tapOn(*one);
    EXPECT_TRUE(one->getSelect());
    // Opening a header selects its first row, so one tap gives two events, the header's first.
    EXPECT_EQ(log, (std::vector<std::string>{"H a", "R a-1"}));
    tapOn(*two);
    EXPECT_FALSE(one->getSelect());
    EXPECT_TRUE(two->getSelect());
    EXPECT_FALSE(one->getListView()->isVisible());
    // A row touch moves the row selection and is remembered across closing.
    log.clear();
    tapOn(*two->getTreeItemIIByIndex(3));
    EXPECT_EQ(log, (std::vector<std::string>{"R b-3"}));
    EXPECT_FALSE(two->getTreeItemIIByIndex(1)->getSelect());
    EXPECT_TRUE(two->getTreeItemIIByIndex(3)->getSelect());
    // Closing clears the mark on row 3, but the header remembers which row it was. The next
    // opening therefore reports b-3 and not b-1.
    tapOn(*two->getButton());
    EXPECT_FALSE(two->getSelect());
    EXPECT_FALSE(two->getTreeItemIIByIndex(3)->getSelect());
    log.clear();
    tapOn(*two->getButton());
    EXPECT_TRUE(two->getSelect());
    EXPECT_EQ(log, (std::vector<std::string>{"H b", "R b-3"}));
}

TEST_F(CommonTreeTest, HeaderGeometryFollowsOpening) {
    auto tree = make(Value::array({header("a", 2, 45)}));
    CommonTreeItemI* one = tree->getTreeItemIByIndex(1);
    // A closed header is as high as its bar alone, 68.
    EXPECT_EQ(one->getContentSize().height, 68);
    tree->autoSelected(1);
    // Open: the list (2 x 45) under the bar.
    EXPECT_EQ(one->getContentSize().height, 90 + 68);
    // The bar moves up by the height of the list, 2 x 45 = 90, to make room for the rows beneath
    // it.
    EXPECT_EQ(one->getButton()->getPositionY(), 90);
    EXPECT_EQ(one->getArrow()->getRotation(), 180);
    // Indexes start at 1; 0 and numbers past the last header give null.
    EXPECT_EQ(tree->getTreeItemIByIndex(2), nullptr);
    EXPECT_EQ(tree->getTreeItemIByIndex(0), nullptr);
    tree->autoSelected(5);  // nothing
    EXPECT_TRUE(one->getSelect());
}

TEST_F(CommonTreeTest, TreesOnOneScreenHearOnlyTheirOwnItems) {
    auto first = make(Value::array({header("a", 1)}));
    std::vector<std::string> other;
    auto second = CommonTree::New(testing_support::windowPageHost(scene));
    second->setTreeList(Value::array({header("z", 1)}));
    second->setCallBack([&](const Value& r) { other.push_back(r["label"].toText()); });
    first->autoSelected(1);
    EXPECT_EQ(log, (std::vector<std::string>{"H a", "R a-1"}));
    EXPECT_TRUE(other.empty());
    second->autoSelected(1);
    EXPECT_EQ(other, std::vector<std::string>{"z"});
    EXPECT_EQ(log.size(), 2u);
    // With the second tree gone, the first is selected twice more to show that its events do not
    // reach the removed tree's callback.
    second->DeleteMe();
    first->autoSelected(1);
    first->autoSelected(1);
    EXPECT_EQ(other.size(), 1u);
}

TEST_F(CommonTreeTest, TallRowListScrollsTheSelectedRowToTheMiddle) {
    // Ten rows of 50: 500 of rows in a list 200 high.
    auto tree = make(Value::array({header("a", 10, 50)}), 200);
    CommonTreeItemI* one = tree->getTreeItemIByIndex(1);
    tree->autoSelected(1);
    EXPECT_EQ(one->getListView()->getContentSize().height, 200);
    // The selected row's middle is brought to the middle of the list. Row 5 has its middle 4 x 50
    // + 25 = 225 above the bottom of the content, so the view's bottom goes to 225 - 100 = 125 of
    // the 500 - 200 = 300 that can scroll, or 58.33 percent from the top. Row 0 would need 475 -
    // 100 = 375 and row 9 would need -75, so they stop at 0 and 100.
    struct Case {
        int position;  // from 0
        double percent;
    } cases[] = {{0, 0}, {5, 100 - (225 - 100) / 300.0 * 100}, {9, 100}};
    for (const Case& c : cases) {
        // The header counts rows from 0 here, while the lookups by index count from 1.
        one->autoSelected(c.position);
        // 0.11 passes in two steps before the percentage is read, which leaves time for a scroll
        // that comes after the call.
        step(0.05);
        step(0.06);
        EXPECT_NEAR(one->getListView()->getScrolledPercentVertical(), c.percent, 0.01)
            << c.position;
    }
}

TEST_F(CommonTreeTest, NamesPositionsAndRedPoint) {
    Value list = Value::table();
    for (const char* label : {"a", "b", "c"})
        list.append(header(label, 2));
    Value named = header("d", 2);
    named.set("name", "dd");
    named.set("isShowRed", true);
    named.set("width", 270);
    named.set("height", 56);
    list.append(named);
    auto tree = make(list);
    // Items without a name are found by their number, headers and rows alike.
    EXPECT_EQ(tree->getTreeItemIByName(Value(3)), tree->getTreeItemIByIndex(3));
    EXPECT_EQ(tree->getTreeItemIIByName(Value(2), Value(2))->getData()["label"].toText(), "b-2");
    EXPECT_EQ(tree->getTreeItemIByName(Value("nobody")), nullptr);

    CommonTreeItemI* d = tree->getTreeItemIByName(Value("dd"));
    tree->autoSelectedByName(Value("dd"));
    tree->autoSelectedByName(Value("dd"));  // opening an open header opens it again
    EXPECT_TRUE(d->getSelect());
    ASSERT_NE(d->getRedPoint(), nullptr);
    EXPECT_TRUE(d->getRedPoint()->isVisible());
    // The dot stands 8 in from the right and the top of the bar: 270 - 8 = 262 and 56 - 8 = 48.
    EXPECT_EQ(d->getRedPoint()->getPosition(), Vec2(262, 48));
    EXPECT_EQ(d->getRedPoint()->getParent(), d->getButton());

    log.clear();
    // The header is opened first, which selects row 1 as usual, and only then is row 2 selected;
    // hence two row events.
    tree->selectedTreeByName(Value(1), Value(2));
    EXPECT_FALSE(d->getSelect());
    EXPECT_EQ(log, (std::vector<std::string>{"H a", "R a-1", "R a-2"}));
    // An unknown name changes nothing, so header a stays open.
    tree->autoSelectedByName(Value("nobody"));
    EXPECT_TRUE(tree->getTreeItemIByIndex(1)->getSelect());
}

TEST_F(CommonTreeTest, RowCount) {
    Value items = Value::array({row("x", 45)});
    // Value arrays count from 1, so this is the array's single row.
    items[1].set("number", 0);
    Value h = header("a", 0);
    h.set("items", items);
    auto tree = make(Value::array({h}));
    CommonTreeItemII* r = tree->getTreeItemIIByIndex(1, 1);
    // A count of 0 hides the label instead of showing a 0, both when the row is built and when the
    // count is set later.
    EXPECT_FALSE(r->getNumLabel()->isVisible());
    r->setNumLabelString(4);
    EXPECT_TRUE(r->getNumLabel()->isVisible());
    EXPECT_EQ(r->getNumLabel()->getString(), "4");
    // 37 in from the right edge of the 245 wide row, and at half its height of 45.
    EXPECT_EQ(r->getNumLabel()->getPosition(), Vec2(245 - 37, 22.5));
    r->setNumLabelString(0);
    EXPECT_FALSE(r->getNumLabel()->isVisible());

    auto empty = make(Value::array({header("none", 0)}));
    empty->getRootWnd()->setPosition(300, 0);  // beside the first tree, not over it
    empty->autoSelected(1);
    // A header without rows can still be opened; its list is then 0 high and it has no current
    // row.
    EXPECT_EQ(empty->getTreeItemIByIndex(1)->getListView()->getContentSize().height, 0);
    EXPECT_EQ(empty->getTreeItemIByIndex(1)->getCurItem(), nullptr);
}

// A row's icon "tr_" + id stands left of its text on the line at 22, in a sized row too.
TEST_F(CommonTreeTest, RowIconsStandBesideTheirText) {
    // Written before the tree is built so that the row can find it. Its width of 20 enters the
    // positions below.
    testing_support::writePng(writableDir() / "resource" / "common" / "tr_3.png", 20, 20);
    Value plain = row("plain");
    Value sized = row("sized", 60);
    for (Value* r : {&plain, &sized})
        r->set("icon_id", 3);
    Value h = header("a", 0);
    h.set("items", Value::array({plain, sized}));
    auto tree = make(Value::array({h}));
    for (int i = 1; i <= 2; ++i) {
        CommonTreeItemII* r = tree->getTreeItemIIByIndex(1, i);
        ASSERT_NE(r->getIcon(), nullptr) << i;
        EXPECT_NE(r->getIcon()->describe().find("tr_3"), std::string::npos)
            << r->getIcon()->describe();
        const double text = r->getNameLabel()->getContentSize().width;
        const double width = i == 1 ? CommonTreeItemII::WIDTH : 245;
        // Icon and text are centred as one block, and a row without a size of its own is shifted
        // 14 to the left. In the sized row a text 60 wide gives (245 - 80) / 2 = 82.5 for the icon
        // and 82.5 + 20 - 6 = 96.5 for the text.
        const double x = (width - (20 + text)) / 2 - (i == 1 ? 14 : 0);
        EXPECT_EQ(r->getIcon()->getPosition(), Vec2(x, 22)) << i;
        EXPECT_EQ(r->getNameLabel()->getPosition(), Vec2(x + 20 - 6, 22)) << i;
    }
}

// A screen may rebuild or drop its tree from inside its own callbacks.
TEST_F(CommonTreeTest, CallbacksMayRebuildTheTree) {
    auto tree = make(Value::array({header("a", 2), header("b", 2)}));
    int rebuilds = 0;
    tree->setSecondCallBack([&](const Value&) {
        // Only the first row event rebuilds, and it replaces the row that sent it while that row's
        // selection is still under way.
        if (rebuilds++ == 0) tree->setTreeList(Value::array({header("c", 2)}));
    });
    tree->autoSelected(2);  // by call: header b opens and selects its first row
    EXPECT_EQ(rebuilds, 1);
    ASSERT_NE(tree->getTreeItemIByIndex(1), nullptr);
    EXPECT_EQ(tree->getTreeItemIByIndex(1)->getData()["label"].toText(), "c");

    tree->setCallBack([&](const Value&) { tree->setTreeList(Value::array({header("d", 1, 45)})); });
    tree->setSecondCallBack({});
    // Header c is replaced by d during its own touch. Item pointers belong to the old tree content
    // after a rebuild, so the checks look items up again by index.
    tapOn(*tree->getTreeItemIByIndex(1));  // by touch: the header event rebuilds
    EXPECT_EQ(tree->getTreeItemIByIndex(1)->getData()["label"].toText(), "d");

    // Cleared first, or opening header d would rebuild the tree again.
    tree->setCallBack({});
    tree->autoSelected(1);
    tree->setSecondCallBack([&](const Value&) { tree->getTreeItemIByIndex(1)->setChildren({}); });
    // This pointer may be used after the tap, because the callback empties the header's rows but
    // keeps the header.
    CommonTreeItemI* open = tree->getTreeItemIByIndex(1);
    ASSERT_TRUE(open->getSelect());
    tapOn(*open->getTreeItemIIByIndex(1));  // by touch on a row: the row event drops the rows
    EXPECT_EQ(open->getTreeItemIIByIndex(1), nullptr);
    // Lets time run on after the rows are gone, so that work still pending for them would show up
    // inside this test.
    step(0.1);
}

}  // namespace
