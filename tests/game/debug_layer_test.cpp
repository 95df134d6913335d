/*
 * Checks what a build without KESTRAVA_DEVTOOLS does with developer switches found in the local
 * store. The test writes the switches, runs DebugLayer's setUp(), and then reads the outcome from
 * GlobalConstants, IdleMode and the debug layer's children. The writes must come before setUp(),
 * or there would be nothing stored for it to ignore.
 */
#include "common/debug_layer.h"

#include <gtest/gtest.h>

#include "common/global_constants.h"
#include "common/idle_mode.h"
#include "common/save_local_data.h"
#include "services/view_manager.h"
#include "support/services_fixture.h"

namespace {

class ReleaseDebugLayerTest : public testing_support::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // GlobalConstants is a shared instance, so flags set by an earlier test would still be
        // there; the reset gives the checks known starting values.
        common::GlobalConstants::getInstance().reset();
    }
    void TearDown() override {
        ServicesTest::TearDown();
        common::GlobalConstants::getInstance().reset();
    }
};

// The shipped client: the start-up arms the idle mode and nothing of the developer tools.
TEST_F(ReleaseDebugLayerTest, StoredDeveloperSwitchesAreIgnored) {
#ifdef KESTRAVA_DEVTOOLS
    // The skip returns from the test body, so in a developer build neither the writes nor setUp()
    // run.
    GTEST_SKIP() << "a developer build";
#endif
    auto& store = common::SaveLocalData::getInstance();
    store.writeTableData("debug_mode", true);
    store.writeTableData("is_in_test_mode", true);
    store.writeTableData("loginMode", std::string("1"));
    common::DebugLayer::getInstance().setUp();
    const auto& g = common::GlobalConstants::getInstance();
    EXPECT_FALSE(common::DebugLayer::getInstance().hasTools());
    EXPECT_FALSE(g.DEBUG_MODE);
    EXPECT_FALSE(g.IS_IN_TEST);
    EXPECT_EQ(g.LOGIN_MODE, "0");
    EXPECT_TRUE(common::IdleMode::getInstance().isArmed());
    const auto layer =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::DEBUG_TAG);
    // Fatal on failure, because the lines below dereference the layer.
    ASSERT_TRUE(layer);
    // Only the idle mode's veil lies on the debug layer.
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(layer->getChildren().front()->getName(), common::IdleMode::kVeilName);
}

}  // namespace
