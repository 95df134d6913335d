#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/custom_scroll_view.h"
#include "common/richlabel/rich_label.h"
#include "common/time_tool.h"
#include "engine/core/director.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/action/kaifu/action_group_buy.h"
#include "game/action/kaifu/action_luck_day_view.h"
#include "game/action/view/action_multi_reward_view.h"
#include "game/action/view/action_panel.h"
#include "game/goods_flight.h"
#include "services/global_event.h"
#include "support/finger.h"

// The shared tabs that gather every holiday of their kind: the multi-reward page and the group
// buy, as the player scrolls them and as the server pushes records to them.
namespace {

using action_testing::ActionTest;

constexpr int64_t kMulti = game::ActionConstants::MultiRewardType;
constexpr int64_t kGroupBuy = game::ActionGroupBuyType;
constexpr int64_t kRewardPage = 1;
constexpr int64_t kFirstBid = 7101;

std::string goal(int64_t type, int64_t aim, int64_t status) {
    const std::string a = std::to_string(aim);
    if (type == kGroupBuy)
        return R"({"aim": )" + a + R"(, "status": )" + std::to_string(status) +
               R"(, "aim_str": "9折,10|8折,50", "item_list": [{"bid": 101, "num": 1}],
                  "int_args": [{"key": 2, "val": 5}, {"key": 12, "val": 3}, {"key": 13, "val": 100},
                               {"key": 14, "val": 30}]})";
    return R"({"aim": )" + a + R"(, "aim_str": "目标)" + a + R"(", "status": )" +
           std::to_string(status) + R"(, "item_list": [{"bid": 201, "num": 1}]})";
}

// A holiday's record with goals 1..n, all of one status.
std::string record(int64_t type, int64_t bid, int n, int64_t status = 1) {
    std::string goals;
    for (int aim = 1; aim <= n; ++aim)
        goals += (aim > 1 ? "," : "") + goal(type, aim, status);
    return R"({"bid": )" + std::to_string(bid) + R"(, "remain_sec": 100, "aim_list": [)" + goals +
           "]}";
}

class GatheringPagesTest : public ActionTest {
  protected:
    void TearDown() override {
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
    void closeWindow() {
        if (auto w = ctrl().getMainPanel(); w->isOpen()) w->close();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }

    // The window on `holidays` holidays of one kind (bids from 7101), each answered with `goals`
    // goals, as the tab asks them; then the moment the list takes before it follows a scroll.
    void open(int64_t type, int holidays, int goals) {
        std::string list;
        for (int i = 0; i < holidays; ++i)
            list += (i ? "," : "") + std::string(R"({"bid": )") + std::to_string(kFirstBid + i) +
                    R"(, "panel_type": )" + std::to_string(type) + "}";
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601}, {"send": 16601, "fields": {"holiday_list": [)" + list + "]}}]");
        for (int i = 0; i < holidays; ++i)
            play(R"([{"expect": 16603, "fields": {"bid": )" + std::to_string(kFirstBid + i) +
                 R"(}}, {"send": 16603, "fields": )" + record(type, kFirstBid + i, goals) + "}]");
        play(R"([{"wait": 0.2}])");
    }
    static game::ActionPage* page() { return ctrl().getMainPanel()->currentPage(); }
    static game::ActionMultiRewardView* multi() {
        return dynamic_cast<game::ActionMultiRewardView*>(page());
    }
    static game::ActionGroupBuy* groupBuy() { return dynamic_cast<game::ActionGroupBuy*>(page()); }

    // The rows on screen, top first: "bid/aim title button".
    static std::vector<std::string> rows() {
        std::vector<std::string> out;
        if (auto* m = multi()) {
            for (const auto& [pos, row] : m->item_list.shownRows())
                out.push_back(std::to_string(row->getHolidayBid().value_or(0)) + "/" +
                              std::to_string(row->getAim().value_or(0)) + " " +
                              action_testing::text(action_testing::named(row->getRoot(), "title")) +
                              " " + buttonText(row->getRoot()));
        } else if (auto* g = groupBuy()) {
            for (const auto& [pos, row] : g->item_list.shownRows())
                out.push_back(std::to_string(row->getHolidayBid().value_or(0)) + "/" +
                              std::to_string(row->getAim().value_or(0)) + " " +
                              row->btn->getLabel()->getString());
        }
        return out;
    }
    static std::string buttonText(const engine::NodePtr& root) {
        const auto btn = action_testing::named(root, "btn");
        const auto label = action_testing::findNode(btn, [](const engine::NodePtr& n) {
            return dynamic_cast<engine::Label*>(n.get()) != nullptr;
        });
        return action_testing::labelText(label);
    }
    static common::CustomScrollView& list() {
        if (auto* m = multi()) return *m->item_list.view();
        return *groupBuy()->item_list.view();
    }
    static long nodesUnder(const engine::Node& n) {
        long count = 1;
        for (const auto& c : n.getChildren())
            count += nodesUnder(*c);
        return count;
    }
    // The visible label texts of the page equal to `word`.
    static long shown(const std::string& word) {
        long count = 0;
        const std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& n) {
            if (!n->isVisible()) return;
            if (action_testing::labelText(n) == word) ++count;
            for (const auto& c : n->getChildren())
                walk(c);
        };
        walk(page()->rootWnd());
        return count;
    }
};

