// The dungeon result screens over real results: the failure screen with its countdown, the
// four-door floor screen and the star tally of the single dungeons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/custom_scroll_view.h"
#include "common/tips_help.h"
#include "config/enums_tables.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "game/dungeon/ui/account_star_panel.h"
#include "game/dungeon/ui/failure_panel.h"
#include "game/dungeon/ui/success_panel.h"
#include "game/dungeon/ui_fixture.h"
#include "game/dungeon/vip/vip_fb_panel.h"
#include "game/mainui/main_ctrl.h"
#include "services/global_time_ticket.h"
#include "support/finger.h"
#include "support/geometry_printers.h"
#include "support/log_capture.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/value_records.h"

namespace {

using dungeon_testing::DungeonUiTest;
using engine::Value;

// Replays dungeon result messages and checks the screens they open: the failure screen, the floor
// screen and the star tally. The fixtures reach their panels through ctrl, and the tests read
// named nodes under a panel's root window. Time is advanced with step and run, so opening delays,
// countdowns and star animations are checked at chosen moments. Reward tests build long lists as
// message text, then measure the cells on the screen, some of them at several widths. A panel
// object survives its closing, which is why tests ask isOpen and do not stop at the pointer.
constexpr const char* kLoss = R"([{"send": 13016, "fields": {"bid": 30001, "flag": 0,
    "min_round": 2, "max_round": 5}}])";

class FailurePanelTest : public DungeonUiTest {
  protected:
    // Steps one second at a time so that a countdown sees its ticks one by one: 29 of them take
    // the count from 30 to 1.
    void seconds(int n) {
        for (int i = 0; i < n; ++i)
            step(1);
    }
    // Null until the controller has made the panel, so tests assert isOpen before they read nodes.
    engine::NodePtr root() const {
        return ctrl.failure_panel ? ctrl.failure_panel->getRootWnd() : nullptr;
    }
    // Both parts are needed: the pointer is empty before the first loss, and stays set after a
    // close.
    bool isOpen() const { return ctrl.failure_panel && ctrl.failure_panel->isOpen(); }
};

TEST_F(FailurePanelTest, ALossDuringTheFinishDisplayShowsTwoSecondsLaterWithItsRounds) {
    // The loss arrives while the battle's finish display is still up. After 1.2 seconds the
    // display is gone but the screen must still wait; 1.2 + 0.9 = 2.1 seconds is past the
    // two-second mark.
    fightUntilTheResult();
    play(kLoss);
    run(1.2);
    ASSERT_FALSE(battle.show_finish_ui);
    EXPECT_FALSE(isOpen()) << "never earlier than two seconds after the result";
    run(0.9);
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(root()->getParent(), topLayer().get());
    EXPECT_EQ(textOf(root(), "max_round"), "5");
    EXPECT_EQ(textOf(root(), "min_round"), "2");
    EXPECT_EQ(textOf(root(), "advice2"), "提升装备，强化\n全身的装备");
    EXPECT_FALSE(uiLayer()->isVisible()) << "the UI layer is hidden under the screen";
}

TEST_F(FailurePanelTest, TheCountdownClosesWithoutLeavingAndAMapChangeClosesToo) {
    // No battle display is involved here, yet the opening still takes its two seconds.
    play(kLoss);
    step(2);
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(textOf(root(), "count"), "30");
    seconds(29);
    EXPECT_EQ(textOf(root(), "count"), "1");
    seconds(1);
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(uiLayer()->isVisible());
    // The ticket is looked up by the panel's timer name; one left behind would go on counting for
    // a closed screen.
    EXPECT_FALSE(
        services::GlobalTimeTicket::getInstance().hasTicket(game::FailurePanel::kTimerName));
    // Number 13001 is the request the exit button sends in the next test, so a count of zero means
    // the timeout did not leave.
    EXPECT_EQ(requests(13001), 0u) << "the player stays in the dungeon";

    play(kLoss);
    step(2);
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(textOf(root(), "count"), "30") << "a new opening counts from 30 again";
    // The map changes with the count still at 30, so this close comes from the map entry and not
    // from the countdown. The ticket has to go on this path too.
    enterMap(5001);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(
        services::GlobalTimeTicket::getInstance().hasTicket(game::FailurePanel::kTimerName));
}

TEST_F(FailurePanelTest, TheExitButtonClosesAndLeaves) {
    play(kLoss);
    step(2);
    tapNamed(root(), "exit_btn");
    EXPECT_FALSE(isOpen());
    play(R"([{"expect": 13001}])");
}

