// The fire trial, the eagle gorge and the Gao village: run state and its patches, records
// paired with their requests, results kept for the finish display, open list and lobby data.
#include <gtest/gtest.h>

#include <optional>

#include "common/tips_help.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/scroll_view.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/dungeon_fixture.h"
#include "game/dungeon/zhenhuo/fire_acc_ui.h"
#include "game/dungeon/zhenhuo/fire_buff_ui.h"
#include "game/dungeon/zhenhuo/fire_hard_ui.h"
#include "game/game_events.h"
#include "game/server_paths.h"
#include "services/global_event.h"
#include "support/config_fixture.h"
#include "support/finger.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using dungeon_testing::DungeonTest;
using engine::Value;
using testing_support::record;
namespace DungeonConst = game::DungeonConst;

// Plays scripted server answers into the dungeon controller and checks the requests it sends, the
// state it stores, the events it fires and the windows left on screen. In a script "send" is an
// answer from the server and "expect" a request the client must have made. Several answers name no
// dungeon, so the order of the requests decides where each one lands. Patch answers change a run
// only once a run record exists, so kRun is played before them. Lists held in a Value are read
// from index 1. Tests that look at battle windows first let time pass with run.
class FireTrialTest : public DungeonTest {
  protected:
    // The offer window the controller holds, when it stands open on screen.
    template <class W>
    std::shared_ptr<W> standing(const Value& held) const {
        // A held handle is not enough: the window must be open and its root must hang under a
        // parent node. A missing, closed or detached window gives null, so one truth check covers
        // all three cases.
        const auto view = held.toObject<W>();
        return view && view->isOpen() && view->getRootWnd() && view->getRootWnd()->getParent()
                   ? view
                   : nullptr;
    }
    // A screen of another width for the whole test, the screen checks at its end included.
    std::optional<testing_support::ScreenWidth> screen;
};

// Round 4 and star 9 differ from the values the later patches write (round 7, star 4), so a patch
// that did not land shows up in the checks.
constexpr const char* kRun = R"([{"send": 13029, "fields": {"bid": 50001, "round": 4, "star": 9,
    "score": 30, "effect_type_per": [{"effect_type": 1, "effect_type_per": 5}]}}])";

// Answer 13058 carries no bid. The controller keeps the bids it asked for in _fire_tmp_bids and
// hands each answer to the oldest one, so max_wave 7 goes to 50001 and 12 to 50002. The award list
// is not kept per dungeon: the second answer's empty list replaces the first.
TEST_F(FireTrialTest, RecordAnswersGoToTheDungeonsAskedInOrder) {
    ctrl.sender13058(50001);
    ctrl.sender13058(50002);
    play(
        R"([{"expect": 13058, "fields": {"bid": 50001}}, {"expect": 13058, "fields": {"bid": 50002}},
             {"send": 13058, "fields": {"max_wave": 7, "AwardBidList": [{"Bid": 50001}]}},
             {"send": 13058, "fields": {"max_wave": 12, "AwardBidList": []}}])");
    EXPECT_EQ(ctrl.getFireRecord(50001)["max_wave"].toInt(), 7);
    EXPECT_EQ(ctrl.getFireRecord(50002)["max_wave"].toInt(), 12);
    EXPECT_EQ(ctrl.getFireAwardList().size(), 0) << "the latest award list";

    // An answer nobody asked for only changes the award list.
    play(R"([{"send": 13058, "fields": {"max_wave": 1, "AwardBidList": [{"Bid": 9}]}}])");
    EXPECT_EQ(ctrl.getFireAwardList()[1]["Bid"].toInt(), 9);
    // Both requests were already answered, so no bid is waiting for this max_wave of 1. The count
    // of two shows that no third record was made for it.
    EXPECT_EQ(ctrl._fire_record.size(), 2u);

    // A missing record is asked once; the lobby closing drops the records only.
    ctrl.cleanupFireData();
    // The first read finds no record, returns nil and asks the server. The second also returns nil
    // but sees the request still waiting, so one bid is pending afterwards and not two.
    EXPECT_TRUE(ctrl.getFireRecord(50001).isNil());
    EXPECT_TRUE(ctrl.getFireRecord(50001).isNil());
    EXPECT_EQ(ctrl._fire_tmp_bids.size(), 1u);
    EXPECT_EQ(ctrl.getFireAwardList()[1]["Bid"].toInt(), 9);
}

