/*
 * Drives the goods page of an activity window from scripted server messages and reads the result
 * from the live node tree. Messages 16601 and 16603 open the page and fill it with goals, and
 * 16604 is the purchase the client sends back. The fixture opens the window and feeds the records,
 * while the tests tap, drag and then inspect cells, questions and sent fields. A record that
 * answers a new request refills the whole list, but a pushed one refreshes the cells that already
 * exist. Role, alert, tips and window are reached through shared static access, so state is set up
 * before use and cleared between tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/common_num_bar.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_help.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/action/view/action_buy_view.h"
#include "game/action/view/action_panel.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "support/cell_check.h"
#include "support/finger.h"
#include "support/skeleton_files.h"

namespace {

using action_testing::ActionTest;
using engine::Value;

using action_testing::findNode;
using action_testing::named;
using action_testing::tapNode;
using action_testing::text;

// Builds one goal as JSON text. `args` is pasted in raw, so it must already be a valid array. In
// it key 1 is the price asked now, key 2 the old price and key 3 the purchase limit. The goods are
// two pieces of item 10001 in every goal.
std::string goal(int64_t aim, int64_t status, const std::string& args) {
    return R"({"aim": )" + std::to_string(aim) + R"(, "status": )" + std::to_string(status) +
           R"(, "item_list": [{"bid": 10001, "num": 2}], "int_args": )" + args + "}";
}
// Goals with aims 1 to n, so a goal's aim equals its place in the list; n of 0 gives an empty
// array. Each sells at 18, was 20 and has a limit of 5, the numbers that later sums such as 3 x 18
// = 54 rest on.
std::string goals(int n, int64_t status = 1) {
    std::string out = "[";
    for (int i = 1; i <= n; ++i)
        out += (i > 1 ? "," : "") +
               goal(i, status,
                    R"([{"key": 1, "val": 18}, {"key": 2, "val": 20}, {"key": 3, "val": 5}])");
    return out + "]";
}

class BuyPageTest : public ActionTest {
  protected:
    // The last alert and the background tags are static and would outlive the test, so they are
    // cleared here before the base fixture takes down the rest.
    void TearDown() override {
        common::CommonAlert::clearLast();
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
    // The role's record as the server sends it, a level-50 role.
    void signIn() {
        // Purchase tests run this first, since they then set the gold on the role object it fills.
        // The record is delivered straight to the net layer, without a scripted exchange.
        Value role = Value::table();
        role.set("rid", Value(7));
        role.set("srv_id", Value("s1"));
        role.set("lev", Value(50));
        net.deliver(10301, role);
    }
    game::ActionBuyView* open(const std::string& aims) {
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        // Each "expect" waits for the client's message before the script goes on: the list is
        // requested, the answer names holiday 5200 with panel type 3, and that makes the page
        // request its own record.
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 5200, "panel_type": 3}]}},
                 {"expect": 16603, "fields": {"bid": 5200}}])");
        // The window's own request is answered.
        record(aims, false);
        return page();
    }
    // A record of the holiday, answering a new request when `ask` is set, else pushed (or
    // answering one already sent).
    void record(const std::string& aims, bool ask, const std::string& effects = "[]") {
        // Sending the request first makes the next 16603 count as its answer, which leads to a
        // full refill. Without it the same message is a push, unless a request is still open as in
        // open().
        if (ask) ctrl().sender16603(5200);
        play(R"([{"send": 16603, "fields": {"bid": 5200, "remain_sec": 60, "aim_list": )" + aims +
             R"(, "item_effect_list": )" + effects + "}}]");
    }
    static game::ActionBuyView* page() {
        // Null when the current page is of another type. The panel itself is dereferenced
        // unchecked, so a window must be open.
        return dynamic_cast<game::ActionBuyView*>(ctrl().getMainPanel()->currentPage());
    }
    static int shown() {
        int n = 0;
        // Cells that a shorter list no longer needs stay in item_list but hidden, so visible cells
        // are counted rather than the map's size.
        for (const auto& [pos, cell] : page()->item_list)
            n += cell->isVisible() ? 1 : 0;
        return n;
    }
    static double innerHeight() { return page()->scroll_view->getInnerContainerSize().height; }
};

// Seven goals are one more than a page of six, the smallest list that needs a second page.
TEST_F(BuyPageTest, CellsComeSixAPageAsTheListReachesItsBottom) {
    open(goals(7));
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->pages_num, 2);
    EXPECT_EQ(shown(), 6);
    // Six cells in two columns make three rows: 3 x 192 + 10 = 586. The seventh cell adds a fourth
    // row, hence 778 further down.
    EXPECT_DOUBLE_EQ(innerHeight(), 586);
    // Three rows from the top, two columns.
    EXPECT_DOUBLE_EQ(page()->item_list.at(2)->getPosition().x, 458);
    // Cell 5 opens the third row, so it lies two row heights below the 10 margin, at y 192.
    EXPECT_DOUBLE_EQ(page()->item_list.at(5)->getPosition().y, 586 - 10 - 2 * 192);
    testing_support::dragToEnd(*page()->scroll_view, {0, 300});
    EXPECT_EQ(shown(), 7);
    EXPECT_DOUBLE_EQ(innerHeight(), 778);
    // Going up and reaching the bottom a second time must not build the last page again: the map
    // still holds seven cells.
    testing_support::dragToEnd(*page()->scroll_view, {0, -300});
    testing_support::dragToEnd(*page()->scroll_view, {0, 300});
    EXPECT_EQ(page()->item_list.size(), 7u);
    // A shorter list re-fills the first cells and hides the rest; none is made.
    record(goals(2), true);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(page()->item_list.size(), 7u);
    // Two goals fill a single row, which is lower than the view, so the inner height stops at the
    // view's own height.
    EXPECT_DOUBLE_EQ(innerHeight(), page()->scroll_view->getContentSize().height);
    record("[]", true);
    EXPECT_EQ(page()->pages_num, 0);
    EXPECT_EQ(shown(), 0);
}

// The first goal has all three arguments. The second lacks key 2, and then even the price it does
// carry under key 1 is left unread.
TEST_F(BuyPageTest, ACellReadsItsPricesAndLimitFromTheGoal) {
    open("[" +
         goal(1, 1, R"([{"key": 1, "val": 30}, {"key": 2, "val": 50}, {"key": 3, "val": 2}])") +
         "," + goal(2, 2, R"([{"key": 1, "val": 30}, {"key": 3, "val": 2}])") + "]");
    const auto& first = *page()->item_list.at(1);
    EXPECT_EQ(text(named(first.getRoot(), "new_price")), "30");
    EXPECT_EQ(text(named(first.getRoot(), "old_price")), "50");
    EXPECT_EQ(text(named(first.getRoot(), "limit_label")), "(限购2次)");
    EXPECT_EQ(first.num_bar->getNum(), 1);
    const auto& second = *page()->item_list.at(2);
    EXPECT_EQ(text(named(second.getRoot(), "new_price")), "") << "fewer than three arguments";
    EXPECT_FALSE(second.new_price_val.has_value());
}

// Follows one purchase through its question: a touch elsewhere, the confirming tap, and a refusal
// for lack of gold.
TEST_F(BuyPageTest, APurchaseAsksForTheGoldAndBuysOnlyFromTheConfirmingTap) {
    signIn();
    game::RoleVo* vo = game::RoleCtrl::getInstance().getRoleVo();
    ASSERT_NE(vo, nullptr);
    vo->setRoleAttribute("gold", Value(100));
    open(goals(1));
    auto& cell = *page()->item_list.at(1);
    // Three at 18 make the 54 the question must name, within the 100 gold held.
    cell.num_bar->setNum(3);
    tapNode(named(cell.getRoot(), "buy_btn"));
    const auto scene = engine::Director::getInstance().getRunningScene();
    const auto question = findNode(
        scene, [](const auto& n) { return text(n).find("是否花费54元宝") != std::string::npos; });
    ASSERT_NE(question, nullptr) << "the sum is asked first; toast: " << lastToast();
    EXPECT_TRUE(sentField(16604, "aim").empty());
    // A touch outside the question buys nothing.
    engine::EventDispatcher::getInstance().tap({5, 5});
    // Gives the client time to run, so that a purchase wrongly sent by the touch would have
    // arrived before the check.
    play(R"([{"wait": 0.05}])");
    EXPECT_TRUE(sentField(16604, "aim").empty());
    tapNode(named(cell.getRoot(), "buy_btn"));
    tapNode(findNode(scene, [](const auto& n) { return text(n) == "确定"; }));
    play(R"([{"expect": 16604, "fields": {"bid": 5200, "aim": 1, "arg": 3}}])");
    // Too little gold: nothing is asked or sent.
    cell.num_bar->setNum(5);
    vo->setRoleAttribute("gold", Value(20));
    tapNode(named(cell.getRoot(), "buy_btn"));
    // Five at 18 cost 90 against 20 gold. The one entry is the purchase confirmed earlier, so this
    // tap has added none.
    EXPECT_EQ(sentField(16604, "aim").size(), 1u);
}

// A goal the server prices at 0 can be bought: the gold check of 0 passes.
TEST_F(BuyPageTest, AGoalPricedAtZeroIsBought) {
    signIn();
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(0));
    open("[" +
         goal(1, 1, R"([{"key": 1, "val": 0}, {"key": 2, "val": 20}, {"key": 3, "val": 5}])") +
         "]");
    auto& cell = *page()->item_list.at(1);
    tapNode(named(cell.getRoot(), "buy_btn"));
    const auto scene = engine::Director::getInstance().getRunningScene();
    ASSERT_NE(
        findNode(scene,
                 [](const auto& n) { return text(n).find("是否花费0元宝") != std::string::npos; }),
        nullptr)
        << lastToast();
    tapNode(findNode(scene, [](const auto& n) { return text(n) == "确定"; }));
    play(R"([{"expect": 16604, "fields": {"bid": 5200, "aim": 1, "arg": 1}}])");
}

// A pushed record raises the price while the question shows: the tap buys nothing at the new
// price and asks again with what the cell sells now.
TEST_F(BuyPageTest, APurchaseBuysOnlyThePriceAndCountItsQuestionShowed) {
    signIn();
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(1000));
    open(goals(1));
    auto& cell = *page()->item_list.at(1);
    cell.num_bar->setNum(3);
    tapNode(named(cell.getRoot(), "buy_btn"));
    const auto scene = engine::Director::getInstance().getRunningScene();
    // Searches the whole running scene, because the question does not hang under the page's own
    // nodes.
    const auto asking = [&](const std::string& words) {
        return findNode(scene, [&](const auto& n) {
                   return text(n).find(words) != std::string::npos;
               }) != nullptr;
    };
    ASSERT_TRUE(asking("是否花费54元宝"));
    record(
        "[" +
            goal(1, 1, R"([{"key": 1, "val": 25}, {"key": 2, "val": 30}, {"key": 3, "val": 5}])") +
            "]",
        false);
    tapNode(findNode(scene, [](const auto& n) { return text(n) == "确定"; }));
    // Lets pending messages through first; otherwise the empty check could pass before a purchase
    // had reached the peer.
    drain();
    EXPECT_TRUE(sentField(16604, "aim").empty()) << "nothing bought at the pushed price";
    // The refresh set the count back to 1: the question comes again for one at 25.
    ASSERT_TRUE(asking("是否花费25元宝")) << lastToast();
    tapNode(findNode(scene, [](const auto& n) { return text(n) == "确定"; }));
    play(R"([{"expect": 16604, "fields": {"bid": 5200, "aim": 1, "arg": 1}}])");
}

// Six of seven cells are built when the push arrives. It names goal 7 first and goal 1 second, so
// cell 1 has to find its own goal: filling by order would give it 9 instead of 11.
TEST_F(BuyPageTest, APushRefreshesTheBuiltCellsOnly) {
    open(goals(7));
    record(
        "[" + goal(7, 1, R"([{"key": 1, "val": 9}, {"key": 2, "val": 20}, {"key": 3, "val": 5}])") +
            "," +
            goal(1, 2, R"([{"key": 1, "val": 11}, {"key": 2, "val": 20}, {"key": 3, "val": 5}])") +
            "]",
        false);
    EXPECT_EQ(page()->item_list.at(1)->new_price_val, 11);
    EXPECT_EQ(page()->item_list.count(7), 0u) << "its page is not built";
    // The push lists two goals, yet cells 2 to 6 stay visible: unlike a full refill, it hides
    // nothing it leaves out.
    EXPECT_EQ(shown(), 6);
}

// A push of the same goods, the list scrolled to its second page and a finger on a button: the
// list stays where the player has it, and the lift buys once what the button sells.
TEST_F(BuyPageTest, APushOfTheSameGoodsKeepsTheScrollAndTheButtonPressed) {
    signIn();
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(1000));
    open(goals(7));
    testing_support::dragToEnd(*page()->scroll_view, {0, 300});
    ASSERT_EQ(shown(), 7);
    const engine::Vec2 offset = page()->scroll_view->getInnerContainerPosition();
    const auto btn = named(page()->item_list.at(7)->getRoot(), "buy_btn");
    ASSERT_NE(btn, nullptr);
    // The point is taken before the push and used again for the lift, so the lift meets the button
    // only if the list has not moved.
    const engine::Vec2 at = testing_support::centreOf(*btn);
    auto& touch = engine::EventDispatcher::getInstance();
    touch.touchBegan(1, at);
    record(goals(7), false);
    EXPECT_EQ(shown(), 7);
    EXPECT_DOUBLE_EQ(page()->scroll_view->getInnerContainerPosition().y, offset.y);
    touch.touchEnded(1, at);
    const auto scene = engine::Director::getInstance().getRunningScene();
    const auto yes = findNode(scene, [](const auto& n) { return text(n) == "确定"; });
    ASSERT_NE(yes, nullptr) << "the lift asks for the sum; toast: " << lastToast();
    tapNode(yes);
    play(R"([{"expect": 16604, "fields": {"bid": 5200, "aim": 7, "arg": 1}}])");
    // Comparing the whole list proves that exactly one purchase went out, and for aim 7.
    EXPECT_EQ(sentField(16604, "aim"), std::vector<int64_t>{7});
}

// The goods sold stand in an item cell: the count above 1, the tips at a touch, and an item
// the tables lack reported by the cell.
TEST_F(BuyPageTest, TheGoodsSoldStandInAnItemCell) {
    open("[" +
         goal(1, 1, R"([{"key": 1, "val": 18}, {"key": 2, "val": 20}, {"key": 3, "val": 5}])") +
         "]");
    ASSERT_NE(page(), nullptr);
    const auto cell = named(page()->item_list.at(1)->getRoot(), "goods_item");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(std::string(cell->kind()), "Widget") << "an item cell, not a reward cell's layout";
    EXPECT_EQ(page()->item_list.at(1)->goods_item->getGoodsBid(), 10001);
    EXPECT_EQ(text(page()->item_list.at(1)->goods_item->num_label), "2");
    // Tips are static: cleared before the tap so that what is found comes from this touch, and
    // again afterwards so that none stay behind.
    common::TipsHelp::clearTips();
    tapNode(cell);
    EXPECT_FALSE(common::TipsHelp::tips().isNil());
    common::TipsHelp::clearTips();
    // Must exist before the record with the unknown item is delivered, since the cell reports the
    // fault while it is being filled.
    testing_support::TakenCellFaults taken;
    record(R"([{"aim": 1, "status": 1, "item_list": [{"bid": 99999, "num": 1}],
                "int_args": [{"key": 1, "val": 18}, {"key": 2, "val": 20}, {"key": 3, "val": 5}]}])",
           true);
    EXPECT_EQ(lastToast(), "显示异常，请检查网络连接。可联系GM反馈");
    ASSERT_EQ(taken.faults().size(), 1u) << "and the screen tests see the cell";
    EXPECT_EQ(taken.faults()[0].what, "a bid of 99999 that names no row of the item tables");
}

// The count moves by the bar's buttons, from 1 up to the limit: touching the number opens no
// keypad.
TEST_F(BuyPageTest, TheCountMovesByItsButtonsAndTheNumberOpensNoKeypad) {
    open(goals(1));
    const auto& cell = *page()->item_list.at(1);
    tapNode(cell.num_bar->root_wnd);
    EXPECT_EQ(cell.num_bar->getNumberType(), nullptr);
    for (int i = 0; i < 6; ++i)
        tapNode(cell.num_bar->add_btn->getRoot()->shared_from_this());
    // The count starts at 1 and six taps would bring it to 7, so 5 shows that the limit holds it.
    EXPECT_EQ(cell.num_bar->getNum(), 5) << "the limit";
}

// A cell filled again with an item the tables do not know names nothing, not its last item.
TEST_F(BuyPageTest, ARebuiltCellNamesNoItemTheTablesDoNotKnow) {
    open(goals(1));
    // The reference stays valid over the next record because a refill reuses the cell.
    const auto& cell = *page()->item_list.at(1);
    EXPECT_EQ(text(named(cell.getRoot(), "name_label")), "1星白玉豆腐");
    testing_support::TakenCellFaults taken;
    record(R"([{"aim": 1, "status": 1, "item_list": [{"bid": 99999, "num": 1}],
                "int_args": [{"key": 1, "val": 18}, {"key": 2, "val": 20}, {"key": 3, "val": 5}]}])",
           true);
    EXPECT_EQ(text(named(cell.getRoot(), "name_label")), "");
}

// A cell that a new full build fills again shows only the marks of its new goal.
TEST_F(BuyPageTest, ARebuiltCellKeepsNoMarkOfItsLastItem) {
    testing_support::writePng(writableDir() / "resource" / "action" / "txt_cn_tag_3.png");
    open(goals(1));
    record(goals(1), true, R"([{"bid": 10001, "effect_1": 1, "effect_2": 3}])");
    const auto& cell = *page()->item_list.at(1);
    // The mark has to appear first; otherwise finding it hidden after the second record would
    // prove nothing.
    ASSERT_TRUE(cell.goods_item->item_tag);
    EXPECT_TRUE(cell.goods_item->item_tag->isVisible());
    record(goals(1), true);
    // Compares addresses: a newly made cell would have no old mark to clear, and the check after
    // this would lose its meaning.
    EXPECT_EQ(&*page()->item_list.at(1), &cell) << "the same cell, filled again";
    EXPECT_FALSE(cell.goods_item->item_tag->isVisible());
}

// Each price is one 175 x 28 row: the caption, a strip sized to the row, the gold icon at 0.35
// and the value, caption and value in the row's colour; the name and the limit stand on the
// title strip, either side of the middle.
TEST_F(BuyPageTest, EachPriceIsARowWithItsStripAndGoldIcon) {
    // The pictures are written before the page opens, as the checks below look for their file
    // names in the nodes' descriptions.
    for (const char* image : {"bg/bg_label1.png", "common/gold.png", "common/bg_title.png"})
        testing_support::writePng(writableDir() / "resource" / image);
    open("[" +
         goal(1, 1, R"([{"key": 1, "val": 30}, {"key": 2, "val": 50}, {"key": 3, "val": 2}])") +
         "]");
    const auto& cell = *page()->item_list.at(1);
    const std::string dump = engine::dumpScreenTree(*cell.getRoot());
    const engine::NodePtr title = named(cell.getRoot(), "title_strip");
    ASSERT_NE(title, nullptr) << dump;
    EXPECT_NE(title->describe().find("bg_title"), std::string::npos) << title->describe();
    EXPECT_DOUBLE_EQ(title->getPositionY(), named(cell.getRoot(), "name_label")->getPositionY());
    EXPECT_DOUBLE_EQ(title->getPositionY(), named(cell.getRoot(), "limit_label")->getPositionY());
    // The name is anchored at its right edge and the limit at its left, so longer texts grow away
    // from the middle and not into each other.
    EXPECT_EQ(named(cell.getRoot(), "name_label")->getAnchorPoint(), (engine::Vec2{1, 0.5}));
    EXPECT_EQ(named(cell.getRoot(), "limit_label")->getAnchorPoint(), (engine::Vec2{0, 0.5}));
    struct Row {
        const char* name;
        const char* caption;
        int64_t colour;
        const char* value;
    };
    for (const Row& r :
         {Row{"old_row", "原价：", 302, "50"}, Row{"new_row", "现价：", 309, "30"}}) {
        SCOPED_TRACE(r.name);
        const engine::NodePtr row = named(cell.getRoot(), r.name);
        ASSERT_NE(row, nullptr) << dump;
        EXPECT_EQ(row->getContentSize(), (engine::Size{175, 28}));
        EXPECT_EQ(row->getAnchorPoint(), (engine::Vec2{0, 1}));
        const engine::NodePtr strip = named(row, "strip");
        ASSERT_NE(strip, nullptr) << dump;
        EXPECT_NE(strip->describe().find("bg_label1"), std::string::npos) << strip->describe();
        EXPECT_EQ(strip->getContentSize(), (engine::Size{175, 28}));
        const engine::NodePtr icon = named(row, "icon");
        ASSERT_NE(icon, nullptr) << dump;
        EXPECT_NE(icon->describe().find("gold"), std::string::npos) << icon->describe();
        EXPECT_DOUBLE_EQ(icon->getScale(), 0.35);
        const auto caption = std::dynamic_pointer_cast<engine::Label>(named(row, "caption"));
        ASSERT_NE(caption, nullptr) << dump;
        EXPECT_EQ(caption->getString(), r.caption);
        EXPECT_EQ(caption->getTextColor(), config::ConfigColor::labelColor(r.colour));
        // The value labels are named apart from their rows, so they are looked up from the cell,
        // and the parent check then proves that each sits directly in its row. Wrapping one side
        // in std::string compares the characters instead of the pointers.
        const engine::NodePtr value =
            named(cell.getRoot(), r.name == std::string("old_row") ? "old_price" : "new_price");
        EXPECT_EQ(value->getParent(), row.get());
        EXPECT_EQ(text(value), r.value);
    }
}

}  // namespace
