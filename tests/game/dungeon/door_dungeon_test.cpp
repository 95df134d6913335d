// The four-door dungeon: questions and answers, the gates' progress handed to the side bar, the
// verse state and the floors the world level opens.
#include <gtest/gtest.h>

#include <string>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/screen_dump.h"
#include "game/dungeon/dungeon_fixture.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/dungeon/fourdoor/door_question_panel.h"
#include "game/dungeon/fourdoor/door_side_ui.h"
#include "game/edge_bars.h"
#include "game/game_events.h"
#include "game/mainui/main_ctrl.h"
#include "game/mission/mission_ctrl.h"
#include "game/server_paths.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/config_fixture.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using dungeon_testing::DungeonTest;
using engine::Value;
using testing_support::record;

// Runs the four-door dungeon on top of DungeonTest: messages are played as the server would send
// them, and results are read from the dungeon data, the side bar on the UI layer, the question
// panel and the recorded calls.
class DoorDungeonTest : public DungeonTest {
  protected:
    void SetUp() override {
        DungeonTest::SetUp();
        // Maps a world level to the number of floors open from it. 60 leads straight to 4, so
        // floor 3 has no row of its own and has to take its level from the next row up.
        // DungeonTest::SetUp() runs first because the table is replaced on top of its setup.
        Value levels = Value::table();
        levels.set(40, 1);
        levels.set(50, 2);
        levels.set(60, 4);
        testing_support::ConfigTest::replaceTable("SMJZWorldLevCeng", levels);
    }
    static void worldLevel(int64_t lev) {
        game::MainCtrl::getInstance().world_data = record({{"world_lev", Value(lev)}});
    }
    // The four-door side bars on the UI layer.
    static std::vector<std::shared_ptr<game::DoorSideUI>> bars() {
        // Searches the layer by type instead of asking the controller for its bar, so a second bar
        // or one left behind after closing shows up in the count.
        std::vector<std::shared_ptr<game::DoorSideUI>> out;
        const auto layer =
            services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG);
        for (const auto& child : layer->getChildren())
            if (auto bar = std::dynamic_pointer_cast<game::DoorSideUI>(child)) out.push_back(bar);
        return out;
    }
    static std::string textOf(const engine::NodePtr& root, const std::string& name) {
        const auto l =
            std::dynamic_pointer_cast<base::SizedLabel>(root->findDescendantByName(name));
        return l ? l->getString() : "<none>";
    }
    // The question panel, while it stands open on the screen.
    std::shared_ptr<game::DoorQuestionPanel> openPanel() const {
        // All four conditions are needed: a panel object can exist while it is closed, has no
        // window yet, or has a window that is no longer attached to the screen. In each of those
        // cases the result is null.
        const auto panel = ctrl.door_question_ui.toObject<game::DoorQuestionPanel>();
        return panel && panel->isOpen() && panel->getRootWnd() && panel->getRootWnd()->getParent()
                   ? panel
                   : nullptr;
    }
    // Replaces the whole Mon table, leaving 77 as its only row. The boss messages name that id,
    // and the side bar and the banner take the boss's name from the row.
    static void guardRow() {
        Value mons = Value::table();
        mons.set(77, record({{"name", Value("玄武卫")}, {"res_id", Value("H30123")}}));
        testing_support::ConfigTest::replaceTable("Mon", mons);
    }
};

