#include "support/cover_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
