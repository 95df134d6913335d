#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/feature_links.h"
#include "game/action/action_fixture.h"
#include "game/game_events.h"
#include "game/game_request.h"

namespace {

using action_testing::ActionTest;
using base::FeatureLinks;
using engine::Value;

std::string states(const std::string& list) {
    return R"([{"send": 16605, "fields": {"status": [)" + list + "]}}]";
}

TEST_F(ActionTest, OpenStatesFollowTheFirstRecordAndFlagsTheirRule) {
    const auto now = static_cast<int64_t>(net.getTime());
    const std::string ahead = std::to_string(now + 3600);
    // 5010 twice: the query reads the first record, the last-record flag the last one.
    play(states(R"({"bid": 5010, "code": 1, "end_time": )" + ahead + R"(, "day": 2},
                   {"bid": 5010, "code": 0},
                   {"bid": 3032, "code": 1},
                   {"bid": 3041, "code": 1, "end_time": 777},
                   {"bid": 95010, "code": 0, "end_time": )" +
                ahead + "}"));
    EXPECT_TRUE(ctrl().isActOpenStatus(5010));
    EXPECT_FALSE(ctrl().flags().is_exChange);
    EXPECT_TRUE(ctrl().flags().is_wedding);
    EXPECT_TRUE(ctrl().flags().jubaopen_DZ);
    EXPECT_EQ(ctrl().jubaopenTimeTicket(), 777);
    // Closed, yet its end lies ahead; a holiday without a record is neither.
    EXPECT_FALSE(ctrl().isActOpenStatus(95010));
    EXPECT_TRUE(ctrl().isActOpenTimeStatus(95010));
    EXPECT_FALSE(ctrl().isActOpenTimeStatus(3041));
    EXPECT_FALSE(ctrl().isActOpenTimeStatus(1234));

    // Other features read through the links.
    EXPECT_TRUE(FeatureLinks::call("ActionCtrl.isActOpenStatus", {Value(5010)}).truthy());
    EXPECT_EQ(FeatureLinks::call("ActionCtrl.getActOpenData", {Value(5010)})["day"].toInt(), 2);
    EXPECT_TRUE(FeatureLinks::call("ActionCtrl.getActOpenData", {Value(1234)}).isNil());

    // The next answer replaces the list whole: 5010 missing is closed, its flag keeps its value;
    // the sticky flag stays on although both its bids are now closed.
    play(states(R"({"bid": 5010, "code": 1}, {"bid": 3041, "code": 0})"));
    play(states(R"({"bid": 3032, "code": 0}, {"bid": 93032, "code": 0})"));
    EXPECT_FALSE(ctrl().isActOpenStatus(5010));
    EXPECT_TRUE(ctrl().flags().is_exChange);
    EXPECT_TRUE(FeatureLinks::call("ActionCtrl.is_exChange").truthy());
    EXPECT_TRUE(ctrl().flags().is_wedding);
    EXPECT_FALSE(ctrl().flags().jubaopen_DZ);
    EXPECT_EQ(ctrl().flag("is_wedding"), true);
    EXPECT_EQ(ctrl().flag("no_such_flag"), std::nullopt);
}

// While an item-driven event runs, a new item in the backpack recounts the events' holdings.
TEST_F(ActionTest, TheBagWatcherFollowsTheEventFlags) {
    int64_t nextId = 900;
    const auto bagChangeRecounts = [this, &nextId] {
        take();
        play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [{"id": )" +
             std::to_string(++nextId) + R"(, "bid": 1, "quantity": 1}]}}])");
        const auto lines = take();
        return std::find(lines.begin(), lines.end(), "GET_ACTION_REWARD_LIST 0") != lines.end();
    };
    play(states(R"({"bid": 5048, "code": 0})"));
    EXPECT_FALSE(bagChangeRecounts());
    ctrl().setWishWallOpen(true);
    EXPECT_TRUE(bagChangeRecounts());
    ctrl().setWishWallOpen(false);
    EXPECT_FALSE(bagChangeRecounts());
    play(states(R"({"bid": 5081, "code": 1})"));
    EXPECT_TRUE(bagChangeRecounts());
}

TEST_F(ActionTest, AWorldLevelChangeAsksEveryOpenState) {
    const auto& bids = game::ActionCtrl::allActionBids();
    std::string list;
    for (const int64_t bid : bids)
        list += (list.empty() ? "" : ",") + std::string(R"({"bid": )") + std::to_string(bid) + "}";
    play(R"([{"send": 10921, "fields": {"world_lev": 77, "open_day": 3}},
             {"expect": 16605, "fields": {"bid_list": [)" +
         list + "]}}]");
    ASSERT_EQ(bids.size(), 157u);
    EXPECT_EQ(bids[3], 5011);
    EXPECT_EQ(bids[45], 5011);
    EXPECT_EQ(bids.back(), 95086);
}

TEST_F(ActionTest, ABrokenStateListKeepsTheStatesKnown) {
    play(states(R"({"bid": 5010, "code": 1})"));
    // A list entry that is not a record is passed over; the rest is taken.
    Value bad = Value::table();
    Value list = Value::table();
    list.append(Value(5));
    Value rec = Value::table();
    rec.set("bid", Value(5011));
    rec.set("code", Value(1));
    list.append(rec);
    bad.set("status", list);
    net.deliver(16605, bad);
    EXPECT_TRUE(ctrl().isActOpenStatus(5011));
    // A message without its list changes nothing.
    net.deliver(16605, Value::table());
    EXPECT_TRUE(ctrl().isActOpenStatus(5011));
}

}  // namespace