class SuccessPanelTest : public DungeonUiTest {
  protected:
    // The base SetUp runs first, then the tables, then the map entry. Level 90 lies above both
    // thresholds, so a test that needs fewer open floors lowers it itself.
    void SetUp() override {
        DungeonUiTest::SetUp();
        // The floors open with the world level: 2 at level 40, 4 at level 80.
        Value levels = Value::table();
        // The key is the world level and the value the number of open floors.
        levels.set(40, 2);
        levels.set(80, 4);
        replaceTable("SMJZWorldLevCeng", levels);
        // The player stands on the first floor (map 5001) with all four floors open.
        enterMap(5001);
        onFloor(1);
        worldLevel(90);
    }
    // Map 5001 stays the key and only its floor changes, so a test can move between floors without
    // entering a map, which would close the panel.
    static void onFloor(int64_t floor) {
        Value floors = Value::table();
        floors.set(5001, testing_support::record({{"floor", Value(floor)}}));
        replaceTable("SMJZMapElem", floors);
    }
    // The world level (0: not known yet).
    static void worldLevel(int64_t lev) {
        // An unknown level is a nil world_data, not a record holding zero.
        game::MainCtrl::getInstance().world_data =
            lev == 0 ? Value() : testing_support::record({{"world_lev", Value(lev)}});
    }
    // The argument is pasted into a JSON array, so it must be empty or a comma-separated list of
    // objects. Items are always empty here.
    void clear(const std::string& gain) {
        play(R"([{"send": 13027, "fields": {"bid": 60001, "arg": 1, "gain": [)" + gain +
             R"(], "items": []}}])");
    }
    // Dereferences the panel, so a result must have opened it at least once before this is called.
    engine::NodePtr root() const { return panel()->getRootWnd(); }
    game::SuccessPanel* panel() const { return ctrl.success_panel.get(); }
    // False for a missing node as well as for one hidden by itself or by an ancestor.
    bool shown(const char* name) const {
        const auto n = node(root(), name);
        return n && n->isVisibleInTree();
    }
};

// At level 50 the entry for 40 applies and two floors are open, so floor 2 is the last one and the
// hint names 80, the next threshold. Floor 4 at level 90 has nothing above it: no next button and
// no hint either. An empty gain list brings the "no more rewards" text whether or not a next floor
// is open.
TEST_F(SuccessPanelTest, TheFloorScreenShowsRewardsAndTheWayOn) {
    struct Case {
        const char* gains;
        int64_t floor;
        int64_t worldLev;  // 0: not known, one floor open
        bool next;
        int cells;
        const char* noReward;
        const char* hint;
    } cases[] = {
        {R"({"type": 2, "count": 50}, {"type": 4, "count": 9})", 1, 90, true, 2, "", ""},
        {"", 1, 90, true, 0, "该层今日已通关，不再获得奖励！", ""},
        {R"({"type": 2, "count": 50})", 2, 50, false, 1, "", "世界等级达到80级后开启下一层！"},
        {R"({"type": 2, "count": 50})", 1, 0, false, 1, "", ""},
        {R"({"type": 2, "count": 50})", 4, 90, false, 1, "", ""},
        // The last open floor cleared again today says both.
        {"", 2, 50, false, 0, "该层今日已通关，不再获得奖励！", "世界等级达到80级后开启下一层！"},
    };
    for (const Case& c : cases) {
        // Floor and level are set before the result is played, because the screen is built from
        // them when it arrives.
        onFloor(c.floor);
        worldLevel(c.worldLev);
        clear(c.gains);
        ASSERT_TRUE(panel() && panel()->isOpen()) << c.gains;
        const auto rewards = node(root(), "rewards");
        EXPECT_EQ(static_cast<int>(rewards->getChildrenCount()), c.cells) << c.gains;
        EXPECT_EQ(textOf(root(), "no_reward"), c.noReward) << c.gains;
        EXPECT_EQ(textOf(root(), "hint"), c.hint) << c.gains;
        EXPECT_EQ(shown("next_btn"), c.next) << c.gains;
        // The frame's middle is x = 320. With a next button the exit must stand left of it;
        // without one, at 320 or beyond.
        const double exitX = node(root(), "exit_btn")->getPositionX();
        EXPECT_EQ(exitX < 320, c.next) << "exit on the left beside next, else centred";
        panel()->close();
    }
}

// Rewards that name nothing count for nothing: a result of only those says the floor gives no
// more, and beside a shown one they leave it centred alone.
TEST_F(SuccessPanelTest, RewardsNamingNothingAreNotCounted) {
    // Capturing starts before the first result so that the skip message is caught whichever of the
    // two results logs it.
    testing_support::LogCapture log;
    // One gain of type 0 and one item of id 0 must look the same as a result with empty lists.
    play(R"([{"send": 13027, "fields": {"bid": 60001, "arg": 1, "gain": [{"type": 0, "count": 0}],
             "items": [{"item_bid": 0, "num": 0, "is_bind": 0}]}}])");
    ASSERT_TRUE(panel() && panel()->isOpen());
    EXPECT_EQ(node(root(), "rewards")->getChildrenCount(), 0u);
    EXPECT_EQ(textOf(root(), "no_reward"), "该层今日已通关，不再获得奖励！");
    panel()->close();

    // A real item stands between two blank entries. It has to become award1, so on this screen
    // blanks use up no cell number.
    play(R"([{"send": 13027, "fields": {"bid": 60001, "arg": 1, "gain": [{"type": 0, "count": 0}],
             "items": [{"item_bid": 10001, "num": 1, "is_bind": 0},
                       {"item_bid": 0, "num": 0, "is_bind": 0}]}}])");
    ASSERT_TRUE(panel() && panel()->isOpen());
    step(0.2);
    EXPECT_EQ(textOf(root(), "no_reward"), "");
    const auto cell = node(root(), "award1");
    ASSERT_TRUE(cell);
    // x = 320 is the middle in the frame's own coordinates; converting it to world space makes it
    // comparable with the cell's centre on the screen.
    EXPECT_DOUBLE_EQ(testing_support::centreOf(*cell).x,
                     node(root(), "frame")->convertToWorldSpace({320, 0}).x);
    EXPECT_TRUE(log.contains("dungeon rewards: an entry of id 0 names no item nor asset, skipped"));
    panel()->close();
}

