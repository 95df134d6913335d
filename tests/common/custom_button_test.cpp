/*
 * Drives a CustomButton the way a player would and checks its look, labels, press feedback, click
 * sound and lifetime. The fixture puts each button under a node inside a window page, injects
 * touches at world points through the event dispatcher, and moves animations on with step. Sounds
 * are read back from the recorded audio calls. The later tests turn on ownership: a button is kept
 * alive by its root in the scene or by whoever holds it, and goes when both are gone.
 */
#include "common/custom_button.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/color_filter.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/call_record.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "support/engine_fixture.h"
#include "support/screen_width.h"

namespace {

using common::CustomButton;
using engine::Value;
using TouchType = CustomButton::TouchType;

constexpr const char* kPanel = "images/panel_rgb_30x20.png";
constexpr const char* kBadge = "images/badge_rgba_24x16.png";
constexpr const char* kClickPath = "sound/common/c_002.mp3";

class CustomButtonTest : public testing_support::EngineTest {
  protected:
    // The base fixture has to run first, because the scene it provides is used below. The global
    // constants are reset so that settings left by one test do not reach the next.
    void SetUp() override {
        EngineTest::SetUp();
        common::GlobalConstants::getInstance().reset();
        common::PathTool::getInstance();
        std::filesystem::create_directories(writableDir() / "sound/common");
        // The folder is made first because an ofstream does not create missing directories. The
        // stream is a temporary, so it closes at the end of this statement and the file is on disk
        // before a test body starts.
        std::ofstream(writableDir() / kClickPath) << "mp3";
        parent = engine::Node::create();
        // In a window's frame where the screen shows it.
        testing_support::windowPageHost(scene)->addChild(parent);
    }

    // Buttons made here share one spot, so a test that touches one of two has to move it first, or
    // the other may lie under the same point.
    std::shared_ptr<CustomButton> make(const std::string& image = kPanel) {
        auto button = CustomButton::New(parent, image);
        button->setPosition(200, 200);
        return button;
    }

