// The repeat button, the star row and the rolling number.
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "common/common_star.h"
#include "common/push_button.h"
#include "common/scrolling_value.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"
#include "support/screen_width.h"

using common::CommonStar;
using common::PushButton;
using common::ScrollingValue;
using engine::Value;

namespace {

const std::string kImage = "images/panel_rgb_30x20.png";  // 30 x 20
const std::string kStar = "images/badge_rgba_24x16.png";  // 24 x 16

class DisplayWidgetsTest : public testing_support::ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        // Comes after the base setup, which provides the scene.
        page = testing_support::windowPageHost(scene);
    }
    // A point of the window's frame, where the screen shows it.
    engine::Vec2 onPage(engine::Vec2 point) const { return page->convertToWorldSpace(point); }
    engine::NodePtr page;  // a window's frame where the screen shows it
};

TEST_F(DisplayWidgetsTest, PushButtonRepeatsWhileHeld) {
    // The delay asked for is 0.05, but the button does not go below 0.1, which sets the rhythm
    // counted below.
    auto button = PushButton::create("加", 0.05, kImage);
    EXPECT_DOUBLE_EQ(button->getDelay(), 0.1);
    EXPECT_EQ(button->getContentSize(), engine::Size(30, 20));
    button->setPosition({100, 100});
    page->addChild(button);
    int runs = 0;
    button->onPressListener([&] { ++runs; });
    auto& touches = engine::EventDispatcher::getInstance();
    touches.touchBegan(1, onPage({110, 110}));
    // The first run comes with the press itself, before any time has passed.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(button->getPressImage()->isVisible());
    EXPECT_FALSE(button->getNormalImage()->isVisible());
    EXPECT_DOUBLE_EQ(button->getScale(), 0.9);
    for (int i = 0; i < 7; ++i)
        step(0.05);  // held 0.35 s
    touches.touchEnded(1, onPage({110, 110}));
    // Runs fall at 0, 0.1, 0.2 and 0.3 s of the 0.35 s held, four in all.
    EXPECT_EQ(runs, 4);
    EXPECT_DOUBLE_EQ(button->getScale(), 1);
    EXPECT_TRUE(button->getNormalImage()->isVisible());
    step(0.5);
    EXPECT_EQ(runs, 4);

    runs = 0;
    touches.tap(onPage({110, 110}));
    // Long enough for several repeats, so a timer left running after the lift would show.
    step(0.5);
    EXPECT_EQ(runs, 1);
}

TEST_F(DisplayWidgetsTest, AHeldFunctionMayDestroyItsButton) {
    std::weak_ptr<PushButton> weak;
    {
        auto button = PushButton::create("加", 0.1, kImage);
        button->setPosition({100, 100});
        page->addChild(button);
        weak = button;
    }
    int runs = 0;
    weak.lock()->onPressListener([&] {
        // The function removes the button that is calling it. It holds the button weakly, so it
        // does not keep it alive.
        if (++runs == 2) weak.lock()->destroy();  // the second run closes the panel
    });
    step(0.016);
    auto& touches = engine::EventDispatcher::getInstance();
    touches.touchBegan(1, onPage({110, 110}));
    for (int i = 0; i < 6; ++i)
        step(0.05);
    // The finger lifts after its button has gone, and the dispatcher must cope with that. Held for
    // 0.3 s, a surviving button would have run more than twice.
    touches.touchEnded(1, onPage({110, 110}));
    EXPECT_EQ(runs, 2);
}

TEST_F(DisplayWidgetsTest, StarRowReusesAndCentres) {
    // The picture is put in place before the row is created, so that the stars get its width of
    // 24.
    std::filesystem::create_directories(writableDir() / "resource/common");
    std::filesystem::copy_file(testing_support::dataDir() / kStar,
                               writableDir() / "resource/common/star_select.png");
    auto stars = CommonStar::create();
    scene->addChild(stars);
    auto xs = [&] {
        std::vector<double> out;
        for (const auto& s : stars->getStars())
            if (s->isVisible()) out.push_back(s->getPositionX());
        return out;
    };
    // Spacing is the width plus the gap, 24 - 6 = 18, and the row starts at -(3 - 1) x 9 = -18.
    stars->showStar(3, -6);  // 18 apart
    EXPECT_EQ(xs(), (std::vector<double>{-18, 0, 18}));
    stars->showStar(5, -6);
    EXPECT_EQ(xs(), (std::vector<double>{-36, -18, 0, 18, 36}));
    const auto* first = stars->getStars()[0].get();
    // Fewer stars hide the surplus and move the rest: all five stay in the row, and the first is
    // still the same object.
    stars->showStar(2, -6);
    EXPECT_EQ(xs(), (std::vector<double>{-9, 9}));
    EXPECT_EQ(stars->getStars().size(), 5u);
    EXPECT_EQ(stars->getStars()[0].get(), first);
    EXPECT_EQ(stars->getStars()[0]->getPositionY(), 13);
    stars->showStar(5);  // gap 10: 34 apart, still starting at -(count - 1) x 9
    EXPECT_EQ(xs(), (std::vector<double>{-36, -2, 32, 66, 100}));

    testing_support::LogCapture log;
    stars->showStar(-2);
    EXPECT_TRUE(xs().empty());
    // A count below zero shows none and one above kMaxStars is cut to it, each with one logged
    // error. The limit keeps a bad count from creating a million nodes.
    stars->showStar(1000000);
    EXPECT_EQ(stars->getStars().size(), static_cast<size_t>(CommonStar::kMaxStars));
    EXPECT_EQ(log.errors().size(), 2u);
}

