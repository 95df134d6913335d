// The four-door screens over the loopback peer: the lobby's floor times and entry, the question
// panel's seeded shuffles and answers, and the side bar's doors, guard phase and leader rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/scroll_view.h"
#include "game/answer_btn.h"
#include "game/answer_deal.h"
#include "game/dungeon/dungeon_fixture.h"
#include "game/dungeon/fourdoor/door_answer_panel.h"
#include "game/dungeon/fourdoor/door_answer_view.h"
#include "game/dungeon/fourdoor/door_main_view.h"
#include "game/dungeon/fourdoor/door_question_panel.h"
#include "game/dungeon/fourdoor/door_side_ui.h"
#include "game/edge_bars.h"
#include "game/mainui/main_ctrl.h"
#include "game/team/team_side_bar_item.h"
#include "support/config_fixture.h"
#include "support/geometry_printers.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using dungeon_testing::DungeonTest;
using engine::Value;
using testing_support::record;

// Fixture for the four-door tests. It swaps the config tables for a few small rows, and the
// expected texts and counts in the tests follow from these rows, so changing a row means
// rechecking the tests that read it.
class FourDoorTest : public DungeonTest {
  protected:
    void SetUp() override {
        DungeonTest::SetUp();
        // Both links are only recorded, so a test can read through callsOf() which team window was
        // asked for and with what arguments.
        for (const char* link : {"TeamCtrl.openView", "TeamCtrl.openTeamView"})
            recordLink(link);
        Value q = Value::table();
        // Question 11 has three usable options, since "d" is empty, and its answer "2" stands for
        // letter b.
        q.set(11, record({{"content", Value("天有几个太阳？")},
                          {"answer", Value("2")},
                          {"a", Value("零")},
                          {"b", Value("一")},
                          {"c", Value("二")},
                          {"d", Value("")}}));
        // Question 12 fills all four options, which gives the taller panel; its answer "4" stands
        // for letter d.
        q.set(12, record({{"content", Value("四选一")},
                          {"answer", Value("4")},
                          {"a", Value("甲")},
                          {"b", Value("乙")},
                          {"c", Value("丙")},
                          {"d", Value("丁")}}));
        testing_support::ConfigTest::replaceTable("SMJZQuestion", q);
        // Maps a world level to the number of floors open from it: one at 40, two at 50, four at
        // 60. No row stops at three floors, so floors 3 and 4 both open at 60.
        Value levels = Value::table();
        levels.set(40, 1);
        levels.set(50, 2);
        levels.set(60, 4);
        testing_support::ConfigTest::replaceTable("SMJZWorldLevCeng", levels);
        testing_support::ConfigTest::replaceTable(
            "SMJZFloorName",
            Value::array({Value("一层"), Value("二层"), Value("三层"), Value("四层")}));
        Value mons = Value::table();
        mons.set(77, record({{"name", Value("玄武卫")}, {"res_id", Value("H30123")}}));
        mons.set(78, record({{"name", Value("青龙卫")}, {"res_id", Value("H30200")}}));
        testing_support::ConfigTest::replaceTable("Mon", mons);
        // The verse lines are distinct, so a label's text shows which line it holds.
        Value verses = Value::table();
        verses.set(3, record({{"verse_title", Value("静夜思")},
                              {"verse_1", Value("床前明月光")},
                              {"verse_2", Value("疑是地上霜")},
                              {"verse_3", Value("举头望明月")},
                              {"verse_4", Value("低头思故乡")}}));
        testing_support::ConfigTest::replaceTable("SMJZVerse", verses);
        // The number of turns at the tiger door, seen as the 3 in counts such as "1/3".
        testing_support::ConfigTest::replaceTable("SMJZOther", record({{"baihu_round", Value(3)}}));
        // Puts map 5001 on floor 1. The choice between going on and leaving after the guard's
        // death compares this floor with the number of open floors.
        Value elems = Value::table();
        elems.set(5001, record({{"floor", Value(1)}}));
        testing_support::ConfigTest::replaceTable("SMJZMapElem", elems);
        // World level 45 lies between the rows 40 and 50, so one floor is open. The value sits in
        // a singleton; setting it here gives each test the same start even after one that changed
        // it.
        game::MainCtrl::getInstance().world_data = record({{"world_lev", Value(45)}});
        // Row 60001 is set into the table already loaded, so the rows of other dungeons stay
        // available.
        Value dungeons = base::Config::get("Dungeon");
        dungeons.set(60001, record({{"dung_id", Value(60001)},
                                    {"desc", Value("四门绝阵")},
                                    {"team_confirm", Value(1)},
                                    {"type_team", Value(2)}}));
        testing_support::ConfigTest::replaceTable("Dungeon", dungeons);
    }

    // Asks the controller anew at each call. The panel object stays there after closing, so tests
    // can still call isOpen() on it.
    std::shared_ptr<game::DoorQuestionPanel> panel() const {
        return ctrl.door_question_ui.toObject<game::DoorQuestionPanel>();
    }
    // The controller holds the bar as a plain node, hence the cast. The result is null once the
    // dungeon has been left.
    std::shared_ptr<game::DoorSideUI> bar() const {
        return std::dynamic_pointer_cast<game::DoorSideUI>(
            ctrl.door_side_ui.toObject<engine::Node>());
    }
    static std::string labelText(const engine::NodePtr& root, const std::string& name) {
        const auto l =
            std::dynamic_pointer_cast<base::SizedLabel>(root->findDescendantByName(name));
        return l ? l->getString() : "<none>";
    }
    // The letters the panel's buttons show, in button order.
    std::vector<std::string> dealt() const {
        // Needs an existing panel. A button without a letter yields "?", which can match no dealt
        // order.
        std::vector<std::string> out;
        for (const auto& b : panel()->buttons())
            out.push_back(b->getCurChar().value_or("?"));
        return out;
    }
    // Plays the server's question message, which opens the panel. NPC 9 is the default, and the
    // answers expected later carry that same npc_bid.
    void question(int64_t id, int64_t npc = 9) {
        play(R"([{"send": 13065, "fields": {"npc_bid": )" + std::to_string(npc) +
             R"(, "question_id": )" + std::to_string(id) + "}}]");
    }
};

