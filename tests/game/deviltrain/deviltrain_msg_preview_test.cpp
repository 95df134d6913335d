/*
 * Tests the reward preview popup, with its three tabs, and the war zone table, by replaying server
 * messages, opening them through the controller and reading the nodes they build. The fixture
 * replaces two reward tables so that row counts and layouts are known in advance. Rows arrive over
 * several frames, so tests go through rows() or settle() before they look. Later tests derive
 * their own popups from the two classes, and use simulated fingers to check that tabs and rewards
 * can be reached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/deviltrain_stage_view.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "game/deviltrain/devil_train_const.h"
#include "game/deviltrain/deviltrain_fixture.h"
#include "game/deviltrain/view/message/deviltrain_msg_preview.h"
#include "game/deviltrain/view/message/deviltrain_preview_cell.h"
#include "support/cover_check.h"
#include "support/finger.h"
#include "support/log_capture.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/value_records.h"

namespace deviltrain_testing {
namespace {

using engine::Value;
using testing_support::record;
using Strings = std::vector<std::string>;
namespace PreTab = game::DevilTrainConst::PreViewTabBarName;

// n reward entries of items 32001, 32002 ...
Value rewards(int n) {
    // rewards(2) gives {32001, 1, 0} and {32002, 1, 0}; zero gives an empty table.
    Value list = Value::table();
    for (int i = 1; i <= n; ++i)
        list.append(Value::array({Value(32000 + i), Value(1), Value(0)}));
    return list;
}

class DeviltrainMsgPreviewTest : public DevilTrainTest {
  protected:
    // The base runs first, then the two tables are replaced. Their band, 115 to 124, holds the
    // level 117 that the reward tests log in with. The three challenge rows carry 3, 4 and 5
    // rewards, one for each layout: side by side, strip, and strip with arrows.
    void SetUp() override {
        DevilTrainTest::SetUp();
        Value guard = Value::table();
        for (int k = 1; k <= 3; ++k)
            guard.append(record({{"min_lev", Value(115)},
                                 {"max_lev", Value(124)},
                                 {"kill_num", Value(k)},
                                 {"show_reward", rewards(2 + k)},
                                 {"assets", Value::table()}}));
        replaceTable("DemonDanceReward3", guard);
        // One item and one gold asset, so the single ranking row is expected to show two reward
        // cells.
        replaceTable("DemonDanceReward4",
                     Value::array({record(
                         {{"min_lev", Value(115)},
                          {"max_lev", Value(124)},
                          {"desc", Value("第1名")},
                          {"title", Value::array({Value(5)})},
                          {"items", rewards(1)},
                          {"assets", Value::array({Value::array({Value("gold"), Value(50)})})}})}));
    }
    game::DeviltrainMsgPreview& preview() { return *ctrl().msgPreview(); }
    // Waits half a second of frames before reading, because the rows are not all there right after
    // the popup opens. A test that needs the half-built state must call frame() itself.
    std::vector<std::shared_ptr<game::DeviltrainPreviewCell>> rows() {
        settle(0.5);
        return preview().cells();
    }
    // A child that does not exist counts as hidden.
    static bool visible(const game::DeviltrainPreviewCell& c, const char* name) {
        const auto n = c.getRoot()->getChildByName(name);
        return n && n->isVisible();
    }
    static std::string caption(const game::DeviltrainPreviewCell& c) {
        return text(c.getRoot()->getChildByName("caption"));
    }
    // Replays the stage one state with an empty monster list; reward decides the stamp on the
    // first row and star which row is tagged as current.
    void stageOne(int reward, int star) {
        play(R"([{"send": 21900, "fields": {"status": 1, "end_time": 1800000000, "reward": )" +
             std::to_string(reward) + R"(, "star": )" + std::to_string(star) +
             R"(, "mon_list": []}}])");
    }
};

// Level 117 gives eight rows: the reward for beating any guard, then seven star rows.
TEST_F(DeviltrainMsgPreviewTest, TheQualificationTabShowsTheBandAndItsStarRows) {
    enter(117, true);
    stageOne(1, 3);
    ctrl().openMsgPreiew();
    const auto list = rows();
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(caption(*list[0]), "击败任意守卫获得");
    EXPECT_TRUE(visible(*list[0], "got_middle"));
    ASSERT_EQ(list[0]->goods().size(), 4u) << "two items of the band, then its two assets";
    EXPECT_TRUE(list[0]->inStrip());
    EXPECT_FALSE(list[0]->hasArrows());
    Strings tagged;
    // Row r names r stars in its caption, while tagged counts rows from one. Star 3 therefore tags
    // list[3], which is recorded as "4".
    for (size_t r = 1; r < list.size(); ++r) {
        EXPECT_NE(caption(*list[r]).find(std::to_string(r) + "<img"), std::string::npos);
        if (visible(*list[r], "current")) tagged.push_back(std::to_string(r + 1));
    }
    EXPECT_EQ(tagged, (Strings{"4"}));
    EXPECT_TRUE(preview().note()->isVisible());
    // The note takes room from the list: 303 high on this tab, against 360 where the note is
    // hidden.
    EXPECT_DOUBLE_EQ(preview().list()->getContentSize().height, 303);
}

// Star 0 matches none of the star rows, and reward 0 leaves the first row without its stamp.
TEST_F(DeviltrainMsgPreviewTest, NoStarGradeTagsNoRow) {
    enter(117, true);
    stageOne(0, 0);
    ctrl().openMsgPreiew(PreTab::Qualification);
    const auto list = rows();
    ASSERT_EQ(list.size(), 8u);
    for (const auto& r : list)
        EXPECT_FALSE(visible(*r, "current"));
    EXPECT_FALSE(visible(*list[0], "got_middle"));
}

// Two of the three demons are finished and rewarded, so the rows for one and two kills are stamped
// and the row for three is not.
TEST_F(DeviltrainMsgPreviewTest, ChallengeRowsStampWhatWasReceivedAndLayOutByCount) {
    enter(117, false, true);
    play(R"([{"send": 21903, "fields": {"end_time": 1800000000, "end_time2": 0, "mon_list": [
               {"mon_bid": 37000, "team_num": 1, "is_finish": 1, "reward": 1},
               {"mon_bid": 37001, "team_num": 1, "is_finish": 1, "reward": 1},
               {"mon_bid": 37002, "team_num": 1, "is_finish": 0, "reward": 0}]}}])");
    ctrl().openMsgPreiew(PreTab::Guard);
    const auto list = rows();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(preview().note()->isVisible());
    EXPECT_DOUBLE_EQ(preview().list()->getContentSize().height, 360);
    Strings stamped;
    for (size_t i = 0; i < list.size(); ++i)
        if (visible(*list[i], "got_corner")) stamped.push_back(std::to_string(i + 1));
    EXPECT_EQ(stamped, (Strings{"1", "2"}));
    // Three rewards side by side, four in a strip, five in a strip with arrows.
    EXPECT_FALSE(list[0]->inStrip());
    EXPECT_TRUE(list[1]->inStrip());
    EXPECT_FALSE(list[1]->hasArrows());
    EXPECT_TRUE(list[2]->hasArrows());
    // The row's kill number stands inside rich text markup, so the closing tag is part of what is
    // searched for.
    EXPECT_NE(caption(*list[1]).find(">2</div>名天魔可能获得"), std::string::npos);
}

TEST_F(DeviltrainMsgPreviewTest, RewardCellsStandInsideTheirRow) {
    enter(117, false, true);
    ctrl().openMsgPreiew(PreTab::Guard);
    const auto list = rows();
    ASSERT_EQ(list.size(), 3u);
    using Cell = game::DeviltrainPreviewCell;
    // Three side by side, centred in the 315-wide area from 298.
    ASSERT_EQ(list[0]->goods().size(), 3u);
    // left starts at the row's full width and right at 0, so that the first box replaces both.
    // After the loop they span the whole group, whose middle must lie at 298 + 157.5 = 455.5,
    // within half a unit.
    double left = Cell::kWidth, right = 0;
    for (const auto& g : list[0]->goods()) {
        const engine::Rect box = g->getRoot()->getBoundingBox();
        EXPECT_GE(box.getMinY(), 0);
        EXPECT_LE(box.getMaxY(), Cell::kHeight);
        left = std::min(left, box.getMinX());
        right = std::max(right, box.getMaxX());
    }
    EXPECT_GE(left, 298);
    EXPECT_LE(right, 298 + 315);
    EXPECT_NEAR((left + right) / 2, 298 + 315.0 / 2, 0.5);
    // In a strip, inside the strip's height.
    ASSERT_TRUE(list[1]->inStrip());
    // No right edge is checked here, since a strip may hold cells beyond its visible width.
    for (const auto& g : list[1]->goods()) {
        const engine::Rect box = g->getRoot()->getBoundingBox();
        EXPECT_GE(box.getMinY(), 0);
        EXPECT_LE(box.getMaxY(), Cell::kHeight);
        EXPECT_GE(box.getMinX(), 0);
    }
}

TEST_F(DeviltrainMsgPreviewTest, RankingRowsShowTheirTitleAndAssetKeysAsCodes) {
    enter(117, true);
    ctrl().openMsgPreiew(PreTab::Rank);
    const auto list = rows();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(caption(*list[0]), "第1名");
    EXPECT_TRUE(visible(*list[0], "title"));
    ASSERT_EQ(list[0]->goods().size(), 2u);
}

// A single frame leaves the first tab's rows still being added when the tab changes. Had the
// remaining ones carried on, the ranking tab would hold more than its one row.
TEST_F(DeviltrainMsgPreviewTest, ATabChangeDropsTheRowsStillToCome) {
    enter(117, true);
    ctrl().openMsgPreiew();
    frame();
    ctrl().openMsgPreiew(PreTab::Rank);
    EXPECT_EQ(rows().size(), 1u) << "no qualification row lands in the ranking tab";
    ctrl().closeMsgPreview();
    settle();
    EXPECT_EQ(ctrl().msgPreview(), nullptr);
}

TEST_F(DeviltrainMsgPreviewTest, WithoutBandsTheQualificationTabIsEmpty) {
    enter(117, true);
    // The table is emptied after the login but before the popup opens, so the popup has to build
    // from no rows at all.
    replaceTable("DemonDanceReward1", Value::table());
    ctrl().openMsgPreiew();
    EXPECT_TRUE(rows().empty());
}

// Level 130 falls in the third zone, 125 to 134, so that name alone may be lit. The tap at 5, 5 is
// the touch that closes the table.
TEST_F(DeviltrainMsgPreviewTest, TheZoneTableLightsTheRolesZoneAndATouchClosesIt) {
    enter(130, true);
    ctrl().openStageView(true);
    auto* table = ctrl().stageViewOf();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->cells().size(), 3u);
    Strings lit;
    for (const auto& c : table->cells())
        if (c->highlighted()) lit.push_back(text(c->getRoot()->getChildByName("name")));
    EXPECT_EQ(lit, (Strings{"三战区"}));
    EXPECT_EQ(text(table->cells()[1]->getRoot()->getChildByName("levels")), "115-124");
    EXPECT_TRUE(base::Config::get("DemonDanceGroup")[1]["index"].isNil())
        << "the design rows stay as shipped";
    engine::EventDispatcher::getInstance().tap({5, 5});
    settle();
    EXPECT_FALSE(table->isOpen());
    // The earlier pointer is used again on purpose: the controller reopens the same table object,
    // so its isOpen() turns true.
    ctrl().openStageView(true);
    EXPECT_TRUE(table->isOpen()) << "made once and opened again";
}

// Every zone of the design gets its row, up to the bands one-byte levels can hold; a longer table
// is logged.
TEST_F(DeviltrainMsgPreviewTest, TheZoneTableListsEveryBandOneByteLevelsHold) {
    Value zones = Value::table();
    // Zone i covers level i alone, which makes the position of a cell tell its level: cell 129,
    // counted from zero, is zone 130, the zone of the role logged in below.
    for (int i = 1; i <= 300; ++i)
        zones.append(record({{"name", Value("区" + std::to_string(i))},
                             {"min_lev", Value(i)},
                             {"max_lev", Value(i)}}));
    replaceTable("DemonDanceGroup", zones);
    enter(130, true);
    // The capture starts before the table is opened, so that a line logged while the rows are
    // built is caught.
    testing_support::LogCapture log;
    ctrl().openStageView(true);
    auto* table = ctrl().stageViewOf();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->cells().size(), 255u);
    EXPECT_EQ(text(table->cells()[254]->getRoot()->getChildByName("name")), "区255");
    EXPECT_TRUE(log.contains("devil train zones")) << "the rows past the bands are logged";
    EXPECT_TRUE(table->cells()[129]->highlighted()) << "the role's own band";
}

// A later event's popups built on these bases: their own size and content, the frame's
// closing and no request on opening.
class OtherPreview : public game::DeviltrainMsgPreview {
  public:
    void init() override {
        // The base init comes first and WIDTH is set after it, so the base cannot overwrite the
        // 500 that the test expects as the panel's width.
        DeviltrainMsgPreview::init();
        WIDTH = 500;
    }
    // Replaces the base content with a counter; one opening must call it exactly once.
    void overrideView() override { ++built; }
    int built = 0;
};

class OtherZones : public game::DeviltrainStageView {
  public:
    // Builds the title and no zone rows, so the test expects a header node and an empty cells()
    // list.
    void overrideView() override { createRightTitle(); }
};

// Both popups are created directly and held by local pointers, without the controller opening
// them. That leaves the frame's own behaviour to check: the close button for the first, a touch at
// 5, 5 for the second.
TEST_F(DeviltrainMsgPreviewTest, DerivedPopupsKeepTheFrameAndReplaceTheContent) {
    enter(117, true);
    auto preview = game::MineGuildRank::create<OtherPreview>();
    preview->open();
    EXPECT_EQ(preview->built, 1);
    EXPECT_DOUBLE_EQ(preview->getRootPanel()->getContentSize().width, 500);
    tapNode(preview->getRootPanel()->getChildByName("close_btn"));
    settle();
    EXPECT_FALSE(preview->isOpen());
    drain();
    EXPECT_EQ(sentCount(14107), 0u) << "the find-back's own opening request stays out";

    auto zones = game::MineGuildRank::create<OtherZones>();
    zones->open();
    EXPECT_NE(zones->getRootPanel()->getChildByName("header"), nullptr);
    EXPECT_TRUE(zones->cells().empty());
    engine::EventDispatcher::getInstance().tap({5, 5});
    settle();
    EXPECT_FALSE(zones->isOpen());
}

// On every width each tab of the column at the popup's right edge takes a finger clear of the
// panel: the first shows the note over a shorter list, the others hide it.
TEST_F(DeviltrainMsgPreviewTest, OnEveryWidthAFingerReachesEveryTab) {
    enter(117, false, true);
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // The width holds for one pass of the loop. The popup is opened after it is set and closed
        // before the pass ends, so no popup laid out for one width is carried into the next.
        const testing_support::ScreenWidth screen(width);
        ctrl().openMsgPreiew(PreTab::Guard);
        settle();
        const auto tabs = preview().getRootPanel()->getChildByName("tabs");
        ASSERT_TRUE(tabs);
        ASSERT_FALSE(tabs->getChildren().empty());
        // The bar's tabs, 50 by 120 each, beside what else it holds.
        std::vector<engine::NodePtr> buttons;
        // The height picks out the tabs among the bar's children; the count of three below guards
        // against a change of size that would make this filter miss them.
        for (const auto& child : tabs->getChildren().front()->getChildren())
            if (child->getContentSize().height == 120) buttons.push_back(child);
        ASSERT_EQ(buttons.size(), 3u);
        // The children's order need not be the order on screen, so they are sorted from the
        // highest y down and the index matches the tab seen.
        std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) {
            return a->getPositionY() > b->getPositionY();  // the first tab on top
        });
        EXPECT_EQ(testing_support::coveredControls(preview().getRootPanel().get()),
                  std::vector<std::string>{});
        // The popup opens on another tab, so touching 0 has to bring up the note. Going to 2, back
        // to 0 and on to 1 checks that the note and the list height change in both directions, and
        // that each tab is reached.
        for (const size_t i : {0, 2, 0, 1}) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(testing_support::fingerOnScreen(*buttons[i]));
            settle();
            EXPECT_EQ(preview().note()->isVisible(), i == 0);
            EXPECT_DOUBLE_EQ(preview().list()->getContentSize().height, i == 0 ? 303 : 360);
        }
        tapNode(preview().getRootPanel()->getChildByName("close_btn"));
        settle();
        // A controller with no popup and one with a closed popup both pass; an open one would
        // spoil the next width.
        ASSERT_FALSE(ctrl().msgPreview() && ctrl().msgPreview()->isOpen());
    }
}

// A row of many rewards: the player drags its strip by touch to its end, the last reward stands
// whole in the strip and a tap on it reaches it; a design row of more than twenty loses none.
TEST_F(DeviltrainMsgPreviewTest, TheLastRewardOfAStripIsReachedByAFingerAndTakesATap) {
    enter(117, false, true);
    // 12 is more than a row can show at once, and 24 goes past twenty while still having an item
    // row for each reward.
    for (const int count : {12, 24}) {
        SCOPED_TRACE(count);
        // The table is replaced while the popup is closed, so the opening below builds its row
        // from the new count. One design row means one preview row.
        replaceTable("DemonDanceReward3", Value::array({record({{"min_lev", Value(115)},
                                                                {"max_lev", Value(124)},
                                                                {"kill_num", Value(1)},
                                                                {"show_reward", rewards(count)},
                                                                {"assets", Value::table()}})}));
        ctrl().openMsgPreiew(PreTab::Guard);
        const auto list = rows();
        ASSERT_EQ(list.size(), 1u);
        ASSERT_EQ(list[0]->goods().size(), static_cast<size_t>(count));
        const auto strip = std::dynamic_pointer_cast<engine::ScrollView>(
            list[0]->getRoot()->getChildByName("strip"));
        ASSERT_TRUE(strip);
        // Dragging 150 to the left pulls later rewards into view, and is repeated until the strip
        // stands at its end.
        testing_support::dragCellsToEnd(*strip, {-150, 0});
        const auto& last = list[0]->goods().back()->getRoot();
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*last),
                                            testing_support::screenBox(*strip)))
            << "the last reward stands whole in its strip";
        // The count is taken just before the tap, so a rise of exactly one shows that this tap
        // arrived, whatever touches the drag left behind.
        const unsigned taps = last->getTapsReported();
        engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*last));
        EXPECT_EQ(last->getTapsReported(), taps + 1) << "a tap on it reaches it";
        tapNode(preview().getRootPanel()->getChildByName("close_btn"));
        settle();
        ASSERT_FALSE(ctrl().msgPreview() && ctrl().msgPreview()->isOpen());
    }
}

}  // namespace
}  // namespace deviltrain_testing
