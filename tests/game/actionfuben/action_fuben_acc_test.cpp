// The mid-autumn settlement: the score, the rank's rewards or the note, the ranking with the
// own row marked and scrolled into view, a server message in its place, a second result, and
// the button inside and outside a dungeon.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "engine/core/event_dispatcher.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/actionfenmo/holiday_fixture.h"
#include "game/actionfuben/action_fuben_acc_panel.h"
#include "game/actionfuben/action_fuben_account_item.h"
#include "game/actionfuben/action_fuben_ctrl.h"
#include "game/dungeon/dungeon_mgr.h"
#include "support/finger.h"
#include "support/shown_tree.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;

// Plays settlement results to the client as server messages and reads the panel that the
// controller then shows. The controller is a singleton, so the tests reach the panel through it
// and never build one themselves.
class FuBenAccTest : public holiday_testing::HolidayTest {
  protected:
    game::ActionFuBenCtrl& fuben = game::ActionFuBenCtrl::getInstance();

    // n rows ranked 1..n, the own team at `own` (0: none), then the rows appear.
    void result(int64_t n, int64_t own, int64_t rank = 2, const std::string& status = "",
                const std::string& firstName = "张三") {
        // The texts go into the JSON unescaped, so status and firstName must hold no double quote
        // or backslash; the markup cases quote their attributes with single quotes for this
        // reason.
        std::string rows;
        // Scores fall as ranks rise, 999 for the first row and 990 for the tenth, so the rows
        // arrive already in ranking order. No row is marked when own is 0, as i starts at 1.
        for (int64_t i = 1; i <= n; ++i)
            rows += std::string(i > 1 ? "," : "") + R"({"rank": )" + std::to_string(i) +
                    R"(, "rid": )" + std::to_string(100 + i) + R"(, "srv_id": "s1_3", "name": ")" +
                    (i == 1 ? firstName : "队长" + std::to_string(i)) +
                    R"(", "lev": 40, "sex": 1, "career": 1, "face_id": 0, "is_team": )" +
                    std::to_string(i == own ? 1 : 0) + R"(, "score": )" + std::to_string(1000 - i) +
                    "}";
        play(R"([{"send": 13091, "fields": {"score": 860, "rank": )" + std::to_string(rank) +
             R"(, "status_msg": ")" + status + R"(", "rank_list": [)" + rows + "]}}]");
        // Rows are made over several frames, and this gives a list of ten time to be complete
        // before a test counts them.
        wait(0.3);
    }
    // Dereferences the controller's pointer, which is null once the panel is closed, so a test
    // that closes it checks fuben.accPanel() instead.
    game::ActionFuBenAccPanel& acc() { return *fuben.accPanel(); }
    // Rows are keyed by rank, starting at 1, and only those made are present. In a long ranking,
    // check rows().count(i) before calling this.
    game::ActionFuBenAccountItem& row(int64_t i) { return *acc().rows().at(i); }
    // The inner container's height above its resting end: 0 shows the last rows and the most
    // negative value shows the first ones.
    double listY() { return acc().list()->getInnerContainer()->getPositionY(); }
    engine::Color4B green() { return {0, 255, 0, 255}; }
};

TEST_F(FuBenAccTest, TwoRowsNeedNoScrollAndTheOwnIsGreenAndSelected) {
    result(2, 2);
    ASSERT_TRUE(fuben.accPanel());
    EXPECT_EQ(acc().getParent(), topLayer().get());
    EXPECT_EQ(acc().scoreNumber()->getString(), "860");
    const auto line = acc().findDescendantByName("bottom_line");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->getContentSize(), (engine::Size{804, 1})) << "the separator near the bottom";
    ASSERT_EQ(acc().rows().size(), 2u);
    EXPECT_DOUBLE_EQ(listY(), 0);
    EXPECT_TRUE(row(2).isSelected());
    EXPECT_FALSE(row(1).isSelected());
    EXPECT_EQ(row(2).nameLabel()->getTextColor(), green());
    EXPECT_NE(row(1).nameLabel()->getTextColor(), green());
    EXPECT_EQ(row(1).nameLabel()->getString(), "张三");
    tapNamed(row(1).shared_from_this(), "row_bg");
    EXPECT_TRUE(row(1).isSelected()) << "a tap moves the highlight";
    EXPECT_FALSE(row(2).isSelected());
    EXPECT_EQ(row(2).nameLabel()->getTextColor(), green()) << "the own row stays green";
}