TEST(FourDoorShuffle, ASeedDealsTheSameOrderAndEveryOrderCanCome) {
    // Two separate generators with equal seeds must give equal deals, so the order may depend on
    // nothing but the generator passed in.
    std::mt19937 a(42), b(42);
    const auto first = game::dealAnswerLetters(a);
    EXPECT_EQ(first, game::dealAnswerLetters(b));
    std::set<std::array<std::string, 4>> seen;
    std::array<int, 4> firstLetter{};
    std::mt19937 rng(7);
    // There are 4! = 24 orders, so 2400 deals give each about 100 chances, ample for all of them
    // to turn up in the set.
    for (int i = 0; i < 2400; ++i) {
        auto order = game::dealAnswerLetters(rng);
        // Sorting a copy shows that no letter is lost or doubled. It must be asserted before the
        // count below, which uses the first letter minus 'a' as an array index from 0 to 3.
        auto sorted = order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::array<std::string, 4>{"a", "b", "c", "d"})) << "a permutation";
        ++firstLetter[static_cast<size_t>(order[0][0] - 'a')];
        seen.insert(order);
    }
    EXPECT_EQ(seen.size(), 24u);
    // The expected count is 2400 / 4 = 600 with a standard deviation of about 21, so 90 leaves
    // more than four deviations of room. The seed is fixed, so a run can be repeated.
    for (const int n : firstLetter)
        EXPECT_NEAR(n, 600, 90) << "each letter comes first about as often";
}

TEST_F(FourDoorTest, QuestionsDealSeededAndSendTheTappedLetter) {
    question(11);
    ASSERT_TRUE(panel() && panel()->isOpen());
    // Dealt again at every update, from the panel's own generator.
    panel()->setSeed(5);
    // The update makes the first deal since the seed was set, so it must equal the first deal of a
    // fresh generator seeded with 5. A further draw in between would break the match.
    panel()->onUpdate();
    std::mt19937 same(5);
    const auto expected = game::dealAnswerLetters(same);
    EXPECT_EQ(dealt(), std::vector<std::string>(expected.begin(), expected.end()));
    // "d" has no text: hidden; three options keep the panel at 440.
    for (const auto& b : panel()->buttons())
        EXPECT_EQ(b->isVisible(), b->getCurChar() != "d") << *b->getCurChar();
    EXPECT_DOUBLE_EQ(panel()->max_height, 440);

    // The letters are shuffled, so a button is found by its letter and not its position. The
    // panel's buttons are read at each call, which keeps the lookup right after a new deal; an
    // unknown letter gives null.
    const auto byLetter = [this](const std::string& l) {
        for (const auto& b : panel()->buttons())
            if (b->getCurChar() == l) return b;
        return std::shared_ptr<game::AnswerBtn>();
    };
    tap(byLetter("a").get());
    // The letter is sent as its number, a as 1 and b as 2, whatever place the button has in the
    // shuffled row.
    play(R"([{"expect": 13066, "fields": {"npc_bid": 9, "question_id": 11, "answer_id": 1}}])");
    EXPECT_TRUE(byLetter("a")->markShown());
    // The question's answer "2" means b, so a is marked wrong as soon as it is tapped, before any
    // verdict from the server.
    EXPECT_EQ(byLetter("a")->markImage(), "wrong");
    // A second tap sends again and marks that one too.
    tap(byLetter("b").get());
    play(R"([{"expect": 13066, "fields": {"answer_id": 2}}])");
    EXPECT_EQ(byLetter("b")->markImage(), "right");
    // Marks add up within a deal: the second tap leaves the first mark standing.
    EXPECT_TRUE(byLetter("a")->markShown());

    // Four options: the panel grows to 458.
    question(12);
    // A second question reuses the open panel, so the height has to be worked out again from the
    // options that have text.
    EXPECT_DOUBLE_EQ(panel()->max_height, 458);
    for (const auto& b : panel()->buttons())
        EXPECT_FALSE(b->markShown()) << "a new deal clears the marks";

    // The verdict: a toast, and the panel closes 0.2 s later.
    play(R"([{"send": 13067, "fields": {"msg": "回答正确"}}])");
    EXPECT_EQ(lastToast(), "回答正确");
    // The panel must outlive the verdict message itself; the 0.3 s wait that follows is longer
    // than the closing delay.
    EXPECT_TRUE(panel()->isOpen());
    play(R"([{"wait": 0.3}])");
    EXPECT_FALSE(panel()->isOpen());
}