    // Works from the root's local middle, (15, 10) for a 30 x 20 button, and converts it to world
    // space, so position and current scale are taken in. The root must exist: after DeleteMe it is
    // null, so tests that delete the button don't call this afterwards.
    static engine::Vec2 centreOf(const CustomButton& b) {
        const engine::Size s = b.getRoot()->getContentSize();
        return b.getRoot()->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    // Counts the recorded effect calls whose first argument is the click path, and skips calls
    // with no arguments. The number is a running total, so tests that press in a loop or after
    // other sounds compare it with a count taken beforehand.
    static size_t clickSounds() {
        size_t n = 0;
        for (const auto& call : engine::CallRecord::calls("audio.playEffect")) {
            if (!call.args.empty() && call.args[0].toText() == kClickPath) ++n;
        }
        return n;
    }
    static engine::EventDispatcher& touches() { return engine::EventDispatcher::getInstance(); }

    engine::NodePtr parent;
};

TEST_F(CustomButtonTest, ImagesSizeAndNineSlice) {
    auto button = make();
    EXPECT_EQ(button->getRoot()->getParent(), parent.get());
    EXPECT_EQ(button->getRoot()->getAnchorPoint(), (engine::Vec2{0.5, 0.5}));
    EXPECT_EQ(button->getSize(), (engine::Size{30, 20}));
    EXPECT_EQ(button->press_res, kPanel);  // the pressed image defaults to the normal one
    EXPECT_EQ(button->disable_res, "");
    EXPECT_TRUE(button->getButton()->isScale9Enabled());  // the first load grows from 0 x 0
    EXPECT_EQ(button->getButton()->getPosition(), (engine::Vec2{15, 10}));

    // A missing pressed name cancels the whole change, so the normal image passed with it is
    // dropped too. An empty string is a different request, covered by the next test.
    button->setBtnStateImg(kBadge, std::nullopt);  // no pressed name: unchanged
    EXPECT_EQ(button->normal_res, kPanel);
    button->setSize(144, 56);
    EXPECT_EQ(button->getSize(), (engine::Size{144, 56}));
    EXPECT_EQ(button->getButton()->getContentSize(), (engine::Size{144, 56}));
    // Resizing also re-centres the inner button within the root: half of 144 x 56 is (72, 28).
    EXPECT_EQ(button->getButton()->getPosition(), (engine::Vec2{72, 28}));

    // Without an image the button starts at 0 x 0 and loads no file. Growing it to 40 x 30 still
    // turns nine-slice on, so an image given later would be stretched and not set the size.
    auto bare = make("");
    EXPECT_EQ(bare->getSize(), (engine::Size{0, 0}));
    EXPECT_TRUE(bare->getButton()->getNormalFile().empty());
    bare->setSize(40, 30);
    EXPECT_TRUE(bare->getButton()->isScale9Enabled());
}

TEST_F(CustomButtonTest, AnEmptyPressedNameLetsTheNormalImageServe) {
    // Made so, and switched so later: the normal image loads, and shows while pressed.
    auto made = CustomButton::New(parent, kPanel, "");
    auto switched = make(kPanel);
    switched->setBtnStateImg(kBadge, "");
    struct Case {
        std::shared_ptr<CustomButton> button;
        const char* normal;
        engine::Size size;
    };
    // The switched one keeps its size: nine-slice holds the size set.
    for (const Case& c : {Case{made, kPanel, {30, 20}}, Case{switched, kBadge, {30, 20}}}) {
        SCOPED_TRACE(c.normal);
        EXPECT_EQ(c.button->normal_res, c.normal);
        EXPECT_EQ(c.button->press_res, "");
        EXPECT_EQ(c.button->getButton()->getNormalFile(), c.normal);
        EXPECT_TRUE(c.button->getButton()->getPressedFile().empty());
        EXPECT_EQ(c.button->getSize(), c.size);
    }
    made->setPosition(500, 400);  // clear of the other one
    made->addTouchEventListener([](engine::Button*, CustomButton::TouchType) {});
    touches().touchBegan(1, centreOf(*made));
    // The description proves that the press registered, so the normal file checked next is the
    // fallback for a pressed state and not just the idle look.
    EXPECT_EQ(made->getButton()->describe(), std::string("normal=") + kPanel + " [pressed]");
    EXPECT_EQ(made->getButton()->getShownFile(), kPanel);
    touches().touchEnded(1, centreOf(*made));
}

// Text, image and rich labels take turns: setting one hides the others but keeps their objects.
// That is why the raw pointers taken here stay usable through the later switches.
TEST_F(CustomButtonTest, OneLabelAtATime) {
    auto button = make();
    // Size and colour are set before there is a label. The button has to remember both and apply
    // them when setBtnLabel makes the text.
    button->setLabelSize(24);
    button->setBtnLableColor({1, 2, 3, 255});
    button->setBtnLabel("确定");
    base::SizedLabel* text = button->getLabel();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "确定");
    EXPECT_EQ(text->getTextColor(), (engine::Color4B{1, 2, 3, 255}));
    EXPECT_DOUBLE_EQ(text->getConstScale(), base::labelScaleForSize(24));
    EXPECT_EQ(text->getPosition(), (engine::Vec2{15, 10}));
    button->setOffsetPos(2, 2);
    EXPECT_EQ(text->getPosition(), (engine::Vec2{17, 12}));
    button->setSize(60, 40);  // re-centres, dropping the offset
    EXPECT_EQ(text->getPosition(), (engine::Vec2{30, 20}));

    button->setImageLabel(kBadge);
    EXPECT_FALSE(text->isVisible());
    EXPECT_TRUE(button->getImageLabel()->isVisible());
    button->setBtnLabel("再来");
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->getString(), "再来");
    EXPECT_FALSE(button->getImageLabel()->isVisible());

