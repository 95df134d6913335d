#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/custom_scroll_view.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_fixture.h"
#include "game/action/view/action_first_charge_panel.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/recharge/chongzhi_panel.h"
#include "support/finger.h"
#include "support/log_capture.h"
#include "support/skeleton_files.h"

namespace {

using action_testing::ActionTest;
using engine::Value;
using Strings = std::vector<std::string>;

std::string chargeGoal(int64_t aim, int64_t status, const std::string& args = "[]", int items = 1) {
    std::string list = "[";
    for (int i = 1; i <= items; ++i)
        list += (i > 1 ? "," : "") + std::string(R"({"bid": )") + std::to_string(100 + i) +
                R"(, "num": 1})";
    return R"({"aim": )" + std::to_string(aim) + R"(, "aim_str": "档)" + std::to_string(aim) +
           R"(|ico|说明", "status": )" + std::to_string(status) + R"(, "item_list": )" + list +
           R"(], "int_args": )" + args + "}";
}

class FirstChargeTest : public ActionTest {
  protected:
    void TearDown() override {
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
    static std::shared_ptr<game::ActionFirstChargePanel> win() {
        return ctrl().getFirstChargePanel();
    }
    // Opens the window for 1020 and answers its request with these goals.
    void open(const std::string& goals) {
        base::FeatureLinks::call("ActionCtrl.openFirstChargePanel", {Value(1020)});
        play(R"([{"expect": 16603, "fields": {"bid": 1020}},
                 {"send": 16603, "fields": {"bid": 1020, "remain_sec": 3600, "client_reward": "首充送",
                   "aim_list": )" +
             goals + "}}, {\"wait\": 0.15}]");
    }
    void push(const std::string& goals) {
        // The list selects its goal once it has scrolled to it.
        play(R"([{"send": 16603, "fields": {"bid": 1020, "remain_sec": 3000, "aim_list": )" +
             goals + "}}, {\"wait\": 0.15}]");
    }
    static int64_t selected() { return win()->curAimInfo ? win()->curAimInfo->aim : -1; }
    static std::string button() { return win()->btn->getLabel()->getString(); }
    static std::shared_ptr<common::CustomScrollView> goalList() {
        return std::dynamic_pointer_cast<common::CustomScrollView>(
            win()->getRootWnd()->findDescendantByName("goal_list"));
    }
    // Taps the goal cell that shows `aim`.
    static void tapGoal(int64_t aim) {
        for (const auto& item : goalList()->getScrollItemList()) {
            if (item->isVisible() && item->getItemInfo()["aim"].toInt(0) == aim) {
                const engine::Size s = item->getContentSize();
                engine::EventDispatcher::getInstance().tap(
                    item->convertToWorldSpace({s.width / 2, s.height / 2}));
                return;
            }
        }
        ADD_FAILURE() << "no goal cell shows " << aim;
    }
};

TEST_F(FirstChargeTest, TheFirstClaimableGoalIsSelectedElseTheFirstUnmet) {
    open("[" + chargeGoal(1, 2) + "," + chargeGoal(2, 0) + "," + chargeGoal(3, 1) + "]");
    ASSERT_TRUE(win()->isOpen());
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(button(), "可领取");
    ASSERT_NE(win()->btn->getRedPoint(), nullptr);
    EXPECT_TRUE(win()->btn->getRedPoint()->isVisible());
    EXPECT_EQ(win()->gift_title->getString(), "档3");
    EXPECT_EQ(win()->desc_label->getString(), "首充送");
    push("[" + chargeGoal(1, 2) + "," + chargeGoal(2, 0) + "," + chargeGoal(3, 0) + "]");
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(button(), "充点小钱");
}

TEST_F(FirstChargeTest, TheListScrollsToTheGoalItSelects) {
    // Three rows in view: a goal in the first three leaves the list at its top.
    std::string goals = "[";
    for (int64_t aim = 1; aim <= 6; ++aim)
        goals += (aim > 1 ? "," : "") + chargeGoal(aim, aim == 6 ? 1 : 2);
    open(goals + "]");
    EXPECT_EQ(selected(), 6);
    // A recycling list: one column, the goals 109 high and 17 apart, drawn on a pool of cells
    // of three rows in view and two spare.
    ASSERT_NE(goalList(), nullptr);
    EXPECT_STREQ(goalList()->kind(), "CustomScrollView");
    EXPECT_LE(goalList()->getScrollItemList().size(), 5u);
    const auto& places = goalList()->getDataPosInfo();
    ASSERT_EQ(places.size(), 6u);
    EXPECT_DOUBLE_EQ(places[0].y - places[1].y, 109 + 17);
    EXPECT_DOUBLE_EQ(places[0].x, places[5].x);
    play(R"([{"wait": 0.2}])");
    EXPECT_NEAR(goalList()->getScrolledPercentVertical(), 100, 0.5);
    goals = "[";
    for (int64_t aim = 1; aim <= 6; ++aim)
        goals += (aim > 1 ? "," : "") + chargeGoal(aim, aim == 2 ? 1 : 2);
    push(goals + "]");
    EXPECT_EQ(selected(), 2);
    play(R"([{"wait": 0.2}])");
    EXPECT_NEAR(goalList()->getScrolledPercentVertical(), 0, 0.5);
}

TEST_F(FirstChargeTest, WhenAllAreClaimedAnAnswerTakesTheFirstAndAPushKeepsTheSelection) {
    open("[" + chargeGoal(1, 0) + "," + chargeGoal(2, 1) + "]");
    EXPECT_EQ(selected(), 2);
    push("[" + chargeGoal(1, 2) + "," + chargeGoal(2, 2) + "]");
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(button(), "已领取");
    ctrl().sender16603(1020);
    play(R"([{"send": 16603, "fields": {"bid": 1020, "aim_list": [)" + chargeGoal(1, 2) + "," +
         chargeGoal(2, 2) + R"(]}}, {"wait": 0.15}])");
    EXPECT_EQ(selected(), 1);
}

// With every goal claimed, a pushed record keeps the selection it finds, and where nothing was
// selected it selects nothing.
TEST_F(FirstChargeTest, APushOfOnlyClaimedGoalsSelectsNothingWhereNothingWasSelected) {
    open("[]");
    EXPECT_EQ(selected(), -1);
    push("[" + chargeGoal(1, 2) + "," + chargeGoal(2, 2) + "]");
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(win()->gift_title->getString(), "尊享礼包");
    EXPECT_EQ(button(), "充点小钱");
}

// A goal pressed as a push of the same goals lands: the lift selects it, and the goal the push
// would pick does not take its place afterwards.
TEST_F(FirstChargeTest, AGoalPressedAsAPushOfTheSameGoalsLandsIsSelectedAtTheLift) {
    const std::string goals =
        "[" + chargeGoal(1, 1) + "," + chargeGoal(2, 0) + "," + chargeGoal(3, 0) + "]";
    open(goals);
    EXPECT_EQ(selected(), 1);
    engine::Vec2 at;
    for (const auto& item : goalList()->getScrollItemList()) {
        if (item->isVisible() && item->getItemInfo()["aim"].toInt(0) == 3) {
            const engine::Size s = item->getContentSize();
            at = item->convertToWorldSpace({s.width / 2, s.height / 2});
        }
    }
    auto& touch = engine::EventDispatcher::getInstance();
    touch.touchBegan(1, at);
    play(R"([{"send": 16603, "fields": {"bid": 1020, "remain_sec": 3000, "aim_list": )" + goals +
         "}}]");
    touch.touchEnded(1, at);
    EXPECT_EQ(selected(), 3);
    play(R"([{"wait": 0.3}])");
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(win()->gift_title->getString(), "档3");
}

// Down the list, away from the goal a push selects: the player's goal pressed as the push lands
// is selected at the lift, and the list stays where the player has it, the goal in view.
TEST_F(FirstChargeTest, AGoalPressedAsAPushLandsStaysInViewAtTheLift) {
    std::string goals = "[";
    for (int64_t aim = 1; aim <= 6; ++aim)
        goals += (aim > 1 ? "," : "") + chargeGoal(aim, aim == 6 ? 1 : 0);
    goals += "]";
    open(goals);
    play(R"([{"wait": 0.3}])");
    ASSERT_EQ(selected(), 6);
    const auto list = goalList();
    testing_support::dragToEnd(*list, {0, -200});
    ASSERT_NEAR(list->getScrolledPercentVertical(), 0, 0.5);
    const auto cellOf = [&](int64_t aim) -> common::CustomScrollItem* {
        for (const auto& item : list->getScrollItemList())
            if (item->isVisible() && item->getItemInfo()["aim"].toInt(0) == aim) return item.get();
        return nullptr;
    };
    ASSERT_NE(cellOf(2), nullptr);
    const engine::Vec2 at = testing_support::centreOf(*cellOf(2));
    auto& touch = engine::EventDispatcher::getInstance();
    touch.touchBegan(1, at);
    play(R"([{"send": 16603, "fields": {"bid": 1020, "remain_sec": 3000, "aim_list": )" + goals +
         "}}]");
    touch.touchEnded(1, at);
    play(R"([{"wait": 0.5}])");
    EXPECT_EQ(selected(), 2);
    EXPECT_NEAR(list->getScrolledPercentVertical(), 0, 0.5);
    ASSERT_NE(cellOf(2), nullptr);
    EXPECT_TRUE(engine::hitTest(*list, testing_support::centreOf(*cellOf(2))));
}

// A record keeps the goal selected before framed while the list scrolls to the goal it picks,
// and the frame then moves to that goal: a goal is framed throughout, one at a time.
TEST_F(FirstChargeTest, ARecordKeepsAGoalFramedUntilItsPickIsSelected) {
    const auto framed = [] {
        std::vector<int64_t> aims;
        for (const auto& item : goalList()->getScrollItemList()) {
            const engine::NodePtr frame = item->getChildByName("selected");
            if (item->isVisible() && frame && frame->isVisible())
                aims.push_back(item->getItemInfo()["aim"].toInt(0));
        }
        return aims;
    };
    struct Case {
        const char* what;
        std::string goals;
        int64_t picked;
    };
    const std::vector<Case> cases = {
        {"the same goals", "[" + chargeGoal(1, 1) + "," + chargeGoal(2, 0) + "]", 1},
        {"the framed goal claimed", "[" + chargeGoal(1, 2) + "," + chargeGoal(2, 1) + "]", 2},
        {"the goals reordered", "[" + chargeGoal(2, 0) + "," + chargeGoal(1, 1) + "]", 1},
    };
    const std::string first = "[" + chargeGoal(1, 1) + "," + chargeGoal(2, 0) + "]";
    open(first);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        push(first);
        play(R"([{"wait": 0.3}])");
        ASSERT_EQ(framed(), std::vector<int64_t>{1});
        play(R"([{"send": 16603, "fields": {"bid": 1020, "remain_sec": 3000, "aim_list": )" +
             c.goals + "}}]");
        EXPECT_EQ(framed(), std::vector<int64_t>{1}) << "as the record lands";
        play(R"([{"wait": 0.3}])");
        EXPECT_EQ(framed(), std::vector<int64_t>{c.picked});
        EXPECT_EQ(selected(), c.picked);
    }
}

// The claim pressed as a record of the same goals lands claims once at the lift, whether the
// finger lifts at once or after the list has selected its goal again.
TEST_F(FirstChargeTest, AClaimPressedAsARecordLandsClaimsOnce) {
    const std::string goals = "[" + chargeGoal(1, 1) + "," + chargeGoal(2, 0) + "]";
    open(goals);
    ASSERT_EQ(button(), "可领取");
    auto& touch = engine::EventDispatcher::getInstance();
    for (const double wait : {0.0, 0.3}) {
        SCOPED_TRACE(wait);
        const std::vector<int64_t> claims = sentField(16604, "aim");
        const engine::Vec2 at = testing_support::centreOf(*win()->btn->getRoot());
        touch.touchBegan(1, at);
        play(R"([{"send": 16603, "fields": {"bid": 1020, "remain_sec": 3000, "aim_list": )" +
             goals + "}}, {\"wait\": " + std::to_string(wait) + "}]");
        touch.touchEnded(1, at);
        play(R"([{"expect": 16604, "fields": {"bid": 1020, "aim": 1}}, {"wait": 0.1}])");
        EXPECT_EQ(sentField(16604, "aim").size(), claims.size() + 1);
    }
}

TEST_F(FirstChargeTest, TheRewardGridCentresItsRows) {
    open("[" + chargeGoal(1, 1, "[]", 4) + "]");
    const auto& cells = win()->items_list;
    ASSERT_EQ(cells.size(), 4u);
    // Two a row: (284 - 2 x 66.6 - 15) / 2.
    EXPECT_NEAR(cells[0]->getPosition().x, 67.9, 1e-9);
    EXPECT_NEAR(cells[2]->getPosition().x, 67.9, 1e-9);
    EXPECT_LT(cells[2]->getPosition().y, cells[0]->getPosition().y);
    push("[" + chargeGoal(1, 1, "[]", 5) + "]");
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_NEAR(cells[0]->getPosition().x, (284 - 3 * 66.6 - 30) / 2, 1e-9);
    EXPECT_NEAR(cells[3]->getPosition().x, 67.9, 1e-9) << "the second row centred for two";
}

// The first row is laid out for its column count: a lone reward stands in the first of two
// places, not in the middle.
TEST_F(FirstChargeTest, ALoneRewardTakesTheFirstPlaceOfItsRow) {
    open("[" + chargeGoal(1, 1, "[]", 1) + "]");
    const auto& cells = win()->items_list;
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_NEAR(cells[0]->getPosition().x, (284 - 2 * 66.6 - 15) / 2, 1e-9);
}

// A reward naming no item row gets no cell, and the grid is laid out for the four it shows.
TEST_F(FirstChargeTest, ARewardNamingNoRowLeavesTheGridOfTheOthers) {
    testing_support::LogCapture log;
    open(R"([{"aim": 1, "aim_str": "档1|ico|说明", "status": 1, "int_args": [], "item_list":
              [{"bid": 101, "num": 1}, {"bid": 102, "num": 1}, {"bid": 987654, "num": 1},
               {"bid": 103, "num": 1}, {"bid": 104, "num": 1}]}])");
    const auto& cells = win()->items_list;
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_NEAR(cells[0]->getPosition().x, 67.9, 1e-9) << "two a row";
    EXPECT_NEAR(cells[2]->getPosition().x, 67.9, 1e-9);
    EXPECT_EQ(cells[2]->bid, 103);
    EXPECT_TRUE(log.contains("first charge rewards")) << log.lines().size();
}

