/*
 * Tests the Christmas candy window, which has a tab for giving candy to friends and one for asking
 * the guild for it. Server messages set up the role, the candy and the friend list, taps go
 * through the event dispatcher, and the scripts then check what the client sent. The window is
 * fetched anew through win(), since the controller may drop or replace it between steps. The last
 * test fixes when an opening reuses the window and when it makes a new one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/tab_select_bar.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"
#include "game/action/action_fixture.h"
#include "game/action/action_item_const.h"
#include "game/action/action_nodes.h"
#include "game/action/christmas/action_chris_select_panel.h"
#include "support/finger.h"

namespace {

using action_testing::named;
using action_testing::showsNode;
using action_testing::tapNode;
using engine::Value;
using Panel = game::ActionChrisSelectPanel;

class ChrisSelectTest : public action_testing::ActionTest {
  protected:
    void TearDown() override {
        // Runs before the window is closed, while a window the test left open can still be seen.
        checkScreensLeftOpen();
        ctrl().openChrisManPanel(false);
        ActionTest::TearDown();
    }
    // Null before the first opening and again after openChrisManPanel(false), so tests check it
    // before going further.
    static std::shared_ptr<Panel> win() { return ctrl().getChrisManPanel(); }
    // The player's role; gid 0: in no guild.
    void role(int64_t gid) {
        play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1", "lev": 50, "gid": )" +
             std::to_string(gid) + "}}]");
    }
    void candy(int64_t id, int64_t n) {
        play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [{"id": )" +
             std::to_string(id) + R"(, "bid": )" +
             std::to_string(game::ActionConstants::Item::CHRIS_CANDY) + R"(, "quantity": )" +
             std::to_string(n) + "}]}}]");
    }
    // A failed ASSERT here leaves this helper only; the calling test goes on without the tap.
    static void tapButton(const std::shared_ptr<common::CustomButton>& b) {
        ASSERT_NE(b, nullptr);
        engine::Widget* const root = b->getRoot();
        const engine::Size s = root->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            root->convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    static std::string candyText() { return win()->givePage().candy->getString(); }
    // The friend rows on screen, top first.
    static std::vector<Panel::FriendRow*> shownRows() {
        std::vector<Panel::FriendRow*> out;
        for (const auto& [pos, row] : win()->givePage().rows.shownRows())
            out.push_back(row);
        return out;
    }
};

// A long friend list is shown whole: a finger drags it to its last friend, who can be given a
// candy like the first.
TEST_F(ChrisSelectTest, EveryFriendOfALongListIsReachedAndGiven) {
    constexpr int kFriends = 260;
    std::string list;
    for (int i = 0; i < kFriends; ++i) {
        char name[16];
        // Friends are sorted by name, so the zero padding keeps name order equal to role order.
        // Without it F10 would come before F2 and the last row would not be F259.
        std::snprintf(name, sizeof name, "F%03d", i);
        list += std::string(i ? ", " : "") + R"({"rid": )" + std::to_string(1000 + i) +
                R"(, "srv_id": "s1", "name": ")" + name + "\"}";
    }
    play(R"([{"send": 13300, "fields": {"friend_list": [)" + list + "]}}]");
    // Giving is refused with no candy in the bag, so the tap at the end needs some.
    candy(901, 3);
    ctrl().openChrisManPanel(true);
    ASSERT_TRUE(win() && win()->isOpen());
    auto& view = *win()->givePage().rows.view();
    testing_support::dragCellsToEnd(view, {0, 60});
    const auto rows = shownRows();
    ASSERT_FALSE(rows.empty());
    const Panel::FriendRow* last = rows.back();
    // The last of the 260 friends has role 1000 + 260 - 1 = 1259, the id that the expected message
    // must carry.
    EXPECT_EQ(last->rid, 1000 + kFriends - 1);
    EXPECT_EQ(last->name->getString(), "F259");
    EXPECT_LT(win()->givePage().rows.made(), 20u) << "rows are made only for the friends in view";
    tapButton(last->give);
    play(R"([{"expect": 16657, "fields": {"rid": 1259, "srv_id": "s1", "num": 1}}])");
}

TEST_F(ChrisSelectTest, TheAskTabAsksTheGuildAtMostOnceInFiveMinutes) {
    ctrl().openChrisManPanel(true, Value(Panel::kAskTab));
    ASSERT_TRUE(win() && win()->isOpen());
    EXPECT_EQ(win()->selected(), Panel::kAskTab);
    EXPECT_TRUE(showsNode("ask_page"));
    EXPECT_EQ(win()->givePage().root, nullptr) << "a page is built when its tab is first shown";

    // With gid 0 the tap ends in a toast and sends nothing, which the count at the end of the test
    // confirms.
    role(0);
    tapButton(win()->askPage().ask);
    EXPECT_EQ(lastToast(), "索要糖果失败，请先加入帮会");
    role(9);
    tapButton(win()->askPage().ask);
    play(
        R"([{"expect": 16658}, {"send": 16658, "fields": {"code": 1, "string": "已向帮会索要"}}])");
    EXPECT_EQ(lastToast(), "已向帮会索要");
    // Well inside the five minutes, so the next tap must still be refused.
    play(R"([{"wait": 100}])");
    tapButton(win()->askPage().ask);
    play("[]");
    // rfind with position 0 tests for a prefix; the rest of the toast, the time left, is not fixed
    // here.
    EXPECT_EQ(lastToast().rfind("距离下次索要还有", 0), 0u) << lastToast();
    // Counts over the whole test: of the three taps, without a guild, in a guild and too soon
    // after, only the second may have sent a request.
    size_t asks = 0;
    for (const auto& f : peer.received())
        asks += f.number == 16658;
    EXPECT_EQ(asks, 1u);
}

TEST_F(ChrisSelectTest, TheGiveTabGivesOneCandyToTheTappedFriend) {
    ctrl().openChrisManPanel(true);
    ASSERT_TRUE(win() && win()->isOpen());
    EXPECT_EQ(win()->selected(), Panel::kGiveTab) << "no tag opens the first tab";
    EXPECT_TRUE(win()->givePage().empty->isVisible());
    EXPECT_EQ(candyText(), "拥有糖果：0");
    ctrl().openChrisManPanel(false);

    // Sent out of order and with two friends named Bo, so the sort needs its second key: Al 20
    // comes first, then Bo 21 and Bo 22.
    play(R"([{"send": 13300, "fields": {"friend_list": [
               {"rid": 21, "srv_id": "s2", "name": "Bo"}, {"rid": 20, "srv_id": "s1", "name": "Al"},
               {"rid": 22, "srv_id": "s3", "name": "Bo"}]}}])");
    ctrl().openChrisManPanel(true, Value("nothing"));
    ASSERT_TRUE(win()->isOpen());
    EXPECT_EQ(win()->selected(), Panel::kGiveTab) << "an unknown tag opens the first tab";
    const auto rows = shownRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(win()->givePage().empty->isVisible());
    EXPECT_EQ((std::vector<int64_t>{rows[0]->rid, rows[1]->rid, rows[2]->rid}),
              (std::vector<int64_t>{20, 21, 22}))
        << "by name, then by role";

    tapButton(rows[1]->give);
    EXPECT_EQ(lastToast(), "糖果不足，无法赠送");
    candy(901, 3);
    EXPECT_EQ(candyText(), "拥有糖果：3") << "the bag's change redraws the count";
    // The rows are fetched again because the bag's change may have redrawn the list since the
    // first tap.
    tapButton(shownRows()[1]->give);
    // One tap gives one candy even with three held, and rid and srv_id are those of the tapped
    // row.
    play(R"([{"expect": 16657, "fields": {"give_bid": 5053, "rec_bid": 5054, "rid": 21,
               "srv_id": "s2", "bid": 25290, "num": 1}}])");
}

TEST_F(ChrisSelectTest, AClosedWindowIsMadeAnewAndTheTabsSwitchByTouch) {
    ctrl().openChrisManPanel(false);
    EXPECT_EQ(win(), nullptr) << "never made: nothing to close";
    ctrl().openChrisManPanel(true, Value(Panel::kAskTab));
    // A weak pointer, so that the test itself does not keep the old window alive.
    const std::weak_ptr<Panel> first = win();
    ctrl().openChrisManPanel(true, Value(Panel::kGiveTab));
    EXPECT_EQ(win(), first.lock()) << "an open window is reused";
    EXPECT_EQ(win()->selected(), Panel::kGiveTab);

    ctrl().openChrisManPanel(false);
    // Closing through the controller drops the window at once, unlike the close button further
    // down, which hides it and keeps the object.
    EXPECT_EQ(win(), nullptr);
    EXPECT_FALSE(showsNode("give_page"));
    play(R"([{"wait": 0.1}])");
    ctrl().openChrisManPanel(true, Value(Panel::kGiveTab));
    ASSERT_NE(win(), nullptr);
    // If the old window is already destroyed, lock() gives null, which also differs from the new
    // one.
    EXPECT_NE(win(), first.lock()) << "the next opening makes a new window";
    EXPECT_TRUE(showsNode("give_page"));

    // Tab buttons count from 1: the second is the ask tab and the first the give tab.
    tapNode(win()->tabBar()->getBtnByIndex(2)->getRoot());
    EXPECT_EQ(win()->selected(), Panel::kAskTab);
    EXPECT_TRUE(showsNode("ask_page"));
    EXPECT_FALSE(showsNode("give_page"));
    tapNode(win()->tabBar()->getBtnByIndex(1)->getRoot());
    EXPECT_EQ(win()->selected(), Panel::kGiveTab);
    EXPECT_FALSE(showsNode("ask_page"));

    // Closed by the player, the window is the same object when opened again.
    tapButton(win()->getCloseBtn());
    play(R"([{"wait": 1}])");
    EXPECT_FALSE(win()->isOpen());
    // The controller still holds the window here, so the next opening shows it again, now on the
    // tab named by the new tag.
    ASSERT_NE(win(), nullptr);
    const std::weak_ptr<Panel> closed = win();
    ctrl().openChrisManPanel(true, Value(Panel::kAskTab));
    EXPECT_EQ(win(), closed.lock());
    EXPECT_TRUE(win()->isOpen());
    EXPECT_EQ(win()->selected(), Panel::kAskTab);
}

}  // namespace
