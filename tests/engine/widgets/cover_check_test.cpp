#include "support/cover_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/sized_at.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "support/engine_fixture.h"

namespace {

using engine::Vec2;

class CoverCheckTest : public testing_support::EngineTest {
  protected:
    // The calls that sized the nodes are noted while the screen checks run.
    void SetUp() override {
        EngineTest::SetUp();
        engine::SizedAt::setOn(true);
    }
    void TearDown() override {
        testing_support::setOpenedWindows(nullptr);
        engine::SizedAt::setOn(false);
        EngineTest::TearDown();
    }
    // A touchable widget with a callback: a control a player may touch.
    engine::WidgetPtr control(const engine::NodePtr& parent, const char* name, engine::Size size,
                              Vec2 at) {
        auto w = engine::Widget::create();
        w->setName(name);
        w->setContentSize(size);
        w->setPosition(at);
        w->setTouchEnabled(true);
        w->addTouchEventListener([this](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED) ++taps;
        });
        parent->addChild(w);
        return w;
    }
    int taps = 0;
};

// A control whose middle another node covers, which keeps the touch, fails, naming both; the
// cover case fires nothing. A node over it that lets the touch through, a node inside it, a
// control switched off or hidden, and a control under a window opened over the whole screen
// (its dim layer) pass.
TEST_F(CoverCheckTest, AControlWhoseMiddleAnotherNodeKeepsFails) {
    struct Case {
        const char* name;
        const char* over;  // "button", "passing", "child", "dim", "none"
        bool switchedOff = false;
        bool fails = false;
    };
    const Case cases[] = {
        {"a later button over its middle", "button", false, true},
        {"a node over it that lets the touch through", "passing", false, false},
        {"a button inside it", "child", false, false},
        {"a popup's dim layer over the screen, its panel over the control", "dim", false, false},
        {"switched off under the button", "button", true, false},
        {"a copy of it stacked exactly over it", "copy", false, false},
        {"drawn behind its panel, its end out beside it", "behind", false, false},
        {"drawn behind its panel, a button over its end", "behind_covered", false, true},
        {"drawn behind a bare touch area that holds it", "behind_bare", false, true},
        {"a row of a list across the screen's width over it", "list", false, true},
        {"nothing over it", "none", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = engine::Layout::create();
        root->setContentSize({1280, 720});
        root->setAnchorPoint({0, 0});
        scene->addChild(root);
        const std::string over = c.over;
        engine::NodePtr holder = root;
        const bool behind = over.rfind("behind", 0) == 0;
        if (behind) {
            // A panel at the tab's left, the tab hanging 30 out of its right edge, under it; a
            // bare touch area draws nothing, so all of the tab shows through it.
            auto panel = engine::Layout::create();
            panel->setName("panel");
            panel->setContentSize({400, 300});
            panel->setAnchorPoint({0, 0});
            panel->setPosition(800, 400);
            panel->setTouchEnabled(true);
            panel->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType) {});
            if (over != "behind_bare")
                panel->setBackGroundColorType(engine::Layout::BackGroundColorType::SOLID);
            root->addChild(panel);
            holder = panel;
        }
        auto tab = control(holder, "tab", {110, 48}, {1167, 551});
        if (holder != root) {
            tab->setPosition(400 - 55 + 30, 151);
            holder->reorderChild(tab, -1);
        }
        if (over == "copy") control(root, "tab", {110, 48}, {1167, 551});
        if (over == "behind_covered") control(root, "leave", {80, 80}, {1215, 551});
        if (over == "button" || over == "passing") {
            auto leave = control(root, "leave", {80, 80}, {1180, 560});
            if (over == "passing") leave->setSwallowTouches(false);
        } else if (over == "list") {
            // A list as wide as the screen, drawn after the tab: its content reaches from edge
            // to edge, yet it is no window over the screen.
            auto list = engine::ScrollView::create();
            list->setContentSize({1280, 120});
            list->setInnerContainerSize({1280, 120});
            list->setAnchorPoint({0, 0});
            list->setPosition(0, 500);
            root->addChild(list);
            control(list, "row", {200, 100}, {1167, 60});
        } else if (over == "child") {
            control(tab, "badge", {30, 30}, {55, 24});
        } else if (over == "dim") {
            auto dim = engine::Layout::create();
            dim->setContentSize({1280, 720});
            dim->setAnchorPoint({0, 0});
            dim->setTouchEnabled(true);
            root->addChild(dim);
            control(dim, "panel_button", {200, 100}, {1167, 551});
        }
        if (c.switchedOff) tab->setEnabled(false);
        const std::vector<std::string> faults = testing_support::coveredControls();
        if (c.fails) {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_NE(faults[0].find("/tab(Widget)"), std::string::npos) << faults[0];
            const char* taker = over == "behind_bare" ? "panel(Layout) (sized at "
                                : over == "list"      ? "row(Widget) (sized at "
                                                      : "leave(Widget) (sized at ";
            EXPECT_NE(faults[0].find(taker), std::string::npos) << faults[0];
            EXPECT_NE(faults[0].find("cover_check_test.cpp"), std::string::npos) << faults[0];
        } else {
            EXPECT_TRUE(faults.empty()) << faults.front();
        }
        EXPECT_EQ(taps, 0);
        EXPECT_FALSE(engine::EventDispatcher::getInstance().isTouchInProgress(0));
        root->removeFromParent();
    }
}

