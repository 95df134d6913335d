/*
 * Builds layouts in memory and checks, to the exact number, where they put their children, how
 * they draw and describe a background, and which touches they let through. Positions and sizes are
 * compared as text, so a failure prints both values readably. Linear cases go through one shared
 * table check, which adds the children, attaches their parameters, forces a layout and compares.
 * Other tests force the layout by hand, step a frame or add the layout to the scene, since the
 * moment of placing is itself under test. Coordinates have y growing upwards, so stacking from the
 * top means y falls.
 */
#include "engine/widgets/layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite_frame.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/widget_text.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;
using engine::Layout;
using engine::LinearLayoutParameter;
using engine::Margin;
using engine::Node;
using engine::RelativeLayoutParameter;
using engine::Size;
using engine::Vec2;
using engine::Widget;
using Gravity = LinearLayoutParameter::LinearGravity;
using Align = RelativeLayoutParameter::RelativeAlign;

namespace {

using widget_testing::text;

// Makes a plain node, not a widget, which shows that a layout can place nodes that carry no layout
// parameter of their own. The anchor is passed each time because the expected positions depend on
// it.
engine::NodePtr box(double w, double h, Vec2 anchor) {
    auto node = Node::create();
    node->setContentSize(w, h);
    node->setAnchorPoint(anchor);
    return node;
}

class LayoutTest : public testing_support::EngineTest {
  protected:
};

// One row of a linear layout table. Margins read left, top, right, bottom. The expected value is
// where the anchor point lands, not a corner: a 50 wide child with anchor 0.5 and left margin 10
// is expected at x 35.
struct LinearCase {
    Size size;
    Vec2 anchor;
    Margin margin;
    Gravity gravity;
    bool withParameter;
    Vec2 expected;
};

// Adds the cases as children of a laid-out layout and checks where each one landed.
void checkLinear(Layout& layout, const std::vector<LinearCase>& cases) {
    // Kept in the order of the cases, so the same index finds a child and its expected position.
    std::vector<engine::NodePtr> children;
    for (const auto& c : cases) {
        auto child = box(c.size.width, c.size.height, c.anchor);
        layout.addChild(child);
        // The parameter is set after addChild, because a layout refuses one for a node that is not
        // its child. Without a parameter the row's margin and gravity are not used.
        if (c.withParameter) {
            layout.setLayoutParameter(child, LinearLayoutParameter::create(c.margin, c.gravity));
        }
        children.push_back(child);
    }
    // These layouts are in no scene and no frame is stepped, so nothing would be placed without
    // this call.
    layout.forceDoLayout();
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(text(children[i]->getPosition()), text(cases[i].expected)) << "child " << i;
    }
}

