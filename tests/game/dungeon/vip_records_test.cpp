// The single dungeons' daily records and the counts and sweep states derived from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/vip_fixture.h"

namespace {

using dungeon_testing::VipTest;
using engine::Value;
using game::VipTimesObj;

using VipRecordsTest = VipTest;

TEST_F(VipRecordsTest, RecordsMergeFieldByFieldAndTheSeriesStayApart) {
    // Tracing starts before the first message, so every event the records raise is counted.
    trace(game::DungeonConst::VIPCOUNT);
    trace(game::DungeonConst::VIPCOUNT2);
    game::DungeonData& data = ctrl.getData();
    EXPECT_EQ(data.getVipTimes(70001), nullptr);
    sendRecord(70001, 1, 0, 5000, 1);
    // The refusal carries counts of 9 on purpose: had code 0 been merged like code 1, both counts
    // would show it. The granted reply leaves out time and is_finish, which tests that a merge
    // touches only the fields it is given.
    play(R"([{"send": 13079, "fields": {"code": 0, "msg": "元宝不足", "bid": 70001,
                                         "enter_count": 9, "buy_count": 9}},
             {"send": 13079, "fields": {"code": 1, "msg": "重置成功", "bid": 70001,
                                         "enter_count": 0, "buy_count": 1}}])");
    const game::VipTimesVo* vo = data.getVipTimes(70001);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->enter_count, 0);
    EXPECT_EQ(vo->buy_count, 1) << "the refused reset changed nothing, the granted one did";
    EXPECT_EQ(vo->time, 5000) << "fields the reset lacks keep their values";
    EXPECT_EQ(vo->is_finish, 1);
    EXPECT_EQ(lastToast(), "重置成功");
    // Three messages give two events, as the refused reset raises none.
    EXPECT_EQ(traced(game::DungeonConst::VIPCOUNT), (std::vector<std::string>{"godness", ""}));
    EXPECT_EQ(data.getVipTimes2(70001), nullptr);
    EXPECT_TRUE(traced(game::DungeonConst::VIPCOUNT2).empty());

    // The same checks turned round: a fly-up list fills the second store, raises its own event
    // once and leaves the VIP store without the id.
    sendRecord(70501, 0, 2, 0, 1, true);
    ASSERT_NE(data.getVipTimes2(70501), nullptr);
    EXPECT_EQ(data.getVipTimes2(70501)->buy_count, 2);
    EXPECT_EQ(data.getVipTimes(70501), nullptr);
    EXPECT_EQ(traced(game::DungeonConst::VIPCOUNT2).size(), 1u);
}

TEST_F(VipRecordsTest, TheSummaryFollowsTheRecordAndTheAutoSweepGate) {
    struct Case {
        const char* what;
        int64_t lev, vip, diamond;
        bool record;
        int64_t enter, buy, finish;
        // With a count of 1 in the row, own is 1 + buy, cur is own - enter and reset is 2 - buy.
        // For enter 1 and buy 1 that gives own 2, cur 1 and reset 1. Status is 2 while a sweep
        // runs, 1 when one may start and 0 otherwise.
        VipTimesObj want;  // cur, own, reset, status
    };
    // A dungeon entered today needs no gate, so level 30 will do. One not yet entered needs level
    // 63, three above its level_low of 60, or VIP 6 or diamond VIP from level 60 on. Without a
    // record even a diamond VIP gets cur 0 and reset 0.
    const std::vector<Case> cases = {
        {"no record", 70, 9, 1, false, 0, 0, 1, {0, 1, 0, 0}},
        {"entered today", 30, 0, 0, true, 1, 1, 1, {1, 2, 1, 1}},
        {"every reset bought", 30, 0, 0, true, 3, 2, 1, {0, 3, 0, 0}},
        {"sweeping with entries left", 30, 0, 0, true, 0, 0, 0, {1, 1, 2, 2}},
        {"not entered, level 63", 63, 0, 0, true, 0, 0, 1, {1, 1, 2, 1}},
        {"not entered, level 62 VIP 5", 62, 5, 0, true, 0, 0, 1, {1, 1, 2, 0}},
        {"not entered, VIP 6", 62, 6, 0, true, 0, 0, 1, {1, 1, 2, 1}},
        {"not entered, diamond VIP", 62, 0, 1, true, 0, 0, 1, {1, 1, 2, 1}},
        {"not entered, VIP 6 below level_low", 59, 6, 0, true, 0, 0, 1, {1, 1, 2, 0}},
        {"entries used up", 70, 9, 0, true, 1, 0, 1, {0, 1, 2, 0}},
    };
    for (const Case& c : cases) {
        // Records merge into what is already stored, so each case starts from fresh data;
        // otherwise one case's fields could leak into the next.
        ctrl.getData() = game::DungeonData(&ctrl);
        setRole("lev", Value(c.lev));
        setRole("vip_lev", Value(c.vip));
        setRole("vip_diamond", Value(c.diamond));
        if (c.record) sendRecord(70002, c.enter, c.buy, 7, c.finish);
        const VipTimesObj got = ctrl.getData().getVipTimesObj(70002);
        EXPECT_EQ(got, c.want) << c.what << ": got " << got.curCount << " " << got.ownCount << " "
                               << got.resetCount << " " << got.status;
    }
    // An id without a row gives the default summary, not an error.
    EXPECT_EQ(ctrl.getData().getVipTimesObj(70007), VipTimesObj{}) << "no Dungeon row";
}