// The container's top right corner stands at the screen's right edge, 100 under its top; the
// 460-wide answer list is centred on the 425-wide container, and every answer shown stands
// inside the container, three options or four.
TEST_F(FourDoorTest, TheAnswersStandInsideThePanelAtTheScreensRightEdge) {
    // The y axis points up, so 100 under the top of a 720-high screen is a top edge at 620.
    const engine::Rect screen{0, 0, 1280, 720};
    for (const int64_t id : {11, 12}) {
        SCOPED_TRACE(id);
        question(id);
        ASSERT_TRUE(panel() && panel()->isOpen());
        const auto root = panel()->getRootWnd();
        const engine::Rect box =
            testing_support::screenBox(*root->findDescendantByName("container"));
        EXPECT_DOUBLE_EQ(box.getMaxX(), 1280);
        EXPECT_DOUBLE_EQ(box.getMaxY(), 620);
        EXPECT_DOUBLE_EQ(box.size.width, 425);
        const engine::Rect list =
            testing_support::screenBox(*root->findDescendantByName("answer_list"));
        EXPECT_DOUBLE_EQ(list.size.width, 460);
        // The list is 35 wider than the container and sticks out by 17.5 on both sides, on the
        // right past the screen edge. That is why the answers below are measured against
        // container, list and screen separately.
        EXPECT_DOUBLE_EQ(list.getMidX(), box.getMidX());
        for (const auto& b : panel()->buttons()) {
            // With question 11 the button for "d" is hidden, so its place does not matter.
            if (!b->isVisible()) continue;
            const engine::Rect face = testing_support::screenBox(*b);
            EXPECT_TRUE(testing_support::inside(face, box)) << testing::PrintToString(face);
            EXPECT_TRUE(testing_support::inside(face, list)) << testing::PrintToString(face);
            EXPECT_TRUE(testing_support::inside(face, screen)) << testing::PrintToString(face);
        }
    }
}

// On every width the container's top right corner stands at the screen's right edge, 100 times
// the screen's scale under its top.
TEST_F(FourDoorTest, OnEveryWidthThePanelHangsFromTheScreensTopRightCorner) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // The width has to be in force before the question opens the panel, and this object holds
        // it for one pass of the loop.
        testing_support::ScreenWidth screen(width);
        question(12);
        ASSERT_TRUE(panel() && panel()->isOpen());
        // At a width of 1600, for example, the scale is 1.25: the top edge then stands at 720 -
        // 125 = 595 and the container is 531.25 wide.
        const double scale = width / 1280;
        const engine::Rect visible = testing_support::visibleArea();
        const engine::Rect box =
            testing_support::screenBox(*panel()->getRootWnd()->findDescendantByName("container"));
        EXPECT_NEAR(box.getMaxX(), visible.getMaxX(), 1e-6);
        EXPECT_NEAR(box.getMaxY(), 720 - 100 * scale, 1e-6);
        EXPECT_NEAR(box.size.width, 425 * scale, 1e-6);
        // Closes the panel at the width it was opened for, so that the next pass opens it under
        // its own width.
        ctrl.openAnswerPanel(false);
    }
}

// The container is framed at every height it takes: the answers' frame hangs 190 under its top
// down past the list's foot, the gradient edges lie along its top and foot and an ornament
// stands in each corner.
TEST_F(FourDoorTest, TheFrameEdgesAndCornersFollowThePanelsHeight) {
    // The ornament is written with a known width of 20, so the corner checks below have a size to
    // compare with.
    testing_support::writePng(writableDir() / "resource" / "common" / "zhuangshi.png", 20, 16);
    // File lookups may be remembered from before the picture was written; they are dropped so that
    // it is found.
    engine::FileUtils::getInstance().purgeCachedEntries();
    for (const int64_t id : {11, 12}) {
        SCOPED_TRACE(id);
        question(id);
        ASSERT_TRUE(panel() && panel()->isOpen());
        const auto root = panel()->getRootWnd();
        // Reports a missing or hidden node by name but still returns a rectangle, so the remaining
        // checks run without touching a null pointer.
        const auto box = [&](const char* name) {
            const auto node = root->findDescendantByName(name);
            EXPECT_TRUE(node && node->isVisible()) << name;
            return node ? testing_support::screenBox(*node) : engine::Rect{};
        };
        const engine::Rect panelBox = box("container");
        // Ties the drawn height to max_height, 440 for question 11 and 458 for question 12. The
        // top stays at 620, so the foot moves from 180 to 162 and the lower edge and corners have
        // to move with it.
        EXPECT_DOUBLE_EQ(panelBox.size.height, panel()->max_height);
        const engine::Rect frame = box("list_frame");
        const engine::Rect list = box("answer_list");
        EXPECT_DOUBLE_EQ(frame.getMaxY(), panelBox.getMaxY() - 190);
        EXPECT_LT(frame.getMinY(), list.getMinY());
        EXPECT_TRUE(testing_support::inside(frame, panelBox)) << testing::PrintToString(frame);
        for (const char* edge : {"edge_top", "edge_foot"}) {
            const engine::Rect e = box(edge);
            EXPECT_DOUBLE_EQ(e.size.width, 425) << edge;
            EXPECT_TRUE(testing_support::inside(e, panelBox)) << edge;
        }
        EXPECT_DOUBLE_EQ(box("edge_top").getMaxY(), panelBox.getMaxY());
        EXPECT_DOUBLE_EQ(box("edge_foot").getMinY(), panelBox.getMinY());
        const struct {
            const char* name;
            engine::Vec2 corner;
        } corners[] = {{"corner_tl", {panelBox.getMinX(), panelBox.getMaxY()}},
                       {"corner_tr", {panelBox.getMaxX(), panelBox.getMaxY()}},
                       {"corner_bl", {panelBox.getMinX(), panelBox.getMinY()}},
                       {"corner_br", {panelBox.getMaxX(), panelBox.getMinY()}}};
        for (const auto& c : corners) {
            const engine::Rect r = box(c.name);
            EXPECT_DOUBLE_EQ(r.size.width, 20) << c.name;
            EXPECT_TRUE(testing_support::inside(r, panelBox)) << c.name;
            // The corner points are copies of panelBox's own values, so exact comparison is sound
            // here and tells which two sides of the ornament to test.
            const bool left = c.corner.x == panelBox.getMinX();
            const bool top = c.corner.y == panelBox.getMaxY();
            // An ornament must touch the container with both outer sides: the one at the top left
            // with its left and top sides, the one at the bottom right with its right and foot.
            EXPECT_DOUBLE_EQ(left ? r.getMinX() : r.getMaxX(), c.corner.x) << c.name;
            EXPECT_DOUBLE_EQ(top ? r.getMaxY() : r.getMinY(), c.corner.y) << c.name;
        }
    }
}

