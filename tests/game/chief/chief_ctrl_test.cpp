/*
 * Tests the contest from its income sums and ranking pages to its scenes, side panel and title
 * alert. Each test logs in at a level, enters a map or plays server answers, and then reads the
 * controller's data, the messages sent or the nodes on the screen. The map decides what the
 * controller shows: 30200 is the ready area, 30201 a floor, and both bring up the side panel.
 * Small tables set before each test give the sums known results, while the contest's other
 * constants are the shipped ones. Layout tests set the screen's width before the login, as the
 * screens are laid out then.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/activity/activity_fixture.h"
#include "game/chief/chief_const.h"
#include "game/chief/chief_ctrl.h"
#include "game/chief/view/chief_result_panel.h"
#include "game/chief/view/chief_side_viwe.h"
#include "game/edge_bars.h"
#include "services/global_event.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using activity_testing::ActivityTest;
using engine::Value;
using game::ChiefCtrl;
using testing_support::record;

class ChiefCtrlTest : public ActivityTest {
  protected:
    // The base fixture is set up first, as the tables are put on top of what it prepares. Map
    // gains two rows and keeps its others, while the two contest tables are replaced whole, so
    // floors 1 and 2 are the only ones that exist here.
    void SetUp() override {
        ActivityTest::SetUp();
        Value maps = base::Config::get("Map");
        maps.set(30200, record({{"bid", Value(30200)}, {"type", Value(12)}}));
        maps.set(30201, record({{"bid", Value(30201)}, {"type", Value(12)}}));
        Value floors = Value::table();
        floors.set(1, record({{"exp_mults", Value(150)}, {"score_max", Value(99)}}));
        floors.set(2, record({{"exp_mults", Value(200)}, {"score_max", Value(199)}}));
        replaceTable("XiuLuoScene", floors);
        Value bands = Value::table();
        bands.append(record({{"min_lev", Value(1)},
                             {"max_lev", Value(60)},
                             {"hero_exp", Value(101)},
                             {"exp", Value(200)},
                             {"coin", Value(0)}}));
        replaceTable("XiuLuoSceneExp", bands);
    }
    ChiefCtrl& ctrl() { return ChiefCtrl::getInstance(); }
    // One page of `count` rows from `ord` on, rank = ordinal.
    void page(int64_t ord, int64_t count, int64_t firstRid = 100) {
        std::string rows;
        for (int64_t i = 0; i < count; ++i)
            rows += std::string(i ? "," : "") + R"({"rank": )" + std::to_string(ord + i) +
                    R"(, "rid": )" + std::to_string(firstRid + i) +
                    R"(, "srv_id": "s1_3", "name": "n", "score": 1})";
        play(R"([{"send": 18865, "fields": {"career": 0, "ord": )" + std::to_string(ord) +
             R"(, "num": 10, "rank_list": [)" + rows + "]}}]");
    }
};

// The multiplier is in hundredths: floor 1 gives 101 * 150 / 100 = 151.5, rounded up to 152, and
// 200 * 150 / 100 = 300 exactly. Level 30 falls in the one band, 1 to 60. A floor without a row
// gives zeros and no error.
TEST_F(ChiefCtrlTest, IncomePerFloorRoundsEachProductUp) {
    login(30);
    EXPECT_EQ(ctrl().getExpCoinByFloor(1), (std::array<int64_t, 3>{152, 300, 0}));
    EXPECT_EQ(ctrl().getExpCoinByFloor(9), (std::array<int64_t, 3>{0, 0, 0})) << "no floor row";
}

TEST_F(ChiefCtrlTest, PagesMergeByRoleStaySortedAndAFirstPageStartsAgain) {
    login(30);
    page(11, 3, 200);
    // The page starting at 1 throws away the three rows of the page before it; adding to them
    // would have made five.
    page(1, 2, 100);
    ASSERT_EQ(ctrl().getData().getRankList().size(), 2u) << "a first page replaces the list";
    page(11, 2, 200);
    // The same page twice. Roles 200 and 201 are already there and are updated, so the list holds
    // 100, 101, 200 and 201.
    page(11, 2, 200);
    const auto& list = ctrl().getData().getRankList();
    ASSERT_EQ(list.size(), 4u) << "repeated roles update in place";
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_LE(list[i - 1]["rank"].toInt(), list[i]["rank"].toInt());
    EXPECT_EQ(ctrl().getData().getMyArgsInfo()["ord"].toInt(), 11);
}

// `ord` is one byte on the wire: paging stops at the last page it can ask for.
TEST_F(ChiefCtrlTest, RankingPagesPast255AreNotAsked) {
    login(30);
    // 26 pages, from ord 1 to 251, each with ten roles of its own: page 1 has 1001 to 1010, page
    // 11 has 1011 to 1020. Overlapping roles would merge and spoil the count of 260.
    for (int64_t ord = 1; ord <= 251; ord += 10)
        page(ord, 10, 1000 + ord);
    auto& panel = ctrl().getResultPanel();
    ASSERT_TRUE(panel.isOpen()) << "a page opens the window";
    EXPECT_EQ(ctrl().getData().getRankList().size(), 260u);
    EXPECT_EQ(panel.next_num, 261);
    const size_t before = sentCount(18865);
    panel.onBottomBounce();
    // The queue is worked off before counting, so that a request made by the bounce would be in
    // the number.
    drain();
    EXPECT_EQ(sentCount(18865), before) << "ord 261 does not fit";
    // 255 is the largest value one byte holds, so the limit is tried from both sides: 256 is
    // refused and reported as not sent, 255 goes out.
    EXPECT_FALSE(ctrl().sender18865(0, 256, 10));
    EXPECT_TRUE(ctrl().sender18865(0, 255, 10));
    drain();
    EXPECT_EQ(sentField(18865, "ord").back(), 255);
}

TEST_F(ChiefCtrlTest, TheRankingRowsMakeSixLabelsOncePerIndex) {
    login(30);
    page(1, 10);
    auto& panel = ctrl().getResultPanel();
    // The number of labels after ten rows is the mark for the rest of the test: filling the rows
    // again must not add to it, or the container would grow with every page.
    const size_t labels = panel.scroll->getInnerContainer()->getChildrenCount();
    EXPECT_EQ(panel.item_list.size(), 10u);
    EXPECT_TRUE(panel.arrow_hint->isVisible());
    page(1, 10);
    panel.changeTabBarIndex(1);
    // One row less than a full page, which is taken to mean that no more follow, so the arrow
    // disappears.
    page(1, 9);
    EXPECT_EQ(panel.scroll->getInnerContainer()->getChildrenCount(), labels)
        << "refilled, not made again";
    EXPECT_FALSE(panel.arrow_hint->isVisible()) << "nine rows";
    // Two bounces without any time between them. Nine rows are shown, so the next page starts at
    // 10, and the second bounce must not ask for a page beyond that.
    panel.onBottomBounce();
    panel.onBottomBounce();
    drain();
    EXPECT_EQ(sentField(18865, "ord").back(), 10) << "one page per second";
}

// The ready area and a floor treat the same two actions differently. In the ready area an attack
// brings a toast and leaving is immediate; on a floor the attack is sent, with the target's rid
// and server, and leaving sends nothing until the player has answered.
TEST_F(ChiefCtrlTest, AttacksWaitForTheFloorsAndLeavingAFloorAsksFirst) {
    login(30);
    enterMap(30200);
    ASSERT_TRUE(ctrl().isXiuLuoReadyScene());
    ctrl().clickPlayerFunc(record({{"srv_id", Value("s2_1")}, {"rid", Value(5)}}));
    EXPECT_EQ(lastToast(), "活动开始后才可点击攻击！");
    ctrl().exitXiuLuoScene();
    drain();
    EXPECT_EQ(sentCount(18862), 1u) << "the ready area leaves at once";
    ASSERT_TRUE(ctrl().sideUi()) << "a contest scene shows the side panel";

    enterMap(30201);
    ctrl().clickPlayerFunc(record({{"srv_id", Value("s2_1")}, {"rid", Value(5)}}));
    play(R"([{"expect": 18863, "fields": {"rid": 5, "string": "s2_1"}}])");
    ctrl().exitXiuLuoScene();
    drain();
    // Still the one request from the ready area, so leaving the floor has added none so far.
    EXPECT_EQ(sentCount(18862), 1u) << "a floor asks first";

    // An ordinary map takes the side panel away again.
    enterMap(1001);
    EXPECT_FALSE(ctrl().sideUi());
}

// The ready area's opening line: a clock, then the caption and the countdown beside it.
TEST_F(ChiefCtrlTest, TheReadyAreaShowsAClockBeforeItsCountdown) {
    login(30);
    enterMap(30200);
    auto side = ctrl().sideUi();
    ASSERT_TRUE(side);
    const auto group = side->ready_group;
    ASSERT_TRUE(group);
    ASSERT_TRUE(group->isVisible());
    const auto clock = std::dynamic_pointer_cast<engine::ImageView>(group->getChildByName("clock"));
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->getRenderFile(), common::PathTool::getCommonRes("clock"));
    const auto time = group->getChildByName("ready_time");
    ASSERT_TRUE(time);
    EXPECT_LT(clock->getPosition().x, time->getPosition().x);
    // Allows the clock to stand from level with the countdown up to 18 points above it: the middle
    // of that range is 9 above, with 9 to either side.
    EXPECT_LE(std::abs(clock->getPosition().y - (time->getPosition().y + 9)), 9);
}

// The side panel stands against the right edge, six points inside the visible area, its top 140
// below the screen's; its arrow folds the panel wholly off the edge and back.
TEST_F(ChiefCtrlTest, TheSidePanelStandsAtTheRightEdgeAndFoldsOffIt) {
    login(30);
    enterMap(30200);
    auto side = ctrl().sideUi();
    ASSERT_TRUE(side);
    const auto root = side->getRoot();
    edge_bars::expectAtRightEdge(*root, 6);
    const auto& g = common::GlobalConstants::getInstance();
    // The distance of 140 scales with the screen: at a scale of 0.8 the panel's top would lie 112
    // points below the screen's.
    EXPECT_NEAR(testing_support::screenBox(*root).getMaxY(), g.SCREEN_HEIGHT - 140 * g.SCALE_RATE,
                0.5)
        << "its top";
    const auto slide = root->getChildByName("slide");
    const auto arrow = root->getChildByName("arrow");
    ASSERT_TRUE(slide && arrow);
    // The arrow's place is worked out anew for each tap, so the second one finds it wherever the
    // fold has left it.
    const auto tap = [&arrow] {
        const engine::Size s = arrow->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            arrow->convertToWorldSpace({s.width / 2, s.height / 2}));
    };
    tap();
    // Gives the fold time to finish; measured earlier, the panel would still be on its way.
    play(R"([{"wait": 0.3}])");
    edge_bars::expectFoldedAway(*slide);
    tap();
    play(R"([{"wait": 0.3}])");
    edge_bars::expectAtRightEdge(*slide, 6);
}

// On the widest screen the side panel, scaled with the screen, still stands under the activity
// rows: a finger on their fold button opens them (the contest's scene folds them), where the
// panel's title tab once kept it.
TEST_F(ChiefCtrlTest, OnAWideScreenTheActivityFoldButtonTakesAFingerOverThePanel) {
    // Has to come before the login, since the main screen is laid out there for the width it
    // finds.
    testing_support::ScreenWidth wide(1600);
    login(30);
    enterMap(30200);
    ASSERT_TRUE(ctrl().sideUi());
    std::vector<bool> folds;
    // Counts how often the rows change and which way. Exactly one event, with true, is expected: a
    // touch caught by the panel would bring none, and a double reaction two.
    const auto handle = services::GlobalEvent::getInstance().Bind(
        "ActivityContants.RIGHTUP_ICON_CHANGE",
        [&folds](const services::EventArgs& a) { folds.push_back(a.at(0).toBool()); });
    const game::ActivityView* bar = game::ActivityCtrl::getInstance().getView();
    ASSERT_TRUE(bar && bar->foldButton());
    testing_support::fingerOnScreen(*bar->foldButton());
    play(R"([{"wait": 2}])");
    // The handler writes to a local vector, so it is taken off before that vector goes out of
    // scope.
    services::GlobalEvent::getInstance().UnBind(handle);
    EXPECT_EQ(folds, std::vector<bool>{true}) << "the rows the contest folded open again";
    // The screens were laid out for this width: they meet the shared checks at it.
    checkScreensLeftOpen();
}

TEST_F(ChiefCtrlTest, SceneInformationBelongsToTheCrossFlagAndTheClaimFlies) {
    login(30);
    enterMap(30201);
    // A score by itself is a change to information already held. With none held there is nothing
    // to change, and the answer must not create a record that has a score and no floor.
    play(R"([{"send": 18866, "fields": {"score": 5}}])");
    EXPECT_TRUE(ctrl().getData().getSideInfo().isNil()) << "nothing held: nothing patched";
    play(
        R"([{"send": 18864, "fields": {"floor": 1, "score": 3, "end_time": 1, "reward_flag": 1}}])");
    auto side = ctrl().sideUi();
    ASSERT_TRUE(side);
    EXPECT_TRUE(side->reward_box->isVisible());
    // Floor 1 ends at a score of 99, so the line names 99 + 1 = 100 points and floor 1 + 1 = 2.
    EXPECT_EQ(side->bottom_line->describe(), "积分达到100可进入第2层");
    // An end time of 1 lies far in the past. The remainder is negative and must show as zero, not
    // as a negative time.
    EXPECT_EQ(side->floor_time->describe(), "00分00秒") << "an end already past";
    // The title is the one tab of the bar on the background's top edge.
    const std::function<bool(const engine::Node&)> titled = [&](const engine::Node& n) {
        if (n.describe() == "首席争霸第一层") return true;
        for (const auto& c : n.getChildren())
            if (titled(*c)) return true;
        return false;
    };
    ASSERT_TRUE(side->title_bar);
    EXPECT_TRUE(titled(*side->title_bar->getRoot()));
    EXPECT_EQ(side->title_bar->getRoot()->getContentSize().height, 48);

    // Both handlers write to one list, which records the order of the events as well as their
    // number.
    std::vector<std::string> order;
    const auto a = services::GlobalEvent::getInstance().Bind(
        game::ChiefConstants::GET_REWARD_SUCCESS,
        [&](const services::EventArgs&) { order.push_back("reward"); });
    const auto b = services::GlobalEvent::getInstance().Bind(
        game::ChiefConstants::GET_XIULUO_SCENE_INFO, [&](const services::EventArgs& e) {
            order.push_back("info " + e[0]["reward_flag"].toText());
        });
    side->onRewardTap();
    play(
        R"([{"expect": 18868}, {"send": 18868, "fields": {"code": 1, "msg": "ok", "reward_flag": 2}}])");
    // The reward event comes first, so that the box can fly, and the information follows with the
    // new flag already in it. Flag 1 shows the box and flag 2 hides it.
    EXPECT_EQ(order, (std::vector<std::string>{"reward", "info 2"}));
    EXPECT_FALSE(side->reward_box->isVisible());
    services::GlobalEvent::getInstance().UnBind(a);
    services::GlobalEvent::getInstance().UnBind(b);

    // A change of the cross flag drops what was held, since it belonged to the scene under the
    // earlier flag.
    ctrl().getData().setCrossState(1);
    EXPECT_TRUE(ctrl().getData().getSideInfo().isNil());
}

// The contest's shipped constants: its icon comes from their level on, the ready area tells
// what the contest is and the reward box holds the floor reward.
TEST_F(ChiefCtrlTest, TheShippedConstantsOpenTheIconAndFillTheReadyArea) {
    const int64_t lev = base::Config::get("XiuLuoStatic")["lev_limit"].toInt(0);
    // The test logs in one level below the limit, so the limit must be at least 2 for such a level
    // to exist.
    ASSERT_GT(lev, 1);
    EXPECT_GT(base::Config::get("XiuLuoStatic")["floor_reward_gift"].toInt(0), 0);
    login(lev - 1);
    push(41, 1, {static_cast<int64_t>(net.getTime()) + 600});
    EXPECT_FALSE(item("chief")) << "below the contest's level";
    levelUp(lev);
    // The same state is pushed again after the level has risen, with an end 600 seconds ahead, so
    // the icon is judged at the new level with the contest still open.
    push(41, 1, {static_cast<int64_t>(net.getTime()) + 600});
    EXPECT_TRUE(item("chief")) << "the icon \"首席弟子\" from the contest's level";

    enterMap(30200);
    auto side = ctrl().sideUi();
    ASSERT_TRUE(side && side->ready_group);
    const auto text = std::dynamic_pointer_cast<common::RichLabel>(
        side->ready_group->getChildByName("ready_text"));
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->getString().empty());
    EXPECT_EQ(text->getString(), base::Config::get("XiuLuoContent")[1].toText());
    // Rows 2 and 3 are checked for being there and not empty; row 1 is compared above with the
    // text on the screen.
    for (const int64_t row : {2, 3})
        EXPECT_FALSE(base::Config::get("XiuLuoContent")[row].toText("").empty()) << row;
}

// A new title: its picture, half again as large, stands 70 above the alert's text, which steps
// down to make room, both on the alert's panel and apart.
TEST_F(ChiefCtrlTest, ANewTitlesPictureStandsAboveTheAlertsText) {
    // The picture is written before the login under the name made from the title's number, so that
    // it is there when the alert for title 10700 looks for it. At a scale of 1.5 its 100 by 40
    // points become 150 by 60.
    testing_support::writePng(writableDir() / "resource" / "title" / "T10700.png", 100, 40);
    login(30);
    play(R"([{"send": 18867, "fields": {"title_bid": 10700}}])");
    engine::Node* image = nullptr;
    std::function<void(engine::Node&)> find = [&](engine::Node& n) {
        if (n.getName() == "title_image") image = &n;
        for (const auto& c : n.getChildren())
            find(*c);
    };
    find(*engine::Director::getInstance().getRunningScene());
    ASSERT_TRUE(image) << "the alert shows the title's picture";
    const engine::Node* text = nullptr;
    // The search stays among the picture's siblings. Both positions then belong to the same
    // parent, and the difference of 70 can be read from them directly.
    for (const auto& c : image->getParent()->getChildren())
        if (dynamic_cast<const common::RichLabel*>(c.get())) text = c.get();
    ASSERT_TRUE(text) << "the picture stands on the alert's panel beside its text";
    EXPECT_DOUBLE_EQ(image->getScale(), 1.5);
    EXPECT_DOUBLE_EQ(image->getPositionY(), text->getPositionY() + 70);
    EXPECT_DOUBLE_EQ(image->getPositionX(), image->getParent()->getContentSize().width / 2);
    // Distances alone do not show whether the two touch, as that depends on their sizes too, so
    // their boxes on the screen are compared.
    EXPECT_FALSE(testing_support::overlap(testing_support::screenBox(*image),
                                          testing_support::screenBox(*text)));
}

// On every width the side panel stands under the activity icons: a finger reaches their fold
// button, which folds them, and the panel's own arrow, which folds the panel.
class ChiefWidthTest : public ChiefCtrlTest, public ::testing::WithParamInterface<double> {
  protected:
    // Held past the teardown, so the screen checks judge the screens on their own width.
    std::optional<testing_support::ScreenWidth> screen;
};

TEST_P(ChiefWidthTest, AFingerReachesTheActivityFoldButtonAndThePanelsArrow) {
    // The main screen is laid out for the width at login.
    screen.emplace(GetParam());
    login(30);
    enterMap(30200);
    auto side = ctrl().sideUi();
    ASSERT_TRUE(side);
    const auto fold = bar().foldButton();
    ASSERT_TRUE(fold);
    const auto arrowOf = fold->getChildByName("arrow");
    ASSERT_TRUE(arrowOf);
    // The arrow's horizontal scale tells the state of the icons: its sign flips when they fold,
    // while its size stays the same.
    const double before = arrowOf->getScaleX();
    ASSERT_TRUE(testing_support::fingerOnScreen(*fold));
    play(R"([{"wait": 0.3}])");
    EXPECT_EQ(arrowOf->getScaleX(), -before) << "the icons fold";
    // Unfolds the icons again, so that the panel's arrow is tried with the rows above it open.
    ASSERT_TRUE(testing_support::fingerOnScreen(*fold));
    play(R"([{"wait": 0.3}])");
    const auto slide = side->getRoot()->getChildByName("slide");
    const auto arrow = side->getRoot()->getChildByName("arrow");
    ASSERT_TRUE(slide && arrow);
    ASSERT_TRUE(testing_support::fingerOnScreen(*arrow));
    play(R"([{"wait": 0.3}])");
    edge_bars::expectFoldedAway(*slide);
    // The last press brings the panel back, so the checks at teardown see it on the screen and not
    // folded away.
    ASSERT_TRUE(testing_support::fingerOnScreen(*arrow));
    play(R"([{"wait": 0.3}])");
}

// Runs the test once for each width in the shared list, so a width added there is covered here
// without further change.
INSTANTIATE_TEST_SUITE_P(Widths, ChiefWidthTest,
                         ::testing::ValuesIn(testing_support::kScreenWidths));

}  // namespace