    button->setRichText("<div>领取</div>", 26, engine::Color4B{0, 255, 0, 255});
    common::RichLabel* rich = button->getRichLabel();
    ASSERT_NE(rich, nullptr);
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(rich->getDefaults().fontSize, 26);
    EXPECT_EQ(rich->getMaxWidth(), 60);
    const engine::Size rs = rich->getSize();
    // The numbers place the rich label by its top left corner: centred across the width of 60, and
    // half its height above the middle of the 40 high button, less 3. A text 40 wide and 26 high
    // would sit at (10, 30).
    EXPECT_EQ(rich->getPosition(), (engine::Vec2{(60 - rs.width) / 2, 20 + rs.height / 2 - 3}));
    button->setRichText("<div>再领</div>", 40, engine::Color4B{255, 0, 0, 255});
    EXPECT_EQ(rich->getDefaults().fontSize, 26);  // the first call's settings stay
    EXPECT_EQ(rich->getDefaults().fontColor, (engine::Color4B{0, 255, 0, 255}));
    button->setImageLabel(kBadge);
    EXPECT_FALSE(rich->isVisible());
}

// Greying does three things at once: it paints the label 102 grey, puts the filter on both root
// and inner button, and turns touch off. Undoing it must reverse all three and bring back the
// colour the label had.
TEST_F(CustomButtonTest, GreyLookRestoresTheLabelColour) {
    auto coloured = make();
    coloured->setBtnLableColor({9, 8, 7, 255});
    coloured->setBtnLabel("a");
    coloured->setGrayAndUnClick(true);
    EXPECT_EQ(coloured->getLabel()->getTextColor(), (engine::Color4B{102, 102, 102, 255}));
    EXPECT_FALSE(coloured->getButton()->isTouchEnabled());
    EXPECT_EQ(engine::describeFilter(*coloured->getRoot()), "grey");
    EXPECT_EQ(engine::describeFilter(*coloured->getButton()), "grey");
    coloured->setGrayAndUnClick(false);
    EXPECT_EQ(coloured->getLabel()->getTextColor(), (engine::Color4B{9, 8, 7, 255}));
    EXPECT_TRUE(coloured->getButton()->isTouchEnabled());
    EXPECT_EQ(engine::describeFilter(*coloured->getRoot()), "");

    // No colour was set on this one, so undoing the grey has to fall back to opaque white.
    auto plain = make();
    plain->setBtnLabel("b");
    plain->setGrayAndUnClick(true);
    plain->setGrayAndUnClick(false);
    EXPECT_EQ(plain->getLabel()->getTextColor(), (engine::Color4B{255, 255, 255, 255}));
}

TEST_F(CustomButtonTest, RedPointMadeOnFirstShow) {
    auto button = make();
    // Hiding a point that was not made yet must not create it. Once shown, it is kept and merely
    // made invisible, so the pointer stays non-null after the last call.
    button->showRedPoint(false);
    EXPECT_EQ(button->getRedPoint(), nullptr);
    button->showRedPoint(true);
    ASSERT_NE(button->getRedPoint(), nullptr);
    // On a 30 x 20 button this is 5 in from the right and from the top.
    EXPECT_EQ(button->getRedPoint()->getPosition(), (engine::Vec2{25, 15}));
    button->showRedPoint(false);
    EXPECT_FALSE(button->getRedPoint()->isVisible());
}

TEST_F(CustomButtonTest, TouchFeedbackAndClickSound) {
    auto button = make();
    std::vector<TouchType> seen;
    button->addTouchEventListener([&](engine::Button* sender, TouchType type) {
        EXPECT_EQ(sender, button->getButton());
        seen.push_back(type);
    });
    // A resting scale other than 1 shows that the feedback multiplies the scale set here. The
    // press goes to 0.8 * 0.9 = 0.72, the release overshoots to 0.8 * 1.1 = 0.88, and then it
    // settles at 0.8 again.
    button->setScale(0.8);

    touches().touchBegan(1, centreOf(*button));
    step(0.06);
    EXPECT_DOUBLE_EQ(button->getRoot()->getScale(), 0.72);
    touches().touchEnded(1, centreOf(*button));
    EXPECT_EQ(clickSounds(), 1u);
    step(0.15);
    EXPECT_DOUBLE_EQ(button->getRoot()->getScale(), 0.88);
    step(0.15);
    EXPECT_DOUBLE_EQ(button->getRoot()->getScale(), 0.8);
    EXPECT_EQ(seen, (std::vector<TouchType>{TouchType::BEGAN, TouchType::ENDED}));

    // Dragged off and lifted: it bounces back without the sound.
    step(1);
    touches().touchBegan(2, centreOf(*button));
    touches().touchMoved(2, {900, 700});
    touches().touchEnded(2, {900, 700});
    EXPECT_EQ(seen.back(), TouchType::CANCELED);
    step(0.2);
    // Partway through the bounce the scale is above rest, which shows that a cancelled press gets
    // the same overshoot as a tap. After 0.4 s in all it is back.
    EXPECT_GT(button->getRoot()->getScale(), 0.8);
    step(0.2);
    EXPECT_DOUBLE_EQ(button->getRoot()->getScale(), 0.8);
    EXPECT_EQ(clickSounds(), 1u);

    // Without a listener: no feedback, no sound.
    auto silent = make();
    silent->setPosition(500, 500);
    step(1);
    touches().tap(centreOf(*silent));
    step(0.06);
    EXPECT_DOUBLE_EQ(silent->getRoot()->getScale(), 1);
    EXPECT_EQ(clickSounds(), 1u);
}

