/*
 * Checks the helpers that work on existing nodes: guarded operations, text wrapping, touch
 * handlers, opacity and filter walks, drawing aids, and keepAliveWith(), which ties an object's
 * life to its root node. Time moves only when a test steps frames, so repeats and delayed releases
 * are checked by counting frames. Touches go straight to the event dispatcher, at points converted
 * from the page that holds the widget. The last tests share a small Owner whose flag tells, after
 * the object is gone, that it was destroyed.
 */
#include "common/node_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "config/config_loader.h"
#include "engine/core/actions_interval.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/color_filter.h"
#include "engine/drawing/draw_node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "support/engine_fixture.h"
#include "support/frame_rate.h"
#include "support/screen_checks.h"
#include "support/screen_width.h"

using engine::Size;
using engine::Vec2;

namespace {

using testing_support::kFrame;

class NodeUtilsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The shipped design tables (the palettes) behind a fresh loader.
        base::LazyLoader::getInstance().reset();
        config::ConfigLoader::install();
        common::GlobalConstants::getInstance().reset();
    }
    void TearDown() override {
        testing_support::checkStandingScreens();
        base::LazyLoader::getInstance().reset();
        EngineTest::TearDown();
    }
    // A touchable widget of 100 x 100 at (100, 100) of a window's frame on the screen.
    std::shared_ptr<engine::Widget> touchableWidget() {
        auto widget = engine::Widget::create();
        widget->setContentSize(100, 100);
        widget->setPosition(100, 100);
        widget->setTouchEnabled(true);
        // Kept in the fixture because onPage() converts through it: a test has to call
        // touchableWidget() before it sends any touch.
        page = testing_support::windowPageHost(scene);
        page->addChild(widget);
        return widget;
    }
    // A point of that frame, where the screen shows it.
    engine::Vec2 onPage(engine::Vec2 point) const { return page->convertToWorldSpace(point); }
    engine::NodePtr page;
    static engine::EventDispatcher& touches() { return engine::EventDispatcher::getInstance(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            step(kFrame);
    }
};