class ScrollingValueTest : public testing_support::ConfigTest {
  protected:
    std::shared_ptr<ScrollingValue> make() {
        auto value = ScrollingValue::New(ScrollingValue::Type::Label, Value(20));
        value->addToParent(scene, 0, 0);
        return value;
    }
    // The display after each run, until the roll ends (done is then counted).
    std::vector<std::string> roll(ScrollingValue& value, int64_t to, int& done) {
        std::vector<std::string> shown;
        value.setValue(to, true, [&] { ++done; });
        // The limit of 40 runs ends the loop even if a roll never finishes.
        for (int i = 0; i < 40 && value.isScrolling(); ++i) {
            step(ScrollingValue::tick_time);
            shown.push_back(value.getString());
        }
        return shown;
    }
};

TEST_F(ScrollingValueTest, DigitsRollUnitsFirst) {
    // Each digit steps towards its own target without carrying, units first. From 19 to 21 the
    // units fall from 9 to 1, giving 18 down to 11, and then the tens rise to 21. A digit that has
    // arrived, or was right from the start, takes one run without change, hence the repeated 5, 11
    // and 150.
    struct Case {
        int64_t from;
        int64_t to;
        std::vector<std::string> runs;
    } cases[] = {
        {0, 25, {"1", "2", "3", "4", "5", "5", "15", "25", "25", "25"}},
        {19, 21, {"18", "17", "16", "15", "14", "13", "12", "11", "11", "21", "21", "21"}},
        {100, 50, {"100", "110", "120", "130", "140", "150", "150", "50", "50", "50"}},
    };
    for (const Case& c : cases) {
        auto value = make();
        value->setValue(c.from, false);
        int done = 0;
        EXPECT_EQ(roll(*value, c.to, done), c.runs) << c.from << " to " << c.to;
        EXPECT_EQ(done, 1);
    }
}

TEST_F(ScrollingValueTest, ANewValueCutsTheRollShort) {
    auto value = make();
    int firstDone = 0;
    value->setValue(25, true, [&] { ++firstDone; });
    step(0.05);
    step(0.05);
    EXPECT_EQ(value->getString(), "2");
    int secondDone = 0;
    // Cutting in finishes the first roll at 25 and drops its callback; the new roll then starts
    // from 25, not from the 2 on display.
    value->setValue(26, true, [&] { ++secondDone; });
    EXPECT_EQ(value->getString(), "25");  // the first target at once
    for (int i = 0; i < 10; ++i)
        step(0.05);
    EXPECT_EQ(value->getString(), "26");
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(firstDone, 0);

    value->setValue(90, true, [&] { ++firstDone; });
    step(0.05);
    // A value set without rolling replaces the display at once. The 20 steps that follow would
    // reveal a roll to 90 still running underneath.
    value->setValue(7, false);
    EXPECT_EQ(value->getString(), "7");
    for (int i = 0; i < 20; ++i)
        step(0.05);
    EXPECT_EQ(value->getString(), "7");
    EXPECT_EQ(firstDone, 0);

    int negative = 0;
    // A negative value is not rolled digit by digit, and its callback runs before setValue
    // returns.
    value->setValue(-5, true, [&] { ++negative; });  // shown at once
    EXPECT_EQ(value->getString(), "-5");
    EXPECT_EQ(negative, 1);
    value->DeleteMe();
    // A call after DeleteMe has to return without harm, even though a roll is asked for.
    value->setValue(3, true);
}

// The maker drops its pointer mid-roll: the label holds the value, the roll ends and reports.
// A label made before its parent waits for it; dropped unused, it goes.
TEST_F(ScrollingValueTest, ADroppedValueRollsToItsEnd) {
    int done = 0;
    auto value = ScrollingValue::New(ScrollingValue::Type::Label, Value(20));
    const engine::NodeWeak label = value->getLabel();
    step(0.05);
    step(0.05);
    ASSERT_TRUE(engine::isLive(label)) << "made before its parent, kept by its maker";
    value->addToParent(scene, 0, 0);
    value->setValue(12, true, [&] { ++done; });
    const std::weak_ptr<ScrollingValue> weak = value;
    // From here the scene holds the label and the label holds the value, so the roll goes on with
    // no pointer left in the test.
    value.reset();
    for (int i = 0; i < 20; ++i)
        step(ScrollingValue::tick_time);
    ASSERT_FALSE(weak.expired());
    EXPECT_EQ(weak.lock()->getString(), "12");
    EXPECT_EQ(done, 1);
    label.lock()->removeFromParent();
    EXPECT_TRUE(weak.expired()) << "goes with its label";

    auto unused = ScrollingValue::New(ScrollingValue::Type::Label, Value(20));
    const engine::NodeWeak unusedLabel = unused->getLabel();
    // Dropped before it got a parent, so nothing else claims the label, and it must be gone after
    // two frames.
    unused.reset();
    step(0.05);
    step(0.05);
    EXPECT_FALSE(engine::isLive(unusedLabel));
}

}  // namespace