TEST_F(DoorDungeonTest, BlackTortoiseProgressAndTheNearestOpenNpc) {
    play(R"([{"send": 13068, "fields": {"dung_bid": 60001, "npc_status": [
        {"npc_bid": 1, "status": 1}, {"npc_bid": 2, "status": 0}, {"npc_bid": 3, "status": 0},
        {"npc_bid": 4, "status": 0}], "mons": []}}])");
    EXPECT_EQ(ctrl.getData().getDoorCount(), (std::pair<int64_t, int64_t>{1, 4}));
    EXPECT_TRUE(ctrl.getData().getDoorisAnswered(1));
    EXPECT_FALSE(ctrl.getData().getDoorisAnswered(2));
    ASSERT_EQ(bars().size(), 1u);
    const auto bar = bars()[0];
    EXPECT_EQ(bar->shownView(), "answer");
    EXPECT_EQ(textOf(bar, "answer_count"), "1/4");
    EXPECT_EQ(ctrl.dung_bid, 60001);
    // NPC 4 is not in the scene; of the others the one furthest left.
    scene.npcs = {record({{"bid", Value(2)}, {"x", Value(800)}}),
                  record({{"bid", Value(3)}, {"x", Value(200)}})};
    EXPECT_EQ(ctrl.getData().getDoorNpc(), 3);

    // The guard boss comes: the boss view instead, with its arrival text each time.
    guardRow();
    const char* boss = R"([{"send": 13068, "fields": {"dung_bid": 60001, "npc_status": [],
        "mons": [{"boss_bid": 77, "num": 0}]}}])";
    play(boss);
    // The second, identical message checks that the boss view is refreshed in the existing bar and
    // that no further bar is added.
    play(boss);
    EXPECT_EQ(bar->shownView(), "boss");
    EXPECT_EQ(textOf(bar, "tab1_title"), "玄武门");
    EXPECT_EQ(textOf(bar, "boss_name"), "玄武卫");
    EXPECT_EQ(bar->pressName(), "find") << "not killed yet";
    EXPECT_EQ(labelOn(game::MissionCtrl::kBannerName), "玄武卫降临！击败他方可通关！");
    EXPECT_EQ(bars(), (std::vector<std::shared_ptr<game::DoorSideUI>>{bar})) << "one side bar";
    // The boss message carries an empty npc_status, so the count goes from 1 of 4 to 0 of 0: the
    // new list replaces the old one and is not merged with it.
    EXPECT_EQ(ctrl.getData().getDoorCount(), (std::pair<int64_t, int64_t>{0, 0}));
}

TEST_F(DoorDungeonTest, TheSideBarHidesInBattlesAndLeavesWhenClosed) {
    play(R"([{"send": 13071, "fields": {"dung_bid": 60001, "box_num": 3, "open_box_num": 1}}])");
    ASSERT_EQ(bars().size(), 1u);
    const auto bar = bars()[0];
    EXPECT_EQ(bar->shownView(), "box");
    // The total shown is 4 although box_num is 3, so box_num must not be put into the label as the
    // total.
    EXPECT_EQ(textOf(bar, "box_count"), "1/4");
    EXPECT_EQ(ctrl.dung_bid, 60001);
    ctrl.onBattleIn(true);
    // Battles only hide the bar. The same object comes back afterwards, so what it shows need not
    // be sent again.
    EXPECT_FALSE(bar->isVisible());
    ctrl.onBattleIn(false);
    EXPECT_TRUE(bar->isVisible());
    ctrl.openDoorSideUi(false);
    EXPECT_TRUE(ctrl.door_side_ui.isNil());
    EXPECT_TRUE(bars().empty());
    // bar still holds a reference, so the node can be examined after closing; having no parent
    // shows that it was really taken off the layer.
    EXPECT_FALSE(bar->getParent());
}

TEST_F(DoorDungeonTest, TheSideBarStandsAtTheRightEdgeAndFoldsOffIt) {
    play(R"([{"send": 13071, "fields": {"dung_bid": 60001, "box_num": 3, "open_box_num": 1}}])");
    ASSERT_EQ(bars().size(), 1u);
    const auto bar = bars()[0];
    edge_bars::expectAtRightEdge(*bar, 1);
    const auto& g = common::GlobalConstants::getInstance();
    EXPECT_NEAR(testing_support::screenBox(*bar).getMaxY(), g.SCREEN_HEIGHT - 186 / g.SCALE_RATE,
                0.5)
        << "its top";
    // Folding moves what is inside "moving", while the arrow is looked up directly on the bar. It
    // therefore stays within reach for the second tap, which unfolds the panel again.
    const auto moving = bar->getChildByName("moving");
    ASSERT_TRUE(moving);
    const auto panel = moving->getChildByName("panel");
    ASSERT_TRUE(panel);
    tap(bar->getChildByName("arrow").get());
    // Gives the slide time to finish; measured at once, the panel would still be on its way.
    play(R"([{"wait": 0.3}])");
    edge_bars::expectFoldedAway(*panel);
    tap(bar->getChildByName("arrow").get());
    play(R"([{"wait": 0.3}])");
    edge_bars::expectAtRightEdge(*panel, 1);
}

