#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_constants.h"
#include "engine/core/value.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/new/chat_panel.h"
#include "game/chat/new/chat_windows.h"
#include "game/chat/window_fixture.h"

namespace {

using engine::Value;
using game::ChatCtrl;
using game::ChatPanel;
namespace Channel = game::ChatConst::Channel;

class WindowReviewTest : public chat_testing::WindowTest {
  protected:
    static ChatCtrl& ctrl() { return ChatCtrl::getInstance(); }
    static ChatPanel& panel() { return game::ChatWindows::getInstance().getChatPanel(); }
};

// The window slides in eight even steps: half the way in the first eighth of the time when it
// comes in, 2/27 of the way when it goes out.
TEST_F(WindowReviewTest, TheWindowSlidesInEightSteps) {
    role(40);
    sceneStart();
    const auto& c = common::GlobalConstants::getInstance();
    const double hidden = c.SCREEN_X - ChatPanel::kWidth * c.SCALE_RATE - 100;
    const double shown = c.SCREEN_X - 1;
    const double way = shown - hidden;

    ctrl().openChatPanel(Channel::Multi);
    EXPECT_NEAR(panel().root()->getPositionX(), hidden, 0.5);
    step(ChatPanel::kSlideSeconds / 8);
    EXPECT_NEAR(panel().root()->getPositionX(), hidden + way / 2, 0.5);
    step(ChatPanel::kSlideSeconds / 8);
    EXPECT_NEAR(panel().root()->getPositionX(), hidden + way * 3 / 4, 0.5);
    frames(0.5);
    EXPECT_NEAR(panel().root()->getPositionX(), shown, 0.5);
    EXPECT_NEAR(panel().root()->getPositionY(), -2, 0.01);

    panel().playMoveAct(false);
    step(ChatPanel::kSlideSeconds / 8);
    EXPECT_NEAR(panel().root()->getPositionX(), shown - way * 2 / 27, 0.5);
    EXPECT_TRUE(panel().isOpen()) << "still open while it slides out";
    frames(0.5);
    EXPECT_NEAR(panel().root()->getPositionX(), hidden, 0.5);
    EXPECT_FALSE(panel().isOpen());
}

}  // namespace
