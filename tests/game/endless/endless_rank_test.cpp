/*
 * Checks the friends ranking of the lobby and the panel that previews the reward bands, both of
 * which build their rows over time. A ranking answer is stored, the page adds its rows one by one
 * up to seven, and reaching the bottom lets the rest of the stored list follow. The preview adds
 * its bands in pages of five, a page more each time its list is dragged to the bottom. The tests
 * move time forward by hand, so the order of playing data, opening and advancing decides which
 * rows stand.
 */
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/auto_scroll_view.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/scroll_view.h"
#include "game/endless/endless_fixture.h"
#include "game/endless/view/endless_main_panel.h"
#include "game/endless/view/endless_partner_rank.h"
#include "game/endless/view/endless_preview_panel.h"
#include "services/view_manager.h"
#include "support/config_fixture.h"
#include "support/finger.h"
#include "support/screen_box.h"
#include "support/list_rows.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace endless_testing {
namespace {

using engine::Value;
using game::EndlessPartnerRank;

// page() opens the window at its first call and keeps the page, so the place of that call matters:
// a list played before it is already stored when the page is built, one played later reaches an
// open page. The kept pointer is not renewed, so it does not suit a test that closes and reopens
// the window.
class EndlessRankTest : public EndlessTest {
  protected:
    // The rank page as the player meets it: the left half of the trial's window.
    std::shared_ptr<EndlessPartnerRank> page() {
        if (!page_) {
            endless().openMainPanel(true);
            page_ = endless().mainPanel()->content()->rankPage();
        }
        return page_;
    }
    // Row i has mode i % 3 + 1 and wave 90 − i: row 1 is mode 2 at wave 89, row 3 is mode 1 at
    // wave 87. Its first value, 100 − i, runs against the place, so a number taken from it would
    // show up as wrong. The player's own id is 7; ownAt 0 marks no row, as i starts at 1.
    void friends(int count, int ownAt = 0) {
        std::string rows;
        for (int i = 1; i <= count; ++i)
            rows += (i > 1 ? ", " : "") + rankRow(100 - i, i == ownAt ? 7 : 100 + i,
                                                  "友" + std::to_string(i), i % 3 + 1, 90 - i);
        play(R"([{"send": 13075, "fields": {"type": 0, "rank_list": [)" + rows + "]}}]");
    }
    // Counts the rows made so far and not the entries stored. It goes through page(), so it opens
    // the window if nothing has done so yet.
    size_t shown() { return page()->shownRows().size(); }
    std::shared_ptr<EndlessPartnerRank> page_;
};

TEST_F(EndlessRankTest, TheFriendsTabAsksTheFirstSliceAndShowsItsAnswerARowAtATime) {
    page();
    ASSERT_EQ(requests(13075).size(), 1u) << "the tab is selected at once";
    EXPECT_EQ(requests(13075)[0]["start_rank"].toInt(), 1);
    EXPECT_EQ(requests(13075)[0]["end_rank"].toInt(), 6);
    friends(6);
    // Right after an update there is no row. One stands after 0.1 s and all six after 0.6 s, about
    // one each tenth of a second; then the adding has to stop, which isRunning() tells.
    page()->onDataUpdate();
    EXPECT_EQ(shown(), 0u);
    advance(0.1);
    EXPECT_EQ(shown(), 1u);
    advance(0.5);
    EXPECT_EQ(shown(), 6u);
    EXPECT_FALSE(page()->isRunning());
}

TEST_F(EndlessRankTest, EightRowsShowSevenAndTheEighthOnlyAfterScrollingToTheBottom) {
    friends(8);
    page();
    EXPECT_EQ(requests(13075).size(), 0u) << "a stored list is shown, not asked";
    // At a tenth of a second a row, 1.5 s would be enough for all eight, so stopping at seven is a
    // limit and not a lack of time.
    advance(1.5);
    EXPECT_EQ(shown(), 7u);
    page()->onScrollToBottom();
    advance(0.1);
    EXPECT_EQ(shown(), 8u);
    // The second arrival at the bottom finds the stored list used up: it must neither add a row
    // nor send a request.
    page()->onScrollToBottom();
    advance(0.5);
    EXPECT_EQ(shown(), 8u);
    EXPECT_EQ(requests(13075).size(), 0u) << "no further slice is asked";
}

TEST_F(EndlessRankTest, ANewListReplacesTheRowsStillBeingAdded) {
    friends(6);
    page();
    // At this moment two of six rows stand and the rest are still due, which is the state the new
    // list has to interrupt.
    advance(0.25);
    ASSERT_EQ(shown(), 2u);
    std::string rows = rankRow(1, 50, "新一", 1, 70) + ", " + rankRow(2, 51, "新二", 1, 60);
    play(R"([{"send": 13075, "fields": {"type": 0, "rank_list": [)" + rows + "]}}]");
    page()->onDataUpdate();
    EXPECT_EQ(shown(), 0u);
    // A second is long enough for the four rows still due from the first list to appear if their
    // adding had not been stopped.
    advance(1);
    ASSERT_EQ(shown(), 2u) << "rows of the first list stopped";
    EXPECT_EQ(textOf(page()->shownRows()[0], "name"), "新一");
    EXPECT_EQ(page()->shownRows()[0]->getNo(), 1) << "the new list starts from place 1";
}

TEST_F(EndlessRankTest, RowsAreNumberedByPlaceWithMedalsAndTheOwnRowIsGreen) {
    friends(5, 4);
    page();
    advance(1);
    const auto& rows = page()->shownRows();
    ASSERT_EQ(rows.size(), 5u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto medal = findIn(rows[i], "medal");
        const auto number = findIn(rows[i], "rank_no");
        const bool medalled = i < 3;
        // Medal and number exclude each other: the first three places show the medal, later ones
        // the number. A later row may have no medal node, hence the null check before isVisible().
        EXPECT_EQ(medal && medal->isVisible(), medalled) << i;
        EXPECT_EQ(number->isVisible(), !medalled) << i;
        if (!medalled) {
            EXPECT_EQ(textOf(rows[i], "rank_no"), std::to_string(i + 1));
        }
        const auto name = std::dynamic_pointer_cast<base::SizedLabel>(findIn(rows[i], "name"));
        EXPECT_EQ(name->getTextColor(),
                  i == 3 ? engine::Color4B(0, 255, 0, 255) : engine::Color4B(162, 223, 254, 255))
            << i;
    }
    // Mode 2 puts 困难 before the wave, mode 3 puts 地狱 and mode 1 nothing. Row 1 has mode 1 % 3 + 1
    // = 2 and wave 90 − 1 = 89.
    EXPECT_EQ(textOf(rows[0], "wave"), "困难89波");
    EXPECT_EQ(textOf(rows[1], "wave"), "地狱88波");
    EXPECT_EQ(textOf(rows[2], "wave"), "87波");

    // The argument is a place counted from 1, so 2 selects rows[1].
    page()->onTouchUnit(2);
    EXPECT_TRUE(rows[1]->isSelected());
    EXPECT_FALSE(rows[0]->isSelected());
}

// Every row stands whole inside the list, number and name included; dragging the list to its
// end by finger shows the rows past the first batch, the last wholly in view, and a tap on it
// selects it.
TEST_F(EndlessRankTest, RowsStandInsideTheListAndTheLastIsReachedByFinger) {
    friends(9);
    page();
    advance(1.5);
    ASSERT_EQ(shown(), 7u);
    engine::ScrollView& list = *page()->list();
    // Two boxes are needed. The content must hold each row whole, while the view limits rows only
    // sideways, because a row above or below the view is merely scrolled away.
    const auto check =
        [&list](const std::vector<std::shared_ptr<game::EndlessPartnerRankUnit>>& rows) {
            const engine::Rect view = testing_support::screenBox(list);
            const engine::Rect content = testing_support::screenBox(*list.getInnerContainer());
            for (size_t i = 0; i < rows.size(); ++i) {
                SCOPED_TRACE(i);
                const engine::Rect box = testing_support::screenBox(*rows[i]);
                EXPECT_TRUE(testing_support::inside(box, content)) << "off the list's content";
                EXPECT_GE(box.getMinX(), view.getMinX() - 0.5);
                EXPECT_LE(box.getMaxX(), view.getMaxX() + 0.5);
                for (const char* part : {"rank_no", "name", "wave"}) {
                    EXPECT_TRUE(testing_support::inside(
                        testing_support::screenBox(*findIn(rows[i], part)), box))
                        << part;
                }
            }
            if (!rows.empty()) {
                // y grows upward, so getMaxY() is the top edge of both boxes.
                EXPECT_NEAR(testing_support::screenBox(*rows[0]).getMaxY(), content.getMaxY(), 0.5)
                    << "the first row hangs from the top of the content";
            }
        };
    check(page()->shownRows());
    // Reaching the bottom starts further rows, which need time to appear, so a second passes after
    // each drag. Three drags are the limit; the check below reports a list that is still short.
    for (int i = 0; i < 3 && shown() < 9; ++i) {
        testing_support::dragCellsToEnd(list, {0, 60});
        advance(1);
    }
    ASSERT_EQ(shown(), 9u);
    // The added rows made the content longer, so its end has moved and the list is dragged again
    // before the last row is measured.
    testing_support::dragCellsToEnd(list, {0, 60});
    check(page()->shownRows());
    const auto last = page()->shownRows().back();
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*last),
                                        testing_support::screenBox(list)));
    engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*last));
    EXPECT_TRUE(last->isSelected());
}