TEST_F(FourDoorTest, AnAnswerThatCannotBeSentIsNotMarked) {
    question(11);
    // Any button will do, because onBtnTouch() takes the letter as an argument of its own.
    const auto btn = panel()->buttons()[0];
    // A letter without a number: nothing goes out, so nothing is marked either.
    panel()->onBtnTouch("e", btn);
    play(R"([{"send": 13070, "fields": {"npc_bid": 1}}])");
    // Sending comes before marking: with no message 13066 gone out, the button must stay unmarked,
    // or the player would see an answer that the server never got.
    EXPECT_EQ(sent(13066), 0u);
    EXPECT_FALSE(btn->markShown());
    // An unknown question id opens nothing.
    ctrl.openAnswerPanel(false);
    // The table holds only questions 11 and 12. The panel was closed just before, so one that is
    // open now could only come from this message.
    question(99);
    EXPECT_FALSE(panel()->isOpen());
}

TEST_F(FourDoorTest, LobbyShowsFloorTimesAndEntersOnlyForTheLeader) {
    ctrl.openDoorMainPanel(true);
    const auto lobby = ctrl.door_main_ui.toObject<game::DoorMainView>();
    ASSERT_TRUE(lobby && lobby->isOpen());
    play(R"([{"expect": 13073}])");
    // Opening the lobby asks for the floor times with 13073, and no floor line is shown until the
    // reply arrives.
    EXPECT_EQ(lobby->timesText(), "");
    // The floor times in pale yellow, under a 358 x 30 description title.
    const auto times = std::dynamic_pointer_cast<common::RichLabel>(
        lobby->getRootWnd()->findDescendantByName("times"));
    ASSERT_TRUE(times);
    const engine::Color4B paleYellow{251, 241, 176, 255};
    EXPECT_EQ(times->getDefaults().fontColor, paleYellow);
    const auto title = lobby->getRootWnd()->findDescendantByName("desc_title");
    ASSERT_TRUE(title);
    EXPECT_DOUBLE_EQ(title->getContentSize().width, 358);
    EXPECT_DOUBLE_EQ(title->getContentSize().height, 30);
    // At world level 45 only the row for 40 applies, so only floor 1 shows its count, even when
    // that is 0. Floor 3 takes the 60 of the first row that opens at least three floors. Floor 4
    // is not in the reply and still gets its line, so the lines come from the configured floors.
    play(R"([{"send": 13073, "fields": {"floor_count": [{"floor": 1, "left_count": 0},
             {"floor": 2, "left_count": 3}, {"floor": 3, "left_count": 2}]}}])");
    // World level 45: floor 1 open (0 left), floor 2 opens at 50 though it has times left.
    EXPECT_EQ(lobby->timesText(),
              "一层奖励次数：<div fontcolor=#00ff00>0</div>\n"
              "二层：世界等级<div fontcolor=#00ff00>50</div>级开放\n"
              "三层：世界等级<div fontcolor=#00ff00>60</div>级开放\n"
              "四层：世界等级<div fontcolor=#00ff00>60</div>级开放\n");

    // No team: the dialog offers the team finder on destination 13.
    tap(lobby->getRootWnd()->findDescendantByName("enter_btn").get());
    ASSERT_TRUE(lobby->team_alert);
    // A question of the rich-text kind.
    const auto ask = std::dynamic_pointer_cast<common::RichLabel>(lobby->team_alert->alert_txt);
    ASSERT_TRUE(ask) << "the question is a rich-text label";
    EXPECT_EQ(ask->getString(), "该难度建议2人组队挑战，是否立即组队？");
    // Accepting the offer must open the team window with destination 13 and this dungeon's id, not
    // enter the dungeon.
    tap(lobby->team_alert->ok_btn->getRoot());
    EXPECT_EQ(callsOf("TeamCtrl.openView"),
              (std::vector<std::string>{"TeamCtrl.openView 13 60001"}));
    // The own role has id 7, so a team led by 8 makes the player a plain member: the tap ends in a
    // toast and no 13000 is sent.
    teamLedBy(8);
    tap(lobby->getRootWnd()->findDescendantByName("enter_btn").get());
    EXPECT_EQ(lastToast(), "只有队长才可进行操作");
    EXPECT_EQ(sent(13000), 0u);
    teamLedBy(7);
    tap(lobby->getRootWnd()->findDescendantByName("enter_btn").get());
    play(R"([{"expect": 13000, "fields": {"dung_bid": 60001}}])");
    ctrl.openDoorMainPanel(false);
    EXPECT_FALSE(lobby->isOpen());
}

// The lobby's dungeon is the four-door dungeon of the results too: a floor of it cleared in a
// fight shows the floor-cleared screen with its next-floor button, not the victory cards.
TEST_F(FourDoorTest, AClearedFloorOfTheLobbysDungeonShowsTheFloorScreen) {
    // Leadership comes first, since the enter button sends 13000 only for a leader.
    teamLedBy(7);
    ctrl.openDoorMainPanel(true);
    const auto lobby = ctrl.door_main_ui.toObject<game::DoorMainView>();
    ASSERT_TRUE(lobby && lobby->isOpen());
    tap(lobby->getRootWnd()->findDescendantByName("enter_btn").get());
    // The lobby's request for the floor times went out when it opened, so it is expected ahead of
    // the entry request.
    play(R"([{"expect": 13073}, {"expect": 13000, "fields": {"dung_bid": 60001}},
             {"send": 13000, "fields": {"tips": 1, "msg": ""}}])");
    enterMap(5001);
    play(battle_testing::kFightData);
    run(0.2);
    // The fight's result and the dungeon's reward arrive as two messages. The reward carries bid
    // 60001, the same dungeon that the lobby entered.
    play(R"([{"send": 20020, "fields": {"result": 1}}, {"send": 13027, "fields": {"bid": 60001,
             "arg": 1, "gain": [{"type": 2, "count": 500}]}}])");
    // Gives the result screen time to appear before either panel is looked for; without the wait,
    // the check for no victory cards could pass too early.
    run(1.2);
    EXPECT_TRUE(onScreen("success_panel")) << "the floor-cleared screen";
    EXPECT_FALSE(onScreen("DungWinUI")) << "no victory cards for a four-door floor";
}

