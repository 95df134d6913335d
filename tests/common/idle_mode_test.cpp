/*
 * Checks that 300 seconds without a finished touch switch the idle mode on, and that a tap
 * switches it off and restarts the count. The tests advance a manual clock, send touches through
 * the event dispatcher and then read the veil's opacity, the frame rate and the number of music
 * cuts. The mode and the managers are shared singletons, so the fixture resets the constants and
 * attaches the mode to the debug layer before each test.
 */
#include "common/idle_mode.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/feature_links.h"
#include "common/audio_mgr.h"
#include "common/global_constants.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/layer_color.h"
#include "services/view_manager.h"
#include "support/services_fixture.h"

using common::AudioMgr;
using common::IdleMode;

namespace {

class IdleModeTest : public testing_support::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        common::GlobalConstants::getInstance().reset();
        // No player settings: the music cut then only counts.
        base::FeatureLinks::fill("SetCtrl.getVo",
                                 [](const std::vector<engine::Value>&) { return engine::Value(); });
        layer = services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::DEBUG_TAG);
        mode().initTouch(layer);
    }
    static IdleMode& mode() { return IdleMode::getInstance(); }
    static engine::EventDispatcher& touches() { return engine::EventDispatcher::getInstance(); }
    // Whole seconds on the manual clock.
    void seconds(int n) {
        // Steps of one second instead of one long step, so that a count made per step sees every
        // second.
        for (int i = 0; i < n; ++i)
            step(1);
    }
    static double rate() { return 1 / engine::Director::getInstance().getAnimationInterval(); }
    // Asks for exactly one music cut, so it only fits tests in which nothing else has cut the
    // music.
    bool isOn() const {
        return mode().save_power_mode__ && mode().veil()->getOpacity() == IdleMode::kVeilOpacity &&
               AudioMgr::getInstance().cutCount() == 1;
    }
    bool isOff() const {
        return !mode().save_power_mode__ && mode().veil()->getOpacity() == 0 &&
               AudioMgr::getInstance().cutCount() == 0;
    }

    engine::NodePtr layer;
};

TEST_F(IdleModeTest, FiveMinutesWithoutATouchDimTheScreenAndOneTapRestoresIt) {
    EXPECT_EQ(layer->getContentSize(), engine::Size(1280, 720));
    ASSERT_TRUE(mode().veil());
    seconds(299);
    // Still unset, which is different from off: no switch in either direction has taken place yet.
    EXPECT_EQ(mode().last_status(), std::nullopt);
    seconds(1);
    EXPECT_TRUE(isOn());
    // Idle mode lowers the rate to 0.375 * 60 = 22.5 frames a second, and the tap below sets 0.75
    // * 60 = 45.
    EXPECT_NEAR(rate(), 0.375 * 60, 1e-9);

    touches().tap({10, 10});
    EXPECT_TRUE(isOff());
    EXPECT_NEAR(rate(), 0.75 * 60, 1e-9);
    // The count starts again from the tap.
    seconds(299);
    EXPECT_FALSE(mode().save_power_mode__);
    seconds(1);
    EXPECT_TRUE(isOn());
}

TEST_F(IdleModeTest, OnlyReleasedTouchesCountAndADragCountsWhenItEnds) {
    seconds(100);
    touches().touchBegan(1, {5, 5});  // held through the time-out
    // 100 + 200 seconds reach the limit, so the touch that began in between did not restart the
    // count.
    seconds(200);
    EXPECT_TRUE(isOn());
    touches().touchMoved(1, {50, 50});
    EXPECT_TRUE(mode().save_power_mode__);
    touches().touchEnded(1, {80, 50});
    EXPECT_TRUE(isOff());

    touches().touchBegan(2, {5, 5});
    touches().touchCancelled(2, {5, 5});
    seconds(300);
    EXPECT_TRUE(isOn());
}

TEST_F(IdleModeTest, TapsWhileOffOnlyRestartTheCountAndLeaveOtherMusicCutsAlone) {
    AudioMgr::getInstance().cutMusicVolume();  // voice chat holds a cut
    seconds(200);
    // Switching off from the unset state sets the frame rate but must not release a music cut,
    // since the mode has made none: the count stays at 1.
    touches().tap({1, 1});  // the first switch: off, from the unset state
    EXPECT_EQ(mode().last_status(), false);
    EXPECT_NEAR(rate(), 0.75 * 60, 1e-9);
    EXPECT_EQ(AudioMgr::getInstance().cutCount(), 1);
    seconds(200);
    touches().tap({1, 1});
    seconds(299);
    EXPECT_FALSE(mode().save_power_mode__);
    seconds(1);
    EXPECT_TRUE(mode().save_power_mode__);
    // The voice chat's cut and the mode's own. Switching off takes back just one of them.
    EXPECT_EQ(AudioMgr::getInstance().cutCount(), 2);
    touches().tap({1, 1});
    EXPECT_EQ(AudioMgr::getInstance().cutCount(), 1);  // the voice chat's cut stays
}

}  // namespace
