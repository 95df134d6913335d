/*
 * Tests the escort lobby: its window with the ranking list, the player's own summary and the
 * buttons, and the preview of rewards. Opening the window sends two requests, 19802 for the
 * summary and 19807 for the first page of the ranking, and the tests answer them by hand in
 * whatever order the case needs. The own line draws on both answers, so most tests play a page
 * before they look at it. Rows are stored in the model while the window is open and are forgotten
 * when it closes.
 */
#include <gtest/gtest.h>

#include "base/label_sizing.h"
#include "common/richlabel/rich_label.h"
#include "common/scroll_vertical_view.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/image_view.h"
#include "game/dungeon/escort/view/escort_joinui.h"
#include "game/dungeon/escort/view/escort_main_panel.h"
#include "game/dungeon/escort/view/escort_rank_unit.h"
#include "game/endless/view/endless_preview_panel.h"
#include "game/escort/escort_fixture.h"
#include "support/finger.h"
#include "support/list_rows.h"
#include "support/screen_box.h"
#include "support/skeleton_files.h"

namespace escort_testing {
namespace {

using engine::Value;
using game::EscortJoinUI;
using game::EscortRankUnit;

class EscortLobbyTest : public EscortTest {
  protected:
    // Gives the window's content, or null if the window or its content is not there, so callers
    // assert on it before use.
    std::shared_ptr<EscortJoinUI> open() {
        escort().openMainUI(true);
        auto panel = escort().mainPanel();
        return panel ? panel->content() : nullptr;
    }
    // Only the rank varies; the score of 300 belongs to the summary and is independent of the
    // scores in the ranking rows.
    void summary(int64_t rank) {
        play(R"([{"send": 19802, "fields": {"code": 1, "msg": "", "score": 300, "rank": )" +
             std::to_string(rank) + "}}]");
    }
    // Plays the rows from..to as one page. With page(6, 10) the roles are 106 to 110 and the
    // scores 494 down to 490; own marks the rank held by role 7, and 0 marks none.
    void page(int from, int to, int own = 0) {
        std::string out;
        for (int i = from; i <= to; ++i)
            out += (i > from ? ", " : "") +
                   rankRow(i, i == own ? 7 : 100 + i, "玩" + std::to_string(i), 500 - i);
        play(R"([{"send": 19807, "fields": {"ord": )" + std::to_string(from) +
             R"(, "len": 5, "rank_list": [)" + out + "]}}]");
    }
    // Rows count from 1. The result is null when the list has no such row or has not built it yet,
    // which is why callers let time pass and assert first.
    EscortRankUnit* unit(EscortJoinUI& ui, int64_t n) {
        return dynamic_cast<EscortRankUnit*>(ui.list()->getUnit(n));
    }
    std::string label(EscortJoinUI& ui, const std::string& name) {
        return textOf(ui.shared_from_this(), name);
    }
};

// The own line fills in three stages: nothing on the summary alone, then rank and reward once the
// first page came, then name and score once the row of that rank is loaded.
TEST_F(EscortLobbyTest, OpeningAsksTheSummaryAndTheFirstPageAndFillsTheOwnLineOnceBothCame) {
    auto ui = open();
    ASSERT_TRUE(ui);
    ASSERT_EQ(requests(19802).size(), 1u);
    ASSERT_EQ(requests(19807).size(), 1u);
    EXPECT_EQ(requests(19807)[0]["ord"].toInt(), 1);
    EXPECT_EQ(requests(19807)[0]["len"].toInt(), 5);
    summary(7);
    EXPECT_EQ(label(*ui, "rank"), "") << "the ranking has not come yet";
    page(1, 5);
    EXPECT_EQ(label(*ui, "rank"), "7");
    EXPECT_EQ(label(*ui, "my_rank"), "7");
    // Rank 7 lies in the first band, 1 to 10, which gives four award cells and the title picture.
    EXPECT_EQ(label(*ui, "reward"), "当前奖励：");
    EXPECT_EQ(ui->visibleAwardCells(), 4u);
    EXPECT_NE(findIn(ui, "title"), nullptr) << "the band's title picture";
    EXPECT_EQ(label(*ui, "my_name"), "") << "rank 7 is not loaded yet";
    // The next page starts after the rows held: five are loaded, so rank 6 is asked for.
    ui->onScrollBottom();
    ASSERT_EQ(requests(19807).size(), 2u);
    EXPECT_EQ(requests(19807)[1]["ord"].toInt(), 6);
    page(6, 10);
    // The row is found by its rank and not by its role id: this page was built without an own row,
    // so rank 7 belongs to role 107, and its score is 500 - 7 = 493.
    EXPECT_EQ(label(*ui, "my_name"), "玩7");
    EXPECT_EQ(label(*ui, "my_score"), "493分");
    EXPECT_EQ(ui->totalNum(), 10);
}

// The content stands by its lower left corner at (20, 30) in the 982 x 594 window: its ranking
// on the left and its summary on the right lie inside the window and on the screen.
TEST_F(EscortLobbyTest, TheContentStandsInsideTheWindow) {
    auto ui = open();
    ASSERT_TRUE(ui);
    page(1, 5);
    const engine::Node* window = ui->getParent();
    ASSERT_NE(window, nullptr);
    const engine::Rect frame = testing_support::screenBox(*window);
    const engine::Rect content = testing_support::screenBox(*ui);
    // The offset is compared in screen coordinates, so it holds wherever the window itself stands.
    EXPECT_EQ(content.origin, (engine::Vec2{frame.getMinX() + 20, frame.getMinY() + 30}));
    EXPECT_TRUE(testing_support::inside(content, frame));
    EXPECT_TRUE(testing_support::inside(frame, engine::Rect{0, 0, 1280, 720}));
    ASSERT_TRUE(ui->list());
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*ui->list()), content));
    // These nodes are checked against the window, while the list above must also stay within the
    // content.
    for (const char* name : {"rank", "reward", "preview_btn", "desc"}) {
        SCOPED_TRACE(name);
        const auto node = findIn(ui, name);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*node), frame));
    }
}

