// Timed sweeps of the single dungeons: starts, the countdown and its price, finishing at once,
// the one-key queue and the rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/battle.h"
#include "game/battle/screen_fixture.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/ui/account_star_panel.h"
#include "game/dungeon/vip_fixture.h"
#include "game/game_events.h"
#include "game/server_paths.h"
#include "services/global_event.h"

namespace {

using dungeon_testing::VipTest;
using engine::Value;
using game::SingleSeries;

using SweepTest = VipTest;

// The start answer's time is too narrow for a full timestamp, so the client stamps the record with
// its own view of server time. The record list asked for afterwards is the authority and
// overwrites that stamp.
TEST_F(SweepTest, AStartTakesTheServersTimeNotThe16BitEcho) {
    trace(game::DungeonConst::VIPCOUNT);
    game::DungeonData& data = ctrl.getData();
    sendRecord(70002, 1, 0, 0, 1);
    ctrl.vipSweep(70002);
    // Holds the dungeon whose start is unanswered. The 13082 answer carries no bid, so the client
    // has to remember which one it asked for.
    EXPECT_EQ(ctrl.sweep_dung_bid, 70002);
    play(R"([{"expect": 13082, "fields": {"bid": 70002}},
             {"send": 13082, "fields": {"tips": 1, "msg": "开始扫荡", "time": 16960}}])");
    ASSERT_NE(data.getVipTimes(70002), nullptr);
    EXPECT_EQ(data.getVipTimes(70002)->time, kNow) << "the sweep starts now, not at 16960";
    EXPECT_EQ(data.getVipTimesObj(70002).status, 2);
    EXPECT_EQ(ctrl.sweep_dung_bid, std::nullopt) << "answered";
    // The price is 2 for each started minute: 480 s is exactly 8 minutes, giving 16.
    EXPECT_EQ(ctrl.getSpeedCost(SingleSeries::Vip, 70002), 16) << "480 s left: 8 minutes";
    // The records are asked again and the server's start replaces the client's.
    play(R"([{"expect": 13080},
             {"send": 13080, "fields": {"list": [)" +
         recordJson(70002, 1, 0, kNow - 30, 0) + "]}}]");
    // The server's start lies 30 s earlier than the client's stamp, so 450 s of the 480 remain,
    // not 480.
    EXPECT_EQ(data.getVipTimes(70002)->time, kNow - 30);

    // Each row waits first and then checks, so the waits add up: 450 - 329 = 121, then 61, 60, 1,
    // 0 and -5. The pairs around 61 and 60 pin the rounding: 61 s counts as two minutes and costs
    // 4, 60 s as one and costs 2.
    struct Step {
        double wait;
        int64_t left, price;
    };
    // 450 s left, then the clock runs on.
    for (const Step& s : std::vector<Step>{{0, 450, 16},
                                           {329, 121, 6},
                                           {60, 61, 4},
                                           {1, 60, 2},
                                           {59, 1, 2},
                                           {1, 0, 0},
                                           {5, -5, 0}}) {
        if (s.wait > 0) play(R"([{"wait": )" + std::to_string(s.wait) + "}]");
        // The time left is not clamped at zero: 5 s past the end it reads -5, and callers have to
        // allow for that. The price does stop at 0.
        EXPECT_EQ(data.singleSweepLeft(SingleSeries::Vip, 70002, net.getTime()), s.left);
        EXPECT_EQ(ctrl.getSpeedCost(SingleSeries::Vip, 70002), s.price) << s.left << " s left";
    }
    // Status 2 stands for a running sweep and stays after the countdown has run out; local time
    // alone does not finish the record.
    EXPECT_EQ(data.getVipTimesObj(70002).status, 2) << "the end of the countdown changes nothing";
}

// Two starts are open at once and their answers come back in the opposite order, neither naming
// its dungeon. Pairing therefore goes by the message's series. The single sweep_dung_bid cannot do
// it, since the second start has already overwritten 70001 with 70501.
TEST_F(SweepTest, StartAnswersPairWithTheirOwnSeriesAndAreNeverReused) {
    game::DungeonData& data = ctrl.getData();
    sendRecord(70001, 1, 0, 0, 1);
    sendRecord(70003, 1, 0, 0, 1);
    sendRecord(70501, 1, 0, 0, 1, true);
    ctrl.vipSweep(70001);
    ctrl.vipSweep2(70501);
    EXPECT_EQ(ctrl.sweep_dung_bid, 70501);
    play(R"([{"expect": 13082, "fields": {"bid": 70001}},
             {"expect": 21308, "fields": {"bid": 70501}},
             {"send": 21308, "fields": {"tips": 1, "msg": "", "time": 1}},
             {"send": 13082, "fields": {"tips": 0, "msg": "次数不足", "time": 0}}])");
    // The successful 21308 marks the fly-up dungeon as running; the refused 13082 leaves the VIP
    // series with 0, which means none.
    EXPECT_EQ(data.getRunningOne2(), 70501);
    EXPECT_EQ(data.getRunningOne(), 0) << "the refusal is the VIP start's";
    // A fly-up bid must not turn up among the VIP records, as it would if the answer were applied
    // to the wrong series.
    EXPECT_EQ(data.getVipTimes(70501), nullptr);
    EXPECT_EQ(ctrl.sweep_dung_bid, std::nullopt);
    // An answer nobody waits for changes nothing but the toast.
    play(R"([{"send": 13082, "fields": {"tips": 1, "msg": "迟到", "time": 3}}])");
    // The refusal already used up the pending start of 70001, so this success has nothing to pair
    // with. Both idle records stay finished: neither the dungeon asked for earlier nor the other
    // one is started by it.
    EXPECT_EQ(data.getRunningOne(), 0);
    EXPECT_EQ(data.getVipTimes(70001)->is_finish, 1);
    EXPECT_EQ(data.getVipTimes(70003)->is_finish, 1);
    EXPECT_EQ(lastToast(), "迟到");
}

TEST_F(SweepTest, FinishingNowSendsOnlyAtTheShownPrice) {
    trace(game::DungeonConst::VIPCOUNT2);
    game::DungeonData& data = ctrl.getData();
    // The second argument is the price the player confirmed. It is tried first with no record and
    // then with a finished one; in both cases no sweep runs and the request is held back.
    ctrl.vipSpeed2(70502, 100);
    sendRecord(70502, 1, 0, kNow - 100, 1, true);
    ctrl.vipSpeed2(70502, 100);
    EXPECT_EQ(sent(21309), 0u) << "nothing runs: no price was shown";
    sendRecord(70502, 1, 0, kNow - 100, 0, true);  // 380 s left: 7 minutes, 14 ingots
    ctrl.vipSpeed2(70502, 12);
    EXPECT_EQ(sent(21309), 0u) << "the price rose above the one confirmed";
    // Queues the running dungeon next to another, so the finish can be seen to take out its own
    // entry and leave 70503.
    play(
        R"([{"send": 21312, "fields": {"one_key_sweep_list": [{"bid": 70503}, {"bid": 70502}]}}])");
    // 14 equals the current price for 380 s left, so this request goes out where 12 did not.
    ctrl.vipSpeed2(70502, 14);
    play(R"([{"expect": 21309, "fields": {"bid": 70502}},
             {"send": 21309, "fields": {"tips": 1, "msg": "加速成功", "bid": 70502}}])");
    EXPECT_EQ(data.getVipTimes2(70502)->is_finish, 1);
    EXPECT_EQ(data.getAutoSweepList2(), (std::vector<int64_t>{70503}));
    EXPECT_EQ(traced(game::DungeonConst::VIPCOUNT2).back(), "godness");
    EXPECT_EQ(lastToast(), "加速成功");
}