// Pick answers name no dungeon either and are matched oldest first. A refusal must use up its
// entry too: if the refused 50001 stayed queued, the success that follows would be credited to it
// and the wrong record would be read again.
TEST_F(FireTrialTest, PickAnswersReReadTheirOwnDungeon) {
    ctrl.sender13057(50001);
    ctrl.sender13057(50002);
    play(R"([{"send": 13057, "fields": {"tips": 0, "msg": "不行"}},
             {"send": 13057, "fields": {"tips": 1, "msg": "好"}},
             {"expect": 13058, "fields": {"bid": 50002}}])");
    // Only the accepted pick leads to a new record request, so 50002 alone waits for its 13058
    // answer while the queue of picks is empty.
    ASSERT_EQ(ctrl._fire_tmp_bids.size(), 1u);
    EXPECT_EQ(ctrl._fire_tmp_bids.newest()->what, 50002);
    EXPECT_TRUE(ctrl._fire_pick_dung_bids.empty());
}

// The trace starts before the first answer, so the event count at the end covers the whole test,
// including the answers played while no run exists.
TEST_F(FireTrialTest, BuffAndDifficultyAnswersPatchTheRun) {
    trace(game::EventId::DUNGEON_ZHENHUO_DATA);
    // Without a run record the star count reads as 0 instead of failing.
    EXPECT_EQ(ctrl.getFireStar(), 0);
    // Without a run record: the buff screen closes and nothing else changes.
    play(R"([{"send": 13054, "fields": {"star": 0, "EffectList": [{"EffectId": 3}]}},
             {"send": 13055, "fields": {"tips": 1, "msg": "ok", "star": 3}}])");
    EXPECT_TRUE(ctrl.fire_buff_ui.isNil()) << "the offer closed on the answer";
    EXPECT_TRUE(ctrl.zhen_huo_data.isNil());
    EXPECT_TRUE(traced(game::EventId::DUNGEON_ZHENHUO_DATA).empty());

    play(kRun);
    EXPECT_TRUE(ctrl.show_zhenhuo_ui);
    EXPECT_EQ(ctrl.getFireStar(), 9);
    play(R"([{"send": 13054, "fields": {"star": 9, "EffectList": [{"EffectId": 3}]}}])");
    const auto offer = standing<game::FireBuffUI>(ctrl.fire_buff_ui);
    // The offer is kept in a local pointer because the controller drops its own handle on the
    // answer. The checks below can then see both that the window closed and that the handle became
    // nil.
    ASSERT_TRUE(offer) << "the offer stands on screen";
    play(R"([{"send": 13055, "fields": {"tips": 1, "msg": "ok", "star": 4,
               "effect_type_per": [{"effect_type": 2, "effect_type_per": 8}]}}])");
    EXPECT_FALSE(offer->isOpen());
    EXPECT_TRUE(ctrl.fire_buff_ui.isNil());
    EXPECT_EQ(ctrl.getFireStar(), 4);
    // The answer's list replaces the run's list as a whole: its first entry is now type 2, where
    // kRun had put type 1.
    EXPECT_EQ(ctrl.zhen_huo_data["effect_type_per"][1]["effect_type"].toInt(), 2);
    // A refused answer only shows its text.
    play(R"([{"send": 13055, "fields": {"tips": 0, "msg": "星数不足", "star": 0}}])");
    // The refusal carries star 0, yet the run keeps 4, so the fields of an answer with tips 0 must
    // not be copied into the run.
    EXPECT_EQ(ctrl.getFireStar(), 4);

    play(R"([{"send": 13059, "fields": {"bid": 50001, "round": 6, "star": 4,
               "hard_boss": [{"hard": 1, "boss_bid": 7}]}}])");
    const auto hard = standing<game::FireHardUI>(ctrl.fire_hard_ui);
    ASSERT_TRUE(hard) << "the difficulty offer stands on screen";
    // The request takes bid, round and chosen difficulty in that order, and the expect step checks
    // all three. The accepted answer then moves the run from round 6 to 7 and closes the offer.
    ctrl.sender13060(50001, 6, 2);
    play(R"([{"expect": 13060, "fields": {"bid": 50001, "round": 6, "hard": 2}},
             {"send": 13060, "fields": {"tips": 1, "msg": "ok", "round": 7}}])");
    EXPECT_EQ(ctrl.zhen_huo_data["round"].toInt(), 7);
    EXPECT_FALSE(hard->isOpen());
    EXPECT_TRUE(ctrl.fire_hard_ui.isNil());
    // Three events match the three changes to the run: the run record itself, the accepted buff
    // and the accepted difficulty. The refused buff adds none.
    EXPECT_EQ(traced(game::EventId::DUNGEON_ZHENHUO_DATA).size(), 3u);
}