// A claim button a push switches off, greys or hides to the frame's end under the finger (and
// maybe back before the lift): the lift claims nothing and plays no click, and the button
// bounces back to rest.
TEST_F(CustomButtonTest, AButtonSwitchedOffUnderTheFingerNeitherTapsNorSounds) {
    struct Case {
        const char* what;
        std::function<void(CustomButton&)> change;
    };
    // Each change runs between the press and the lift. The pairs that switch off and on again
    // leave the button usable by the time of the lift, so the cancel must come from the
    // interruption and not from the state found then.
    const std::vector<Case> cases = {
        {"switched off", [](CustomButton& b) { b.setEnabled(false); }},
        {"switched off and on",
         [](CustomButton& b) {
             b.setEnabled(false);
             b.setEnabled(true);
         }},
        {"greyed and restored",
         [](CustomButton& b) {
             b.setGrayAndUnClick(true);
             b.setGrayAndUnClick(false);
         }},
        {"hidden to the frame's end and shown",
         [this](CustomButton& b) {
             b.setVisible(false);
             // A step of no time ends the frame while the button is hidden, and that breaks the
             // press. Hidden and shown within one frame, the press would survive, as the redraw
             // test below checks.
             step(0);
             b.setVisible(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto button = make();
        std::vector<TouchType> seen;
        button->addTouchEventListener(
            [&](engine::Button*, TouchType type) { seen.push_back(type); });
        const size_t sounds = clickSounds();
        touches().touchBegan(1, centreOf(*button));
        step(0.06);
        c.change(*button);
        touches().touchEnded(1, centreOf(*button));
        EXPECT_EQ(seen, (std::vector<TouchType>{TouchType::BEGAN, TouchType::CANCELED}));
        EXPECT_EQ(clickSounds(), sounds);
        step(0.4);
        EXPECT_DOUBLE_EQ(button->getRoot()->getScale(), 1);
        // DeleteMe leaves the empty root under the parent, so the children are cleared as well.
        // The next round then starts with nothing at the shared position. The listener refers to
        // this round's seen, so the button must not outlive it.
        button->DeleteMe();
        parent->removeAllChildren();
    }
}

// A refresh that redraws the button as it was, within the frame (hidden and shown again, its label
// set again, greyed state set again): the lift taps once and clicks once.
TEST_F(CustomButtonTest, ARedrawOfTheButtonAsItWasKeepsThePress) {
    auto button = make();
    button->setBtnLabel("领取");
    std::vector<TouchType> seen;
    button->addTouchEventListener([&](engine::Button*, TouchType type) { seen.push_back(type); });
    const size_t sounds = clickSounds();
    touches().touchBegan(1, centreOf(*button));
    step(0.06);
    // No step runs between these four calls, so no frame ends with the button hidden. Adding one
    // here would turn the press into a cancel.
    button->setVisible(false);
    button->setBtnLabel("领取");
    button->setGrayAndUnClick(false);
    button->setVisible(true);
    step(0.06);
    touches().touchEnded(1, centreOf(*button));
    EXPECT_EQ(seen, (std::vector<TouchType>{TouchType::BEGAN, TouchType::ENDED}));
    EXPECT_EQ(clickSounds(), sounds + 1);
    // The root would keep an unheld button alive under the fixture's parent, while its listener
    // refers to a local of this test.
    button->DeleteMe();
}

TEST_F(CustomButtonTest, CallbackThatDeletesTheButtonOnReleaseIsSafe) {
    // This window hangs directly on the scene and the test holds it, so the listener can drop the
    // last references to the whole tree while the touch is still being delivered.
    auto window = engine::Node::create();
    scene->addChild(window);
    auto button = CustomButton::New(window, kPanel);
    button->setPosition(300, 300);
    std::weak_ptr<CustomButton> watch = button;
    button->addTouchEventListener([&](engine::Button*, TouchType type) {
        if (type != TouchType::ENDED) return;
        // Closing the window: the widget is deleted and every node goes with the window.
        button->DeleteMe();
        button.reset();
        window->removeFromParent();
        window.reset();
    });
    const engine::Vec2 at = centreOf(*button);
    touches().touchBegan(1, at);
    touches().touchEnded(1, at);
    EXPECT_EQ(clickSounds(), 1u);  // the sound does not need the widget
    // Gives the frames after the release time to run with the button gone. The weak pointer then
    // proves that neither the dispatcher nor a pending bounce still holds it.
    step(0.5);
    EXPECT_TRUE(watch.expired());
}

TEST_F(CustomButtonTest, DeleteMeLeavesTheEmptyRootUnderItsParent) {
    auto button = make();
    button->setBtnLabel("x");
    button->showRedPoint(true);
    // The root is held here because getRoot returns null once the button is deleted. The node
    // itself stays under its parent, emptied of children, so a caller who wants it gone has to
    // remove it.
    const engine::NodePtr root = button->getRoot()->shared_from_this();
    button->DeleteMe();
    EXPECT_EQ(root->getParent(), parent.get());
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_EQ(button->getRoot(), nullptr);
    EXPECT_EQ(button->getButton(), nullptr);
    EXPECT_FALSE(button->is_open);
}

TEST_F(CustomButtonTest, TheRootKeepsAnUnheldButtonWorking) {
    int taps = 0;
    std::weak_ptr<CustomButton> watch;
    engine::Vec2 at;
    {
        // The sole strong pointer ends with this scope. From then on the root in the scene keeps
        // the widget, and the tap below must still reach its listener.
        auto button = make();
        button->addTouchEventListener([&](engine::Button*, TouchType type) {
            if (type == TouchType::ENDED) ++taps;
        });
        watch = button;
        at = centreOf(*button);
    }
    touches().tap(at);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(watch.expired());
    EXPECT_TRUE(watch.lock()->is_open);

    watch.lock()->removeFromParent();
    EXPECT_FALSE(watch.lock()->is_open);
    auto other = engine::Node::create();
    scene->addChild(other);
    // No step may come between the removal and this call: a detached button that nobody holds is
    // gone after the next one, as the end of the following test shows.
    watch.lock()->addToParent(other);
    EXPECT_TRUE(watch.lock()->is_open);

    other->removeFromParent();  // the window goes, and the widget with it
    other.reset();
    step(0.1);
    EXPECT_TRUE(watch.expired());
}

// Taken from its parent, the button waits through frames for the next one while its owner keeps
// it, and goes with its root when the owner drops it meanwhile.
TEST_F(CustomButtonTest, ADetachedButtonWaitsForItsParentOrGoesWhenDropped) {
    int taps = 0;
    auto button = make();
    button->addTouchEventListener([&](engine::Button*, TouchType type) {
        if (type == TouchType::ENDED) ++taps;
    });
    const engine::NodeWeak root = button->getRoot()->shared_from_this();
    button->removeFromParent();
    step(0.1);
    ASSERT_TRUE(engine::isLive(root)) << "kept by its owner";
    button->addToParent(parent);
    const std::weak_ptr<CustomButton> watch = button;
    // The owner lets go after the button is back under its parent, so the root takes over. Dropped
    // before that, the button would go with its root.
    button.reset();
    step(0.1);
    touches().tap(centreOf(*watch.lock()));
    EXPECT_EQ(taps, 1);

    watch.lock()->removeFromParent();
    step(0.1);
    EXPECT_TRUE(watch.expired()) << "dropped while detached";
    EXPECT_FALSE(engine::isLive(root));
}

}  // namespace
