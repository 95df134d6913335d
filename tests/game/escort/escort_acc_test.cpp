/*
 * Checks the escort settlement overlay: its ranking list, rewards, empty texts, exit button and
 * how it handles repeated or delayed results. A 19804 message opens the overlay or refills the one
 * already up. Rows are then created over several frames, so tests that need the full list advance
 * time first. Rows are keyed by place from 1, and an own place of 0 means that the player is not
 * in the list.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <functional>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/dungeon/escort/view/escort_acc_panel.h"
#include "game/endless/view/endless_acc_rank_unit.h"
#include "game/escort/escort_fixture.h"
#include "game/game_events.h"
#include "game/server_paths.h"
#include "services/global_event.h"
#include "support/finger.h"
#include "support/screen_box.h"
#include "support/value_records.h"

namespace escort_testing {
namespace {

using engine::Value;
using game::EscortAccPanel;
using testing_support::record;

// Name colours: green for the player's own row, light blue for the others.
const engine::Color4B kGreen{0, 255, 0, 255};
const engine::Color4B kLightBlue{162, 223, 254, 255};

class EscortAccTest : public EscortTest {
  protected:
    // Builds a 19804 message with n ranking rows of which row `own` is the player's. `rank` is a
    // separate field of the message and need not equal `own`.
    std::string result(int n, int own, int64_t rank = 5, int64_t score = 321) {
        return R"([{"send": 19804, "fields": {"floor": 3, "hp": 100, "hp_max": 500, "score": )" +
               std::to_string(score) + R"(, "rank": )" + std::to_string(rank) +
               R"(, "rank_list": [)" + rows(n, own) + "]}}]";
    }
    // Reads the controller's present overlay, null when none is up, so comparing two results tells
    // a refilled overlay from a new one.
    std::shared_ptr<EscortAccPanel> panel() {
        return std::dynamic_pointer_cast<EscortAccPanel>(ctrl.escortAccUi.toObject<engine::Node>());
    }
    // Needs row i to exist already, since at() throws for a missing key, and to contain a label
    // named "name".
    engine::Color4B nameColour(int64_t i) {
        const auto unit = panel()->getUnits().at(i);
        return std::dynamic_pointer_cast<engine::Label>(findIn(unit, "name"))->getTextColor();
    }
    // Whether a label under the exit button shows the text.
    static bool buttonSays(EscortAccPanel& acc, const std::string& text) {
        // A std::function, because the lambda calls itself. Visibility is tested on the matching
        // label alone, so a visible label under a hidden parent still counts.
        std::function<bool(const engine::NodePtr&)> has = [&](const engine::NodePtr& n) {
            const auto* label = dynamic_cast<const engine::Label*>(n.get());
            if (label && label->isVisible() && label->getString() == text) return true;
            for (const auto& c : n->getChildren())
                if (has(c)) return true;
            return false;
        };
        return has(acc.exitButton()->getRoot()->shared_from_this());
    }
    // Gives the places of the selected rows, so a test sees a missing selection or a double one as
    // well as a wrong one.
    std::vector<int64_t> selectedRows() {
        std::vector<int64_t> out;
        for (const auto& [i, unit] : panel()->getUnits())
            if (unit->isSelected()) out.push_back(i);
        return out;
    }
};

TEST_F(EscortAccTest, TheListScrollsTheOwnRowIntoViewAndMarksIt) {
    // Twelve rows are 1161 high in a 312 view, leaving 849 to scroll. The expected offsets for a
    // listed player fit 849 / 9 * max(0, 10 - own), negated: own 5 gives about -471.67, own 1
    // gives -849 (the top) and own 11 gives 0 (the bottom). Three rows fit the view, so nothing
    // scrolls.
    const struct {
        int n, own;
        double height, y;
    } cases[] = {{12, 5, 1161, -(1161.0 - 312) / 9 * 5},
                 {3, 2, 312, 0},
                 {12, 11, 1161, 0},
                 {12, 1, 1161, -(1161.0 - 312) / 9 * 9},
                 {12, 0, 1161, 312 - 1161.0}};  // absent: the top, no row marked
    for (const auto& c : cases) {
        // The cases run on without closing the overlay, so each one after the first must also
        // replace the rows, scroll and mark left by the case before it.
        play(result(c.n, c.own));
        // Leaves time for the rows, which come one a frame, before they are counted.
        advance(0.5);
        auto acc = panel();
        ASSERT_TRUE(acc);
        EXPECT_DOUBLE_EQ(acc->list()->getInnerContainerSize().height, c.height) << c.n << c.own;
        EXPECT_DOUBLE_EQ(acc->list()->getInnerContainerPosition().y, c.y) << c.n << c.own;
        ASSERT_EQ(acc->getUnits().size(), static_cast<size_t>(c.n));
        EXPECT_EQ(acc->ownPlace(), c.own);
        for (int i = 1; i <= c.n; ++i)
            EXPECT_EQ(nameColour(i), i == c.own ? kGreen : kLightBlue) << c.n << " " << i;
        EXPECT_EQ(selectedRows(), c.own ? std::vector<int64_t>{c.own} : std::vector<int64_t>{});
    }
}

// Every row stands whole inside the list, its rank number and name included; a finger dragging
// the list to its end brings the last row wholly into view and a tap selects it.
TEST_F(EscortAccTest, RowsStandInsideTheListDownToTheLastOne) {
    // With own 0 no row is marked at the start, so the selection at the end can come only from the
    // tap.
    play(result(12, 0));
    advance(0.5);
    auto acc = panel();
    ASSERT_TRUE(acc);
    ASSERT_EQ(acc->getUnits().size(), 12u);
    engine::ScrollView& list = *acc->list();
    // Boxes are taken in screen space, so nodes with different parents can be compared directly.
    const engine::Rect view = testing_support::screenBox(list);
    const engine::Rect content = testing_support::screenBox(*list.getInnerContainer());
    for (const auto& [i, unit] : acc->getUnits()) {
        SCOPED_TRACE(i);
        const engine::Rect box = testing_support::screenBox(*unit);
        // Vertically a row need only lie within the scrolled content, as rows further down start
        // outside the view; the horizontal checks use the view itself, with half a unit of
        // tolerance.
        EXPECT_TRUE(testing_support::inside(box, content));
        EXPECT_GE(box.getMinX(), view.getMinX() - 0.5);
        EXPECT_LE(box.getMaxX(), view.getMaxX() + 0.5);
        for (const char* part : {"rank_no", "name"}) {
            EXPECT_TRUE(
                testing_support::inside(testing_support::screenBox(*findIn(unit, part)), box))
                << part;
        }
    }
    // The drag has to come before the tap, which hits row 12 only once that row is on screen.
    testing_support::dragCellsToEnd(list, {0, 60});
    const auto& last = acc->getUnits().at(12);
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*last), view));
    engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*last));
    EXPECT_EQ(selectedRows(), std::vector<int64_t>{12});
}

// The same record again keeps the ranking where the player dragged it, the row tapped and a
// finger on a row: its lift selects that row.
TEST_F(EscortAccTest, TheSameRecordAgainKeepsTheScrollTheSelectionAndTheFingerOnARow) {
    play(result(12, 2));
    advance(0.5);
    auto acc = panel();
    ASSERT_TRUE(acc);
    engine::ScrollView& list = *acc->list();
    // The record marks row 2 and scrolls to suit it. Dragging to the end and tapping row 12
    // changes both, so a refill that started afresh would show.
    testing_support::dragCellsToEnd(list, {0, 60});
    engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*acc->getUnits().at(12)));
    ASSERT_EQ(selectedRows(), std::vector<int64_t>{12});
    const engine::Vec2 offset = list.getInnerContainerPosition();
    const auto pressed = acc->getUnits().at(11);
    const engine::Vec2 at = testing_support::centreOf(*pressed);
    auto& touches = engine::EventDispatcher::getInstance();
    // The finger goes down before the record is repeated and lifts after it, at the same point. If
    // the rows were rebuilt in between, the touch would lose its row and 11 would not be selected.
    touches.touchBegan(1, at);
    play(result(12, 2));
    advance(0.1);
    touches.touchEnded(1, at);
    EXPECT_EQ(panel(), acc);
    EXPECT_EQ(list.getInnerContainerPosition(), offset) << "the ranking stays where dragged";
    EXPECT_EQ(acc->getUnits().at(11), pressed) << "the row pressed is the one shown";
    EXPECT_EQ(selectedRows(), std::vector<int64_t>{11}) << "the lift selects the row pressed";
}

TEST_F(EscortAccTest, ScoreRewardAndEmptyTexts) {
    play(result(3, 1, 5, 321));
    auto acc = panel();
    ASSERT_TRUE(acc);
    EXPECT_EQ(textOf(acc, "score"), "321");
    EXPECT_EQ(acc->visibleAwardCells(), 4u);
    EXPECT_FALSE(findIn(acc, "no_award"));
    EXPECT_FALSE(findIn(acc, "no_rank"));
    // Rank 0 with an empty list brings up both empty texts on the overlay that has just shown
    // rewards and rows.
    play(R"([{"send": 19804, "fields": {"floor": 1, "hp": 0, "hp_max": 500, "score": 10,
               "rank": 0, "rank_list": []}}])");
    EXPECT_EQ(panel(), acc) << "a later settlement refills the same overlay";
    EXPECT_EQ(acc->visibleAwardCells(), 0u);
    EXPECT_EQ(textOf(acc, "no_award"), "暂无奖励，请再接再厉~");
    EXPECT_EQ(textOf(acc, "no_rank"), "暂无排行数据");
    EXPECT_TRUE(acc->getUnits().empty());
}

// The header bar over the list is 430 x 34 and the line near the bottom 804 x 1, whatever
// their pictures measure.
TEST_F(EscortAccTest, TheHeaderBarAndTheLineTakeTheirSizes) {
    play(result(3, 1));
    auto acc = panel();
    ASSERT_TRUE(acc);
    for (const auto& [name, w, h] :
         {std::tuple{"header_bar", 430.0, 34.0}, {"bottom_line", 804.0, 1.0}}) {
        SCOPED_TRACE(name);
        const auto node = findIn(acc, name);
        ASSERT_TRUE(node);
        EXPECT_DOUBLE_EQ(node->getContentSize().width, w);
        EXPECT_DOUBLE_EQ(node->getContentSize().height, h);
    }
}

// The second record arrives while the first list is still being built. Its four rows must be the
// final count, both in the unit map and among the list's child nodes, so nothing of the first
// twelve remains.
TEST_F(EscortAccTest, TouchingARowSelectsOnlyItAndASecondRecordStopsPendingRows) {
    play(result(12, 2));
    auto acc = panel();
    ASSERT_TRUE(acc);
    EXPECT_LT(acc->getUnits().size(), 12u) << "rows come one a frame";
    play(result(4, 0));
    advance(0.5);
    ASSERT_EQ(acc->getUnits().size(), 4u) << "the first list's pending rows were not made";
    EXPECT_EQ(acc->list()->getInnerContainer()->getChildrenCount(), 4u);
    acc->touchRankUnit(3);
    EXPECT_EQ(selectedRows(), (std::vector<int64_t>{3}));
    // Selecting row 1 must also clear row 3.
    acc->touchRankUnit(1);
    EXPECT_EQ(selectedRows(), (std::vector<int64_t>{1}));
}

TEST_F(EscortAccTest, AFinishedBattleHoldsItBackAndTheButtonLeavesOnlyInADungeon) {
    // Map 23502 puts the role in a dungeon, which later decides both the button's text and whether
    // leaving sends a request.
    enterMap(23502);
    // The ranking comes while the fight's finish screen stands, and shows once it goes.
    play(server_paths::fightBegins(7, "s1_3"));
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    play(result(3, 1));
    EXPECT_FALSE(panel());
    // 1.1 seconds let the finish screen go, after which the held result is shown without being
    // sent again.
    play(R"([{"wait": 1.1}])");
    auto acc = panel();
    ASSERT_TRUE(acc);
    EXPECT_TRUE(buttonSays(*acc, "退出副本"));
    acc->onExitTouched();
    EXPECT_EQ(requests(13001).size(), 1u);
    EXPECT_FALSE(panel());
    // The local pointer keeps the overlay alive after the controller drops it, so its parent can
    // still be checked.
    EXPECT_FALSE(acc->getParent()) << "taken off the top layer";

    play(result(3, 1));
    acc = panel();
    ASSERT_TRUE(acc);
    // The map changes while the overlay is open, so the button text has to follow the present map
    // and not the one it was opened on.
    enterMap(1001);
    EXPECT_TRUE(buttonSays(*acc, "关闭界面"));
    acc->onExitTouched();
    // The count is still 1 from the first exit, so this one sent no request.
    EXPECT_EQ(requests(13001).size(), 1u) << "outside a dungeon it only closes";
    EXPECT_FALSE(panel());
}

TEST_F(EscortAccTest, RowNamesStayPlainAndOnlyPlainServerIdsNameHeads) {
    const struct {
        const char* srv;
        const char* kept;
    } cases[] = {{"s1_3", "s1_3"}, {"../../x", ""}, {"a/b", ""}, {"", ""}};
    // An id with a path separator comes out empty, as does an empty one, while "s1_3" passes
    // unchanged.
    for (const auto& c : cases) {
        const Value row = game::EscortModel::screenRow(
            record({{"srv_id", Value(c.srv)}, {"career", Value(3)}, {"name", Value("<b>")}}));
        EXPECT_EQ(row["srv_id"].toText(), c.kept) << c.srv;
        // The input key is "career" but the screened row is read under "carrer"; the two spellings
        // are not interchangeable here.
        EXPECT_EQ(row["carrer"].toInt(), 3);
    }
    // The row's server id is one the screening empties, yet the row must still appear with its
    // name.
    play(R"([{"send": 19804, "fields": {"floor": 1, "hp": 0, "hp_max": 500, "score": 10,
               "rank": 1, "rank_list": [)" +
         rankRow(1, 101, "<div fontcolor=#ff0000>假</div>", 9, "../evil") + "]}}]");
    auto acc = panel();
    ASSERT_TRUE(acc);
    EXPECT_EQ(textOf(acc->getUnits().at(1), "name"), "<div fontcolor=#ff0000>假</div>")
        << "a plain label shows the name as typed";
}

}  // namespace
}  // namespace escort_testing
