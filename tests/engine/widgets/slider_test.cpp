#include "engine/widgets/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/event_dispatcher.h"
#include "support/engine_fixture.h"

namespace {

using engine::Slider;

constexpr const char* kBar = "images/panel_rgb_30x20.png";    // 30 x 20
constexpr const char* kKnob = "images/badge_rgba_24x16.png";  // 24 x 16
constexpr const char* kFill = "images/photo_40x25.jpg";

class SliderTest : public testing_support::EngineTest {
  protected:
    // A bar of 30 x 20 from (100, 100), shown at twice its size: 60 wide on screen.
    std::shared_ptr<Slider> placed() {
        auto s = Slider::create(kBar, kKnob);
        s->loadProgressBarTexture(kFill);
        s->setAnchorPoint(0, 0);
        s->setPosition(100, 100);
        s->setScale(2);
        s->addEventListener(
            [this](Slider* sender, Slider::EventType) { changes.push_back(sender->getPercent()); });
        scene->addChild(s);
        return s;
    }
    static engine::EventDispatcher& touches() { return engine::EventDispatcher::getInstance(); }
    std::vector<double> changes;
};

TEST_F(SliderTest, TheKnobAndFillStandAtThePercent) {
    auto s = placed();
    EXPECT_EQ(s->getContentSize(), (engine::Size{30, 20}));
    s->setPercent(25);
    EXPECT_DOUBLE_EQ(s->getKnob()->getPosition().x, 7.5);
    EXPECT_DOUBLE_EQ(s->getKnob()->getPosition().y, 10);
    EXPECT_DOUBLE_EQ(s->getProgressBar()->getPercent(), 25);
    s->setPercent(140);
    EXPECT_DOUBLE_EQ(s->getPercent(), 100);
    EXPECT_DOUBLE_EQ(s->getKnob()->getPosition().x, 30);
    EXPECT_TRUE(changes.empty()) << "only a touch reports a change";
}

// The finger takes the knob along, past the ends too; the press and every move are reported,
// the lift only with a change; the knob shows its pressed picture while held.
TEST_F(SliderTest, ADragMovesTheKnobAndReportsEveryChange) {
    auto s = placed();
    s->loadSlidBallTextures(kKnob, kBar);
    s->setPercent(50);
    touches().touchBegan(1, {130, 120});  // the knob, at the bar's middle
    EXPECT_EQ(s->getKnob()->getRenderFile(), kBar);
    touches().touchMoved(1, {145, 120});
    touches().touchMoved(1, {145, 125});  // no change along the bar: reported as well
    touches().touchMoved(1, {115, 300});  // the finger left the bar: it still drags
    touches().touchMoved(1, {40, 300});
    touches().touchEnded(1, {40, 300});
    EXPECT_EQ(changes, (std::vector<double>{50, 75, 75, 25, 0}));
    EXPECT_DOUBLE_EQ(s->getKnob()->getPosition().x, 0);
    EXPECT_EQ(s->getKnob()->getRenderFile(), kKnob);

    changes.clear();
    touches().touchBegan(2, {100, 300});  // away from the bar and the knob
    touches().touchMoved(2, {140, 300});
    touches().touchEnded(2, {140, 300});
    EXPECT_TRUE(changes.empty());
    EXPECT_DOUBLE_EQ(s->getPercent(), 0);
}

// Without pictures the slider keeps the size it was given and can still be dragged.
TEST_F(SliderTest, WithoutABarPictureTheGivenSizeIsDragged) {
    auto s = Slider::create("", "");
    s->setAnchorPoint(0, 0);
    s->setPosition(0, 0);
    s->setContentSize(100, 12);
    s->addEventListener(
        [this](Slider* sender, Slider::EventType) { changes.push_back(sender->getPercent()); });
    scene->addChild(s);
    touches().touchBegan(1, {10, 6});
    touches().touchMoved(1, {90, 6});
    touches().touchEnded(1, {95, 6});  // lifted further on, with no move between
    EXPECT_EQ(changes, (std::vector<double>{10, 90, 95}));
    EXPECT_DOUBLE_EQ(s->getKnob()->getPosition().x, 95);
}

}  // namespace