TEST_F(SuccessPanelTest, AFloorOfThousandsOfRewardsShowsOneRowOfThem) {
    std::string gains, items;
    // 5000 gains and 5000 items arrive, but the row is expected to stop at 256 and 100, that is
    // 356 entries, and to build only the few cells near the view.
    for (int i = 1; i <= 5000; ++i) {
        gains += std::string(i > 1 ? ", " : "") + R"({"type": 2, "count": 1})";
        items += std::string(i > 1 ? ", " : "") + R"({"item_bid": 10001, "num": 1, "is_bind": 0})";
    }
    play(R"([{"send": 13027, "fields": {"bid": 60001, "arg": 1, "gain": [)" + gains +
         R"(], "items": [)" + items + "]}}]");
    ASSERT_TRUE(panel() && panel()->isOpen());
    step(0.2);
    const auto list = node<common::CustomScrollView>(root(), "award_scroll");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getMaxNum(), 256 + 100) << "a gain per asset code and the items' own row";
    EXPECT_LE(list->getScrollItemList().size(), 16u) << "the screen's fourteen cells and two spare";
    EXPECT_EQ(textOf(root(), "no_reward"), "");
}

// Up to the fourteen cells the screen holds a floor's rewards stand in one row, centred on the
// frame and 90 apart; one more and the row scrolls, as wide as those fourteen.
// On a narrow screen a row stays one row only as long as the visible width holds it (ten cells at
// 960); a longer one scrolls inside the visible band.
TEST_F(SuccessPanelTest, OnANarrowScreenTheRowScrollsPastWhatTheScreenHolds) {
    testing_support::ScreenWidth screen(960);
    // Ten cells put 9 × 90 = 810 between the first and last centres, which 960 holds. Fourteen
    // would need 1170, so they must scroll. The panel stays open between the two counts, so the
    // second result also has to replace the first one's plain row.
    for (const int count : {10, 14}) {
        SCOPED_TRACE(count);
        std::string items;
        for (int i = 1; i <= count; ++i)
            items +=
                std::string(i > 1 ? ", " : "") + R"({"item_bid": 10001, "num": 1, "is_bind": 0})";
        play(R"([{"send": 13027, "fields": {"bid": 60001, "arg": 1, "gain": [], "items": [)" +
             items + "]}}]");
        ASSERT_TRUE(panel() && panel()->isOpen());
        step(0.2);
        const auto list = node(root(), "award_scroll");
        EXPECT_EQ(list != nullptr, count > 10);
        // Whichever container is in use must lie inside the visible area, so the same check serves
        // both layouts.
        const auto row = list ? list : node(root(), "rewards");
        ASSERT_TRUE(row);
        const engine::Rect shown = testing_support::screenBox(*row);
        EXPECT_TRUE(testing_support::inside(shown, testing_support::visibleArea()))
            << ::testing::PrintToString(shown);
        // Runs only for the plain row, where every cell must be on the screen; in a scrolling row
        // cells may rightly lie outside the view or not exist yet.
        for (int i = 1; !list && i <= count; ++i)
            EXPECT_TRUE(testing_support::inside(
                testing_support::screenBox(*node(root(), "award" + std::to_string(i))),
                testing_support::visibleArea()))
                << i;
    }
    panel()->close();
    step(0.1);
}

// On every width a row longer than the screen holds scrolls inside the visible band, the gap
// it starts with included, centred on the frame; a finger on its first cell opens the tips.
TEST_F(SuccessPanelTest, OnEveryWidthTheScrollingRowStandsOnTheScreen) {
    std::string items;
    // Thirty cells at 90 apart need 2700, more than even the 1280 screen offers, so the row
    // scrolls.
    for (int i = 1; i <= 30; ++i)
        items += std::string(i > 1 ? ", " : "") + R"({"item_bid": 10001, "num": 1, "is_bind": 0})";
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // Declared inside the loop and ahead of the result, so the panel is laid out at this
        // pass's width.
        const testing_support::ScreenWidth screen(width);
        play(R"([{"send": 13027, "fields": {"bid": 60001, "arg": 1, "gain": [], "items": [)" +
             items + "]}}]");
        ASSERT_TRUE(panel() && panel()->isOpen());
        step(0.2);
        const auto list = node<common::CustomScrollView>(root(), "award_scroll");
        ASSERT_TRUE(list);
        const engine::Rect shown = testing_support::screenBox(*list);
        EXPECT_TRUE(testing_support::inside(shown, testing_support::visibleArea()))
            << ::testing::PrintToString(shown);
        const double gap = 90.0 - common::AwardItem::kWidth;
        // The list's box starts one gap before its first cell, so the cells run from minX + gap to
        // minX + width and their middle is minX + (gap + width) / 2. With minX 0, gap 10 and width
        // 100 the cells cover 10 to 100, and the middle is 55.
        EXPECT_NEAR(shown.getMinX() + (gap + shown.size.width) / 2,
                    node(root(), "frame")->convertToWorldSpace({320, 0}).x, 1e-9)
            << "centred";
        // Old tips are cleared first, so tips found after the touch were opened by that touch.
        common::TipsHelp::clearTips();
        const auto first = node(root(), "award1");
        ASSERT_TRUE(first);
        ASSERT_TRUE(testing_support::fingerOnScreen(*first));
        EXPECT_FALSE(common::TipsHelp::tips().isNil()) << "its tips open";
        common::TipsHelp::clearTips();
        // The map entry closes the panel while this width still holds, so the next pass opens it
        // afresh at its own width.
        enterMap(5001);
        ASSERT_FALSE(panel()->isOpen());
        step(0.1);
    }
}