// On every screen width a finger on each tab and on the arrow does what it says, none of them
// lies under the dungeon's leave button, and that button still asks and leaves.
TEST_F(DoorDungeonTest, AFingerReachesTheTabsTheArrowAndTheLeaveButtonOnEveryWidth) {
    testing_support::writePng(writableDir() / "resource" / "fb_common" / "fb_arrow.png", 40, 52);
    const auto bar = [] { return bars().empty() ? nullptr : bars()[0]; };
    for (const double width : edge_bars::kScreenWidths) {
        SCOPED_TRACE(width);
        // The order matters: map 1001 leaves the dungeon of the round before, then the width
        // changes, and only then is 5001 entered, so that the bars are laid out for the new width.
        // screen has to be a named object, as a temporary would end with its own statement.
        enterMap(1001);
        edge_bars::ScreenWidth screen(width);
        enterMap(5001);
        play(
            R"([{"send": 13071, "fields": {"dung_bid": 60001, "box_num": 3, "open_box_num": 1}}])");
        ASSERT_EQ(bars().size(), 1u);
        ASSERT_TRUE(bar());
        expectTheSideFrameAndTheLeaveButtonWorkByAFinger(bar());
    }
}

TEST_F(DoorDungeonTest, QuestionsAreAnsweredOnlyWithAStoredQuestionAndALetter) {
    // Question 12 is the only row, which makes 99 in the next message an unknown question.
    Value questions = Value::table();
    questions.set(12, record({{"content", Value("问")}, {"answer", Value("2")}}));
    testing_support::ConfigTest::replaceTable("SMJZQuestion", questions);
    ctrl.send13066("a");  // nothing asked yet
    play(R"([{"send": 13065, "fields": {"npc_bid": 5, "question_id": 99}}])");
    EXPECT_FALSE(openPanel()) << "an unknown question";
    play(R"([{"send": 13065, "fields": {"npc_bid": 5, "question_id": 12}}])");
    ASSERT_TRUE(openPanel());
    EXPECT_NE(engine::dumpScreenTree(*openPanel()->getRootWnd()).find("问"), std::string::npos);
    EXPECT_EQ(ctrl.getData().getQuestionFrom(), "smz");
    // Only a to d have a number, so "e" sends nothing, while "c" goes out as answer 3. The count
    // of one below also covers the call made before any question was asked.
    ctrl.send13066("e");
    ctrl.send13066("c");
    play(R"([{"expect": 13066, "fields": {"npc_bid": 5, "question_id": 12, "answer_id": 3}}])");
    EXPECT_EQ(sent(13066), 1u);

    // The verdict shows and closes the panel a moment later.
    play(R"([{"send": 13067, "fields": {"msg": "回答正确"}}])");
    // The panel must still be open right after the verdict so that the player can read it; closing
    // it at once would fail here, and never closing it would fail after the wait.
    EXPECT_TRUE(openPanel());
    play(R"([{"wait": 0.3}])");
    EXPECT_FALSE(openPanel());
}

// The Black Tortoise gate's NPCs ask the shipped questions: the panel shows the asked one with
// its four answers, and the right one goes back by its number.
TEST_F(DoorDungeonTest, TheShippedQuestionsAreAskedWithTheirAnswers) {
    play(R"([{"send": 13065, "fields": {"npc_bid": 5, "question_id": 1}}])");
    ASSERT_TRUE(openPanel()) << "the question has its row";
    const std::string shown = engine::dumpScreenTree(*openPanel()->getRootWnd());
    // Reads the row from the configuration and compares the panel with it, so a change of wording
    // in the questions does not break the test.
    const Value row = base::Config::get("SMJZQuestion")[1];
    for (const char* field : {"content", "a", "b", "c", "d"}) {
        ASSERT_FALSE(row[field].toText("").empty()) << field;
        EXPECT_NE(shown.find(row[field].toText()), std::string::npos) << field;
    }
    // The answer is stored as text and counts from 1. The range is asserted before use because
    // right - 1 indexes letters; a missing field reads as 0 and stops the test there.
    const int64_t right = std::stoll(row["answer"].toText("0"));
    ASSERT_GE(right, 1);
    ASSERT_LE(right, 4);
    // The player taps the button that shows the right answer, wherever the shuffle put it.
    const char* letters[] = {"a", "b", "c", "d"};
    const std::string text = row[letters[right - 1]].toText();
    engine::NodePtr button;
    // Goes by the text on the buttons because their order is shuffled. If b is right and stands on
    // the fourth button, the message must still carry 2, the number in the row, and not 4.
    for (int i = 1; i <= 4 && !button; ++i) {
        const auto b =
            openPanel()->getRootWnd()->findDescendantByName("answer" + std::to_string(i));
        if (b && engine::dumpScreenTree(*b).find(text) != std::string::npos) button = b;
    }
    ASSERT_TRUE(button) << text;
    tap(button.get());
    play(R"([{"expect": 13066, "fields": {"npc_bid": 5, "question_id": 1, "answer_id": )" +
         std::to_string(right) + "}}]");
}

