// The ranked arena's state over the loopback peer: the first scene start's 17901, the counts,
// prices and cooldown the server's answers leave, the daily prestige of a place and the red dot
// of the main-screen icon.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/global_constants.h"
#include "engine/widgets/image_view.h"
#include "game/arena/new/arena_award.h"
#include "game/arena/new/arena_events.h"
#include "game/arena/new/arena_fixture.h"
#include "game/paid_requests.h"
#include "services/global_event.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using ranked_arena_testing::RankedArenaTest;

TEST_F(RankedArenaTest, TheFirstSceneStartAsksTheInfoOnceAndTheAnswerFillsTheState) {
    EXPECT_TRUE(model().isConfigured());
    EXPECT_EQ(sentCount(17901), 1u);
    enterMap(1002);
    drain();
    EXPECT_EQ(sentCount(17901), 1u) << "a later scene start asks nothing";

    EXPECT_FALSE(iconDot());
    info(120, 3, 2, 61, R"([{"rank": 400, "state": 1}, {"rank": 1000, "state": 2}])");
    EXPECT_EQ(model().getOwerRank(), 120);
    EXPECT_EQ(model().getLeftTimes(), 3);
    EXPECT_EQ(model().getHasBuyTimes(), 2);
    EXPECT_EQ(model().getCDTime(), 61);
    ASSERT_EQ(model().getArenaInfo().reward_list.size(), 2u);
    EXPECT_EQ(model().getArenaInfo().reward_list[0].rank, 400);
    EXPECT_EQ(model().getArenaInfo().reward_list[0].state, 1);
    EXPECT_EQ(events, std::vector<std::string>{"VIEW_INFO_CHANGE"});
    EXPECT_TRUE(iconDot()) << "challenges are left";

    // Another code changes nothing and shows nothing.
    events.clear();
    play(R"([{"send": 17901, "fields": {"code": 0, "msg": "", "rank": 5, "rest_times": 0}}])");
    EXPECT_EQ(model().getOwerRank(), 120);
    EXPECT_EQ(model().getLeftTimes(), 3);
    EXPECT_TRUE(events.empty());
}

TEST_F(RankedArenaTest, NoChallengesLeftLeavesTheIconDotOff) {
    info(120, 0, 10, 0);
    EXPECT_FALSE(iconDot());
    // A new report lights it whatever the counts.
    play(R"([{"send": 17909, "fields": {"state": 0}}])");
    EXPECT_TRUE(model().getTishi());
    EXPECT_TRUE(iconDot());
    EXPECT_EQ(events, (std::vector<std::string>{"VIEW_INFO_CHANGE", "SHOW_TISHI"}));
}

// Prices of an extra challenge by the number bought today, scripted as the server leaves them.
TEST_F(RankedArenaTest, TheExtraChallengePriceFollowsThePurchasesOfTheDay) {
    const struct {
        int64_t bought;
        std::optional<int64_t> price;
    } cases[] = {{0, 10}, {1, 20}, {9, 100}, {10, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bought);
        info(120, 0, c.bought, 0);
        EXPECT_EQ(model().getBuyTimesCost(), c.price);
    }
    // A bought challenge: 17906 counts and the purchases move the price on.
    info(120, 0, 0, 0);
    events.clear();
    model().request17906();
    play(R"([{"expect": 17906},
             {"send": 17906, "fields": {"code": 1, "msg": "购买成功", "rest_times": 1,
                                        "buy_times": 1}}])");
    EXPECT_EQ(model().getLeftTimes(), 1);
    EXPECT_EQ(model().getBuyTimesCost(), 20);
    EXPECT_EQ(events, std::vector<std::string>{"FIGHT_TIMES_CHANGE"});
    EXPECT_EQ(lastToast(), "购买成功");
    // A refusal changes nothing; its text is the only answer.
    model().request17906();
    play(R"([{"expect": 17906},
             {"send": 17906, "fields": {"code": 0, "msg": "元宝不足", "rest_times": 9,
                                        "buy_times": 9}}])");
    EXPECT_EQ(model().getLeftTimes(), 1);
    EXPECT_EQ(lastToast(), "元宝不足");
}

// The cooldown: its price per started minute, the one-second step that stops at 0, and a
// bought speed-up (17907).
TEST_F(RankedArenaTest, TheCooldownPriceIsOneIngotPerStartedMinute) {
    const struct {
        int64_t seconds;
        int64_t price;
    } cases[] = {{0, 0}, {1, 1}, {59, 1}, {60, 1}, {61, 2}, {120, 2}, {121, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        info(120, 3, 0, c.seconds);
        EXPECT_EQ(model().getCDTimeCost(), c.price);
    }
    info(120, 3, 0, 2);
    model().ticketCDTime();
    model().ticketCDTime();
    model().ticketCDTime();
    EXPECT_EQ(model().getCDTime(), 0) << "never below 0";

    info(120, 3, 0, 90);
    events.clear();
    model().request17907();
    play(R"([{"expect": 17907},
             {"send": 17907, "fields": {"code": 1, "msg": "", "delay_sec": 0}}])");
    EXPECT_EQ(model().getCDTime(), 0);
    EXPECT_EQ(model().getCDTimeCost(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"FIGHT_CD_CHANGE"});
}