TEST_F(SuccessPanelTest, ARowThatFitsTheScreenIsOneCentredRow) {
    // 14 and 15 sit on the two sides of the limit; 7 and 8 check that an odd and an even count are
    // both centred.
    for (const int count : {7, 8, 14, 15}) {
        SCOPED_TRACE(count);
        std::string items;
        for (int i = 1; i <= count; ++i)
            items +=
                std::string(i > 1 ? ", " : "") + R"({"item_bid": 10001, "num": 1, "is_bind": 0})";
        play(R"([{"send": 13027, "fields": {"bid": 60001, "arg": 1, "gain": [], "items": [)" +
             items + "]}}]");
        ASSERT_TRUE(panel() && panel()->isOpen());
        step(0.2);
        const auto frame = node(root(), "frame");
        const double middle = frame->convertToWorldSpace({320, 0}).x;
        if (count <= 14) {
            // Up to the limit there must be no scroll view at all, not merely one that does not
            // move.
            EXPECT_FALSE(node(root(), "award_scroll"));
            const auto first = node(root(), "award1");
            const auto last = node(root(), "award" + std::to_string(count));
            ASSERT_TRUE(first && last);
            const double left = testing_support::centreOf(*first).x;
            const double right = testing_support::centreOf(*last).x;
            // n cells have n − 1 spacings between their outer centres, so fourteen give 13 × 90 =
            // 1170.
            EXPECT_DOUBLE_EQ(right - left, 90.0 * (count - 1));
            EXPECT_DOUBLE_EQ((left + right) / 2, middle) << "centred";
            // Centres are measured, so half a cell is taken off to test the outer edge against the
            // screen; the line below does the same on the right.
            EXPECT_GE(left - common::AwardItem::kWidth / 2, 0) << "on the screen";
            EXPECT_LE(right + common::AwardItem::kWidth / 2, 1280);
        } else {
            const auto list = node<common::CustomScrollView>(root(), "award_scroll");
            ASSERT_TRUE(list);
            const engine::Vec2 at = list->convertToWorldSpace({0, 0});
            const double width = list->getContentSize().width;
            // The list starts a gap left of its first cell, which stands where the row's would.
            const double gap = 90.0 - common::AwardItem::kWidth;
            // The leading gap is part of the list but holds no cell, so it is added to the width
            // before halving, as in the test over every width.
            EXPECT_NEAR(at.x + (gap + width) / 2, middle, 1e-9) << "centred";
            EXPECT_GE(at.x + gap, 0);
            EXPECT_LE(at.x + width, 1280);
        }
        panel()->close();
    }
}

// A floor's rewards past the screen's fourteen cells are all there as a finger drags its row,
// the gains first, each opening its tips.
TEST_F(SuccessPanelTest, EveryRewardOfAFloorIsReachedAsItsRowScrolls) {
    std::string gains, items;
    // Six gains become award1 to award6 and twelve items award7 to award18, so award5 is a gain
    // and award18 the last item.
    for (int code = 1; code <= 6; ++code)
        gains += std::string(code > 1 ? ", " : "") + R"({"type": )" + std::to_string(code) +
                 R"(, "count": 5})";
    for (int i = 1; i <= 12; ++i)
        items += std::string(i > 1 ? ", " : "") + R"({"item_bid": 10001, "num": 1, "is_bind": 0})";
    play(R"([{"send": 13027, "fields": {"bid": 60001, "arg": 1, "gain": [)" + gains +
         R"(], "items": [)" + items + "]}}]");
    ASSERT_TRUE(panel() && panel()->isOpen());
    step(0.2);
    const auto list = node<common::CustomScrollView>(root(), "award_scroll");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getMaxNum(), 18) << "six gains and twelve items";
    EXPECT_TRUE(node(root(), "award5")) << "the gains past four are shown";
    // Cells are made as they come near the view, so the last one does not exist before the row has
    // scrolled.
    EXPECT_FALSE(node(root(), "award18"));
    // Dragged from a cell: the view moves and no cell's tips open after the swipe.
    const auto cell = node(root(), "award3");
    ASSERT_TRUE(cell);
    const engine::Vec2 before = list->getInnerContainerPosition();
    // The drag begins on a cell that would otherwise react to a tap, so the movement has to go to
    // the view and the tap be dropped.
    testing_support::dragFrom(*cell, {-200, 0});
    EXPECT_NE(list->getInnerContainerPosition(), before) << "a drag from a cell moves the row";
    testing_support::dragToEnd(*list, {-300, 0});
    // Checked before the tap below, so the tips found at the end can only come from that tap.
    EXPECT_TRUE(common::TipsHelp::tips().isNil()) << "no tips after a swipe";
    ASSERT_TRUE(node(root(), "award18")) << "the last item, reached by a finger on the row";
    tapNamed(root(), "award18");
    EXPECT_FALSE(common::TipsHelp::tips().isNil());
}