// A control is judged at the centre of what shows of it: the part its clipping list or the
// screen cuts away is not looked at, and a control of which nothing shows is not judged. One
// left at 0 x 0 (its picture missing) is judged as a fingertip hung from its point as its anchor
// says.
TEST_F(CoverCheckTest, AControlIsJudgedWhereItShows) {
    struct Case {
        const char* name;
        Vec2 at;            // the control's centre in its 300 x 100 clipping strip at (900, 300)
        engine::Size size;  // the control's
        bool fails = false;
        Vec2 overAt{950, 350};  // the centre of a 100 x 100 button over it
        Vec2 anchor{0.5, 0.5};  // the control's
    };
    // The button stands over the strip's left end, (900, 300) to (1000, 400), unless moved.
    const Case cases[] = {
        {"half cut by the strip, the shown half clear", {260, 50}, {160, 60}, false},
        {"half cut by the strip, the shown half covered", {40, 50}, {160, 60}, true},
        {"wholly cut away", {-200, 50}, {160, 60}, false},
        {"at 0 x 0, its point covered", {50, 50}, {0, 0}, true},
        {"at 0 x 0, its point clear", {250, 50}, {0, 0}, false},
        // A close button hung from its right end, a side button beginning 5 left of that end.
        {"at 0 x 0 hung from its right end, a button beside it",
         {150, 50},
         {0, 0},
         false,
         {1095, 350},
         {1, 0.5}},
        {"at 0 x 0 hung from its right end, a button over its left",
         {150, 50},
         {0, 0},
         true,
         {1010, 350},
         {1, 0.5}},
        {"past the screen's right edge, the shown part covered",
         {420, 50},
         {180, 60},
         true,
         {1250, 350}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto strip = engine::Layout::create();
        strip->setContentSize({300, 100});
        strip->setAnchorPoint({0, 0});
        strip->setPosition(900, 300);
        strip->setClippingEnabled(true);
        scene->addChild(strip);
        if (c.at.x > 300) strip->setClippingEnabled(false);  // the screen cuts it instead
        control(strip, "cell", c.size, c.at)->setAnchorPoint(c.anchor);
        control(scene, "over", {100, 100}, c.overAt);
        const std::vector<std::string> faults = testing_support::coveredControls();
        if (c.fails) {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_NE(faults[0].find("cell(Widget)"), std::string::npos) << faults[0];
        } else {
            EXPECT_TRUE(faults.empty()) << faults.front();
        }
        strip->removeFromParent();
        scene->getChildByName("over")->removeFromParent();
    }
}

// What a finger meets is judged, whatever it is and wherever it hangs: a plain node that claims
// and keeps the touch, a bar as wide as the screen inside a window, a bar of a layer above, one
// as tall as the screen hung straight on it, a control under a repeating countdown (at its
// resting place), and a control whose uncovered part holds no fingertip fail; a window the client
// opened across the screen from a layer above, the ground such a window draws first, a listener
// that lets the touch through, a control on its way in and a part that holds a fingertip pass.
TEST_F(CoverCheckTest, WhatAFingerMeetsIsJudged) {
    struct Case {
        const char* name;
        const char* over;
        const char* taker = nullptr;  // the node the fault names, when it fails
    };
    const Case cases[] = {
        {"a plain node that keeps the touch over it", "plain", "catcher(Node)"},
        {"a plain node whose listener lets the touch through", "plain_passing"},
        {"a bar as wide as the screen inside its window, over it", "wide_bar", "bar(Widget)"},
        {"a bar of the layer above over it", "upper_bar", "bar(Widget)"},
        {"a window of the layer above across the screen's height", "upper_window"},
        {"a bar as tall as the screen hung straight on the layer above", "upper_tall_bar",
         "drawer(Layout)"},
        {"the ground its window draws first, under a list of the window", "own_ground"},
        {"a countdown ticking on its holder, a button over it", "ticking", "over(Widget)"},
        {"its holder on its way in, a button over it", "moving"},
        {"its centre clear, 35 of its 60 clear beside a button", "narrow", "over(Widget)"},
        {"its centre clear, 45 of its 60 clear beside a button", "roomy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string over = c.over;
        // Two layers as the view manager makes them, the screen's size.
        auto lower = engine::Node::create();
        auto upper = engine::Node::create();
        lower->setName("ui_layer");
        upper->setName("top_layer");
        for (const auto& layer : {lower, upper}) {
            layer->setContentSize({1280, 720});
            layer->setIgnoreAnchorPointForPosition(true);
            scene->addChild(layer);
        }
        // The control's window, the screen's size, on the lower layer.
        auto window = engine::Layout::create();
        window->setContentSize({1280, 720});
        window->setAnchorPoint({0, 0});
        lower->addChild(window);
        engine::NodePtr holder = window;
        if (over == "ticking" || over == "moving") {
            holder = engine::Node::create();
            window->addChild(holder);
            if (over == "ticking") {
                holder->runAction(engine::RepeatForever::create(engine::Sequence::create(
                    {engine::DelayTime::create(1), engine::CallFunc::create([] {})})));
            } else {
                holder->runAction(engine::MoveBy::create(1, {0, 0}));
            }
        }
        const bool narrow = over == "narrow" || over == "roomy";
        auto tab = control(holder, "tab", narrow ? engine::Size{60, 48} : engine::Size{100, 100},
                           {600, 400});
        if (over == "plain" || over == "plain_passing") {
            auto catcher = engine::Node::create();
            catcher->setName("catcher");
            catcher->setContentSize({120, 120});
            catcher->setPosition(540, 340);
            window->addChild(catcher);
            auto listener = engine::EventListenerTouchOneByOne::create();
            listener->onTouchBegan = [](engine::Touch&, engine::Event&) { return true; };
            listener->setSwallowTouches(over == "plain");
            engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(
                listener, catcher.get());
        } else if (over == "wide_bar") {
            control(window, "bar", {1280, 60}, {640, 400});
        } else if (over == "upper_bar") {
            control(upper, "bar", {300, 60}, {600, 400});
        } else if (over == "upper_window" || over == "upper_tall_bar") {
            auto drawer = engine::Layout::create();
            drawer->setName("drawer");
            drawer->setContentSize({400, 720});
            drawer->setAnchorPoint({0, 0});
            drawer->setPosition(450, 0);
            drawer->setTouchEnabled(true);
            upper->addChild(drawer);
            // Only the window the client opened is one; the bar is hung there by hand.
            if (over == "upper_window") {
                testing_support::setOpenedWindows(
                    [drawer = drawer.get()](const engine::Node& n) { return &n == drawer; });
            }
        } else if (over == "own_ground") {
            // The control is the window's ground, drawn first and as large as the window: a
            // page of the window lies over it.
            testing_support::setOpenedWindows(
                [window = window.get()](const engine::Node& n) { return &n == window; });
            window->reorderChild(tab, -1);
            tab->setContentSize({1280, 720});
            tab->setPosition(640, 360);
            control(window, "page", {400, 300}, {600, 400});
        } else if (over == "ticking" || over == "moving") {
            control(window, "over", {100, 100}, {600, 400});
        } else {
            // The tab spans 570 to 630; the button ends 35 or 45 short of its right end.
            const double right = over == "narrow" ? 595 : 585;
            control(window, "over", {right - 540, 80}, {(540 + right) / 2, 400});
        }
        const std::vector<std::string> faults = testing_support::coveredControls();
        if (c.taker != nullptr) {
            EXPECT_EQ(faults.size(), 1u);
            for (const std::string& fault : faults) {
                EXPECT_NE(fault.find("/tab(Widget)"), std::string::npos) << fault;
                EXPECT_NE(fault.find(std::string(c.taker) + " (sized at "), std::string::npos)
                    << fault;
            }
        } else {
            EXPECT_TRUE(faults.empty()) << faults.front();
        }
        EXPECT_EQ(taps, 0);
        EXPECT_FALSE(engine::EventDispatcher::getInstance().isTouchInProgress(0));
        (void)tab;
        testing_support::setOpenedWindows(nullptr);
        lower->removeFromParent();
        upper->removeFromParent();
    }
}

}  // namespace