TEST_F(FourDoorTest, ADungeonRunThroughTheDoors) {
    enterMap(5001);
    // Tortoise door: more than eight NPCs, three answered.
    play(R"([{"send": 13068, "fields": {"dung_bid": 60001, "npc_status": [
        {"npc_bid": 1, "status": 1}, {"npc_bid": 2, "status": 1}, {"npc_bid": 3, "status": 1},
        {"npc_bid": 4, "status": 0}, {"npc_bid": 5, "status": 0}, {"npc_bid": 6, "status": 0},
        {"npc_bid": 7, "status": 0}, {"npc_bid": 8, "status": 0}, {"npc_bid": 9, "status": 0}],
        "mons": []}}])");
    const auto side = bar();
    ASSERT_TRUE(side);
    EXPECT_EQ(side->shownView(), "answer");
    EXPECT_EQ(labelText(side, "tab1_title"), "玄武门");
    // The count is the NPCs with status 1 over all NPCs in the message, here 3 of 9.
    EXPECT_EQ(labelText(side, "answer_count"), "3/9");
    // Not the leader: the walk button refuses.
    tap(side->findDescendantByName("answer_btn").get());
    EXPECT_EQ(lastToast(), "只有队长才能操作");

    // Tiger door: a verse, then a wrong kill on line 2, then a fresh turn.
    play(R"([{"send": 13069, "fields": {"dung_bid": 60001, "cur_round": 2, "vese_id": 3,
             "verse_status": [{"index": 1, "status": 1}, {"index": 2, "status": 0},
             {"index": 3, "status": 0}, {"index": 4, "status": 0}]}}])");
    EXPECT_EQ(side->shownView(), "poem");
    // The turn under way does not count yet: cur_round 2 of 3 shows as "1/3".
    EXPECT_EQ(labelText(side, "poem_count"), "1/3");
    EXPECT_EQ(labelText(side, "poem_line1"), "床前明月光");
    // An unfinished line shows its ordinal and not its text, so the verse is not given away.
    EXPECT_EQ(labelText(side, "poem_line2"), "第二句");
    EXPECT_FALSE(side->findDescendantByName("poem_btn")->isVisible());
    play(R"([{"send": 13069, "fields": {"dung_bid": 60001, "cur_round": 2, "vese_id": 0,
             "verse_status": []}}])");
    EXPECT_EQ(labelText(side, "poem_line1"), "床前明月光");
    EXPECT_EQ(labelText(side, "poem_line2"), "击杀错误,重新接取");
    EXPECT_TRUE(side->findDescendantByName("poem_btn")->isVisible());
    EXPECT_FALSE(side->findDescendantByName("poem_hint")->isVisible());
    play(R"([{"send": 13069, "fields": {"dung_bid": 60001, "cur_round": 3, "vese_id": 3,
             "verse_status": [{"index": 1, "status": 1}, {"index": 2, "status": 1},
             {"index": 3, "status": 1}, {"index": 4, "status": 1}]}}])");
    // With all four lines done the current turn is included, so cur_round 3 shows as 3 and not as
    // 2.
    EXPECT_EQ(labelText(side, "poem_count"), "3/3") << "a finished verse counts its turn";
    EXPECT_EQ(labelText(side, "poem_line2"), "疑是地上霜");
    EXPECT_EQ(labelText(side, "poem_line4"), "低头思故乡");

    // Bird door and dragon door.
    play(R"([{"send": 13071, "fields": {"dung_bid": 60001, "box_num": 3, "open_box_num": 2}}])");
    // The total is the sum of both fields, 3 + 2 = 5, so box_num counts the boxes not yet opened.
    EXPECT_EQ(labelText(side, "box_count"), "2/5");
    play(R"([{"send": 13072, "fields": {"dung_bid": 60001, "mon_status": [
             {"mon_bid": 1, "mon_status": 1}, {"mon_bid": 2, "mon_status": 1},
             {"mon_bid": 3, "mon_status": 1}, {"mon_bid": 4, "mon_status": 0}], "boss_bid": 0}}])");
    // The dragon door has two views chosen by boss_bid: 0 shows the four guards with stamps on the
    // dead ones, and a monster id shows that boss.
    EXPECT_EQ(side->shownView(), "monster");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(side->findDescendantByName("guard" + std::to_string(i))
                      ->findDescendantByName("stamp")
                      ->isVisible(),
                  i <= 3);

    // The dragon guard: "find" walks the leader to it; killed on floor 1 of 2 open floors
    // (world level 50): "挑战下层".
    teamLedBy(7);
    // The walk needs a monster with the boss's bid on the map, and the button works only for the
    // leader, so both are set up before the tap.
    scene.monsters = {
        record({{"id", Value(501)}, {"bid", Value(78)}, {"x", Value(10)}, {"y", Value(10)}})};
    play(
        R"([{"send": 13072, "fields": {"dung_bid": 60001, "mon_status": [], "boss_bid": 78, "num": 0}}])");
    EXPECT_EQ(side->shownView(), "boss");
    EXPECT_EQ(labelText(side, "tab1_title"), "青龙阵");
    EXPECT_EQ(labelText(side, "boss_name"), "青龙卫");
    // The number in num decides the button: at 0 the guard still lives and has to be found.
    EXPECT_EQ(side->pressName(), "find");
    tap(side->findDescendantByName("boss_btn").get());
    EXPECT_EQ(scene.walkedBids().back(), 78);
    // World level 50 opens two floors and map 5001 is floor 1, so one more floor is left. The
    // level is set before the message because the button is chosen when the message arrives.
    game::MainCtrl::getInstance().world_data = record({{"world_lev", Value(50)}});
    play(
        R"([{"send": 13072, "fields": {"dung_bid": 60001, "mon_status": [], "boss_bid": 78, "num": 1}}])");
    EXPECT_EQ(side->pressName(), "next");
    EXPECT_TRUE(side->findDescendantByName("boss_stamp"));
    // Back at 45 only floor 1 is open, so the same kill now offers the way out.
    game::MainCtrl::getInstance().world_data = record({{"world_lev", Value(45)}});
    play(
        R"([{"send": 13072, "fields": {"dung_bid": 60001, "mon_status": [], "boss_bid": 78, "num": 1}}])");
    EXPECT_EQ(side->pressName(), "exit");
    // A member gets the toast from the button and nothing from the head.
    teamLedBy(8);
    // The leader's earlier walk is already in the list, so the member's tap is judged by the count
    // not growing.
    const size_t walks = scene.walks.size();
    tap(side->findDescendantByName("boss_btn").get());
    EXPECT_EQ(lastToast(), "只有队长才能操作");
    EXPECT_EQ(scene.walks.size(), walks);

    // Leaving the dungeon removes the bar; the next floor message builds a fresh one.
    enterMap(1001);
    EXPECT_FALSE(bar());
    // The local pointer keeps the old bar alive, which lets the test see that it was detached from
    // its parent and not merely forgotten by the controller.
    EXPECT_FALSE(side->getParent());
}