TEST_F(SweepTest, AResetGoesOutOnlyAtTheNextResetsPrice) {
    // The second argument is the price shown to the player, compared with the price of the next
    // reset in the record. Without a record there is nothing to compare and nothing is sent.
    ctrl.send13079(70001, 25);
    EXPECT_EQ(sent(13079), 0u) << "no record: no price could be shown";
    sendRecord(70001, 1, 1, 0, 1);
    // One reset is bought and the next costs 25. A confirmed 30 is refused although it is higher:
    // the prices have to match, not merely cover the cost.
    ctrl.send13079(70001, 30);
    EXPECT_EQ(sent(13079), 0u);
    ctrl.send13079(70001, 25);
    play(R"([{"expect": 13079, "fields": {"bid": 70001}}])");
    sendRecord(70001, 2, 2, 0, 1);
    // The count stays at 1 from the request above. With two resets bought no next price exists, so
    // even the price that was right before is refused.
    ctrl.send13079(70001, 25);
    EXPECT_EQ(sent(13079), 1u) << "every reset of the day is bought";
    sendRecord(70502, 1, 0, 0, 1, true);
    // The fly-up series follows the same rule with its own message; its first reset costs 30 here.
    ctrl.send21305(70502, 30);
    play(R"([{"expect": 21305, "fields": {"bid": 70502}}])");
}

