/*
 * Checks what GlobalConstants holds after load is given an EditionSwitches: plain defaults, values
 * derived from the platform, review mode or visible size, and values that survive a second load.
 * The singleton is shared by the process and load keeps part of what it finds, so the fixture
 * resets it around a test. The last two tests cover the free functions that read it, the frame
 * converters and the debug mode toggle.
 */
#include "common/global_constants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/save_local_data.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"
#include "support/engine_fixture.h"

using common::EditionSwitches;
using common::GlobalConstants;

namespace {

class GlobalConstantsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Without this reset, values that load keeps, such as MONEY_SYMBOL or WORLD_LEV, would
        // carry over from an earlier test.
        g().reset();
    }
    void TearDown() override {
        g().reset();
        EngineTest::TearDown();
    }
    static GlobalConstants& g() { return GlobalConstants::getInstance(); }
};

TEST_F(GlobalConstantsTest, DefaultEditionGivesTheDesignValues) {
    g().load(EditionSwitches{});
    EXPECT_EQ(g().DEFAULT_FONT, "fonts/SimHei.ttf");
    EXPECT_EQ(g().SCREEN_WIDTH, 1280);
    EXPECT_EQ(g().SCREEN_HEIGHT, 720);
    EXPECT_EQ(g().DEFAULT_FPS, 60);
    EXPECT_FALSE(g().IS_SHENHE);
    EXPECT_FALSE(g().IS_TEST_SERVER);
    EXPECT_FALSE(g().IS_IOS_PLATFORM);
    EXPECT_EQ(g().GVIP1, "vip");
    EXPECT_EQ(g().GVIP2, "VIP");
    EXPECT_EQ(g().GV1, "v");
    EXPECT_EQ(g().GV2, "V");
    EXPECT_EQ(g().LB, "礼包");
    EXPECT_EQ(g().MONEY_SYMBOL, "￥");
    EXPECT_EQ(g().spineStayOutTimeConst, 20);
    EXPECT_EQ(g().SCENE_CLEAR_STEP, 1000);
    EXPECT_EQ(g().LOADTEXT_TYPE, engine::TextureResType::LOCAL);
    EXPECT_EQ(g().NEW_LOADTEXT_TYPE_PLIST, engine::TextureResType::LOCAL);
    EXPECT_EQ(g().OPEN_LIMITFUNC_SOURCELIST.count(247), 1u);
    EXPECT_EQ(g().SIZE_BASE, engine::Size(1280, 720));
}

TEST_F(GlobalConstantsTest, EditionDecidesPlatformValues) {
    EditionSwitches ios;
    // With these three switches changed, the platform and test server flags that were false by
    // default turn true, and spineStayOutTimeConst drops from 20 to 10.
    ios.PLATFORM = common::kPlatformIpad;
    ios.PLATFORM_NAME = "demo";
    ios.IS_USE_DOLLARS = true;
    g().load(ios);
    EXPECT_TRUE(g().IS_IOS_PLATFORM);
    EXPECT_TRUE(g().IS_TEST_SERVER);
    EXPECT_TRUE(g().IS_RICHLABEL_USE_OLD_VERSION);
    EXPECT_EQ(g().spineStayOutTimeConst, 10);
    EXPECT_EQ(g().ADD_OBJ_RATE2, 40);
    EXPECT_EQ(g().MONEY_SYMBOL, "$");
    EXPECT_EQ(g().PLATFORM, "ipad");  // the switches are members too
}

TEST_F(GlobalConstantsTest, ReviewWordsComeFromReviewModeAtLoad) {
    EditionSwitches review;
    review.preset.IS_SHENHE = true;
    g().load(review);
    EXPECT_EQ(g().GVIP1, "至尊");
    EXPECT_EQ(g().GVIP2, "至尊");
    EXPECT_EQ(g().GV1, "尊");
    EXPECT_EQ(g().GV2, "尊");
    EXPECT_EQ(g().LB, "壕礼");

    g().IS_SHENHE = false;  // a later change is not followed ...
    EXPECT_EQ(g().GVIP2, "至尊");

    // A second load keeps the review flag it finds and takes no later preset, so the false written
    // above has to be cleared before VC can be tried.
    g().reset();
    // The first word of VC becomes GVIP2 and the second becomes GV2, in place of the built-in
    // review words.
    review.preset.VC = std::vector<std::string>{"尊享", "享"};
    g().load(review);
    EXPECT_EQ(g().GVIP2, "尊享");
    EXPECT_EQ(g().GV2, "享");
}

