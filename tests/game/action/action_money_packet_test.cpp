/*
 * Checks the rebate page: packets laid out nine to a page, the summed rebate line, the claim time
 * beside it, and a button that claims everything at once. packets() and at() write the two halves
 * of the server's record, the goals and the state with its claim time, and open() plays them to
 * the page. Later records pushed for the same holiday change the button's state while the page
 * stays open, which the button tests rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "game/action/action_const.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/action/view/action_money_packet.h"
#include "game/action/view/action_panel.h"

namespace {

using action_testing::ActionTest;
using engine::Value;

// Only odd packets get `status`; even ones get 0. So packets(3) has statuses 1, 0, 1, and a list
// of two or more mixes met and unmet goals. Each packet is worth 10 under key 1 and 100 under key
// 2.
std::string packets(int n, int64_t status = 1) {
    std::string out = "[";
    for (int i = 1; i <= n; ++i)
        out += (i > 1 ? "," : "") + std::string(R"({"aim": )") + std::to_string(i) +
               R"(, "aim_str": "第)" + std::to_string(i) + R"(份", "status": )" +
               std::to_string(i % 2 ? status : 0) +
               R"(, "int_args": [{"key": 1, "val": 10}, {"key": 2, "val": 100}]})";
    return out + "]";
}

class RebatePageTest : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        // The server's clock, which follows the client's.
        net.setServerTime(1700000000);
    }
    void TearDown() override {
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
    // Both arguments are JSON arrays spliced into the record. The two waits at the end give the
    // page time to settle before a test reads positions and labels.
    game::ActionMoneyPacket* open(const std::string& aims, const std::string& args) {
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 5600, "panel_type": 17}]}},
                 {"expect": 16603, "fields": {"bid": 5600}},
                 {"send": 16603, "fields": {"bid": 5600, "aim_list": )" +
             aims + R"(, "int_args": )" + args + R"(}}, {"wait": 0.2}, {"wait": 0.2}])");
        return dynamic_cast<game::ActionMoneyPacket*>(ctrl().getMainPanel()->currentPage());
    }
    // The first value is the button's state, 1 for claimable, and the second the claim time as an
    // absolute second on the server's clock. at(0) is therefore due at once, and at(5 * 3600) lies
    // 18000 seconds ahead.
    std::string at(int64_t secondsAhead) const {
        return R"([{"val": 1}, {"val": )" +
               std::to_string(static_cast<int64_t>(net.getTime()) + secondsAhead) + "}]";
    }
};

TEST_F(RebatePageTest, NinePacketsAPageTheLowerRowWiderWhenFull) {
    // Ten packets fill one page and leave one over. The lower row starts at index 4 and holds
    // five, so it begins further left, at x = 10 against 70, and at y = 335 - 302 = 33. Index 9
    // opens the second page and is back at x = 70.
    auto* page = open(packets(10), at(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->pages_num, 2);
    ASSERT_EQ(page->item_list.size(), 10u);
    EXPECT_DOUBLE_EQ(page->item_list[0]->getPosition().x, 70);
    EXPECT_DOUBLE_EQ(page->item_list[4]->getPosition().x, 10) << "the first page is full";
    EXPECT_DOUBLE_EQ(page->item_list[4]->getPosition().y, 335 - 2 * 151);
    EXPECT_DOUBLE_EQ(page->item_list[9]->getPosition().x, 70);
    EXPECT_TRUE(page->left_arrow->isVisible());
    // Met and unmet packets count alike: 10 x 10 gold, 10 x 100 coin.
    EXPECT_NE(page->rebate_label->getString().find(">100</div>"), std::string::npos);
    EXPECT_NE(page->rebate_label->getString().find(">1000</div>"), std::string::npos);
    EXPECT_EQ(page->claim_time_label->getString(), "可领取");
}

TEST_F(RebatePageTest, TheClaimTimeReadsDaysOrTicksWithinTheLastDay) {
    // Two days and three hours read as two days: the hours are dropped. They also keep the day
    // count steady while the waits in open() pass.
    auto* page = open(packets(1), at(2 * 86400 + 3 * 3600));
    EXPECT_EQ(page->claim_time_label->getString(), "2天后可领取");
    ctrl().closePanel();
    // Lets the closed window go before the next one is opened.
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    // The claim time is worked out afresh, since the clock has moved on during the waits.
    page = open(packets(1), at(5 * 3600));
    const std::string first = page->claim_time_label->getString();
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(first.rfind("剩余领取时间：", 0), 0u) << first;
    // More than a second passes, so a running countdown must show another text.
    play(R"([{"wait": 1.0}, {"wait": 0.1}])");
    EXPECT_NE(page->claim_time_label->getString(), first);
}

TEST_F(RebatePageTest, OnlyTheCurrentPageAndItsNeighboursShow) {
    auto* page = open(packets(45), at(0));
    ASSERT_EQ(page->pages_num, 5);
    // Pages count from 1 here: with page 3 current, pages 2, 3 and 4 show, which are indices 1 to
    // 3 of the list. 45 packets at nine a page give the five pages.
    page->cur_page = 3;
    page->showPages();
    std::vector<bool> shown;
    for (const auto& p : page->page_view->getPages())
        shown.push_back(p->isVisible());
    EXPECT_EQ(shown, (std::vector<bool>{false, true, true, true, false}));
}

// The button claims the whole rebate (aim 0, argument 0) while it can be claimed, at each touch
// (no in-flight guard: its state follows the next record); unmet or claimed, it sends nothing.
TEST_F(RebatePageTest, TheButtonClaimsTheWholeRebateWhileItCanBeClaimed) {
    auto* page = open(packets(2), at(0));
    ASSERT_NE(page, nullptr);
    // Holding the node by shared pointer keeps it valid while later records change the page.
    const engine::NodePtr button = page->claim_btn->getRoot()->shared_from_this();
    action_testing::tapNode(button);
    play(R"([{"expect": 16604, "fields": {"bid": 5600, "aim": 0, "arg": 0}}])");
    action_testing::tapNode(button);
    play(R"([{"expect": 16604, "fields": {"bid": 5600, "aim": 0, "arg": 0}}])");
    EXPECT_EQ(sentField(16604, "bid").size(), 2u);
    for (const auto& [state, label] : {std::pair{"2", "已领取"}, std::pair{"0", "未达成"}}) {
        SCOPED_TRACE(label);
        // The same holiday and packets are sent again with only the state changed, so the label
        // and the silence of the button come from the state alone.
        play(R"([{"send": 16603, "fields": {"bid": 5600, "aim_list": )" + packets(2) +
             R"(, "int_args": [{"val": )" + state + "}]}}]");
        EXPECT_EQ(page->claim_btn->getLabel()->getString(), label);
        action_testing::tapNode(button);
        drain();
        // The count is still the two claims from above, so the tap on the greyed button added
        // none.
        EXPECT_EQ(sentField(16604, "bid").size(), 2u);
    }
}

// A push that greys the claim button under the finger, even one the next push undoes before
// the lift, leaves the lift claiming nothing; the next tap claims.
TEST_F(RebatePageTest, APushThatGreysTheButtonUnderTheFingerLeavesTheLiftClaimingNothing) {
    auto* page = open(packets(2), at(0));
    ASSERT_NE(page, nullptr);
    const engine::NodePtr button = page->claim_btn->getRoot()->shared_from_this();
    const engine::Size size = button->getContentSize();
    // Began and ended touches are sent separately, at one point worked out beforehand, so that a
    // record can arrive between them; tapNode() would leave no room for it.
    const engine::Vec2 centre = button->convertToWorldSpace({size.width / 2, size.height / 2});
    const auto state = [&](const char* s) {
        play(R"([{"send": 16603, "fields": {"bid": 5600, "aim_list": )" + packets(2) +
             R"(, "int_args": [{"val": )" + s + "}]}}]");
    };
    auto& touches = engine::EventDispatcher::getInstance();
    for (const bool undone : {false, true}) {
        SCOPED_TRACE(undone ? "greyed and restored" : "greyed");
        // Each round starts claimable again, because the round before may have left the button
        // greyed.
        state("1");
        touches.touchBegan(1, centre);
        state("2");
        if (undone) state("1");
        touches.touchEnded(1, centre);
        drain();
        EXPECT_TRUE(sentField(16604, "bid").empty());
    }
    // Shows that the cancelled touch leaves nothing behind: an ordinary tap claims again.
    state("1");
    action_testing::tapNode(button);
    play(R"([{"expect": 16604, "fields": {"bid": 5600, "aim": 0, "arg": 0}}])");
}

// The claim time stands 15 after the end of the rebate line, however long the sums make it.
TEST_F(RebatePageTest, TheClaimTimeFollowsTheEndOfTheRebateLine) {
    // One packet sums to 10 and 100, 45 packets to 450 and 4500, so the line has different lengths
    // and a fixed position could not pass both rounds.
    for (const int n : {1, 45}) {
        SCOPED_TRACE(n);
        auto* page = open(packets(n), at(0));
        ASSERT_NE(page, nullptr);
        const double end =
            page->rebate_label->getPositionX() + page->rebate_label->getContentSize().width;
        EXPECT_GT(page->rebate_label->getContentSize().width, 0);
        EXPECT_DOUBLE_EQ(page->claim_time_label->getPositionX(), end + 15);
        // The window is closed and given a moment, so that the next round opens a new one.
        ctrl().getMainPanel()->close();
        play(R"([{"wait": 0.05}])");
    }
}

}  // namespace
