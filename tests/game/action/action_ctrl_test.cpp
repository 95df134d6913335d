/*
 * Checks how the event controller pairs server answers with the requests it sent, and which events
 * and stored data result. A test sends requests through ctrl(), lets play() script the server's
 * side, then compares take(), the events fired since the last call, and reads data(). The pairing
 * differs by message: group lists and claims are matched by order of sending, while holiday
 * records are matched by the bids they carry. An answer that nothing waits for is dropped, shown
 * as text only or treated as a push, depending on the message. Later tests cover purchases, the
 * ranking event of the day and the review prompt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "game/action/action_const.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "game/server_paths.h"
#include "support/log_capture.h"

namespace {

using action_testing::ActionTest;
using engine::Value;
using Strings = std::vector<std::string>;
namespace Group = game::ActionIDConstants;

// Joins the bids in list order with single spaces, so one comparison checks both content and
// order; an empty list gives an empty string.
std::string bids(const game::ActionData::HolidayList& list) {
    std::string out;
    for (const auto& s : list)
        out += (out.empty() ? "" : " ") + std::to_string(s.bid);
    return out;
}

// The ban list is split at commas and compared by whole names: "other,<channel>" bans holiday 2,
// while "<channel>x" leaves holiday 3 in although it begins with the same name.
TEST_F(ActionTest, AGroupListDropsTheHolidaysBannedInThisChannel) {
    // Read at run time and spliced into the script, so the test holds under any non-empty channel
    // name.
    const std::string channel = common::GlobalConstants::getInstance().PLATFORM_NAME;
    ctrl().sender16601(Group::YunYing);
    play(R"([{"expect": 16601, "fields": {"type": 1}},
             {"send": 16601, "fields": {"holiday_list": [
               {"bid": 1, "channel_ban": ""},
               {"bid": 2, "channel_ban": "other,)" +
         channel + R"("},
               {"bid": 3, "channel_ban": ")" +
         channel + R"(x"},
               {"bid": 4, "channel_ban": ")" +
         channel + R"(", "panel_type": 7, "title": "t"},
               {"bid": 5, "channel_ban": "a,b", "panel_type": 7, "title": "t5"}]}}])");
    EXPECT_EQ(take(), Strings{"GET_HOLIDAY_LIST"});
    // Filed under the group asked, read while that group is current.
    EXPECT_EQ(bids(data().getHolidayList()), "");
    // Switching the group only changes what is read; the list was already filed under it when the
    // answer came.
    data().setCurActionId(Group::YunYing);
    EXPECT_EQ(bids(data().getHolidayList()), "1 3 5");
    // The lookup searches the current group's list alone. Holiday 5 is found here, holiday 4 was
    // banned, and after the switch to another group 5 is no longer found either.
    ASSERT_NE(data().getHolidayByBid(5), nullptr);
    EXPECT_EQ(data().getHolidayByBid(5)->title, "t5");
    EXPECT_EQ(data().getHolidayByBid(4), nullptr);
    data().setCurActionId(Group::KaiFu);
    EXPECT_EQ(data().getHolidayByBid(5), nullptr);
    // The same group has to be visible to callers that go through the named link instead of the
    // data object.
    EXPECT_EQ(base::FeatureLinks::call("ActionData.getCurActionId").toInt(), Group::KaiFu);
}

TEST_F(ActionTest, AnEmptyChannelNameBansNoHoliday) {
    // Saves the channel name and restores it when the test ends, also when it is left early. The
    // order matters: kept is initialised before the constructor body clears the name.
    struct NoChannel {
        std::string kept = common::GlobalConstants::getInstance().PLATFORM_NAME;
        NoChannel() { common::GlobalConstants::getInstance().PLATFORM_NAME.clear(); }
        ~NoChannel() { common::GlobalConstants::getInstance().PLATFORM_NAME = kept; }
    } noChannel;
    ctrl().sender16601(Group::YunYing);
    // "a,,b" and "," contain empty pieces that equal an empty channel name. They must not count as
    // a ban, so all four holidays stay, including the one without the field.
    play(R"([{"expect": 16601},
             {"send": 16601, "fields": {"holiday_list": [
               {"bid": 1, "channel_ban": ""}, {"bid": 2, "channel_ban": "a,,b"},
               {"bid": 3, "channel_ban": ","}, {"bid": 4}]}}])");
    data().setCurActionId(Group::YunYing);
    EXPECT_EQ(bids(data().getHolidayList()), "1 2 3 4");
}

// The answer does not name its group, so lists are handed out in the order of the requests: 21
// goes to the first group asked and 31 to the second.
TEST_F(ActionTest, EachGroupListIsFiledUnderItsOwnRequest) {
    // Created before the traffic, as the warning about the third list is checked afterwards.
    testing_support::LogCapture log;
    ctrl().sender16601(Group::KaiFu);
    ctrl().sender16601(Group::HeFu);
    play(R"([{"expect": 16601}, {"expect": 16601},
             {"send": 16601, "fields": {"holiday_list": [{"bid": 21}]}},
             {"send": 16601, "fields": {"holiday_list": [{"bid": 31}]}},
             {"send": 16601, "fields": {"holiday_list": [{"bid": 41}]}}])");
    // The third list was asked by no one: dropped.
    EXPECT_EQ(take(), (Strings{"GET_HOLIDAY_LIST", "GET_HOLIDAY_LIST"}));
    EXPECT_TRUE(log.contains("16601: an answer no request waits for"));
    data().setCurActionId(Group::KaiFu);
    EXPECT_EQ(bids(data().getHolidayList()), "21");
    data().setCurActionId(Group::HeFu);
    EXPECT_EQ(bids(data().getHolidayList()), "31");
}

TEST_F(ActionTest, AHolidayRecordIsAskedOnlyWhenItAnswersARequestForItsBid) {
    // One request is open. The answers then come as 7000, 5010 and 5010 again, and the true or
    // false in each event tells whether that record answered the request.
    ctrl().sender16603(5010);
    // A push of another holiday between the request and its answer is not the answer.
    play(R"([{"expect": 16603, "fields": {"bid": 5010}},
             {"send": 16603, "fields": {"bid": 7000, "finish": 3}},
             {"send": 16603, "fields": {"bid": 5010, "finish": 9, "client_reward": "x",
               "aim_list": [{"aim": 10, "aim_str": "十", "status": 1,
                             "item_list": [{"bid": 1, "num": 5}],
                             "int_args": [{"key": 2, "val": 8}]}],
               "int_args": [{"val": 100}]}},
             {"send": 16603, "fields": {"bid": 5010, "finish": 10}}])");
    // 7000 is a push, the first 5010 uses up the request, and the second 5010 finds none left and
    // is a push again.
    EXPECT_EQ(take(), (Strings{"GET_SINGLE_HOLIDAY 7000 false", "GET_SINGLE_HOLIDAY 5010 true",
                               "GET_SINGLE_HOLIDAY 5010 false"}));
    const auto stored = data().getSingleHolidayByBid(5010);
    ASSERT_NE(stored, nullptr);
    // Every record is stored whether it was asked for or not, and a later one replaces the
    // earlier: finish goes from 9 to 10.
    EXPECT_EQ(stored->finish, 10);
    ASSERT_NE(data().getSingleHolidayByBid(7000), nullptr);
    EXPECT_EQ(data().getSingleHolidayByBid(7000)->finish, 3);
    // A bid never received gives null, not an empty record.
    EXPECT_EQ(data().getSingleHolidayByBid(1), nullptr);
}

// A record the server pushes for a bid asked later answers that request only: the earlier
// requests still take their own answers.
TEST_F(ActionTest, APushForALaterAskedHolidayLeavesTheEarlierRequestWaiting) {
    // Two requests of each kind are open at once and are answered in reverse, so matching by order
    // would pair them wrongly.
    ctrl().sender16603(5010);
    ctrl().sender16603(5011);
    ctrl().sender16620({5020});
    ctrl().sender16620({5021});
    play(R"([{"expect": 16603}, {"expect": 16603}, {"expect": 16620}, {"expect": 16620},
             {"send": 16603, "fields": {"bid": 5011}},
             {"send": 16620, "fields": {"holiday_list": [{"bid": 5021}]}},
             {"send": 16603, "fields": {"bid": 5010}},
             {"send": 16620, "fields": {"holiday_list": [{"bid": 5020}]}},
             {"send": 16603, "fields": {"bid": 5011}}])");
    // The first four answers each find their own request. The last record for 5011 is false
    // because its request was spent at the start. The number in brackets is the count of holidays
    // in the answer, not a bid.
    EXPECT_EQ(take(), (Strings{"GET_SINGLE_HOLIDAY 5011 true", "GET_MULTI_HOLIDAY_DATA [1] true",
                               "GET_SINGLE_HOLIDAY 5010 true", "GET_MULTI_HOLIDAY_DATA [1] true",
                               "GET_SINGLE_HOLIDAY 5011 false"}));
}

// The record comes as a push with no request before it, and its nested lists have to arrive whole
// in the typed fields.
TEST_F(ActionTest, AHolidayRecordKeepsItsGoals) {
    play(R"([{"send": 16603, "fields": {"bid": 5010, "finish": 9, "client_reward": "x",
               "aim_list": [{"aim": 10, "aim_str": "十", "status": 1,
                             "item_list": [{"bid": 1, "num": 5}],
                             "int_args": [{"key": 2, "val": 8}]}],
               "item_effect_list": [{"bid": 1, "effect_1": 1, "effect_2": 3}],
               "int_args": [{"val": 100}]}}])");
    const auto r = data().getSingleHolidayByBid(5010);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->aim_list.size(), 1u);
    // Looked up by the goal's own number, 10, and not by its place in the list.
    const game::HolidayAim* aim = r->findAim(10);
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(aim->aim_str, "十");
    EXPECT_EQ(aim->status, 1);
    ASSERT_EQ(aim->item_list.size(), 1u);
    EXPECT_EQ(aim->item_list[0].num, 5);
    // Arguments are found by key. A key that was not sent gives nullopt, which callers can tell
    // apart from a value of 0.
    EXPECT_EQ(aim->arg(2), 8);
    EXPECT_EQ(aim->arg(3), std::nullopt);
    // The record's own int_args are reduced to their values in order, without the keys that a
    // goal's arguments have.
    EXPECT_EQ(r->int_args, std::vector<int64_t>{100});
    ASSERT_EQ(r->item_effect_list.size(), 1u);
    EXPECT_EQ(r->item_effect_list[0].effect_2, 3);
    // The link returns the record as a table, through which fields such as client_reward can be
    // read by name.
    EXPECT_EQ(
        base::FeatureLinks::call("ActionData.getSingleHolidayByBid", {Value(5010)})["client_reward"]
            .toText(),
        "x");
}

TEST_F(ActionTest, SeveralHolidaysAreAskedWhenTheyAnswerARequestForOneOfThem) {
    ctrl().sender16620({5010, 5011});
    // An answer belongs to the request when the two share a bid: 8000 shares none and leaves it
    // waiting, then 5011 and 5010 meet it in another order than asked. That uses it up, so the
    // last answer is unasked.
    play(R"([{"expect": 16620, "fields": {"id_list": [{"id": 5010}, {"id": 5011}]}},
             {"send": 16620, "fields": {"holiday_list": [{"bid": 8000}]}},
             {"send": 16620, "fields": {"holiday_list": [{"bid": 5011}, {"bid": 5010}]}},
             {"send": 16620, "fields": {"holiday_list": [{"bid": 5010}]}}])");
    EXPECT_EQ(take(),
              (Strings{"GET_MULTI_HOLIDAY_DATA [1] false", "GET_MULTI_HOLIDAY_DATA [2] true",
                       "GET_MULTI_HOLIDAY_DATA [1] false"}));
    // These answers only travel with their event; a reader of single records gets nothing from
    // them.
    EXPECT_EQ(data().getSingleHolidayByBid(5010), nullptr) << "not stored";
}

// Claim answers carry neither bid nor goal, so each is given to the oldest claim still waiting.
// The event then reports the bid, goal and argument of that claim.
TEST_F(ActionTest, EachClaimAnswerReportsItsOwnClaim) {
    testing_support::LogCapture log;
    ctrl().sender16604(5010, 3);
    ctrl().sender16604(5011, 4, 2);
    ctrl().sender16604(5012, 5);
    // Three claims and four answers. The refusal with code 0 fires no event but still uses up
    // 5011's turn; otherwise the third answer would be reported for 5011 instead of 5012.
    play(R"([{"expect": 16604, "fields": {"bid": 5010, "aim": 3, "arg": 0}},
             {"expect": 16604, "fields": {"bid": 5011, "aim": 4, "arg": 2}},
             {"expect": 16604},
             {"send": 16604, "fields": {"code": 1, "msg": "领取成功"}},
             {"send": 16604, "fields": {"code": 0, "msg": "已领取"}},
             {"send": 16604, "fields": {"code": 1, "msg": "领取成功"}},
             {"send": 16604, "fields": {"code": 1, "msg": "多余"}}])");
    // The last number is the claim's argument, 0 when the caller gave none.
    EXPECT_EQ(take(), (Strings{"GET_REWARD_SUCCESS 5010 3 0", "GET_REWARD_SUCCESS 5012 5 0"}));
    // Every answer shows the server's text, the unawaited one too.
    const auto shown = toasts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "已领取"), shown.end());
    EXPECT_EQ(lastToast(), "多余");
    EXPECT_TRUE(log.contains("16604: an answer no request waits for"));
}

TEST_F(ActionTest, AReconnectionForgetsWhatWasAwaited) {
    ctrl().sender16601(Group::YunYing);
    ctrl().sender16603(5010);
    ctrl().sender16604(5010, 3);
    play(R"([{"expect": 16601}, {"expect": 16603}, {"expect": 16604}])");
    // Answers to requests of the old connection can no longer come, so keeping them would pair new
    // answers with old requests.
    reconnect();
    play(R"([{"send": 16601, "fields": {"holiday_list": [{"bid": 1}]}},
             {"send": 16603, "fields": {"bid": 5010}},
             {"send": 16604, "fields": {"code": 1}}])");
    // The list and the claim fire nothing without a request. The record is still taken in, but as
    // a push, hence false.
    EXPECT_EQ(take(), Strings{"GET_SINGLE_HOLIDAY 5010 false"});
}

TEST_F(ActionTest, ARequestThatDidNotGoOutAwaitsNoAnswer) {
    // Cut before the requests are made, so none of them leaves and none may be noted as waiting.
    net.DisconnectLoginServer();
    ctrl().sender16601(Group::YunYing);
    ctrl().sender16603(5010);
    ctrl().sender16604(5010, 3);
    // The answers are delivered directly, since the requests never went out for a script to
    // expect. If one had been noted, its event would turn up in take().
    net.deliver(16601, [] {
        Value m = Value::table();
        m.set("holiday_list", Value::table());
        return m;
    }());
    Value record = Value::table();
    record.set("bid", Value(5010));
    net.deliver(16603, record);
    Value claim = Value::table();
    claim.set("code", Value(1));
    claim.set("msg", Value(""));
    net.deliver(16604, claim);
    EXPECT_EQ(take(), Strings{"GET_SINGLE_HOLIDAY 5010 false"});
}

}  // namespace

namespace {

using action_testing::ActionTest;
using engine::Value;
using Strings = std::vector<std::string>;

// Purchases go out from a question's tap only, one at a time until the server answers.
TEST_F(ActionTest, APaidClaimWaitsForItsAnswerBeforeAnotherGoesOut) {
    // The return value tells whether the purchase was sent. The block is per holiday and goal, so
    // the same pair is refused while the pair 5010 and 4 below goes through.
    EXPECT_TRUE(ctrl().buy16604(5010, 3, 2));
    EXPECT_FALSE(ctrl().buy16604(5010, 3, 2)) << "the first waits";
    // A free claim still goes out meanwhile, and so does another goal's purchase.
    EXPECT_TRUE(ctrl().sender16604(5011, 1));
    EXPECT_TRUE(ctrl().buy16604(5010, 4, 1));
    // Only the first of the three claims is answered, which frees goal 3 of holiday 5010 and
    // nothing else.
    play(R"([{"expect": 16604, "fields": {"bid": 5010, "aim": 3, "arg": 2}},
             {"expect": 16604, "fields": {"bid": 5011, "aim": 1}},
             {"expect": 16604, "fields": {"bid": 5010, "aim": 4, "arg": 1}},
             {"send": 16604, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_EQ(take(), Strings{"GET_REWARD_SUCCESS 5010 3 2"});
    // Allowed again after the answer, though the free claim and the purchase of goal 4 are still
    // waiting.
    EXPECT_TRUE(ctrl().buy16604(5010, 3, 1));
    net.DisconnectLoginServer();
    // Nothing is waiting for holiday 5012, so the refusal can come only from the lost connection.
    EXPECT_FALSE(ctrl().buy16604(5012, 1, 1)) << "nothing leaves without a connection";
}

// Answers come in the order of sending: the answer to a free claim sent first is not taken for
// the purchase's, so the purchase still waits for its own.
TEST_F(ActionTest, AFreeClaimsAnswerDoesNotEndThePurchaseSentAfterIt) {
    // Sent first on purpose: the single answer below has to go to this claim and not to the
    // purchase behind it.
    EXPECT_TRUE(ctrl().sender16604(5011, 1));
    EXPECT_TRUE(ctrl().buy16604(5010, 3, 2));
    play(R"([{"expect": 16604, "fields": {"bid": 5011, "aim": 1}},
             {"expect": 16604, "fields": {"bid": 5010, "aim": 3, "arg": 2}},
             {"send": 16604, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_EQ(take(), Strings{"GET_REWARD_SUCCESS 5011 1 0"});
    EXPECT_FALSE(ctrl().buy16604(5010, 3, 2)) << "the purchase's own answer has not come";
    // The second answer is the purchase's own; only then may the same goal be bought again.
    play(R"([{"send": 16604, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_EQ(take(), Strings{"GET_REWARD_SUCCESS 5010 3 2"});
    EXPECT_TRUE(ctrl().buy16604(5010, 3, 2));
}

// The server's opening day picks one ranking event: day 1 opens 6001 but not 6002, and day 3 opens
// 6003. Days outside the schedule, 99 and 0 here, leave 6001 closed.
TEST_F(ActionTest, TheRankingEventOfTodayFollowsTheOpeningDay) {
    struct Case {
        int64_t day;
        int64_t bid;
        bool open;
    };
    for (const Case& c : {Case{1, 6001, true}, Case{1, 6002, false}, Case{3, 6003, true},
                          Case{99, 6001, false}, Case{0, 6001, false}}) {
        SCOPED_TRACE(c.day);
        play(R"([{"send": 10921, "fields": {"world_lev": 50, "open_day": )" +
             std::to_string(c.day) + "}}]");
        EXPECT_EQ(ctrl().isOpenActivity(c.bid), c.open);
    }
}

// The review prompt: from the first scene start, at levels 15 and 35 exactly.
TEST_F(ActionTest, TheReviewPromptComesAtLevelsFifteenAndThirtyFive) {
    const auto shown = [] { return action_testing::showsNode("reputation_alert"); };
    // The player turns the prompt down.
    const auto refuse = [] {
        // Pressing refuse takes the prompt off the scene, so a later level is not credited with a
        // prompt still standing from an earlier one.
        action_testing::tapNode(action_testing::named(
            engine::Director::getInstance().getRunningScene(), "refuse_choice_hit"));
    };
    // The server's word of the role's level.
    const auto reach = [this](int64_t lev) {
        play(R"([{"send": 10302, "fields": {"lev": )" + std::to_string(lev) + "}}]");
    };
    // The role starts at 14, one below the first prompting level, so the later messages are real
    // changes of level.
    play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1", "lev": 14}}])");
    ASSERT_NE(game::RoleCtrl::getInstance().getRoleVo(), nullptr);
    // A static switch that is not part of the role, so the test sets it before raising the level
    // and turns it off at the end.
    game::ActionCtrl::IS_SHOW_FIVE_START = true;
    reach(15);
    EXPECT_FALSE(shown()) << "not before the first scene start";
    play(server_paths::sceneEntered(1001));
    play(server_paths::sceneEntered(1002));
    std::vector<int64_t> prompted;
    // The order tells an exact match from a threshold: 16 comes before 15 and 36 before 35, so a
    // rule of "at least" would prompt at the wrong levels and prompted would differ.
    for (const int64_t lev : {16, 15, 34, 36, 35}) {
        reach(lev);
        if (!shown()) continue;
        prompted.push_back(lev);
        refuse();
        EXPECT_FALSE(shown()) << "turned down at " << lev;
    }
    EXPECT_EQ(prompted, (std::vector<int64_t>{15, 35})) << "15 and 35, once each";
    game::ActionCtrl::IS_SHOW_FIVE_START = false;
    reach(15);
    EXPECT_FALSE(shown()) << "the switch is off";
}

}  // namespace