// The same floor result again, as a resent message brings it, keeps the row the player scrolled
// and a finger on a cell: its lift still opens the cell's tips.
TEST_F(SuccessPanelTest, TheSameResultAgainKeepsTheScrolledRowAndTheFingerOnACell) {
    // With the one gain these make 3 and 17 cells, one count on each side of the fourteen the
    // screen holds.
    for (const int items : {2, 16}) {
        SCOPED_TRACE(items);
        std::string list;
        for (int i = 1; i <= items; ++i)
            list +=
                std::string(i > 1 ? ", " : "") + R"({"item_bid": 10001, "num": 3, "is_bind": 0})";
        const std::string result = R"([{"send": 13027, "fields": {"bid": 60001, "arg": 1,
                  "gain": [{"type": 1, "count": 5}], "items": [)" +
                                   list + "]}}]";
        play(result);
        ASSERT_TRUE(panel() && panel()->isOpen());
        step(0.2);
        const auto scroll = node<common::CustomScrollView>(root(), "award_scroll");
        ASSERT_EQ(scroll != nullptr, items > 13) << "one gain and the items";
        if (scroll) {
            testing_support::dragFrom(*node(root(), "award3"), {-200, 0});
            // The view has to come to rest before its offset is recorded; leftover motion would
            // look like a row moved by the second result.
            testing_support::settle(*scroll);
        }
        const engine::Vec2 offset = scroll ? scroll->getInnerContainerPosition() : engine::Vec2{};
        // Seventeen cells can scroll by about three, or 270, while award8 stands 7 × 90 = 630
        // after the first, so it remains in view wherever the drag ended.
        const std::string name = scroll ? "award8" : "award2";
        const auto cell = node(root(), name);
        ASSERT_TRUE(cell);
        const engine::Vec2 at = testing_support::centreOf(*cell);
        common::TipsHelp::clearTips();
        auto& touches = engine::EventDispatcher::getInstance();
        // The same result is replayed between this press and its lift. If the panel rebuilt its
        // cells, the pressed one would vanish and the lift would open nothing.
        touches.touchBegan(1, at);
        play(result);
        step(0.1);
        touches.touchEnded(1, at);
        // Compares node pointers, so a new cell under the same name would fail.
        EXPECT_EQ(node(root(), name), cell) << "the cell is the one pressed";
        if (scroll) {
            EXPECT_EQ(scroll->getInnerContainerPosition(), offset);
        }
        EXPECT_FALSE(common::TipsHelp::tips().isNil()) << "the lift taps the cell pressed";
        common::TipsHelp::clearTips();
        panel()->close();
    }
}

// The gains are reward cells, the items item cells, in the plain row and in the scrolling
// one; each opens its tips on a tap.
TEST_F(SuccessPanelTest, GainsAreRewardCellsAndItemsItemCells) {
    // With three gains these make 5 cells, a plain row, and 15 cells, a scrolling one.
    for (const int items : {2, 12}) {
        SCOPED_TRACE(items);
        std::string list;
        for (int i = 1; i <= items; ++i)
            list +=
                std::string(i > 1 ? ", " : "") + R"({"item_bid": 10001, "num": 3, "is_bind": 0})";
        play(R"([{"send": 13027, "fields": {"bid": 60001, "arg": 1,
                  "gain": [{"type": 1, "count": 5}, {"type": 2, "count": 6},
                           {"type": 3, "count": 7}], "items": [)" +
             list + "]}}]");
        ASSERT_TRUE(panel() && panel()->isOpen());
        step(0.2);
        // A reward cell's root is its layout; an item cell's a plain widget.
        for (const char* gain : {"award1", "award3"}) {
            // award1 and award3 are the first and last of the gains, so award4 is where the items
            // begin.
            const auto cell = node(root(), gain);
            ASSERT_TRUE(cell) << gain;
            EXPECT_EQ(std::string(cell->kind()), "Layout") << gain;
        }
        const auto item = node(root(), "award4");
        ASSERT_TRUE(item);
        EXPECT_EQ(std::string(item->kind()), "Widget") << "an item cell";
        // The count label is recognised by its class and position in the text dump, because it is
        // not looked up by a name of its own.
        EXPECT_NE(engine::dumpScreenTree(*item).find("Label pos=(67,3)"), std::string::npos)
            << "its count at the item cell's corner";
        if (items == 2) {
            EXPECT_TRUE(common::TipsHelp::tips().isNil());
            tapNamed(root(), "award4");
            EXPECT_FALSE(common::TipsHelp::tips().isNil()) << "its tips";
        }
        panel()->close();
    }
}

TEST_F(SuccessPanelTest, AMapChangeClosesItAndItsButtonsActAndClose) {
    // Two targets are placed in the scene so that the next button has a choice; it must walk to
    // the one with bid 10 and leave the one with bid 9.
    scene.elements = {
        testing_support::record(
            {{"id", Value(1)}, {"bid", Value(9)}, {"x", Value(100)}, {"y", Value(5)}}),
        testing_support::record(
            {{"id", Value(2)}, {"bid", Value(10)}, {"x", Value(900)}, {"y", Value(5)}})};
    clear("");
    enterMap(5001);
    EXPECT_FALSE(panel()->isOpen()) << "every scene judgement closes it";

    // Each action closes the panel, so a fresh result is needed before the next button can be
    // tried.
    clear("");
    tapNamed(root(), "next_btn");
    EXPECT_FALSE(panel()->isOpen());
    EXPECT_EQ(scene.walkedBids(), std::vector<int64_t>{10}) << "on to the next floor";

    clear("");
    tapNamed(root(), "exit_btn");
    EXPECT_FALSE(panel()->isOpen());
    // The question is searched for in the whole scene's dump, since the panel itself is already
    // closed. The leave request must not go out while the question is unanswered.
    EXPECT_NE(engine::dumpScreenTree(*topLayer()->getScene()).find("是否要退出副本？"),
              std::string::npos)
        << "a plain dungeon asks before leaving";
    EXPECT_EQ(requests(13001), 0u);
}

