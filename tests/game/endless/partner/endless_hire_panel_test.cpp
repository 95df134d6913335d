/*
 * Drives the hire market page and the dispatch window with scripted server messages: a test plays
 * a message, steps the clock, taps widgets, then reads the requests sent, the dumped text and the
 * toasts. The market page is put into the scene without its window, so each test calls
 * onDataUpdate() or onCoinStatusUpdate() itself after a message. The dispatch window is opened and
 * closed through EndlessCtrl and fetched from EndlessFormCtrl. Rows are made over time, so the
 * clock must be stepped before they are looked up.
 */
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/button.h"
#include "game/endless/endless_ctrl.h"
#include "game/endless/partner/endless_form_fixture.h"
#include "game/endless/partner/endless_hire_panel.h"
#include "game/endless/partner/endless_send_panel.h"
#include "game/game_events.h"
#include "services/global_event.h"
#include "support/screen_width.h"

namespace endless_form_testing {
namespace {

using engine::Value;
using Ids = std::vector<int64_t>;

class EndlessHirePanelTest : public EndlessFormTest {
  protected:
    // The market with `count` offers 1..count (partner ids 100 + i of owner 55 on "s2_1").
    void sendMarket(int refreshTimes, int count, int coinStatus = 0) {
        // The offers are put together as JSON text. With a count of 0 the loop does not run and
        // the list stays "[]", which is enough for tests that only look at the price or the
        // commission.
        std::string list = "[";
        // The comma goes in front of every offer but the first, so the array stays valid for any
        // count. A count of 2 gives the partner ids 101 and 102.
        for (int i = 1; i <= count; ++i)
            list += (i > 1 ? "," : "") + std::string(R"({"hero_bid": 30101, "partner_id": )") +
                    std::to_string(100 + i) +
                    R"(, "lev": 30, "power": 1234, "rid": 55, "srv_id": "s2_1", "color": 2,
                        "rebirth": 0, "role_name": "乙)" +
                    std::to_string(i) + R"("})";
        play(R"([{"send": 18710, "fields": {"code": 1, "tips": "", "refresh_times": )" +
             std::to_string(refreshTimes) + R"(, "coin_status": )" + std::to_string(coinStatus) +
             R"(, "partner_list": )" + list + "]}}]");
    }
    std::shared_ptr<game::EndlessHirePanel> makePage() {
        auto page = game::EndlessHirePanel::create();
        testing_support::windowPageHost(scene)->addChild(page->getRoot());
        return page;
    }
    // Taps the middle of the node. The point is taken in the node's own coordinates and converted,
    // so the tap lands right however deep the node is nested.
    static void tapNode(const engine::Node& node) {
        const engine::Size size = node.getContentSize();
        engine::EventDispatcher::getInstance().tap(
            node.convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // Drains first, so that requests still under way are counted. The count runs on through a
    // test: a second request of the same number makes it 2, not 1 again.
    size_t sentNow(uint32_t number) {
        drain();
        return sentCount(number);
    }
    static std::string textOf(const engine::Node& node) { return engine::dumpScreenTree(node); }
    // Counts the page's child nodes by name instead of asking getUnits(), which holds one unit per
    // number and could not show that a row was added to the page twice.
    static size_t rowsNamed(const game::EndlessHirePanel& page, int i) {
        size_t n = 0;
        for (const auto& c : page.getRoot()->getChildren())
            n += c->getName() == "unit_" + std::to_string(i) ? 1 : 0;
        return n;
    }
};

TEST_F(EndlessHirePanelTest, TheRefreshPriceFollowsTheRefreshCount) {
    login(60);
    auto page = makePage();
    EXPECT_NE(textOf(*page->getChangeBtn()->getRoot()).find("免费换一批"), std::string::npos)
        << "no market yet: the free label";
    // Each refresh already made adds 20 gold, up to 200: 1 gives 20, 10 gives 200, and 11 and 40
    // stay at 200. Both sides of the point where the price stops rising are covered.
    struct Case {
        int times;
        int64_t price;
    } cases[] = {{0, 0}, {1, 20}, {10, 200}, {11, 200}, {40, 200}};
    for (const Case& c : cases) {
        sendMarket(c.times, 0);
        page->onDataUpdate();
        EXPECT_EQ(page->getCostGold(), c.price) << c.times;
        const std::string shown = textOf(*page->getChangeBtn()->getRoot());
        if (c.price == 0) {
            EXPECT_NE(shown.find("免费换一批"), std::string::npos);
        } else {
            EXPECT_NE(shown.find(std::to_string(c.price)), std::string::npos) << c.times;
            // The space in front matters: the free label also ends in these characters but has no
            // space before them, so this check fails on it.
            EXPECT_NE(shown.find(" 换一批"), std::string::npos);
        }
    }
}

// Rows come one by one, twelve at most, are kept when a shorter list hides them, and a second
// answer before the rows were made makes each once.
TEST_F(EndlessHirePanelTest, RowsAreMadeOnceKeptAndCappedAtTwelve) {
    login(60);
    auto page = makePage();
    // Thirteen offers are one more than the page shows, so the cap itself is put to the test.
    sendMarket(0, 13);
    page->onDataUpdate();
    step(0.05);
    EXPECT_EQ(page->getUnits().size(), 1u) << "the first row at once, the next 0.12 s later";
    // This answer comes while one row exists and eleven are still to be made, the moment when a
    // second round of row making could double them.
    sendMarket(0, 13);
    page->onDataUpdate();
    // Twelve rows at 0.12 s apart need less than 1.5 s, even if the making starts over.
    step(2.0);
    EXPECT_EQ(page->getUnits().size(), 12u);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(rowsNamed(*page, i), 1u) << i;

    sendMarket(0, 5);
    page->onDataUpdate();
    EXPECT_EQ(page->getUnits().size(), 12u);
    // Row 5 is the last one with an offer and row 6 the first without, so the two checks pin the
    // edge. The hidden rows still count in getUnits().
    EXPECT_TRUE(page->getUnits().at(5)->getRoot()->isVisible());
    EXPECT_FALSE(page->getUnits().at(6)->getRoot()->isVisible());
    EXPECT_FALSE(page->getUnits().at(12)->getRoot()->isVisible());
}

TEST_F(EndlessHirePanelTest, HiringAsksTheServerAndAHiredOfferIsGreyed) {
    login(60);
    auto page = makePage();
    // Partner 102 of owner 55 on "s2_1" is the market's second offer (100 + 2), so row 2 must come
    // out greyed while row 1 stays open.
    sendHired(55, "s2_1", R"([{"id": 102, "bid": 30101, "lev": 30}])");
    sendMarket(0, 2);
    page->onDataUpdate();
    step(0.5);
    const auto& first = page->getUnits().at(1);
    const auto& second = page->getUnits().at(2);
    EXPECT_NE(textOf(*second->getButton()->getRoot()).find("已雇佣"), std::string::npos);
    EXPECT_FALSE(second->getButton()->getButton()->isTouchEnabled());
    EXPECT_TRUE(first->getButton()->getButton()->isTouchEnabled());

    tapNode(*first->getButton()->getRoot());
    // Comparing with a list of one value also shows that a single request went out. Offer 1 has
    // partner id 101.
    EXPECT_EQ(sentField(18712, "partner_id"), Ids{101});
    EXPECT_EQ(sentField(18712, "rid"), Ids{55});
    tapNode(*first->getHead());
    EXPECT_EQ(sentField(18713, "partner_id"), Ids{101});
    // Code 0 is a refusal here; its text still has to reach the player as a toast.
    play(R"([{"send": 18712, "fields": {"code": 0, "tips": "对方伙伴已被雇满"}}])");
    EXPECT_EQ(lastToast(), "对方伙伴已被雇满");

    // The hired list changes: the offer is free again.
    sendHired(55, "s2_1", "[]");
    page->onDataUpdate();
    // This text is also part of the greyed label, so the check passes in both states. Only
    // together with the next line does it show that the offer is free again.
    EXPECT_NE(textOf(*second->getButton()->getRoot()).find("雇佣"), std::string::npos);
    EXPECT_EQ(textOf(*second->getButton()->getRoot()).find("已雇佣"), std::string::npos);
    EXPECT_TRUE(second->getButton()->getButton()->isTouchEnabled());
}

TEST_F(EndlessHirePanelTest, TheCommissionButtonFollowsItsStatus) {
    login(60);
    auto page = makePage();
    // No market answer has come yet, so there is no commission to collect and the tap only brings
    // up the hint.
    tapNode(*page->getGainBtn()->getRoot());
    EXPECT_EQ(lastToast(), "派出伙伴被雇佣后可获得佣金");
    // Status 1 means a commission is waiting: the circle is shown and the tap now sends the
    // request.
    sendMarket(0, 0, 1);
    page->onCoinStatusUpdate();
    EXPECT_TRUE(page->isCircleShown());
    tapNode(*page->getGainBtn()->getRoot());
    EXPECT_EQ(sentNow(18718), 1u);
    // No new market message follows. The successful answer alone has to move the button to its
    // claimed state, where it can no longer be tapped.
    play(R"([{"send": 18718, "fields": {"code": 1, "msg": "领取成功"}}])");
    page->onCoinStatusUpdate();
    EXPECT_FALSE(page->isCircleShown());
    EXPECT_NE(textOf(*page->getGainBtn()->getRoot()).find("今日已领取"), std::string::npos);
    EXPECT_FALSE(page->getGainBtn()->getButton()->isTouchEnabled());
}

// A refresh before the market is known buys nothing; a free one goes out unchecked, a paid one
// needs the gold and waits for its answer before the next.
TEST_F(EndlessHirePanelTest, ARefreshChecksTheGoldAndWaitsForItsAnswer) {
    login(60);
    auto page = makePage();
    tapNode(*page->getChangeBtn()->getRoot());
    EXPECT_EQ(sentNow(18711), 0u) << "no market yet: no price known";
    sendMarket(0, 0);
    page->onDataUpdate();
    tapNode(*page->getChangeBtn()->getRoot());
    EXPECT_EQ(sentNow(18711), 1u) << "the free refresh";
    play(R"([{"send": 18711, "fields": {"code": 1, "tips": "刷新成功"}}])");
    // One refresh made puts the price at 20, so the next taps take the paid path.
    sendMarket(1, 0);
    page->onDataUpdate();
    tapNode(*page->getChangeBtn()->getRoot());
    tapNode(*page->getChangeBtn()->getRoot());
    EXPECT_EQ(sentNow(18711), 2u) << "the second paid tap waits for the answer";
    // The answer ends the waiting and the role record sets the gold to 10. The next tap can
    // therefore only be held back by the price of 20, and the count stays at 2.
    play(R"([{"send": 18711, "fields": {"code": 1, "tips": ""}},
             {"send": 10302, "fields": {"lev": 60, "gold": 10, "coin": 20}}])");
    tapNode(*page->getChangeBtn()->getRoot());
    EXPECT_EQ(sentNow(18711), 2u) << "20 gold needed, 10 held";
}

TEST_F(EndlessHirePanelTest, TheDispatchWindowListsOwnPartnersStrongestFirst) {
    login(60);
    // Fills the link with the extension key that marks a partner as sent. With 9 here, partner 2
    // below counts as dispatched, as its record carries key 9 with value 1.
    base::FeatureLinks::fill("PartnerExtConstants.isSend",
                             [](const std::vector<Value>&) { return Value(9); });
    // Powers of 100, 300 and 200 must give the order 2, 3, 1, which differs from the order of the
    // ids. Stage 2 of partner 3 shows up as "+2" behind its name.
    givePartners(R"([{"id": 1, "bid": 30101, "lev": 20, "power": 100, "color": 2},
                     {"id": 2, "bid": 30102, "lev": 20, "power": 300, "color": 3,
                      "ext": [{"key": 9, "val": 1}]},
                     {"id": 3, "bid": 30103, "lev": 20, "power": 200, "color": 4, "stage": 2}])");
    auto& ctrl = game::EndlessCtrl::getInstance();
    ctrl.openSendPanel(true);
    const auto panel = game::EndlessFormCtrl::getInstance().sendPanel();
    ASSERT_TRUE(panel && panel->isOpen());
    // Three rows do not fill the list, so its inner container keeps the least height.
    EXPECT_DOUBLE_EQ(panel->getList()->getInnerContainerSize().height,
                     game::EndlessSendPanel::kListHeight);
    step(0.2);
    ASSERT_EQ(panel->getUnits().size(), 3u);
    // getUnits() is keyed by partner id, while getNo() tells the place in the list.
    EXPECT_EQ(panel->getUnits().at(2)->getNo(), 1) << "the strongest first";
    EXPECT_EQ(panel->getUnits().at(3)->getNo(), 2);
    EXPECT_NE(textOf(*panel->getUnits().at(3)->getRoot()).find("铁壁+2"), std::string::npos);
    const auto& sent = panel->getUnits().at(2);
    EXPECT_NE(textOf(*sent->getButton()->getRoot()).find("已派出"), std::string::npos);
    EXPECT_FALSE(sent->getButton()->getButton()->isTouchEnabled());

