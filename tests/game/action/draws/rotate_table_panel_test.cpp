// The daily wheel's frame: it holds the close while its wheel data says the wheel turns, and its
// shows and hides reach the embedded view only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/custom_button.h"
#include "draws_fixture.h"
#include "engine/widgets/button.h"
#include "game/action/rotate/rotate_table_panel.h"

namespace draws_testing {
namespace {

using base::FeatureLinks;
using engine::Value;

// Swaps the embedded view and its controller for recorders. Each call through a link becomes one
// line in calls, so tests can check both what was called and in which order.
class RotateTablePanelTest : public DrawsTest {
  protected:
    void SetUp() override {
        DrawsTest::SetUp();
        // The returned text stands in for the view, so it reappears as the first argument of later
        // calls on that view.
        FeatureLinks::fill("RotateTableView.New", [this](const base::Args&) {
            calls.push_back("New");
            return Value("wheel_view");
        });
        for (const char* link : {"RotateTableView.setDataVo", "RotateTableView.setVisible",
                                 "RotateTableView.DeleteMe", "RotateTableCtrl.sender11700"}) {
            FeatureLinks::fill(link, [this, link](const base::Args& a) {
                // Keeps the part after the dot and appends the arguments, so hiding the view is
                // recorded as "setVisible wheel_view false".
                std::string line = std::string(link).substr(std::string(link).find('.') + 1);
                for (const Value& v : a)
                    line += " " +
                            (v.isBool() ? std::string(v.truthy() ? "true" : "false") : v.toText());
                calls.push_back(line);
                return Value();
            });
        }
        // The controller's own answer is not what the frame reads.
        // No wheel controller is built (only the wheel answers isTurning): filled here.
        FeatureLinks::fill("RotateTableCtrl.isTurning",
                           [](const base::Args&) { return Value(true); });
        // The panel shares this wheel object with the test, which is how setTurning reaches it.
        panel = game::RotateTablePanel::New(wheel);
    }
    void TearDown() override {
        // A frame whose wheel still turns refuses to close, so the state is cleared before the
        // base teardown.
        wheel->setTurning(false);
        DrawsTest::TearDown();
    }
    void pressClose() {
        ASSERT_NE(panel->getCloseBtn(), nullptr);
        tapNode(panel->getCloseBtn()->getRoot()->shared_from_this());
        run(0.2);
    }

    std::shared_ptr<game::RotateTableData> wheel = std::make_shared<game::RotateTableData>();
    std::shared_ptr<game::RotateTablePanel> panel;
    std::vector<std::string> calls;
};

TEST_F(RotateTablePanelTest, TheCloseButtonWaitsForTheSpinToEnd) {
    panel->open();
    ASSERT_TRUE(panel->isOpen());
    EXPECT_EQ(calls, (std::vector<std::string>{"New", "setDataVo wheel_view", "sender11700"}));
    wheel->setTurning(true);
    pressClose();
    EXPECT_TRUE(panel->isOpen());
    EXPECT_EQ(lastToast(), "正在抽奖中...");
    // The isTurning link still answers true here, so a close that goes through proves that the
    // frame reads its wheel data.
    wheel->setTurning(false);
    pressClose();
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(calls.back(), "DeleteMe wheel_view");
}

TEST_F(RotateTablePanelTest, ShowingAndHidingReachTheViewOnly) {
    panel->open();
    // Drops the calls made by opening, so the exact comparison below sees the hide alone.
    calls.clear();
    panel->setVisible(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"setVisible wheel_view false"}));
    EXPECT_TRUE(panel->getRootWnd()->isVisible()) << "the frame stays";
    EXPECT_TRUE(panel->getVisible());
    panel->setVisible(true);
    EXPECT_EQ(calls.back(), "setVisible wheel_view true");
}

}  // namespace
}  // namespace draws_testing