TEST_F(GatheringPagesTest, AWholeGroupBuildsTheRowsInViewAndEveryGoalScrollsIn) {
    struct Case {
        int64_t type;
        const char* last;   // the last row, scrolled to the bottom
        const char* first;  // the first, scrolled back
    };
    for (const Case& c : {Case{kMulti, "7130/40 目标40 可领取", "7101/1 目标1 可领取"},
                          Case{kGroupBuy, "7130/40 抢购", "7101/1 抢购"}}) {
        SCOPED_TRACE(c.type);
        open(c.type, 2, 4);
        const long few = nodesUnder(list());
        closeWindow();
        open(c.type, 30, 40);
        ASSERT_FALSE(rows().empty());
        // 1,200 goals cost what eight do: the rows are those in view.
        EXPECT_LE(nodesUnder(list()), few);
        testing_support::dragToEnd(list(), {0, 300});
        EXPECT_EQ(rows().back(), c.last);
        testing_support::dragToEnd(list(), {0, -300});
        EXPECT_EQ(rows().front(), c.first);
        closeWindow();
    }
}

TEST_F(GatheringPagesTest, APushedRecordRedrawsTheRowsOfItsOwnGoalsOnly) {
    open(kMulti, 2, 2);
    using Rows = std::vector<std::string>;
    ASSERT_EQ(rows(), (Rows{"7101/1 目标1 可领取", "7101/2 目标2 可领取", "7102/1 目标1 可领取",
                            "7102/2 目标2 可领取"}));
    // The same aim in the other holiday keeps its state; a goal the page never laid adds no row.
    play(R"([{"send": 16603, "fields": {"bid": 7102, "aim_list": [)" + goal(kMulti, 1, 2) + "," +
         goal(kMulti, 2, 1) + "," + goal(kMulti, 99, 1) + "]}}]");
    EXPECT_EQ(rows(), (Rows{"7101/1 目标1 可领取", "7101/2 目标2 可领取", "7102/1 目标1 已领取",
                            "7102/2 目标2 可领取"}));
    closeWindow();

    // A goal out of view takes its pushed state when the player scrolls to it.
    open(kMulti, 2, 8);
    play(R"([{"send": 16603, "fields": )" + record(kMulti, 7102, 8, 2) + "}]");
    EXPECT_EQ(rows().front(), "7101/1 目标1 可领取");
    testing_support::dragToEnd(list(), {0, 300});
    EXPECT_EQ(rows().back(), "7102/8 目标8 已领取");
}

