// A keypad, a tips box or a shortage window opened from a dialog lies over that dialog and takes
// the player's touches there; one opened from a screen of the view layer lies over the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/award_item.h"
#include "common/common_num_bar.h"
#include "common/common_tips_ii.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/floating_tips.h"
#include "common/goods_item.h"
#include "common/number_type.h"
#include "common/radio_button.h"
#include "common/tips_help.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "game/backpack/tips/assets_less_view.h"
#include "game/backpack/tips/back_pack_open_grid.h"
#include "game/backpack/tips/gift_choose_view.h"
#include "game/backpack/tips/goods_less_view.h"
#include "game/backpack/tips/goods_rename_card.h"
#include "game/backpack/tips/goods_sell_view.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/backpack/tips/goods_use_view.h"
#include "game/backpack/use_fixture.h"
#include "services/view_manager.h"

namespace windows_above_testing {
namespace {

using engine::Value;

constexpr int64_t kBid = 30300;
constexpr int64_t kGift = 30020;

// Whether `a` is drawn after `b`, so that it takes the touches where both lie.
bool drawnAbove(const engine::Node& a, const engine::Node& b) {
    std::vector<const engine::Node*> pa, pb;
    for (const engine::Node* n = &a; n; n = n->getParent())
        pa.insert(pa.begin(), n);
    for (const engine::Node* n = &b; n; n = n->getParent())
        pb.insert(pb.begin(), n);
    size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i])
        ++i;
    if (i == 0 || i == pa.size() || i == pb.size()) return false;  // apart, or one holds the other
    const auto& siblings = pa[i - 1]->getChildren();
    const auto at = [&](const engine::Node* n) {
        return std::find_if(siblings.begin(), siblings.end(),
                            [n](const engine::NodePtr& c) { return c.get() == n; });
    };
    return at(pa[i]) > at(pb[i]);
}

class WindowsAboveTest : public use_testing::UseTest {
  protected:
    void SetUp() override {
        UseTest::SetUp();
        role(50, 0, 1, 500);
        item(kBid).set("value", Value::table());
        item(game::GoodsRenameCard::kRenameItem);
        for (int64_t bid = 31001; bid <= 31002; ++bid)
            item(bid);
        recordLinks({"ShopModel.hasGoodsByBid"}, Value(true));
        Value goods = Value::table();
        goods.set("id", 3001);
        goods.set("price", 100);
        goods.set("pay_type", 1);
        recordLinks({"ShopModel.getGoodsByBid"}, goods);
        recordLinks({"ShopCtrl.buyGoods"});
    }
    void TearDown() override {
        checkScreensLeftOpen();
        common::CommonTipsManager::getInstance().hideTips();
        if (screen) screen->removeFromParent();
        UseTest::TearDown();
    }
    static std::shared_ptr<game::GiftChooseView> giftChoice() {
        Value gifts = Value::table();
        Value row = Value::table();
        row.set("ext", 1);
        gifts.set(kGift, row);
        base::Config::set("ItemGift", gifts);
        item(kGift, "", {3});
        Value list = Value::table();
        for (int id = 1; id <= 2; ++id) {
            Value c = Value::table();
            c.set("id", id);
            c.set("bid", 31000 + id);
            c.set("cnt", id);
            list.append(c);
        }
        return game::GiftChooseView::show(88, kGift, list, bagItem(88, kGift, 50));
    }
    // A screen of the view layer holding a count bar: a window as wide and tall as the screen.
    std::shared_ptr<common::CommonNumBar> barOnAScreen() {
        screen = engine::Layout::create();
        screen->setContentSize(engine::Director::getInstance().getVisibleSize());
        screen->setPosition(engine::Director::getInstance().getVisibleOrigin());
        screen->setTouchEnabled(true);
        services::ViewManager::getInstance().addToLayerByTag(screen, services::ViewMgrTag::UI_TAG);
        auto bar = common::CommonNumBar::New(screen, {220, 40});
        bar->setPosition(400, 200);
        bar->setMinSuffix(1);
        bar->setMaxSuffix(50);
        bar->setNum(7);
        return bar;
    }
    // A shortage window for one item, opened from no dialog.
    static std::shared_ptr<game::GoodsLessView> shortage() {
        Value item = Value::table();
        item.set("item_bid", kBid);
        item.set("count", 1);
        return game::GoodsLessView::show(
            Value::array({item}), Value(100), "gold", [] {}, "", 100);
    }
    // The item tips open now, over `dialog`, taking a touch on their panel: the dialog under
    // them stays open.
    static void tipsLieOver(const engine::Node& dialog, const std::function<bool()>& dialogOpen) {
        const auto tips = common::TipsHelp::tips().toObject<game::GoodsTips>();
        ASSERT_TRUE(tips && tips->isOpen()) << "no item tips";
        EXPECT_TRUE(drawnAbove(*tips->root_wnd, dialog));
        tap(*tips->getMainContainer());
        EXPECT_TRUE(tips->isOpen()) << "the touch was not the tips'";
        EXPECT_TRUE(dialogOpen()) << "the touch reached the dialog";
        tips->close();
    }
    // Taps a key of the bar's open keypad.
    static void key(const common::CommonNumBar& bar, int k) {
        ASSERT_TRUE(bar.getNumberType()) << "the keypad closed";
        tap(*bar.getNumberType()->btns[k - 1]->getButton());
    }