TEST_F(LayoutTest, BackgroundColourAndImage) {
    auto layout = Layout::create();
    layout->setContentSize(200, 100);
    EXPECT_EQ(text(layout->getAnchorPoint()), "(0, 0)");
    EXPECT_EQ(layout->describe(), "");

    layout->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    layout->setBackGroundColor({10, 20, 30});
    layout->setBackGroundColorOpacity(128);
    EXPECT_EQ(layout->describe(), "bg=solid(10,20,30,128)");
    layout->setBackGroundColorType(Layout::BackGroundColorType::GRADIENT);
    layout->setBackGroundColor({1, 2, 3}, {4, 5, 6});
    // The opacity of 128 set for the solid colour carries over to the gradient.
    EXPECT_EQ(layout->describe(), "bg=gradient(1,2,3->4,5,6,128)");
    // With the type back at NONE the colour drops out of the description, so the image can be
    // checked alone below.
    layout->setBackGroundColorType(Layout::BackGroundColorType::NONE);

    // The image covers the layout and follows its size; nine-slice keeps the insets.
    layout->setBackGroundImageScale9Enabled(true);
    // In the 30x20 picture this centre part leaves a border of 5 on each side.
    layout->setBackGroundImageCapInsets({5, 5, 20, 10});
    layout->setBackGroundImage("images/panel_rgb_30x20.png");
    ASSERT_TRUE(layout->hasBackGroundImage());
    EXPECT_EQ(text(layout->getBackGroundImageTextureSize()), "30x20");
    auto* renderer = layout->getBackGroundImageRenderer();
    EXPECT_EQ(text(renderer->getPreferredSize()), "200x100");
    EXPECT_TRUE(renderer->isScale9Enabled());
    EXPECT_EQ(renderer->getCapInsets(), (engine::Rect{5, 5, 20, 10}));
    // The same renderer pointer is read again after the resize: the layout resizes its renderer
    // without a new setBackGroundImage call.
    layout->setContentSize(250, 120);
    EXPECT_EQ(text(renderer->getPreferredSize()), "250x120");
    EXPECT_EQ(layout->describe(), "image=images/panel_rgb_30x20.png");
    EXPECT_EQ(layout->getChildrenCount(), 0u);  // the renderer is no child

    // The atlas has to be loaded before btn_ok.png can be found as a frame name.
    ASSERT_TRUE(
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("images/ui_atlas.json"));
    // The old insets reach to x 25 and y 15, beyond the 20x10 frame set next, so they are emptied
    // first.
    layout->setBackGroundImageCapInsets({});
    layout->setBackGroundImage("btn_ok.png", engine::TextureResType::PLIST);
    EXPECT_EQ(text(layout->getBackGroundImageTextureSize()), "20x10");

    layout->removeBackGroundImage();
    EXPECT_EQ(layout->getBackGroundImageRenderer(), nullptr);
    EXPECT_EQ(layout->describe(), "");
}