// The window's inner background fills its 949 x 508 box.
TEST_F(EscortLobbyTest, TheInnerBackgroundFillsItsBox) {
    // The picture has to exist, and remembered file lookups have to be dropped, before the window
    // opens and loads it. The size check then shows that the background is stretched to its box
    // and does not keep the picture's measure.
    testing_support::writePng(writableDir() / "resource" / "bg" / "bg_55.png");
    engine::FileUtils::getInstance().purgeCachedEntries();
    ASSERT_TRUE(open());
    const auto inner = std::dynamic_pointer_cast<engine::ImageView>(
        findIn(escort().mainPanel()->getRootWnd(), "inner_bg"));
    ASSERT_TRUE(inner);
    EXPECT_NE(inner->getRenderFile().find("bg_55"), std::string::npos);
    EXPECT_DOUBLE_EQ(inner->getContentSize().width, 949);
    EXPECT_DOUBLE_EQ(inner->getContentSize().height, 508);
}

TEST_F(EscortLobbyTest, TheDescriptionIsTheShippedDungeonRow) {
    // The shipped row of dungeon 65000, the one the join button asks for, is put in place before
    // the window is opened.
    useShippedDungeonRow(65000);
    const auto ui = open();
    ASSERT_TRUE(ui);
    const auto desc =
        std::dynamic_pointer_cast<common::RichLabel>(findIn(ui->shared_from_this(), "desc"));
    ASSERT_TRUE(desc);
    // A single word is looked for, so the shipped text may be reworded as long as it still speaks
    // of escorting.
    EXPECT_NE(desc->getString().find("护送"), std::string::npos) << desc->getString();
}