    engine::LayoutPtr screen;
};

// The count of every dialog that has one is typed on its keypad with the player's taps.
TEST_F(WindowsAboveTest, EveryCountIsTypedOnAKeypadOverItsDialog) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<common::CommonNumBar>()> open;
        std::function<bool()> stillOpen;
        std::function<void()> close;
    };
    std::shared_ptr<game::GoodsUseView> use;
    std::shared_ptr<game::GoodsSellView> sell;
    std::shared_ptr<game::GiftChooseView> gift;
    const Case cases[] = {
        {"use",
         [&] {
             use = game::GoodsUseView::New();
             use->setDataVo(bagItem(40, kBid, 50), true, Value::table());
             return use->num_bar;
         },
         [&] { return use->isOpen(); }, [&] { use->close(); }},
        {"sell",
         [&] {
             sell = game::GoodsSellView::New();
             sell->setDataVo(bagItem(41, kBid, 50));
             return sell->num_bar;
         },
         [&] { return sell->isOpen(); }, [&] { sell->close(); }},
        {"gift choice",
         [&] {
             gift = giftChoice();
             return gift->num_bar;
         },
         [&] { return gift->isOpen(); }, [&] { gift->close(); }},
        {"a screen of the view layer", [&] { return barOnAScreen(); },
         [&] { return screen->isRunning(); }, [&] { screen->removeFromParent(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bar = c.open();
        ASSERT_TRUE(bar);
        tap(*bar->root_wnd);
        ASSERT_TRUE(bar->getNumberType());
        EXPECT_EQ(bar->getNum(), 0);
        key(*bar, 4);
        key(*bar, 2);
        EXPECT_EQ(bar->getNum(), 42);
        key(*bar, 10);  // delete
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(bar->getNum(), 4);
        ASSERT_TRUE(c.stillOpen()) << "a key is no touch outside the dialog";
        ASSERT_TRUE(bar->getNumberType());
        EXPECT_TRUE(drawnAbove(*bar->getNumberType()->panel, *bar->root_wnd));
        key(*bar, 12);  // enter
        EXPECT_EQ(bar->getNumberType(), nullptr);
        EXPECT_EQ(bar->getNum(), 4);
        EXPECT_TRUE(c.stillOpen());
        c.close();
    }
}

// The tips boxes that close themselves, each over a dialog of the message layer: a touch on the
// box is the box's (the daily sign's closes at any touch), never the dialog's.
TEST_F(WindowsAboveTest, EveryTipsBoxOpensOverTheDialogOpenBeneathIt) {
    auto& tips = common::CommonTipsManager::getInstance();
    const engine::Vec2 at{300, 400};
    struct Case {
        const char* what;
        std::function<common::TipsBoxPtr()> open;
        bool closesOnItsTouch = false;
    };
    const Case cases[] = {
        {"plain text", [&] { return tips.showCommonTipsII("规则说明", at); }},
        {"daily sign", [&] { return tips.showDailySignTips(Value(1), Value(false), Value(1), at); },
         true},
        {"idle hunting", [&] { return tips.showAutomateTips(Value::table(), at); }},
        {"intensify rank", [&] { return tips.showIntensifyRankTips(at); }},
        {"wash skills", [&] { return tips.showXilianSkillTips(Value::array({Value(1)}), at); }},
        {"treasure rule", [&] { return tips.showActionTreasureRuleTips(Value("规则"), at); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto dialog = game::GoodsUseView::New();
        dialog->setDataVo(bagItem(40, kBid, 5), true, Value::table());
        const auto box = std::dynamic_pointer_cast<common::FloatingTips>(c.open());
        ASSERT_TRUE(box);
        ASSERT_TRUE(box->getScreenBg()->isRunning());
        EXPECT_TRUE(drawnAbove(*box->getScreenBg(), *dialog->layer));
        tap(*box->root_wnd);
        EXPECT_NE(box->getScreenBg()->isRunning(), c.closesOnItsTouch);
        EXPECT_TRUE(dialog->isOpen()) << "the touch was the box's";
        tips.hideTips();
        dialog->close();
    }
}

// The rename card's "?" and its shortage window, each over the card.
TEST_F(WindowsAboveTest, TheRenameCardsTipsAndShortageWindowLieOverTheCard) {
    auto card = game::GoodsRenameCard::show(0, Value(40), Value(0));
    tap(*card->tips_btn);
    ASSERT_FALSE(common::CommonTipsManager::getInstance().tipsList().empty());
    const auto box = std::dynamic_pointer_cast<common::FloatingTips>(
        common::CommonTipsManager::getInstance().tipsList().back());
    ASSERT_TRUE(box);
    EXPECT_TRUE(drawnAbove(*box->getScreenBg(), *card->layer));
    common::CommonTipsManager::getInstance().hideTips();
    card->close();

    card = game::GoodsRenameCard::show(0, Value(50), Value(0));
    tap(*card->rename_btn->getRoot());
    const auto window = card->goods_less_view;
    ASSERT_TRUE(window && window->isOpen());
    EXPECT_TRUE(drawnAbove(*window->layer, *card->layer));
    tap(*window->check_box);
    EXPECT_TRUE(window->check_box->isSelected());
    EXPECT_TRUE(card->isOpen());
}

// The item cell of each dialog and shortage window opens its tips over the window holding it.
TEST_F(WindowsAboveTest, EveryItemCellOpensItsTipsOverTheWindowHoldingIt) {
    // The bag-slot purchase costs three of the item for 35 slots; the bag has 30 open.
    Value rows = Value::table();
    rows.set(35, Value::array({Value::array({Value(kBid), Value(3)})}));
    base::Config::set("StorageData", rows);
    play(R"([{"send": 10301, "fields": {"rid": 7, "lev": 50, "volume_open": 30}}])");
    struct Window {
        std::function<bool()> isOpen;
        std::function<void()> close;
        const engine::Node* root = nullptr;
        const engine::Node* cell = nullptr;
    };
    struct Case {
        const char* what;
        std::function<Window()> open;
    };
    std::shared_ptr<game::GoodsRenameCard> card;
    const Case cases[] = {
        {"use",
         [] {
             auto use = game::GoodsUseView::New();
             use->setDataVo(bagItem(40, kBid, 50), true, Value::table());
             return Window{[use] { return use->isOpen(); }, [use] { use->close(); },
                           use->layer.get(), use->goods_item->getRootWnd().get()};
         }},
        {"sell",
         [] {
             auto sell = game::GoodsSellView::New();
             sell->setDataVo(bagItem(41, kBid, 50));
             return Window{[sell] { return sell->isOpen(); }, [sell] { sell->close(); },
                           sell->layer.get(), sell->goods_item->getRootWnd().get()};
         }},
        {"bag-slot purchase",
         [] {
             auto grid = game::BackPackOpenGrid::New();
             grid->setDataVo(5);
             return Window{[grid] { return grid->isOpen(); }, [grid] { grid->close(); },
                           grid->layer.get(), grid->goods_item->getRootWnd().get()};
         }},
        {"shortage window of the rename card",
         [&card] {
             card = game::GoodsRenameCard::show(0, Value(50), Value(0));
             tap(*card->rename_btn->getRoot());
             const auto less = card->goods_less_view;
             return Window{[less] { return less->isOpen(); },
                           [less, &card] {
                               less->close();
                               card->close();
                           },
                           less->layer.get(), less->item_cells.at(0)->getRootWnd().get()};
         }},
        {"shortage window from a screen",
         [] {
             auto less = shortage();
             return Window{[less] { return less->isOpen(); }, [less] { less->close(); },
                           less->layer.get(), less->item_cells.at(0)->getRootWnd().get()};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Window w = c.open();
        ASSERT_TRUE(w.isOpen());
        tap(*w.cell);
        tipsLieOver(*w.root, w.isOpen);
        // Twice: the second tips lie over the window as well.
        tap(*w.cell);
        tipsLieOver(*w.root, w.isOpen);
        w.close();
    }
}

// The gift choice's long press shows the held candidate's tips over the choice.
TEST_F(WindowsAboveTest, TheGiftChoicesLongPressShowsItsTipsOverTheChoice) {
    const auto gift = giftChoice();
    ASSERT_TRUE(gift && gift->isOpen());
    const auto& root = *gift->item_list[0]->getRoot();
    const auto at = root.convertToWorldSpace(
        {root.getContentSize().width / 2, root.getContentSize().height / 2});
    auto& touch = engine::EventDispatcher::getInstance();
    touch.touchBegan(1, at);
    step(1.1);
    touch.touchEnded(1, at);
    EXPECT_TRUE(gift->select_list.empty()) << "a long press chooses nothing";
    tipsLieOver(*gift->layer, [&] { return gift->isOpen(); });
    gift->close();
}

// A purchase from the rename card in a currency the player lacks opens the ways to earn it over
// the card.
TEST_F(WindowsAboveTest, TheWaysToEarnAShortCurrencyLieOverTheRenameCard) {
    play(R"([{"send": 10302, "fields": {"coin": 10}}])");
    Value goods = Value::table();
    goods.set("id", 3001);
    goods.set("price", 100);
    goods.set("pay_type", 2);
    recordLinks({"ShopModel.getGoodsByBid"}, goods);
    auto card = game::GoodsRenameCard::show(0, Value(50), Value(0));
    tap(*card->rename_btn->getRoot());
    const auto less = card->goods_less_view;
    ASSERT_TRUE(less && less->isOpen());
    tap(*less->confirm_btn->getRoot());
    const engine::Node* ways =
        findDeep(*services::ViewManager::getInstance().getMainScene(), "assets_less_view");
    ASSERT_TRUE(ways) << "no ways to earn";
    EXPECT_TRUE(drawnAbove(*ways, *card->layer));
    EXPECT_TRUE(card->isOpen());
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), "ShopCtrl.buyGoods(3001,1)") == calls.end())
        << "nothing is bought";
    card->close();
}

// The use of a priced gift in a currency the player lacks, touched in the gift's tips: the ways
// to earn it lie over the tips, which stay open.
TEST_F(WindowsAboveTest, TheWaysToEarnAGiftsShortCurrencyLieOverItsTips) {
    play(R"([{"send": 10302, "fields": {"lev": 50, "gold": 500, "coin": 10}}])");
    Value cost = Value::table();
    cost.set("coin", 100);
    Value row = Value::table();
    row.set("begin_time", Value::table());
    row.set("end_time", Value::table());
    row.set("cost", Value::array({cost}));
    Value gifts = Value::table();
    gifts.set(kGift, row);
    base::Config::set("ItemGift", gifts);
    item(kGift);
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        // As a window's held item opens them (BackPackCtrl::openGoodsTips).
        const auto tips = game::GoodsTips::New();
        tips->setDataVo(bagItem(90, kGift, 1), true, true, Value::table());
        ASSERT_TRUE(tips->isOpen() && tips->use_btn);
        tap(*tips->use_btn->getRoot());
        const engine::Node* ways =
            findDeep(*services::ViewManager::getInstance().getMainScene(), "assets_less_view");
        ASSERT_TRUE(ways) << "no ways to earn";
        EXPECT_TRUE(drawnAbove(*ways, *tips->root_wnd));
        EXPECT_TRUE(tips->isOpen());
        EXPECT_EQ(sent(10505), 0u) << "nothing is opened";
        tapAt({5, 5});  // outside its panel
        EXPECT_FALSE(
            findDeep(*services::ViewManager::getInstance().getMainScene(), "assets_less_view"))
            << "the touch was the ways to earn's";
        if (tips->isOpen()) tips->close();
    }
}

// Without an opener the shortage window lies over the screens of the view layer opened before.
TEST_F(WindowsAboveTest, AShortageWindowFromAScreenLiesOverIt) {
    barOnAScreen();
    Value item = Value::table();
    item.set("item_bid", kBid);
    item.set("count", 1);
    const auto window = game::GoodsLessView::show(
        Value::array({item}), Value(100), "gold", [] {}, "", 100);
    ASSERT_TRUE(window && window->isOpen());
    EXPECT_TRUE(drawnAbove(*window->layer, *screen));
    window->close();
}

}  // namespace
}  // namespace windows_above_testing
