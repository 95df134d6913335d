// The player's dungeon progress as the server reports it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/dungeon_fixture.h"
#include "support/config_fixture.h"

namespace {

using dungeon_testing::DungeonTest;
using engine::Value;

using DungeonProgressTest = DungeonTest;

// Scripted server frames go through play() into the dungeon controller, and the tests then read
// the stored progress, the events raised and the toasts shown. In a script, "expect" checks a
// request the client has sent and "send" delivers a server message, so a client call has to come
// before the play() that expects it. The last test of the chapter totals and open dungeons works
// from config tables instead of frames. Together the cases pin down which messages replace stored
// progress and which add to it.
TEST_F(DungeonProgressTest, BoxClaimsAreSettledInTheOrderTheyWereAsked) {
    trace(game::EventId::DUNGEON_CHAPERT_BOX);
    game::DungeonData& data = ctrl.getData();
    EXPECT_FALSE(data.getBoxIsGain(3, 1, 9)) << "nothing before the boxes are loaded";
    ctrl.acceptChapterAward(3, 1, 9);
    ctrl.acceptChapterAward(3, 1, 18);
    // The 13012 answers carry only a code and a message, no chapter or star, so they can be
    // matched to claims by order alone: code 0 settles the star 9 claim and code 1 the star 18
    // claim.
    play(R"([{"expect": 13012, "fields": {"chapter_id": 3, "flag": 1, "star": 9}},
             {"expect": 13012, "fields": {"chapter_id": 3, "flag": 1, "star": 18}},
             {"send": 13012, "fields": {"code": 0, "msg": "星数不足"}},
             {"send": 13012, "fields": {"code": 1, "msg": "领取成功"}}])");
    EXPECT_FALSE(data.getBoxIsGain(3, 1, 9)) << "the refused claim stays unclaimed";
    EXPECT_EQ(data.getBoxIsGain(3, 1, 18), true) << "the second answer is the second claim's";
    // Two answers arrived but one event is recorded, in line with the single box that became
    // claimed.
    EXPECT_EQ(traced(game::EventId::DUNGEON_CHAPERT_BOX).size(), 1u);
    EXPECT_EQ(lastToast(), "领取成功");
    EXPECT_EQ(game::DungeonData::boxKey(3, 1, 9), "3_1_9");
}

TEST_F(DungeonProgressTest, TheClaimedBoxesLoadOnce) {
    ctrl.getBoxGainInfo();
    play(R"([{"expect": 13015}, {"send": 13015, "fields": {"chapter_reward": []}}])");
    EXPECT_TRUE(ctrl.getData().boxesLoaded()) << "an empty list loads too";
    // The empty list already counted as loaded, so this call sends nothing and sent(13015) stays
    // at 1.
    ctrl.getBoxGainInfo();
    // This list answers no new request and is still taken in.
    play(
        R"([{"send": 13015, "fields": {"chapter_reward": [{"chapter_id": 2, "flag": 2, "star": 6}]}}])");
    EXPECT_EQ(sent(13015), 1u);
    EXPECT_EQ(ctrl.getData().getBoxIsGain(2, 2, 6), true);
}

TEST_F(DungeonProgressTest, PassesAndChapterStarsFollowTheFullLists) {
    trace(game::EventId::DUNGEON_CHAPTER_STAR);
    game::DungeonData& data = ctrl.getData();
    // Each 13011 replaces the whole star list: chapter 1 goes from 7 to 8 and chapter 2
    // disappears. 13013 then sets just chapter 4, flag 2, leaving chapter 1 at 8.
    play(R"([{"send": 13010, "fields": {"bids": [{"bid": 30001, "star": 2}]}},
             {"send": 13011, "fields": {"chapter_star": [{"chapter_id": 1, "flag": 1, "star": 7},
                                                           {"chapter_id": 2, "flag": 2, "star": 3}]}},
             {"send": 13011, "fields": {"chapter_star": [{"chapter_id": 1, "flag": 1, "star": 8}]}},
             {"send": 13013, "fields": {"chapter_bid": 4, "flag": 2, "star": 5}},
             {"send": 13008, "fields": {"chapter_bid": 6}}])");
    EXPECT_TRUE(data.isDungPass(30001));
    EXPECT_EQ(data.getDungStar(30001)["star"].toInt(), 2) << "the whole pass record";
    EXPECT_EQ(data.getChapterStar(1, 1), 8);
    EXPECT_FALSE(data.getChapterStar(2, 2)) << "a chapter no longer listed is dropped";
    EXPECT_EQ(data.getChapterStar(4, 2), 5);
    EXPECT_EQ(traced(game::EventId::DUNGEON_CHAPTER_STAR).size(), 1u);
    EXPECT_EQ(ctrl.chapter, 6);
    // 13010 is a full list as well, so an empty one removes the earlier pass.
    play(R"([{"send": 13010, "fields": {"bids": []}}])");
    EXPECT_FALSE(data.isDungPass(30001));
}