TEST_F(GatheringPagesTest, TheTabChosenAgainRedrawsWhereThePlayerScrolledTo) {
    for (const int64_t type : {kMulti, kGroupBuy}) {
        SCOPED_TRACE(type);
        open(type, 2, 8);
        testing_support::dragToEnd(list(), {0, 300});
        const std::string last = rows().back();
        // Chosen again (twice): every holiday is asked and answered anew, the list stays put.
        for (int again = 0; again < 2; ++again) {
            ctrl().openMainPanel(game::ActionIDConstants::YunYing, type);
            play(R"([{"expect": 16601}, {"send": 16601, "fields": {"holiday_list": [
                       {"bid": 7101, "panel_type": )" +
                 std::to_string(type) + R"(}, {"bid": 7102, "panel_type": )" +
                 std::to_string(type) + "}]}}, " + R"({"send": 16603, "fields": )" +
                 record(type, 7101, 8) + R"(}, {"send": 16603, "fields": )" +
                 record(type, 7102, 8) + R"(}, {"wait": 0.2}])");
            ASSERT_FALSE(rows().empty());
            EXPECT_EQ(rows().back(), last);
        }
        closeWindow();
    }
}

TEST_F(GatheringPagesTest, ARowScrolledInClaimsItsOwnGoalAndItAloneFlies) {
    open(kMulti, 2, 8);
    testing_support::dragToEnd(list(), {0, 300});
    game::ActionRewardItem* row = multi()->rowOf(7102, 8);
    ASSERT_NE(row, nullptr);
    std::vector<int64_t> flown;
    auto& bus = services::GlobalEvent::getInstance();
    const auto h = bus.Bind(game::NavContants::SHOW_GOODS,
                            [&flown](const auto& a) { flown.push_back(a.at(0).toInt()); });
    action_testing::tapNode(action_testing::named(row->getRoot(), "btn"));
    play(R"([{"expect": 16604, "fields": {"bid": 7102, "aim": 8}},
             {"send": 16604, "fields": {"code": 1, "msg": ""}}])");
    bus.UnBind(h);
    EXPECT_EQ(flown, std::vector<int64_t>{201});
    // A goal out of view has no row to fly from.
    EXPECT_EQ(multi()->rowOf(7101, 1), nullptr);
}