// The same result again keeps the ranking where the player scrolled it, the row tapped and a
// finger on a row: its lift selects that row.
TEST_F(FuBenAccTest, TheSameResultAgainKeepsTheScrollTheSelectionAndTheFingerOnARow) {
    result(100, 75);
    wait(0.5);
    // Dragging the finger down pulls the first rows into view, far from where row 75 had put the
    // list.
    testing_support::dragToEnd(*acc().list(), {0, -300});
    wait(0.2);
    ASSERT_TRUE(acc().rows().count(1) && acc().rows().count(2));
    tapNamed(row(1).shared_from_this(), "row_bg");
    ASSERT_TRUE(row(1).isSelected());
    const double y = listY();
    // Only the address is kept, to tell after the second result whether row 2 is still the same
    // object.
    const auto* second = &row(2);
    const auto bg = row(2).findDescendantByName("row_bg");
    ASSERT_TRUE(bg);
    const engine::Vec2 at = testing_support::centreOf(*bg);
    auto& touches = engine::EventDispatcher::getInstance();
    // The finger goes down before the repeated result and comes up after it. Were the rows rebuilt
    // in between, the pressed one would be gone and the lift would select nothing.
    touches.touchBegan(1, at);
    result(100, 75);
    touches.touchEnded(1, at);
    EXPECT_DOUBLE_EQ(listY(), y) << "the ranking stays where scrolled";
    ASSERT_TRUE(acc().rows().count(2));
    EXPECT_EQ(&row(2), second) << "the row pressed is the one shown";
    EXPECT_TRUE(row(2).isSelected()) << "the lift selects the row pressed";
    EXPECT_FALSE(row(1).isSelected());
}

// The frame and its title are the common dungeon settlement pictures.
TEST_F(FuBenAccTest, TheFrameWearsTheCommonDungeonSettlementPictures) {
    for (const char* file : {"fb_common/account_bg.png", "fb_common/fb_jiesuan.png"})
        testing_support::writePng(writableDir() / "resource" / file);
    // The lookup cache is emptied after the files are written, so that an earlier miss for these
    // paths is not reused. Both steps must come before the panel is built.
    engine::FileUtils::getInstance().purgeCachedEntries();
    result(2, 2);
    ASSERT_TRUE(fuben.accPanel());
    for (const char* picture : {"fb_common/account_bg", "fb_common/fb_jiesuan"})
        EXPECT_NE(testing_support::shownLinesWith(acc(), picture), "") << picture;
}

TEST_F(FuBenAccTest, TheOwnRowIsScrolledNearTheTopWhenFarEnoughFromTheEnd) {
    struct Case {
        int64_t own;
        double y;
    };
    // The content is 967 high in a view of 312, so the list travels 655. The cases fit 655 / 7 for
    // each place the own row stands before the eighth: place 5 gives three steps, about -280.7,
    // place 1 gives seven, -655, and place 8 none. Place 10 would go past the end and rests at 0.
    for (const Case& c :
         {Case{5, -(967.0 - 312) / 7 * 3}, Case{8, 0}, Case{10, 0}, Case{1, -655}}) {
        // Only the own mark moves from case to case, and that is enough for the list to be
        // positioned anew, unlike a result identical to the one shown.
        result(10, c.own);
        EXPECT_NEAR(listY(), c.y, 1e-9) << c.own;
        EXPECT_EQ(acc().rows().size(), 10u) << "a second result draws a fresh list";
        EXPECT_TRUE(row(c.own).isSelected());
    }
}