TEST_F(NodeUtilsTest, GuardedOperationsSkipWhatIsGone) {
    auto only = engine::Node::create();  // one reference: the frame loop's
    // Drops only a reference beyond the first. At a count of 1 nothing happens, so the call can't
    // destroy the node; after the retain() below, 2 goes back to 1.
    common::doRelease(only);
    EXPECT_EQ(only->getReferenceCount(), 1);
    EXPECT_TRUE(engine::isLive(only));
    only->retain();
    common::doRelease(only);
    EXPECT_EQ(only->getReferenceCount(), 1);

    auto gone = engine::Node::create();
    gone->release();
    // Both calls leave a released node untouched, which is why it still reads as visible below.
    common::doSetVisible(gone, false);
    common::doRemoveFromParent(gone);
    common::doSetVisible(nullptr, false);
    EXPECT_TRUE(gone->isVisible());

    auto a = engine::Node::create();
    a->setPosition(10, 20);
    a->setContentSize(30, 5);
    auto b = engine::Node::create();
    b->setPosition(1, 1);
    common::appendToTarget(a, nullptr, 5);
    common::appendToTarget(nullptr, b, 5);
    EXPECT_EQ(b->getPosition(), Vec2(1, 1));
    // Places b after a's right edge: 10 + 30 + 5 = 45 across, and 20 - 2 = 18 up. The height of a
    // plays no part.
    common::appendToTarget(a, b, 5, -2);
    EXPECT_EQ(b->getPosition(), Vec2(45, 18));

    auto layout = engine::Layout::create();
    common::showLayoutRect(layout);
    EXPECT_EQ(layout->getBackGroundColorType(), engine::Layout::BackGroundColorType::SOLID);
    EXPECT_EQ(layout->getBackGroundColor(), (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(layout->getBackGroundColorOpacity(), 128);
}

TEST_F(NodeUtilsTest, MultiLineLabelTakesTheMaximumWidthAndWholeLines) {
    // Scaled labels too: the size reported is the size shown.
    for (const double size : {22.0, 20.0}) {
        SCOPED_TRACE(size);
        auto label = common::createLabel(size);
        std::string text;
        // Grows the text until it is just over 200 wide. Wrapped at 100 it then needs more than
        // two lines, and the check for 300 below makes sure that three are enough, whatever the
        // font's character width.
        while (base::displayedContentSize(*label).width <= 200) {
            text += "长";
            label->setString(text);
        }
        const Size oneLine = base::displayedContentSize(*label);
        ASSERT_LE(oneLine.width, 300);

        common::setTextMultiLine(label, text, 100);
        EXPECT_EQ(label->getString(), text);
        const Size wrapped = base::displayedContentSize(*label);
        EXPECT_EQ(wrapped.width, 100);
        EXPECT_EQ(wrapped.height, 3 * oneLine.height);
    }

    auto narrow = common::createLabel(22, {}, {}, {}, {}, "短");
    const Size before = base::displayedContentSize(*narrow);
    common::setTextMultiLine(narrow, "短短", 80);
    EXPECT_EQ(narrow->getString(), "短短");
    // The text fits within 80, so no fixed dimensions are set and the label stays free to grow
    // with its text.
    EXPECT_EQ(narrow->getDimensions(), Size(0, 0));
    EXPECT_GT(base::displayedContentSize(*narrow).width, before.width);
    // A null label is simply ignored; getting past this line is the check.
    common::setTextMultiLine(nullptr, "x", 10);
}

TEST_F(NodeUtilsTest, PressAndHoldRepeatsUntilTheTouchEndsOrIsCancelled) {
    auto widget = touchableWidget();
    int calls = 0;
    common::onPressListener(widget, [&] { ++calls; });
    // Any action will do here. Pressing stops whatever else runs on the widget, so an animation
    // must not share a node with this listener.
    widget->runAction(engine::DelayTime::create(10));

    touches().touchBegan(1, onPage({150, 150}));
    EXPECT_EQ(calls, 1);                                 // at once
    EXPECT_EQ(widget->getNumberOfRunningActions(), 1u);  // the other action was stopped
    // Twelve frames make up one interval of 0.2 s.
    frames(12);
    EXPECT_EQ(calls, 2);  // 0.2 s
    frames(12);
    EXPECT_EQ(calls, 3);
    // A small move neither stops the repeat nor shifts its beat: the next call still comes after
    // twelve frames.
    touches().touchMoved(1, onPage({160, 160}));
    frames(12);
    EXPECT_EQ(calls, 4);
    touches().touchEnded(1, onPage({150, 150}));
    // Sixty frames are a full second, time for five more calls if the repeat were still running.
    frames(60);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(widget->getNumberOfRunningActions(), 0u);

    // Lifted outside: cancelled, which stops the repeat the same way.
    touches().touchBegan(2, onPage({150, 150}));
    EXPECT_EQ(calls, 5);
    touches().touchMoved(2, onPage({400, 400}));
    touches().touchEnded(2, onPage({400, 400}));
    // The one call counted since the second press is the immediate one; none may follow.
    frames(60);
    EXPECT_EQ(calls, 5);
}

TEST_F(NodeUtilsTest, TouchEndedAndLifeHooks) {
    auto widget = touchableWidget();
    std::vector<engine::Widget*> ended;
    common::handleTouchEnded(widget, [&](engine::Widget* w) { ended.push_back(w); });
    touches().touchBegan(1, onPage({150, 150}));
    EXPECT_TRUE(ended.empty());
    touches().touchEnded(1, onPage({150, 150}));
    EXPECT_EQ(ended, std::vector<engine::Widget*>{widget.get()});

    std::vector<std::string> events;
    auto node = engine::Node::create();
    common::registerRemmovePointer(
        node, [&] { events.push_back("enter"); }, [&] { events.push_back("exit"); });
    scene->addChild(node);
    // The exit hook runs within this call, as no frame is stepped before the events are compared.
    node->removeFromParent();
    auto exitOnly = engine::Node::create();
    // The enter hook may be null.
    common::registerRemmovePointer(exitOnly, nullptr, [&] { events.push_back("exit2"); });
    scene->addChild(exitOnly);
    exitOnly->removeFromParent();
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit", "exit2"}));
}

TEST_F(NodeUtilsTest, OpacityReachesWidgetsUnderPlainNodes) {
    auto root = engine::Layout::create();
    auto plain = engine::Node::create();
    auto deep = engine::Widget::create();
    auto leaf = engine::Node::create();
    root->addChild(plain);
    plain->addChild(deep);
    deep->addChild(leaf);
    // The walk passes through plain nodes to reach the widgets below, but sets the flag on widgets
    // alone. That is why plain and leaf stay off while deep is switched on.
    common::setOpacityEnabled(root, true);
    EXPECT_TRUE(root->isCascadeOpacityEnabled());
    EXPECT_FALSE(plain->isCascadeOpacityEnabled());
    EXPECT_TRUE(deep->isCascadeOpacityEnabled());
    EXPECT_FALSE(leaf->isCascadeOpacityEnabled());
    common::setOpacityEnabled(root, false);
    EXPECT_FALSE(deep->isCascadeOpacityEnabled());
}

TEST_F(NodeUtilsTest, FiltersCoverTheSubtreeAndComeOff) {
    auto node = engine::Node::create();
    auto child = engine::Node::create();
    node->addChild(child);
    // True puts the filter on and false takes it off. The check reads the child, since the filter
    // has to reach nodes below the one passed in.
    common::setChildUnEnabled(true, node);
    EXPECT_EQ(engine::describeFilter(*child), "grey");
    common::setChildUnEnabled(false, node);
    EXPECT_EQ(engine::describeFilter(*child), "");
    common::setChildRes(true, node);
    EXPECT_EQ(engine::describeFilter(*node), "red");
    // Turns a palette index into the #rrggbb form that rich text uses for its font colour.
    EXPECT_EQ(common::tranformC3bTostr(142), "#eb6c6c");
}

TEST_F(NodeUtilsTest, DrawingAids) {
    // The corners start at (x, y) and go up first: 1 + 10 = 11 and 2 + 20 = 22 give the far sides.
    // The fill is fully transparent and the border half-transparent red.
    auto rect = common::drawRect(scene, engine::Rect(1, 2, 10, 20), 3);
    const auto& p = rect->getPrimitives().at(0);
    EXPECT_EQ(p.points, (std::vector<Vec2>{{1, 2}, {1, 22}, {11, 22}, {11, 2}}));
    EXPECT_EQ(p.fillColor, (engine::Color4F{0, 0, 0, 0}));
    EXPECT_EQ(p.borderColor, (engine::Color4F{1, 0, 0, 0.5}));
    EXPECT_EQ(p.borderWidth, 3);
    EXPECT_EQ(rect->getParent(), scene.get());

    // Cell (1, 0) blocked, (2, 0) translucent.
    base::FeatureLinks::fill("Astar.isBlock", [](const std::vector<engine::Value>& a) {
        return engine::Value(a.at(0).toInt() == 1 && a.at(1).toInt() == 0);
    });
    base::FeatureLinks::fill("Astar.isAlpha", [](const std::vector<engine::Value>& a) {
        return engine::Value(a.at(0).toInt() == 2 && a.at(1).toInt() == 0);
    });
    // A null parent is allowed: the squares are returned without being attached.
    const auto grid = common::drawGrid(nullptr, 100);
    // Columns 0..38 (3840 / 100 = 38.4), rows 0..7 (720 / 100 = 7.2), column by column.
    ASSERT_EQ(grid.size(), 39u * 8u);
    // A column holds 8 squares, so cell (2, 0) is at index 16.
    const auto square = [&](int c, int r) { return grid.at(c * 8 + r)->getPrimitives().at(0); };
    EXPECT_EQ(square(0, 1).points.at(0), Vec2(0, 100));
    EXPECT_EQ(square(0, 0).fillColor.a, 0);
    // The colour parts are 219 / 255 here and 250 / 255 below, compared exactly.
    EXPECT_EQ(square(1, 0).fillColor.g, 0.8588235294117647);  // blocked: filled green
    EXPECT_EQ(square(2, 0).fillColor.r, 0.9803921568627451);  // translucent: filled red
    // Cells at the far edges are drawn whole, so the last corner is (39 x 100, 8 x 100), beyond
    // the 3840 x 720 map.
    EXPECT_EQ(square(38, 7).points.at(2), Vec2(3900, 800));
}

}  // namespace

// ---- the owner of a node tree

namespace {

using Flag = std::shared_ptr<bool>;

// An owner that takes its own root down from one of its methods, as cells' DeleteMe do. Its
// flag outlives it, whenever it goes.
struct Owner {
    engine::NodePtr root = engine::Node::create();
    // Shared, so a test can copy it first and read it once the owner is destroyed.
    Flag gone = std::make_shared<bool>(false);
    ~Owner() { *gone = true; }
    void takeDown() {
        // Leaving the parent may give up the root's hold on this object. If that destroyed it at
        // once, the next line would read a member of a dead object, so the release has to wait.
        root->removeFromParent();
        root->setName("still here");  // the owner must outlive this call
    }
};

std::shared_ptr<Owner> makeOwner() {
    auto owner = std::make_shared<Owner>();
    // From here the owner holds the root and the root holds the owner. Reference counts alone
    // would never end such a circle; it ends when the root leaves its tree, is bound to another
    // owner or goes in a reset.
    common::keepAliveWith(owner->root, owner);
    return owner;
}

TEST_F(NodeUtilsTest, ARootMadeBeforeItsParentWaitsAndAMoveKeepsItsOwner) {
    auto mine = makeOwner();
    const Flag gone = mine->gone;
    const engine::NodePtr root = mine->root;
    frames(3);
    ASSERT_TRUE(engine::isLive(root)) << "made without a parent: the root waits for one";
    scene->addChild(root);
    mine.reset();
    frames(1);
    ASSERT_FALSE(*gone) << "the root holds its owner";
    EXPECT_EQ(root->getReferenceCount(), 1) << "only the parent holds it now";

    auto other = engine::Node::create();
    scene->addChild(other);
    // Changes the parent without the effect of a removal, which would let the owner go.
    common::moveToParent(root, other);
    // At this point root is already below other, so the call would close a loop in the tree. It is
    // refused and the parents stay as they were.
    common::moveToParent(other, root);  // refused: it would hold itself
    frames(1);
    EXPECT_EQ(root->getParent(), other.get());
    EXPECT_FALSE(*gone) << "a move keeps it";
}

TEST_F(NodeUtilsTest, AnOwnerGoesWithItsRootAndMayTakeItDownItself) {
    auto mine = makeOwner();
    const Flag gone = mine->gone;
    const engine::NodePtr root = mine->root;
    scene->addChild(root);
    // A weak pointer reaches the owner without keeping it alive, so the root is its only holder
    // after the reset.
    const std::weak_ptr<Owner> weak = mine;
    mine.reset();
    frames(1);
    ASSERT_FALSE(*gone);
    // The pointer from lock() lasts until this statement ends, so by the next line the test holds
    // nothing that could keep the owner.
    weak.lock()->takeDown();
    EXPECT_FALSE(engine::isLive(root));
    EXPECT_TRUE(*gone);
    EXPECT_EQ(root->getName(), "still here") << "the call ran to its end";
}

TEST_F(NodeUtilsTest, AnOwnerDroppedBeforeItsRootHadAParentTakesTheTreeAlong) {
    auto owner = makeOwner();
    const Flag gone = owner->gone;
    const engine::NodePtr root = owner->root;
    const engine::NodePtr child = engine::Node::create();
    root->addChild(child);
    frames(1);
    // Drops the test's pointer while the root has never had a parent. There is no removal to wait
    // for, so the frames that follow have to notice it and free the whole tree.
    owner.reset();
    EXPECT_FALSE(*gone) << "the root still holds it";
    frames(3);
    EXPECT_TRUE(*gone);
    EXPECT_FALSE(engine::isLive(root));
    EXPECT_FALSE(engine::isLive(child));

    // The counterpart: without a parent too, but the test keeps its pointer, so even five frames
    // leave the root alive.
    auto waiting = makeOwner();
    frames(5);
    EXPECT_TRUE(engine::isLive(waiting->root)) << "its owner still holds it";
}

TEST_F(NodeUtilsTest, BindingAgainReplacesTheOwnerAndAResetLetsItGo) {
    auto first = makeOwner();
    const Flag firstGone = first->gone;
    const engine::NodePtr root = first->root;
    scene->addChild(root);
    auto second = std::make_shared<Owner>();
    const Flag secondGone = second->gone;
    // Binding a second owner takes the place of the first. The result is kept as a weak pointer so
    // that the test does not hold the holder itself.
    const engine::NodeWeak holder = common::keepAliveWith(root, second);
    // Binding the same owner again must return the existing holder and not add another.
    EXPECT_EQ(common::keepAliveWith(root, second), holder.lock()) << "one holder per root";
    first.reset();
    second.reset();
    // The first owner goes during this frame even though its root is still on the scene, since the
    // root now keeps the second one.
    frames(1);
    EXPECT_TRUE(*firstGone) << "replaced";
    EXPECT_FALSE(*secondGone);

    auto held = makeOwner();
    const Flag heldGone = held->gone;
    held.reset();
    // Covers both states at once: the second owner's root is on the scene, while the root of held
    // never had a parent.
    director().reset();
    EXPECT_TRUE(*secondGone && *heldGone) << "a reset drops every node and so every owner";
}

}  // namespace