TEST_F(LayoutTest, MissingBackgroundImageIsLoggedAndNamed) {
    testing_support::LogCapture log;
    auto layout = Layout::create();
    layout->setContentSize(50, 50);
    layout->setBackGroundImage("images/none.png");
    EXPECT_FALSE(layout->hasBackGroundImage());
    EXPECT_EQ(text(layout->getBackGroundImageTextureSize()), "0x0");
    EXPECT_EQ(layout->describe(), "image=images/none.png (missing)");
    // Asking for the size and the description after the failed load adds no further error.
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(LayoutTest, ClippingKeepsTouchesOffChildrenOutsideItsBox) {
    auto layout = Layout::create();
    layout->setPosition(100, 100);
    layout->setContentSize(100, 100);
    layout->setClippingEnabled(true);
    scene->addChild(layout);

    int outsideTouches = 0, insideTouches = 0;
    const auto makeChild = [&](Vec2 at, int& counter) {
        auto child = Widget::create();
        child->setContentSize(40, 40);
        child->setPosition(at);
        child->setTouchEnabled(true);
        // Counts each event whatever its type, so one tap on a child adds 2.
        child->addTouchEventListener([&counter](Widget*, Widget::TouchEventType) { ++counter; });
        layout->addChild(child);
    };
    makeChild({150, 50}, outsideTouches);  // world (250, 150): right of the layout
    makeChild({50, 50}, insideTouches);

    auto& touches = engine::EventDispatcher::getInstance();
    touches.tap({250, 150});
    touches.tap({150, 150});
    EXPECT_EQ(outsideTouches, 0);
    EXPECT_EQ(insideTouches, 2);
    EXPECT_EQ(layout->describe(), "clip");

    layout->setClippingEnabled(false);
    // The same tap now reaches the child, so it was the clipping that held it back before.
    touches.tap({250, 150});
    EXPECT_EQ(outsideTouches, 2);
}

TEST_F(LayoutTest, VerticalLayoutStacksChildrenFromTheTopWithMarginsAndGravity) {
    auto layout = Layout::create();
    layout->setContentSize(200, 300);
    layout->setLayoutType(Layout::Type::VERTICAL);
    // Each child starts where the one above ended. The first has its centre at 300 - 5 - 10 = 285
    // and its bottom at 275; its bottom margin of 3 leaves 272, so the second, 10 high with its
    // anchor at the bottom, sits at 262. The third hangs from its top edge at 262 - 2 = 260, with
    // x at 200 - 7 - 60 = 133.
    checkLinear(
        *layout,
        {
            {{50, 20}, {0.5, 0.5}, {10, 5, 0, 3}, Gravity::LEFT, true, {35, 285}},
            // no parameter: flush left, right under the bottom margin above
            {{40, 10}, {0, 0}, {}, Gravity::NONE, false, {0, 262}},
            {{60, 30}, {0, 1}, {0, 2, 7, 0}, Gravity::RIGHT, true, {133, 260}},
            // centred: the horizontal margins do not count
            {{20, 20}, {0.5, 0.5}, {9, 0, 9, 0}, Gravity::CENTER_HORIZONTAL, true, {100, 220}},
        });
    EXPECT_EQ(layout->describe(), "layout=vertical");
}

TEST_F(LayoutTest, HorizontalLayoutLinesChildrenUpFromTheLeftWithMarginsAndGravity) {
    auto layout = Layout::create();
    layout->setContentSize(300, 100);
    layout->setLayoutType(Layout::Type::HORIZONTAL);
    // The first child ends at x 60 and its right margin moves the next start to 62; the second
    // adds its left margin of 3 and half its width, giving 85. Gravity sets the height: BOTTOM
    // gives 4 + 5 = 9, CENTER_VERTICAL gives (100 - 30) / 2 = 35, and NONE hangs the child from
    // the top.
    checkLinear(*layout, {
                             {{50, 20}, {0.5, 0.5}, {10, 5, 2, 0}, Gravity::NONE, true, {35, 85}},
                             {{40, 10}, {0.5, 0.5}, {3, 0, 0, 4}, Gravity::BOTTOM, true, {85, 9}},
                             {{20, 30}, {0, 0}, {}, Gravity::CENTER_VERTICAL, true, {105, 35}},
                         });
}

TEST_F(LayoutTest, RelativeLayoutAlignsToTheParentAndToNamedSiblings) {
    testing_support::LogCapture log;
    auto layout = Layout::create();
    layout->setContentSize(200, 100);
    layout->setLayoutType(Layout::Type::RELATIVE);

    // Added before the sibling it hangs from: it waits for it.
    auto below = box(20, 10, {0, 0});
    auto anchorChild = box(40, 20, {0.5, 0.5});
    auto centred = box(10, 10, {0.5, 0.5});
    auto lost = box(10, 10, {0, 0});
    // A position other than the origin, so that a child left alone can be told from one placed at
    // (0, 0).
    lost->setPosition(7, 8);
    for (const auto& c : {below, anchorChild, centred, lost})
        layout->addChild(c);

    auto belowParam =
        RelativeLayoutParameter::create({0, 2, 0, 0}, Align::LOCATION_BELOW_RIGHTALIGN);
    // This matches the relative name given to the sibling's parameter below, not a node name.
    belowParam->setRelativeToWidgetName("a");
    layout->setLayoutParameter(below, belowParam);
    auto anchorParam = RelativeLayoutParameter::create({0, 6, 5, 0}, Align::PARENT_TOP_RIGHT);
    anchorParam->setRelativeName("a");
    layout->setLayoutParameter(anchorChild, anchorParam);
    layout->setLayoutParameter(centred,
                               RelativeLayoutParameter::create({}, Align::CENTER_IN_PARENT));
    auto lostParam = RelativeLayoutParameter::create({}, Align::LOCATION_LEFT_OF_CENTER);
    lostParam->setRelativeToWidgetName("nobody");
    layout->setLayoutParameter(lost, lostParam);

    layout->forceDoLayout();
    // x is 200 - 5 - 20 and y is 100 - 6 - 10, so the box spans x 155 to 195 and y 74 to 94.
    EXPECT_EQ(text(anchorChild->getPosition()), "(175, 84)");
    // Its right edge lines up with the sibling's at 195, and its top is 2 under the sibling's
    // bottom at 74: 195 - 20 = 175 and 74 - 2 - 10 = 62.
    EXPECT_EQ(text(below->getPosition()), "(175, 62)");
    EXPECT_EQ(text(centred->getPosition()), "(100, 50)");
    // A child whose named sibling does not exist keeps its position, and the name is logged.
    EXPECT_EQ(text(lost->getPosition()), "(7, 8)");
    EXPECT_TRUE(log.contains("nobody"));
}

TEST_F(LayoutTest, LayoutRunsOnTheNextFrameOrWhenForced) {
    auto layout = Layout::create();
    layout->setContentSize(100, 100);
    layout->setLayoutType(Layout::Type::VERTICAL);
    scene->addChild(layout);
    auto child = box(10, 10, {0, 0});
    // The layout is already in the scene, so adding a child marks it dirty and moves nothing until
    // the next frame.
    layout->addChild(child);
    EXPECT_TRUE(layout->isLayoutDirty());
    EXPECT_EQ(text(child->getPosition()), "(0, 0)");
    step(0.016);
    EXPECT_FALSE(layout->isLayoutDirty());
    EXPECT_EQ(text(child->getPosition()), "(0, 90)");

    // A resize the layout cannot see waits for a request.
    child->setContentSize(10, 30);
    step(0.016);
    EXPECT_EQ(text(child->getPosition()), "(0, 90)");
    layout->requestDoLayout();
    step(0.016);
    EXPECT_EQ(text(child->getPosition()), "(0, 70)");

    layout->setContentSize(100, 50);
    // Places the child at 50 - 30 = 20 at once, with no frame in between.
    layout->forceDoLayout();
    EXPECT_EQ(text(child->getPosition()), "(0, 20)");
}

TEST_F(LayoutTest, LayoutBuiltOutsideTheSceneIsPlacedWhenItEnters) {
    auto layout = Layout::create();
    layout->setContentSize(100, 100);
    layout->setLayoutType(Layout::Type::HORIZONTAL);
    auto first = box(10, 10, {0, 0});
    auto second = box(10, 10, {0, 0});
    layout->addChild(first);
    layout->addChild(second);
    EXPECT_TRUE(layout->isLayoutDirty());
    EXPECT_EQ(text(second->getPosition()), "(0, 0)");
    scene->addChild(layout);
    // No frame is stepped here: entering the scene does the placing. The second child starts at x
    // 10, where the first ends.
    EXPECT_EQ(text(second->getPosition()), "(10, 90)");
}

TEST_F(LayoutTest, ParametersBelongToChildrenOfTheLayoutOnly) {
    testing_support::LogCapture log;
    auto layout = Layout::create();
    layout->setContentSize(100, 100);
    layout->setLayoutType(Layout::Type::VERTICAL);
    auto stranger = box(10, 10, {0, 0});
    layout->setLayoutParameter(stranger, LinearLayoutParameter::create());
    EXPECT_EQ(layout->getLayoutParameter(stranger.get()), nullptr);
    EXPECT_EQ(log.errors().size(), 1u);

    auto child = box(10, 10, {0, 0});
    child->retain();  // kept while it is out of the layout
    layout->addChild(child);
    layout->setLayoutParameter(child, LinearLayoutParameter::create({5, 0, 0, 0}, Gravity::LEFT));
    ASSERT_NE(layout->getLayoutParameter(child.get()), nullptr);
    layout->removeChild(child.get());
    layout->addChild(child);
    // Removing the child dropped its parameter, and adding it again does not bring it back.
    EXPECT_EQ(layout->getLayoutParameter(child.get()), nullptr);
    layout->forceDoLayout();
    // x is 0, not 5, so the old left margin no longer counts.
    EXPECT_EQ(text(child->getPosition()), "(0, 90)");
    // Balances the retain above.
    child->release();
}

}  // namespace