// Leaving any dungeon closes the question panel too: with no open panel, no mission step runs.
TEST_F(DoorDungeonTest, AShutQuestionPanelTakesNoMissionStep) {
    Value questions = Value::table();
    questions.set(12, record({{"content", Value("问")}, {"answer", Value("2")}}));
    testing_support::ConfigTest::replaceTable("SMJZQuestion", questions);
    // hasMission is made to answer true so that closing the panel has a mission to go on with;
    // otherwise an empty call list would prove nothing.
    recordLink("MissionModel.hasMission", Value(true));
    recordLink("MissionUtil.missionGoto");
    play(R"([{"send": 13065, "fields": {"npc_bid": 5, "question_id": 12}}])");
    ASSERT_TRUE(openPanel());
    play(R"([{"send": 13067, "fields": {"msg": "回答正确"}}, {"wait": 0.3}])");
    EXPECT_FALSE(openPanel());
    EXPECT_EQ(callsOf("MissionUtil.missionGoto"),
              (std::vector<std::string>{"MissionUtil.missionGoto 70203"}));

    // The panel is shut now: another verdict, or leaving, walks nowhere.
    play(R"([{"send": 13067, "fields": {"msg": "回答正确"}}, {"wait": 0.3}])");
    ctrl.openAnswerPanel(false);
    EXPECT_FALSE(openPanel());
    // Still the one call from the first closing: neither the second verdict nor closing a panel
    // that is already shut adds another.
    EXPECT_EQ(callsOf("MissionUtil.missionGoto").size(), 1u);
}

TEST_F(DoorDungeonTest, VerseStateFollowsWinsAndBreaks) {
    auto& d = ctrl.getData();
    // Builds a verse record with one status per line, indexed from 1. An empty list together with
    // id 0 is the form used for a broken verse.
    const auto verse = [](int64_t id, int64_t round, std::vector<int> statuses) {
        Value list = Value::table();
        for (size_t i = 0; i < statuses.size(); ++i)
            list.append(record({{"index", Value(int64_t(i + 1))}, {"status", Value(statuses[i])}}));
        return record({{"dung_bid", Value(60001)},
                       {"cur_round", Value(round)},
                       {"vese_id", Value(id)},
                       {"verse_status", list}});
    };
    d.setDoorPoemData(verse(12, 3, {1, 1, 0, 0}));
    EXPECT_EQ(d.getDoorPoemData()->winId, 2);
    EXPECT_EQ(d.getDoorPoemData()->lostId, -1);
    // A record with id 0 depends on the state before it: the broken line is winId + 1 = 3, while
    // winId 2 and verse 12 are kept from the earlier record. Handling it without that state would
    // lose both.
    d.setDoorPoemData(verse(0, 3, {}));
    EXPECT_EQ(d.getDoorPoemData()->lostId, 3) << "the wrong kill breaks the next line";
    EXPECT_EQ(d.getDoorPoemData()->winId, 2);
    EXPECT_EQ(d.getDoorPoemData()->veseId, 12);
    d.setDoorPoemData(verse(12, 3, {1, 1, 1, 1}));
    EXPECT_TRUE(d.getDoorPoemData()->finish);
    // An empty value clears the verse altogether, so the part below starts with no earlier win to
    // build on.
    d.setDoorPoemData(Value());
    EXPECT_FALSE(d.getDoorPoemData());

    // Two records during a fight's finish display are both applied, in order.
    play(server_paths::fightBegins(7, "s1_3"));
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    ASSERT_TRUE(battle.show_finish_ui);
    play(R"([{"send": 13069, "fields": {"dung_bid": 60001, "cur_round": 2, "vese_id": 5,
               "verse_status": [{"index": 1, "status": 1}, {"index": 2, "status": 0}]}},
             {"send": 13069, "fields": {"dung_bid": 60001, "cur_round": 2, "vese_id": 0,
               "verse_status": []}}])");
    EXPECT_TRUE(bars().empty()) << "nothing shown during the finish display";
    run(1.2);  // the finish display closes
    ASSERT_FALSE(battle.show_finish_ui);
    ASSERT_EQ(bars().size(), 1u);
    EXPECT_EQ(bars()[0]->shownView(), "poem");
    EXPECT_EQ(textOf(bars()[0], "poem_line2"), "击杀错误,重新接取") << "the break after the win";
    EXPECT_EQ(d.getDoorPoemData()->lostId, 2);
}

