// The Gao village lobby over the loopback peer: the level column within reach, the first
// selection, locked entries, difficulties, the entries left and the team entry rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/platform/file_utils.h"
#include "game/dungeon/gaolaozhuang/glz_main_ui.h"
#include "game/dungeon/ui/dung_button.h"
#include "game/dungeon/ui_fixture.h"
#include "support/config_fixture.h"
#include "support/geometry_printers.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using testing_support::record;

// Opens the dungeon lobby through the controller, feeds it server messages and taps, and reads
// back its selection, texts, toasts and sent requests. SetUp puts its own rows into the shared
// config tables, so the expected entries follow from those rows and from the role's level. A test
// sets the level before it opens the lobby, because the first selection is made at the opening.
// The small helpers look the window up through the controller at each call, so they follow it when
// it closes and opens again.
class GlzLobbyTest : public dungeon_testing::DungeonUiTest {
  protected:
    void SetUp() override {
        DungeonUiTest::SetUp();
        // The table is replaced as a whole further down, so the rows already there are copied
        // first; otherwise dungeons outside this list would vanish for the code under test.
        Value dungeons = Value::table();
        base::Config::get("Dungeon").forEach(
            [&](const engine::Key& k, const Value& row) { dungeons.set(k, row); });
        Value list = Value::table();
        // Adds one dungeon to both the config rows and the id list. With team 1 the row gets
        // type_team 2 and team_confirm 1, with team 0 it gets 1 and 0. The description carries the
        // id and not the level, so the three difficulties of level 30 can be told apart by text.
        const auto row = [&](int64_t bid, int64_t lev, int64_t hard, int64_t team) {
            dungeons.set(bid, record({{"dung_id", Value(bid)},
                                      {"type", Value(6)},
                                      {"type_team", Value(team ? 2 : 1)},
                                      {"team_confirm", Value(team)},
                                      {"level_low", Value(lev)},
                                      {"hard", Value(hard)},
                                      {"name", Value("高老庄" + std::to_string(lev))},
                                      {"desc", Value("说明" + std::to_string(bid))},
                                      {"show_drop", Value::array({Value(10001)})}}));
            list.append(Value(bid));
        };
        // Six dungeons make four entries, at levels 30, 40, 50 and 70; the three of level 30 are
        // difficulties of one entry.
        row(60101, 30, 1, 0);
        row(60102, 30, 2, 1);
        row(60103, 30, 3, 1);
        row(60201, 40, 1, 0);
        row(60301, 50, 1, 0);
        row(60401, 70, 1, 0);
        testing_support::ConfigTest::replaceTable("Dungeon", dungeons);
        Value kinds = Value::table();
        kinds.set(6, list);
        testing_support::ConfigTest::replaceTable("DungeonTypeDung", kinds);
        // Type 6 leads to group 69000, the bid that the count messages (13005) carry in the entry
        // test.
        Value groups = Value::table();
        groups.set(6, 69000);
        testing_support::ConfigTest::replaceTable("TypeGroup", groups);
        // Cleared once the new tables stand, so that a list held from before cannot hide the six
        // dungeons.
        ctrl._glz_list = Value();
    }
    // Gives null once the lobby is closed. The other helpers use the result unchecked, so they
    // need an open lobby.
    std::shared_ptr<game::GLZMainUI> lobby() const {
        return ctrl.glz_ui.toObject<game::GLZMainUI>();
    }
    void openLobby(std::optional<int64_t> target = {}) {
        ctrl.openGLZFb(true, target);
        run(0.6);
    }
    // Tabs count from 1. The assertion ends only this helper, not the calling test.
    void tapTab(int64_t i) {
        ASSERT_TRUE(lobby()->tab(i)) << i;
        tap(lobby()->tab(i).get());
    }
    std::string richOf(const std::string& name) const {
        const auto label = node<common::RichLabel>(lobby()->getRootWnd(), name);
        return label ? label->getString() : "<none>";
    }
};

TEST_F(GlzLobbyTest, TheColumnReachesTenLevelsUpAndTheFirstSelectionSkipsTheLevelCheck) {
    struct Case {
        int64_t lev;
        std::optional<int64_t> target;
        int64_t entries;
        int64_t selected;
    };
    // Level 45 reaches up to 55, so 30, 40 and 50 show, and 40 is the highest one open: entry 2.
    // Level 1 reaches 11 and still gets the first entry. Target 60301 selects entry 3 although it
    // needs 50, and the unknown 99999 falls back to entry 1.
    for (const Case& c :
         std::vector<Case>{{45, {}, 3, 2}, {1, {}, 1, 1}, {45, 60301, 3, 3}, {45, 99999, 3, 1}}) {
        SCOPED_TRACE(c.lev);
        setRole("lev", Value(c.lev));
        openLobby(c.target);
        ASSERT_TRUE(lobby() && lobby()->isOpen());
        EXPECT_EQ(lobby()->entries().size(), c.entries);
        EXPECT_EQ(lobby()->selectedIndex(), c.selected);
        EXPECT_EQ(lobby()->selectedHard(), 1);
        // A locked entry chosen at the opening gives no refusal, unlike a tap on it.
        EXPECT_TRUE(toasts().empty()) << lastToast();
        ctrl.openGLZFb(false);
        EXPECT_FALSE(lobby());
    }
}