TEST_F(EndlessRankTest, AnEmptyListShowsTheEmptyPictureOnce) {
    play(R"([{"send": 13075, "fields": {"type": 0, "rank_list": []}}])");
    page();
    page()->onDataUpdate();
    EXPECT_TRUE(findIn(page(), "empty_list"));
    // A single entry is enough to take the picture away, so an update has to remove it as well as
    // make it.
    friends(1);
    page()->onDataUpdate();
    EXPECT_FALSE(findIn(page(), "empty_list"));
}

TEST_F(EndlessRankTest, ThePreviewListsEveryBandAndBuildsOncePerOpening) {
    // The highlight's picture is smaller than the row it covers.
    testing_support::writePng(writableDir() / "resource" / "common" / "common_1030.png", 8, 8);
    // Forgets earlier file lookups, so that the picture just written is found.
    engine::FileUtils::getInstance().purgeCachedEntries();
    auto& ctrl = endless();
    ctrl.openPreviewPanel(true);
    ctrl.openPreviewPanel(true);
    ASSERT_TRUE(ctrl.previewPanel());
    // The reference follows the panel's own collection, which grows from 5 to 10 and then 11. Its
    // keys are places counted from 1, and it must not be used once the panel has closed.
    const auto& units = ctrl.previewPanel()->getUnits();
    ASSERT_EQ(units.size(), 5u) << "the first page, built once";
    // The units exist at once but are filled later, so time has to pass before labels and cells
    // are read.
    advance(0.3);
    EXPECT_TRUE(units.at(5)->isFilled()) << "the delayed first page is filled by now";
    EXPECT_EQ(textOf(units.at(1), "rank_label"), "第1-3名");
    EXPECT_EQ(units.at(1)->cellCount(), 2u);
    // The bands are the common paged list: a page more, a row at a time, each time the
    // player drags the list to its bottom, and nothing from a pull at its top.
    const auto list = std::dynamic_pointer_cast<game::AutoScrollView>(
        findIn(ctrl.previewPanel()->getWindow(), "preview_list"));
    ASSERT_TRUE(list) << "the bands lie in the common paged list";
    testing_support::dragFrom(*units.at(3), {0, 120});
    advance(0.6);
    EXPECT_EQ(units.size(), 10u);
    testing_support::dragCellsToEnd(*list, {0, 120});
    advance(0.3);
    EXPECT_EQ(units.size(), 11u) << "the last page holds the one band left";
    // Each band drawn from the list's left edge inside its content, the last one in the view.
    EXPECT_EQ(testing_support::rowsOutOfPlace(*list), std::vector<std::string>{});
    // Looks only at the height of the row's centre, which is the point a tap would hit.
    const auto inView = [&](const engine::Node& row) {
        const engine::Vec2 at = testing_support::centreOf(row);
        const engine::Vec2 low = list->convertToWorldSpace({0, 0});
        const engine::Size size = list->getContentSize();
        return at.y > low.y && at.y < low.y + size.height;
    };
    // The list stands at its end after the drag above, so it is pulled back in steps of 60 until
    // band 7 can be tapped.
    ASSERT_TRUE(
        testing_support::dragCellsUntil(*list, {0, -60}, [&] { return inView(*units.at(7)); }));
    tap(units.at(7).get());
    EXPECT_TRUE(units.at(7)->isSelected());
    EXPECT_FALSE(units.at(1)->isSelected());
    const auto highlight =
        std::dynamic_pointer_cast<engine::Scale9Sprite>(findIn(units.at(7), "selected"));
    ASSERT_TRUE(highlight) << "a highlight stretched over the row";
    EXPECT_EQ(highlight->getOriginalSize(), (engine::Size{8, 8}));
    EXPECT_EQ(highlight->getContentSize(), (engine::Size{380, 63}));
    tap(findIn(ctrl.previewPanel()->getWindow(), "close_btn").get());
    EXPECT_FALSE(ctrl.previewPanel()) << "the close button forgets the panel";
}