// The grid's two rows hold six: a goal of more draws six and logs the rest.
TEST_F(FirstChargeTest, AGoalOfMoreThanSixRewardsFillsTheGridAndLogsTheRest) {
    testing_support::LogCapture log;
    open("[" + chargeGoal(1, 1, "[]", 8) + "]");
    const auto& cells = win()->items_list;
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_TRUE(cells[5]->getRoot()->isVisible());
    ASSERT_TRUE(win()->curAimInfo);
    EXPECT_EQ(cells[5]->bid, win()->curAimInfo->item_list.at(5).bid) << "the sixth reward";
    EXPECT_LT(cells[5]->getPosition().y, cells[2]->getPosition().y) << "the sixth ends row two";
    EXPECT_TRUE(log.contains("8 rewards, the grid shows the first 6")) << log.lines().size();
}

TEST_F(FirstChargeTest, TheIngotsStillToRechargeFollowKey51) {
    open("[" + chargeGoal(1, 0, R"([{"key": 51, "val": 60}])") + "," + chargeGoal(2, 0) + "," +
         chargeGoal(3, 0, R"([{"key": 51, "val": 0}])") + "]");
    EXPECT_NE(win()->need_label->getString().find(">60</div>元宝"), std::string::npos);
    tapGoal(2);
    EXPECT_NE(win()->need_label->getString().find(">60</div>"), std::string::npos) << "kept";
    tapGoal(3);
    EXPECT_EQ(win()->need_label->getString(), "");
}

