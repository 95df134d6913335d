/*
 * Checks the drawable nodes through their public getters, so nothing here looks at rendered
 * pixels. The draw node test reads back the list of recorded primitives, while the clipping node
 * and progress timer tests follow who holds the stencil or sprite. Those ownership tests depend on
 * step(), because a new node keeps its creation reference until the end of the frame. Bad
 * arguments are checked in pairs: the value that results and the number of errors logged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/drawing/clipping_node.h"
#include "engine/drawing/draw_node.h"
#include "engine/drawing/layer_color.h"
#include "engine/drawing/progress_timer.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/sprite_frame.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

using engine::ClippingNode;
using engine::Color4B;
using engine::Color4F;
using engine::DrawNode;
using engine::DrawPrimitiveKind;
using engine::LayerColor;
using engine::Node;
using engine::NodeEvent;
using engine::ProgressTimer;
using engine::ProgressTimerType;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

namespace {

class DrawNodesTest : public testing_support::EngineTest {
  protected:
    // A sprite of a known size without an image file: a frame of no texture.
    static engine::SpritePtr sizedSprite(double w, double h) {
        // The size comes from the frame's rect alone, which is why a null texture is enough for
        // tests that only read sizes, colours and lifetimes.
        return Sprite::createWithSpriteFrame(
            engine::SpriteFrame::createWithTexture(nullptr, engine::Rect{0, 0, w, h}));
    }
};

TEST_F(DrawNodesTest, DrawNodeRecordsWhatWasDrawn) {
    const Color4F red{1, 0, 0, 0.5};
    const Color4F clear{0, 0, 0, 0};
    const auto node = DrawNode::create();
    node->drawDot({5, 6}, 2, red);
    // Two opposite corners go in and four points come out, walking round from the first: (0,0),
    // (30,0), (30,20), (0,20).
    node->drawRect({0, 0}, {30, 20}, red);
    const std::vector<Vec2> corners{{0, 0}, {0, 30}, {30, 30}, {30, 0}};
    node->drawPolygon(corners, clear, 1, red);
    node->setLineWidth(3);
    node->drawLine({0, 0}, {10, 10}, red);
    node->drawSegment({1, 1}, {9, 1}, 0.5, red);
    node->drawSolidRect({2, 2}, {4, 5}, red);
    node->drawCircle({7, 7}, 3, 0, 16, true, red);
    EXPECT_EQ(std::string(node->kind()), "DrawNode");
    EXPECT_EQ(node->describe(), "7 primitives");

    const auto& p = node->getPrimitives();
    // An ASSERT, because the indexing up to p[6] below would read past the end of a shorter list.
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[0].kind, DrawPrimitiveKind::Dot);
    EXPECT_EQ(p[0].points, std::vector<Vec2>{Vec2(5, 6)});
    EXPECT_EQ(p[0].radius, 2);
    EXPECT_EQ(p[0].fillColor, red);

    EXPECT_EQ(p[1].kind, DrawPrimitiveKind::Rect);
    EXPECT_EQ(p[1].points, (std::vector<Vec2>{{0, 0}, {30, 0}, {30, 20}, {0, 20}}));
    EXPECT_EQ(p[1].color, red);
    // The rect was drawn before setLineWidth(3), so it keeps the default width; a later change
    // must not reach primitives already recorded.
    EXPECT_EQ(p[1].lineWidth, 1);

    EXPECT_EQ(p[2].kind, DrawPrimitiveKind::Polygon);
    EXPECT_EQ(p[2].points, corners);
    EXPECT_EQ(p[2].fillColor, clear);
    EXPECT_EQ(p[2].borderWidth, 1);
    EXPECT_EQ(p[2].borderColor, red);

    EXPECT_EQ(p[3].kind, DrawPrimitiveKind::Line);
    EXPECT_EQ(p[3].lineWidth, 3);  // the width at the time of drawing
    EXPECT_EQ(p[4].kind, DrawPrimitiveKind::Segment);
    EXPECT_EQ(p[4].radius, 0.5);
    EXPECT_EQ(p[5].kind, DrawPrimitiveKind::SolidRect);
    EXPECT_EQ(p[5].points, (std::vector<Vec2>{{2, 2}, {4, 2}, {4, 5}, {2, 5}}));
    EXPECT_EQ(p[6].kind, DrawPrimitiveKind::Circle);
    EXPECT_EQ(p[6].segments, 16u);
    EXPECT_TRUE(p[6].lineToCenter);

    node->clear();
    EXPECT_TRUE(node->getPrimitives().empty());
}

TEST_F(DrawNodesTest, DegeneratePrimitivesAreLoggedAndSkipped) {
    testing_support::LogCapture log;
    const auto node = DrawNode::create();
    // Each call breaks one rule: two points for a polygon, a negative border, a negative radius,
    // zero segments, a NaN radius. Five calls must give five errors and no primitive.
    node->drawPolygon({{0, 0}, {1, 1}}, Color4F{}, 1, Color4F{});
    node->drawPolygon({{0, 0}, {1, 1}, {1, 0}}, Color4F{}, -1, Color4F{});
    node->drawDot({0, 0}, -2, Color4F{});
    node->drawCircle({0, 0}, 3, 0, 0, false, Color4F{});
    // NaN compares false with everything, so a plain "less than zero" test would let it through.
    node->drawSegment({0, 0}, {1, 1}, std::nan(""), Color4F{});
    EXPECT_TRUE(node->getPrimitives().empty());
    EXPECT_EQ(log.errors().size(), 5u);
}

TEST_F(DrawNodesTest, ClippingNodeHoldsItsStencilAndEntersItWithItself) {
    const auto stencil = engine::Node::create();
    std::vector<NodeEvent> events;
    // Hooked up before the clipping node joins the scene, so that the first Enter is recorded.
    stencil->setLifeHook([&](Node&, NodeEvent ev) { events.push_back(ev); });
    const auto clip = ClippingNode::create(stencil);
    EXPECT_EQ(std::string(clip->kind()), "ClippingNode");
    EXPECT_EQ(clip->getStencil(), stencil);

    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    step(0.016);  // end of frame: the stencil survives on the clipping node's reference
    EXPECT_TRUE(engine::isLive(stencil));
    EXPECT_EQ(stencil->getParent(), nullptr);

    // After the step the scene's reference is the last one on the clipping node, so removal
    // releases it at once and the stencil goes with it.
    clip->removeFromParent();
    EXPECT_FALSE(engine::isLive(clip));
    EXPECT_FALSE(engine::isLive(stencil));
    // Guards events[0] and events[1]. Other events may come between Exit and the final Cleanup,
    // hence "at least" three.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], NodeEvent::Enter);
    EXPECT_EQ(events[1], NodeEvent::Exit);
    EXPECT_EQ(events.back(), NodeEvent::Cleanup);
    EXPECT_EQ(std::count(events.begin(), events.end(), NodeEvent::Enter), 1);
}

TEST_F(DrawNodesTest, ReplacedStencilIsExitedAndGivenUp) {
    const auto first = Node::create();
    const auto second = Node::create();
    second->retain();  // someone else holds it too
    const auto clip = ClippingNode::create(first);
    scene->addChild(clip);
    // Ends the frame so that only the clipping node still holds the first stencil; without this it
    // would outlive its replacement below.
    step(0.016);

    clip->setStencil(second);
    EXPECT_FALSE(engine::isLive(first));
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    // One reference is the test's own retain, the other the clipping node's. Clearing the stencil
    // drops the second and leaves 1.
    EXPECT_EQ(second->getReferenceCount(), 2);
    clip->setStencil(nullptr);
    EXPECT_FALSE(second->isRunning());
    EXPECT_EQ(second->getReferenceCount(), 1);
    second->release();

    testing_support::LogCapture log;
    clip->setStencil(scene);  // an ancestor would hold itself
    EXPECT_EQ(clip->getStencil(), nullptr);
    EXPECT_EQ(log.errors().size(), 1u);

    clip->setInverted(true);
    EXPECT_TRUE(clip->isInverted());
    EXPECT_EQ(clip->getAlphaThreshold(), 1);
    clip->setAlphaThreshold(0.5);
    EXPECT_EQ(clip->getAlphaThreshold(), 0.5);
    // Out of range values are pulled to the nearest end of 0 to 1: 7 reads back as 1, and -1 as 0.
    clip->setAlphaThreshold(7);
    EXPECT_EQ(clip->getAlphaThreshold(), 1);
    clip->setAlphaThreshold(-1);
    EXPECT_EQ(clip->getAlphaThreshold(), 0);
}

TEST_F(DrawNodesTest, ProgressTimerClampsAndTakesItsSpritesSize) {
    const auto sprite = sizedSprite(120, 16);
    const auto timer = ProgressTimer::create(sprite);
    EXPECT_EQ(std::string(timer->kind()), "ProgressTimer");
    EXPECT_EQ(timer->getSprite(), sprite);
    EXPECT_EQ(timer->getContentSize(), (Size{120, 16}));
    EXPECT_EQ(timer->getType(), ProgressTimerType::RADIAL);

    // Driven through the interface progress actions use.
    engine::ProgressTarget& target = *timer;
    const struct {
        double in, out;
    } cases[] = {{50, 50}, {-5, 0}, {100, 100}, {250, 100}, {33.5, 33.5}, {-INFINITY, 0}};
    for (const auto& c : cases) {
        target.setPercentage(c.in);
        EXPECT_EQ(target.getPercentage(), c.out) << c.in;
    }
    testing_support::LogCapture log;
    // The last case left 0, so start from 50: otherwise a NaN turned into 0 would look the same as
    // a NaN ignored.
    target.setPercentage(50);
    target.setPercentage(std::nan(""));
    EXPECT_EQ(target.getPercentage(), 50);
    EXPECT_EQ(log.errors().size(), 1u);

    timer->setType(ProgressTimerType::BAR);
    // Each component is clamped to 0 to 1 on its own, so {0, 2} becomes {0, 1} and {1.5, -1}
    // becomes {1, 0}.
    timer->setMidpoint({0, 2});
    timer->setBarChangeRate({1.5, -1});
    timer->setReverseDirection(true);
    EXPECT_EQ(timer->getMidpoint(), (Vec2{0, 1}));
    EXPECT_EQ(timer->getBarChangeRate(), (Vec2{1, 0}));
    EXPECT_TRUE(timer->isReverseDirection());
    timer->setPercentage(40);
    EXPECT_EQ(timer->describe(), "bar 40%");
}

TEST_F(DrawNodesTest, ProgressTimerKeepsItsSpriteAndPassesColourOn) {
    const auto sprite = sizedSprite(10, 10);
    const auto timer = ProgressTimer::create(sprite);
    scene->addChild(timer);
    step(0.016);
    EXPECT_TRUE(engine::isLive(sprite));
    timer->setColor(engine::colors::RED);
    timer->setOpacity(100);
    EXPECT_EQ(sprite->getColor(), engine::colors::RED);
    EXPECT_EQ(sprite->getOpacity(), 100);

    const auto other = sizedSprite(30, 4);
    timer->setSprite(other);
    EXPECT_FALSE(engine::isLive(sprite));
    EXPECT_EQ(timer->getContentSize(), (Size{30, 4}));
    // Red was set before this sprite was attached, so setSprite must hand on the timer's current
    // colour as well as take the new size.
    EXPECT_EQ(other->getColor(), engine::colors::RED);
    // Drops the creation reference of the new sprite, leaving the timer as its only holder for the
    // removal below.
    step(0.016);
    EXPECT_TRUE(engine::isLive(other));
    timer->removeFromParent();
    EXPECT_FALSE(engine::isLive(other));
}

TEST_F(DrawNodesTest, LayerColorCoversTheScreenAndPlacesItsOrigin) {
    const auto layer = LayerColor::create(Color4B{10, 20, 30, 128});
    EXPECT_EQ(std::string(layer->kind()), "LayerColor");
    EXPECT_EQ(layer->getContentSize(), (Size{1280, 720}));
    EXPECT_EQ(layer->getColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(layer->getOpacity(), 128);
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    layer->setPosition(100, 50);
    // With the anchor ignored, the position is the box's origin. An anchor at the centre, if
    // honoured, would put the origin at 100 - 640 = -540 and 50 - 360 = -310.
    EXPECT_EQ(layer->getBoundingBox(), (engine::Rect{100, 50, 1280, 720}));

    const auto small = LayerColor::create(Color4B{0, 0, 0, 255}, 40, 30);
    small->changeWidth(60);
    EXPECT_EQ(small->getContentSize(), (Size{60, 30}));
    small->changeHeight(10);
    EXPECT_EQ(small->getContentSize(), (Size{60, 10}));
    small->setColor(Color4B{1, 2, 3, 4});
    EXPECT_EQ(small->getColor4B(), (Color4B{1, 2, 3, 4}));

    testing_support::LogCapture log;
    // A negative width is logged and stored as 0, not skipped: the old 60 is lost while the height
    // stays 10.
    small->changeWidth(-5);
    EXPECT_EQ(small->getContentSize(), (Size{0, 10}));
    EXPECT_EQ(log.errors().size(), 1u);
}

}  // namespace