TEST_F(FuBenAccTest, RowsAppearOneAFrameApart) {
    // Sent directly because result() waits 0.3 seconds, by which time all three rows would be
    // there.
    play(R"([{"send": 13091, "fields": {"score": 1, "rank": 1, "status_msg": "", "rank_list": [
        {"rank": 1, "rid": 1, "srv_id": "s1_3", "name": "a", "is_team": 1, "score": 3},
        {"rank": 2, "rid": 2, "srv_id": "s1_3", "name": "b", "is_team": 0, "score": 2},
        {"rank": 3, "rid": 3, "srv_id": "s1_3", "name": "c", "is_team": 0, "score": 1}]}}])");
    EXPECT_LT(acc().rows().size(), 3u) << "not all at once";
    wait(0.1);
    EXPECT_EQ(acc().rows().size(), 3u);
}

TEST_F(FuBenAccTest, WithoutTheOwnMarkNoRowIsMarked) {
    result(10, 0);
    // The top rest position is the view's height less the content's, -655, the same place an own
    // row ranked first gets.
    EXPECT_DOUBLE_EQ(listY(), 312.0 - 967) << "rests at its top, as the other settlements do";
    for (int64_t i = 1; i <= 10; ++i) {
        EXPECT_FALSE(row(i).isSelected()) << i;
        EXPECT_NE(row(i).nameLabel()->getTextColor(), green()) << i;
    }
}

// A long ranking keeps every team: the own row deep in it is made and selected where the list
// rests, and the rows made are those near the part shown, more as the player scrolls.
TEST_F(FuBenAccTest, AnOwnRowDeepInALongRankingIsShownSelectedAndEveryRowReached) {
    result(100, 75);
    wait(0.5);
    ASSERT_TRUE(acc().rows().count(75)) << "the own row is made where the list rests";
    EXPECT_TRUE(row(75).isSelected());
    EXPECT_EQ(row(75).nameLabel()->getTextColor(), green());
    // Ten rows take 967, so the view of 312 shows little more than three; 20 leaves room for rows
    // made ahead on both sides but not for the whole 100.
    EXPECT_LE(acc().rows().size(), 20u) << "a few screens of rows";
    EXPECT_FALSE(acc().rows().count(1));

    testing_support::dragToEnd(*acc().list(), {0, -300});
    wait(0.2);
    ASSERT_TRUE(acc().rows().count(1)) << "the first place, reached by scrolling";
    EXPECT_EQ(row(1).nameLabel()->getString(), "张三");
    EXPECT_FALSE(row(1).isSelected());
    EXPECT_LE(acc().rows().size(), 20u);
    // Moves the highlight off the own row before the list travels. Row 1 is then dropped and made
    // again, so the selection has to outlive the row object that was tapped.
    tapNamed(row(1).shared_from_this(), "row_bg");
    testing_support::dragToEnd(*acc().list(), {0, 300});
    wait(0.2);
    ASSERT_TRUE(acc().rows().count(100)) << "the last place";
    EXPECT_EQ(row(100).nameLabel()->getString(), "队长100");
    EXPECT_FALSE(acc().rows().count(1)) << "the top's rows went";
    EXPECT_FALSE(row(100).isSelected());
    // Small drags that stop once row 75 exists are needed here: it lies 25 places from the end,
    // and dragging to either end would drop it again.
    testing_support::dragUntil(*acc().list(), {0, -100},
                               [&] { return acc().rows().count(75) != 0; });
    wait(0.2);
    ASSERT_TRUE(acc().rows().count(75));
    EXPECT_FALSE(row(75).isSelected()) << "the highlight stays on the row tapped";
    EXPECT_EQ(row(75).nameLabel()->getTextColor(), green()) << "the own row stays green";
    testing_support::dragToEnd(*acc().list(), {0, -300});
    wait(0.2);
    EXPECT_TRUE(row(1).isSelected());
}