TEST_F(EndlessRankTest, TheEscortPreviewIsWiderWithATitleOnlyWhereTheTitleExists) {
    Value titles = Value::table();
    // The replaced table knows title 15100 alone, so of the two bands compared below only the
    // first can show one.
    titles.set(15100, testing_support::record({{"res", Value("t15100")}}));
    testing_support::ConfigTest::replaceTable("Title", titles);
    // Made directly and not through the controller, so the test holds the panel itself and can ask
    // for its units after close().
    auto panel = game::EndlessPreviewPanel::New({});
    panel->open();
    panel->showEscort();
    advance(0.3);
    const auto& units = panel->getUnits();
    ASSERT_GE(units.size(), 2u);
    EXPECT_EQ(units.at(1)->getContentSize().width, 510);
    EXPECT_TRUE(findIn(units.at(1), "title")) << "band 1 carries title 15100";
    EXPECT_FALSE(findIn(units.at(2), "title"));
    EXPECT_EQ(units.at(1)->cellCount(), 4u) << "items only";
    // The wider bands drawn from the list's left edge inside its content, the last one in the
    // view once a finger has taken the list to its end.
    const auto list =
        std::dynamic_pointer_cast<game::AutoScrollView>(findIn(panel->getWindow(), "preview_list"));
    ASSERT_TRUE(list);
    EXPECT_EQ(testing_support::rowsOutOfPlace(*list), std::vector<std::string>{});
    panel->close();
    EXPECT_TRUE(panel->getUnits().empty());
}

}  // namespace
}  // namespace endless_testing