// On every width the lobby stands whole on the screen with its corner's close button and its
// entry, and a finger on the close button closes it.
TEST_F(GlzLobbyTest, OnEveryWidthTheLobbyStandsOnTheScreenAndItsCloseButtonCloses) {
    // Gives the close button a picture of a known size for the finger to hit; the purge makes the
    // file lookup forget what it found before the picture existed.
    testing_support::writePng(writableDir() / "resource" / "btn" / "btn_close.png", 60, 60);
    engine::FileUtils::getInstance().purgeCachedEntries();
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // The width lasts until the end of the loop body, so the lobby is both opened and closed
        // under it.
        testing_support::ScreenWidth screen(width);
        openLobby();
        ASSERT_TRUE(lobby() && lobby()->isOpen());
        const auto root = lobby()->getRootWnd();
        for (const char* name : {"panel", "close_btn", "enter_btn"}) {
            const auto shown = root->findDescendantByName(name);
            ASSERT_TRUE(shown) << name;
            const engine::Rect box = testing_support::screenBox(*shown);
            EXPECT_TRUE(testing_support::inside(box, testing_support::visibleArea()))
                << name << " " << ::testing::PrintToString(box);
        }
        testing_support::fingerOnScreen(*root->findDescendantByName("close_btn"));
        run(0.1);
        EXPECT_FALSE(lobby() && lobby()->isOpen());
        // The check before passes for a window that is gone or merely closed; this call leaves
        // nothing over for the next width.
        ctrl.openGLZFb(false);
    }
}

// The dim covers the whole screen, and a tap on it beside the panel closes the lobby: at 20:9
// a tap on the screen's side, outside the design frame, as at 16:9.
TEST_F(GlzLobbyTest, ATapOnTheDimAtTheScreensSideCloses) {
    for (const double width : {1280.0, 1600.0}) {
        SCOPED_TRACE(width);
        testing_support::ScreenWidth screen(width);
        openLobby();
        ASSERT_TRUE(lobby() && lobby()->isOpen());
        EXPECT_TRUE(testing_support::dimsVisibleArea(*lobby()->getRootWnd()));
        const engine::Rect visible = testing_support::visibleArea();
        // With a 1280 frame centred on a 1600 screen, 160 lie free at either side, so 100 from the
        // edge falls outside the frame.
        engine::EventDispatcher::getInstance().tap({visible.getMinX() + 100, visible.getMidY()});
        run(0.1);
        EXPECT_FALSE(lobby() && lobby()->isOpen());
        ctrl.openGLZFb(false);
    }
}

TEST_F(GlzLobbyTest, ALockedEntryIsRefusedAndDifficultiesShowTheirDungeons) {
    setRole("lev", Value(45));
    openLobby();
    // Entry 3 needs level 50 and the role has 45, so the selection made at the opening, entry 2,
    // must stay.
    tapTab(3);
    EXPECT_EQ(lastToast(), "该副本需50级开启，请努力提升等级");
    EXPECT_EQ(lobby()->selectedIndex(), 2);
    tapTab(1);
    EXPECT_EQ(lobby()->selectedIndex(), 1);
    EXPECT_EQ(richOf("intro"), "说明60101");
    // The node is fetched once and read again after the change of difficulty, so the same button
    // has to change its visibility.
    const auto match = node(lobby()->getRootWnd(), "match_btn");
    EXPECT_FALSE(match->isVisible()) << "a solo dungeon offers no matching";
    lobby()->selectHard(3);
    EXPECT_EQ(lobby()->selectedDung(), 60103);
    EXPECT_EQ(richOf("intro"), "说明60103");
    EXPECT_TRUE(match->isVisible());
    EXPECT_TRUE(node(lobby()->getRootWnd(), "item1"));
}

TEST_F(GlzLobbyTest, EntryNeedsEntriesLeftAndFollowsTheTeamRule) {
    setRole("lev", Value(45));
    openLobby();
    EXPECT_EQ(richOf("times"), "") << "nothing until the count arrives";
    tapTab(1);
    lobby()->selectHard(3);
    // Opening the lobby has asked for the count of group 69000; the answer leaves 0 entries.
    play(R"([{"expect": 13005, "fields": {"bid": 69000, "flag": 1}},
             {"send": 13005, "fields": {"bid": 69000, "flag": 1, "left_times": 0}}])");
    EXPECT_EQ(richOf("times"), "（今日剩余次数：<div fontcolor=#00ff00>0</div>）");
    // Difficulty 3 also wants a team, which the role lacks. The toast about the count shows that
    // the count is checked first.
    tapNamed(lobby()->getRootWnd(), "enter_btn");
    EXPECT_EQ(lastToast(), "今日次数耗尽，请明日再来！");

    // A count sent unasked replaces the old one and lets the entry go on to the team rule.
    play(R"([{"send": 13005, "fields": {"bid": 69000, "flag": 1, "left_times": 2}}])");
    struct Case {
        int64_t hard;
        const char* size;
    };
    for (const Case& c : std::vector<Case>{{3, "5"}, {2, "3"}}) {
        lobby()->selectHard(c.hard);
        tapNamed(lobby()->getRootWnd(), "enter_btn");
        const auto alert = lobby()->teamAlert();
        ASSERT_TRUE(alert && alert->alert_txt) << c.hard;
        EXPECT_NE(engine::dumpScreenTree(*alert->alert_txt)
                      .find(std::string("该难度建议") + c.size + "人组队挑战"),
                  std::string::npos);
        // Closed before the next difficulty, so the alert read in the next round is a new one.
        alert->close();
    }
    // Neither alert was confirmed, so no entry request has gone out yet.
    EXPECT_EQ(sent(13000), 0u);
    teamLedBy(8);
    tapNamed(lobby()->getRootWnd(), "enter_btn");
    EXPECT_EQ(lastToast(), "只有队长才可进行操作");
    // The own role is 7: under leader 8 the entry was refused, and as leader it sends the single
    // request.
    teamLedBy(7);
    tapNamed(lobby()->getRootWnd(), "enter_btn");
    EXPECT_EQ(sent(13000), 1u);
}

}  // namespace
