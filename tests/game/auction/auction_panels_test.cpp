/*
 * Drives the bid panel and the record panel with taps and played server answers, then checks their
 * labels and the requests they send. A test opens a panel through the controller, finds nodes by
 * name below the panel's root window and answers with play. Request 18023 carries a bid, while
 * 18024 and 18025 ask for the lists of the record panel's first and second tab. Request counts add
 * up over a whole test, so an expected 2 includes the one checked earlier. The controller is a
 * singleton that outlives each test, so the fixture closes both panels afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/common_alert.h"
#include "common/tab_select_bar.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "game/auction/auction_fixture.h"
#include "game/auction/view/auction_bid_panel.h"
#include "game/auction/view/auction_record_panel.h"

namespace auction_testing {
namespace {

using game::AuctionRecordPanel;

class AuctionPanelsTest : public AuctionTest {
  protected:
    void SetUp() override {
        AuctionTest::SetUp();
        // 5000 covers the totals the tests confirm, such as 1140; a test about too little
        // contribution logs in again with less.
        login(5, 5000);
        common::CommonAlert::clearLast();
    }
    void TearDown() override {
        // Comes before the two closes below, while panels that the test left open are still there.
        checkScreensLeftOpen();
        // This also runs after tests that opened no panel or lost both to a Director reset, so
        // closing has to work with nothing open.
        ctrl().openBidPanel(false);
        ctrl().openRecordPanel(false);
        common::CommonAlert::clearLast();
        AuctionTest::TearDown();
    }
    // Dereferences the controller's pointer, so a test has to open the bid panel before using this
    // or the helpers built on it.
    game::AuctionBidPanel& bid() { return *ctrl().bidPanel(); }
    engine::NodePtr bidNode(const std::string& name) {
        return bid().getRootWnd()->findDescendantByName(name);
    }
    std::string bidText(const std::string& name) { return textOf(bid().getRootWnd(), name); }
    static void outside() { engine::EventDispatcher::getInstance().tap({5, 5}); }
};

TEST_F(AuctionPanelsTest, StepsRaiseTheBidByTheKindsStep) {
    ctrl().openBidPanel(true, 30955, 5, 950);
    ASSERT_TRUE(bid().isOpen());
    EXPECT_EQ(bidText("num"), "1");
    EXPECT_EQ(bidText("score"), "950");
    // One step is already counted on opening: 950 + 1 * 95 = 1045. Three steps give 950 + 285 =
    // 1235.
    EXPECT_EQ(bidText("total"), "1045");
    EXPECT_EQ(bidText("name"), "仙露自选礼盒");
    tapAt(bidNode("plus_btn"));
    tapAt(bidNode("plus_btn"));
    EXPECT_EQ(bidText("num"), "3");
    EXPECT_EQ(bidText("total"), "1235");
    tapAt(bidNode("minus_btn"));
    tapAt(bidNode("minus_btn"));
    // The third tap finds the count at 1 and leaves it there: 3, 2, 1, 1.
    tapAt(bidNode("minus_btn"));
    EXPECT_EQ(bidText("num"), "1");
    EXPECT_EQ(bidText("total"), "1045");
    // A kind the auction table lacks has no step: every total is the current bid.
    ctrl().openBidPanel(true, 30956 + 1000, 6, 300);
    tapAt(bidNode("plus_btn"));
    // The count reads 2 after a single tap because opening the panel for another listing starts it
    // at 1 again.
    EXPECT_EQ(bidText("num"), "2");
    EXPECT_EQ(bidText("total"), "300");
}

TEST_F(AuctionPanelsTest, TheBidAndRecordPanelsGoWithADirectorReset) {
    ctrl().openBidPanel(true, 30955, 5, 950);
    ctrl().openRecordPanel(true);
    // Weak pointers, because a shared one held here would itself keep the panel alive. They expire
    // only when the controller lets go of its reference too.
    const std::weak_ptr<game::AuctionBidPanel> bidPanel = ctrl().bidPanel();
    const std::weak_ptr<AuctionRecordPanel> recordPanel = ctrl().recordPanel();
    ASSERT_FALSE(bidPanel.expired());
    ASSERT_FALSE(recordPanel.expired());
    engine::Director::getInstance().reset();
    EXPECT_TRUE(bidPanel.expired());
    EXPECT_TRUE(recordPanel.expired());
}

TEST_F(AuctionPanelsTest, ABidIsConfirmedPaidOnceAndClosesThePanelWhenItStands) {
    fullList({listing(5, 1, 30955, 950, 5700, 600)});
    ctrl().openBidPanel(true, 30955, 5, 950);
    tapAt(bidNode("plus_btn"));
    // A push raising the listing leaves the open panel as it is.
    pushList(2, {listing(5, 1, 30955, 1500, 5700, 600, 9, "s2_1")});
    // The panel keeps the 950 it was opened with, not the pushed 1500, so two steps make 950 + 190
    // = 1140.
    EXPECT_EQ(bidText("score"), "950");
    EXPECT_EQ(bidText("total"), "1140");

    tapAt(bidNode("confirm_btn"));
    ASSERT_TRUE(tapButton("确定"));
    tapAt(bidNode("confirm_btn"));
    ASSERT_TRUE(tapButton("确定"));  // before the answer: nothing more goes
    auto sent = sentOf(18023);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["id"].toInt(), 5);
    EXPECT_EQ(sent[0]["price"].toInt(), 1140);  // the whole new bid
    // Refused: the panel stays with its values.
    play(R"([{"send": 18023, "fields": {"code": 0, "msg": "出价已被超过", "id": 5}}])");
    EXPECT_EQ(lastToast(), "出价已被超过");
    EXPECT_TRUE(bid().isOpen());
    EXPECT_EQ(bidText("total"), "1140");
    // The refusal ends the wait for an answer, so the same bid can be sent again without reopening
    // the panel.
    tapAt(bidNode("confirm_btn"));
    ASSERT_TRUE(tapButton("确定"));
    EXPECT_EQ(sentCount(18023), 2u);
    play(R"([{"send": 18023, "fields": {"code": 1, "msg": "竞价成功", "id": 5}}])");
    EXPECT_FALSE(bid().isOpen());
    // A success while the panel is closed changes nothing.
    play(R"([{"send": 18023, "fields": {"code": 1, "msg": "", "id": 5}}])");
    EXPECT_FALSE(bid().isOpen());
}

TEST_F(AuctionPanelsTest, NothingIsBidWithoutTheContributionOrAfterTheClose) {
    login(5, 1000);
    ctrl().openBidPanel(true, 30955, 5, 950);
    tapAt(bidNode("plus_btn"));  // 1140 > 1000
    tapAt(bidNode("confirm_btn"));
    ASSERT_TRUE(tapButton("确定"));
    EXPECT_EQ(lastToast(), "您的帮派贡献不足");
    EXPECT_EQ(sentCount(18023), 0u);
    outside();  // the shortage view
    frames(0.2);
    // The question answered after the panel was closed.
    tapAt(bidNode("minus_btn"));
    tapAt(bidNode("confirm_btn"));
    bid().close();
    ASSERT_TRUE(tapButton("确定"));
    EXPECT_EQ(sentCount(18023), 0u);
    // The close button and a touch outside close the panel; a touch inside does not.
    ctrl().openBidPanel(true, 30955, 5, 950);
    tapAt(bidNode("name"));
    EXPECT_TRUE(bid().isOpen());
    tapAt(bidNode("close_btn"));
    EXPECT_FALSE(bid().isOpen());
    ctrl().openBidPanel(true, 30955, 5, 950);
    outside();
    EXPECT_FALSE(bid().isOpen());
}

TEST_F(AuctionPanelsTest, TheBidPanelsItemCellSitsOnItsDecoration) {
    ctrl().openBidPanel(true, 30955, 5, 950);
    const auto goods = bidNode("goods");
    const auto decoration = bidNode("goods_bg");
    ASSERT_TRUE(goods && decoration);
    const engine::Rect cell = goods->getBoundingBox();
    const engine::Rect under = decoration->getBoundingBox();
    EXPECT_NEAR(cell.getMidX(), under.getMidX(), 1);
    EXPECT_NEAR(cell.getMidY(), under.getMidY(), 1);
    // Y grows upwards, so the cell's lower edge has to be above the name's upper edge. The boxes
    // are compared directly, which needs the nodes to share one coordinate space.
    EXPECT_GT(cell.getMinY(), bidNode("name")->getBoundingBox().getMaxY())
        << "the name stands under the cell";
}

TEST_F(AuctionPanelsTest, TheRowsBidButtonsOpenThePanelOnTheirListing) {
    auto page = openPage();
    // Role 9 of "s2_1" holds the highest bid and id 5 is in the buy list, so this row is in its
    // outbid state.
    fullList({listing(5, 1, 30955, 950, 5700, 600, 9, "s2_1")}, {5});
    // Rows are made over several frames; without this wait rows().at(5) could throw.
    frames(0.3);
    tapAt(page->rows().at(5)->findDescendantByName("bid_btn"));
    ASSERT_TRUE(ctrl().bidPanel() && bid().isOpen());
    EXPECT_EQ(bid().id, 5);
    EXPECT_EQ(bidText("score"), "950");
}

TEST_F(AuctionPanelsTest, EachTabAsksForItsListOncePerOpening) {
    ctrl().openRecordPanel(true);
    auto& panel = *ctrl().recordPanel();
    EXPECT_EQ(sentCount(18024), 1u);
    EXPECT_EQ(sentCount(18025), 0u);
    panel.tabBar()->setSelectByIndex(2);
    EXPECT_EQ(sentCount(18025), 1u);
    panel.tabBar()->setSelectByIndex(1);
    panel.tabBar()->setSelectByIndex(2);
    // Opening a panel that is already open only switches its tab. It counts as the same opening,
    // so neither list is asked for again.
    ctrl().openRecordPanel(true, AuctionRecordPanel::Tag::Self);
    EXPECT_EQ(sentCount(18024), 1u);
    EXPECT_EQ(sentCount(18025), 1u);
    EXPECT_TRUE(panel.pages().at(1)->isVisible());
    EXPECT_FALSE(panel.pages().at(2)->isVisible());
    // Closed and opened again: the shown tab asks again.
    panel.close();
    ctrl().openRecordPanel(true);
    EXPECT_EQ(sentCount(18024), 2u);
    EXPECT_EQ(sentCount(18025), 1u);
}

TEST_F(AuctionPanelsTest, AFreshPanelOnTheGuildTabAsksOnlyForTheSales) {
    ctrl().openRecordPanel(true, AuctionRecordPanel::Tag::Guild);
    const auto& panel = *ctrl().recordPanel();
    // The tag has to be applied before the first request goes out; showing the first tab on the
    // way would send 18024 as well.
    EXPECT_EQ(sentCount(18024), 0u);
    EXPECT_EQ(sentCount(18025), 1u);
    EXPECT_EQ(panel.tabBar()->getSelectIndex(), 2);
    play(R"([{"send": 18025, "fields": {"record_list": []}}])");
    EXPECT_EQ(textOf(panel.pages().at(2), "empty_label"), "暂无拍卖记录");
    // A tag no tab has opens the first.
    ctrl().openRecordPanel(true, 9);
    // Read through the reference taken before the second open call, so the controller has to reuse
    // the same panel object.
    EXPECT_EQ(panel.tabBar()->getSelectIndex(), 1);
    EXPECT_EQ(sentCount(18024), 1u);
}

TEST_F(AuctionPanelsTest, ThePagesEntriesOpenTheRecordPanelOnTheirTabs) {
    auto page = openPage();
    tapAt(page->findDescendantByName("record_btn"));
    ASSERT_TRUE(ctrl().recordPanel() && ctrl().recordPanel()->isOpen());
    // The page's button passes the guild tab; opening without a tag would show tab 1 and send
    // 18024 instead.
    EXPECT_EQ(ctrl().recordPanel()->tabBar()->getSelectIndex(), 2);
    EXPECT_EQ(sentCount(18025), 1u);
}

}  // namespace
}  // namespace auction_testing
