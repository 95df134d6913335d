#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/feature_links.h"
#include "game/auction/auction_fixture.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_help.h"
#include "support/log_capture.h"

namespace auction_testing {
namespace {

using engine::Value;
using Strings = std::vector<std::string>;
using Ids = std::vector<int64_t>;

bool has(const Strings& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

class AuctionCtrlTest : public AuctionTest {};

TEST_F(AuctionCtrlTest, PushesBeforeAndAfterAFullList) {
    login();
    // Before any list: a removal makes no map but still reports itself.
    pushList(0, {listing(9, 1)});
    EXPECT_FALSE(model().isDataInit());
    EXPECT_EQ(events, (Strings{"ItemCrud 0 [9]"}));
    // An addition before any list becomes the whole list.
    events.clear();
    pushList(1, {listing(3, 2), listing(4, 0)});
    EXPECT_TRUE(model().isDataInit());
    EXPECT_EQ(events, (Strings{"ItemList"}));
    EXPECT_EQ(model().getAuctionData(3)->is_new, 0);

    // The full list replaces it: 4 goes, 3 stays, 5 and 6 come.
    events.clear();
    fullList({listing(3, 2), listing(5, 1, 30955, 950, 5700, 600), listing(6, 0)}, {5}, {30956});
    EXPECT_EQ(events, (Strings{"ItemList"}));
    EXPECT_EQ(model().getAuctionData(4), nullptr);
    EXPECT_EQ(sourceIds(), (Ids{3, 5, 6}));  // status 2, 1, 0: read from the end
    EXPECT_TRUE(model().isAuctioned(5));
    EXPECT_FALSE(model().isAuctioned(3));
    EXPECT_TRUE(model().isFocused(30956));

    // An addition of a known and a new listing: only the new one is marked, before ItemCrud.
    events.clear();
    pushList(1, {listing(3, 1, 1, 1, 1), listing(8, 2)});
    EXPECT_EQ(events, (Strings{"VOArgs 8 is_new 1", "ItemCrud 1 [3,8]"}));
    EXPECT_EQ(model().getAuctionData(3)->status, 2);  // unchanged
    EXPECT_EQ(model().getAuctionData(8)->is_new, 1);

    // A change fills a known listing again; an unknown id is passed over.
    events.clear();
    pushList(2, {listing(5, 1, 30955, 1045, 5700, 600, 7, "s1_3"), listing(77, 1)});
    EXPECT_EQ(events, (Strings{"ItemCrud 2 [5,77]"}));
    EXPECT_EQ(model().getAuctionData(5)->last_price, 1045);
    EXPECT_EQ(model().getAuctionData(5)->srv_id, "s1_3");
    EXPECT_EQ(model().getAuctionData(77), nullptr);

    // A removal; a later full list keeps the mark of a listing that stays.
    events.clear();
    pushList(0, {listing(6, 0)});
    EXPECT_EQ(model().getAuctionData(6), nullptr);
    fullList({listing(8, 2), listing(5, 1)});
    EXPECT_EQ(model().getAuctionData(8)->is_new, 1);
    EXPECT_EQ(events, (Strings{"ItemCrud 0 [6]", "ItemList"}));  // no VOArgs for the copy
    EXPECT_EQ(sourceIds(), (Ids{8, 5}));

    // An unknown push type changes nothing and still reports.
    events.clear();
    pushList(7, {listing(8, 0)});
    EXPECT_EQ(events, (Strings{"ItemCrud 7 [8]"}));
    EXPECT_EQ(model().getAuctionData(8)->status, 2);
}

TEST_F(AuctionCtrlTest, RefusedAnswersToastAndChangeNothing) {
    login();
    fullList({listing(1, 0)}, {1}, {30955});
    events.clear();
    play(R"([{"send": 18020, "fields": {"code": 0, "msg": "拍卖未开启", "item_list": []}},
             {"send": 18026, "fields": {"code": 0, "msg": "失败", "notice_list": []}}])");
    EXPECT_TRUE(has(toasts(), "拍卖未开启"));
    EXPECT_EQ(lastToast(), "失败");
    EXPECT_TRUE(events.empty());
    EXPECT_NE(model().getAuctionData(1), nullptr);
    EXPECT_TRUE(model().isFocused(30955));

    // Following goes out with its type; the list changes with the answer only.
    ctrl().focusItem(30956, 1);
    ctrl().focusItem(30955, 0);
    const auto sent = sentOf(18026);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["item_bid"].toInt(), 30956);
    EXPECT_EQ(sent[0]["type"].toInt(), 1);
    EXPECT_EQ(sent[1]["type"].toInt(), 0);
    EXPECT_FALSE(model().isFocused(30956));
    play(R"([{"send": 18026, "fields": {"code": 1, "msg": "关注成功",
                                        "notice_list": [{"item_bid": 30956}]}}])");
    EXPECT_TRUE(model().isFocused(30956));
    EXPECT_FALSE(model().isFocused(30955));
    EXPECT_EQ(events, (Strings{"Notice"}));
}