TEST_F(SuccessPanelTest, AVipDungeonLeavesAtOnceAndReturnsToItsWindow) {
    // The dungeon's record must be in the table before the button is tapped, as it is what sets
    // 70001 apart from the plain dungeon above.
    base::Config::get("Dungeon").set(
        70001, testing_support::record(
                   {{"dung_id", Value(70001)}, {"type", Value(10)}, {"type_team", Value(1)}}));
    clear("");
    // The panel was opened by an ordinary floor result; this call hands it the dungeon that its
    // exit then acts on.
    panel()->setAccData(70001, Value(), Value(), false);
    // Checked beforehand, so the window found open after the tap was opened by the exit button.
    EXPECT_FALSE(ctrl.vipFb && ctrl.vipFb->isOpen());
    tapNamed(root(), "exit_btn");
    EXPECT_FALSE(panel()->isOpen());
    EXPECT_TRUE(ctrl.vipFb && ctrl.vipFb->isOpen()) << "back on the single dungeons' window";
    play(R"([{"expect": 13001}, {"expect": 13080}])");
}

TEST_F(SuccessPanelTest, ATeamMemberIsToldOnlyTheLeaderActsAndTheScreenStillCloses) {
    // With 8 as leader this player is only a member. Later teamLedBy(7) makes the player the
    // leader, and the same countdown then sends its request.
    teamLedBy(8);
    clear("");
    panel()->setAccData(30002, Value(), Value(), true);
    tapNamed(root(), "next_btn");
    EXPECT_EQ(lastToast(), "只有队长才能操作");
    EXPECT_FALSE(panel()->isOpen());
    // The refusal has to stop the action as well as show the message: no walk may have begun.
    EXPECT_TRUE(scene.walks.empty());

    // A countdown's end acts only for the leader, and closes for everyone.
    clear("");
    panel()->setAccData(30002, Value(), Value(), false);
    // Counts from 3, so the third one-second step ends it. For a member the end closes the screen
    // without sending 13210.
    panel()->countDown(true, 3);
    EXPECT_EQ(textOf(root(), "count"), "3");
    for (int i = 0; i < 3; ++i)
        step(1);
    EXPECT_FALSE(panel()->isOpen());
    EXPECT_EQ(requests(13210), 0u);

    teamLedBy(7);
    clear("");
    panel()->setAccData(30002, Value(), Value(), false);
    // Same dungeon and flags as for the member; only the leader differs, so the request that
    // follows is due to that.
    panel()->countDown(true, 2);
    step(1);
    step(1);
    play(R"([{"expect": 13210}])");
}

class StarPanelTest : public DungeonUiTest {
  protected:
    game::AccountStarPanel* panel() const { return ctrl.star_panel.get(); }
    engine::NodePtr root() const { return panel()->getRootWnd(); }
    // isVisible adds 0 or 1 per star, giving 0 to 3. A star's own flag is read, not that of its
    // ancestors.
    int lit() const {
        int n = 0;
        for (const char* name : {"lit1", "lit2", "lit3"})
            n += node(root(), name)->isVisible();
        return n;
    }
};

TEST_F(StarPanelTest, ASweepRewardLightsThreeStarsAndATapLeaves) {
    // The player is placed in the dungeon the reward message names; a tally for another dungeon
    // would close without the leave request expected at the end.
    ctrl.setDungBid(30001);
    enterMap(5001);
    play(R"([{"send": 13081, "fields": {"bid": 30001, "gain": [{"type": 2, "count": 80}],
             "items": [{"item_bid": 10001, "num": 2, "is_bind": 0}]}}])");
    ASSERT_TRUE(panel() && panel()->isOpen());
    EXPECT_TRUE(panel()->is_full_screen);
    EXPECT_TRUE(node(root(), "title")->isVisible());
    EXPECT_EQ(lit(), 0);
    // The stars are dark when the tally opens and all lit after 0.5 + 1.0 seconds. The reward row
    // is already filled then, and must be visible 0.2 seconds later.
    step(0.5);
    step(1.0);
    EXPECT_EQ(lit(), 3);
    const auto rewards = node(root(), "rewards");
    EXPECT_EQ(rewards->getChildrenCount(), 2u);
    step(0.2);
    EXPECT_TRUE(rewards->isVisible());

    // The reward is tapped first, because the tap on the hint closes the panel. A cell must keep
    // its tap to itself and not pass it on as a tap to leave.
    tapNamed(root(), "award2");
    EXPECT_TRUE(panel()->isOpen()) << "a reward's tap opens its tips and leaves nothing";
    EXPECT_FALSE(common::TipsHelp::tips().isNil());
    EXPECT_EQ(requests(13001), 0u);
    tapNamed(root(), "hint");
    EXPECT_FALSE(panel()->isOpen());
    play(R"([{"expect": 13001}])");
}

