/*
 * Builds widgets from small images of known size, sends them touches through the EventDispatcher
 * and compares their sizes, shown images, events and descriptions with fixed values. Touch tests
 * put the widget into the fixture's scene first, since that is where the dispatcher finds it, and
 * step() moves the clock on for the zoom. The text() helper turns sizes, points and rectangles
 * into strings such as 24x16, (12, 8) or (0, 0, 16, 8), so a failure reads easily. Text sizes are
 * compared with a Label of the same text and font size, not with pinned numbers. The last test
 * prints a whole widget tree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite_frame.h"
#include "engine/platform/file_utils.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_atlas.h"
#include "engine/widgets/widget_text.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;
using engine::Button;
using engine::CheckBox;
using engine::ImageView;
using engine::LoadingBar;
using engine::Size;
using engine::Text;
using engine::TextAtlas;
using engine::TextureResType;
using engine::Vec2;
using engine::Widget;
using Touch = Widget::TouchEventType;

namespace {

constexpr const char* kBadge = "images/badge_rgba_24x16.png";  // 24 x 16
constexpr const char* kPanel = "images/panel_rgb_30x20.png";   // 30 x 20
constexpr const char* kPhoto = "images/photo_40x25.jpg";       // 40 x 25
constexpr const char* kDigits = "images/widgets/digits_140x20.png";

using widget_testing::text;

class BasicWidgetsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // PLIST images are looked up by frame name, so the atlas must be loaded before a test
        // creates a widget from btn_ok.png, icon_star.png or bar_fill.png.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(
            "images/ui_atlas.json"));
    }
    static engine::EventDispatcher& touches() { return engine::EventDispatcher::getInstance(); }
};

// ---------------------------------------------------------------- ImageView

TEST_F(BasicWidgetsTest, ImageViewTakesItsSizeFromFilesAndFrames) {
    const struct {
        const char* name;
        TextureResType type;
        const char* size;
    } cases[] = {
        {kBadge, TextureResType::LOCAL, "24x16"},
        {kPhoto, TextureResType::LOCAL, "40x25"},
        {"btn_ok.png", TextureResType::PLIST, "20x10"},
        {"icon_star.png", TextureResType::PLIST, "18x14"},  // untrimmed size of a trimmed frame
    };
    // A frame is reported by its own name, not by that of the atlas, and the picture is part of
    // the view itself, so the child count stays 0.
    for (const auto& c : cases) {
        auto view = ImageView::create(c.name, c.type);
        EXPECT_EQ(text(view->getContentSize()), c.size) << c.name;
        EXPECT_EQ(view->getRenderFile(), c.name);
        EXPECT_EQ(view->describe(), c.name);
        EXPECT_EQ(view->getChildrenCount(), 0u);
    }
    auto view = ImageView::create(kPanel);
    view->setContentSize(100, 100);  // adapting: the image decides
    EXPECT_EQ(text(view->getContentSize()), "30x20");
    // The image still decides the size, but now only through the selected part of it.
    view->setTextureRect({0, 0, 10, 5});
    EXPECT_EQ(text(view->getContentSize()), "10x5");
    // An empty name takes the image away, and the size goes with it.
    view->loadTexture("");
    EXPECT_EQ(text(view->getContentSize()), "0x0");
}

// Both views ask for the same path, but one error is expected in all. The widget stays usable and
// marks the missing file in its description.
TEST_F(BasicWidgetsTest, MissingImageIsLoggedOncePerPathAndHasNoSize) {
    testing_support::LogCapture log;
    auto first = ImageView::create("images/none.png");
    auto second = ImageView::create("images/none.png");
    EXPECT_EQ(text(first->getContentSize()), "0x0");
    EXPECT_FALSE(second->hasImage());
    EXPECT_EQ(second->describe(), "images/none.png (missing)");
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(BasicWidgetsTest, NineSliceImageKeepsTheSizeItWasGiven) {
    auto view = ImageView::create(kPanel);
    view->setCapInsets({4, 4, 16, 8});
    view->setScale9Enabled(true);
    EXPECT_EQ(text(view->getContentSize()), "30x20");  // the size it had
    // With nine-slice on, the size set here sticks, unlike in the adapting view above, and loading
    // another image does not replace it.
    view->setContentSize(100, 50);
    view->loadTexture(kBadge);
    EXPECT_EQ(text(view->getContentSize()), "100x50");
    // Two sizes are kept apart: the renderer size is that of the image, and the preferred size is
    // what the image is stretched to.
    EXPECT_EQ(text(view->getVirtualRendererSize()), "24x16");
    EXPECT_EQ(text(view->getVirtualRenderer()->getPreferredSize()), "100x50");
    EXPECT_EQ(view->describe(), std::string(kBadge) + " scale9");
    // Off again: back to adapting to the image.
    view->setScale9Enabled(false);
    EXPECT_EQ(text(view->getContentSize()), "24x16");
    // Nine-slice is one way to a size of one's own; switching adaptation off is the other. After
    // this call the plain image no longer overrides the 60 x 60 set next.
    view->ignoreContentAdaptWithSize(false);
    view->setContentSize(60, 60);
    EXPECT_EQ(text(view->getContentSize()), "60x60");
}

// ---------------------------------------------------------------- Button

TEST_F(BasicWidgetsTest, ButtonShowsTheImageOfItsState) {
    // Three images of different sizes, for the normal, pressed and disabled states. The content
    // size follows the normal one.
    auto button = Button::create(kBadge, kPanel, kPhoto);
    button->setPosition(100, 100);
    scene->addChild(button);
    std::vector<Touch> events;
    button->addTouchEventListener([&](Widget*, Touch t) { events.push_back(t); });
    EXPECT_EQ(text(button->getContentSize()), "24x16");
    EXPECT_EQ(text(button->getNormalTextureSize()), "24x16");
    const std::string images =
        std::string("normal=") + kBadge + " pressed=" + kPanel + " disabled=" + kPhoto;
    EXPECT_EQ(button->describe(), images + " [normal]");

    touches().touchBegan(1, {100, 100});
    EXPECT_EQ(button->getShownFile(), kPanel);
    EXPECT_EQ(button->describe(), images + " [pressed]");
    // Far outside the button, so the pressed look goes away although the touch is still down. The
    // release out there reports CANCELED, not ENDED.
    touches().touchMoved(1, {300, 300});
    EXPECT_EQ(button->getShownFile(), kBadge);
    touches().touchEnded(1, {300, 300});

    // Not bright: the disabled look, touches still taken.
    button->setBright(false);
    EXPECT_EQ(button->getShownFile(), kPhoto);
    touches().tap({100, 100});
    button->setBright(true);
    // Disabled: the same look, and no touches.
    button->setEnabled(false);
    EXPECT_EQ(button->describe(), images + " [disabled]");
    touches().tap({100, 100});
    // The first touch gives the first three events and the tap on the dimmed button the last two.
    // The tap on the disabled button adds none.
    EXPECT_EQ(events, (std::vector<Touch>{Touch::BEGAN, Touch::MOVED, Touch::CANCELED, Touch::BEGAN,
                                          Touch::ENDED}));

    // A state without its own image shows the normal one.
    auto plain = Button::create(kBadge);
    // Without a disabled image there is nothing else to show, so the normal file is kept and the
    // button does not turn blank.
    plain->setBright(false);
    EXPECT_EQ(plain->getShownFile(), kBadge);
}

// The zoom takes 0.05 seconds from 1.0 to 1.1, so a step of 0.025 lands halfway, at 1.05. The
// release takes the same time back.
TEST_F(BasicWidgetsTest, PressedActionZoomsOnTheDirectorClock) {
    auto button = Button::create(kBadge, kPanel);
    button->setPressedActionEnabled(true);
    button->setTitleText("Go");
    button->setPosition(100, 100);
    scene->addChild(button);
    const auto zoom = [&] { return button->getRendererNormal()->getScale(); };

    touches().touchBegan(1, {100, 100});
    // The touch only starts the zoom. No time has passed yet, so the scale has not moved.
    EXPECT_DOUBLE_EQ(zoom(), 1.0);
    step(0.025);
    EXPECT_NEAR(zoom(), 1.05, 1e-9);
    step(0.025);
    EXPECT_NEAR(zoom(), 1.1, 1e-9);
    // A third step goes past the end of the zoom and must leave it at 1.1. The pressed image and
    // the title have to follow the same scale as the normal image.
    step(0.025);
    EXPECT_NEAR(button->getRendererClicked()->getScale(), 1.1, 1e-9);
    EXPECT_NEAR(button->getTitleRenderer()->getScale(), 1.1, 1e-9);
    EXPECT_DOUBLE_EQ(button->getScale(), 1.0);  // the touch area stays

    touches().touchEnded(1, {100, 100});
    step(0.025);
    EXPECT_NEAR(zoom(), 1.05, 1e-9);
    step(0.025);
    EXPECT_NEAR(zoom(), 1.0, 1e-9);
}

TEST_F(BasicWidgetsTest, ZoomWithoutThePressedAction) {
    // No pressed image: the zoom is its press feedback, at once.
    auto plain = Button::create(kBadge);
    // A zoom scale is added to 1, so 0.2 gives 1.2. No step() comes before the check, because this
    // zoom is not animated.
    plain->setZoomScale(0.2);
    plain->setPosition(100, 100);
    scene->addChild(plain);
    touches().touchBegan(1, {100, 100});
    EXPECT_NEAR(plain->getRendererScale(), 1.2, 1e-9);
    touches().touchEnded(1, {100, 100});
    EXPECT_DOUBLE_EQ(plain->getRendererScale(), 1.0);

    // A pressed image is feedback enough.
    auto withPressed = Button::create(kBadge, kPanel);
    withPressed->setPosition(300, 100);
    scene->addChild(withPressed);
    touches().touchBegan(2, {300, 100});
    // Twice as long as the animated zoom takes, so a zoom started by mistake would be visible by
    // now.
    step(0.1);
    EXPECT_DOUBLE_EQ(withPressed->getRendererScale(), 1.0);
    touches().touchEnded(2, {300, 100});
}

TEST_F(BasicWidgetsTest, TitleIsMeasuredByItsLabel) {
    auto reference = engine::Label::createWithSystemFont("Start now", "", 20);
    // Guards the comparisons below: two labels that both measured nothing would be equal as well.
    ASSERT_GT(reference->getContentSize().width, 0);

    auto titleOnly = Button::create();
    // The size must match the reference label's 20, or the two measurements could not be equal.
    titleOnly->setTitleFontSize(20);
    titleOnly->setTitleText("Start now");
    EXPECT_EQ(text(titleOnly->getTitleRenderer()->getContentSize()),
              text(reference->getContentSize()));
    // With no image to take a size from, the button is as large as its title.
    EXPECT_EQ(text(titleOnly->getContentSize()), text(reference->getContentSize()));

    auto withImage = Button::create(kBadge);
    withImage->setTitleText("Start now");
    withImage->setTitleColor({1, 2, 3});
    // Once there is an image, the title no longer affects the size; it is only centred, at half of
    // 24 x 16.
    EXPECT_EQ(text(withImage->getContentSize()), "24x16");
    EXPECT_EQ(text(withImage->getTitleRenderer()->getPosition()), "(12, 8)");
    EXPECT_EQ(withImage->getTitleColor(), (engine::Color3B{1, 2, 3}));
    EXPECT_EQ(withImage->describe(),
              std::string("normal=") + kBadge + " [normal] title=\"Start now\"");

    // Nine-slice keeps the size set and re-centres the title.
    withImage->setScale9Enabled(true);
    // The centre follows the new size: half of 144 x 56 is (72, 28).
    withImage->setContentSize(144, 56);
    EXPECT_EQ(text(withImage->getContentSize()), "144x56");
    EXPECT_EQ(text(withImage->getRendererNormal()->getPreferredSize()), "144x56");
    EXPECT_EQ(text(withImage->getTitleRenderer()->getPosition()), "(72, 28)");
}

TEST_F(BasicWidgetsTest, CallbackThatRemovesItsButtonMidTouchIsSafe) {
    // Removal on BEGAN leaves a move and a release still to come; removal on ENDED happens in the
    // last callback of the touch.
    for (const Touch removeOn : {Touch::BEGAN, Touch::ENDED}) {
        auto button = Button::create(kBadge);
        // The press can start a zoom, so the button may go away while an action on it is still
        // running.
        button->setPressedActionEnabled(true);
        button->setPosition(100, 100);
        scene->addChild(button);
        step(0.016);  // only the scene holds it now
        std::vector<Touch> events;
        button->addTouchEventListener([&events, removeOn](Widget* sender, Touch t) {
            events.push_back(t);
            // The scene held the last reference, so the button is released while the dispatcher is
            // still delivering this touch to it.
            if (t == removeOn) sender->removeFromParent();
        });
        touches().touchBegan(1, {100, 100});
        step(0.016);
        // After a removal on BEGAN, these two calls have no button to reach and must do nothing.
        touches().touchMoved(1, {101, 101});
        touches().touchEnded(1, {101, 101});
        // Longer than the 0.05 seconds of the zoom, so that an action left over from the removed
        // button would get its turn here.
        step(0.1);
        // From here on the button is only asked whether it is alive and is not used otherwise.
        EXPECT_FALSE(engine::isLive(button));
        // Nothing may be reported after the removal: with BEGAN, neither MOVED nor ENDED follows.
        EXPECT_EQ(events.back(), removeOn);
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
}

// ---------------------------------------------------------------- CheckBox

TEST_F(BasicWidgetsTest, CheckBoxTogglesOnATouchThatEndsInside) {
    // Background, pressed background and cross. The two empty names leave the disabled looks
    // without images.
    auto box = CheckBox::create(kBadge, kPanel, kPhoto, "", "");
    box->setPosition(100, 100);
    scene->addChild(box);
    std::vector<std::string> events;
    // The touch listener and the event listener write into one list, which makes the order between
    // them visible.
    box->addTouchEventListener([&](Widget*, Touch t) {
        if (t == Touch::ENDED) events.push_back("ended");
        if (t == Touch::CANCELED) events.push_back("canceled");
    });
    box->addEventListener([&](CheckBox* sender, CheckBox::EventType t) {
        EXPECT_EQ(sender, box.get());
        events.push_back(t == CheckBox::EventType::SELECTED ? "selected" : "unselected");
    });
    EXPECT_EQ(text(box->getContentSize()), "24x16");

    touches().touchBegan(1, {100, 100});
    // The background changes while the finger is down; the selection itself changes only on
    // release.
    EXPECT_EQ(box->getShownBackGround(), kPanel);
    touches().touchEnded(1, {100, 100});
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(box->describe(), std::string("bg=") + kBadge + " cross=" + kPhoto + " [selected]");
    touches().tap({100, 100});
    EXPECT_FALSE(box->isSelected());

    // The touch ends outside, so it is canceled and the box is not toggled. The tap after
    // setEnabled(false) leaves no trace in the list.
    touches().touchBegan(1, {100, 100});
    touches().touchMoved(1, {300, 300});
    touches().touchEnded(1, {300, 300});
    box->setEnabled(false);
    touches().tap({100, 100});
    EXPECT_FALSE(box->isSelected());

    box->setSelected(true);  // no event
    EXPECT_TRUE(box->isSelected());
    // Each of the two completed touches gives "ended" before the selection event, so a touch
    // listener runs before the toggle is reported.
    EXPECT_EQ(events,
              (std::vector<std::string>{"ended", "selected", "ended", "unselected", "canceled"}));
}

// ---------------------------------------------------------------- LoadingBar

TEST_F(BasicWidgetsTest, LoadingBarClampsItsPercentAndShowsThatPart) {
    testing_support::LogCapture log;
    // The frame is 64 wide, so 25 percent shows 16 of it, starting at the left edge.
    auto bar = LoadingBar::create("bar_fill.png", TextureResType::PLIST, 25);
    EXPECT_EQ(text(bar->getContentSize()), "64x8");
    EXPECT_EQ(text(bar->getShownRect()), "(0, 0, 16, 8)");
    bar->setDirection(LoadingBar::Direction::RIGHT);
    // Filling from the right keeps the end in place: the part starts at 64 - 16 = 48.
    EXPECT_EQ(text(bar->getShownRect()), "(48, 0, 16, 8)");
    EXPECT_EQ(text(bar->getVirtualRenderer()->getPreferredSize()), "16x8");
    EXPECT_EQ(bar->describe(), "bar_fill.png 25% right");

    // Values out of range, infinity included, are clamped without an error. The infinity case
    // comes last and leaves the bar at 100.
    const struct {
        double in, out;
    } cases[] = {{-5, 0},    {0, 0},     {40, 40},
                 {100, 100}, {150, 100}, {std::numeric_limits<double>::infinity(), 100}};
    for (const auto& c : cases) {
        bar->setPercent(c.in);
        EXPECT_DOUBLE_EQ(bar->getPercent(), c.out) << c.in;
    }
    EXPECT_TRUE(log.errors().empty());
    // NaN cannot be clamped to either end, so it is refused with an error and the earlier 100
    // stays.
    bar->setPercent(std::nan(""));
    EXPECT_DOUBLE_EQ(bar->getPercent(), 100);
    EXPECT_EQ(log.errors().size(), 1u);

    bar->setScale9Enabled(true);
    bar->setContentSize(200, 8);
    bar->setPercent(50);
    // The bar is 200 wide now and still fills from the right, so 50 percent is the half that
    // starts at 100.
    EXPECT_EQ(text(bar->getShownRect()), "(100, 0, 100, 8)");
}

// ---------------------------------------------------------------- TextAtlas

TEST_F(BasicWidgetsTest, TextAtlasIsCharactersTimesItemWidthByItemHeight) {
    testing_support::LogCapture log;
    // The atlas image is 140 wide and one item is 14, which gives 10 items, counted from the start
    // character "0". Four characters take 4 x 14 = 56.
    auto atlas = TextAtlas::create("1234", kDigits, 14, 20, "0");
    EXPECT_EQ(text(atlas->getContentSize()), "56x20");
    EXPECT_EQ(atlas->getItemCount(), 10);
    atlas->setString("90");
    EXPECT_EQ(text(atlas->getContentSize()), "28x20");
    EXPECT_EQ(atlas->describe(), std::string("\"90\" atlas=") + kDigits);
    // Empty text has no width, but the height stays that of an item.
    atlas->setString("");
    EXPECT_EQ(text(atlas->getContentSize()), "0x20");
    EXPECT_TRUE(log.errors().empty());

    atlas->setString("1a");  // no item for 'a': logged, still takes its place
    EXPECT_EQ(text(atlas->getContentSize()), "28x20");
    EXPECT_EQ(log.errors().size(), 1u);

    // An item width of 0 cannot divide the image into items, so it is logged and the characters
    // take no width.
    atlas->setProperty("12", kDigits, 0, 20, "0");
    EXPECT_EQ(text(atlas->getContentSize()), "0x20");
    EXPECT_EQ(log.errors().size(), 2u);
}

// ---------------------------------------------------------------- Text

TEST_F(BasicWidgetsTest, TextIsSizedByItsLabel) {
    // An empty font name and size 20 on both sides, so the widget and the plain label must measure
    // alike.
    auto reference = engine::Label::createWithSystemFont("Hello world", "", 20);
    auto label = Text::create("Hello world", "", 20);
    EXPECT_EQ(text(label->getContentSize()), text(reference->getContentSize()));
    EXPECT_EQ(label->describe(), "Hello world");
    EXPECT_EQ(label->getType(), Text::Type::SYSTEM);

    const double oneLine = label->getContentSize().height;
    // A height of 0 leaves that side free: the width is fixed at 40 and the text grows downwards.
    label->setTextAreaSize({40, 0});  // wraps
    EXPECT_EQ(label->getContentSize().width, 40);
    EXPECT_GT(label->getContentSize().height, oneLine);

    // From here the widget keeps the size it is given, and its label gets the same 80 x 30 as
    // dimensions, whatever text follows.
    label->ignoreContentAdaptWithSize(false);
    label->setContentSize(80, 30);
    label->setString("A much longer text than before");
    EXPECT_EQ(text(label->getContentSize()), "80x30");
    EXPECT_EQ(text(label->getVirtualRenderer()->getDimensions()), "80x30");
    // Adapting again, the label is no longer held to the 80 x 30 box, so the longer text may be
    // wider than 80.
    label->ignoreContentAdaptWithSize(true);
    EXPECT_GT(label->getContentSize().width, 80);

    label->setString("新年快乐");
    // The length counts characters, not bytes: four ideographs are twelve bytes in UTF-8.
    EXPECT_EQ(label->getStringLength(), 4u);
}

// ---------------------------------------------------------------- dump

TEST_F(BasicWidgetsTest, ScreenDumpShowsTheWidgetsTextsAndImages) {
    // The panel is not added to the scene; the dump starts at the widget it is handed.
    auto panel = engine::Layout::create();
    panel->setPosition(10, 20);
    panel->setContentSize(200, 100);
    panel->setBackGroundColorType(engine::Layout::BackGroundColorType::SOLID);
    panel->setBackGroundColor({0, 0, 0});
    // Appears as the fourth number of bg=solid(0,0,0,128).
    panel->setBackGroundColorOpacity(128);

    auto icon = ImageView::create(kBadge);
    icon->setPosition(30, 50);
    panel->addChild(icon);
    auto ok = Button::create(kBadge, kPanel);
    ok->setTitleText("OK");
    ok->setPosition(150, 50);
    // With z order 1 the button is printed last, although it was added second. Both its name and
    // its z order show up in its line.
    panel->addChild(ok, 1, "ok");
    auto caption = Text::create("Hi", "", 18);
    // A fixed size keeps the expected output independent of the measured width of "Hi".
    caption->ignoreContentAdaptWithSize(false);
    caption->setContentSize(40, 20);
    caption->setPosition(100, 80);
    panel->addChild(caption);
    auto bar = LoadingBar::create(kBadge, 50);
    panel->addChild(bar);
    auto digits = TextAtlas::create("7", kDigits, 14, 20, "0");
    panel->addChild(digits);

    // Children are indented by two spaces and listed by z order, then in the order they were
    // added. Only the button has a name and a z order other than 0, so the other lines leave those
    // parts out. The bar and the digits were given no position and print (0,0).
    EXPECT_EQ(engine::dumpScreenTree(*panel),
              "Layout pos=(10,20) size=(200,100) bg=solid(0,0,0,128)\n"
              "  ImageView pos=(30,50) size=(24,16) images/badge_rgba_24x16.png\n"
              "  Text pos=(100,80) size=(40,20) Hi\n"
              "  LoadingBar pos=(0,0) size=(24,16) images/badge_rgba_24x16.png 50%\n"
              "  TextAtlas pos=(0,0) size=(14,20) \"7\" atlas=images/widgets/digits_140x20.png\n"
              "  Button \"ok\" pos=(150,50) size=(24,16) z=1 normal=images/badge_rgba_24x16.png "
              "pressed=images/panel_rgb_30x20.png [normal] title=\"OK\"\n");
}

}  // namespace