// The bar needs both a run record and a battle. Here the record comes first, so the bar has to
// appear when the battle starts, without a further run answer.
TEST_F(FireTrialTest, TheInfoBarShowsOnlyInTheBattlesOfARun) {
    play(kRun);
    EXPECT_FALSE(ctrl.zhenhuo_ui) << "no battle runs";
    play(battle_testing::kFightData);
    run(0.2);
    ASSERT_TRUE(ctrl.zhenhuo_ui);
    EXPECT_TRUE(ctrl.zhenhuo_ui->getParent());
    // The pointer is kept to compare identity: a second run record during the same battle must
    // update the bar in place and not build another one.
    const auto bar = ctrl.zhenhuo_ui;
    play(kRun);
    EXPECT_EQ(ctrl.zhenhuo_ui, bar) << "one bar per battle";
}

// On the widest screen the bar's exit stands at the right edge, on the screen, and a finger on
// it asks before leaving.
TEST_F(FireTrialTest, OnAWideScreenAFingerOnTheBarsExitAsksToLeave) {
    // The exit needs a picture with a real size, or there is no area to measure or touch. The file
    // cache is purged afterwards so that an earlier lookup of this name is not reused.
    testing_support::writePng(writableDir() / "resource" / "txt" / "exit_icon.png", 80, 40);
    engine::FileUtils::getInstance().purgeCachedEntries();
    // The width is set before the run and the battle create the bar, so the bar is laid out for
    // 1600 from the start.
    screen.emplace(1600);
    play(kRun);
    play(battle_testing::kFightData);
    run(0.2);
    ASSERT_TRUE(ctrl.zhenhuo_ui);
    const auto exit = ctrl.zhenhuo_ui->findDescendantByName("exit_btn");
    ASSERT_TRUE(exit);
    const engine::Rect box = testing_support::screenBox(*exit);
    // The right side of the button must lie less than 100 units from the right end of the visible
    // area, which a bar laid out for a narrower screen would miss.
    EXPECT_GT(box.getMaxX(), testing_support::visibleArea().getMaxX() - 100) << "at the right edge";
    ASSERT_TRUE(testing_support::fingerOnScreen(*exit));
    const auto scene = engine::Director::getInstance().getRunningScene();
    ASSERT_TRUE(scene);
    // The touch must bring up the question whether to leave at once. It is searched for in a dump
    // of the whole scene, so the test does not depend on which node holds it.
    EXPECT_NE(engine::dumpScreenTree(*scene).find("是否立即退出"), std::string::npos);
}

// The result arrives while the finish display covers the screen, so the controller stores it under
// the tag "fire" and opens the window later. The data must be readable before the window exists.
TEST_F(FireTrialTest, AResultDuringTheFinishDisplayOpensOnceWhenItCloses) {
    play(server_paths::fightBegins(7, "s1_3"));
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    ASSERT_TRUE(battle.show_finish_ui);
    play(R"([{"send": 13056, "fields": {"bid": 50001, "score": 5, "max_wave": 9}}])");
    EXPECT_FALSE(standing<game::FireAccUI>(ctrl.fire_acc_ui));
    EXPECT_EQ(ctrl.getFireAccData().first, "fire");
    run(1.2);  // the finish display closes
    ASSERT_FALSE(battle.show_finish_ui);
    const auto result = standing<game::FireAccUI>(ctrl.fire_acc_ui);
    ASSERT_TRUE(result) << "the result stands on screen";
    EXPECT_EQ(ctrl.getFireAccData().second["max_wave"].toInt(), 9);
    play(server_paths::fightBegins(7, "s1_3"));
    play(server_paths::fightEnds(1));
    // The same pointer after a second fight shows that the stored result was not opened again in a
    // new window.
    EXPECT_EQ(standing<game::FireAccUI>(ctrl.fire_acc_ui), result)
        << "the next finish display opens nothing";
    // Closing the window also clears the stored pair, so neither the tag nor the data outlives it.
    ctrl.openFireAccUI(false);
    EXPECT_FALSE(result->isOpen());
    EXPECT_EQ(ctrl.getFireAccData().first, "");
    EXPECT_TRUE(ctrl.getFireAccData().second.isNil());
}

