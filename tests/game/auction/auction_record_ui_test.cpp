#include <gtest/gtest.h>

#include "common/richlabel/rich_label.h"
#include "game/auction/auction_fixture.h"
#include "game/auction/components/auction_record_ui.h"
#include "game/window_stand_in.h"
#include "services/game_net.h"
#include "services/time_zone.h"
#include "services/view_manager.h"
#include "support/finger.h"
#include "support/log_capture.h"
#include "support/picture_size.h"
#include "support/screen_width.h"

namespace auction_testing {
namespace {

using game::AuctionRecordUI;
using game::AuctionRecordUnit;

class AuctionRecordPageTest : public AuctionTest {
  protected:
    void SetUp() override {
        AuctionTest::SetUp();
        login();
        services::TimeZone::getInstance().useFixedOffset(8 * 3600);
    }
    void TearDown() override {
        checkScreensLeftOpen();
        for (const auto& p : pages)
            if (p) {
                p->DeleteMe();
                p->removeFromParent();
            }
        if (window) window->removeFromParent();
        services::TimeZone::getInstance().useLocalZone();
        AuctionTest::TearDown();
    }
    // A record page in the record window, which shows one page at a time: the one made last.
    std::shared_ptr<AuctionRecordUI> page(int64_t style) {
        auto p = AuctionRecordUI::create(style);
        if (!window) window = game_testing::standInWindow(services::ViewMgrTag::UI_TAG);
        for (const auto& earlier : pages)
            if (earlier) earlier->setVisible(false);
        testing_support::windowPageHost(window)->addChild(p);
        pages.push_back(p);
        return p;
    }
    // The rows of the page's list, in list order.
    static std::vector<std::shared_ptr<AuctionRecordUnit>> rowsOf(const AuctionRecordUI& p) {
        std::vector<std::shared_ptr<AuctionRecordUnit>> out;
        for (const auto& [number, row] : p.rows())
            out.push_back(row);
        return out;
    }
    static std::string saleLine(const std::shared_ptr<AuctionRecordUnit>& row) {
        const auto* label =
            dynamic_cast<const common::RichLabel*>(row->findDescendantByName("sale_line").get());
        return label ? label->getString() : "<none>";
    }
    // The nodes under the page and the actions they run (the rows' delayed fills among them).
    static size_t workUnder(const engine::Node& n) {
        size_t count = 1 + n.getNumberOfRunningActions();
        for (const engine::NodePtr& c : n.getChildren())
            count += workUnder(*c);
        return count;
    }
    // Bid records 1..n, the own role outbid on each.
    void bidRecords(int n) {
        std::string list;
        list.reserve(static_cast<size_t>(n) * 140);
        for (int i = 1; i <= n; ++i)
            list += std::string(i > 1 ? "," : "") + R"({"id": )" + std::to_string(i) +
                    R"(, "item_bid": 30955, "item_number": 1, "assets": 8, "price": 950,)"
                    R"( "end_time": 0, "rid": 9, "srv_id": "s2_1"})";
        play(R"([{"send": 18024, "fields": {"record_list": [)" + list + "]}}]");
    }
    // Bid records 1..n, the own role the highest bidder on each.
    void highestOn(int n) {
        std::string list;
        for (int i = 1; i <= n; ++i)
            list += std::string(i > 1 ? "," : "") + R"({"id": )" + std::to_string(i) +
                    R"(, "item_bid": 30955, "item_number": 1, "assets": 8, "price": 950,)"
                    R"( "end_time": 0, "rid": 7, "srv_id": "s1_3"})";
        play(R"([{"send": 18024, "fields": {"record_list": [)" + list + "]}}]");
    }
    // Drags the list down until it has paged every record and rests at its bottom.
    void pageAll(AuctionRecordUI& p, int64_t count) {
        for (int k = 0; k < 40 && p.pagedCount() < count; ++k) {
            testing_support::dragToEnd(*p.list(), {0, 300});
            frames(0.6);
        }
        ASSERT_EQ(p.pagedCount(), count);
        testing_support::dragToEnd(*p.list(), {0, 300});
        testing_support::settle(*p.list());
    }
    // Whether the row of entry `number` is made and wholly inside the part of the list shown.
    static bool inView(const AuctionRecordUI& p, int64_t number) {
        const auto it = p.rows().find(number);
        if (it == p.rows().end()) return false;
        const double bottom = it->second->convertToWorldSpace({0, 0}).y;
        const double top = bottom + it->second->getContentSize().height;
        const double from = p.list()->convertToWorldSpace({0, 0}).y;
        return bottom >= from - 0.5 && top <= from + p.list()->getContentSize().height + 0.5;
    }
    static bool marked(const std::shared_ptr<AuctionRecordUnit>& row) {
        const auto frame = row->findDescendantByName("select_frame");
        return frame && frame->isVisible();
    }
    std::vector<std::shared_ptr<AuctionRecordUI>> pages;
    engine::LayoutPtr window;
};

// Bid on 30 listings, scroll down, be outbid on the first, scroll back: the first row is made
// anew from what the server last said, not from the list as it arrived.
TEST_F(AuctionRecordPageTest, APushedChangeToARowOutOfViewShowsWhenTheRowReturns) {
    auto self = page(1);
    highestOn(30);
    frames(0.5);
    ASSERT_EQ(textOf(self->rows().at(1), "info"), "你的出价最高");
    pageAll(*self, 30);
    ASSERT_FALSE(self->rows().contains(1)) << "the first row went with the top of the list";
    fullList({listing(1, 1, 30955, 1045, 5700, 600, 7, "s1_3")});
    pushList(2, {listing(1, 1, 30955, 1140, 5700, 600, 9, "s2_1")});
    frames(0.2);
    ASSERT_TRUE(
        testing_support::dragUntil(*self->list(), {0, -100}, [&] { return inView(*self, 1); }));
    const auto first = self->rows().at(1);
    EXPECT_EQ(textOf(first, "info"), "你的出价被超过");
    EXPECT_TRUE(first->findDescendantByName("bid_btn")->isVisible()) << "its bid button shows";
    EXPECT_EQ(textOf(self->rows().at(2), "info"), "你的出价最高") << "the others stand";
}

// A page added below moves the rows made before it with the list's top: back at the top, the
// first row stands at the top of the list, the others a row apart.
TEST_F(AuctionRecordPageTest, RowsMadeBeforeALaterPageStayInTheirPlaces) {
    auto self = page(1);
    highestOn(10);
    frames(0.5);
    pageAll(*self, 10);
    testing_support::dragToEnd(*self->list(), {0, -300});
    testing_support::settle(*self->list());
    ASSERT_TRUE(self->rows().contains(1));
    const auto first = self->rows().at(1);
    const double listTop =
        self->list()->convertToWorldSpace({0, 0}).y + self->list()->getContentSize().height;
    const auto topOf = [](const std::shared_ptr<AuctionRecordUnit>& row) {
        return row->convertToWorldSpace({0, 0}).y + row->getContentSize().height;
    };
    EXPECT_NEAR(topOf(first), listTop, 0.5);
    ASSERT_TRUE(self->rows().contains(2));
    EXPECT_NEAR(topOf(first) - topOf(self->rows().at(2)),
                AuctionRecordUI::kRowHeight + AuctionRecordUI::kRowGap, 0.5);
}

// A selected row keeps its mark when it leaves the view and comes back; a tap on another moves
// it, on screen or not.
TEST_F(AuctionRecordPageTest, ASelectedRowKeepsItsMarkAcrossLeavingAndReturning) {
    auto self = page(1);
    highestOn(30);
    frames(0.5);
    tapAt(self->rows().at(2));
    ASSERT_TRUE(marked(self->rows().at(2)));
    EXPECT_FALSE(marked(self->rows().at(1)));
    pageAll(*self, 30);
    ASSERT_FALSE(self->rows().contains(2));
    tapAt(self->rows().rbegin()->second);
    const int64_t last = self->rows().rbegin()->first;
    EXPECT_TRUE(marked(self->rows().rbegin()->second));
    ASSERT_TRUE(
        testing_support::dragUntil(*self->list(), {0, -100}, [&] { return inView(*self, 2); }));
    EXPECT_FALSE(marked(self->rows().at(2))) << "the mark moved to the last row";
    tapAt(self->rows().at(2));
    EXPECT_TRUE(marked(self->rows().at(2)));
    testing_support::dragToEnd(*self->list(), {0, 300});
    ASSERT_FALSE(self->rows().contains(2));
    ASSERT_TRUE(self->rows().contains(last));
    EXPECT_FALSE(marked(self->rows().at(last)));
    ASSERT_TRUE(
        testing_support::dragUntil(*self->list(), {0, -100}, [&] { return inView(*self, 2); }));
    EXPECT_TRUE(marked(self->rows().at(2))) << "marked again as it comes back";
    EXPECT_FALSE(marked(self->rows().at(1)));
}

// The list pages as the player drags it to its bottom, five records a time, and keeps rows
// only near the part shown; the largest record list, and a push of as many, cost what a
// screen of records does.
TEST_F(AuctionRecordPageTest, ALongRecordListPagesAsItIsDraggedAndKeepsAScreenOfRows) {
    auto self = page(1);
    bidRecords(5);
    frames(0.5);
    const size_t screen = workUnder(*self);

    bidRecords(105);
    frames(0.5);
    EXPECT_EQ(self->pagedCount(), 5);
    EXPECT_EQ(self->rows().size(), 5u);
    testing_support::drag(testing_support::centreOf(*self->list()), {0, 300});
    frames(0.6);
    EXPECT_EQ(self->pagedCount(), 10);  // a page of five for a reach of the bottom
    for (int k = 0; k < 40 && self->pagedCount() < 105; ++k) {
        testing_support::dragToEnd(*self->list(), {0, 300});
        frames(0.6);
    }
    EXPECT_EQ(self->pagedCount(), 105);
    testing_support::dragToEnd(*self->list(), {0, 300});
    ASSERT_FALSE(self->rows().empty());
    EXPECT_EQ(self->rows().rbegin()->first, 105);  // the list's bottom is shown
    EXPECT_LE(self->rows().size(), 3u * AuctionRecordUI::kRowsPerPage);
    EXPECT_EQ(textOf(self->rows().rbegin()->second, "info"), "你的出价被超过");

    const auto largest = static_cast<int>((services::GameNet::kMaxFrameValues - 64) / 9);
    bidRecords(largest);
    frames(0.5);
    EXPECT_EQ(model().selfRecord()->size(), static_cast<size_t>(largest));
    EXPECT_LE(workUnder(*self), screen);
    // A push of the largest refills only the rows there are.
    fullList({});
    std::vector<std::string> pushed;
    const auto pushable = static_cast<int>((services::GameNet::kMaxFrameValues - 64) / 13);
    for (int i = 1; i <= pushable; ++i)
        pushed.push_back(listing(i, 1, 30955, 1045, 5700, 600, 7, "s1_3"));
    pushList(2, pushed);
    EXPECT_LE(workUnder(*self), screen + AuctionRecordUI::kRowsPerPage);
    frames(0.2);
    EXPECT_EQ(textOf(self->rows().begin()->second, "info"), "你的出价最高");
    EXPECT_LE(workUnder(*self), screen);
}

TEST_F(AuctionRecordPageTest, GuildSalesReadTheirKindOfSaleAndTheirTime) {
    auto guild = page(2);
    auto self = page(1);
    play(R"([{"send": 18025, "fields": {"record_list": [
               {"item_bid": 30955, "item_number": 1, "type": 0, "price": 1045, "buy_time": 1700000000},
               {"item_bid": 30956, "item_number": 2, "type": 1, "price": 3840, "buy_time": 1700003600},
               {"item_bid": 424242, "item_number": 1, "type": 1, "price": 1, "buy_time": 1700003600}
             ]}}])");
    frames(0.5);
    const auto rows = rowsOf(*guild);
    ASSERT_EQ(rows.size(), 2u);  // the kind without an item row is left out
    const std::string icon = "<img src=";
    EXPECT_EQ(saleLine(rows[0]).substr(0, 4), "1045");
    EXPECT_NE(saleLine(rows[0]).find("竞拍价成交"), std::string::npos);
    EXPECT_NE(saleLine(rows[1]).find("一口价成交"), std::string::npos);
    EXPECT_NE(saleLine(rows[1]).find(icon), std::string::npos);
    EXPECT_EQ(textOf(rows[0], "time"), "11月15日6时13分");  // 22:13:20 UTC, shown at UTC+8
    EXPECT_EQ(textOf(rows[1], "time"), "11月15日7时13分");
    EXPECT_EQ(textOf(rows[0], "name"), "仙露自选礼盒");
    // The sales are not the bid page's list.
    EXPECT_TRUE(rowsOf(*self).empty());
    EXPECT_EQ(textOf(self, "empty_label"), "<none>");
}