TEST_F(FuBenAccTest, TheFirstThreeShowMedalsAndTheOthersNumbers) {
    result(4, 4);
    for (int64_t i = 1; i <= 3; ++i) {
        EXPECT_TRUE(row(i).medal()) << i;
        EXPECT_FALSE(row(i).rankNumber()) << i;
    }
    ASSERT_TRUE(row(4).rankNumber());
    EXPECT_EQ(row(4).rankNumber()->getString(), "4");
    EXPECT_FALSE(row(4).medal());
}

// The rank field alone decides between rewards and note. The own row stays at place 2 throughout,
// while rank goes from 3 to 11 and 0.
TEST_F(FuBenAccTest, TheRankRewardsOrTheNote) {
    result(2, 2, 3);
    EXPECT_TRUE(acc().rewardLabel()->isVisible());
    EXPECT_FALSE(acc().noRewardNote()->isVisible());
    ASSERT_EQ(acc().awards().size(), 2u) << "the third record's two items";
    for (int64_t rank : {11, 0}) {
        result(2, 2, rank);
        EXPECT_FALSE(acc().rewardLabel()->isVisible()) << rank;
        EXPECT_TRUE(acc().noRewardNote()->isVisible()) << rank;
    }
}

TEST_F(FuBenAccTest, AServerMessageReplacesTheRankingAndBrokenMarkupStaysReadable) {
    struct Case {
        std::string status, shown;
    };
    // Balanced tags and a self-closing img pass through as markup. An unclosed div, a mismatched
    // closing tag or a lone < or > makes the whole text be escaped, so the player reads it as it
    // was sent.
    for (const Case& c : {Case{"<div fontcolor=#ff0000>本次未上榜</div>",
                               "<div fontcolor=#ff0000>本次未上榜</div>"},
                          Case{"<div fontcolor=#ff0000>本次未上榜",
                               common::escapeRichText("<div fontcolor=#ff0000>本次未上榜")},
                          Case{"少于3队a<b", common::escapeRichText("少于3队a<b")},
                          Case{"<div>a</span>", common::escapeRichText("<div>a</span>")},
                          Case{"x>y", common::escapeRichText("x>y")},
                          Case{"<img src='a.png'/>好", "<img src='a.png'/>好"}}) {
        result(3, 1, 2, c.status);
        EXPECT_TRUE(acc().message()->isVisible());
        EXPECT_FALSE(acc().list()->isVisible());
        EXPECT_EQ(acc().message()->getString(), game::statusMessageMarkup(c.status));
        // The label is compared with the function's own output above, so this line is what pins
        // that output. Position 0 means the expected text must come first, while something may
        // follow it.
        EXPECT_EQ(game::statusMessageMarkup(c.status).find(c.shown), 0u) << c.status;
    }
    // An empty status brings the ranking back in the same panel, so the message must not stay from
    // the case before.
    result(3, 1);
    EXPECT_FALSE(acc().message()->isVisible());
    EXPECT_TRUE(acc().list()->isVisible());
}

TEST_F(FuBenAccTest, ANameIsShownAsTypedInItsPlainLabel) {
    result(2, 2, 2, "", "<b>坏</b>");
    EXPECT_EQ(row(1).nameLabel()->getString(), "<b>坏</b>");
}

TEST_F(FuBenAccTest, TheButtonLeavesADungeonAndAlwaysCloses) {
    result(2, 2);
    tap(acc().button()->getRoot());
    EXPECT_FALSE(fuben.accPanel());
    EXPECT_EQ(requests(13001).size(), 0u) << "outside any dungeon: only closed";
    game::DungeonMgr::getInstance().enter(80020);
    enterMap(5101);
    result(2, 2);
    // Entering the map again must leave the open settlement in place, as its button is read and
    // tapped right after.
    enterMap(5101);
    EXPECT_EQ(acc().button()->getLabel()->getString(), "退出副本");
    tap(acc().button()->getRoot());
    // requests() counts everything received so far. The first tap sent none, so the one found here
    // comes from this tap.
    EXPECT_EQ(requests(13001).size(), 1u);
    EXPECT_FALSE(fuben.accPanel());
    fuben.openAccPanel(false);  // none shown: nothing
}

}  // namespace