TEST_F(FourDoorTest, TheBarSlidesOnceAtATimeAndTheTeamTabOpensTheTeam) {
    enterMap(5001);
    // The bar is built by whichever door message comes first; this one is from the bird door.
    play(R"([{"send": 13071, "fields": {"dung_bid": 60001, "box_num": 1, "open_box_num": 0}}])");
    const auto side = bar();
    ASSERT_TRUE(side);
    const engine::NodePtr moving = side->findDescendantByName("moving");
    // The tabs are 110 x 48 and the panel's background 273 x 318, whatever their pictures measure.
    for (const auto& [name, w, h] :
         {std::tuple{"tab1", 110.0, 48.0}, {"tab2", 110.0, 48.0}, {"panel_bg", 273.0, 318.0}}) {
        SCOPED_TRACE(name);
        const auto node = side->findDescendantByName(name);
        ASSERT_TRUE(node);
        EXPECT_DOUBLE_EQ(node->getContentSize().width, w);
        EXPECT_DOUBLE_EQ(node->getContentSize().height, h);
    }
    const auto arrow = side->getChildByName("arrow");
    ASSERT_TRUE(arrow);
    // Two taps in a row: if the second were obeyed, the bar would not end slid out as checked
    // below.
    edge_bars::fingerOn(*arrow);
    edge_bars::fingerOn(*arrow);  // ignored while sliding
    // The slide is sampled at 0.1 s, still moving, and at 0.25 s, finished.
    run(0.1);
    EXPECT_TRUE(side->isSliding());
    run(0.15);
    EXPECT_FALSE(side->isSliding());
    EXPECT_TRUE(side->isSlidOut());
    // The moving part goes 20 beyond the bar's own width and must return to exactly 0, or repeated
    // slides would make it drift.
    EXPECT_DOUBLE_EQ(moving->getPositionX(), game::DoorSideUI::kWidth + 20);
    edge_bars::fingerOn(*arrow);
    run(0.25);
    EXPECT_FALSE(side->isSlidOut());
    EXPECT_DOUBLE_EQ(moving->getPositionX(), 0);

    teamLedBy(7);
    const auto teamTab = moving->getChildByName("tab2");
    ASSERT_TRUE(teamTab);
    // The first touch only switches from the door panel to the team list. The team window opens on
    // a touch made while the list is already showing.
    edge_bars::fingerOn(*teamTab);
    EXPECT_FALSE(side->getPanel()->isVisible());
    EXPECT_TRUE(side->getTeamNode()->isVisible());
    EXPECT_TRUE(callsOf("TeamCtrl.openTeamView").empty());
    edge_bars::fingerOn(*teamTab);
    EXPECT_EQ(callsOf("TeamCtrl.openTeamView").size(), 1u);
    // A tap on the list runs the own row's action, when the row has one.
    std::vector<std::shared_ptr<game::TeamSideBarItem>> rows;
    const auto list =
        std::dynamic_pointer_cast<engine::Widget>(side->findDescendantByName("member_list"));
    ASSERT_TRUE(list);
    // The rows lie at an unknown depth, so the whole tree is walked. The function refers to
    // itself, which is why it is a std::function captured by reference.
    std::function<void(const engine::NodePtr&)> collect = [&](const engine::NodePtr& n) {
        if (auto row = std::dynamic_pointer_cast<game::TeamSideBarItem>(n)) rows.push_back(row);
        for (const auto& c : n->getChildren())
            collect(c);
    };
    collect(list);
    ASSERT_EQ(rows.size(), 2u);
    // Each member row stands whole inside the member list.
    const auto scroll = std::dynamic_pointer_cast<engine::ScrollView>(list);
    ASSERT_TRUE(scroll);
    // Rows are measured against the scrolled content and also against the visible list, since a
    // row can fit the content and still be cut off on screen.
    for (const auto& row : rows) {
        EXPECT_TRUE(
            testing_support::inside(testing_support::screenBox(*row),
                                    testing_support::screenBox(*scroll->getInnerContainer())));
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*row),
                                            testing_support::screenBox(*scroll)));
    }
    std::vector<int64_t> ran;
    // Every row's action is replaced with a recorder, so a tap shows which row ran and how often
    // without doing anything else.
    for (const auto& row : rows)
        row->clickEventFn = [&ran](const Value& member) {
            ran.push_back(member["member_id"].toInt());
        };
    // The points are converted from node coordinates to world coordinates, as the dispatcher taps
    // the scene and decides itself which node is hit.
    const std::vector<std::pair<const char*, engine::Vec2>> taps = {
        {"below the rows, on the list itself", list->convertToWorldSpace({20, 10})},
        {"on the own row", rows[0]->convertToWorldSpace({40, 30})},
        {"on the team-mate's row", rows[1]->convertToWorldSpace({40, 30})},
    };
    for (const auto& [where, point] : taps) {
        ran.clear();
        engine::EventDispatcher::getInstance().tap(point);
        // The vector must hold exactly one 7. An empty one means the tap was lost, two entries
        // mean that list and row both handled it, and an 8 means the team-mate's action ran.
        EXPECT_EQ(ran, (std::vector<int64_t>{7})) << "the own role's row alone, once: " << where;
    }
    // Hidden in fights.
    ctrl.onBattleIn(true);
    EXPECT_FALSE(side->isVisible());
    ctrl.onBattleIn(false);
    EXPECT_TRUE(side->isVisible());
}

}  // namespace