// One window goes through all the cases, so each must also undo the one before: the title shown
// for rank 3 has to vanish at 100, and the four cells of 100 have to be hidden again at 101. Rank
// 0 means not ranked and has its own words, while 101 shows its number but earns nothing.
TEST_F(EscortLobbyTest, RewardsFollowTheRankBands) {
    const struct {
        int64_t rank;
        const char* rankText;
        const char* mine;
        const char* reward;
        size_t cells;
        bool title;
    } cases[] = {{0, "暂未上榜", "无", "当前奖励：暂无奖励，请再接再厉~", 0, false},
                 {3, "3", "3", "当前奖励：", 4, true},
                 {100, "100", "100", "当前奖励：", 4, false},
                 {101, "101", "101", "当前奖励：暂无奖励，请再接再厉~", 0, false}};
    auto ui = open();
    ASSERT_TRUE(ui);
    // The ranking has to be there first, since a summary alone leaves the texts blank.
    page(1, 5);
    for (const auto& c : cases) {
        summary(c.rank);
        EXPECT_EQ(label(*ui, "rank"), c.rankText) << c.rank;
        EXPECT_EQ(label(*ui, "my_rank"), c.mine) << c.rank;
        EXPECT_EQ(label(*ui, "reward"), c.reward) << c.rank;
        EXPECT_EQ(ui->visibleAwardCells(), c.cells) << c.rank;
        EXPECT_EQ(findIn(ui, "title") != nullptr, c.title) << c.rank;
    }
}

TEST_F(EscortLobbyTest, RowsShowRankMarksColoursAndTheOwnRowInGreen) {
    auto ui = open();
    ASSERT_TRUE(ui);
    // The own role is put at rank 2 so that two rules meet: the row keeps its medal, but green
    // wins over the colour of its rank.
    page(1, 5, 2);
    // Gives the list time to build its rows before they are fetched.
    advance(0.5);
    const struct {
        int64_t n;
        bool medal;
        engine::Color4B colour;
    } cases[] = {{1, true, {255, 240, 0, 255}},
                 {2, true, {0, 255, 0, 255}},  // the own row
                 {3, true, {255, 198, 2, 255}},
                 {4, false, {255, 255, 255, 255}}};
    for (const auto& c : cases) {
        EscortRankUnit* row = unit(*ui, c.n);
        ASSERT_TRUE(row) << c.n;
        const auto self = row->shared_from_this();
        const auto medal = findIn(self, "medal");
        // Passes for rank 4 whether the row has no medal node or a hidden one.
        EXPECT_EQ(medal && medal->isVisible(), c.medal) << c.n;
        const auto name = std::dynamic_pointer_cast<engine::Label>(findIn(self, "name"));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->getTextColor(), c.colour) << c.n;
    }
    EXPECT_EQ(textOf(unit(*ui, 4)->shared_from_this(), "no"), "4");
    EXPECT_EQ(textOf(unit(*ui, 4)->shared_from_this(), "score"), "496分");
    // Each row drawn from the list's left edge inside its content, the last one in the view once
    // a finger has taken the list to its end.
    EXPECT_EQ(testing_support::rowsOutOfPlace(*ui->list()), std::vector<std::string>{});
}

// A touched row is highlighted over its whole box, whatever the highlight picture's own size.
TEST_F(EscortLobbyTest, TheTouchedRowsHighlightCoversTheRow) {
    // At 20 by 10 the picture's size differs from the row's, so a highlight left at its own size
    // would fail the comparison.
    testing_support::writePng(writableDir() / "resource" / "common" / "select_light.png", 20, 10);
    engine::FileUtils::getInstance().purgeCachedEntries();
    auto ui = open();
    ASSERT_TRUE(ui);
    page(1, 5);
    advance(0.5);
    EscortRankUnit* row = unit(*ui, 2);
    ASSERT_TRUE(row);
    tap(row);
    const auto frame = findIn(row->shared_from_this(), "selected");
    ASSERT_TRUE(frame && frame->isVisible());
    const engine::Rect box = testing_support::screenBox(*row);
    const engine::Rect lit = testing_support::screenBox(*frame);
    // The boxes are compared on screen, which takes in position and scale of all parents, with a
    // margin for rounding only.
    EXPECT_NEAR(lit.origin.x, box.origin.x, 1e-6);
    EXPECT_NEAR(lit.origin.y, box.origin.y, 1e-6);
    EXPECT_NEAR(lit.size.width, box.size.width, 1e-6);
    EXPECT_NEAR(lit.size.height, box.size.height, 1e-6);
}

