/*
 * Plays scripted server answers into the action controller and checks two results: the tables held
 * by data() and the events fired on the global bus. The fixture turns each bound event into one
 * text line in a shared trace, and take() hands back the lines gathered since the last call, so
 * each comparison covers just the steps before it. Order matters throughout, because an answer
 * that amends a record behaves differently when the full record has not been loaded yet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/action/action_events.h"
#include "game/action/action_fixture.h"
#include "game/action/action_luckbox_events.h"

namespace {

using action_testing::ActionTest;
using engine::Value;
using Strings = std::vector<std::string>;
namespace A = game::ActionConstants;

// The events of these features traced as "LUCKBOX_SUCCESS_EVT 3".
class LuckBoxTest : public ActionTest {
  protected:
    // Binds one tracing handler per event after the base fixture is set up. An event missing from
    // this list leaves no line in the trace, so a new event must be added here before a test can
    // expect it.
    void SetUp() override {
        ActionTest::SetUp();
        auto& bus = services::GlobalEvent::getInstance();
        for (const char* event :
             {A::GET_LUCKBOX_DATA, A::LUCKBOX_SUCCESS_EVT, A::LUCKBOX_RECORD_EVT,
              A::GET_LUCK_WALL_EVT, A::REFLASH_WALL_EVT, A::LUCK_WALL_SUCCESS, A::GET_WALL_REWARD,
              A::GET_TURNTABLE_DATA, A::TURNTABLE_SUCCESS_EVT, A::TURNTABLE_RECORD_EVT,
              A::GET_ACTION_SECRET_DATA, A::REFLASH_SECRET_EVT, A::GET_SECRET_REWARD}) {
            // Keeps what follows the first dot. Without a dot, find gives npos, and npos + 1 wraps
            // to 0, so the whole name is kept.
            const std::string name = std::string(event).substr(std::string(event).find('.') + 1);
            handles.push_back(bus.Bind(event, [this, name](const services::EventArgs& args) {
                std::string line = name;
                // Booleans and nil are spelled out by hand and the rest goes through toText. An
                // event without arguments gives the bare name, while one with a nil argument ends
                // in " nil", so the two can be told apart.
                for (const Value& a : args)
                    line += " " + (a.isBool()  ? std::string(a.toBool() ? "true" : "false")
                                   : a.isNil() ? std::string("nil")
                                               : a.toText());
                trace.push_back(line);
            }));
        }
    }
    void TearDown() override {
        // The handlers capture this and the bus is a singleton that outlives the test, so they
        // must be unbound before the fixture is destroyed.
        for (const auto h : handles)
            services::GlobalEvent::getInstance().UnBind(h);
        ActionTest::TearDown();
    }
    // One handle per bound event, kept so that TearDown can release exactly what SetUp bound.
    std::vector<services::GlobalEvent::Handle> handles;
};

TEST_F(LuckBoxTest, BoxDrawAmendsTheHeldRecordAndPushesNeedALoadedList) {
    // A draw before any record: nothing stored, the event still fires.
    play(R"([{"send": 16611, "fields": {"code": 1, "msg": "", "reward_id": 2,
               "reward_list": [{"id": 2, "state": 1}]}}])");
    EXPECT_TRUE(data().getLuckBoxData().isNil());
    EXPECT_EQ(take(), Strings{"LUCKBOX_SUCCESS_EVT 2"});
    // A pushed draw record before the list was loaded is dropped.
    play(R"([{"send": 16613, "fields": {"name": "甲", "item_id": 7, "num": 1}}])");
    EXPECT_EQ(take(), Strings{});
    play(R"([{"send": 16610, "fields": {"code": 1, "msg": "", "cost_item": 9, "cost_num": 1,
               "reward_list": [{"id": 1, "state": 0}, {"id": 2, "state": 0}]}},
             {"send": 16611, "fields": {"code": 1, "msg": "", "reward_id": 2,
               "reward_list": [{"id": 1, "state": 0}, {"id": 2, "state": 1}]}},
             {"send": 16611, "fields": {"code": 0, "msg": "道具不足", "reward_id": 1,
               "reward_list": []}},
             {"send": 16612, "fields": {"his_list": [{"name": "乙", "item_id": 5, "num": 2}]}},
             {"send": 16613, "fields": {"name": "甲", "item_id": 7, "num": 1}}])");
    // Five answers give four lines: the refused draw with code 0 shows its message as a toast and
    // fires nothing. The two record lines come from the full list and then from the push.
    EXPECT_EQ(take(), (Strings{"GET_LUCKBOX_DATA", "LUCKBOX_SUCCESS_EVT 2", "LUCKBOX_RECORD_EVT",
                               "LUCKBOX_RECORD_EVT"}));
    EXPECT_EQ(lastToast(), "道具不足");
    const Value& box = data().getLuckBoxData();
    ASSERT_EQ(box["reward_list"].size(), 2);
    // Tables count from 1. Reward 2 was loaded with state 0, and the draw's own reward_list moved
    // it to 1.
    EXPECT_EQ(box["reward_list"][2]["state"].toInt(), 1);
    const Value& records = data().getLuckBoxRecord();
    ASSERT_EQ(records.size(), 2);
    // The pushed record goes in front of the loaded one, so the newest is read first.
    EXPECT_EQ(records[1]["name"].toText(), "甲");
    EXPECT_EQ(records[2]["name"].toText(), "乙");
}

TEST_F(LuckBoxTest, PushedRecordListsKeepTheNewest) {
    // An empty list still counts as loaded, which is what lets the pushes below be kept.
    play(R"([{"send": 16624, "fields": {"his_list": []}}])");
    take();
    // Pushes five more records than the list may hold. The size stays at the cap and the last
    // push, with item_id cap + 5, ends up first, so the overflow is taken from the old end.
    for (int64_t i = 1; i <= game::ActionCtrl::kDrawRecordCap + 5; ++i) {
        Value push = Value::table();
        push.set("name", Value("n" + std::to_string(i)));
        push.set("item_id", Value(i));
        net.deliver(16625, push);
    }
    const Value& records = data().getTurnTableRecord();
    EXPECT_EQ(records.size(), game::ActionCtrl::kDrawRecordCap);
    EXPECT_EQ(records[1]["item_id"].toInt(), game::ActionCtrl::kDrawRecordCap + 5);
    EXPECT_EQ(take().back(), "TURNTABLE_RECORD_EVT true");
}

TEST_F(LuckBoxTest, WishWallAmendsScoreWishesAndGoals) {
    // Nothing held: the amending answers change and fire nothing.
    play(R"([{"send": 16617, "fields": {"code": 1, "msg": "", "aim": 10, "total_score": 5}}])");
    EXPECT_EQ(take(), Strings{});
    play(R"([{"send": 16614, "fields": {"total_score": 3, "aim_list": [
               {"aim": 10, "status": 1}, {"aim": 20, "status": 0}],
               "record_list": [{"name": "乙", "msg": "旧"}]}},
             {"send": 16616, "fields": {"code": 1, "msg": "", "record": "新愿", "total_score": 4}},
             {"send": 16617, "fields": {"code": 1, "msg": "", "aim": 10, "total_score": 6}},
             {"send": 16617, "fields": {"code": 1, "msg": "", "aim": 99, "total_score": 7}}])");
    // The claim for aim 99 matches no goal, yet its event still fires and its score of 7 is
    // stored.
    EXPECT_EQ(take(), (Strings{"GET_LUCK_WALL_EVT", "LUCK_WALL_SUCCESS", "GET_WALL_REWARD 10",
                               "GET_WALL_REWARD 99"}));
    const Value& wall = data().getLuckWallData();
    EXPECT_EQ(wall["total_score"].toInt(), 7);
    // The claim turned goal 10 from status 1 to 2; goal 20 keeps its 0.
    EXPECT_EQ(wall["aim_list"][1]["status"].toInt(), 2);
    EXPECT_EQ(wall["aim_list"][2]["status"].toInt(), 0);
    ASSERT_EQ(wall["record_list"].size(), 2);
    EXPECT_EQ(wall["record_list"][1]["msg"].toText(), "新愿");
    // This answer replaces the wish list instead of adding to it, so two records become one, while
    // a new wish (16616) is put in front of those held.
    play(R"([{"send": 16615, "fields": {"code": 1, "msg": "", "record_list": [
               {"name": "丙", "msg": "换"}]}}])");
    EXPECT_EQ(take(), Strings{"REFLASH_WALL_EVT"});
    EXPECT_EQ(data().getLuckWallData()["record_list"].size(), 1);
}

TEST_F(LuckBoxTest, CardFlipTurnsCardsAndDealsAgainOnce) {
    // The reason passed here comes back as the argument of the event fired for the answer, hence
    // "GET_TURNTABLE_DATA false" below.
    ctrl().sender16621(false);
    play(R"([{"expect": 16621},
             {"send": 16621, "fields": {"code": 1, "msg": "", "reward_list": [
               {"reward_id": 4, "flag": 0}, {"reward_id": 5, "flag": 0}], "card_list": []}},
             {"send": 16622, "fields": {"code": 1, "msg": "", "index": 3, "reward_id": 4}},
             {"send": 16622, "fields": {"code": 1, "msg": "", "index": 3, "reward_id": 5}}])");
    EXPECT_EQ(take(), (Strings{"GET_TURNTABLE_DATA false", "TURNTABLE_SUCCESS_EVT 3 4",
                               "TURNTABLE_SUCCESS_EVT 3 5"}));
    const Value& deal = data().getTurnTableData();
    // Both flips name card 3, so the second overwrites the first and one card is left with reward
    // 5. The rewards are marked one by one, so 4 and 5 both end with flag 1.
    ASSERT_EQ(deal["card_list"].size(), 1);
    EXPECT_EQ(deal["card_list"][1]["reward_id"].toInt(), 5);
    EXPECT_EQ(deal["reward_list"][1]["flag"].toInt(), 1);
    EXPECT_EQ(deal["reward_list"][2]["flag"].toInt(), 1);
    // Two used-up deals within 2 seconds ask the next deal once, with reason true.
    play(R"([{"send": 16622, "fields": {"code": 1, "msg": "", "index": 1, "reward_id": 4,
               "reset_flag": 1}},
             {"wait": 1},
             {"send": 16622, "fields": {"code": 1, "msg": "", "index": 2, "reward_id": 4,
               "reset_flag": 1}},
             {"wait": 1.5}])");
    // The used-up flips come at 0 s and 1 s, and the clock now stands at 2.5 s. A timer counted
    // from the first flip would have run out at 2 s, so the second flip restarted it; it is due at
    // 3 s, within the next wait.
    EXPECT_TRUE(ctrl().hasNextDealTimer());
    play(R"([{"wait": 1}, {"expect": 16621},
             {"send": 16621, "fields": {"code": 1, "msg": "", "reward_list": []}}])");
    // Two requests in total: the one sent by hand at the start and a single one from the timer,
    // despite two used-up deals.
    EXPECT_EQ(sentField(16621, "code").size(), 2u);
    EXPECT_FALSE(ctrl().hasNextDealTimer());
    EXPECT_EQ(take().back(), "GET_TURNTABLE_DATA true");
}

TEST_F(LuckBoxTest, AShuffleMarksTheNextGoodDealEvenWhenItsAnswerFails) {
    ctrl().sender16623();
    // The mark left by the shuffle outlives the failed deal and is spent by the first good one,
    // which reports true. The second good deal has no reason left and reports nil.
    play(R"([{"expect": 16623}, {"send": 16623, "fields": {"code": 0, "msg": "不显示"}},
             {"send": 16621, "fields": {"code": 0, "msg": "失败"}},
             {"send": 16621, "fields": {"code": 1, "msg": ""}},
             {"send": 16621, "fields": {"code": 1, "msg": ""}}])");
    // The shuffle's own answer is ignored whole, its text included.
    EXPECT_EQ(lastToast(), "失败");
    EXPECT_EQ(take(), (Strings{"GET_TURNTABLE_DATA true", "GET_TURNTABLE_DATA nil"}));
}

TEST_F(LuckBoxTest, SecretOrdersReplaceOrdersAndClaimGroups) {
    play(R"([{"send": 16639, "fields": {"code": 1, "msg": "", "mission_type": 1,
               "old_mission_bid": 11, "new_mission_bid": 12, "new_flag": 0}}])");
    // With no orders held, the answer changes nothing but still fires its own event;
    // GET_ACTION_SECRET_DATA is absent because there is no list to update.
    EXPECT_EQ(take(), Strings{"REFLASH_SECRET_EVT 1 11 12"});
    play(R"([{"send": 16626, "fields": {"holiday_bid": 5020, "refresh_times": 0, "list": [
               {"mission_type": 1, "status": 0, "mission_list": [{"mission_bid": 11, "flag": 1}]},
               {"mission_type": 2, "status": 1, "mission_list": [{"mission_bid": 21, "flag": 4},
                                                                 {"mission_bid": 22, "flag": 0}]}
             ]}}])");
    EXPECT_EQ(take(), Strings{"GET_ACTION_SECRET_DATA"});
    // A running order of a locked group does not count.
    EXPECT_FALSE(data().isSecretMissionGet());
    EXPECT_EQ(data().getMissionTypeByMisBid(22), 2);
    // An order found in no group gives type 0, while an unknown group gives nil, so callers need a
    // different test for each.
    EXPECT_EQ(data().getMissionTypeByMisBid(99), 0);
    EXPECT_TRUE(data().getMissionDataByType(3).isNil());
    play(R"([{"send": 16639, "fields": {"code": 1, "msg": "", "mission_type": 2,
               "old_mission_bid": 22, "new_mission_bid": 23, "new_flag": 2, "refresh_times": 1}},
             {"send": 16627, "fields": {"code": 1, "msg": "", "mission_type": 2}}])");
    // Once the orders are held, each answer first announces the changed data and then its own
    // event, so listeners to the second event can read the new state.
    EXPECT_EQ(take(), (Strings{"GET_ACTION_SECRET_DATA", "REFLASH_SECRET_EVT 2 22 23",
                               "GET_ACTION_SECRET_DATA", "GET_SECRET_REWARD 2"}));
    EXPECT_TRUE(data().isSecretMissionGet());
    EXPECT_EQ(data().getMissionTypeByMisBid(23), 2);
    const Value group = data().getMissionDataByType(2);
    // The claim moved group 2 from status 1 to 2. Order 22 has given way to 23 in the same group,
    // which is why the lookup by 23 above answers 2.
    EXPECT_EQ(group["status"].toInt(), 2);
    EXPECT_EQ(data().getSecretData()["refresh_times"].toInt(), 1);
}

}  // namespace