namespace {

TEST_F(FourDoorTest, TheCentredWindowKeepsEmptyOptionsAndMarksAllFour) {
    question(11);
    // The window is given the controller and no question; the answer it sends shows that it works
    // on question 11 from NPC 9, played just before.
    const auto window = game::DoorAnswerPanel::New(ctrl);
    window->open();
    ASSERT_TRUE(window->view());
    window->view()->setSeed(9);
    // The seed takes effect at the next deal, so the update has to follow it.
    window->onUpdate();
    const auto& buttons = window->view()->buttons();
    for (const auto& b : buttons) {
        // Unlike the panel at the screen's edge, this window leaves the option without text in
        // place with an empty title.
        EXPECT_TRUE(b->isVisible()) << *b->getCurChar();
        if (b->getCurChar() == "d") {
            EXPECT_EQ(b->title(), "");
        }
    }
    // The first button's letter depends on the deal, so the expected message leaves answer_id
    // open.
    tap(buttons[0].get());
    play(R"([{"expect": 13066, "fields": {"npc_bid": 9, "question_id": 11}}])");
    for (const auto& b : buttons) {
        ASSERT_TRUE(b->markShown());
        // One tap reveals the whole answer: b, named by the answer "2", is marked right and the
        // other three wrong.
        EXPECT_EQ(b->markImage(), b->getCurChar() == "b" ? "right" : "wrong");
    }
    window->close();
    run(0.1);
    // The view is released a moment after closing, so the buttons taken from it are not used
    // beyond this point.
    EXPECT_FALSE(window->view());
}

}  // namespace

namespace {

TEST_F(FourDoorTest, TheMissionQuizAnswersThroughTheMissionServiceAndClosesOnAnOutsideTap) {
    // The mission service, not the question row, says what is right: it names c, while row 12
    // itself says d.
    recordLink("MissionCtrl.isCorrectMyself", Value(false));
    recordLink("MissionCtrl.getCorrectAnswer", Value("c"));
    scene.npcs = {record({{"bid", Value(9)}, {"x", Value(100)}, {"res_id", Value("N1001")}}),
                  record({{"bid", Value(10)}, {"x", Value(200)}, {"res_id", Value("N1002")}})};
    // The quiz is opened directly with the row, its id, the NPC and a kind. With "couple" the
    // answers go out as 12451 and not as the dungeon's 13066.
    ctrl.openQuestionPanel(base::Config::get("SMJZQuestion")[12], 12, 9, "couple");
    const auto p = panel();
    ASSERT_TRUE(p && p->isOpen());
    EXPECT_EQ(p->npc_res_id, "N1001");
    const auto byLetter = [&p](const std::string& l) {
        for (const auto& b : p->buttons())
            if (b->getCurChar() == l) return b;
        return std::shared_ptr<game::AnswerBtn>();
    };
    tap(byLetter("a").get());
    play(R"([{"expect": 12451, "fields": {"type": 1, "answer_id": 1}}])");
    // Only the tapped option is marked; the right one, c, is not given away.
    EXPECT_EQ(byLetter("a")->markImage(), "wrong");
    for (const char* other : {"b", "c", "d"})
        EXPECT_FALSE(byLetter(other)->markShown()) << other;
    // The quizzer's own right answer: only the first right option is marked.
    recordLink("MissionCtrl.isCorrectMyself", Value(true));
    recordLink("MissionCtrl.getCorrectFirst", Value("d"));
    // Now the tap on b marks d, the letter given by getCorrectFirst, and leaves b bare. The mark
    // on a from the earlier tap is cleared as well.
    tap(byLetter("b").get());
    EXPECT_EQ(byLetter("d")->markImage(), "right");
    EXPECT_FALSE(byLetter("a")->markShown());
    EXPECT_FALSE(byLetter("b")->markShown());

    // Same NPC: the figure stays; another NPC: replaced.
    const engine::NodePtr figure = p->getRootWnd()->findDescendantByName("npc_figure");
    ctrl.openQuestionPanel(base::Config::get("SMJZQuestion")[12], 12, 9, "couple");
    EXPECT_EQ(p->getRootWnd()->findDescendantByName("npc_figure"), figure);
    ctrl.openQuestionPanel(base::Config::get("SMJZQuestion")[12], 12, 10, "couple");
    EXPECT_EQ(p->npc_res_id, "N1002");
    // The old figure is still held by the local pointer, so its address cannot be reused and a
    // different pointer really means a new node.
    EXPECT_NE(p->getRootWnd()->findDescendantByName("npc_figure"), figure);

    // A tap on the scene outside the panel closes it, without the mission walk.
    engine::EventDispatcher::getInstance().tap({40, 40});
    // The point (40, 40) is at the far left, while the panel's container begins at 1280 - 425 =
    // 855. Closing this way also clears the NPC's resource id.
    EXPECT_FALSE(p->isOpen());
    EXPECT_TRUE(p->npc_res_id.empty());
    // The dungeon's own questions stay open.
    question(11);
    // The same tap as before: whether it closes the panel depends on the kind of question, not on
    // the place touched.
    engine::EventDispatcher::getInstance().tap({40, 40});
    EXPECT_TRUE(p->isOpen());
}

}  // namespace