TEST_F(FirstChargeTest, TheButtonClaimsOrLeadsToRechargeAndTheBackStackReturns) {
    open("[" + chargeGoal(7, 1) + "," + chargeGoal(8, 0) + "]");
    tapGoal(7);
    const auto press = [] {
        const auto b = win()->btn->getRoot();
        const engine::Size s = b->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            b->convertToWorldSpace({s.width / 2, s.height / 2}));
    };
    press();
    play(R"([{"expect": 16604, "fields": {"bid": 1020, "aim": 7, "arg": 0}}])");
    tapGoal(8);
    press();
    // The recharge window opens on its ingot products, which it asks for.
    play(R"([{"expect": 13901}, {"wait": 0.05}, {"wait": 0.05}])");
    const auto recharge = game::ChongzhiCtrl::getInstance().getChongzhiPanel();
    EXPECT_TRUE(recharge->isOpen());
    EXPECT_FALSE(win()->isOpen());
    ASSERT_FALSE(common::CommonBackground::view_tag_list().empty());
    EXPECT_EQ(common::CommonBackground::view_tag_list().back().tag_id, "first_charge");
}

TEST_F(FirstChargeTest, AnEmptyListSelectsNothingAndAnOpenWindowOnlyChangesItsBid) {
    open("[]");
    ASSERT_NE(goalList()->getTipsLabel(), nullptr);
    EXPECT_TRUE(goalList()->getTipsLabel()->isVisible());
    EXPECT_EQ(goalList()->getTipsLabel()->getString(), "暂无目标数据");
    EXPECT_EQ(selected(), -1);
    win()->openView(91020);
    play(R"([{"send": 16603, "fields": {"bid": 1020, "aim_list": [)" + chargeGoal(1, 1) + "]}}]");
    EXPECT_EQ(selected(), -1) << "1020 is no longer followed";
    EXPECT_EQ(sentField(16603, "bid"), std::vector<int64_t>{1020});
}