// A record row stands on its 624 x 79 background, and the line under the list runs the list's
// 634 width.
TEST_F(AuctionRecordPageTest, TheItemCellStandsInItsRowLeftOfTheName) {
    auto self = page(1);
    auto guild = page(2);
    bidRecords(1);
    play(R"([{"send": 18025, "fields": {"record_list": [
               {"item_bid": 30955, "item_number": 1, "type": 0, "price": 1045, "buy_time": 1700000000}
             ]}}])");
    frames(0.5);
    for (const auto& p : {self, guild}) {
        const auto rows = rowsOf(*p);
        ASSERT_EQ(rows.size(), 1u);
        const auto goods = rows[0]->findDescendantByName("goods");
        const auto name = rows[0]->findDescendantByName("name");
        ASSERT_TRUE(goods && name);
        const engine::Rect cell = goods->getBoundingBox();
        EXPECT_GE(cell.getMinY(), 0);
        EXPECT_LE(cell.getMaxY(), AuctionRecordUnit::kHeight);
        EXPECT_NEAR(cell.getMidY(), AuctionRecordUnit::kHeight / 2, 1);
        EXPECT_GE(cell.getMinX(), 0);
        EXPECT_LE(cell.getMaxX(), name->getBoundingBox().getMinX());
    }
}