// A zero-filled gain or item (a frame padded with empty records) names nothing: it gets no
// cell, logged, and the rewards that name something keep theirs.
TEST_F(StarPanelTest, AZeroFilledRewardGetsNoCell) {
    ctrl.setDungBid(30001);
    enterMap(5001);
    testing_support::LogCapture log;
    play(R"([{"send": 13081, "fields": {"bid": 30001,
             "gain": [{"type": 0, "count": 0}, {"type": 2, "count": 80}],
             "items": [{"item_bid": 10001, "num": 2, "is_bind": 0},
                       {"item_bid": 0, "num": 0, "is_bind": 0}]}}])");
    ASSERT_TRUE(panel() && panel()->isOpen());
    step(0.5);
    step(1.0);
    const auto rewards = node(root(), "rewards");
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->getChildrenCount(), 2u);
    // On the tally a blank keeps its number: the zero gain would have been award1, so the real
    // gain is award2 and the item award3. The floor screen numbers only the cells it shows.
    EXPECT_FALSE(node(rewards, "award1"));
    EXPECT_TRUE(node(rewards, "award2"));
    EXPECT_TRUE(node(rewards, "award3"));
    EXPECT_FALSE(node(rewards, "award4"));
    EXPECT_TRUE(log.contains("dungeon rewards: an entry of id 0 names no item nor asset, skipped"));
}

// The tally lays its row out by the rewards it shows: fifteen and a zero-filled item fit the band
// as one row of fifteen, as the fifteen alone do.
TEST_F(StarPanelTest, ARewardNamingNothingLeavesTheRowAsWithoutIt) {
    ctrl.setDungBid(30001);
    enterMap(5001);
    std::string items;
    for (int i = 1; i <= 15; ++i)
        items += std::string(i > 1 ? ", " : "") + R"({"item_bid": 10001, "num": )" +
                 std::to_string(i) + R"(, "is_bind": 0})";
    // The plain list goes first and the padded one second, under the same checks, so a blank that
    // counted towards the layout would show as a sixteenth cell, a wider row or a scroll view.
    for (const bool padded : {false, true}) {
        SCOPED_TRACE(padded);
        play(R"([{"send": 13081, "fields": {"bid": 30001, "gain": [], "items": [)" + items +
             (padded ? R"(, {"item_bid": 0, "num": 0, "is_bind": 0})" : "") + "]}}]");
        ASSERT_TRUE(panel() && panel()->isOpen());
        step(0.5);
        step(1.2);
        const auto row = node(root(), "rewards");
        ASSERT_TRUE(row);
        EXPECT_FALSE(node(row, "award_scroll")) << "fifteen cells fit the band";
        EXPECT_EQ(row->getChildrenCount(), 15u);
        // Cells repeat every 84 and the last needs no gap of 12 after it: 15 × 84 − 12 = 1248.
        EXPECT_EQ(row->getContentSize().width, 15 * 84 - 12);
        EXPECT_FALSE(node(row, "award16"));
        tapNamed(root(), "hint");
        EXPECT_FALSE(panel()->isOpen());
    }
}

// A sweep's rewards are all cells of the tally, whichever series swept: a gain per one-byte
// asset code and the items after them. Past the band's width the row scrolls, and only the
// cells in view are made.
TEST_F(StarPanelTest, EveryRewardOfALongSweepHasItsCellWhereTheRowScrolls) {
    std::string gains, items;
    // 256 gains of the asset codes a u8 names that the tables know, in turn.
    std::vector<int> codes;
    // Codes without an asset key are left out, so each gain sent names a known asset.
    for (int code = 1; code <= 255; ++code)
        if (!config::EnumsTables::assetKey(code).empty()) codes.push_back(code);
    // The loop below takes an index modulo the list's size, which must not be zero.
    ASSERT_FALSE(codes.empty());
    // Fewer codes than 256 are reused in turn, while the counts run from 1 to 256.
    for (size_t i = 0; i < 256; ++i)
        gains += std::string(i ? ", " : "") + R"({"type": )" +
                 std::to_string(codes[i % codes.size()]) + R"(, "count": )" +
                 std::to_string(i + 1) + "}";
    for (int i = 1; i <= 100; ++i)
        items += std::string(i > 1 ? ", " : "") + R"({"item_bid": 10001, "num": )" +
                 std::to_string(i % 256) + R"(, "is_bind": 0})";
    // Two message numbers carry the same fields and must lead to the same tally.
    for (const int number : {13081, 21307}) {
        play(R"([{"send": )" + std::to_string(number) + R"(, "fields": {"bid": 30001, "gain": [)" +
             gains + R"(], "items": [)" + items + "]}}]");
        ASSERT_TRUE(panel() && panel()->isOpen()) << number;
        step(0.5);
        step(1.2);
        const auto row = node(root(), "rewards");
        ASSERT_TRUE(row && row->isVisible()) << number;
        // The row keeps the width of fifteen cells, 1248, however many it holds; the rest is
        // reached by scrolling.
        EXPECT_EQ(row->getContentSize().width, 15 * 84 - 12) << "the band's fifteen cells wide";
        const auto list = node<common::CustomScrollView>(row, "award_scroll");
        ASSERT_TRUE(list) << number;
        // 256 gains and 100 items make 356, so the last item is award356.
        EXPECT_EQ(list->getMaxNum(), 356) << number << ": every gain and item";
        EXPECT_LE(list->getScrollItemList().size(), 17u) << "the cells in view and two spare";
        EXPECT_TRUE(node(row, "award1")) << "the row starts at the first gain";

        // Dragging on to the end is needed because the last cell is made only when it comes near
        // the view; the step after it gives the list time to do so.
        testing_support::dragToEnd(*list, {-500, 0});
        step(0.2);
        const auto last = node(row, "award356");
        ASSERT_TRUE(last) << number << ": the last item is reached by scrolling";
        tapNamed(row, "award356");
        EXPECT_FALSE(common::TipsHelp::tips().isNil()) << "its tips open";
        EXPECT_TRUE(panel()->isOpen());
        tapNamed(root(), "hint");
        EXPECT_FALSE(panel()->isOpen()) << number;
    }
}

