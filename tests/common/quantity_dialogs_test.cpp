/*
 * Drives two dialogs through simulated taps: a quantity picker with confirm and cancel buttons,
 * and a purchase prompt that can carry an item cell. The tests open a dialog through its static
 * opener, tap buttons or bare screen points, then read the widgets and the open state. The
 * callbacks given to the openers append to one list in the fixture, so a single comparison shows
 * which of them ran, how often and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/buy_alert.h"
#include "common/common_num_alert.h"
#include "common/common_num_bar.h"
#include "common/custom_button.h"
#include "common/dialog_fixture.h"
#include "common/goods_item.h"
#include "common/richlabel/rich_label.h"
#include "engine/widgets/button.h"

using common::BuyAlert;
using common::CommonNumAlert;
using engine::Value;
using engine::Vec2;

namespace {

class QuantityDialogsTest : public testing_support::DialogTest {
  protected:
    static void tapBtn(const common::CustomButton& b) { tap(*b.getButton()); }
    std::vector<std::string> calls;
};

TEST_F(QuantityDialogsTest, TheQuantityRunsFromOneToTheMaximumAndIsHandedOnAfterClosing) {
    // Declared before the call because the confirm callback captures it by reference and reads it
    // later, when show has returned and filled it in.
    std::shared_ptr<CommonNumAlert> alert;
    alert = CommonNumAlert::show(
        "灵石", 5, "确定",
        [&](int64_t n) {
            calls.push_back("ok " + std::to_string(n));
            EXPECT_TRUE(alert->isClosed());
        },
        "取消", [&] { calls.push_back("cancel"); });
    EXPECT_EQ(alert->alert_label->getString(), "灵石");
    EXPECT_EQ(alert->num_bar->getNum(), 1);
    EXPECT_EQ(alert->ok_btn->getPosition(), Vec2(64, 32));
    EXPECT_EQ(alert->cancel_btn->getPosition(), Vec2(264, 34));
    step(0.016);
    // Starting from 1, four taps reach the maximum of 5 and the other two change nothing; the nine
    // taps down stop at 1 in the same way.
    for (int i = 0; i < 6; ++i)
        tapBtn(*alert->num_bar->add_btn);
    EXPECT_EQ(alert->num_bar->getNum(), 5);
    for (int i = 0; i < 9; ++i)
        tapBtn(*alert->num_bar->sub_btn);
    EXPECT_EQ(alert->num_bar->getNum(), 1);
    tapBtn(*alert->num_bar->add_btn);
    // Touches outside the buttons and on the number change nothing.
    tapAt({5, 5});
    tap(*alert->num_bar->root_wnd);
    EXPECT_EQ(alert->num_bar->getNumberType(), nullptr);
    EXPECT_FALSE(alert->isClosed());
    tapBtn(*alert->ok_btn);
    EXPECT_EQ(calls, std::vector<std::string>{"ok 2"});
}

TEST_F(QuantityDialogsTest, TheLeftOpenerPutsCancelOnTheLeft) {
    auto alert = CommonNumAlert::showLeftApply(
        "灵石", 9, "取消", [this](int64_t n) { calls.push_back("ok " + std::to_string(n)); },
        "确定", [this] { calls.push_back("cancel"); });
    EXPECT_EQ(alert->cancel_btn->getPosition(), Vec2(64, 32));
    EXPECT_EQ(alert->ok_btn->getPosition(), Vec2(264, 34));
    EXPECT_EQ(alert->cancel_btn->getLabel()->getString(), "取消");
    step(0.016);
    tapBtn(*alert->cancel_btn);
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
    EXPECT_TRUE(alert->isClosed());

    auto alone = CommonNumAlert::show("灵石", 0);  // a maximum below 1 shows the maximum
    // Without a cancel text or callback the confirm button stands alone at x 160, and the cancel
    // button still exists but is hidden.
    EXPECT_EQ(alone->ok_btn->getPosition(), Vec2(160, 32));
    EXPECT_FALSE(alone->cancel_btn->isVisible());
    EXPECT_EQ(alone->num_bar->getNum(), 0);
    alone->close();
}

TEST_F(QuantityDialogsTest, ThePurchaseDialogShowsItsItemBelowTheMessage) {
    // Holds no ownership, so it tells whether the dialog outlives the inner scope, where the
    // test's only shared pointer is dropped.
    std::weak_ptr<BuyAlert> weak;
    {
        auto alert = BuyAlert::show(
            "购买", "花费<div fontcolor=#ffff00>100</div>元宝", 10001,
            [this] { calls.push_back("apply"); }, [this] { calls.push_back("cancel"); }, "购买");
        weak = alert;
        ASSERT_TRUE(alert->isOpen());
        EXPECT_EQ(alert->title_label->getString(), "购买");
        EXPECT_EQ(alert->apply_btn->getLabel()->getString(), "购买");
        EXPECT_EQ(alert->message_label->getString(),
                  "<div>花费<div fontcolor=#ffff00>100</div>元宝</div>");
        ASSERT_TRUE(alert->item_cell);
        EXPECT_EQ(alert->item_cell->getGoodsVo()["bid"].toInt(), 10001);
        EXPECT_EQ(alert->item_cell->getRootWnd()->getParent(), alert->panel.get());
        // A taller message pushes the item down: a message 40 high puts it at y 144.
        EXPECT_EQ(alert->item_cell->getRootWnd()->getPosition(),
                  engine::Vec2(184, 184 - alert->message_label->getSize().height));
    }
    // Kept while open; the surround cancels and closes.
    ASSERT_FALSE(weak.expired());
    step(0.016);
    tapAt({5, 5});
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
    EXPECT_TRUE(weak.expired());

    auto plain = BuyAlert::show("", "确认?", {}, [this] { calls.push_back("apply"); });
    // An empty item value leaves the cell unset and an empty title falls back to a default one,
    // but a button text left out stays empty.
    EXPECT_FALSE(plain->item_cell);
    EXPECT_EQ(plain->title_label->getString(), "提示");
    EXPECT_EQ(plain->apply_btn->getLabel()->getString(), "");
    step(0.016);
    tap(*plain->panel);  // swallowed
    EXPECT_TRUE(plain->isOpen());
    tapBtn(*plain->apply_btn);
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel", "apply"}));
    EXPECT_FALSE(plain->isOpen());
}

}  // namespace