// An accepted queue answer replaces the list of its series and sorts it. If nothing runs in that
// series, the lowest bid is started, and it leaves the queue once the start is answered. Here
// 70005 and 70002 arrive, 70002 starts and 70005 stays.
TEST_F(SweepTest, TheOneKeyQueueIsSortedWorkedAndKeptPerSeries) {
    trace(game::DungeonConst::VIPCOUNT);
    game::DungeonData& data = ctrl.getData();
    sendRecord(70002, 1, 0, 0, 1);
    sendRecord(70005, 1, 0, 0, 1);
    ctrl.vipAutoSweep();
    play(R"([{"expect": 13084},
             {"send": 13084, "fields": {"tips": 1, "msg": "",
                                         "one_key_sweep_list": [{"bid": 70005}, {"bid": 70002}]}},
             {"expect": 13082, "fields": {"bid": 70002}},
             {"send": 13082, "fields": {"tips": 1, "msg": "", "time": 0}}])");
    EXPECT_EQ(data.getAutoSweepList(), (std::vector<int64_t>{70005}))
        << "sorted, then the started one left the queue";
    EXPECT_EQ(data.getRunningOne(), 70002);
    EXPECT_TRUE(data.autoSweepEnabled(70005));
    EXPECT_TRUE(data.getAutoSweepList2().empty()) << "the fly-up queue is its own";

    // With a sweep running the one-key answer starts nothing.
    play(R"([{"send": 13084, "fields": {"tips": 1, "msg": "",
                                         "one_key_sweep_list": [{"bid": 70005}, {"bid": 70003}]}},
             {"send": 13087, "fields": {"tips": 1, "msg": "已加入", "one_key_sweep_list":
                                         [{"bid": 70006}, {"bid": 70003}, {"bid": 70005}]}},
             {"send": 13085, "fields": {"tips": 0, "msg": "失败", "one_key_sweep_list": []}}])");
    // Still the one start from before: 70002 is running, so neither the new one-key answer nor the
    // addition may begin another.
    EXPECT_EQ(sent(13082), 1u);
    EXPECT_EQ(data.getAutoSweepList(), (std::vector<int64_t>{70003, 70005, 70006}))
        << "a refused removal keeps the queue";
    // The first in the sorted queue, not the first the server listed, which was 70006.
    EXPECT_EQ(data.getAutoFirstOne(), 70003);
    play(R"([{"send": 13085, "fields": {"tips": 1, "msg": "已移出",
                                         "one_key_sweep_list": [{"bid": 70006}]}},
             {"send": 21310, "fields": {"tips": 1, "msg": "",
                                         "one_key_sweep_list": [{"bid": 70504}]}}])");
    EXPECT_EQ(data.getAutoSweepList(), (std::vector<int64_t>{70006}));
    // Nothing runs in the fly-up series, so its answer starts 70504 at once although a VIP sweep
    // is running. That start is unanswered, so the bid is still in the queue.
    EXPECT_EQ(data.getAutoSweepList2(), (std::vector<int64_t>{70504}));
    play(R"([{"expect": 21308, "fields": {"bid": 70504}}])");
    EXPECT_EQ(lastToast(), "已移出");
    // 13084, 13084, 13087, 13085 (success) and the start answer: five changes.
    EXPECT_EQ(traced(game::DungeonConst::VIPCOUNT).size(), 2u + 5u);

    ctrl.cancelSweep(70006);
    ctrl.insertToQueue2(70501);
    ctrl.getAutoSweepInfo();
    play(R"([{"expect": 13085, "fields": {"bid": 70006}},
             {"expect": 21313, "fields": {"bid": 70501}},
             {"expect": 13086}])");
}

