// The four-door dungeon: questions and answers, the gates' progress handed to the side bar, the
// verse state and the floors the world level opens.
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "game/dungeon/dungeon_fixture.h"
#include "game/game_events.h"
#include "game/mainui/main_ctrl.h"
#include "services/global_event.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace {

using dungeon_testing::DungeonTest;
using engine::Value;
using testing_support::record;

class DoorDungeonTest : public DungeonTest {
  protected:
    void SetUp() override {
        DungeonTest::SetUp();
        for (const char* link :
             {"DoorSideUI.new", "DoorSideUI.showAnswerView", "DoorSideUI.showPoemView",
              "DoorSideUI.showBossUI", "DoorSideUI.showMonView", "DoorQuestionPanel.open",
              "DoorQuestionPanel.onUpdate", "DoorQuestionPanel.close"})
            recordLink(link);
        recordLink("DoorQuestionPanel.isOpen", Value(true));
        Value levels = Value::table();
        levels.set(40, 1);
        levels.set(50, 2);
        levels.set(60, 4);
        testing_support::ConfigTest::replaceTable("SMJZWorldLevCeng", levels);
    }
    static void worldLevel(int64_t lev) {
        game::MainCtrl::getInstance().world_data = record({{"world_lev", Value(lev)}});
    }
};

TEST_F(DoorDungeonTest, BlackTortoiseProgressAndTheNearestOpenNpc) {
    play(R"([{"send": 13068, "fields": {"dung_bid": 20700, "npc_status": [
        {"npc_bid": 1, "status": 1}, {"npc_bid": 2, "status": 0}, {"npc_bid": 3, "status": 0},
        {"npc_bid": 4, "status": 0}], "mons": []}}])");
    EXPECT_EQ(ctrl.getData().getDoorCount(), (std::pair<int64_t, int64_t>{1, 4}));
    EXPECT_TRUE(ctrl.getData().getDoorisAnswered(1));
    EXPECT_FALSE(ctrl.getData().getDoorisAnswered(2));
    EXPECT_EQ(callsOf("DoorSideUI.new").size(), 1u);
    EXPECT_EQ(callsOf("DoorSideUI.showAnswerView").size(), 1u);
    EXPECT_EQ(ctrl.dung_bid, 20700);
    // NPC 4 is not in the scene; of the others the one furthest left.
    scene.npcs = {record({{"bid", Value(2)}, {"x", Value(800)}}),
                  record({{"bid", Value(3)}, {"x", Value(200)}})};
    EXPECT_EQ(ctrl.getData().getDoorNpc(), 3);

    // The guard boss comes: the boss view instead, with its arrival text each time.
    const char* boss = R"([{"send": 13068, "fields": {"dung_bid": 20700, "npc_status": [],
        "mons": [{"boss_bid": 77, "num": 0}]}}])";
    play(boss);
    play(boss);
    EXPECT_EQ(callsOf("DoorSideUI.showBossUI"),
              (std::vector<std::string>{"DoorSideUI.showBossUI 77 false 玄武门",
                                        "DoorSideUI.showBossUI 77 false 玄武门"}));
    EXPECT_EQ(callsOf("MissionCtrl.showOpacityText").size(), 2u);
    EXPECT_EQ(callsOf("DoorSideUI.new").size(), 1u) << "one side bar";
    EXPECT_EQ(ctrl.getData().getDoorCount(), (std::pair<int64_t, int64_t>{0, 0}));
}

TEST_F(DoorDungeonTest, TheSideBarHidesInBattlesAndLeavesWhenClosed) {
    const engine::NodePtr bar = engine::Node::create();
    base::FeatureLinks::fill("DoorSideUI.new",
                             [bar](const auto&) { return Value::object<engine::Node>(bar); });
    play(R"([{"send": 13071, "fields": {"dung_bid": 20700, "box_num": 3, "open_box_num": 1}}])");
    ASSERT_EQ(ctrl.door_side_ui.toObject<engine::Node>(), bar);
    EXPECT_EQ(ctrl.dung_bid, 20700);
    ctrl.onBattleIn(true);
    EXPECT_FALSE(bar->isVisible());
    ctrl.onBattleIn(false);
    EXPECT_TRUE(bar->isVisible());
    ctrl.openDoorSideUi(false);
    EXPECT_TRUE(ctrl.door_side_ui.isNil());
}

