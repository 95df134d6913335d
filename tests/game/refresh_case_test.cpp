// The refresh case's own lists: every number its table passes over is a server message of the
// catalogue, and every entry of its two lists has its form.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/protocal_catalogue.h"
#include "engine/core/node.h"
#include "engine/widgets/widget.h"
#include "game/game_services_fixture.h"
#include "support/refresh_check.h"

namespace {

using RefreshCaseTest = game_testing::GameServicesTest;

TEST_F(RefreshCaseTest, ThePassedNumbersAreServerMessagesAndTheListsHaveTheirForm) {
    const auto& catalogue = base::ProtocalCatalogue::getInstance();
    for (const uint32_t number : testing_support::refreshPassedNumbers()) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(catalogue.find(number, base::Direction::Server)) << "a server message";
    }
    EXPECT_EQ(testing_support::refreshListFaults(), std::vector<std::string>{});
}

// A window of the test's own scene under a full-screen one that hides it for a while: what a
// message gives it there counts as it would on screen.
TEST_F(RefreshCaseTest, AWindowHiddenWhileAMessageComesIsJudgedAsOneOnScreen) {
    constexpr uint32_t kPlace = 65101;  // numbers no catalogue module holds: the test's own
    constexpr uint32_t kMove = 65102;
    struct Case {
        const char* what;
        bool rebuildOnPlace;
        std::vector<std::string> faults;
    };
    const std::vector<Case> cases = {
        {"a later message moved the hidden window's mark: the first is stale for it", false, {}},
        {"the window rebuilds its control on the first message, which came while it was hidden",
         true,
         {"Scene/case_window, message 65101 sent again as it came: the finger no longer holds "
          "Scene/case_window/press"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto window = engine::Node::create();
        window->setName("case_window");
        window->setContentSize({300, 300});
        window->setPosition(100, 100);
        const auto mark = engine::Node::create();
        mark->setName("mark");
        window->addChild(mark);
        const auto makeControl = [&window] {
            const auto press = engine::Widget::create();
            press->setName("press");
            press->setTouchEnabled(true);
            press->setContentSize({80, 80});
            press->setPosition(150, 150);
            press->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType) {});
            window->addChild(press);
        };
        makeControl();
        scene->addChild(window);
        const bool rebuild = c.rebuildOnPlace;
        net.RegisterMsgOperate(
            kPlace,
            [&, rebuild](const engine::Value& m) {
                mark->setPositionX(m["x"].toNumber(0));
                if (!rebuild) return;
                window->getChildByName("press")->removeFromParent();
                makeControl();
            },
            "case_test");
        net.RegisterMsgOperate(
            kMove, [&](const engine::Value& m) { mark->setPositionX(m["x"].toNumber(0)); },
            "case_test");

        const auto send = [&](uint32_t number, double x) {
            engine::Value m = engine::Value::table();
            m.set("x", engine::Value(x));
            net.deliver(number, m);
        };
        if (rebuild) {
            window->setVisible(false);
            send(kPlace, 10);
            window->setVisible(true);
        } else {
            send(kPlace, 10);
            window->setVisible(false);
            send(kMove, 20);
            window->setVisible(true);
        }
        step(0);
        EXPECT_EQ(testing_support::checkRefreshKeepsScreens(*scene), c.faults);
        net.UnregisterMsgOperate(kPlace, "case_test");
        net.UnregisterMsgOperate(kMove, "case_test");
        window->removeFromParent();
    }
}

}  // namespace
