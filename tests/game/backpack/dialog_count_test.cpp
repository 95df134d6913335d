/*
 * Checks how the use and sell dialogs of the bag bound the count a player picks, what they send
 * for it and when they close, and how the sale confirmation places its buttons. A test registers
 * the item row, gives a dialog a bag stack, works the number bar by buttons, keypad or setNum, and
 * then compares the request with the expected fields. The item row has to exist before the dialog
 * gets its stack, because limits and prices are shown from then on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/common_num_bar.h"
#include "common/custom_button.h"
#include "common/number_type.h"
#include "common/richlabel/rich_label.h"
#include "config/item_table.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "game/backpack/tips/back_pack_sell_alert.h"
#include "game/backpack/tips/goods_sell_view.h"
#include "game/backpack/tips/goods_use_view.h"
#include "game/backpack/use_fixture.h"

namespace {

using engine::Value;
using game::GoodsSellView;
using game::GoodsUseView;

// The expected sell requests write this number out as 30300 in their JSON, so the two must change
// together.
constexpr int64_t kBid = 30300;

class DialogCountTest : public use_testing::UseTest {
  protected:
    void SetUp() override {
        UseTest::SetUp();
        role(50);
    }
    static void tapButton(const std::shared_ptr<common::CustomButton>& btn) {
        tap(*btn->getRoot());
    }
    // Touching the number opens the keypad, which starts again from 0.
    static void openKeypad(const std::shared_ptr<common::CommonNumBar>& bar) {
        tap(*bar->root_wnd);
        // A failed ASSERT returns from this helper only, not from the calling test, which goes on
        // with its next line.
        ASSERT_NE(bar->getNumberType(), nullptr);
    }
    // Taps keys of the open keypad (12 enters and closes it).
    static void keys(const std::shared_ptr<common::CommonNumBar>& bar, std::vector<int> codes) {
        for (const int key : codes) {
            ASSERT_NE(bar->getNumberType(), nullptr);
            // Key codes count from 1 and the button list from 0, so code 9 is btns[8]. The keypad
            // is looked up again for each key because code 12 closes it; a key listed after 12
            // would fail the check above.
            tap(*bar->getNumberType()->btns[key - 1]->getButton());
        }
    }
    static void press(const std::shared_ptr<common::CommonNumBar>& bar, int times, bool plus) {
        for (int i = 0; i < times; ++i)
            tapButton(plus ? bar->add_btn : bar->sub_btn);
    }
    // Gives the item row its sale price table. Tests call it before the sell dialog receives its
    // stack.
    void sellRow(Value value) {
        Value row = item(kBid);
        row.set("value", value);
    }
};

TEST_F(DialogCountTest, TheUseBarRunsFromOneToTheStackAndRefusesZero) {
    item(kBid);
    auto view = GoodsUseView::New();
    // The bar starts at the full stack. With true and an empty table the request below carries
    // type 0 and bid 0; the next test passes false and a partner and gets type 1 with the
    // partner's id.
    view->setDataVo(bagItem(40, kBid, 5), true, Value::table());
    EXPECT_EQ(view->num_bar->getNum(), 5);
    press(view->num_bar, 2, true);
    EXPECT_EQ(view->num_bar->getNum(), 5) << "plus stops at the stack";
    // Four taps already bring 5 down to 1; the other three show that the button does not go on to
    // 0.
    press(view->num_bar, 7, false);
    EXPECT_EQ(view->num_bar->getNum(), 1) << "minus stops at 1";

    openKeypad(view->num_bar);
    EXPECT_EQ(view->num_bar->getNum(), 0);
    // Entering with no digit leaves the 0 of the freshly opened keypad, the one way here to get
    // below the minimum of the minus button.
    keys(view->num_bar, {12});
    tapButton(view->use_btn);
    EXPECT_EQ(toasts, (std::vector<std::string>{"请选择使用数量！"}));
    EXPECT_EQ(sent(10505), 0u);
    EXPECT_TRUE(view->isOpen());

    // The refusal left the dialog open, so the same dialog can still send once the count is valid.
    view->num_bar->setNum(3);
    tapButton(view->use_btn);
    EXPECT_FALSE(view->isOpen());
    play(R"([{"expect": 10505, "fields": {"code": 1, "item_id": 40, "use_num": 3, "type": 0,
                                          "bid": 0}}])");
}

TEST_F(DialogCountTest, CountsAboveTheFieldWidthAreCapped) {
    item(kBid);
    auto use = GoodsUseView::New();
    Value partner = Value::table();
    partner.set("id", 66);
    use->setDataVo(bagItem(41, kBid, 300), false, partner);
    // A plain narrowing to one byte would turn 300 into 300 - 256 = 44, so the bar itself stops at
    // 255.
    EXPECT_EQ(use->num_bar->getNum(), 255) << "use_num is one byte";
    openKeypad(use->num_bar);
    // Types 999 and enters it: the keypad is held to the same cap as the starting value.
    keys(use->num_bar, {9, 9, 9, 12});
    EXPECT_EQ(use->num_bar->getNum(), 255);
    tapButton(use->use_btn);
    play(R"([{"expect": 10505, "fields": {"item_id": 41, "use_num": 255, "type": 1,
                                          "bid": 66}}])");

    // An empty price table is enough here, as only the count matters: 70000 is held to 65535,
    // where narrowing to two bytes would have sent 4464.
    sellRow(Value::table());
    auto sell = GoodsSellView::New();
    sell->setDataVo(bagItem(42, kBid, 70000));
    EXPECT_EQ(sell->num_bar->getNum(), 65535) << "item_count is two bytes";
    tapButton(sell->sell_btn);
    play(R"([{"expect": 10504, "fields": {"items_id": [{"item_id": 42, "item_bid": 30300,
                                          "item_count": 65535}]}}])");
}

TEST_F(DialogCountTest, TheSellDialogPricesTheCountAndNeverSellsNothing) {
    Value value = Value::table();
    value.set("sell_sys_gold", 99);
    value.set("sell_sys_coin", 15);  // copper coins win over ingots
    sellRow(value);
    EXPECT_EQ(GoodsSellView::priceOf(config::ItemTable::get(kBid)).icon, "coin");

    auto view = GoodsSellView::New();
    view->setDataVo(bagItem(43, kBid, 9));
    EXPECT_EQ(textOf(view->single_label.get()), "15");
    view->num_bar->setNum(7);
    // The sum follows every change of the bar: 7 * 15 = 105 here, and 0 as soon as the keypad
    // opens.
    EXPECT_EQ(textOf(view->sum_label.get()), "105");

    openKeypad(view->num_bar);
    EXPECT_EQ(textOf(view->sum_label.get()), "0");
    tapButton(view->sell_btn);
    EXPECT_EQ(sent(10504), 0u);
    EXPECT_TRUE(view->isOpen());

    view->num_bar->setNum(7);
    tapButton(view->sell_btn);
    EXPECT_FALSE(view->isOpen());
    play(R"([{"expect": 10504, "fields": {"code": 1, "items_id": [{"item_id": 43,
                                          "item_bid": 30300, "item_count": 7}]}}])");
}

TEST_F(DialogCountTest, ATouchOutsideThePanelClosesAndACallerActionTakesTheCount) {
    item(kBid);
    auto view = GoodsUseView::New();
    view->setDataVo(bagItem(44, kBid, 4), true, Value::table());
    std::vector<int64_t> got;
    // Once set, the action replaces the dialog's own sending: it receives the count 4, no 10505
    // goes out and the dialog does not close itself.
    view->addSingleCallBack([&got](int64_t n) { got.push_back(n); });
    tapButton(view->use_btn);
    EXPECT_EQ(got, (std::vector<int64_t>{4}));
    EXPECT_TRUE(view->isOpen()) << "closing is the action's business";
    EXPECT_EQ(sent(10505), 0u);

    // Both touches are needed: the panel must swallow its own, or any tap inside the dialog would
    // close it.
    tap(*view->root_panel);
    EXPECT_TRUE(view->isOpen()) << "a touch on the panel itself stays there";
    tapAt({5, 5});
    EXPECT_FALSE(view->isOpen());
}

}  // namespace

namespace {

TEST_F(DialogCountTest, TheSaleConfirmPutsConfirmOnTheRightOrAloneInTheMiddle) {
    int confirmed = 0, cancelled = 0;
    auto both = game::BackPackSellAlert::show(
        "出售<div fontcolor=#ff0000>甲</div>？", std::string("出售"), [&] { ++confirmed; },
        std::string("取消"), [&] { ++cancelled; });
    ASSERT_TRUE(both->alert && both->label);
    EXPECT_GT(both->alert->ok_btn->getRoot()->getPositionX(),
              both->alert->cancel_btn->getRoot()->getPositionX());
    EXPECT_EQ(textOf(both->label.get()), "出售<div fontcolor=#ff0000>甲</div>？");
    both->setTextString("再问");
    // The label is searched in the panel after the text change, so the alert must still refer to
    // the label that is really shown.
    EXPECT_EQ(findDeep(*both->alert->alert_panel, "sell_alert_text"),
              static_cast<engine::Node*>(both->label.get()));
    tap(*both->alert->ok_btn->getRoot());
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);

    auto alone = game::BackPackSellAlert::show("只确定");
    EXPECT_FALSE(alone->alert->cancel_btn->getRoot()->isVisible());
    // Half the button's width is added to its x to get its middle, which may lie up to 40 from the
    // middle of the alert.
    EXPECT_NEAR(alone->alert->ok_btn->getRoot()->getPositionX() +
                    alone->alert->ok_btn->getRoot()->getContentSize().width / 2,
                common::CommonAlert::WIDTH / 2, 40);
}

}  // namespace