// Both paid requests wait for their answer: a second before it sends nothing, and a
// reconnect ends the wait.
TEST_F(RankedArenaTest, APaidRequestWaitsForItsAnswer) {
    for (const uint32_t number : {17906u, 17907u}) {
        SCOPED_TRACE(number);
        const size_t before = sentCount(number);
        if (number == 17906) {
            model().request17906();
            model().request17906();
        } else {
            model().request17907();
            model().request17907();
        }
        drain();
        EXPECT_EQ(sentCount(number), before + 1);
        EXPECT_TRUE(game::PaidRequests::getInstance().waiting(number));
    }
    reconnect();
    EXPECT_FALSE(game::PaidRequests::getInstance().waiting(17906));
    EXPECT_FALSE(game::PaidRequests::getInstance().waiting(17907));
}

// Daily prestige of a place by world level (the shipped rows are those of bracket 35).
TEST_F(RankedArenaTest, TheDailyPrestigeOfAPlaceFollowsTheWorldLevelBracket) {
    const struct {
        int worldLev;
        int64_t rank;
        std::optional<int64_t> cent;
    } cases[] = {{35, 1, 220},   {39, 1, 220},    {37, 4, 160},   {37, 10, 160},
                 {37, 2001, 30}, {37, 10000, 30}, {37, 0, {}},    {140, 1, 220},
                 {200, 3, 180},  {34, 1, {}},     {37, 10001, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.worldLev << " " << c.rank);
        common::GlobalConstants::getInstance().WORLD_LEV = c.worldLev;
        const Value row = model().getAwardByRank(c.rank);
        if (c.cent) {
            EXPECT_EQ(row["cent"].toInt(-1), *c.cent);
        } else {
            EXPECT_TRUE(row.isNil());
        }
    }
}

TEST_F(RankedArenaTest, OpponentsAndReportsAreTakenWholeAndBrokenEntriesPassedOver) {
    opponents(7, {{5, "甲"}, {6, "乙#"}, {7, "丙"}});
    ASSERT_EQ(model().getRList().size(), 3u);
    EXPECT_EQ(model().getRList()[1].name, "乙#") << "the marker is the screens' to remove";
    EXPECT_EQ(model().getRList()[1].bid, 906);
    EXPECT_EQ(model().getOwerRank(), 7);

    // A hand-made list with a broken row: the rest are kept.
    Value rows = Value::table();
    rows.append(
        testing_support::record({{"rank", Value(3)}, {"name", Value(5)}, {"bid", Value(1)}}));
    rows.append(Value("x"));
    rows.append(testing_support::record(
        {{"rank", Value(4)}, {"name", Value("丁")}, {"bid", Value(2)}, {"power", Value(9)}}));
    Value msg = Value::table();
    msg.set("rank_list", rows);
    net.deliver(17902, msg);
    ASSERT_EQ(model().getRList().size(), 1u);
    EXPECT_EQ(model().getRList()[0].name, "丁");
    EXPECT_EQ(model().getOwerRank(), 7) << "no rank: the own place stays";

    // A 17905 carries no list: only the own place moves.
    play(R"([{"send": 17905, "fields": {"res": 1, "rank": 3, "msg": "挑战胜利"}}])");
    EXPECT_EQ(model().getOwerRank(), 3);
    EXPECT_EQ(model().getRList().size(), 1u);
    EXPECT_EQ(lastToast(), "挑战胜利");

    events.clear();
    play(R"([{"send": 17903, "fields": {"his_list": [
        {"time": 100, "type": 1, "name": "甲", "rank": 3},
        {"time": 90, "type": 4, "name": "乙", "rank": 9}]}}])");
    ASSERT_EQ(model().getReportInfo().size(), 2u);
    EXPECT_EQ(model().getReportInfo()[1].type, 4);
    EXPECT_EQ(events, std::vector<std::string>{"REPORT_INFO_CHANGE"});
}

// A screen built again replaces its binding of a name instead of adding a second.
TEST_F(RankedArenaTest, AViewBindingOfANameReplacesTheEarlierOne) {
    int first = 0, second = 0;
    model().bindViewEvent("info_change", game::ArenaEvent::VIEW_INFO_CHANGE,
                          [&](const services::EventArgs&) { ++first; });
    model().bindViewEvent("info_change", game::ArenaEvent::VIEW_INFO_CHANGE,
                          [&](const services::EventArgs&) { ++second; });
    info(1, 1, 0, 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    model().clearViewEventId("info_change");
    model().clearViewEventId("info_change");
    info(1, 1, 0, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace

namespace {

// The reward cell of the controller's module set: its background and its record.
TEST_F(RankedArenaTest, TheRewardCellKeepsItsRecord) {
    auto parent = engine::Node::create();
    const Value record = testing_support::record({{"bid", Value(10001)}, {"num", Value(2)}});
    const auto cell = game::ArenaAward::New(parent, 12, 34, record);
    ASSERT_EQ(cell->getRoot()->getParent(), parent.get());
    EXPECT_EQ(cell->getRoot()->getContentSize(), (engine::Size{80, 80}));
    EXPECT_EQ(cell->getRoot()->getPosition(), (engine::Vec2{12, 34}));
    EXPECT_EQ(cell->getData()["bid"].toInt(), 10001);
    const auto& children = cell->getRoot()->getChildren();
    EXPECT_TRUE(std::any_of(children.begin(), children.end(), [](const engine::NodePtr& n) {
        return std::dynamic_pointer_cast<engine::ImageView>(n) != nullptr;
    })) << "the cell background";
}

}  // namespace
