/*
 * Sizes pictures and widgets in ways they can or cannot draw and checks which requests end up as a
 * SizeFault. The fixture installs a listener that collects faults in a vector. A test builds nodes
 * under the scene, calls step() to draw one frame, and then reads that vector. Nothing is expected
 * in it before the frame, so a later call in the same frame can still make a size drawable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/size_check.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/slider.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

using engine::ImageView;
using engine::LoadingBar;
using engine::Size;
using engine::SizeCheck;
using engine::SizeFault;

namespace size_check_test {

constexpr const char* kSizePanel = "images/panel_rgb_30x20.png";  // 30 x 20

class SizeCheckTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The lambda captures this, so it must not stay installed after the fixture is gone.
        // setListener hands back the listener it replaces, which is kept for TearDown.
        previous_ = SizeCheck::setListener([this](const SizeFault& f) { faults.push_back(f); });
    }
    void TearDown() override {
        // Put back before the base class tears down, so a fault raised during that teardown no
        // longer reaches this fixture's vector.
        SizeCheck::setListener(previous_);
        EngineTest::TearDown();
    }
    std::vector<SizeFault> faults;
    testing_support::LogCapture log;

  private:
    SizeCheck::Listener previous_;
};

bool sizeFaultNamesThisFile(const SizeFault& f) {
    // Only the end of the path is compared, because the directories in front of it depend on how
    // the build names the source. Renaming the file means changing this string too.
    return std::string(f.file).ends_with("size_check_test.cpp");
}

TEST_F(SizeCheckTest, ASizeAnAdaptingImageIgnoresIsReportedAtTheFramesEndWithTheCallingLine) {
    auto image = ImageView::create(kSizePanel);
    image->setName("band");
    scene->addChild(image);
    // Holds the line number of the setContentSize call, so that call must stay directly below.
    const unsigned line = __LINE__ + 1;
    image->setContentSize(Size{424, 130});
    EXPECT_TRUE(faults.empty()) << "reported only when the frame is drawn";
    step(0.016);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(sizeFaultNamesThisFile(faults[0])) << faults[0].file;
    EXPECT_EQ(faults[0].line, line);
    EXPECT_NE(faults[0].node.find("band(ImageView)"), std::string::npos) << faults[0].node;
    EXPECT_NE(faults[0].what.find("424x130"), std::string::npos) << faults[0].what;
    EXPECT_NE(faults[0].what.find("30x20"), std::string::npos) << faults[0].what;
    EXPECT_TRUE(log.contains("size not drawn")) << "logged as an error too";
    EXPECT_EQ(image->getContentSize(), (Size{30, 20})) << "it still draws at its picture's size";
    // A second frame without a new request must leave the count at one.
    step(0.016);
    EXPECT_EQ(faults.size(), 1u) << "once per size asked";
}

TEST_F(SizeCheckTest, SizesAPictureDrawsAreNotReported) {
    struct Case {
        const char* name;
        void (*make)(const engine::NodePtr& parent);
    };
    // The lambdas capture nothing, which lets them convert to plain function pointers; the scene
    // therefore reaches them as a parameter. In the second and third case the size is asked for
    // first and the mode that allows it is set afterwards, which passes only because the check
    // waits for the frame.
    const Case cases[] = {
        {"its own picture's size",
         [](const engine::NodePtr& p) {
             auto i = ImageView::create(kSizePanel);
             p->addChild(i);
             i->setContentSize(Size{30, 20});
         }},
        {"nine-slice after the size",
         [](const engine::NodePtr& p) {
             auto i = ImageView::create(kSizePanel);
             p->addChild(i);
             i->setContentSize(Size{300, 40});
             i->setScale9Enabled(true);
         }},
        {"adaptation off after the size",
         [](const engine::NodePtr& p) {
             auto i = ImageView::create(kSizePanel);
             p->addChild(i);
             i->setContentSize(Size{300, 40});
             i->ignoreContentAdaptWithSize(false);
         }},
        {"a nine-slice sprite",
         [](const engine::NodePtr& p) {
             auto s = engine::Scale9Sprite::create(kSizePanel);
             p->addChild(s);
             s->setContentSize(Size{300, 40});
         }},
        {"a stretched bar",
         [](const engine::NodePtr& p) {
             auto b = LoadingBar::create(kSizePanel, 50);
             p->addChild(b);
             b->ignoreContentAdaptWithSize(false);
             b->setContentSize(Size{300, 40});
         }},
        {"a slider without a fill picture",
         [](const engine::NodePtr& p) { p->addChild(engine::Slider::create()); }},
    };
    for (const Case& c : cases) {
        c.make(scene);
        step(0.016);
        EXPECT_TRUE(faults.empty()) << c.name << ": " << (faults.empty() ? "" : faults[0].what);
        // Faults and children are both dropped after each case, so a failing case cannot make the
        // next one fail as well.
        faults.clear();
        scene->removeAllChildren();
    }
}

TEST_F(SizeCheckTest, ALayoutSizeIsTheBoxWhileThePictureDrawsAtItsOwnSizeCentred) {
    auto image = ImageView::create(kSizePanel);
    scene->addChild(image);
    // Unlike setContentSize on an adapting image, this changes the widget's own size to 90 x 90
    // and raises no fault.
    image->setLayoutSize(Size{90, 90});
    step(0.016);
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(image->getContentSize(), (Size{90, 90}));
    ASSERT_NE(image->getVirtualRenderer(), nullptr);
    EXPECT_EQ(image->getVirtualRenderer()->getContentSize(), (Size{30, 20}));
    // The middle of the 90 x 90 box is 90 / 2 = 45 on both axes.
    EXPECT_EQ(image->getVirtualRenderer()->getPosition(), (engine::Vec2{45, 45}));
}

TEST_F(SizeCheckTest, APlainSpriteAndAnAdaptingBarAreReported) {
    auto sprite = engine::Sprite::create(kSizePanel);
    scene->addChild(sprite);
    sprite->setContentSize(Size{168, 200});
    auto bar = LoadingBar::create(kSizePanel, 40);
    scene->addChild(bar);
    bar->setContentSize(Size{751, 13});
    step(0.016);
    // An ASSERT, since the lines below index both entries. They also rely on the order: the sprite
    // was added and sized before the bar.
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].what.find("sprite"), std::string::npos) << faults[0].what;
    EXPECT_NE(faults[1].what.find("bar"), std::string::npos) << faults[1].what;
    EXPECT_EQ(bar->getContentSize(), (Size{30, 20}));
}

TEST_F(SizeCheckTest, ABarShownWithNothingToFillIsReportedWhereItWasMade) {
    auto hiddenPanel = engine::Node::create();
    hiddenPanel->setVisible(false);
    scene->addChild(hiddenPanel);
    // The bar itself is left visible; being under a hidden parent is enough to keep it from being
    // reported.
    hiddenPanel->addChild(LoadingBar::create());
    step(0.016);
    EXPECT_TRUE(faults.empty()) << "a hidden bar is not shown";
    // The expected line is that of create(), not of the later size or addChild calls.
    const unsigned line = __LINE__ + 1;
    auto bar = LoadingBar::create();
    // With adaptation off the bar may take 200 x 16, so the single fault below is about the
    // missing picture and not about the size.
    bar->ignoreContentAdaptWithSize(false);
    bar->setContentSize(Size{200, 16});
    scene->addChild(bar);
    step(0.016);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].line, line);
    EXPECT_NE(faults[0].what.find("nothing to fill"), std::string::npos) << faults[0].what;
}

TEST_F(SizeCheckTest, ANodeReleasedBeforeTheFrameEndsChecksAsItGoes) {
    {
        auto image = ImageView::create(kSizePanel);
        scene->addChild(image);
        image->setContentSize(Size{100, 31});
        // Takes the node out of the scene; the local pointer then ends with the block. When step()
        // runs, this test no longer holds the node, yet the fault for 100x31 must have been
        // recorded.
        scene->removeChild(image.get());
    }
    step(0.016);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].what.find("100x31"), std::string::npos);
}

}  // namespace size_check_test
