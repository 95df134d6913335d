/*
 * Opens the golden cicada's lobby, zone table and reward preview as a player would see them and
 * checks what they draw and how they answer taps and drags. The usual path is to open a screen
 * through the controller, let some frames pass, feed it a server message or an event, and then
 * inspect its nodes by name, position or text. Pictures and table rows that a case depends on are
 * put in place before the screen opens, because it is built from them. Closing a window also takes
 * frames, so cases that reopen one advance the clock in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/common_tips_manager.h"
#include "common/floating_tips.h"
#include "common/richlabel/rich_label.h"
#include "common/scroll_vertical_view.h"
#include "common/tips_help.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/golden_cicada_tables.h"
#include "config/world_table_support.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/ui_loader.h"
#include "game/dungeon/goldencicada/golden_cicada_const.h"
#include "game/dungeon/goldencicada/view/golden_cicada_join_ui.h"
#include "game/dungeon/goldencicada/view/golden_cicada_preview_panel.h"
#include "game/dungeon/goldencicada/view/golden_cicade_main_panel.h"
#include "game/dungeon/goldencicada/view/goldencicada_rank_unit.h"
#include "game/dungeon/goldencicada/view/goldencicada_stage_view.h"
#include "game/goldencicada/cicada_fixture.h"
#include "game/server_list_caps.h"
#include "services/global_event.h"
#include "support/cover_check.h"
#include "support/finger.h"
#include "support/list_rows.h"
#include "support/log_capture.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/shown_tree.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace cicada_testing {
namespace {

using engine::Value;

// The first sized label under the node (a button's title).
std::shared_ptr<base::SizedLabel> firstLabel(const engine::NodePtr& node) {
    // Looks at the node itself, then goes through its children depth first, so the earliest label
    // in child order wins. Null comes back for a null node or a tree without a sized label.
    if (!node) return nullptr;
    if (auto label = std::dynamic_pointer_cast<base::SizedLabel>(node)) return label;
    for (const auto& child : node->getChildren())
        if (auto label = firstLabel(child)) return label;
    return nullptr;
}

// Adds the lobby's tools to the cicada fixture. `page` opens the lobby, `summary` plays it a 19808
// message, and `rankRecord` makes the payload that the cases fire as RANKLIST. The ranking and
// team links are recorded from the start, since opening the lobby already calls one of them.
class CicadaScreensTest : public CicadaTest {
  protected:
    void SetUp() override {
        CicadaTest::SetUp();
        for (const char* link : {"RankCtrl.send_19814", "RankCtrl.send_19815",
                                 "RankCtrl.send_19816", "TeamCtrl.openView"})
            recordLink(link);
    }
    // Opens the main window and gives it six frames before asking for its join page. The returned
    // pointer shares ownership, so a test can still read the page after its window has closed.
    // Null means that the window or the page isn't there, which callers must check.
    std::shared_ptr<game::GoldenCicadaJoinUI> page() {
        cicada().openMainUI(true);
        advance(0.2);
        auto* window = cicada().mainUI();
        return window && window->joinPage() ? std::static_pointer_cast<game::GoldenCicadaJoinUI>(
                                                  window->joinPage()->shared_from_this())
                                            : nullptr;
    }
    // `left` is the day's remaining count, and a `rank` of 0 stands for no place. `leader` and
    // `daily` are pasted in as they are, so both must be the text of a JSON array, "[]" when
    // empty.
    void summary(int64_t left, int64_t rank, const std::string& leader, const std::string& daily) {
        play(R"([{"send": 19808, "fields": {"wave": 4, "score": 900, "my_rank": )" +
             std::to_string(rank) + R"(, "daily_cnt": )" + std::to_string(left) +
             R"(, "leader_rewards": )" + leader + R"(, "daily_rewards": )" + daily + "}}]");
    }
    // Rows of places n down to 1, as the ranking service gathers them.
    static Value rankRecord(int n) {
        // The places run backwards, so `rankRecord(5)` lists 5, 4, 3, 2, 1 and a page that skipped
        // its sorting would show it. Role ids start at 101, clear of the player's own 7, and the
        // names carry markup characters to show whether they are drawn literally.
        Value rows = Value::table();
        for (int i = n; i >= 1; --i)
            rows.append(
                testing_support::record({{"ord", Value(i)},
                                         {"rid", Value(100 + i)},
                                         {"srv_id", Value("s1_3")},
                                         {"name", Value("<b>名" + std::to_string(i) + "</b>")},
                                         {"val", Value(10)},
                                         {"score", Value(3)},
                                         {"role_lev", Value(105)},
                                         {"career", Value(1)},
                                         {"sex", Value(0)}}));
        Value record = Value::table();
        record.set("rank_list", rows);
        return record;
    }
};

TEST_F(CicadaScreensTest, TheLobbyAsksItsDataAndDrawsTheSummary) {
    const auto lobby = page();
    ASSERT_TRUE(lobby);
    drain();
    // Opening the page asks for the summary once and for the zone's ranking once; the texts below
    // are what stands there before an answer to the first.
    EXPECT_EQ(ids(19808).size(), 1u);
    EXPECT_EQ(callsOf("RankCtrl.send_19814"), std::vector<std::string>{"RankCtrl.send_19814 1 5"});
    EXPECT_EQ(textOf(lobby, "count"), "今日可挑战0/0次");
    EXPECT_EQ(textOf(lobby, "wave"), "5");
    EXPECT_EQ(textOf(lobby, "cur_rank"), "暂未上榜");
    EXPECT_FALSE(findIn(lobby, "free_mark")->isVisible());
    EXPECT_EQ(textOf(lobby, "zone"), "太乙金仙");
    for (const char* tab : {"tab_present", "tab_all"}) {
        SCOPED_TRACE(tab);
        const auto title = firstLabel(findIn(lobby, tab));
        ASSERT_TRUE(title);
        // Label scales are kept to two places: 21 shows as 20.9.
        EXPECT_NEAR(title->getConstScale() * base::kConstFontSize, 21, 0.2) << "tab title size";
    }

    // Two leader rewards and three of the day share one strip, which makes the five cells counted
    // below. Six chances left also switch the free mark on.
    summary(6, 12, R"([{"bid": 3, "cnt": 1}, {"bid": 44, "cnt": 2}])",
            R"([{"bid": 3, "cnt": 5}, {"bid": 44, "cnt": 6}, {"bid": 1, "cnt": 7}])");
    EXPECT_EQ(textOf(lobby, "count"), "今日可挑战<div fontcolor=#00ff00>6/6</div>次");
    EXPECT_TRUE(findIn(lobby, "free_mark")->isVisible());
    EXPECT_EQ(testing_support::columnText(*findIn(lobby, "free_mark")), "免消耗")
        << "one character a line";
    EXPECT_EQ(lobby->dailyCells(), 5u);
    {
        // Five fit the screen: one row centred on the band, past its edges, that no drag moves.
        const auto& strip = lobby->dailyRows();
        const auto band = findIn(lobby, "daily_strip");
        ASSERT_TRUE(strip.view() && band);
        const auto shown = strip.shownRows();
        ASSERT_EQ(shown.size(), 5u);
        // Where each cell was placed (its position in the list).
        const auto centre = [](const auto& row) {
            const auto& cell = *row.second->cell->getRoot();
            return cell.getParent()->convertToWorldSpace(cell.getPosition()).x;
        };
        // The middle between the first and the last cell's centre is the middle of the whole row,
        // whatever the pitch.
        EXPECT_NEAR((centre(shown.front()) + centre(shown.back())) / 2,
                    testing_support::centreOf(*band).x, 1e-6);
        // Five cells have four gaps of 94 between them, 376 from the first centre to the last.
        EXPECT_NEAR(centre(shown.back()) - centre(shown.front()), 4 * 94.0, 1e-6);
        const engine::Vec2 before = strip.view()->getInnerContainerPosition();
        // The drag starts on a cell, where a player's finger would land, and its 150 would clearly
        // move a strip that could scroll.
        testing_support::dragFrom(*shown.front().second->cell->getRoot(), {-150, 0});
        EXPECT_EQ(strip.view()->getInnerContainerPosition(), before);
    }
    EXPECT_EQ(textOf(lobby, "cur_rank"), "12");
    EXPECT_EQ(textOf(lobby, "reward_title"), "当前奖励：");
    // With no chances, no rank and no leader rewards the three daily cells remain, while the part
    // for the rank's rewards says so in its title and hides its strip.
    summary(0, 0, "[]", R"([{"bid": 3, "cnt": 5}, {"bid": 44, "cnt": 6}, {"bid": 1, "cnt": 7}])");
    EXPECT_EQ(lobby->dailyCells(), 3u);
    EXPECT_EQ(textOf(lobby, "reward_title"), "当前奖励：暂无");
    EXPECT_FALSE(findIn(lobby, "reward_strip")->isVisible());
}

// Under each of today's rewards its name: an item's in its quality's colour, an asset's in the
// cell's own, also where a cell shows an asset after an item.
TEST_F(CicadaScreensTest, TodaysRewardsNameAnItemInItsQualityColour) {
    const auto lobby = page();
    ASSERT_TRUE(lobby);
    // Copies the names and colours out at the moment of the call, so it has to be called again
    // after each summary.
    const auto names = [&] {
        std::vector<std::pair<std::string, engine::Color4B>> out;
        for (const auto& [pos, row] : lobby->dailyRows().shownRows())
            out.emplace_back(row->cell->name_label->getString(),
                             row->cell->name_label->getTextColor());
        return out;
    };
    const engine::Color4B white = config::ConfigColor::labelColor(302);
    // The item row that the fixture writes for 30001 has quality 4, which is why its name is
    // expected in this colour.
    const engine::Color4B purple = *config::ConfigColor::quality4BColor(4);
    summary(6, 0, R"([{"bid": 30001, "cnt": 1}])", R"([{"bid": 44, "cnt": 6}])");
    EXPECT_EQ(names(), (std::vector<std::pair<std::string, engine::Color4B>>{
                           {"奖品30001", purple}, {config::EnumsTables::assetName(44), white}}));
    // The two kinds change places: position 1 goes from item 30001 to asset 44 and position 2 the
    // other way. A colour left over from the earlier contents would show up here.
    summary(6, 0, "[]", R"([{"bid": 44, "cnt": 6}, {"bid": 30001, "cnt": 1}])");
    EXPECT_EQ(names(), (std::vector<std::pair<std::string, engine::Color4B>>{
                           {config::EnumsTables::assetName(44), white}, {"奖品30001", purple}}));
}

// The own place under the list follows its picture caption; the free mark is a badge picture
// under its column of characters.
TEST_F(CicadaScreensTest, TheOwnPlaceHasItsCaptionAndTheFreeMarkItsBadge) {
    // The pictures must be on disk, and the lookup cache emptied, before the page is built. The
    // caption's 40 by 20 is what the width check below expects.
    testing_support::writePng(writableDir() / "resource" / "txt" / "mynumber.png", 40, 20);
    testing_support::writePng(writableDir() / "resource" / "common" / "free_badge.png", 10, 10);
    engine::FileUtils::getInstance().purgeCachedEntries();
    const auto lobby = page();
    ASSERT_TRUE(lobby);
    summary(6, 12, "[]", R"([{"bid": 3, "cnt": 5}])");
    const auto caption = findIn(lobby, "my_place_caption");
    ASSERT_TRUE(caption && caption->isVisible());
    const engine::Rect pic = testing_support::screenBox(*caption);
    const engine::Rect place = testing_support::screenBox(*findIn(lobby, "my_place"));
    EXPECT_DOUBLE_EQ(pic.size.width, 40);
    EXPECT_LE(pic.getMaxX(), place.getMinX()) << "the caption stands before the place";
    EXPECT_NEAR(pic.getMidY(), place.getMidY(), 1e-6);
    const auto mark = findIn(lobby, "free_mark");
    const auto badge = findIn(lobby, "free_badge");
    ASSERT_TRUE(mark && mark->isVisible() && badge && badge->isVisible());
    const engine::Rect drawn = testing_support::screenBox(*badge);
    const engine::Rect box = testing_support::screenBox(*mark);
    // The badge file is 10 by 10, yet the badge has to cover the mark's box, so it is the
    // stretched size and centre that are compared, not the file's own.
    EXPECT_NEAR(drawn.size.width, box.size.width, 1e-6);
    EXPECT_NEAR(drawn.size.height, box.size.height, 1e-6);
    EXPECT_NEAR(drawn.getMidX(), box.getMidX(), 1e-6);
    EXPECT_NEAR(drawn.getMidY(), box.getMidY(), 1e-6);
    EXPECT_EQ(testing_support::columnText(*mark), "免消耗");
}

// On every width the info button beside today's rewards stands clear of their strip: a finger
// on it opens the hint.
TEST_F(CicadaScreensTest, OnEveryWidthAFingerOnTheDailyInfoButtonOpensTheHint) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // The width holds for as long as this object lives. The page is therefore opened after it
        // and closed again before the loop's body ends, so each width lays out a window of its
        // own.
        const testing_support::ScreenWidth screen(width);
        const auto lobby = page();
        ASSERT_TRUE(lobby);
        // Six rewards, one more than the five that fit in the summary case, so the strip is filled
        // beside the button.
        summary(6, 12, "[]", R"([{"bid": 3, "cnt": 5}, {"bid": 44, "cnt": 6}, {"bid": 1, "cnt": 7},
                                {"bid": 3, "cnt": 1}, {"bid": 44, "cnt": 2}, {"bid": 1, "cnt": 3}])");
        const auto info = findIn(lobby, "info_btn");
        ASSERT_TRUE(info);
        // An empty list means that no control of the lobby lies under another one.
        EXPECT_EQ(testing_support::coveredControls(lobby.get()), std::vector<std::string>{});
        ASSERT_TRUE(testing_support::fingerOnScreen(*info->getChildren().front()));
        EXPECT_FALSE(common::CommonTipsManager::getInstance().tipsList().empty());
        // A tap beside the hint takes it away.
        const engine::Rect area = testing_support::visibleArea();
        // The visible area changes with the width, so its corner is worked out anew for each one
        // instead of being a fixed point.
        engine::EventDispatcher::getInstance().tap({area.getMinX() + 3, area.getMinY() + 3});
        advance(0.2);
        cicada().openMainUI(false);
        advance(0.2);
    }
}

// The hints of the info button beside today's rewards and of the free mark stand beside the point
// where the finger left them.
TEST_F(CicadaScreensTest, TheLobbysHintsStandWhereTheFingerLeftTheirButton) {
    auto& tips = common::CommonTipsManager::getInstance();
    for (const char* name : {"info_btn", "free_mark"}) {
        SCOPED_TRACE(name);
        const auto lobby = page();
        ASSERT_TRUE(lobby);
        summary(6, 12, "[]", R"([{"bid": 3, "cnt": 5}])");
        const auto control = findIn(lobby, name);
        ASSERT_TRUE(control && control->isVisible());
        // Taken before the tap, since the hint's expected place is worked out from this very
        // point.
        const engine::Vec2 point = testing_support::centreOf(*control);
        // The check is on the growth of the list, so a hint that was already there would not upset
        // it.
        const size_t before = tips.tipsList().size();
        engine::EventDispatcher::getInstance().tap(point);
        advance(0.1);
        ASSERT_EQ(tips.tipsList().size(), before + 1);
        // New hints go to the end of the list, so the last one is the hint this tap opened.
        const auto box = std::dynamic_pointer_cast<common::FloatingTips>(tips.tipsList().back());
        ASSERT_TRUE(box && box->root_wnd);
        // The expected place comes from the manager's own rule, fed with the tapped point and the
        // hint's actual size, so the check holds for both buttons without fixed numbers.
        EXPECT_EQ(box->root_wnd->getPosition(),
                  common::CommonTipsManager::tipsPosition(point, box->getContentSize()));
        // A tap beside the hint takes it away.
        const engine::Rect area = testing_support::visibleArea();
        engine::EventDispatcher::getInstance().tap({area.getMinX() + 3, area.getMinY() + 3});
        advance(0.2);
        cicada().openMainUI(false);
        advance(0.2);
    }
}

// The ranking's tabs are a tab bar: the first stands selected from the start, a tap on the other
// selects it and acts, and choosing the first again asks the zone's ranking once more.
// The 1055 x 574 page stands centred in the window's content area by its lower left corner,
// its ranking list with it.
TEST_F(CicadaScreensTest, TheLobbyStandsInsideTheWindowsContentArea) {
    const auto lobby = page();
    ASSERT_TRUE(lobby);
    // The page's parent is the content area it has to be centred in, so the test compares the two
    // boxes on the screen instead of trusting local positions.
    const engine::Node* area = lobby->getParent();
    ASSERT_NE(area, nullptr);
    const engine::Rect box = testing_support::screenBox(*lobby);
    const engine::Rect holder = testing_support::screenBox(*area);
    EXPECT_NEAR(box.getMidX(), holder.getMidX(), 0.5);
    EXPECT_NEAR(box.getMidY(), holder.getMidY(), 0.5);
    EXPECT_TRUE(testing_support::inside(box, holder));
    // Fitting its parent would not be enough if the parent itself reached past the 1280 by 720
    // screen, hence the second check.
    EXPECT_TRUE(testing_support::inside(box, engine::Rect{0, 0, 1280, 720}));
    const auto list = findIn(lobby, "rank_list");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*list), box));
}

TEST_F(CicadaScreensTest, TheRankingTabsShowTheirSelectionAndActOnAChange) {
    recordLink("RankCtrl.openMainView");
    // The tabs are told apart by how many pictures they show, so both files are supplied before
    // the page is built.
    for (const char* file : {"btn/btn_tab_select", "btn/btn_tab_unselect"})
        testing_support::writePng(writableDir() / "resource" / (std::string(file) + ".png"));
    engine::FileUtils::getInstance().purgeCachedEntries();
    const auto lobby = page();
    ASSERT_TRUE(lobby);
    drain();
    // The tab's pictures shown: the selected one lays its light over the plain one.
    const auto shown = [&](const char* tab) {
        const auto root = findIn(lobby, tab);
        int n = 0;
        if (root)
            for (const auto& child : root->getChildren())
                if (std::dynamic_pointer_cast<engine::Scale9Sprite>(child) && child->isVisible())
                    ++n;
        // A selected tab gives 2, a plain one 1, and a tab that can't be found 0, which fails
        // either comparison.
        return n;
    };
    EXPECT_EQ(shown("tab_present"), 2) << "the first tab is selected";
    EXPECT_EQ(shown("tab_all"), 1);
    // Opening the page has already asked for the ranking, so the later counts are measured from
    // here.
    const size_t asked = callsOf("RankCtrl.send_19814").size();
    tap(findIn(lobby, "tab_present").get());
    EXPECT_EQ(callsOf("RankCtrl.send_19814").size(), asked) << "the selected tab does nothing";

    // Level 105 is in zone 1, hence list 440. This tap also takes the selection off the first tab;
    // without it the tap on that tab further down would be no change and ask nothing.
    tap(findIn(lobby, "tab_all").get());
    EXPECT_EQ(callsOf("RankCtrl.openMainView"),
              std::vector<std::string>{"RankCtrl.openMainView LocalRank 440"});
    EXPECT_EQ(shown("tab_all"), 2);
    EXPECT_EQ(shown("tab_present"), 1);
    tap(findIn(lobby, "tab_present").get());
    EXPECT_EQ(callsOf("RankCtrl.send_19814").size(), asked + 1);
    // The repeated request carries no arguments, unlike the one made on opening, which carried 1
    // and 5.
    EXPECT_EQ(callsOf("RankCtrl.send_19814").back(), "RankCtrl.send_19814");
}

// Today's rewards as many as the gate keeps, after two leader rewards: each is kept, the strip
// makes only the cells in view, and the last comes into view as the player scrolls to the end.
TEST_F(CicadaScreensTest, EveryRewardOfTheDayIsKeptAndScrollsIntoView) {
    const auto lobby = page();
    ASSERT_TRUE(lobby);
    drain();
    // As many rewards as the cap allows. Each one's count is its own place in the day's list, so
    // the number on a cell tells which reward it shows.
    const size_t n = game::kDefaultListCap;
    std::string daily = "[";
    for (size_t i = 1; i <= n; ++i)
        daily +=
            (i > 1 ? ", " : "") + std::string(R"({"bid": 3, "cnt": )") + std::to_string(i) + "}";
    summary(6, 0, R"([{"bid": 44, "cnt": 901}, {"bid": 44, "cnt": 902}])", daily + "]");
    EXPECT_EQ(data().getInitData()["daily_rewards"].size(), static_cast<int64_t>(n));
    const auto& strip = lobby->dailyRows();
    ASSERT_TRUE(strip.view());
    // The number of cells made must stay small however long the list is, and it is checked again
    // after the scroll, when other rewards have come into view.
    EXPECT_LE(strip.made(), 12u) << "only the cells in view are made";
    auto shown = strip.shownRows();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0].second->cell->num.value_or(-1), 901) << "the leader rewards stand first";
    // The third cell holds count 1, the first reward of the day, straight after the leader's 901
    // and 902.
    EXPECT_EQ(shown[2].second->cell->num.value_or(-1), 1);

    advance(0.2);
    testing_support::dragToEnd(*strip.view(), {-500, 0});
    shown = strip.shownRows();
    ASSERT_FALSE(shown.empty());
    // Positions count the two leader rewards as well, so the last reward of the day, with count n,
    // stands at n + 2.
    EXPECT_EQ(shown.back().first, n + 2);
    EXPECT_EQ(shown.back().second->cell->num.value_or(-1), static_cast<int64_t>(n));
    EXPECT_LE(strip.made(), 12u);
}

// The same summary again keeps the day's rewards where the player dragged them and a finger on
// a cell: its lift opens that cell's tips.
TEST_F(CicadaScreensTest, TheSameSummaryAgainKeepsTheDraggedRewardsAndTheFingerOnACell) {
    const auto lobby = page();
    ASSERT_TRUE(lobby);
    drain();
    std::string daily = "[";
    // Thirty rewards after one of the leader's make the strip long enough to drag, and the last
    // cell carries count 30.
    for (int i = 1; i <= 30; ++i)
        daily +=
            (i > 1 ? ", " : "") + std::string(R"({"bid": 3, "cnt": )") + std::to_string(i) + "}";
    daily += "]";
    summary(6, 0, R"([{"bid": 44, "cnt": 901}])", daily);
    advance(0.2);
    const auto& strip = lobby->dailyRows();
    ASSERT_TRUE(strip.view());
    testing_support::dragToEnd(*strip.view(), {-500, 0});
    const engine::Vec2 offset = strip.view()->getInnerContainerPosition();
    // Dragging left moves the contents to a negative x. Were it still 0, the later check that the
    // offset is kept would prove nothing.
    ASSERT_LT(offset.x, 0);
    const auto shown = strip.shownRows();
    ASSERT_FALSE(shown.empty());
    // Keeps the cell object itself, so the check after the second summary can tell the same cell
    // from a new one with the same contents.
    const auto cell = shown.back().second->cell;
    const engine::Vec2 at = testing_support::centreOf(*cell->getRoot());
    // Tips left from before would let the last check pass without the lift having opened anything.
    common::TipsHelp::clearTips();
    auto& touches = engine::EventDispatcher::getInstance();
    // The finger goes down before the summary arrives and lifts after it. If the summary rebuilt
    // the cells, the pressed one would be gone by the time of the lift.
    touches.touchBegan(1, at);
    summary(6, 0, R"([{"bid": 44, "cnt": 901}])", daily);
    advance(0.1);
    touches.touchEnded(1, at);
    EXPECT_EQ(strip.view()->getInnerContainerPosition(), offset) << "the rewards stay";
    ASSERT_FALSE(strip.shownRows().empty());
    EXPECT_EQ(strip.shownRows().back().second->cell, cell);
    EXPECT_EQ(cell->num.value_or(-1), 30);
    EXPECT_FALSE(common::TipsHelp::tips().isNil()) << "the lift taps the cell pressed";
}

// The rank's rewards are read at the role's level: the same summary after a level up shows the
// new level's rewards.
TEST_F(CicadaScreensTest, TheSameSummaryAfterALevelUpShowsTheNewLevelsRewards) {
    // Level 105 is in zone 1 and 111 in zone 2. The case needs their rewards for rank 12 to
    // differ, or the old ones left standing would pass for the new.
    const auto wanted = config::cicadaCurrentRewards(111, 12);
    ASSERT_FALSE(config::cicadaCurrentRewards(105, 12) == wanted)
        << "the two bands give rank 12 other rewards";
    const auto lobby = page();
    ASSERT_TRUE(lobby);
    summary(6, 12, "[]", "[]");
    // The role goes from 105 to 111 while both summaries are identical. A page that compared the
    // messages alone would see no change and keep the rewards of level 105.
    play(R"([{"send": 10302, "fields": {"lev": 111}}])");
    summary(6, 12, "[]", "[]");
    std::vector<config::AwardCell> shown;
    // Reads the cells as drawn, with a missing number taken as 0, in the form the table gives its
    // rewards, so that both lists compare directly, order included.
    for (const auto& cell : lobby->rankRewards())
        shown.push_back({cell->bid, cell->num.value_or(0)});
    EXPECT_EQ(shown, wanted);
}

// Walks the challenge through its conditions in order: no team, a team led by another, a team too
// small, a full team, and last a day without chances. Request 13000 is the entry itself, so the
// length of its list tells whether a press got through.
TEST_F(CicadaScreensTest, TheChallengeChecksTheTeamThenTheCount) {
    const auto lobby = page();
    ASSERT_TRUE(lobby);
    // Alone: the team alert, nothing entered.
    lobby->pressChallenge();
    EXPECT_TRUE(ids(13000).empty());
    common::CommonAlert::clearLast();
    // Member 8 leads here and the player is 7, so the press is answered with a toast.
    teamLedBy(8);
    lobby->pressChallenge();
    EXPECT_EQ(lastToast(), "不是队长，不能发起挑战");
    teamLedBy(7);  // a team of two
    lobby->pressChallenge();
    EXPECT_TRUE(ids(13000).empty());
    // Three members under the player's lead, one more than the team before, are enough to enter.
    play(R"([{"send": 13200, "fields": {"team_id": 5, "team_srv_id": "s1_3", "leader_id": 7,
               "leader_srv_id": "s1_3", "team_member_list": [{"member_id": 7, "member_srv_id": "s1_3"},
               {"member_id": 8, "member_srv_id": "s1_3"}, {"member_id": 9, "member_srv_id": "s1_3"}]}}])");
    lobby->pressChallenge();
    EXPECT_EQ(ids(13000).size(), 1u) << "before any summary the count is not checked";
    // The count is now known to be 0, so the same press that entered a moment ago gets a toast,
    // and the number of entries stays at 1.
    summary(0, 0, "[]", "[]");
    lobby->pressChallenge();
    EXPECT_EQ(lastToast(), "今日次数已耗尽，请明日再来！");
    EXPECT_EQ(ids(13000).size(), 1u);
}

// The no-team question dismissed (a touch outside, as the close button) chooses neither team
// button.
TEST_F(CicadaScreensTest, DismissingTheNoTeamQuestionDoesNothing) {
    const auto lobby = page();
    ASSERT_TRUE(lobby);
    lobby->pressChallenge();
    // The point lies in the screen's corner, away from the question's box and both its buttons.
    engine::EventDispatcher::getInstance().tap({5, 5});
    advance(0.1);
    EXPECT_TRUE(ids(13201).empty());
    EXPECT_TRUE(callsOf("TeamCtrl.openView").empty());
}

TEST_F(CicadaScreensTest, RankingPagesSortByPlaceAndRowsShowMedalsAndTheOwnRow) {
    const auto lobby = page();
    ASSERT_TRUE(lobby);
    // The ranking event is fired by hand, so the page is tested without the ranking service. This
    // table has no `rank_list`, and the page must keep its notice that the list is empty.
    services::GlobalEvent::getInstance().Fire(game::GoldenCicadeEvents::RANKLIST, {Value::table()});
    EXPECT_TRUE(findIn(lobby, "empty")->isVisible()) << "an empty record changes nothing";
    services::GlobalEvent::getInstance().Fire(game::GoldenCicadeEvents::RANKLIST, {rankRecord(5)});
    EXPECT_EQ(lobby->total_num, 5);
    ASSERT_EQ(lobby->rankRows().size(), 5u);
    // The record arrives with place 5 first, so place 1 at the front shows that the page has
    // sorted it.
    EXPECT_EQ(lobby->rankRows().front()["ord"].toInt(), 1);
    EXPECT_FALSE(findIn(lobby, "empty")->isVisible());

    auto row = game::goldencicadaRankUnit::create();
    // Copied before the role id is changed to the player's, so the lobby's own row keeps its id.
    Value own = lobby->rankRows()[3].shallowCopy();
    own.set("rid", Value(7));
    row->setData(4, own);
    EXPECT_EQ(textOf(row, "rank_no"), "4");
    EXPECT_FALSE(findIn(row, "rank_icon"));
    // The tags must come out as characters of the name; a name read as markup would lose them.
    EXPECT_NE(textOf(row, "name").find("<b>名4</b>"), std::string::npos) << "plain text";
    // The same row object goes from place 4 to place 2. It has to drop its number and take a medal
    // picture instead, since the first places show no number.
    row->setData(2, lobby->rankRows()[1]);
    EXPECT_TRUE(findIn(row, "rank_icon"));
    EXPECT_FALSE(findIn(row, "rank_no"));
    EXPECT_EQ(textOf(row, "nums"), "3") << "score under 波数";
    EXPECT_EQ(textOf(row, "vals"), "10") << "val under 积分";
}

// The lobby's ranking, longer than its view: a finger on a row scrolls it, and a tap on a row
// it reached selects it.
TEST_F(CicadaScreensTest, TheLobbyRankingScrollsUnderAFingerOnARowAndSelectsTheRowTapped) {
    const auto lobby = page();
    ASSERT_TRUE(lobby);
    // Twelve places make the list taller than its view, which the assertion on the two heights
    // confirms before anything is dragged.
    services::GlobalEvent::getInstance().Fire(game::GoldenCicadeEvents::RANKLIST, {rankRecord(12)});
    advance(1);  // the rows come one a tick
    auto* list = dynamic_cast<common::ScrollVerticalView*>(findIn(lobby, "rank_list").get());
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->getInnerContainerSize().height, list->getContentSize().height);
    // The lowest row whose middle shows.
    const auto lowestShown = [list]() -> common::ScrollVerticalUnit* {
        // Goes from the last row upwards and takes the first whose centre lies inside the list, so
        // a tap on that centre lands on the row and not beyond the list's edge.
        for (int64_t n = 12; n >= 1; --n) {
            auto* unit = list->getUnit(n);
            if (unit && unit->isVisibleInTree() && list->hitTest(testing_support::centreOf(*unit)))
                return unit;
        }
        return nullptr;
    };
    auto* first = list->getUnit(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(lowestShown(), nullptr);
    // Kept as a number, because the same question asked after the drag gives another row.
    const int64_t lowest = lowestShown()->getNo();
    const double top = list->getInnerContainerPosition().y;
    testing_support::dragFrom(*first, {0, 200});
    // The tap point below is worked out from where the row stands, so the list has to come to rest
    // first.
    testing_support::settle(*list);
    EXPECT_GT(list->getInnerContainerPosition().y, top);
    common::ScrollVerticalUnit* reached = lowestShown();
    ASSERT_NE(reached, nullptr);
    ASSERT_GT(reached->getNo(), lowest) << "a row the drag brought into view";
    engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*reached));
    EXPECT_EQ(list->getCurUnit(), reached);
    // Each row drawn from the list's left edge inside its content, the last one in the view once
    // a finger has taken the list to its end.
    EXPECT_EQ(testing_support::rowsOutOfPlace(*list), std::vector<std::string>{});
}

TEST_F(CicadaScreensTest, TheZoneTableLightsTheRoleZoneAndThePreviewListsItsBand) {
    // 110 is the top of zone 1 and 111 the bottom of zone 2, so the pair checks the border from
    // both sides; level 99 has no zone.
    for (const auto& [lev, lit] : {std::pair{110, 1}, {111, 2}, {99, 0}}) {
        setRole("lev", Value(lev));
        cicada().openStageView(true);
        advance(0.1);
        auto* table = cicada().stageUI();
        ASSERT_TRUE(table);
        ASSERT_EQ(table->cells().size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(table->cells()[i]->highlighted(), static_cast<int>(i) + 1 == lit) << lev;
        cicada().openStageView(false);
        advance(0.1);
    }
    setRole("lev", Value(105));
    // The panel is opened a second time to show that its three rows are built afresh and not added
    // to those of the first opening.
    for (int twice = 0; twice < 2; ++twice) {
        cicada().openPreviewPanel(true);
        advance(0.3);
        auto* preview = cicada().previewUI();
        ASSERT_TRUE(preview);
        ASSERT_EQ(preview->cells().size(), 3u) << "each row once";
        EXPECT_TRUE(preview->cells()[0]->inStrip()) << "four rewards scroll";
        EXPECT_FALSE(preview->cells()[0]->hasArrows());
        EXPECT_TRUE(findIn(preview->cells()[0]->getRoot(), "title"));
        EXPECT_FALSE(findIn(preview->cells()[1]->getRoot(), "title")) << "title 0";
        cicada().openPreviewPanel(false);
        advance(0.1);
    }
    // Below the first band there is nothing to preview: the panel still opens, with an empty list.
    setRole("lev", Value(99));
    cicada().openPreviewPanel(true);
    advance(0.3);
    EXPECT_TRUE(cicada().previewUI()->cells().empty());
}

// A zone table of more bands than the shipped three lists each of them, up to what one-byte
// role levels can band (255); a longer table shows that many and says so in the log.
TEST_F(CicadaScreensTest, TheZoneTableListsEveryBandOneByteLevelsHold) {
    // 40 and 255 rows are listed in full. Of 300, the last 45 are left out, and that case alone is
    // expected to leave a line in the log.
    for (const auto& [rows, shown] : {std::pair{40, 40}, {255, 255}, {300, 255}}) {
        Value zones = Value::table();
        for (int i = 1; i <= rows; ++i) {
            Value zone = Value::table();
            // Each band is a single level wide, the most bands that a range of levels can be cut
            // into.
            zone.set("min_lev", Value(i));
            zone.set("max_lev", Value(i));
            zone.set("name", Value("区" + std::to_string(i)));
            zones.append(zone);
        }
        // Replaces the whole zone table, and has to come before the window opens and reads it.
        base::Config::set("DunEscort2Group", zones);
        // Made anew for each size, so that a line logged for one table can't count for the next.
        testing_support::LogCapture log;
        cicada().openStageView(true);
        advance(0.1);
        auto* table = cicada().stageUI();
        ASSERT_TRUE(table);
        EXPECT_EQ(table->cells().size(), static_cast<size_t>(shown)) << rows << " rows";
        EXPECT_EQ(log.contains("golden cicada zones"), rows > shown) << rows << " rows";
        cicada().openStageView(false);
        advance(0.1);
    }
}

// The zone table's header: a 602 x 34 "bg_label1" strip, its three 200-wide columns divided by
// "line5" pictures.
TEST_F(CicadaScreensTest, TheZoneHeaderIsItsStripWithItsColumnsDivided) {
    // The check looks for these picture names in what the nodes describe, so the files are
    // supplied before the window is built.
    for (const char* file : {"bg/bg_label1", "common/line5"})
        testing_support::writePng(writableDir() / "resource" / (std::string(file) + ".png"));
    engine::FileUtils::getInstance().purgeCachedEntries();
    cicada().openStageView(true);
    advance(0.1);
    auto* table = cicada().stageUI();
    ASSERT_TRUE(table);
    const engine::NodePtr header =
        engine::UiLoader::findChildByName(table->getRootPanel(), "header");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getContentSize(), engine::Size(602, 34));
    EXPECT_NE(header->describe().find("bg/bg_label1"), std::string::npos) << header->describe();
    std::vector<double> dividers;
    // The dividers are found by their picture and collected in child order, so the comparison
    // below also expects the left one first.
    for (const auto& child : header->getChildren())
        if (child->describe().find("common/line5") != std::string::npos)
            dividers.push_back(child->getPosition().x);
    // Three columns of 200 leave 2 of the strip's 602 over. The dividers stand 200 apart, at 201
    // and 401, each one past a multiple of 200.
    EXPECT_EQ(dividers, (std::vector<double>{201, 401}));
    cicada().openStageView(false);
    advance(0.1);
}

// More zones than the window holds under its header are a list the player drags: every row
// stays inside the window on every width, and the last one is reached.
TEST_F(CicadaScreensTest, MoreZonesThanTheWindowHoldsScrollInsideIt) {
    Value zones = Value::table();
    // Forty zones, far more than the shipped three, so the rows can't fit under the header and
    // must scroll.
    for (int i = 1; i <= 40; ++i) {
        Value zone = Value::table();
        zone.set("min_lev", Value(i));
        zone.set("max_lev", Value(i));
        zone.set("name", Value("区" + std::to_string(i)));
        zones.append(zone);
    }
    base::Config::set("DunEscort2Group", zones);
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        const testing_support::ScreenWidth screen(width);
        cicada().openStageView(true);
        advance(0.1);
        auto* table = cicada().stageUI();
        ASSERT_TRUE(table);
        ASSERT_EQ(table->cells().size(), 40u);
        const auto& last = table->cells().back()->getRoot();
        // A row hangs in the list's inner container, whose parent is the list, so two steps up are
        // needed. The cast gives null if the rows sit in something that isn't a scroll view.
        const engine::Node* inner = last->getParent();
        ASSERT_TRUE(inner && inner->getParent());
        auto* list = dynamic_cast<engine::ScrollView*>(inner->getParent());
        ASSERT_NE(list, nullptr) << "the rows are a list";
        const engine::Rect box = testing_support::screenBox(*list);
        EXPECT_TRUE(testing_support::inside(box, testing_support::visibleArea()));
        // The first row is checked before the drag, while it is still at the top; dragging to the
        // end takes it out of view and brings in the last.
        EXPECT_TRUE(testing_support::inside(
            testing_support::screenBox(*table->cells().front()->getRoot()), box));
        testing_support::dragToEnd(*list, {0, 200});
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*last), box))
            << "the last zone, dragged in";
        // Closed while this width still holds, so the next one opens a new window.
        cicada().openStageView(false);
        advance(0.1);
    }
}

// A preview row: the "bg_16" background over its "bg_15" strip, the range in size 20, and the
// "btn_jiantou1" pair (the right one mirrored) 15 outside a strip of more than four rewards.
TEST_F(CicadaScreensTest, APreviewRowShowsItsBackgroundCaptionAndArrows) {
    for (const char* file : {"bg/bg_16", "bg/bg_15", "common/btn_jiantou1"})
        testing_support::writePng(writableDir() / "resource" / (std::string(file) + ".png"));
    engine::FileUtils::getInstance().purgeCachedEntries();
    // The band's second range gives five rewards.
    const Value rows = config::worldTable("DunEscort2RankReward");
    Value second;
    // Rows count from 1, and the search stops at the first range that starts at place 21 in the
    // band holding level 105.
    for (int64_t i = 1; i <= rows.size() && second.isNil(); ++i)
        if (rows[i]["min_lev"].toInt(0) <= 105 && 105 <= rows[i]["max_lev"].toInt(0) &&
            rows[i]["min_index"].toInt(0) == 21)
            second = rows[i];
    ASSERT_FALSE(second.isNil());
    const Value kept = second["assets"];
    // The row shares its table with the configuration, so the panel will read these two assets.
    // Together with the row's items they make five rewards, one more than a strip shows without
    // arrows.
    second.set("assets", Value::array({Value::array({Value(44), Value(6000)}),
                                       Value::array({Value(3), Value(10)})}));
    cicada().openPreviewPanel(true);
    advance(0.3);
    // The cells are built by now, so the shipped assets can go back. This comes before the
    // assertions, because a failed ASSERT leaves the test at once and would leave the changed row
    // behind.
    second.set("assets", kept);
    auto* preview = cicada().previewUI();
    ASSERT_TRUE(preview);
    ASSERT_EQ(preview->cells().size(), 3u);
    for (const auto& cell : preview->cells()) {
        const auto& root = cell->getRoot();
        const auto bg = std::dynamic_pointer_cast<engine::ImageView>(findIn(root, "bg"));
        ASSERT_TRUE(bg);
        EXPECT_NE(bg->getRenderFile().find("bg_16"), std::string::npos);
        const auto strip =
            std::dynamic_pointer_cast<engine::ImageView>(findIn(root, "bottom_strip"));
        ASSERT_TRUE(strip);
        EXPECT_NE(strip->getRenderFile().find("bg_15"), std::string::npos);
        EXPECT_DOUBLE_EQ(strip->getContentSize().width, 615);
        const auto caption = std::dynamic_pointer_cast<common::RichLabel>(findIn(root, "caption"));
        ASSERT_TRUE(caption);
        EXPECT_DOUBLE_EQ(caption->getDefaults().fontSize, 20);
        const auto left = std::dynamic_pointer_cast<engine::ImageView>(findIn(root, "arrow_left"));
        const auto right =
            std::dynamic_pointer_cast<engine::ImageView>(findIn(root, "arrow_right"));
        ASSERT_TRUE(left && right);
        EXPECT_NE(left->getRenderFile().find("btn_jiantou1"), std::string::npos);
        EXPECT_NE(right->getRenderFile().find("btn_jiantou1"), std::string::npos);
        // Both arrows use the same picture; a horizontal scale of -1 turns the right one round.
        EXPECT_DOUBLE_EQ(right->getScaleX(), -1);
    }
    EXPECT_FALSE(findIn(preview->cells()[0]->getRoot(), "arrow_left")->isVisible())
        << "four rewards scroll without arrows";
    // The second cell belongs to the range starting at place 21, the one given five rewards above.
    const auto& five = preview->cells()[1];
    ASSERT_TRUE(five->hasArrows());
    const auto strip = findIn(five->getRoot(), "strip");
    ASSERT_TRUE(strip);
    const auto left = findIn(five->getRoot(), "arrow_left");
    const auto right = findIn(five->getRoot(), "arrow_right");
    EXPECT_TRUE(left->isVisible() && right->isVisible());
    // The strip's x is taken as its left edge, so the left arrow stands 15 before it, and the
    // right one 15 past that x plus the strip's width.
    EXPECT_DOUBLE_EQ(left->getPositionX(), strip->getPositionX() - 15);
    EXPECT_DOUBLE_EQ(right->getPositionX(),
                     strip->getPositionX() + strip->getContentSize().width + 15);
}

// The pointer from `page` keeps the closed page alive, so its field can still be read. Had the
// page gone on listening, it would hold the 3 from the summary.
TEST_F(CicadaScreensTest, ClosingTheWindowLeavesNoListenerAndAFightClosesIt) {
    const auto lobby = page();
    ASSERT_TRUE(lobby);
    cicada().openMainUI(false);
    advance(0.2);
    summary(3, 0, "[]", "[]");
    EXPECT_FALSE(lobby->daily_cnt) << "the closed page heard nothing";
    ASSERT_TRUE(page());
    // The window is opened again first, so that it is the start of the fight that closes it. The
    // controller still hands the window out afterwards, and it must report itself closed.
    enterMap(23505);
    play(battle_testing::kFightData);
    run(0.2);
    EXPECT_FALSE(cicada().mainUI()->isOpen());
}

}  // namespace
}  // namespace cicada_testing