// The window's banner, its title on a plate, the larger close button, the gift area's title
// plate and each goal cell's two frames.
TEST_F(FirstChargeTest, TheWindowShowsItsBannerPlatesAndTheCellsTwoFrames) {
    for (const char* image : {"first_charge_banner", "first_charge_title_bg", "first_gift_title_bg",
                              "first_cell_bg", "first_cell_frame"})
        testing_support::writePng(writableDir() / "resource" / "action" /
                                  (std::string(image) + ".png"));
    open("[" + chargeGoal(1, 0) + "]");
    ASSERT_TRUE(win()->isOpen());
    const engine::NodePtr root = win()->getRootWnd();
    const std::string dump = engine::dumpScreenTree(*root);
    struct Picture {
        const char* node;
        const char* image;
    };
    for (const Picture& p :
         {Picture{"top_banner", "first_charge_banner"},
          Picture{"title_plate", "first_charge_title_bg"},
          Picture{"gift_title_plate", "first_gift_title_bg"}, Picture{"cell_bg", "first_cell_bg"},
          Picture{"cell_frame", "first_cell_frame"}}) {
        SCOPED_TRACE(p.node);
        const engine::NodePtr n = root->findDescendantByName(p.node);
        ASSERT_NE(n, nullptr) << dump;
        EXPECT_NE(n->describe().find(p.image), std::string::npos) << n->describe();
        EXPECT_TRUE(n->isVisibleInTree());
    }
    const auto title =
        std::dynamic_pointer_cast<engine::Label>(root->findDescendantByName("window_title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "首充壕礼");
    ASSERT_NE(win()->getCloseBtn(), nullptr);
    EXPECT_DOUBLE_EQ(win()->getCloseBtn()->getScale(), 1.3);
}

}  // namespace