// More goods than the result's row shows: the goods scroll under a finger on a cell.
TEST_F(FireTrialTest, TheResultsGoodsScrollUnderAFingerOnACell) {
    // Nine goods make the row wider than its view. The comma goes before every entry except the
    // first, which keeps the joined text valid JSON.
    std::string goods;
    for (int i = 0; i < 9; ++i)
        goods += std::string(i ? "," : "") + R"({"item_bid": 10001, "num": )" +
                 std::to_string(i + 1) + "}";
    play(R"([{"send": 13056, "fields": {"bid": 50001, "score": 5, "max_wave": 9, "items": [)" +
         goods + "]}}]");
    const auto result = standing<game::FireAccUI>(ctrl.fire_acc_ui);
    ASSERT_TRUE(result) << "the result stands on screen";
    run(0.5);
    auto* list = dynamic_cast<engine::ScrollView*>(
        result->getRootWnd()->findDescendantByName("goods_list").get());
    ASSERT_NE(list, nullptr);
    // Guards the drag below: if all goods fitted, the list would have nothing to scroll and the
    // position check would say nothing about touches.
    ASSERT_GT(list->getInnerContainerSize().width, list->getContentSize().width);
    const auto cell = list->findDescendantByName("goods2");
    ASSERT_TRUE(cell);
    testing_support::dragFrom(*cell, {-100, 0});
    testing_support::settle(*list);
    // Dragging left by 100 moves the inner container left, so its x falls below the starting 0.
    EXPECT_LT(list->getInnerContainerPosition().x, 0);
}

// The same result again keeps the goods where the player scrolled them and a finger on a cell:
// the lift opens that cell's tips.
TEST_F(FireTrialTest, TheSameResultAgainKeepsTheScrolledGoodsAndTheFingerOnACell) {
    std::string goods;
    for (int i = 0; i < 9; ++i)
        goods += std::string(i ? "," : "") + R"({"item_bid": 10001, "num": )" +
                 std::to_string(i + 1) + "}";
    const std::string result =
        R"([{"send": 13056, "fields": {"bid": 50001, "score": 5, "max_wave": 9, "items": [)" +
        goods + "]}}]";
    play(result);
    const auto shown = standing<game::FireAccUI>(ctrl.fire_acc_ui);
    ASSERT_TRUE(shown);
    run(0.5);
    auto* list = dynamic_cast<engine::ScrollView*>(
        shown->getRootWnd()->findDescendantByName("goods_list").get());
    ASSERT_NE(list, nullptr);
    testing_support::dragFrom(*list->findDescendantByName("goods2"), {-100, 0});
    testing_support::settle(*list);
    const engine::Vec2 offset = list->getInnerContainerPosition();
    // The list must really have moved. At offset 0, a list reset by the second result would look
    // the same as one that kept its place.
    ASSERT_LT(offset.x, 0);
    const auto cell = list->findDescendantByName("goods4");
    ASSERT_TRUE(cell);
    // The touch point is taken after the scroll has settled, because the cell moves with the
    // goods.
    const engine::Vec2 at = testing_support::centreOf(*cell);
    // Old tips are cleared first, so tips found at the end can only come from this touch.
    common::TipsHelp::clearTips();
    auto& touches = engine::EventDispatcher::getInstance();
    touches.touchBegan(1, at);
    // The repeated result arrives between touch down and touch up. Rebuilding the cells here would
    // lose the pressed one, and the lift would open no tips.
    play(result);
    run(0.1);
    touches.touchEnded(1, at);
    EXPECT_EQ(standing<game::FireAccUI>(ctrl.fire_acc_ui), shown);
    EXPECT_EQ(list->getInnerContainerPosition(), offset) << "the goods stay where scrolled";
    EXPECT_EQ(list->findDescendantByName("goods4"), cell);
    EXPECT_FALSE(common::TipsHelp::tips().isNil()) << "the lift taps the cell pressed";
}