TEST_F(AuctionRecordPageTest, RowsAndTheLineUnderTheListDrawAtTheirSizes) {
    testing_support::writeSmallPictures(writableDir(), {"bg/bg_2", "common/line3"});
    auto self = page(1);
    bidRecords(2);
    frames(0.5);
    const auto rows = rowsOf(*self);
    ASSERT_FALSE(rows.empty());
    const auto bg = rows[0]->findDescendantByName("row_bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(testing_support::drawnSize(*bg), (engine::Size{624, 79}));
    const auto line = self->findDescendantByName("list_line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(testing_support::drawnSize(*line), (engine::Size{634, 2}));
}

TEST_F(AuctionRecordPageTest, EmptyListsSayWhatIsMissing) {
    auto self = page(1);
    auto guild = page(2);
    play(R"([{"send": 18024, "fields": {"record_list": []}},
             {"send": 18025, "fields": {"record_list": []}}])");
    EXPECT_EQ(textOf(self, "empty_label"), "暂无竞价记录");
    EXPECT_EQ(textOf(guild, "empty_label"), "暂无拍卖记录");
    play(R"([{"send": 18024, "fields": {"record_list": [{"id": 1, "item_bid": 30955}]}}])");
    EXPECT_EQ(textOf(self, "empty_label"), "<none>");
}

TEST_F(AuctionRecordPageTest, BidRowsFollowTheHighestBidder) {
    auto self = page(1);
    net.setServerTime(1700000000);
    std::string list;
    for (int i = 1; i <= 7; ++i)
        list += std::string(i > 1 ? ", " : "") + R"({"id": )" + std::to_string(i) +
                R"(, "item_bid": 30955, "item_number": 1, "price": 950, "end_time": 1700000600,
                  "rid": )" +
                (i == 1 ? "7" : "9") + R"(, "srv_id": ")" + (i == 1 ? "s1_3" : "s2_1") + R"("})";
    play(R"([{"send": 18024, "fields": {"record_list": [)" + list + "]}}]");
    frames(0.5);
    auto rows = rowsOf(*self);
    ASSERT_EQ(rows.size(), 5u);  // one page of five
    EXPECT_EQ(textOf(rows[0], "info"), "你的出价最高");
    EXPECT_FALSE(rows[0]->findDescendantByName("bid_btn")->isVisible());
    EXPECT_EQ(textOf(rows[1], "info"), "你的出价被超过");
    EXPECT_TRUE(rows[1]->findDescendantByName("bid_btn")->isVisible());
    EXPECT_EQ(textOf(rows[1], "time"), "00:09:59");
    // A change push moves the highest bid; the row follows, its price stays.
    fullList({listing(1, 1, 30955, 1045, 5700, 600, 9, "s2_1")});
    pushList(2, {listing(1, 1, 30955, 1140, 5700, 600, 9, "s2_1")});
    frames(0.2);
    EXPECT_EQ(textOf(rows[0], "info"), "你的出价被超过");
    EXPECT_EQ(textOf(rows[0], "price"), "950");
    EXPECT_TRUE(rows[0]->findDescendantByName("bid_btn")->isVisible());
}

}  // namespace
}  // namespace auction_testing