TEST_F(DungeonProgressTest, OpenDungeonsAndChapterTotalsFollowTheTables) {
    Value dungeons = base::Config::get("Dungeon");
    // These edits build the chain 30001, 30002, 80003. Nothing is set back into Config, so the
    // checks below rely on the returned Value sharing the configured table.
    dungeons[30002].set("prev", 30001);
    dungeons[80003].set("prev", 30002);
    game::DungeonData& data = ctrl.getData();
    EXPECT_TRUE(data.isDungCross(30001)) << "no predecessor";
    EXPECT_FALSE(data.isDungCross(30002));
    // Neither is open: 30002 waits for 30001, and 80003 waits for 30002.
    EXPECT_EQ(data.getTopDungBid({30002, 80003}), std::nullopt);
    data.setDungStar(30001, 3);
    EXPECT_TRUE(data.isDungCross(30002));
    // With 30001 passed, 30002 is open while 80003 is still closed. The closed entry in the middle
    // must not end the search.
    EXPECT_EQ(data.getTopDungBid({30001, 80003, 30002}), 30002) << "entries after a closed one";

    Value chapter = Value::table();
    Value steps = Value::array({Value::table(), Value::table()});
    // Value arrays count from 1, so these two lines fill both steps.
    steps[1].set("star", 5);
    steps[2].set("star", 9);
    chapter.set("star_normal_info", steps);
    chapter.set("star_elite_info", Value::table());
    Value chapters = Value::table();
    chapters.set(1, chapter);
    testing_support::ConfigTest::replaceTable("Chapter", chapters);
    // The total is the 9 of the final step, not the sum 5 + 9 = 14; step stars are thresholds that
    // already include the earlier ones.
    EXPECT_EQ(game::DungeonCtrl::getTotalStar(1, game::DungeonConst::TYPEKEY::EASY), 9);
    // An empty step list and a chapter absent from the table both give 0.
    EXPECT_EQ(game::DungeonCtrl::getTotalStar(1, game::DungeonConst::TYPEKEY::ELITE), 0);
    EXPECT_EQ(game::DungeonCtrl::getTotalStar(99, game::DungeonConst::TYPEKEY::EASY), 0);
}

TEST_F(DungeonProgressTest, CountsAndPurchasesAreKeptPerDungeon) {
    trace(game::EventId::DUNGEON_UPDATE_TIMES);
    ctrl.reqLeftTimes(1, 20001);
    ctrl.buyDungTimes(30001);
    ctrl.buyDungTimes(30002);
    // The 13004 answers name no dungeon, so they too are matched in request order: the refusal
    // belongs to 30001 and the count of 3 to 30002.
    play(R"([{"expect": 13005, "fields": {"bid": 20001, "flag": 1}},
             {"send": 13005, "fields": {"bid": 20001, "flag": 1, "left_times": 2}},
             {"expect": 13004, "fields": {"bid": 30001}}, {"expect": 13004, "fields": {"bid": 30002}},
             {"send": 13004, "fields": {"code": 0, "msg": "元宝不足", "count": 0}},
             {"send": 13004, "fields": {"code": 1, "msg": "购买成功", "count": 3}}])");
    EXPECT_EQ(ctrl.getTimes(1, 20001), 2);
    // Left times are kept by flag and bid together; the same bid under another flag has none.
    EXPECT_FALSE(ctrl.getTimes(4, 20001));
    EXPECT_FALSE(ctrl.getData().getEntryCount(30001));
    EXPECT_EQ(ctrl.getData().getEntryCount(30002), 3);
    // Three answers give two events, as many as the answers that stored a count.
    EXPECT_EQ(traced(game::EventId::DUNGEON_UPDATE_TIMES).size(), 2u);
    EXPECT_EQ(lastToast(), "购买成功");

    ctrl.getLeftTime();  // no client layout: the header alone
    play(R"([{"expect": 13007}])");
}

}  // namespace