// The row is as wide as the screen holds: on a narrow screen a row the band would hold at 1280
// scrolls, its cells in view on the screen, and a finger on the first opens its tips.
TEST_F(StarPanelTest, OnEveryWidthTheRewardRowStandsOnTheScreen) {
    std::string items;
    // Fourteen cells take 14 × 84 − 12 = 1164, which fits at 1280 but not on a screen of 960.
    for (int i = 1; i <= 14; ++i)
        items += std::string(i > 1 ? ", " : "") + R"({"item_bid": 10001, "num": 1, "is_bind": 0})";
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        const testing_support::ScreenWidth screen(width);
        play(R"([{"send": 13081, "fields": {"bid": 30001, "gain": [], "items": [)" + items +
             "]}}]");
        ASSERT_TRUE(panel() && panel()->isOpen());
        step(0.5);
        step(1.2);
        const auto row = node(root(), "rewards");
        ASSERT_TRUE(row && row->isVisible());
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*row),
                                            testing_support::visibleArea()))
            << ::testing::PrintToString(testing_support::screenBox(*row));
        // The lookup works for both layouts, as a plain row and a scrolling one name their first
        // cell alike.
        const auto first = node(row, "award1");
        ASSERT_TRUE(first);
        ASSERT_TRUE(testing_support::fingerOnScreen(*first));
        EXPECT_FALSE(common::TipsHelp::tips().isNil()) << "its tips open";
        tapNamed(root(), "hint");
        EXPECT_FALSE(panel()->isOpen());
    }
}

// The leave request needs both conditions: the current dungeon is the swept one, and the player
// stands on a dungeon map. The second case breaks the first condition and the third case breaks
// the second. The tally closes on a tap in all three.
TEST_F(StarPanelTest, ClosingATallyLeavesOnlyTheSweptDungeon) {
    struct Case {
        const char* where;
        int64_t dungeon;  // the dungeon the player is in (0: none)
        int64_t map;
        size_t leaves;
    };
    const Case cases[] = {
        {"in the swept dungeon", 30001, 5001, 1},
        {"in another dungeon, with a team", 30002, 5001, 0},
        {"back on the field", 30001, 1001, 0},
    };
    for (const Case& c : cases) {
        // Requests of the previous pass are dropped, so the count at the end belongs to this case
        // alone.
        peer.clearReceived();
        ctrl.setDungBid(c.dungeon);
        enterMap(c.map);
        play(R"([{"send": 13081, "fields": {"bid": 30001, "gain": [], "items": []}}])");
        ASSERT_TRUE(panel() && panel()->isOpen()) << c.where;
        tapNamed(root(), "hint");
        EXPECT_FALSE(panel()->isOpen()) << c.where;
        EXPECT_EQ(requests(13001), c.leaves) << c.where;
    }
}

}  // namespace

namespace {

// Results that waited for the battle's finish display come one after another: each screen
// is seen before the next one opens.
TEST_F(StarPanelTest, ResultsThatWaitedShowOneAfterAnother) {
    // The number of gains serves as a label: one cell on the floor screen means the first result,
    // two cells the second.
    const auto door = [](int gains) {
        std::string list;
        for (int i = 0; i < gains; ++i)
            list += std::string(i ? "," : "") + R"({"type": 2, "count": 5})";
        return R"({"send": 13027, "fields": {"bid": 60001, "arg": 1, "gain": [)" + list +
               R"(], "items": []}})";
    };
    // All three results arrive while the finish display is up, so none may open yet and each has
    // to be kept in order.
    fightUntilTheResult();
    play("[" + door(1) +
         R"(, {"send": 13081, "fields": {"bid": 30001, "gain": [], "items": []}},)" + door(2) +
         "]");
    EXPECT_FALSE(ctrl.success_panel && ctrl.success_panel->isOpen());
    run(1.2);
    ASSERT_FALSE(battle.show_finish_ui);

    // Gives 0 when the floor screen is closed or was never made, so a zero below means that it is
    // not showing.
    const auto doorCells = [this] {
        const auto& p = ctrl.success_panel;
        return p && p->isOpen() ? node(p->getRootWnd(), "rewards")->getChildrenCount() : 0u;
    };
    ASSERT_EQ(doorCells(), 1u) << "the first floor";
    EXPECT_FALSE(panel() && panel()->isOpen()) << "the tally waits";
    // A further second with the floor screen open must not bring the tally up: the queue moves on
    // a close, not on time.
    run(1);
    EXPECT_FALSE(panel() && panel()->isOpen()) << "while the floor screen stays";

    // Closing lets the next result through, and the short step gives it a frame in which to open.
    ctrl.success_panel->close();
    step(0.05);
    ASSERT_TRUE(panel() && panel()->isOpen()) << "then the tally";
    EXPECT_EQ(doorCells(), 0u);
    tapNamed(root(), "hint");
    step(0.05);
    EXPECT_EQ(doorCells(), 2u) << "then the second floor, not lost";
    // With the last screen up, nothing may be left waiting in the queue.
    EXPECT_TRUE(ctrl.accFunc.empty());
}

}  // namespace