// The floor's last verse line cleared in a fight: the floor-cleared screen and the verse update
// both wait for the finish display; once it closes the side bar shows the verse under the
// screen, not only after the player has left the screen.
TEST_F(DoorDungeonTest, AVerseUpdateDuringTheFinishDisplayIsShownUnderTheFloorScreen) {
    play(battle_testing::kFightData);
    run(0.2);
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    ASSERT_TRUE(battle.show_finish_ui);
    // Both messages arrive while the finish display is up: the floor's reward screen first, then
    // the verse with its two lines done. The verse must not queue behind the screen, which stays
    // open until the player leaves it.
    play(R"([{"send": 13027, "fields": {"bid": 60001, "arg": 1, "gain": [{"type": 2, "count": 5}]}},
             {"send": 13069, "fields": {"dung_bid": 60001, "cur_round": 1, "vese_id": 5,
               "verse_status": [{"index": 1, "status": 1}, {"index": 2, "status": 1}]}}])");
    EXPECT_TRUE(bars().empty()) << "nothing shown during the finish display";
    run(1.2);
    ASSERT_FALSE(battle.show_finish_ui);
    EXPECT_TRUE(onScreen("success_panel")) << "the floor-cleared screen";
    ASSERT_EQ(bars().size(), 1u) << "the verse is not held back by the screen";
    EXPECT_EQ(bars()[0]->shownView(), "poem");
    ASSERT_TRUE(ctrl.getData().getDoorPoemData());
    EXPECT_TRUE(ctrl.getData().getDoorPoemData()->finish);
}

TEST_F(DoorDungeonTest, FloorsOpenWithTheWorldLevel) {
    auto& d = ctrl.getData();
    // One level for each of the four floors: 40 and 50 come from rows of their own, and floor 3
    // shares 60 with floor 4.
    EXPECT_EQ(d.getSMZOpenLev(), (std::vector<int64_t>{40, 50, 60, 60}));
    EXPECT_EQ(game::DungeonData::getDoorFloor(), 1) << "without world data";
    EXPECT_EQ(game::DungeonData::getNextFloor(), std::nullopt);
    worldLevel(55);
    // 55 has passed 50 but not 60, so two floors are open. getNextFloor() gives the world level
    // still to be reached, 60, and not a floor number.
    EXPECT_EQ(game::DungeonData::getDoorFloor(), 2);
    EXPECT_EQ(game::DungeonData::getNextFloor(), 60);
    worldLevel(30);
    // 30 is below the first row, yet the next level is 50 and not 40: floor 1 counts as open from
    // the start, as it does without world data.
    EXPECT_EQ(game::DungeonData::getNextFloor(), 50);

    EXPECT_FALSE(d.getSmzTimes());
    worldLevel(55);
    play(R"([{"send": 13073, "fields": {"floor_count": [{"floor": 1, "left_count": 2},
               {"floor": 9, "left_count": 5}]}}])");
    using Rows = std::vector<std::pair<int64_t, int64_t>>;
    // Each pair is the attempts left and the level still needed, with 0 for an open floor. At 55,
    // floor 1 has its 2 attempts, floor 2 is open but was not in the message, and floors 3 and 4
    // wait for 60. The entry for floor 9 has no row and is dropped.
    EXPECT_EQ(*d.getSmzTimes(), (Rows{{2, 0}, {0, 0}, {0, 60}, {0, 60}}));
}

}  // namespace