// Each config table is replaced before the first answer is played, because the open list and the
// lobby queries are worked out from them.
TEST_F(FireTrialTest, OpenListEagleGorgeAndGaoVillageData) {
    Value dungeons = Value::table();
    const auto row = [&dungeons](int64_t bid, int64_t type, int64_t level, int64_t hard) {
        dungeons.set(bid, record({{"dung_id", Value(bid)},
                                  {"type", Value(type)},
                                  {"level_low", Value(level)},
                                  {"hard", Value(hard)},
                                  {"count", Value(3)}}));
    };
    row(50001, 5, 30, 1);
    row(90001, 9, 30, 1);
    row(60001, 6, 60, 1);
    row(60002, 6, 40, 1);
    row(60003, 6, 60, 2);
    // This row has type 6 but is missing from the type 6 list below, so the lobby list must show
    // no group for level 1.
    row(60009, 6, 1, 1);
    testing_support::ConfigTest::replaceTable("Dungeon", dungeons);
    Value kinds = Value::table();
    kinds.set(5, Value::array({Value(50001)}));
    kinds.set(6, Value::array({Value(60001), Value(60002), Value(60003)}));
    kinds.set(8, Value::array({Value(40001)}));
    testing_support::ConfigTest::replaceTable("DungeonTypeDung", kinds);
    Value groups = Value::table();
    groups.set(6, 60009);
    testing_support::ConfigTest::replaceTable("TypeGroup", groups);

    trace(game::EventId::DUNGEON_OPEN_LIST);
    play(
        R"([{"send": 13028, "fields": {"count": 2, "dung_list": [{"bid": 50001}, {"bid": 90001}]}}])");
    // Bid 50001 has type 5, so that entry becomes 1. Types 6 and 7 are present with 0, and type 9
    // of bid 90001 adds no entry.
    EXPECT_EQ(ctrl.open_list, (std::map<int64_t, int64_t>{{5, 1}, {6, 0}, {7, 0}}));
    EXPECT_EQ(ctrl.enter_count, 2);
    EXPECT_EQ(traced(game::EventId::DUNGEON_OPEN_LIST).size(), 1u);

    const Value glz = ctrl.getDungListInGLZ();
    // Dungeons are grouped by level_low in rising order, not in config order: 60002 (40) comes
    // first, then 60001 and 60003 share level 60 in order of hard.
    ASSERT_EQ(glz.size(), 2);
    EXPECT_EQ(glz[1]["lev"].toInt(), 40);
    EXPECT_EQ(glz[1]["data"][1].toInt(), 60002);
    EXPECT_EQ(glz[2]["lev"].toInt(), 60);
    EXPECT_EQ(glz[2]["data"][1].toInt(), 60001);
    EXPECT_EQ(glz[2]["data"][2].toInt(), 60003);
    EXPECT_EQ(game::DungeonCtrl::getDungMaxCount(), 3);
    // The count of 2 in answer 13028 went to enter_count and must not be taken for this one.
    EXPECT_EQ(ctrl.getGLZEnterTimes(), std::nullopt) << "nothing until the count arrives";
    EXPECT_EQ(game::DungeonCtrl::getYCjDungBid(), 40001);
    EXPECT_EQ(game::DungeonCtrl::getDungListInFire(), (std::vector<int64_t>{50001}));

    trace(DungeonConst::YCJ_SIDE_UD);
    EXPECT_EQ(ctrl.getMaxWave(), 0);
    enterMap(5001);  // a dungeon map: the re-judged scene keeps the side data
    play(R"([{"send": 13030, "fields": {"flag": 0, "time": 20}},
             {"send": 13031, "fields": {"bid": 40001, "round_num": 3, "cur_hp": 500}},
             {"send": 13061, "fields": {"wave": 14}}])");
    // Each of the three answers fires the same event with its own word, so a listener can tell
    // which part changed. The order follows the script.
    EXPECT_EQ(traced(DungeonConst::YCJ_SIDE_UD),
              (std::vector<std::string>{"time", "data", "wave"}));
    EXPECT_EQ(ctrl.getMaxWave(), 14);
    EXPECT_EQ(ctrl.dung_bid, 40001);
    EXPECT_EQ(ctrl.getYcjSideData().first["time"].toInt(), 20);
    EXPECT_EQ(ctrl.getYcjSideData().second["cur_hp"].toInt(), 500);
    ctrl.clearYcjSideData();
    EXPECT_TRUE(ctrl.getYcjSideData().second.isNil());
}

}  // namespace