TEST_F(DoorDungeonTest, QuestionsAreAnsweredOnlyWithAStoredQuestionAndALetter) {
    Value questions = Value::table();
    questions.set(12, record({{"content", Value("问")}, {"answer", Value("2")}}));
    testing_support::ConfigTest::replaceTable("SMJZQuestion", questions);
    ctrl.send13066("a");  // nothing asked yet
    play(R"([{"send": 13065, "fields": {"npc_bid": 5, "question_id": 99}}])");
    EXPECT_TRUE(callsOf("DoorQuestionPanel.onUpdate").empty()) << "an unknown question";
    play(R"([{"send": 13065, "fields": {"npc_bid": 5, "question_id": 12}}])");
    EXPECT_EQ(callsOf("DoorQuestionPanel.onUpdate").size(), 1u);
    EXPECT_EQ(ctrl.getData().getQuestionFrom(), "smz");
    ctrl.send13066("e");
    ctrl.send13066("c");
    play(R"([{"expect": 13066, "fields": {"npc_bid": 5, "question_id": 12, "answer_id": 3}}])");
    EXPECT_EQ(sent(13066), 1u);

    // The verdict shows and closes the panel (at once without the panel's action node).
    play(R"([{"send": 13067, "fields": {"msg": "回答正确"}}])");
    EXPECT_EQ(callsOf("DoorQuestionPanel.close").size(), 1u);
}

TEST_F(DoorDungeonTest, VerseStateFollowsWinsAndBreaks) {
    auto& d = ctrl.getData();
    const auto verse = [](int64_t id, int64_t round, std::vector<int> statuses) {
        Value list = Value::table();
        for (size_t i = 0; i < statuses.size(); ++i)
            list.append(record({{"index", Value(int64_t(i + 1))}, {"status", Value(statuses[i])}}));
        return record({{"dung_bid", Value(20700)},
                       {"cur_round", Value(round)},
                       {"vese_id", Value(id)},
                       {"verse_status", list}});
    };
    d.setDoorPoemData(verse(12, 3, {1, 1, 0, 0}));
    EXPECT_EQ(d.getDoorPoemData()->winId, 2);
    EXPECT_EQ(d.getDoorPoemData()->lostId, -1);
    d.setDoorPoemData(verse(0, 3, {}));
    EXPECT_EQ(d.getDoorPoemData()->lostId, 3) << "the wrong kill breaks the next line";
    EXPECT_EQ(d.getDoorPoemData()->winId, 2);
    EXPECT_EQ(d.getDoorPoemData()->veseId, 12);
    d.setDoorPoemData(verse(12, 3, {1, 1, 1, 1}));
    EXPECT_TRUE(d.getDoorPoemData()->finish);
    d.setDoorPoemData(Value());
    EXPECT_FALSE(d.getDoorPoemData());

    // Two records during the finish display are both applied, in order.
    battle.show_finish_ui = true;
    play(R"([{"send": 13069, "fields": {"dung_bid": 20700, "cur_round": 2, "vese_id": 5,
               "verse_status": [{"index": 1, "status": 1}, {"index": 2, "status": 0}]}},
             {"send": 13069, "fields": {"dung_bid": 20700, "cur_round": 2, "vese_id": 0,
               "verse_status": []}}])");
    EXPECT_TRUE(callsOf("DoorSideUI.showPoemView").empty());
    battle.show_finish_ui = false;
    services::GlobalEvent::getInstance().Fire(game::EventId::BATTLE_FINISH_UI_CLOSE);
    EXPECT_EQ(callsOf("DoorSideUI.showPoemView").size(), 2u);
    EXPECT_EQ(d.getDoorPoemData()->lostId, 2);
}

TEST_F(DoorDungeonTest, FloorsOpenWithTheWorldLevel) {
    auto& d = ctrl.getData();
    EXPECT_EQ(d.getSMZOpenLev(), (std::vector<int64_t>{40, 50, 60, 60}));
    EXPECT_EQ(game::DungeonData::getDoorFloor(), 1) << "without world data";
    EXPECT_EQ(game::DungeonData::getNextFloor(), std::nullopt);
    worldLevel(55);
    EXPECT_EQ(game::DungeonData::getDoorFloor(), 2);
    EXPECT_EQ(game::DungeonData::getNextFloor(), 60);
    worldLevel(30);
    EXPECT_EQ(game::DungeonData::getNextFloor(), 50);

    EXPECT_FALSE(d.getSmzTimes());
    worldLevel(55);
    play(R"([{"send": 13073, "fields": {"floor_count": [{"floor": 1, "left_count": 2},
               {"floor": 9, "left_count": 5}]}}])");
    using Rows = std::vector<std::pair<int64_t, int64_t>>;
    EXPECT_EQ(*d.getSmzTimes(), (Rows{{2, 0}, {0, 0}, {0, 60}, {0, 60}}));
}

}  // namespace