// Rewards that arrive while a battle's finish display is up are held and shown after it closes, so
// the two do not overlap.
TEST_F(SweepTest, SweepRewardsWaitForTheFinishDisplay) {
    play(server_paths::fightBegins(7, "s1_3"));
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    ASSERT_TRUE(game::Battle::getInstance().show_finish_ui);
    play(R"([{"send": 21307, "fields": {"bid": 70501, "gain": [{"type": 2, "count": 5000}],
                                         "items": [{"item_bid": 25900, "num": 2, "is_bind": 1}]}}])");
    // Accepts either a panel not yet created or one that exists but is closed.
    EXPECT_FALSE(ctrl.star_panel && ctrl.star_panel->isOpen()) << "the tally waits";
    run(1.2);  // the finish display closes
    ASSERT_FALSE(game::Battle::getInstance().show_finish_ui);
    ASSERT_TRUE(ctrl.star_panel);
    EXPECT_TRUE(ctrl.star_panel->isOpen());

    // Flattens both reward kinds into one list of bid and num: a gain gives its type and count, an
    // item its item_bid and num. So type 2 with count 5000 becomes "2*5000".
    const Value list = game::DungeonCtrl::sweepRewardList(
        battle_testing::json(R"({"bid": 70001, "gain": [{"type": 2, "count": 5000}],
            "items": [{"item_bid": 25900, "num": 2, "is_bind": 1},
                      {"item_bid": 36170, "num": 1, "is_bind": 0}]})"));
    std::vector<std::string> entries;
    // The list is indexed from 1, so the loop runs up to and including its size.
    for (int64_t i = 1; i <= list.size(); ++i)
        entries.push_back(list[i]["bid"].toText() + "*" + list[i]["num"].toText());
    EXPECT_EQ(entries, (std::vector<std::string>{"2*5000", "25900*2", "36170*1"}))
        << "gains before items";
}

TEST_F(SweepTest, TheOneKeyPanelsAnswersGoOutWhole) {
    // Tracing starts before the requests, so an event fired by sending alone would be counted too.
    for (const char* e :
         {game::DungeonConst::GET_FUBEN_DATA, game::DungeonConst::GET_FREE_SAODANG_DATA,
          game::DungeonConst::GET_ALL_SAODANG_DATA})
        trace(e);
    ctrl.sender21314(2);
    ctrl.sender21315(1);
    ctrl.sender21316(2);
    play(R"([{"expect": 21314, "fields": {"type": 2}},
             {"expect": 21315, "fields": {"type": 1}},
             {"expect": 21316, "fields": {"type": 2}},
             {"send": 21314, "fields": {"type": 2, "status": 1, "list": [
                 {"bid": 70501, "free_cnt": 1, "can_buy_cnt": 2, "need_gold": 60, "speed_gold": 0}]}},
             {"send": 21315, "fields": {"tips": 1, "msg": "免费扫荡完成", "type": 1, "status": 0}}])");
    ASSERT_EQ(traced(game::DungeonConst::GET_FUBEN_DATA).size(), 1u);
    EXPECT_EQ(lastToast(), "免费扫荡完成");
    EXPECT_EQ(traced(game::DungeonConst::GET_FREE_SAODANG_DATA).size(), 1u);
    // 21316 was requested but not answered, so its event must stay silent; the request by itself
    // does not announce a result.
    EXPECT_TRUE(traced(game::DungeonConst::GET_ALL_SAODANG_DATA).empty());
}

}  // namespace
