/*
 * Checks the card that renames the player, from the text in its name box to the request or
 * purchase that a tap on rename_btn leads to. show() opens a card with a random name in
 * confirmed_text, and the request carries that name. The tap sends 10343 if the rename is free or
 * the bag holds the item; otherwise it opens the shortage view or, once that reminder is muted,
 * buys through the shop. Recorded links stand in for the shop, so the tests read purchases from
 * calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/custom_button.h"
#include "common/radio_button.h"
#include "common/richlabel/rich_label.h"
#include "common/string_util.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "game/backpack/tips/goods_less_view.h"
#include "game/backpack/tips/goods_rename_card.h"
#include "game/backpack/use_fixture.h"
#include "game/game_events.h"
#include "services/global_event.h"

namespace {

using engine::Value;
using game::GoodsRenameCard;

// A full-width space, as wide as one Chinese character, so a run of them shifts the name by whole
// characters.
const std::string kSpace = "\u3000";

std::string spaces(int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += kSpace;
    return out;
}

class DialogRenameTest : public use_testing::UseTest {
  protected:
    void SetUp() override {
        UseTest::SetUp();
        role(50, 0, 1, 500);
        item(GoodsRenameCard::kRenameItem);
        // The shop answers that it sells the rename item as goods 3001 for 100; a test changes an
        // answer by recording the same link again.
        recordLinks({"ShopModel.hasGoodsByBid"}, Value(true));
        Value goods = Value::table();
        goods.set("id", 3001);
        goods.set("price", 100);
        goods.set("pay_type", 1);
        recordLinks({"ShopModel.getGoodsByBid"}, goods);
        recordLinks({"ShopCtrl.buyGoods"});
    }
    static std::shared_ptr<GoodsRenameCard> card(int64_t lev, Value freeTimes = Value(0)) {
        return GoodsRenameCard::show(0, Value(lev), freeTimes);
    }
    std::vector<std::string> buys() const {
        std::vector<std::string> out;
        for (const auto& c : calls) {
            if (c.rfind("ShopCtrl.buyGoods", 0) == 0) out.push_back(c);
        }
        return out;
    }
};

TEST_F(DialogRenameTest, TheCentringRunDependsOnTheNameWidth) {
    // A Latin letter counts as half a character: four of them make 2, and two Chinese characters
    // with one letter make 2.5.
    EXPECT_DOUBLE_EQ(GoodsRenameCard::nameWidth("abcd"), 2);
    EXPECT_DOUBLE_EQ(GoodsRenameCard::nameWidth("甲乙a"), 2.5);
    // The rows agree with (9 - width) / 2 rounded up and held at 0: width 4 gives 2.5 and so 3
    // spaces, 8.5 gives 0.25 and so 1, and 12 would be negative and gives 0.
    const std::pair<double, int> cases[] = {{2, 4}, {3, 3}, {4, 3}, {8.5, 1}, {9, 0}, {12, 0}};
    for (const auto& [width, run] : cases) {
        EXPECT_EQ(GoodsRenameCard::centringRun(width), run) << width;
    }

    auto dialog = card(50);
    const std::string name = dialog->confirmed_text.value_or("");
    const size_t chars = common::StringUtil::splitStr(name).size();
    ASSERT_TRUE(chars >= 2 && chars <= 4) << name;
    // The name is random, so the expected padding is worked out from its length: two characters
    // take 4 spaces, three or four take 3, as in the table above.
    EXPECT_EQ(dialog->edit_box->getText(), spaces(chars == 2 ? 4 : 3) + name);
    dialog->edit_box->setText("abcd");
    dialog->edit_box->openKeyboard();  // "began": the bare confirmed name
    EXPECT_EQ(dialog->edit_box->getText(), name);
    dialog->edit_box->setText("abcd");
    dialog->edit_box->closeKeyboard();
}

// Each card opens with a random name: a surname and a given name.
TEST_F(DialogRenameTest, TheCardOpensWithARandomName) {
    for (const int64_t sex : {0, 1}) {
        std::vector<std::string> names;
        for (int i = 0; i < 20; ++i) {
            auto dialog = GoodsRenameCard::show(sex, Value(50), Value(0));
            const std::string name = dialog->confirmed_text.value_or("");
            const size_t chars = common::StringUtil::splitStr(name).size();
            EXPECT_TRUE(chars >= 2 && chars <= 4) << name;
            EXPECT_NE(dialog->edit_box->getText().find(name), std::string::npos);
            names.push_back(name);
            dialog->close();
        }
        std::sort(names.begin(), names.end());
        // std::unique drops only neighbouring duplicates, hence the sort. Twenty random names may
        // repeat, so six different ones for each sex are enough.
        EXPECT_GT(std::unique(names.begin(), names.end()) - names.begin(), 5) << sex;
    }
}

// The name box stands centred across the panel with the dice button at its right end.
TEST_F(DialogRenameTest, TheNameBoxStandsInThePanelWithTheDiceAtItsRightEnd) {
    auto dialog = card(50);
    ASSERT_TRUE(dialog && dialog->edit_box && dialog->sizi);
    const engine::Node& panel = *dialog->root_panel;
    // Box and dice may hang from different parents, so both are brought into the panel's
    // coordinates through world space.
    const auto inPanel = [&panel](const engine::Node& node, engine::Vec2 p) {
        return panel.getWorldToNodeTransform().apply(node.getNodeToWorldTransform().apply(p));
    };
    const engine::Size box = dialog->edit_box->getContentSize();
    const engine::Vec2 left = inPanel(*dialog->edit_box, {0, box.height / 2});
    const engine::Vec2 right = inPanel(*dialog->edit_box, {box.width, box.height / 2});
    EXPECT_DOUBLE_EQ(left.x, panel.getContentSize().width - right.x) << "centred across the panel";
    EXPECT_GE(left.x, 0);
    EXPECT_LE(right.x, panel.getContentSize().width);
    const engine::Vec2 dice = inPanel(*dialog->sizi, dialog->sizi->getAnchorPointInPoints());
    EXPECT_DOUBLE_EQ(dice.y, right.y) << "on the box's line";
    EXPECT_GT(dice.x, (left.x + right.x) / 2) << "in the box's right half";
    EXPECT_DOUBLE_EQ(dice.x, right.x - 25);
}

TEST_F(DialogRenameTest, TheFreeRenameAtLevelFortyOnly) {
    struct Case {
        int64_t lev;
        Value freeTimes;
        bool free;
    };
    // An empty count is as good as 0. At level 41 the same count is no longer free, so 40 is not a
    // lower bound.
    const Case cases[] = {
        {40, Value(0), true}, {40, Value(), true}, {41, Value(0), false}, {20, Value(1), false}};
    for (const Case& c : cases) {
        auto dialog = card(c.lev, c.freeTimes);
        EXPECT_EQ(dialog->isFree(), c.free) << c.lev;
        EXPECT_EQ(dialog->tips_label->isVisible(), c.free) << c.lev;
        EXPECT_EQ(dialog->tips_btn->isVisible(), c.free) << c.lev;
        dialog->close();
    }
    // No rename item has been put in the bag. At level 50 the same tap opens the shortage view, so
    // the request going out here shows that the free rename needs no item.
    auto dialog = card(40);
    tap(*dialog->rename_btn->getRoot());
    play(R"([{"expect": 10343, "fields": {"new_name": ")" + dialog->confirmed_text.value_or("") +
         R"("}}])");
    EXPECT_TRUE(dialog->isOpen()) << "closed by the role service's success only";
    play(R"([{"send": 10343, "fields": {"code": 0, "msg": "名字已被使用"}}])");
    EXPECT_TRUE(dialog->isOpen()) << "a refused name keeps the card open";
    play(R"([{"send": 10343, "fields": {"code": 1, "msg": "改名成功"}}])");
    EXPECT_FALSE(dialog->isOpen());
}

TEST_F(DialogRenameTest, ARenameItemInTheBagIsSpentOtherwiseOneIsOffered) {
    auto dialog = card(50);
    tap(*dialog->rename_btn->getRoot());
    EXPECT_EQ(sent(10343), 0u);
    ASSERT_NE(screenText().find("材料不足"), std::string::npos) << "the shortage view opened";
    EXPECT_TRUE(buys().empty());
    ASSERT_TRUE(dialog->goods_less_view);
    // The shortage view lies over the card, so it has to be closed before rename_btn can be tapped
    // again.
    tap(*dialog->goods_less_view->close_btn);

    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [{"id": 9, "bid": 20110,
                                         "quantity": 1}]}}])");
    tap(*dialog->rename_btn->getRoot());
    play(R"([{"expect": 10343, "fields": {"new_name": ")" + dialog->confirmed_text.value_or("") +
         R"("}}])");
}

TEST_F(DialogRenameTest, AMutedReminderBuysTheShopGoodsOfTheRenameItem) {
    auto dialog = card(50);
    tap(*dialog->rename_btn->getRoot());
    const auto asked = dialog->goods_less_view;
    ASSERT_TRUE(asked && asked->isOpen()) << "the shortage view asks first";
    tap(*asked->check_box);
    EXPECT_TRUE(asked->check_box->isSelected()) << "the window lies over the card";
    // Closing buys nothing, but the tick outlives the view: the next tap goes straight to the
    // shop.
    tap(*asked->close_btn);
    EXPECT_TRUE(buys().empty());

    tap(*dialog->rename_btn->getRoot());
    // The goods found for item 20110, not a fixed goods id.
    EXPECT_EQ(buys(), (std::vector<std::string>{"ShopCtrl.buyGoods(3001,1)"}));
    EXPECT_EQ(sent(10343), 0u) << "the purchase does not send the rename";
    EXPECT_TRUE(dialog->isOpen());

    // The tick was for 100: a dearer rename item asks again.
    Value dearer = Value::table();
    dearer.set("id", 3001);
    dearer.set("price", 150);
    dearer.set("pay_type", 1);
    recordLinks({"ShopModel.getGoodsByBid"}, dearer);
    tap(*dialog->rename_btn->getRoot());
    ASSERT_TRUE(dialog->goods_less_view && dialog->goods_less_view->isOpen());
    // Still the single purchase from the muted tap: at 150 the card asks before it buys.
    EXPECT_EQ(buys().size(), 1u);
    tap(*dialog->goods_less_view->close_btn);

    recordLinks({"ShopModel.hasGoodsByBid"}, Value(false));
    tap(*dialog->rename_btn->getRoot());
    EXPECT_EQ(toasts.back(), "无改名玉诀出售！");
}

TEST_F(DialogRenameTest, WithoutAConfirmedNameNothingIsSent) {
    // Built directly instead of through show(), the card has no confirmed name, and the tap ends
    // in a toast with no request.
    auto dialog = std::make_shared<GoodsRenameCard>();
    dialog->open();
    tap(*dialog->rename_btn->getRoot());
    EXPECT_EQ(toasts, (std::vector<std::string>{"请输入更改后的名字！"}));
    EXPECT_EQ(sent(10343), 0u);
}

}  // namespace
