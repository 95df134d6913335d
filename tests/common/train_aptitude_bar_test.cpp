/*
 * Checks that a training bar shown without a fill picture raises one size fault naming its
 * construction line, while a bar that gets a picture raises none and sizes its fill to the
 * progress share.
 */
#include "common/train_aptitude_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/size_check.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/layout.h"
#include "support/config_fixture.h"
#include "support/picture_size.h"

namespace {

class TrainAptitudeBarTest : public testing_support::ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        // The listener captures this and writes into faults, so TearDown has to hand the old one
        // back before the fixture is destroyed.
        previous_ = engine::SizeCheck::setListener(
            [this](const engine::SizeFault& f) { faults.push_back(f); });
    }
    void TearDown() override {
        engine::SizeCheck::setListener(previous_);
        ConfigTest::TearDown();
    }
    std::vector<engine::SizeFault> faults;

  private:
    engine::SizeCheck::Listener previous_;
};

// A bar shown without a fill picture is reported where it was made; one given its picture is
// not, and its fill draws the picture over the share.
TEST_F(TrainAptitudeBarTest, ABarShownWithoutItsFillPictureIsReportedWhereItWasMade) {
    // Holds the line of the constructor just below; putting anything between the two breaks the
    // comparison with faults[0].line.
    const unsigned line = __LINE__ + 1;
    game::TrainAptitudeBar empty(scene, "", {204, 22}, {198, 16});
    empty.setPosition(640, 400);
    empty.updateExpBar(1, 2);
    game::TrainAptitudeBar filled(scene, "", {204, 22}, {198, 16});
    filled.setPosition(640, 300);
    testing_support::writeSmallPictures(writableDir(), {"common/exp_pro"});
    filled.setBarImage("resource/common/exp_pro.png");
    filled.updateExpBar(1, 4);
    step(0.016);
    // Both bars went through the same step, so a count of one also shows that the filled bar
    // reported nothing.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].line, line);
    EXPECT_NE(faults[0].what.find("nothing to fill"), std::string::npos) << faults[0].what;
    const auto fill =
        std::dynamic_pointer_cast<engine::Layout>(filled.getRoot()->getChildByName("fill"));
    ASSERT_TRUE(fill);
    // Progress 1 of 4 is a quarter: 198 * 0.25 = 49.5 wide, at the full height of 16.
    EXPECT_EQ(fill->getContentSize(), (engine::Size{198 * 0.25, 16}));
    ASSERT_NE(fill->getBackGroundImageRenderer(), nullptr);
    EXPECT_EQ(fill->getBackGroundImageRenderer()->getContentSize(), (engine::Size{198 * 0.25, 16}));
}

}  // namespace