TEST_F(EscortLobbyTest, TheListEndAsksOnePageASecond) {
    auto ui = open();
    ASSERT_TRUE(ui);
    page(1, 5);
    page(6, 10);
    // Lets the second pass in which a further page is refused, so that the swipe's first arrival
    // at the end can ask. The count is taken after it and only the swipe's own requests are
    // measured.
    advance(1);
    const size_t before = requests(19807).size();
    // One long swipe to the end, which the list reaches on several frames: one page asked.
    testing_support::dragFrom(*ui->list(), {0, 1500});
    EXPECT_EQ(requests(19807).size(), before + 1);
    // Ten rows are held, so the page asked starts at 11.
    EXPECT_EQ(requests(19807).back()["ord"].toInt(), 11);
    page(6, 10);  // no new rows
    EXPECT_EQ(ui->totalNum(), 10);
}

// Follows one opening through its buttons, a close and a second opening. The second must start at
// rank 1 and not at 6, because closing has emptied the model.
TEST_F(EscortLobbyTest, ButtonsAndReopeningStartFromTheFirstPage) {
    auto ui = open();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(findIn(ui, "no_rank")->isVisible());
    page(1, 5);
    EXPECT_FALSE(findIn(ui, "no_rank")->isVisible());
    ui->onJoinDung();
    ASSERT_EQ(requests(13000).size(), 1u);
    EXPECT_EQ(requests(13000)[0]["dung_bid"].toInt(), 65000);
    ui->onCreateTeam();
    // The link is recorded as its name followed by its arguments, so the dungeon id 65000 is
    // checked here as it is for the join request.
    EXPECT_EQ(callsOf("TeamCtrl.openView"),
              (std::vector<std::string>{"TeamCtrl.openView 16 65000"}));

    escort().openMainUI(false);
    EXPECT_TRUE(model().getRankList().empty()) << "closing forgets the rows";
    auto again = open();
    ASSERT_TRUE(again);
    EXPECT_NE(again, ui);
    EXPECT_EQ(requests(19807).size(), 2u);
    EXPECT_EQ(requests(19807)[1]["ord"].toInt(), 1);
    EXPECT_EQ(again->totalNum(), 0);
    page(1, 5);
    page(6, 10);
    // Both contents are alive here, since the test still holds the first. Only the new one follows
    // the model to ten rows; the old one stays at the five it had when it was closed.
    EXPECT_EQ(again->totalNum(), 10);
    EXPECT_EQ(ui->totalNum(), 5) << "the closed content is unbound";
}

TEST_F(EscortLobbyTest, ThePreviewListsTheBandsAndIsBuiltAgainAtEachOpening) {
    escort().openPreviewPanel(true);
    const auto first = escort().previewPanel();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isOpen());
    // The units are counted only after a second, which gives the list time to create them.
    advance(1);
    EXPECT_EQ(first->getUnits().size(), 4u) << "every band of DungeonEscortRank";
    escort().openPreviewPanel(false);
    EXPECT_FALSE(escort().previewPanel());
    escort().openPreviewPanel(true);
    // The first panel is still held by the test, so its address cannot be reused and a different
    // pointer proves a new panel.
    EXPECT_NE(escort().previewPanel(), first);
    escort().openPreviewPanel(false);
    escort().openPreviewPanel(false);  // nothing left to close
}

}  // namespace
}  // namespace escort_testing