TEST_F(VipRecordsTest, TheFlyUpGateAsksForTheFlyUpLevel) {
    struct Case {
        const char* what;
        int64_t bid, lev, vip, fly;
        int64_t status;
    };
    // Row 70501 has level_low 90 and asks for fly-up level 3, so 2 fails at the same role level.
    // VIP 6 opens the gate at level 100, but not at 89. Row 70505 names no level and is treated as
    // asking for 1, which is why 0 fails.
    const std::vector<Case> cases = {
        {"level 103 at fly-up 3", 70501, 103, 0, 3, 1},
        {"level 103 at fly-up 2", 70501, 103, 0, 2, 0},
        {"level 100 VIP 5", 70501, 100, 5, 5, 0},
        {"level 100 VIP 6", 70501, 100, 6, 3, 1},
        {"VIP 6 below level_low", 70501, 89, 6, 3, 0},
        {"no fly-up level named: 1", 70505, 103, 0, 1, 1},
        {"no fly-up level named, fly-up 0", 70505, 103, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ctrl.getData() = game::DungeonData(&ctrl);
        setRole("lev", Value(c.lev));
        setRole("vip_lev", Value(c.vip));
        // The level is read through the link while the status is worked out, so it has to be set
        // before the getters run.
        flyLev = c.fly;
        sendRecord(c.bid, 0, 0, 0, 1, true);
        EXPECT_EQ(ctrl.getData().getVipTimesObj2(c.bid).status, c.status) << c.what;
        EXPECT_EQ(ctrl.getData().getVipTimesObj2(c.bid).resetCount, 2) << c.what;
    }
}

TEST_F(VipRecordsTest, ListsAndEmptyGetters) {
    game::DungeonData& data = ctrl.getData();
    // 70007 is listed although it has no Dungeon row here, so the list cannot come from those
    // rows.
    EXPECT_EQ(data.getVipDungenList(),
              (std::vector<int64_t>{70001, 70002, 70003, 70004, 70005, 70006, 70007}));
    EXPECT_EQ(data.getVipDungenList2(), (std::vector<int64_t>{70501, 70502, 70503, 70504, 70505}));
    EXPECT_TRUE(data.getAutoSweepList().empty());
    // Nothing found is -1 here but 0 for the running dungeon, so callers must not test both alike.
    EXPECT_EQ(data.getAutoFirstOne(), -1);
    EXPECT_EQ(data.getRunningOne(), 0);
    EXPECT_EQ(data.getVipBuyCount(), 2);
    EXPECT_EQ(data.getVipBuyConf(2)["price"].toInt(), 25);
    // Prices are kept by the number of the reset, from 1 to 2; a third has no row.
    EXPECT_TRUE(data.getVipBuyConf(3).isNil());
    EXPECT_EQ(data.getVipBuyConf2(1)["price"].toInt(), 30);
    EXPECT_EQ(data.getVipAllJoinData().size(), 7u);
    EXPECT_EQ(data.getVipAllJoinData()[0], (VipTimesObj{0, 1, 0, 0})) << "before any list";

    setRole("lev", Value(30));
    // Enter 1 and buy 1 leave one of two entries, so 70003 and 70005 can be swept at level 30.
    sendRecord(70003, 1, 1, 0, 1);
    sendRecord(70004, 0, 0, 0, 1);  // not entered, and the gate is shut at level 30
    sendRecord(70005, 1, 1, 0, 1);
    EXPECT_EQ(data.getSweepList(), (std::vector<int64_t>{70003, 70005}));
    // A sweep time marks a dungeon with a record as running, and setSweepFinish with 1 ends that
    // again.
    data.setSweepTimes(70004, 4242);
    data.setSweepTimes(70006, 4242);
    EXPECT_EQ(data.getRunningOne(), 70004);
    EXPECT_EQ(data.getVipTimes(70006), nullptr) << "no record is made by a sweep time";
    data.setSweepFinish(70004, 1);
    EXPECT_EQ(data.getRunningOne(), 0);
}

}  // namespace