TEST_F(GlobalConstantsTest, TakenOverValuesSurviveASecondLoadAndOthersAreSetAgain) {
    EditionSwitches first;
    first.IS_USE_DOLLARS = true;
    first.preset.MONEY_SYMBOL = "NT$";
    first.preset.GAME_NAME = "Kestrava";
    g().load(first);
    EXPECT_EQ(g().MONEY_SYMBOL, "NT$");  // set before load wins over IS_USE_DOLLARS

    g().IS_SHENHE = true;  // the update stage, from the url config
    g().WORLD_LEV = 80;
    g().LOGIN_MODE = "1";
    g().backviewnum__ = 3;
    EditionSwitches second;
    second.preset.MONEY_SYMBOL = "€";  // a later preset is not taken
    g().load(second);
    // The symbol, game name, review flag and world level keep their values, while LOGIN_MODE,
    // backviewnum__ and IS_USE_DOLLARS go back to what the second edition gives.
    EXPECT_EQ(g().MONEY_SYMBOL, "NT$");
    EXPECT_EQ(g().GAME_NAME, "Kestrava");
    EXPECT_TRUE(g().IS_SHENHE);
    EXPECT_EQ(g().WORLD_LEV, 80);
    EXPECT_EQ(g().LB, "壕礼");  // recomputed from the kept review mode
    EXPECT_EQ(g().LOGIN_MODE, "0");
    EXPECT_EQ(g().backviewnum__, 0);
    EXPECT_FALSE(g().IS_USE_DOLLARS);
}

TEST_F(GlobalConstantsTest, VisibleBandIsRoundedOutward) {
    struct Case {
        double visible;
        double x;
        double rightX;
        double scale;
    };
    // The band is centred on the 1280 design width: x is floor((1280 - visible) / 2) and rightX is
    // ceil((1280 + visible) / 2). For 1001 the edges 139.5 and 1140.5 become 139 and 1141, a band
    // of 1002. A screen wider than the design gives a negative x.
    const Case cases[] = {
        {1280, 0, 1280, 1},
        {1000, 140, 1140, 1000.0 / 1280},
        {1001, 139, 1141, 1001.0 / 1280},  // band 139.5 .. 1140.5
        {1500, -110, 1390, 1500.0 / 1280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visible);
        // The size must be set before load, which works out the band. The height of 600 is not
        // taken over: VISIBLE_HEIGHT stays 720.
        director().setVisibleSize({c.visible, 600});
        g().load(EditionSwitches{});
        EXPECT_EQ(g().VISIBLE_WIDTH, c.visible);
        EXPECT_EQ(g().VISIBLE_HEIGHT, 720);
        EXPECT_DOUBLE_EQ(g().SCALE_RATE, c.scale);
        EXPECT_EQ(g().SCREEN_X, c.x);
        EXPECT_EQ(g().SCREEN_RIGHT_X, c.rightX);
        EXPECT_GE(g().SCREEN_RIGHT_X - g().SCREEN_X, c.visible);
    }
}

TEST_F(GlobalConstantsTest, ConvertersUseTheFrameRateWithoutRounding) {
    EditionSwitches e;
    e.DEFAULT_FPS = 30;
    g().load(e);
    // At 30 frames a second, 3 frames are 3 / 30 = 0.1 s, and 50 ms are 50 * 30 / 1000 = 1.5
    // frames, with the half kept.
    EXPECT_DOUBLE_EQ(common::fpsToSec(3), 0.1);
    EXPECT_DOUBLE_EQ(common::fpsToMs(1), 1000.0 / 30);
    EXPECT_DOUBLE_EQ(common::msToFps(50), 1.5);
    EXPECT_DOUBLE_EQ(common::secToFps(0.5), 15);
    EXPECT_DOUBLE_EQ(common::radianToDegree(1), 57.29577951);
}

TEST_F(GlobalConstantsTest, SetDebugModeTwiceRestoresEverythingAndFiresTwice) {
    g().load(EditionSwitches{});
    std::vector<bool> fired;
    services::GlobalEvent::getInstance().Bind(
        "GlobalDebugModeEvent",
        [&](const services::EventArgs& a) { fired.push_back(a.at(0).toBool()); });
    auto& saved = common::SaveLocalData::getInstance();

    common::setDebugMode();
    EXPECT_TRUE(g().DEBUG_MODE);
    EXPECT_TRUE(g().displayStats);
    EXPECT_TRUE(g().missingFilePopups);
    EXPECT_TRUE(saved.readBooleanForKey("debug_mode"));

    common::setDebugMode();
    EXPECT_FALSE(g().DEBUG_MODE);
    EXPECT_FALSE(g().displayStats);
    EXPECT_FALSE(g().missingFilePopups);
    EXPECT_FALSE(saved.readBooleanForKey("debug_mode"));
    EXPECT_EQ(fired, (std::vector<bool>{true, false}));
}

}  // namespace
