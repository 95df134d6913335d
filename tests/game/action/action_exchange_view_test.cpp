/*
 * Checks the exchange page of event 5300: its limit text, the bag check before a trade, the count
 * bar and the two item cells. Each test builds its goals as JSON text, has the fixture open the
 * window and answer with them, then works on the cells in item_list, which are keyed from 1. The
 * received item's row goes into the shared item table before the page opens, and a test that
 * trades fills the bag before it presses the button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_background.h"
#include "common/common_num_bar.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/tips_help.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_events.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/action/view/action_exchange_view.h"
#include "game/action/view/action_panel.h"
#include "services/global_event.h"
#include "support/finger.h"

namespace {

using action_testing::ActionTest;
using engine::Value;

using action_testing::labelText;
using action_testing::named;
using action_testing::tapNode;

// A goal trading 5 of item 10001 for 1 of 10002, with these arguments.
std::string exchangeGoal(int64_t aim, const std::string& args) {
    // The arguments are pasted in unquoted, so args must itself be a JSON array, "[]" when there
    // are none.
    return R"({"aim": )" + std::to_string(aim) +
           R"(, "status": 1, "item_list": [{"bid": 10001, "num": 5}, {"bid": 10002, "num": 1}],
              "int_args": )" +
           args + "}";
}

class ExchangePageTest : public ActionTest {
  protected:
    // The window tags are static state, so they are emptied after each test here, before the base
    // fixture tears down.
    void TearDown() override {
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
    // Takes a complete JSON array, brackets included. The result is null when the current page is
    // of another type, so callers assert on it first, and the plain pointer does not keep the page
    // alive.
    game::ActionExchangeView* open(const std::string& aims) {
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 5300, "panel_type": 5}]}},
                 {"expect": 16603, "fields": {"bid": 5300}},
                 {"send": 16603, "fields": {"bid": 5300, "aim_list": )" +
             aims + "}}]");
        return dynamic_cast<game::ActionExchangeView*>(ctrl().getMainPanel()->currentPage());
    }
    // The item received, a row of the item table.
    static void giveItemRow() {
        Value row = Value::table();
        row.set("bid", Value(10002));
        row.set("name", Value("玄铁"));
        row.set("quality", Value(2));
        base::Config::get("ItemData").set(10002, row);
    }
    // Splits the quantity over two stacks of the same item, 14 becoming 13 and 1, so a trade that
    // needs them all passes only if the stacks are summed. Use at least 2, since 1 would leave the
    // first stack at zero.
    void holdInBag(int64_t quantity) {
        play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [
                   {"id": 31, "bid": 10001, "pos": 1, "quantity": )" +
             std::to_string(quantity - 1) + R"(},
                   {"id": 32, "bid": 10001, "pos": 2, "quantity": 1}]}}])");
    }
};

TEST_F(ExchangePageTest, TheLimitReadsOnlyTheFirstArgument) {
    struct Case {
        const char* args;
        const char* limit;
    };
    std::string aims = "[";
    // The edges of the limit: 1001 reads as unlimited while 1000 is still a number, and no
    // arguments means one exchange. In the last case key 1 comes second, so its 7 is ignored and
    // the limit falls back to one.
    const Case cases[] = {{R"([{"key": 1, "val": 1001}])", "不限制"},
                          {R"([{"key": 1, "val": 1000}])", "可兑换1000次"},
                          {"[]", "可兑换1次"},
                          {R"([{"key": 2, "val": 9}, {"key": 1, "val": 7}])", "可兑换1次"}};
    for (int i = 0; i < 4; ++i)
        aims += (i ? "," : "") + exchangeGoal(i + 1, cases[i].args);
    giveItemRow();
    auto* page = open(aims + "]");
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].limit);
        EXPECT_EQ(labelText(named(page->item_list.at(i + 1)->getRoot(), "limit_label")),
                  cases[i].limit);
    }
}

TEST_F(ExchangePageTest, AnExchangeNeedsTheItemsInTheBagAndFliesWhatItGives) {
    giveItemRow();
    auto* page = open("[" + exchangeGoal(1, R"([{"key": 1, "val": 5}])") + "]");
    ASSERT_NE(page, nullptr);
    auto& cell = *page->item_list.at(1);
    // Three exchanges at 5 each need 15, so 14 is one short.
    holdInBag(14);
    cell.num_bar->setNum(3);
    tapNode(named(cell.getRoot(), "exchange_btn"));
    EXPECT_EQ(lastToast(), "兑换道具不足！");
    // No 16604 has gone out, so the refusal is made on the client without asking the server.
    EXPECT_TRUE(sentField(16604, "aim").empty());
    holdInBag(15);
    // Set again after the bag message, so that the 3 expected in arg does not rest on the earlier
    // count surviving the update.
    cell.num_bar->setNum(3);
    tapNode(named(cell.getRoot(), "exchange_btn"));
    std::vector<int64_t> flown;
    auto& bus = services::GlobalEvent::getInstance();
    const auto h = bus.Bind(game::NavContants::SHOW_GOODS,
                            [&flown](const auto& a) { flown.push_back(a.at(0).toInt()); });
    // The answer carries only a code, so the item that flies has to come from the goal the page
    // already holds: its second entry, 10002, and not the 10001 handed in.
    play(R"([{"expect": 16604, "fields": {"bid": 5300, "aim": 1, "arg": 3}},
             {"send": 16604, "fields": {"code": 1}}])");
    bus.UnBind(h);
    EXPECT_EQ(flown, std::vector<int64_t>{10002});
}

// The exchange button pressed as a push of the same goals lands: the lift exchanges once.
TEST_F(ExchangePageTest, AnExchangePressedAsAPushOfTheSameGoalsLandsGoesOnceAtTheLift) {
    giveItemRow();
    const std::string goals = "[" + exchangeGoal(1, R"([{"key": 1, "val": 5}])") + "]";
    auto* page = open(goals);
    ASSERT_NE(page, nullptr);
    holdInBag(15);
    // The point is worked out before the push, so the lift lands on the same spot even if the push
    // replaces the cell.
    const engine::Vec2 at =
        testing_support::centreOf(*named(page->item_list.at(1)->getRoot(), "exchange_btn"));
    auto& touch = engine::EventDispatcher::getInstance();
    touch.touchBegan(1, at);
    play(R"([{"send": 16603, "fields": {"bid": 5300, "aim_list": )" + goals + "}}]");
    touch.touchEnded(1, at);
    play(R"([{"expect": 16604, "fields": {"bid": 5300, "aim": 1, "arg": 1}}])");
    // The script proves that one request was sent; comparing the whole list of sent aims also
    // rules out a second one.
    EXPECT_EQ(sentField(16604, "aim"), std::vector<int64_t>{1});
}

// The count moves by the bar's buttons up to the exchanges allowed: touching the number opens
// no keypad.
TEST_F(ExchangePageTest, TheCountMovesByItsButtonsAndTheNumberOpensNoKeypad) {
    giveItemRow();
    auto* page = open("[" + exchangeGoal(1, R"([{"key": 1, "val": 2}])") + "]");
    ASSERT_NE(page, nullptr);
    const auto& cell = *page->item_list.at(1);
    tapNode(cell.num_bar->root_wnd);
    EXPECT_EQ(cell.num_bar->getNumberType(), nullptr);
    // Three presses against a limit of 2, so at least one of them has to be refused for the count
    // to end at 2.
    for (int i = 0; i < 3; ++i)
        tapNode(cell.num_bar->add_btn->getRoot()->shared_from_this());
    EXPECT_EQ(cell.num_bar->getNum(), 2) << "the exchanges allowed";
}

// Both the item handed in and the item received stand in item cells, each with its count, the
// tips at a touch.
TEST_F(ExchangePageTest, BothSidesOfAnExchangeAreItemCells) {
    giveItemRow();
    auto* page = open("[" + exchangeGoal(1, R"([{"key": 1, "val": 5}])") + "]");
    ASSERT_NE(page, nullptr);
    const auto& item = *page->item_list.at(1);
    struct Side {
        const char* name;
        int64_t bid;
        const char* count;
    };
    // The goal gives 5 of one item and 1 of the other: the 5 is written on its cell, while a
    // single item shows no number.
    for (const Side side : {Side{"cost_item", 10001, "5"}, Side{"gain_item", 10002, ""}}) {
        SCOPED_TRACE(side.name);
        const auto cell = named(item.getRoot(), side.name);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(std::string(cell->kind()), "Widget")
            << "an item cell, not a reward cell's layout";
        const auto& goods = std::string(side.name) == "cost_item" ? item.cost_item : item.gain_item;
        EXPECT_EQ(goods->getGoodsBid(), side.bid);
        // A missing label and a hidden one both count as no number.
        const bool counted = goods->num_label && goods->num_label->isVisible();
        EXPECT_EQ(counted ? labelText(goods->num_label) : std::string(), side.count);
    }
    // Cleared first, so that tips found after the tap can only come from it.
    common::TipsHelp::clearTips();
    tapNode(named(item.getRoot(), "cost_item"));
    EXPECT_FALSE(common::TipsHelp::tips().isNil());
    EXPECT_EQ(labelText(named(item.getRoot(), "gain_name")), "玄铁");
}

}  // namespace