namespace {

TEST(FourDoorAnswer, OnlyTheDigitsOneToFourNameAnOption) {
    // A number works as well as a digit in text. "12" and " 2" contain valid digits but are
    // refused, so the whole text must be one digit from 1 to 4; empty and nil values give no
    // letter.
    const std::pair<Value, std::optional<std::string>> cases[] = {
        {Value("1"), "a"}, {Value("4"), "d"}, {Value(3), "c"}, {Value("0"), {}}, {Value("5"), {}},
        {Value("12"), {}}, {Value(""), {}},   {Value(), {}},   {Value("b"), {}}, {Value(" 2"), {}},
    };
    for (const auto& [answer, letter] : cases) {
        Value row = Value::table();
        row.set("answer", answer);
        EXPECT_EQ(game::answerLetter(game::answerDigit(row)), letter) << answer.toText("nil");
    }
}

}  // namespace

namespace {

// The lobby on the rows the client ships.
class FourDoorShippedTest : public DungeonTest {
  protected:
    void SetUp() override {
        DungeonTest::SetUp();
        // Uses the client's own row for dungeon 60001 where the other fixture writes one. The
        // world level is still fixed, because the expected floor lines depend on it.
        useShippedDungeonRow(60001);
        game::MainCtrl::getInstance().world_data = record({{"world_lev", Value(45)}});
    }
};

TEST_F(FourDoorShippedTest, TheLobbyShowsItsDescriptionAndFloorsAndTheLeaderEnters) {
    ctrl.openDoorMainPanel(true);
    const auto lobby = ctrl.door_main_ui.toObject<game::DoorMainView>();
    ASSERT_TRUE(lobby && lobby->isOpen());
    const auto desc = std::dynamic_pointer_cast<common::RichLabel>(
        lobby->getRootWnd()->findDescendantByName("desc"));
    ASSERT_TRUE(desc);
    EXPECT_NE(desc->getString().find("四门绝阵"), std::string::npos) << desc->getString();
    // The reply names two floors, yet four lines follow. At level 45 the count for floor 2 is
    // hidden behind its opening level of 50, and here floors 3 and 4 open separately at 60 and 70.
    play(R"([{"expect": 13073}, {"send": 13073, "fields": {"floor_count": [
             {"floor": 1, "left_count": 2}, {"floor": 2, "left_count": 1}]}}])");
    // World level 45 opens the first floor only; each floor line names its door.
    EXPECT_EQ(lobby->timesText(),
              "玄武门奖励次数：<div fontcolor=#00ff00>2</div>\n"
              "白虎门：世界等级<div fontcolor=#00ff00>50</div>级开放\n"
              "青龙门：世界等级<div fontcolor=#00ff00>60</div>级开放\n"
              "朱雀门：世界等级<div fontcolor=#00ff00>70</div>级开放\n");
    // Entry is the team leader's.
    const auto enter = lobby->getRootWnd()->findDescendantByName("enter_btn");
    // Stops here if the button is missing, as the taps below use its raw pointer.
    ASSERT_TRUE(enter);
    teamLedBy(8);
    tap(enter.get());
    EXPECT_EQ(lastToast(), "只有队长才可进行操作");
    EXPECT_EQ(sent(13000), 0u);
    teamLedBy(7);
    tap(enter.get());
    play(R"([{"expect": 13000, "fields": {"dung_bid": 60001}}])");
}

TEST_F(FourDoorShippedTest, TheTigerDoorShowsTheShippedVerseAndTurns) {
    enterMap(5001);
    play(R"([{"send": 13069, "fields": {"dung_bid": 60001, "cur_round": 2, "vese_id": 2,
             "verse_status": [{"index": 1, "status": 1}, {"index": 2, "status": 0},
             {"index": 3, "status": 0}, {"index": 4, "status": 0}]}}])");
    const auto side =
        std::dynamic_pointer_cast<game::DoorSideUI>(ctrl.door_side_ui.toObject<engine::Node>());
    ASSERT_TRUE(side);
    EXPECT_EQ(side->shownView(), "poem");
    const auto text = [&](const char* name) {
        const auto l =
            std::dynamic_pointer_cast<base::SizedLabel>(side->findDescendantByName(name));
        return l ? l->getString() : "<none>";
    };
    EXPECT_EQ(text("poem_count"), "1/3");
    EXPECT_EQ(text("poem_line1"), "春眠不觉晓");
}

}  // namespace
