/*
 * Plays the server's side of asset recovery to the return-assets page and checks what the page
 * then shows and sends. A test logs in, opens the tab with a list for kind 1, then taps, switches
 * kind or feeds in further messages. A request and its answer share a number: 19600 lists a kind,
 * 19603 prices the one-key recovery, 19604 pays it and 19601 recovers a single row, while 19602 is
 * pushed unasked. The page is looked up from the window at each use, so the tab must be open
 * before a row or button is touched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/tab_select_bar.h"
#include "engine/core/director.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/dailysign/assets/daily_sign_return_assets.h"
#include "game/dailysign/welfare_fixture.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "support/config_fixture.h"
#include "support/finger.h"
#include "support/geometry_printers.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using testing_support::record;
using welfare_testing::WelfareTest;

// Filled by position in the tests, so the order of the fields matters: {1001, 9, 0, 1, 2} is order
// 9, status 0, one time, coin type 2. Status 0 can still be recovered and 1 is done. Coin type 1
// makes a row ask before it spends the role's gold; type 2 sends the request at once.
struct Entry {
    int64_t id;
    int64_t order;
    int64_t status = 0;
    int64_t times = 1;
    int64_t coinType = 2;
};

class ReturnAssetsTest : public WelfareTest {
  protected:
    // The RewardBack table is replaced by ten rows, 1001 to 1010, and the lists in these tests
    // take their ids from that range.
    void SetUp() override {
        WelfareTest::SetUp();
        Value rows = Value::table();
        for (int64_t id = 1001; id <= 1010; ++id)
            rows.set(id, record({{"name", Value("活动" + std::to_string(id))},
                                 {"sort_key", Value(id)}}));
        testing_support::ConfigTest::replaceTable("RewardBack", rows);
    }
    // Joins the entries into the inside of a JSON array; an empty list gives an empty string,
    // which the callers' brackets turn into []. Each entry has the same two rewards and a price of
    // 50, which the row checks rely on.
    static std::string entries(const std::vector<Entry>& list) {
        std::string out;
        for (const Entry& e : list)
            out += (out.empty() ? "" : ", ") + std::string(R"({"id": )") + std::to_string(e.id) +
                   R"(, "order": )" + std::to_string(e.order) + R"(, "tot_time": )" +
                   std::to_string(e.times) + R"(, "status": )" + std::to_string(e.status) +
                   R"(, "reward_list": [{"bid": 10001, "cnt": 2}, {"bid": 2, "cnt": 500}],
                      "coin_type1": )" +
                   std::to_string(e.coinType) + R"(, "coin1": 50})";
        return out;
    }
    // Sends the answer without waiting for a request, so a test can also deliver a list for a kind
    // that is not on show.
    void list(int64_t kind, const std::vector<Entry>& list) {
        play(R"([{"send": 19600, "fields": {"type": )" + std::to_string(kind) + R"(, "list": [)" +
             entries(list) + "]}}]");
    }
    // Has the shape of a list but may carry just the changed rows: a push of 1002 alone alters
    // that row and leaves its neighbours.
    void push(int64_t kind, const std::vector<Entry>& list) {
        play(R"([{"send": 19602, "fields": {"type": )" + std::to_string(kind) + R"(, "list": [)" +
             entries(list) + "]}}]");
    }
    // Null when the tab has no page yet or the page is of another type; openTab checks this once
    // for the helpers that use it unchecked.
    game::DailySignReturnAssets* page() {
        return dynamic_cast<game::DailySignReturnAssets*>(window().pageOf("returnAssets"));
    }
    // Opening the tab must itself ask for kind 1. The list is sent after that request was seen, so
    // the page receives it as an answer.
    void openTab(const std::vector<Entry>& kind1) {
        sign().openViewByName("returnAssets");
        play(R"([{"expect": 19600, "fields": {"type": 1}}])");
        list(1, kind1);
        ASSERT_NE(page(), nullptr);
    }
    // Counts visible rows instead of taking the size of item_list, so a row that is kept there but
    // hidden does not count.
    size_t shownRows() {
        size_t n = 0;
        for (const auto& [i, row] : page()->item_list())
            n += row->root()->isVisible() ? 1 : 0;
        return n;
    }
    // Rows are keyed from 1, not 0.
    game::DailySignReturnAssetsItem& row(int64_t i) { return *page()->item_list().at(i); }
    static std::string label(game::DailySignReturnAssetsItem& r) {
        return r.button()->getLabel()->getString();
    }
    // The tab index doubles as the kind in the request. The answer is left to the caller, who
    // follows with list().
    void chooseKind(int index) {
        page()->tabBar()->setSelectByIndex(index);
        play(R"([{"expect": 19600, "fields": {"type": )" + std::to_string(index) + "}}]");
    }
    // The server's one-key quote of kind 1 at `price` ingots.
    void quote(int64_t price) {
        // No request is awaited here, so a test can send two quotes in a row for a single question
        // asked.
        play(R"([{"send": 19603, "fields": {"type": 1, "coin_type1": 1, "coin1": )" +
             std::to_string(price) + "}}]");
    }
    // A touch on the last drawn button labelled `word` (the question on top); false if none.
    bool tapLabel(const std::string& word) {
        const engine::Node* found = nullptr;
        std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
            // Returning here skips the whole subtree, so a label inside a hidden dialog is not
            // found even if the label itself is visible.
            if (!n.isVisible()) return;
            const auto* text = dynamic_cast<const engine::Label*>(&n);
            // A later match replaces an earlier one, which is how the topmost of several equal
            // questions wins. The label's parent is kept because that is the button to touch.
            if (text && text->getString() == word && n.getParent()) found = n.getParent();
            for (const auto& child : n.getChildren())
                walk(*child);
        };
        walk(*engine::Director::getInstance().getRunningScene());
        // The tap waits until the walk is over, since its handler may add or remove nodes in the
        // lists being walked.
        if (found) tap(found);
        return found;
    }
};

TEST_F(ReturnAssetsTest, AnEmptyListShowsTheHintAndOneKeyAsksNothing) {
    loginWelfare(40);
    openTab({});
    EXPECT_TRUE(page()->hintShown());
    EXPECT_EQ(shownRows(), 0u);
    EXPECT_EQ(page()->pagesNum(), 0);
    tap(page()->oneKeyButton()->getRoot());
    EXPECT_EQ(lastToast(), "资源已全部找回！");
    // Lets a request still under way arrive, so that the count of zero means none was sent.
    drain();
    EXPECT_EQ(sentCount(19603), 0u);
}

// On every width the kind tabs and the one-key button stand above the list, clear of it, and
// a finger on the button asks the price of the kind shown.
TEST_F(ReturnAssetsTest, OnEveryWidthTheTabsAndOneKeyStandAboveTheList) {
    loginWelfare(40);
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // The width has to be set before the tab opens, so that the page is laid out for it.
        const testing_support::ScreenWidth screen(width);
        openTab({{1001, 1}, {1002, 2}});
        const auto list = page()->rootWnd()->getChildByName("assets_scroll");
        ASSERT_TRUE(list);
        const engine::Rect shown = testing_support::screenBox(*list);
        const engine::Rect button = testing_support::screenBox(*page()->oneKeyButton()->getRoot());
        // Screen y grows upwards: the button's lower edge must be at or above the list's upper
        // edge.
        EXPECT_GE(button.getMinY(), shown.getMaxY())
            << ::testing::PrintToString(button) << " over " << ::testing::PrintToString(shown);
        for (const auto& tab : page()->tabBar()->getBtnTabel())
            EXPECT_GE(testing_support::screenBox(*tab->getRoot()).getMinY(), shown.getMaxY());
        drain();
        ASSERT_TRUE(testing_support::fingerOnScreen(*page()->oneKeyButton()->getRoot()));
        play(R"([{"expect": 19603, "fields": {"type": 1}}])");
        // Closing through the real button ends the pass, and the next width then starts with a
        // newly opened window.
        const auto close = window().getRootWnd()->findDescendantByName("close");
        ASSERT_TRUE(close);
        ASSERT_TRUE(testing_support::fingerOnScreen(*close));
        drain();
        frame();
        ASSERT_FALSE(window().isOpen());
    }
}

TEST_F(ReturnAssetsTest, FourRowsAPageAndTheFifthOnScrollingDown) {
    loginWelfare(40);
    openTab({{1001, 1}, {1002, 2}, {1003, 3}, {1004, 4}, {1005, 5}});
    EXPECT_EQ(shownRows(), 4u);
    // The heights fit 106 a row plus 5: four rows give 424 + 5 = 429, and the fifth makes it 530 +
    // 5 = 535.
    EXPECT_EQ(page()->scroll()->getInnerContainerSize().height, 429);
    testing_support::dragToEnd(*page()->scroll(), {0, 300});
    frame();
    EXPECT_EQ(shownRows(), 5u);
    EXPECT_EQ(page()->scroll()->getInnerContainerSize().height, 535);

    // Kind 2 with three entries: three rows, nothing more loaded.
    chooseKind(2);
    list(2, {{1006, 1}, {1007, 2}, {1008, 3}});
    EXPECT_EQ(shownRows(), 3u);
    EXPECT_EQ(page()->curPage(), 2);
}

TEST_F(ReturnAssetsTest, ListsAndPushesOfTheOtherKindLeaveTheShownPageAlone) {
    loginWelfare(40);
    // Both kinds list id 1001 but with different orders, 7 and 9, so a mix-up between them shows
    // in the row and in the request.
    openTab({{1001, 7}});
    chooseKind(2);
    list(2, {{1001, 9, 0, 1, 2}});
    EXPECT_EQ(row(1).kind(), 2);
    // Kind 1's list and push come while kind 2 is shown.
    list(1, {{1001, 7}});
    // Status 1 would turn the shown row's label to the recovered one if the push were matched by
    // id alone.
    push(1, {{1001, 7, 1}});
    EXPECT_EQ(row(1).kind(), 2);
    EXPECT_EQ(row(1).getDataVo()["order"].toInt(), 9);
    EXPECT_EQ(label(row(1)), "可找回");
    // Enough for the price of 50, so the tap leads to a request; order 9 in it proves that it was
    // built from the kind 2 entry.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("coin", Value(1000));
    tap(row(1).button()->getRoot());
    play(R"([{"expect": 19601, "fields": {"id": 1001, "type": 2, "order": 9}}])");
}

TEST_F(ReturnAssetsTest, RowsShowCountsPricesAndFollowPushes) {
    loginWelfare(40);
    // One row for each look: three times shows the count and lifts the title from 50 to 60, a
    // single time hides the count, and status 1 greys the button.
    openTab({{1001, 1, 0, 3}, {1002, 2, 0, 1}, {1003, 3, 1, 1}});
    EXPECT_TRUE(row(1).countShown());
    EXPECT_EQ(row(1).titleY(), 60);
    EXPECT_FALSE(row(2).countShown());
    EXPECT_EQ(row(2).titleY(), 50);
    EXPECT_EQ(row(1).shownRewards(), 2u);
    EXPECT_NE(row(1).priceText().find(" 50"), std::string::npos);
    EXPECT_EQ(label(row(3)), "已找回");
    EXPECT_FALSE(row(3).button()->getButton()->isTouchEnabled());
    drain();
    // Taken after draining, so that the later comparison sees just the requests the push might
    // cause.
    const size_t asked = sentCount(19600);
    push(1, {{1002, 2, 1, 1}});
    EXPECT_EQ(label(row(2)), "已找回") << "the push greys the row without a new list";
    drain();
    EXPECT_EQ(sentCount(19600), asked);

    // One key asks the price of the kind shown.
    tap(page()->oneKeyButton()->getRoot());
    play(R"([{"expect": 19603, "fields": {"type": 1}}])");
}

TEST_F(ReturnAssetsTest, IngotRecoveryAsksFirstAndTheTabComesBackOnKindOne) {
    loginWelfare(40);
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(1000));
    openTab({{1001, 4, 0, 1, 1}});
    tap(row(1).button()->getRoot());
    drain();
    EXPECT_EQ(sentCount(19601), 0u) << "ingots wait for the question";
    const auto alert = row(1).payAlert();
    ASSERT_TRUE(alert);
    tap(alert->ok_btn->getRoot());
    play(R"([{"expect": 19601, "fields": {"id": 1001, "type": 1, "order": 4}}])");

    // Leaves the page on kind 2 before switching tabs, so that coming back on kind 1 is a real
    // reset.
    chooseKind(2);
    list(2, {});
    window().changeTabBarIndex(1);
    frame();
    const auto names = window().tabNames();
    const auto at = std::find(names.begin(), names.end(), "returnAssets");
    ASSERT_NE(at, names.end());
    // tabNames counts from 0 and changeTabBarIndex from 1, hence the added one.
    window().changeTabBarIndex(static_cast<int>(at - names.begin()) + 1);
    play(R"([{"expect": 19600, "fields": {"type": 1}}])");
    EXPECT_EQ(page()->curSelectType(), 1);
    EXPECT_EQ(page()->tabBar()->getSelectIndex(), 1);
}

// A recovery waits for its own row's answer only: another row's goes meanwhile, the same row's
// again is refused and says why, and goes once its answer came.
TEST_F(ReturnAssetsTest, ARecoveryWaitsOnlyForItsOwnRow) {
    loginWelfare(40);
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("coin", Value(100000));
    openTab({{1001, 4}, {1002, 5}});
    const auto refusals = [&] {
        const auto all = toasts();
        return std::count(all.begin(), all.end(), "请求处理中，请稍候");
    };
    // Three taps on two rows: the first two go out and the third, on row 1 again, is refused,
    // which gives two requests and one toast.
    for (const int64_t at : {1, 2, 1}) {
        SCOPED_TRACE(at);
        tap(row(at).button()->getRoot());
        frame();
    }
    play(R"([{"expect": 19601, "fields": {"id": 1001, "order": 4}},
             {"expect": 19601, "fields": {"id": 1002, "order": 5}}])");
    EXPECT_EQ(sentCount(19601), 2u) << "the first row's recovery still waits";
    EXPECT_EQ(refusals(), 1);
    // The answer names no row. It settles the request sent first, so row 1 can be tapped again.
    play(R"([{"send": 19601, "fields": {"code": 1, "msg": ""}}])");
    tap(row(1).button()->getRoot());
    play(R"([{"expect": 19601, "fields": {"id": 1001, "order": 4}}])");
    EXPECT_EQ(sentCount(19601), 3u);
}

// A new quote while a question shows asks anew: the tap on the new question pays the price it
// showed, and the older question, tapped after, pays nothing.
TEST_F(ReturnAssetsTest, OneKeyPaysOnlyTheLatestQuoteFromTheQuestionShowingIt) {
    loginWelfare(40);
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(1000));
    openTab({{1001, 1}});
    tap(page()->oneKeyButton()->getRoot());
    play(R"([{"expect": 19603, "fields": {"type": 1}}])");
    // Two quotes put two questions on the screen, 80 above 50; the gold of 1000 covers either.
    quote(50);
    quote(80);
    ASSERT_TRUE(tapLabel("确定"));
    play(R"([{"expect": 19604, "fields": {"type": 1}},
             {"send": 19604, "fields": {"code": 1, "msg": ""}}])");
    drain();
    // The older question has to close on its tap without sending a second 19604, and after it no
    // question is left.
    ASSERT_TRUE(tapLabel("确定")) << "the question at 50 still shows";
    drain();
    EXPECT_EQ(sentCount(19604), 1u) << "the question at 50 was quoted over";
    EXPECT_FALSE(tapLabel("确定"));
}

}  // namespace
