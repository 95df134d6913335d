/*
 * Checks the dialog that offers to open more slots of a bag, from its wording and price to what a
 * tap brings about. The fixtures fill StorageData with costs, and play() then delivers role and
 * bag messages as JSON and checks outgoing requests through its expect entries. setDataVo picks
 * the cost row, and a tap on confirm_btn sends a request with state 0 or 1 or leads to the
 * recharge event. The second fixture reaches the dialog through an item's tips, holds no pointer
 * to it and so judges by the text on screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/custom_button.h"
#include "common/goods_vo.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/tips/back_pack_open_grid.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/backpack/use_fixture.h"
#include "services/global_event.h"

namespace {

using engine::Value;
using game::BackPackOpenGrid;
namespace Bag_Code = game::BackPackConst::Bag_Code;

// hold() and the messages in SlotItemUseTest write this id as the literal 20500 inside their JSON,
// so these places must change together.
constexpr int64_t kCostItem = 20500;

class DialogGridTest : public use_testing::UseTest {
  protected:
    void SetUp() override {
        UseTest::SetUp();
        item(kCostItem);
        // Main bag open 30 + 5 = 35: three cost items; soul-star bought 10 + 5 = 15: two.
        Value rows = Value::table();
        rows.set(35, Value::array({Value::array({Value(kCostItem), Value(3)})}));
        Value star = Value::table();
        for (int column = 1; column <= 5; ++column) {
            // Only the fifth column holds the real cost; the 99 in the others would show up in the
            // dialog's count if a wrong column were read.
            star.set(column, Value::array({Value(kCostItem), Value(column == 5 ? 2 : 99)}));
        }
        rows.set(15, star);
        base::Config::set("StorageData", rows);
        // The 10 bought soul-star slots are a difference: the getSoulPackGrid link below answers
        // 40 and this default volume takes off 30. Adding the 5 asked for gives row 15.
        Value consts = Value::table();
        Value free = Value::table();
        free.set("val", 30);
        consts.set("rune_bag_vol_def", free);
        base::Config::set("StorageConstant", consts);
        // One missing cost item is worth 10 ingots, which is why the tests expect 10 for a
        // shortfall of one and 20 for two.
        sellForIngots(kCostItem, 10);
        recordLinks({"SoulStarCtrl.getSoulPackGrid"}, Value(40));
        services::GlobalEvent::getInstance().Bind(
            common::kChongzhiOpenView, [this](const services::EventArgs& a) {
                recharges.push_back(a.empty() ? 0 : a[0].toInt());
            });
    }
    void roleWithGold(int64_t gold) {
        // volume_open 30 is the base of the main-bag rows: setDataVo(5) reads row 35, and
        // setDataVo(6) finds none at 36. Gold varies because it decides whether a shortfall can be
        // paid.
        play(R"([{"send": 10301, "fields": {"rid": 7, "lev": 50, "volume_open": 30}},
                 {"send": 10302, "fields": {"lev": 50, "gold": )" +
             std::to_string(gold) + "}}]");
    }
    // Puts `count` cost items into a bag with one record.
    void hold(int64_t count, int64_t bag = Bag_Code::BACKPACK) {
        // The record has the fixed id 501, which lets a test change its quantity later with a
        // 10501 message instead of filling the bag again.
        play(R"([{"send": 10500, "fields": {"bag_code": )" + std::to_string(bag) +
             R"(, "items": [{"id": 501, "bid": 20500, "quantity": )" + std::to_string(count) +
             "}]}}]");
    }
    static std::string buttonText(const BackPackOpenGrid& d) {
        // A button without a label gives an empty string; the shortfall test counts on that, since
        // the price is then shown in place of words.
        return d.confirm_btn->getLabel() ? d.confirm_btn->getLabel()->getString() : "";
    }
    static bool priceShown(const BackPackOpenGrid& d) {
        return d.price_label && d.price_label->isVisible();
    }
    std::vector<int64_t> recharges;
};

// The dialog asks under its title "提示", at the top of the panel above the heading.
TEST_F(DialogGridTest, TheOfferStandsUnderTheTitleOfTheQuestion) {
    roleWithGold(0);
    hold(3);
    auto dialog = BackPackOpenGrid::New();
    dialog->setDataVo(5);
    ASSERT_TRUE(dialog->isOpen());
    // The lambda calls itself through the captured variable, which auto would not allow, and
    // returns the first match found depth first.
    std::function<const engine::Node*(const engine::Node&)> titled =
        [&titled](const engine::Node& node) -> const engine::Node* {
        for (const auto& child : node.getChildren()) {
            if (textOf(child.get()) == "提示") return child.get();
            if (const engine::Node* found = titled(*child)) return found;
        }
        return nullptr;
    };
    const engine::Node* title = titled(*dialog->root_panel);
    ASSERT_NE(title, nullptr) << engine::dumpScreenTree(*dialog->root_panel);
    // The title may sit at any depth below the panel, so its anchor point goes through world space
    // into the panel's own coordinates before it is compared.
    const engine::Vec2 at = dialog->root_panel->getWorldToNodeTransform().apply(
        title->getNodeToWorldTransform().apply(title->getAnchorPointInPoints()));
    EXPECT_DOUBLE_EQ(at.x, BackPackOpenGrid::kWidth / 2);
    EXPECT_GT(at.y, dialog->heading->getPositionY() + dialog->heading->getSize().height / 2)
        << "above the heading";
    EXPECT_LT(at.y, BackPackOpenGrid::kHeight);
}

TEST_F(DialogGridTest, EnoughCostItemsOpenAtOnceWithState0) {
    roleWithGold(0);
    hold(3);
    auto dialog = BackPackOpenGrid::New();
    dialog->setDataVo(5);
    ASSERT_TRUE(dialog->isOpen());
    EXPECT_EQ(textOf(dialog->num_label.get()), "3/3");
    EXPECT_EQ(buttonText(*dialog), "立即开启");
    EXPECT_FALSE(priceShown(*dialog));
    EXPECT_NE(textOf(dialog->heading.get()).find("5个</div>物品栏空间"), std::string::npos);
    tap(*dialog->confirm_btn->getRoot());
    EXPECT_FALSE(dialog->isOpen());
    play(R"([{"expect": 10552, "fields": {"bag_code": 1, "volume": 5, "state": 0}}])");
}

// Two held of three leaves one missing, 1 * 10 = 10 ingots, and the role has exactly 10. The
// request with state 1 shows that equality is enough to pay.
TEST_F(DialogGridTest, AShortfallIsPricedInIngotsAndEqualityPays) {
    roleWithGold(10);
    hold(2);
    auto dialog = BackPackOpenGrid::New();
    dialog->setDataVo(5, Bag_Code::BACKPACK);
    EXPECT_EQ(buttonText(*dialog), "");
    ASSERT_TRUE(priceShown(*dialog));
    EXPECT_EQ(textOf(dialog->price_label.get()).rfind("10<img", 0), 0u);
    tap(*dialog->confirm_btn->getRoot());
    play(R"([{"expect": 10552, "fields": {"bag_code": 1, "volume": 5, "state": 1}}])");
}

TEST_F(DialogGridTest, OneIngotShortOpensRechargeAndSendsNothing) {
    roleWithGold(9);
    hold(2);
    auto dialog = BackPackOpenGrid::New();
    dialog->setDataVo(5);
    tap(*dialog->confirm_btn->getRoot());
    EXPECT_EQ(toasts, (std::vector<std::string>{"元宝不足"}));
    EXPECT_EQ(recharges, (std::vector<int64_t>{common::kChongZhiYuanBao}));
    EXPECT_EQ(sent(10552), 0u);
    EXPECT_FALSE(dialog->isOpen());
}

TEST_F(DialogGridTest, TheOfferFollowsTheMainBagOnly) {
    roleWithGold(100);
    hold(2);
    auto dialog = BackPackOpenGrid::New();
    dialog->setDataVo(5);
    ASSERT_TRUE(priceShown(*dialog));

    // The storage bag gets enough to cover the cost under the same record id, so a dialog that
    // counted the wrong bag would drop its price here.
    hold(3, Bag_Code::STORAGE);
    EXPECT_TRUE(priceShown(*dialog)) << "the warehouse is no concern of the main bag's offer";
    play(R"([{"send": 10501, "fields": {"code": 1, "num_up_arr": [{"item_id": 501,
                                         "new_qty": 3}]}}])");
    EXPECT_FALSE(priceShown(*dialog));
    EXPECT_EQ(buttonText(*dialog), "立即开启");
    play(R"([{"send": 10501, "fields": {"code": 1, "num_up_arr": [{"item_id": 501,
                                         "new_qty": 1}]}}])");
    ASSERT_TRUE(priceShown(*dialog));
    EXPECT_EQ(textOf(dialog->price_label.get()).rfind("20<img", 0), 0u);
}

TEST_F(DialogGridTest, OtherBagsAndAMissingRow) {
    roleWithGold(0);
    hold(2);
    // The soul-star bag counts its bought slots only: row 40 - 30 + 5.
    auto star = BackPackOpenGrid::New();
    star->setDataVo(5, Bag_Code::SOULSTAR_PACK);
    ASSERT_TRUE(star->isOpen());
    EXPECT_EQ(textOf(star->num_label.get()), "2/2");
    EXPECT_NE(textOf(star->heading.get()).find("星魂栏空间"), std::string::npos);

    auto none = BackPackOpenGrid::New();
    none->setDataVo(6);
    EXPECT_FALSE(none->isOpen()) << "no cost for 36 slots: closed at once";

    // The partner bag goes through the partner service with the state alone.
    Value rows = base::Config::get("StorageData");
    Value partnerRow = Value::table();
    // The partner bag's cost is read from column 4, unlike column 5 for the soul-star bag.
    partnerRow.set(4, Value::array({Value(kCostItem), Value(1)}));
    // Nothing is handed back to Config after this, so the test relies on rows being the very table
    // that the dialog reads; with no row for its slot count the dialog would close at once.
    rows.set(5, partnerRow);
    auto partner = BackPackOpenGrid::New();
    partner->setDataVo(5, BackPackOpenGrid::kPartnerBagCode);
    ASSERT_TRUE(partner->isOpen());
    tap(*partner->confirm_btn->getRoot());
    play(R"([{"expect": 11206, "fields": {"state": 0}}])");
    EXPECT_EQ(sent(10552), 0u);
}

TEST_F(DialogGridTest, DismissingRunsTheCloseCallbackConfirmingDoesNot) {
    roleWithGold(0);
    hold(3);
    // The count runs on across both dialogs: the dismissal raises it to 1, and it must still be 1
    // after the second dialog is confirmed.
    int called = 0;
    auto dialog = BackPackOpenGrid::New();
    dialog->setDataVo(5);
    dialog->addCloseCallBack([&called] { ++called; });
    tapAt({5, 5});
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(dialog->isOpen());

    auto again = BackPackOpenGrid::New();
    again->setDataVo(5);
    again->addCloseCallBack([&called] { ++called; });
    tap(*again->confirm_btn->getRoot());
    EXPECT_EQ(called, 1);
}

// The slot items reach the dialog from the tips' use button with the slot counts the shipped
// constants give: five more bag slots, one more partner place.
class SlotItemUseTest : public use_testing::UseTest {
  protected:
    void SetUp() override {
        UseTest::SetUp();
        item(kCostItem);
        // Costs by the slot count after the purchase: bag 30 + 5, partner bag 0 + 1.
        Value rows = Value::table();
        rows.set(35, Value::array({Value::array({Value(kCostItem), Value(3)})}));
        Value partnerRow = Value::table();
        partnerRow.set(4, Value::array({Value(kCostItem), Value(1)}));
        rows.set(1, partnerRow);
        base::Config::set("StorageData", rows);
        // Items 601 and 602 are the slot items to be used, while 501 pays: its three pieces just
        // cover the bag row and exceed the partner row's cost of 1.
        play(R"([{"send": 10301, "fields": {"rid": 7, "lev": 50, "volume_open": 30}},
                 {"send": 10302, "fields": {"lev": 50, "gold": 0}},
                 {"send": 10500, "fields": {"bag_code": 1, "items": [
                     {"id": 501, "bid": 20500, "quantity": 3},
                     {"id": 601, "bid": 30601, "quantity": 1},
                     {"id": 602, "bid": 30602, "quantity": 1}]}}])");
    }
    // Opens the tips of a main-bag item with its buttons and taps "使用".
    void useFromTips(int64_t id) {
        const common::GoodsVoPtr held =
            game::BackPackCtrl::getInstance().getData().getBagItemById(Bag_Code::BACKPACK, id);
        // A failed ASSERT leaves this helper only; the calling test goes on to its checks of the
        // screen text.
        ASSERT_NE(held, nullptr);
        Value self = Value::table();
        self.set("rid", 7);
        auto tips = game::GoodsTips::New();
        tips->setDataVo(common::GoodsVo::wrap(held), true, true, self);
        ASSERT_TRUE(tips->isOpen());
        ASSERT_NE(tips->use_btn, nullptr);
        tap(*tips->use_btn->getRoot());
    }
};

TEST_F(SlotItemUseTest, ABagSlotItemOffersTheShippedCountOfSlots) {
    item(30601, "box");
    useFromTips(601);
    const std::string screen = screenText();
    EXPECT_NE(screen.find("5个</div>物品栏空间"), std::string::npos) << screen;
    EXPECT_NE(screen.find("3/3"), std::string::npos) << screen;
    EXPECT_NE(screen.find("立即开启"), std::string::npos) << screen;
}

TEST_F(SlotItemUseTest, APartnerSlotItemOffersTheShippedCountOfPlaces) {
    item(30602, "partner_box");
    useFromTips(602);
    const std::string screen = screenText();
    EXPECT_NE(screen.find("1个</div>伙伴空间"), std::string::npos) << screen;
    // The held count is not capped at the cost: three items against a cost of one read as 3/1.
    EXPECT_NE(screen.find("3/1"), std::string::npos) << screen;
}

}  // namespace