    tapNode(*panel->getUnits().at(1)->getButton()->getRoot());
    EXPECT_EQ(sentField(18709, "partner_id"), Ids{1});
    // The partner's record renewed: now dispatched.
    play(R"([{"send": 18709, "fields": {"code": 1, "tips": "派出成功"}},
             {"send": 11201, "fields": {"id": 1, "bid": 30101, "lev": 20, "power": 100,
                                        "color": 2, "ext": [{"key": 9, "val": 1}]}}])");
    EXPECT_NE(textOf(*panel->getUnits().at(1)->getButton()->getRoot()).find("已派出"),
              std::string::npos);
    EXPECT_EQ(lastToast(), "派出成功");

    ctrl.openSendPanel(false);
    // The controller gives the panel up on closing. The pointer held by the test still lets its
    // closed state be read.
    EXPECT_FALSE(game::EndlessFormCtrl::getInstance().sendPanel());
    EXPECT_FALSE(panel->isOpen());
}

TEST_F(EndlessHirePanelTest, APlayerWithoutPartnersSeesAnEmptyListOfTheLeastHeight) {
    login(60);
    game::EndlessCtrl::getInstance().openSendPanel(true);
    const auto panel = game::EndlessFormCtrl::getInstance().sendPanel();
    ASSERT_TRUE(panel);
    step(0.2);
    // With no partners there is nothing to lay out, yet the inner container must not shrink to
    // zero height.
    EXPECT_TRUE(panel->getUnits().empty());
    EXPECT_DOUBLE_EQ(panel->getList()->getInnerContainerSize().height,
                     game::EndlessSendPanel::kListHeight);
    game::EndlessCtrl::getInstance().openSendPanel(false);
}

}  // namespace
}  // namespace endless_form_testing
