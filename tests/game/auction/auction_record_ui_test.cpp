#include <gtest/gtest.h>

#include "common/richlabel/rich_label.h"
#include "game/auction/auction_fixture.h"
#include "game/auction/components/auction_record_ui.h"
#include "services/time_zone.h"
#include "services/view_manager.h"
#include "support/log_capture.h"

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
        for (const auto& p : pages)
            if (p) {
                p->DeleteMe();
                p->removeFromParent();
            }
        services::TimeZone::getInstance().useLocalZone();
        AuctionTest::TearDown();
    }
    std::shared_ptr<AuctionRecordUI> page(int64_t style) {
        auto p = AuctionRecordUI::create(style);
        services::ViewManager::getInstance()
            .getLayerByTag(services::ViewMgrTag::UI_TAG)
            ->addChild(p);
        pages.push_back(p);
        return p;
    }
    // The rows of the page's list, in list order.
    static std::vector<std::shared_ptr<AuctionRecordUnit>> rowsOf(const AuctionRecordUI& p) {
        std::vector<std::shared_ptr<AuctionRecordUnit>> out;
        for (int64_t i = p.list()->getFirst(); i <= p.list()->getLast(); ++i)
            if (auto* row = dynamic_cast<AuctionRecordUnit*>(p.list()->getRow(i)))
                out.push_back(std::static_pointer_cast<AuctionRecordUnit>(row->shared_from_this()));
        return out;
    }
    static std::string saleLine(const std::shared_ptr<AuctionRecordUnit>& row) {
        const auto* label =
            dynamic_cast<const common::RichLabel*>(row->findDescendantByName("sale_line").get());
        return label ? label->getString() : "<none>";
    }
    std::vector<std::shared_ptr<AuctionRecordUI>> pages;
};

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