TEST_F(AuctionCtrlTest, ChangePushRefreshesTheBidderOfBidRecordsOnly) {
    login();
    fullList({listing(5, 1, 30955, 950, 5700, 600)});
    play(R"([{"send": 18024, "fields": {"record_list": [
               {"id": 5, "item_bid": 30955, "item_number": 1, "price": 950, "end_time": 1700000600,
                "rid": 7, "srv_id": "s1_3"}]}}])");
    EXPECT_TRUE(has(events, "Records 0"));
    pushList(2, {listing(5, 1, 30955, 1045, 5700, 600, 9, "s2_1")});
    const auto* mine = model().getMyAuctionData(5);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->rid, 9);
    EXPECT_EQ(mine->srv_id, "s2_1");
    EXPECT_EQ(mine->price, 950);
    EXPECT_EQ(model().getMyAuctionData(6), nullptr);
    model().cleanRecordData();
    EXPECT_EQ(model().getMyAuctionData(5), nullptr);
}

TEST_F(AuctionCtrlTest, MalformedListingsAreSkippedAndLogged) {
    login();
    testing_support::LogCapture log;
    // A listing without an id and one whose srv_id is missing from the record kind are
    // not trusted; the rest of the list stands.
    game::AuctionModel::getInstance().setAuctionList([] {
        Value list = Value::table();
        Value noId = Value::table();
        noId.set("item_bid", Value(30955));
        list.append(noId);
        Value odd = Value::table();
        odd.set("id", Value(4));
        odd.set("status", Value("live"));
        odd.set("colour", Value(3));  // not a field of a listing
        list.append(odd);
        return list;
    }());
    EXPECT_EQ(sourceIds(), (Ids{4}));
    EXPECT_EQ(model().getAuctionData(4)->status, 0);
    EXPECT_TRUE(log.contains("without an id"));
    EXPECT_TRUE(log.contains("status is not an integer"));
}

TEST_F(AuctionCtrlTest, LookupsOnAbsentDataGiveNothing) {
    EXPECT_EQ(model().getAuctionData(1), nullptr);
    EXPECT_TRUE(model().getAuctionSource().empty());
    EXPECT_FALSE(model().isAuctioned(1));
    EXPECT_FALSE(model().isFocused(30955));
    EXPECT_EQ(model().getMyAuctionData(1), nullptr);
    EXPECT_EQ(game::AuctionModel::getOnePrice(30955), 95);
    EXPECT_EQ(game::AuctionModel::getOnePrice(424242), 0);
    model().setItemNewFlag(1, 1);  // no map: nothing
    EXPECT_TRUE(events.empty());
}

TEST_F(AuctionCtrlTest, TheAuctionEntryRefusesARoleWithoutAGuild) {
    std::vector<std::string> opened;
    base::FeatureLinks::fill("MarketCtrl.openView", [&](const std::vector<Value>& a) {
        opened.push_back(a.empty() ? "" : a[0].toText());
        return Value();
    });
    login(0);
    // The auction link of a chat line.
    game::ChatHelp::OnChatTouched("href", Value(std::to_string(game::ChatConst::Link::auction)),
                                  nullptr);
    EXPECT_EQ(lastToast(), "您还没有加入帮会");
    EXPECT_TRUE(opened.empty());
    play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 40,
                                        "gid": 12}}])");
    EXPECT_TRUE(ctrl().openAuctionPanel());
    EXPECT_EQ(opened, (Strings{"AUCTION"}));
}

TEST_F(AuctionCtrlTest, ABidAndABuyGoOutOnceUntilAnswered) {
    login();
    EXPECT_TRUE(ctrl().auctionItem(5, 1045));
    EXPECT_FALSE(ctrl().auctionItem(5, 1045));
    EXPECT_TRUE(ctrl().buyItem(5));
    EXPECT_FALSE(ctrl().buyItem(5));
    auto bids = sentOf(18023);
    ASSERT_EQ(bids.size(), 1u);
    EXPECT_EQ(bids[0]["price"].toInt(), 1045);
    EXPECT_EQ(sentCount(18022), 1u);
    EXPECT_TRUE(ctrl().buyItem(6)) << "another lot's purchase goes meanwhile";
    EXPECT_TRUE(ctrl().auctionItem(6, 300));
    play(R"([{"send": 18023, "fields": {"code": 0, "msg": "竞价失败", "id": 5}},
             {"send": 18022, "fields": {"code": 0, "msg": "购买失败", "id": 5}}])");
    EXPECT_EQ(lastToast(), "购买失败");
    EXPECT_TRUE(ctrl().auctionItem(5, 1140));
    EXPECT_EQ(sentCount(18023), 3u);
}

}  // namespace
}  // namespace auction_testing