// 16620 carries several records at once, pushed by the server: every page shown under one of
// its bids redraws its claim states from them.
TEST_F(GatheringPagesTest, APushed16620ReachesEveryPageStoredUnderItsBids) {
    struct Case {
        int64_t type;
        int holidays;
        const char* word;  // the button of a goal claimed or sold out
    };
    const std::vector<Case> cases = {
        {kRewardPage, 1, "已领取"}, {kMulti, 2, "已领取"}, {kGroupBuy, 2, "售罄"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        open(c.type, c.holidays, 2);
        ASSERT_EQ(shown(c.word), 0);
        std::string list;
        for (int i = 0; i < c.holidays; ++i)
            list += (i ? "," : "") + std::string(R"({"bid": )") + std::to_string(kFirstBid + i) +
                    R"(, "remain_sec": 100, "aim_list": [)" + goal(c.type, 1, 2) + "," +
                    goal(c.type, 2, 1) + "]}";
        play(R"([{"send": 16620, "fields": {"holiday_list": [)" + list + "]}}]");
        EXPECT_EQ(shown(c.word), c.holidays);
        // The last page stays open after the push, for the screen checks.
        if (&c != &cases.back()) closeWindow();
    }
}

TEST_F(GatheringPagesTest, AGroupBuyRowDrawnLaterCountsDownFromWhatIsLeft) {
    net.setServerTime(1700000000);
    open(kGroupBuy, 1, 8);
    play(R"([{"wait": 30}])");
    // The finger's drag takes a moment of its own: the row counts from what is left after it.
    const double from = engine::Director::getInstance().getTime();
    testing_support::dragToEnd(list(), {0, 300});
    const double took = engine::Director::getInstance().getTime() - from;
    const auto shownRows = groupBuy()->item_list.shownRows();
    ASSERT_FALSE(shownRows.empty());
    const auto* last = shownRows.back().second;
    EXPECT_EQ(last->getAim(), 8);
    const std::string shown = last->time_label->getString();
    bool fromWhatIsLeft = false;
    for (int left = 70 - static_cast<int>(std::ceil(took)); left <= 70; ++left)
        fromWhatIsLeft |=
            shown.find(common::TimeTool::GetTimeFormatDayII(left)) != std::string::npos;
    EXPECT_TRUE(fromWhatIsLeft) << shown << " after " << took << " s";
}

// The group buy's record sent again as it stands leaves every count where it runs: the page's
// and the row's, which keep their own second.
TEST_F(GatheringPagesTest, TheSameGroupBuyRecordAgainLeavesItsCountsAsTheyRun) {
    net.setServerTime(1700000000);
    open(kGroupBuy, 1, 2);
    play(R"([{"wait": 0.5}, {"wait": 0.5}])");
    const auto rowsShown = groupBuy()->item_list.shownRows();
    ASSERT_FALSE(rowsShown.empty());
    const auto* row = rowsShown.front().second;
    const engine::NodePtr top = groupBuy()->time_label;
    const std::string rowReads = row->time_label->getString();
    const std::string topReads = action_testing::text(top);
    ASSERT_NE(rowReads.find(common::TimeTool::GetTimeFormatDayII(99)), std::string::npos)
        << rowReads;
    play(R"([{"send": 16603, "fields": )" + record(kGroupBuy, kFirstBid, 2) + "}]");
    EXPECT_EQ(row->time_label->getString(), rowReads);
    EXPECT_EQ(action_testing::text(top), topReads);
    play(R"([{"wait": 0.5}, {"wait": 0.5}])");
    EXPECT_NE(row->time_label->getString().find(common::TimeTool::GetTimeFormatDayII(98)),
              std::string::npos);
}

TEST_F(GatheringPagesTest, ALuckyDayRowHandedOverKeepsNothingOfTheHolidayItShowedBefore) {
    std::string list, records;
    for (int i = 0; i < 6; ++i) {
        const std::string bid = std::to_string(kFirstBid + i);
        list += (i ? "," : "") + std::string(R"({"bid": )") + bid +
                R"(, "panel_type": 33, "rule_str": "r)" + std::to_string(i + 1) + R"("})";
        // The first two holidays jump; the rest name no button.
        records += (i ? "," : "") + std::string(R"({"send": 16603, "fields": {"bid": )") + bid +
                   R"(, "remain_sec": 50, "client_reward": ")" +
                   (i < 2 ? "refine|去炼化" : "zuoqi") + R"("}})";
    }
    ctrl().openMainPanel(game::ActionIDConstants::YunYing);
    play(R"([{"expect": 16601}, {"send": 16601, "fields": {"holiday_list": [)" + list + "]}}, " +
         records + R"(, {"wait": 0.2}])");
    auto* page = dynamic_cast<game::ActionLuckDayView*>(ctrl().getMainPanel()->currentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->item_list.shown(1), nullptr);
    EXPECT_EQ(page->item_list.shown(1)->jump_key, "refine");
    testing_support::dragToEnd(*page->item_list.view(), {0, 300});
    const auto rows = page->item_list.shownRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().first, 6u);
    for (const auto& [pos, row] : rows) {
        SCOPED_TRACE(pos);
        EXPECT_EQ(row->desc->getString(), "r" + std::to_string(pos));
        EXPECT_EQ(row->has_jump, pos <= 2);
    }
    // Back at the top, the first holiday's row has its jump again.
    testing_support::dragToEnd(*page->item_list.view(), {0, -300});
    ASSERT_NE(page->item_list.shown(1), nullptr);
    EXPECT_EQ(page->item_list.shown(1)->jump_key, "refine");
}

}  // namespace
