/*
 * Drives the event shops through their real windows: the exchange holiday shop, the secret shop,
 * the travelling merchant and the coupon shop. A test plays a JSON script in which the server
 * expects and sends messages, taps nodes through the event dispatcher, then reads the view's
 * fields and the requests the game sent. The common fixture logs in a role with plenty of gold,
 * and the merchant and coupon fixtures build on it with event listeners of their own. Requests
 * pile up over a test unless it clears them, so expected lists and counts are often running
 * totals. Pictures a test looks for are written to disk before the window that draws them opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_asset_item.h"
#include "common/common_background.h"
#include "common/common_num_bar.h"
#include "common/common_tips_ii.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/item_rows.h"
#include "common/money_tool.h"
#include "common/number_type.h"
#include "common/richlabel/rich_label.h"
#include "common/train_aptitude_bar.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/action/action_shop_windows.h"
#include "game/action/shop/action_ex_shop_item.h"
#include "game/action/shop/action_ex_shop_page.h"
#include "game/action/shop/action_ex_shop_view.h"
#include "game/action/shop/action_exchange_shop.h"
#include "game/action/shop/action_treasure_shop_panel.h"
#include "game/action/shop/shop_view_tool.h"
#include "game/action/skytreasure/action_sky_treasure_secret_shop.h"
#include "game/action/travelshop/travel_shop_exchange_item.h"
#include "game/action/travelshop/travel_shop_main_panel.h"
#include "game/action/travelshop/travel_shop_main_view.h"
#include "game/backpack/tips/assets_less_view.h"
#include "game/chongzhi/chongzhi_events.h"
#include "game/goods_flight.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/global_event.h"
#include "support/picture_size.h"
#include "support/screen_box.h"
#include "support/skeleton_files.h"

namespace {

using action_testing::ActionTest;
using engine::Value;

// Values can themselves be tables made by this helper, which is how the nested offers below are
// put together.
Value rec(std::initializer_list<std::pair<const char*, Value>> fields) {
    Value v = Value::table();
    for (const auto& [k, x] : fields)
        v.set(k, x);
    return v;
}

// An exchange offer: cost item 5 at 3 a unit, goods 6 when `goods`, the first int argument.
Value exchangeOffer(bool goods, int64_t key, int64_t val) {
    // Position decides the meaning: the first entry is the cost and the second the goods. Leaving
    // out the second gives the record that the reader must mark invalid.
    Value items = Value::table();
    items.append(rec({{"bid", Value(5)}, {"num", Value(3)}}));
    if (goods) items.append(rec({{"bid", Value(6)}, {"num", Value(1)}}));
    Value args = Value::table();
    args.append(rec({{"key", Value(key)}, {"val", Value(val)}}));
    return rec({{"aim", Value(1)}, {"item_list", items}, {"int_args", args}});
}

// The assertion returns from this helper alone, so a missing node marks the test failed and sends
// no tap, while the calling test runs on.
void tapNode(const engine::NodePtr& node) {
    ASSERT_NE(node, nullptr);
    const engine::Size s = node->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({s.width / 2, s.height / 2}));
}

// An exchange offer takes its limit from the first int argument when the key is 1 and falls back
// to 1 for another key. A secret offer's limit is what is left: limit minus bought, held at 0, so
// 3 with 5 bought gives 0 and not -2. An offer with nothing left is still valid; one without goods
// is not.
TEST(EventShopOffers, LimitsReadByEachKindOfShop) {
    struct Case {
        const char* what;
        game::ShopOffer offer;
        int64_t limit;
        bool valid;
    };
    using Item = game::ActionExShopItem;
    using Secret = game::ActionSkyTreasureShopItem;
    const Case cases[] = {
        {"exchange, unlimited", Item::readExchangeOffer(exchangeOffer(true, 1, 5000)), 5000, true},
        {"exchange, first key not 1", Item::readExchangeOffer(exchangeOffer(true, 2, 7)), 1, true},
        {"exchange without goods", Item::readExchangeOffer(exchangeOffer(false, 1, 5)), 0, false},
        {"secret, unlimited",
         Secret::readSecretOffer(
             rec({{"id", Value(2)}, {"limit", Value(9999)}, {"buy", Value(0)}})),
         9999, true},
        {"secret, all bought",
         Secret::readSecretOffer(rec({{"id", Value(2)}, {"limit", Value(3)}, {"buy", Value(3)}})),
         0, true},
        {"secret, more bought than the limit",
         Secret::readSecretOffer(rec({{"id", Value(2)}, {"limit", Value(3)}, {"buy", Value(5)}})),
         0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.offer.limit, c.limit) << c.what;
        EXPECT_EQ(c.offer.valid, c.valid) << c.what;
        // The border for unlimited lies above 1000: limits of 5000 and 9999 count as unlimited,
        // while 1 and 0 do not.
        EXPECT_EQ(c.offer.unlimited(), c.limit > 1000) << c.what;
    }
}

TEST(TravelShopRules, BarFillAndDiscounts) {
    using V = game::TravelShopMainView;
    // The thresholds split the bar into equal parts, whatever their distance. With three of them,
    // 200 has the first third full and stands halfway from 100 to 300 in the second: 33.3 + 16.7 =
    // 50.
    EXPECT_NEAR(V::fillPercent(200, {100, 300, 600}), 50, 0.01);
    EXPECT_EQ(V::fillPercent(0, {100, 300, 600}), 0);
    EXPECT_EQ(V::fillPercent(700, {100, 300, 600}), 100);
    // Without thresholds there are no parts to fill, and the result must be 0 and not a division
    // by the empty list's size.
    EXPECT_EQ(V::fillPercent(50, {}), 0);
    EXPECT_EQ(V::fillPercent(0, {0, 100}), 0) << "equal thresholds divide by nothing";
    // A value may have nothing to show at all, which is why the result is optional: 2 gives none,
    // 4 is shown as 5, and 40 stays as it is.
    EXPECT_FALSE(V::shownValue(2).has_value());
    EXPECT_EQ(*V::shownValue(4), 5);
    EXPECT_EQ(*V::shownValue(40), 40);
    // The Chinese discount counts tenths of the price still paid, so 80 percent reads 8 and 85
    // percent reads 8.5, with no trailing ".0" on whole tenths.
    EXPECT_EQ(game::TravelShopExchangeItem::discountText(80), "8折");
    EXPECT_EQ(game::TravelShopExchangeItem::discountText(85), "8.5折");
}

class EventShopsTest : public ActionTest {
  protected:
    // The role must exist before a shop opens, since the shops compare prices with what it holds.
    void SetUp() override {
        ActionTest::SetUp();
        Value role = Value::table();
        role.set("rid", Value(7));
        role.set("srv_id", Value("s1"));
        role.set("lev", Value(50));
        role.set("gold", Value(1000));
        net.deliver(10301, role);
        // Set after the delivered record, so that 100000 stands in place of the record's 1000 and
        // the gold prices used in these tests can be paid.
        game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(100000));
    }
    // A holiday of `n` offers, each costing 3 of item 10001 for 2 of item 1.
    void holiday(int64_t bid, int n, bool asked) {
        std::string aims;
        // Each offer gets the int argument key 1 with val 5, which reads as a limit of 5. The aims
        // run from 1 to n, and tests name offers by them.
        for (int i = 1; i <= n; ++i)
            aims += (i > 1 ? "," : "") + std::string(R"({"aim": )") + std::to_string(i) +
                    R"(, "item_list": [{"bid": 10001, "num": 3}, {"bid": 1, "num": 2}],
                    "int_args": [{"key": 1, "val": 5}]})";
        // With `asked` the window is opened first and the record fills it. Without it the same
        // record arrives as a push the player did not ask for.
        if (asked) ctrl().openActionExShop(bid);
        play(R"([{"send": 16603, "fields": {"bid": )" + std::to_string(bid) +
             R"(, "remain_sec": 60, "aim_list": [)" + aims + "]}}, {\"wait\": 0.3}]");
    }
    game::ActionExchangeShop& shop() { return ctrl().shopWindows().getActionExShopPanel(); }
};

// A page holds 8 offers, so 17 make pages of 8, 8 and 1. Opening builds the first two pages,
// giving 16 cells; turning to the second builds the third, and its single cell makes 17.
TEST_F(EventShopsTest, PagesAreBuiltAsThePlayerTurnsOntoThem) {
    data().setCurExChangeBid(5010);
    holiday(5010, 17, true);
    auto page = shop().getMainView()->page;
    EXPECT_EQ(page->pages_num, 3);
    EXPECT_EQ(page->builtPages(), 2);
    EXPECT_EQ(page->item_list.size(), 16u);
    page->turnTo(2);
    // Gives the turn time to finish before the pages built are counted.
    play(R"([{"wait": 0.3}])");
    EXPECT_EQ(page->builtPages(), 3);
    EXPECT_EQ(page->item_list.size(), 17u);
}

// The right column's title is the section title strip, its label naming the selected goods.
TEST_F(EventShopsTest, TheRightColumnsTitleIsAStripNamingTheSelectedGoods) {
    // The picture has to be on disk, and remembered file lookups dropped, before the window opens;
    // otherwise the strip's picture could be missing from the dump.
    testing_support::writePng(writableDir() / "resource" / "bg" / "bg_jianbian9.png");
    engine::FileUtils::getInstance().purgeCachedEntries();
    data().setCurExChangeBid(5010);
    holiday(5010, 2, true);
    const auto view = shop().getMainView();
    ASSERT_TRUE(view);
    const auto bar = action_testing::named(view->root, "title_bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(engine::dumpScreenTree(*bar).find("bg_jianbian9"), std::string::npos);
    // The parent is compared and not just the place, so a label merely drawn over the strip would
    // fail.
    EXPECT_EQ(view->title_label->getParent(), bar.get());
    // The first offer is selected on opening, and its goods are item 1.
    EXPECT_EQ(view->title_label->getString(), game::shop_view::goodsName(1).name);
}

// A goods item's corner tag is the event image of the holiday's effect list.
TEST_F(EventShopsTest, AnOffersCornerTagIsTheEventsTagImage) {
    testing_support::writePng(writableDir() / "resource" / "action" / "txt_cn_tag_3.png");
    engine::FileUtils::getInstance().purgeCachedEntries();
    data().setCurExChangeBid(5010);
    ctrl().openActionExShop(5010);
    // The effect entry is matched to the offer through the goods' item id, 1 here, and its value 3
    // is the number in the tag picture's name. The record is written out by hand because the
    // holiday helper sends no effect list.
    play(R"([{"send": 16603, "fields": {"bid": 5010, "remain_sec": 60, "aim_list": [{"aim": 1,
               "item_list": [{"bid": 10001, "num": 3}, {"bid": 1, "num": 2}],
               "int_args": [{"key": 1, "val": 5}]}],
             "item_effect_list": [{"bid": 1, "effect_1": 0, "effect_2": 3}]}}, {"wait": 0.3}])");
    const auto cell = shop().getMainView()->page->cellOf(1);
    ASSERT_TRUE(cell);
    // The tag is searched by its picture and not by a node name, so the test holds wherever in the
    // cell the tag hangs.
    const auto tag = action_testing::findNode(cell->getRoot(), [](const engine::NodePtr& n) {
        const auto sprite = std::dynamic_pointer_cast<engine::Sprite>(n);
        return sprite && sprite->getResourceName().find("txt_cn_tag_3") != std::string::npos;
    });
    // A fatal check, since the lines after it use the node.
    ASSERT_NE(tag, nullptr);
    EXPECT_TRUE(tag->isVisible());
    EXPECT_NE(std::dynamic_pointer_cast<engine::Sprite>(tag)->getResourceName().find(
                  "action/txt_cn_tag_3"),
              std::string::npos)
        << std::dynamic_pointer_cast<engine::Sprite>(tag)->getResourceName();
}

// Both holidays are known to the game while the window shows the first. The pushed one has 9
// offers, which would need two pages, so a page count still at 1 shows that its offers did not
// enter the open shop.
TEST_F(EventShopsTest, APushForTheOtherExchangeHolidayLeavesTheOpenShop) {
    data().setCurExChangeBid(5010);
    data().setCurExChangeBid2(95010);
    holiday(5010, 2, true);
    ASSERT_TRUE(shop().isOpen());
    // Sent as a push: asking for it would open the second holiday and prove nothing.
    holiday(95010, 9, false);
    EXPECT_EQ(shop().shownBid(), 5010);
    EXPECT_EQ(shop().getMainView()->page->pages_num, 1);
}

// The server's push after an exchange renews the offers in place: the page the player turned to,
// the offer selected and the count set stay (held to the new limit), and "兑换" pressed as a push
// lands exchanges at the lift.
TEST_F(EventShopsTest, APushOfTheOffersKeepsThePageTheSelectionTheCountAndThePress) {
    data().setCurExChangeBid(5010);
    holiday(5010, 12, true);
    // At 3 a unit the 100 items pay for 33 units, so the bag does not limit the count; the offer's
    // own limit does.
    play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 41, "bid": 10001,
               "quantity": 100, "pos": 1}]}}])");
    const auto view = shop().getMainView();
    auto page = view->page;
    tapNode(page->right_btn);
    // The page turn takes time, and the cell tapped next must have come to rest under the finger.
    play(R"([{"wait": 0.5}])");
    ASSERT_EQ(page->cur_page, 2);
    // With 8 offers to a page, offer 10 is the second on page 2.
    tapNode(page->cellOf(10)->getRoot());
    // The count starts at 1, so three taps bring it to 4, within the offer's limit of 5.
    for (int i = 0; i < 3; ++i)
        tapNode(view->num_bar->add_btn->getRoot()->shared_from_this());
    ASSERT_EQ(view->num_bar->getNum(), 4);

    // A push: offer 10 has 3 left.
    std::string aims;
    for (int i = 1; i <= 12; ++i)
        aims += (i > 1 ? "," : "") + std::string(R"({"aim": )") + std::to_string(i) +
                R"(, "item_list": [{"bid": 10001, "num": 3}, {"bid": 1, "num": 2}],
                "int_args": [{"key": 1, "val": )" +
                (i == 10 ? "3" : "5") + "}]}";
    // Kept as text because it is played twice: once with the shop at rest and once while a finger
    // is down.
    const std::string push = R"([{"send": 16603, "fields": {"bid": 5010, "remain_sec": 50,
                                 "aim_list": [)" +
                             aims + "]}}]";
    play(push);
    play(R"([{"wait": 0.3}])");
    // Page, selection and count are checked separately, because a rebuild of the page could lose
    // one and keep the others.
    EXPECT_EQ(page->cur_page, 2);
    ASSERT_NE(page->selectedItem(), nullptr);
    EXPECT_EQ(page->selectedItem()->getAim(), 10);
    EXPECT_EQ(view->num_bar->getNum(), 3) << "the player's 4, held to the 3 left";

    const engine::NodePtr button = action_testing::named(view->root, "exchange_btn");
    ASSERT_NE(button, nullptr);
    const engine::Size s = button->getContentSize();
    // The point is worked out before the press, and finger 1 is used for both ends of the touch. A
    // plain tap would press and lift in one call and leave no gap for the push.
    const engine::Vec2 at = button->convertToWorldSpace({s.width / 2, s.height / 2});
    // Drops the requests made so far, so the lists below hold what this press alone sends.
    peer.clearReceived();
    auto& touch = engine::EventDispatcher::getInstance();
    touch.touchBegan(1, at);
    // The push lands between press and lift. If it replaced the button or dropped its touch, the
    // lift would send nothing.
    play(push);
    touch.touchEnded(1, at);
    drain();
    // The request must carry the renewed state: offer 10 with the count 3 that the push left, not
    // the 4 set before it.
    EXPECT_EQ(sentField(16604, "aim"), std::vector<int64_t>{10});
    EXPECT_EQ(sentField(16604, "arg"), std::vector<int64_t>{3});
}

// A count the player is typing on the keypad (it starts from 0) stays through a push of the same
// offers, so the digits typed after it make the count the player meant.
TEST_F(EventShopsTest, ACountBeingTypedStaysThroughAPushOfTheSameOffers) {
    data().setCurExChangeBid(5010);
    holiday(5010, 2, true);
    // 100 of the cost item at 3 a unit, so the 3 units typed later can be paid.
    play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 41, "bid": 10001,
               "quantity": 100, "pos": 1}]}}])");
    const auto view = shop().getMainView();
    // A touch on the number field opens the keypad and puts the count at 0, ready for digits.
    tapNode(view->num_bar->root_wnd);
    ASSERT_TRUE(view->num_bar->getNumberType());
    ASSERT_EQ(view->num_bar->getNum(), 0);

    // The same two offers as before, as a push with the window still open.
    holiday(5010, 2, false);
    EXPECT_EQ(view->num_bar->getNum(), 0);
    ASSERT_TRUE(view->num_bar->getNumberType());
    // Keys are numbered from 1 and the button list from 0, so key 3 is entry 2 and key 12 is entry
    // 11. The keypad is looked up again at each press, since it must still be open then.
    const auto key = [&](int k) {
        ASSERT_TRUE(view->num_bar->getNumberType());
        tapNode(view->num_bar->getNumberType()->btns[k - 1]->getButton()->shared_from_this());
    };
    key(3);
    key(12);  // enter
    // The digit was added to the 0 kept through the push. Had the push put the count back to 1,
    // the 3 would not have followed the number the player saw.
    EXPECT_EQ(view->num_bar->getNum(), 3);
    peer.clearReceived();
    tapNode(action_testing::named(view->root, "exchange_btn"));
    drain();
    // What is sent is the typed count, so the number on the bar and the one in the request agree.
    EXPECT_EQ(sentField(16604, "arg"), std::vector<int64_t>{3});
}

// "拥有" shows what the bag holds of the price as the bag changes under the open shop.
TEST_F(EventShopsTest, TheHoldingShownFollowsTheBag) {
    data().setCurExChangeBid(5010);
    holiday(5010, 2, true);
    const auto view = shop().getMainView();
    // The bag is still empty, so the label starts from 0 and each later value comes from a
    // message.
    ASSERT_EQ(view->have_label->getString(), "0");
    // The steps build on one another and must stay in this order: a stack of 10, then one of 4
    // beside it for 14, then the first stack removed by its own id 41, leaving 4.
    const struct {
        const char* what;
        const char* message;
        const char* shown;
    } steps[] = {
        {"the whole bag", R"({"send": 10502, "fields": {"bag_code": 1, "items": [
             {"id": 41, "bid": 10001, "quantity": 10, "pos": 1}]}})",
         "10"},
        {"an addition", R"({"send": 10500, "fields": {"bag_code": 1, "items": [
             {"id": 42, "bid": 10001, "quantity": 4, "pos": 2}]}})",
         "14"},
        {"a removal", R"({"send": 10503, "fields": {"code": 1, "del_ids_arr": [
             {"item_id": 41}]}})",
         "4"},
    };
    for (const auto& step : steps) {
        // No wait follows the message: the label has to be right as soon as it is handled.
        play(std::string("[") + step.message + "]");
        EXPECT_EQ(view->have_label->getString(), step.shown) << step.what;
    }
}

// Three exchanges are tried and one goes out. Four units fail with nothing in the bag, three go
// through, and a count of 0 sends nothing.
TEST_F(EventShopsTest, ExchangesCheckTheStockAndNeverAskForNothing) {
    holiday(5010, 1, true);
    auto view = shop().getMainView();
    view->num_bar->setNum(4);
    view->exchange();
    EXPECT_EQ(lastToast(), "兑换道具不足！");
    // Ten items at 3 a unit pay for 3 units, which cost 9, but not for 4, which would cost 12.
    play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 41, "bid": 10001,
               "quantity": 10, "pos": 1}]}}])");
    view->num_bar->setNum(3);
    view->exchange();
    // Set directly on the bar, the way a keypad count can stand at 0 when the button is pressed.
    view->num_bar->setNum(0);
    view->exchange();
    drain();
    // A single entry covers both refusals: the unpaid 4 and the 0 would each add one of their own.
    EXPECT_EQ(sentField(16604, "arg"), std::vector<int64_t>{3});
}

// The record says 5 bought of a limit of 3. What is left must read 0 and not -2, and an exchange
// must end in the sold-out message with no request.
TEST_F(EventShopsTest, TheSecretShopShowsWhatIsLeftAndNothingBelowZero) {
    // The closing time is counted from the game's server clock, which places the shop's end a
    // minute ahead.
    const int64_t now = static_cast<int64_t>(net.getTime());
    ctrl().openSecretShopPanel(Value(4), Value(now + 60));
    // The question is awaited before the answer is sent, which also checks that the window asks
    // for shop 4.
    play(R"([{"expect": 16676, "fields": {"shop_id": 4}},
             {"send": 16676, "fields": {"shop_id": 4, "item_list": [
               {"id": 1, "item_bid": 1, "item_cnt": 1, "limit": 3, "buy": 5, "pay_type": 10001,
                "price": 20, "discount": ""}]}}, {"wait": 0.3}])");
    auto& secret = ctrl().shopWindows().getSecretShopPanel();
    auto view = secret.getMainView();
    ASSERT_TRUE(view->page->selectedItem());
    EXPECT_EQ(view->limit_num, 0);
    // Called directly and not through the button, so the refusal is proved to come from the
    // exchange itself.
    view->exchange();
    EXPECT_EQ(lastToast(), "购买物品已售罄！");
    drain();
    EXPECT_TRUE(sentField(16677, "id").empty());
}

// After the player's own purchase the selected goods show what is left with the count back
// at 1.
TEST_F(EventShopsTest, ASecretShopPurchaseBringsTheCountBackToOne) {
    // Ends a minute ahead on the server clock, well beyond the length of the test.
    const int64_t now = static_cast<int64_t>(net.getTime());
    ctrl().openSecretShopPanel(Value(4), Value(now + 60));
    play(R"([{"expect": 16676, "fields": {"shop_id": 4}},
             {"send": 16676, "fields": {"shop_id": 4, "item_list": [
               {"id": 1, "item_bid": 1, "item_cnt": 1, "limit": 9, "buy": 0, "pay_type": 10001,
                "price": 2, "discount": ""}]}}, {"wait": 0.3}])");
    // The goods cost 2 of item 10001 apiece, so 100 of them easily cover the 3 bought below.
    play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 41, "bid": 10001,
               "quantity": 100, "pos": 1}]}}])");
    const auto view = ctrl().shopWindows().getSecretShopPanel().getMainView();
    ASSERT_TRUE(view && view->page->selectedItem());
    // Two taps on the add button take the count from 1 to 3.
    for (int i = 0; i < 2; ++i)
        tapNode(view->num_bar->add_btn->getRoot()->shared_from_this());
    ASSERT_EQ(view->num_bar->getNum(), 3);
    peer.clearReceived();
    tapNode(action_testing::named(view->root, "exchange_btn"));
    drain();
    ASSERT_EQ(sentField(16677, "num"), std::vector<int64_t>{3});
    // The answer carries the new total bought, 3 of 9, from which the view works out the 6 left.
    play(R"([{"send": 16677, "fields": {"code": 1, "msg": "", "shop_id": 4, "id": 1, "num": 3,
               "buy": 3, "score": 0, "is_del": 0}}, {"wait": 0.1}])");
    EXPECT_EQ(view->limit_num, 6);
    EXPECT_EQ(view->num_bar->getNum(), 1);
    // The cost follows the count: one unit at 2, where three units had come to 6.
    EXPECT_EQ(view->cost_label->getString(), "2");
}

// The points bar fills with its own picture on its background.
TEST_F(EventShopsTest, ThePointsBarFillsWithItsPicture) {
    // Both pictures must exist before the window opens, as the dump is searched for their file
    // names.
    action_testing::writePictures(writableDir(), {"common/exp_pro", "common/exp_bg"});
    ctrl().openTravelShop();
    play(R"([{"expect": 12857}, {"send": 12857, "fields": {"end_time": 0, "shop_status": 1,
               "end_time2": 0, "goods_list": [], "extra_list": []}}])");
    // One line for each picture means that it is drawn once: a bar without its fill gives 0, a
    // doubled one 2.
    EXPECT_EQ(
        action_testing::lineCount(action_testing::dumpLinesWith("resource/common/exp_pro.png")),
        1u);
    EXPECT_EQ(
        action_testing::lineCount(action_testing::dumpLinesWith("resource/common/exp_bg.png")), 1u);
}

// The phase end in the record is one second in the past, so each answer would prompt another
// question at once. The view must hold back: the opening question stands alone after 0.5 s, and a
// second comes within the next 3 s.
TEST_F(EventShopsTest, AStalePhaseEndAsksAgainOnlyAfterAPause) {
    const int64_t now = static_cast<int64_t>(net.getTime());
    ctrl().openTravelShop();
    // The shop's own end is far ahead, so the outdated phase end is the one reason to ask.
    const std::string stale = R"({"end_time": )" + std::to_string(now + 9000) +
                              R"(, "shop_status": 1, "end_time2": )" + std::to_string(now - 1) +
                              R"(, "goods_list": [], "extra_list": []})";
    // The record arrives twice in a row, since a second stale answer must not bring a second
    // question either.
    play(R"([{"expect": 12857}, {"send": 12857, "fields": )" + stale + R"(},
             {"send": 12857, "fields": )" +
         stale + R"(}, {"wait": 0.5}])");
    drain();
    EXPECT_EQ(sentField(12857, "").size(), 1u) << "no question at the answers' own rate";
    play(R"([{"wait": 3.0}])");
    drain();
    EXPECT_EQ(sentField(12857, "").size(), 2u);
}

// The clock jumps from before the phase end to 200 s past it, so the countdown never reads exactly
// 0. The end must be noticed by having passed it, not by meeting it.
TEST_F(EventShopsTest, ASkippedSecondStillEndsThePhase) {
    const int64_t now = static_cast<int64_t>(net.getTime());
    ctrl().openTravelShop();
    // The 3.5 s wait puts the opening question well behind, so the pause between questions does
    // not hold back the one under test.
    play(R"([{"expect": 12857}, {"send": 12857, "fields": {"end_time": )" +
         std::to_string(now + 9000) + R"(, "shop_status": 1, "end_time2": )" +
         std::to_string(now + 200) + R"(, "goods_list": [], "extra_list": []}}, {"wait": 3.5}])");
    drain();
    // Questions are counted from here, so the check below sees just what the jump causes.
    const size_t before = sentField(12857, "").size();
    net.setServerTime(now + 400);
    play(R"([{"wait": 1.1}])");
    drain();
    // Exactly one more: the end is noticed within a second and asked about once.
    EXPECT_EQ(sentField(12857, "").size(), before + 1);
}

// The record again with the same phase end, mid-second, leaves the countdown as its own tick
// shows it (text and, under three minutes, the shaking label's place); a new end is followed.
TEST_F(EventShopsTest, TheSameRecordAgainLeavesTheRunningCountdown) {
    // The record comes 0.7 s into a server second; it comes again `again` seconds later: past
    // the next second for the plain count, inside the shake for the count under three minutes.
    struct Case {
        // Seconds from `base` to the phase end. 100 lies under three minutes and brings in the
        // shake; 900 does not.
        int64_t phase;
        double again;
        const char* shown;
        const char* ticked;
        const char* moved;  // after a new end 300 s later
    };
    // 900 s reads 15:00, a tick later 899 s reads 14:59, and 300 s more give 1199 s, or 19:59. In
    // the same way 100 s gives 1:40, then 1:39, and 399 s gives 6:39.
    const Case cases[] = {{900, 0.5, "15分0秒", "14分59秒", "19分59秒"},
                          {100, 0.05, "1分40秒", "1分39秒", "6分39秒"}};
    ctrl().openTravelShop();
    play(R"([{"expect": 12857}])");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The next whole second is taken as the base, so the clock set to base + 0.7 moves forward
        // and not back.
        const int64_t base = static_cast<int64_t>(net.getTime()) + 1;
        net.setServerTime(static_cast<double>(base) + 0.7);
        const auto record = [&](int64_t phaseEnd) {
            return R"([{"send": 12857, "fields": {"end_time": )" + std::to_string(base + 9000) +
                   R"(, "shop_status": 1, "end_time2": )" + std::to_string(phaseEnd) +
                   R"(, "goods_list": [], "extra_list": []}}])";
        };
        play(record(base + c.phase));
        auto& panel = ctrl().shopWindows().getTravelShop();
        ASSERT_TRUE(panel.time_label);
        const auto& label = *panel.time_label;
        ASSERT_NE(label.getString().find(c.shown), std::string::npos) << label.getString();
        // In the first case the server clock goes from .7 to 1.2 and enters a new second, while
        // the label's own tick, one second after the record, has not come yet.
        play(R"([{"wait": )" + std::to_string(c.again) + "}]");
        const std::string text = label.getString();
        const engine::Vec2 place = label.getPosition();
        ASSERT_NE(text.find(c.shown), std::string::npos) << "its own tick is still to come";

        // The same end once more. Computing the text anew here would show 14:59 half a second
        // early, and setting the label up anew would move it out of its shake.
        play(record(base + c.phase));
        EXPECT_EQ(label.getString(), text);
        EXPECT_EQ(label.getPosition(), place);
        // Together the two waits come to 1.05 s after the first record, just past the label's own
        // tick. It fires on time only if the second record did not restart it.
        play(R"([{"wait": )" + std::to_string(1.05 - c.again) + "}]");
        EXPECT_NE(label.getString().find(c.ticked), std::string::npos) << label.getString();

        // A changed end is shown at once, without waiting for the next tick.
        play(record(base + c.phase + 300));
        EXPECT_NE(label.getString().find(c.moved), std::string::npos) << label.getString();
    }
}

// The merchant window opened on a record whose refresh asset is `asset`.
class MerchantAssetBarsTest : public EventShopsTest {
  protected:
    // The base has to run first to boot the game. The two listeners write into one list, so a test
    // can check the order of the events as well as their presence.
    void SetUp() override {
        EventShopsTest::SetUp();
        auto& events = services::GlobalEvent::getInstance();
        handles.push_back(events.Bind(common::CommonBackground::CloseOtherPanel,
                                      [this](const auto&) { seen.push_back("close others"); }));
        handles.push_back(events.Bind(game::ChongzhiEvent::OPENVIEW, [this](const auto& a) {
            // The page number the event carries becomes part of the text; -1 stands for an event
            // without arguments.
            seen.push_back("recharge " + std::to_string(a.empty() ? -1 : a[0].toInt()));
        }));
    }
    // The handlers write into a member of this fixture, so they are unbound before the base tears
    // the game down.
    void TearDown() override {
        for (const auto h : handles)
            services::GlobalEvent::getInstance().UnBind(h);
        EventShopsTest::TearDown();
    }
    std::shared_ptr<game::TravelShopMainView> openOn(int64_t asset, int64_t assetCnt = 10) {
        // The window asks for its record on opening. That question is awaited first, so that the
        // record sent next reaches a window that is ready for it.
        ctrl().openTravelShop();
        play(R"([{"expect": 12857}])");
        record(asset, assetCnt);
        return ctrl().shopWindows().getTravelShop().getMainView();
    }
    // A 12857 record: a gold refresh costs `assetCnt` of `asset` (0: free).
    void record(int64_t asset, int64_t assetCnt) {
        // Both ends lie ahead of the server clock, which keeps the phase running and the view from
        // asking again in the middle of a test. The item refresh is always priced at one of item
        // 10001.
        const int64_t now = static_cast<int64_t>(net.getTime());
        play(R"([{"send": 12857, "fields": {"end_time": )" + std::to_string(now + 9000) +
             R"(, "shop_status": 1, "end_time2": )" + std::to_string(now + 900) + R"(, "asset": )" +
             std::to_string(asset) + R"(, "asset_cnt": )" + std::to_string(assetCnt) +
             R"(, "item_bid": 10001, "item_cnt": 1, "goods_list": [],
                "extra_list": []}}, {"wait": 0.2}])");
        drain();
    }
    // Counts the refresh requests since the test began, so expected numbers grow through a test.
    size_t refreshes() {
        drain();
        return sentField(12859, "type").size();
    }
    // Bar 1 is the one that follows the refresh asset; bar 2 shows the refresh item.
    static void tapAdd(const game::TravelShopMainView& view) {
        tapNode(view.getAssetBar(1)->getAddBtn()->getButton()->shared_from_this());
    }
    std::vector<std::string> seen;
    std::vector<services::GlobalEvent::Handle> handles;
};

// The shown node of the running scene whose text holds `part`.
engine::NodePtr showing(const std::string& part) {
    // A hidden node ends its branch, so text in a closed panel is not found. Rich text is matched
    // with its markup, which lets a test ask for ">10<" and not hit 100 or 210. The search is held
    // in a std::function because a lambda cannot call itself by name.
    std::function<engine::NodePtr(const engine::NodePtr&)> find = [&](const engine::NodePtr& n) {
        if (!engine::isLive(n) || !n->isVisible()) return engine::NodePtr();
        std::string text;
        if (const auto l = std::dynamic_pointer_cast<engine::Label>(n)) text = l->getString();
        if (const auto r = std::dynamic_pointer_cast<common::RichLabel>(n)) text = r->getString();
        if (!text.empty() && text.find(part) != std::string::npos) return n;
        for (const auto& c : n->getChildren())
            if (auto f = find(c)) return f;
        return engine::NodePtr();
    };
    return find(engine::Director::getInstance().getRunningScene());
}

engine::NodePtr shortageView() {
    using V = game::AssetsLessView;
    // The name "panel" alone is not distinctive, so the view's fixed width and height must match
    // too. A null result means that no such view is in the scene.
    std::function<engine::NodePtr(const engine::NodePtr&)> find = [&](const engine::NodePtr& n) {
        if (!engine::isLive(n)) return engine::NodePtr();
        const engine::Size s = n->getContentSize();
        if (n->getName() == "panel" && s.width == V::kWidth && s.height == V::kHeight) return n;
        for (const auto& c : n->getChildren())
            if (auto f = find(c)) return f;
        return engine::NodePtr();
    };
    return find(engine::Director::getInstance().getRunningScene());
}

// Asset 1 is the ingots, which can be bought, so the add button leads to the recharge window.
TEST_F(MerchantAssetBarsTest, IngotsCloseTheOtherWindowsAndOpenRecharge) {
    const auto view = openOn(1);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->getAssetBar(1)->getType(), 1);
    tapAdd(*view);
    // The order counts: the other windows are told to close before recharge opens, as the reverse
    // could close the new window too.
    EXPECT_EQ(seen, (std::vector<std::string>{"close others", "recharge 1"}));
}

// Every goods slot stands on the recharge images' cell background.
TEST_F(MerchantAssetBarsTest, GoodsSlotsStandOnTheRechargeCellBackground) {
    // Written before the window opens, so that the slots find the picture when they are built.
    testing_support::writePng(writableDir() / "resource" / "chongzhi" / "cell_bg.png");
    engine::FileUtils::getInstance().purgeCachedEntries();
    const auto view = openOn(1);
    ASSERT_TRUE(view);
    // Without this check an empty list would skip the loop and pass.
    ASSERT_FALSE(view->cells_list.empty());
    for (const auto& [slot, cell] : view->cells_list) {
        ASSERT_TRUE(cell);
        EXPECT_NE(cell->root->getBackGroundImageFile().find("chongzhi/cell_bg"), std::string::npos)
            << slot << ": " << cell->root->getBackGroundImageFile();
    }
}

// Asset 3 is not sold for money, so its add button must open the shortage view and raise neither
// of the two events recorded.
TEST_F(MerchantAssetBarsTest, AnotherAssetOpensTheShortageViewAndTheItemBarFollowsTheRecord) {
    const auto view = openOn(3);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->getAssetBar(1)->getType(), 3) << "the bar follows the refresh asset";
    EXPECT_EQ(view->getAssetBar(2)->getType(), 10001) << "and the refresh item";
    // Checked before the tap as well, so that the view found afterwards is known to come from it.
    EXPECT_EQ(shortageView(), nullptr);
    tapAdd(*view);
    EXPECT_TRUE(seen.empty());
    EXPECT_NE(shortageView(), nullptr);
}

// The server prices a refresh once the free one is spent: two taps on the free refresh send
// one request until its answer. A gold refresh pays only the price its question showed, and not
// while an earlier refresh waits.
TEST_F(MerchantAssetBarsTest, ARefreshSendsOnceUntilItsAnswerAndPaysOnlyTheShownPrice) {
    // A price of 0 makes the refresh free.
    const auto view = openOn(1, 0);
    ASSERT_TRUE(view);
    const engine::NodePtr button = view->fresh_btn1->getRoot()->shared_from_this();
    // The question's "确定", once the dialog it closes is gone.
    const auto confirm = [this] {
        // A missing question gives a null node and fails in the tap helper, so this also checks
        // that the question is up.
        tapNode(showing("确定"));
        play(R"([{"wait": 0.05}])");
    };
    // No answer comes between the taps, so the second falls while the first request is still open.
    tapNode(button);
    tapNode(button);
    EXPECT_EQ(refreshes(), 1u) << "the second tap waits for the free refresh's answer";
    EXPECT_EQ(showing("刷新商品"), nullptr) << "a free refresh asks nothing";
    // The answer ends the wait, and the record after it carries the price that now applies.
    play(R"([{"send": 12859, "fields": {"code": 1, "msg": ""}}])");
    record(1, 10);

    tapNode(button);
    ASSERT_NE(showing(">10<"), nullptr);
    // The price goes from 10 to 20 under the open question. Confirming must not pay 20 on a
    // question that said 10, so a new one appears instead.
    record(1, 20);
    confirm();
    EXPECT_EQ(refreshes(), 1u) << "the price rose after the question: nothing is bought";
    ASSERT_NE(showing(">20<"), nullptr) << "asked again with the new price";
    confirm();
    // Two requests in all: the free refresh and the one confirmed at 20.
    EXPECT_EQ(sentField(12859, "type"), (std::vector<int64_t>{1, 1}));

    // The refresh at 20 has had no answer, so even a confirmed question must leave the total at 2.
    tapNode(button);
    confirm();
    EXPECT_EQ(refreshes(), 2u) << "the paid refresh is not answered yet";
}

// "今日不再提示" holds per refresh kind and for the price it was ticked at: a tick on the item
// refresh leaves the gold one asked, and a gold tick at 10 leaves a refresh at 500 asked.
TEST_F(MerchantAssetBarsTest, ADayTickHoldsForItsRefreshKindAndItsPrice) {
    const auto view = openOn(1, 10);
    ASSERT_TRUE(view);
    const auto tapTo = [](const std::shared_ptr<common::CustomButton>& b) {
        tapNode(b->getRoot()->shared_from_this());
    };
    const auto dismiss = [this] {
        // A touch in the screen's corner, outside the dialog, closes it without buying.
        engine::EventDispatcher::getInstance().tap({5, 5});
        play(R"([{"wait": 0.05}])");
    };
    tapTo(view->fresh_btn2);
    ASSERT_NE(showing("*1"), nullptr) << "the item refresh asks its count";
    // The tick is made, but the question is closed without paying. The gold refresh that follows
    // must still ask for itself.
    tapNode(showing("今日不再提示"));
    dismiss();

    tapTo(view->fresh_btn1);
    EXPECT_EQ(refreshes(), 0u) << "the item refresh's tick pays no gold";
    ASSERT_NE(showing(">10<"), nullptr);
    // Ticked and confirmed this time, which stores the tick for the gold refresh at 10.
    tapNode(showing("今日不再提示"));
    tapNode(showing("确定"));
    play(R"([{"wait": 0.05}])");
    EXPECT_EQ(sentField(12859, "type"), (std::vector<int64_t>{1}));
    // Answering ends the wait; a refresh still open would block the next ones and hide what the
    // tick does.
    play(R"([{"send": 12859, "fields": {"code": 1, "msg": ""}}])");

    record(1, 500);
    tapTo(view->fresh_btn1);
    // The total stays at 1, because the tick was given for 10 and does not stretch to 500.
    EXPECT_EQ(refreshes(), 1u) << "ticked at 10, a refresh at 500 asks";
    EXPECT_NE(showing(">500<"), nullptr);
    dismiss();
    record(1, 10);
    tapTo(view->fresh_btn1);
    // Back at 10 the stored tick applies again, so the asking at 500 did not wipe it out.
    EXPECT_EQ(refreshes(), 2u) << "at 10 it goes at once";
}

// A refresh ticked in copper silences no refresh priced in ingots, however few.
TEST_F(MerchantAssetBarsTest, ADayTickInCopperLeavesARefreshInIngotsAsked) {
    // The refresh is priced in copper, asset 2, so the role needs enough of it: 100000 against
    // 5000.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("coin", Value(100000));
    const auto view = openOn(2, 5000);
    ASSERT_TRUE(view);
    tapNode(view->fresh_btn1->getRoot()->shared_from_this());
    ASSERT_NE(showing(">5000<"), nullptr);
    tapNode(showing("今日不再提示"));
    tapNode(showing("确定"));
    play(R"([{"wait": 0.05}])");
    ASSERT_EQ(refreshes(), 1u);
    play(R"([{"send": 12859, "fields": {"code": 1, "msg": ""}}])");

    // The same price in the same asset, so the tick must hold and the tap must send at once.
    record(2, 5000);
    tapNode(view->fresh_btn1->getRoot()->shared_from_this());
    EXPECT_EQ(refreshes(), 2u) << "the copper refresh ticked goes at once";
    play(R"([{"send": 12859, "fields": {"code": 1, "msg": ""}}])");

    // 500 is less than the 5000 ticked, so comparing the numbers alone would let it through. The
    // asset has to match as well.
    record(1, 500);
    tapNode(view->fresh_btn1->getRoot()->shared_from_this());
    EXPECT_EQ(refreshes(), 2u) << "ticked at 5000 copper, 500 ingots asks";
    ASSERT_NE(showing(">500<"), nullptr);
    tapNode(showing("确定"));
    play(R"([{"wait": 0.05}])");
    // The third request comes after the confirmation, which shows that the ingot refresh was held
    // back by its question and by nothing else.
    EXPECT_EQ(refreshes(), 3u) << "its question pays";
}

// A 12857 record whose goods slots `indexes` sell at 0 gold.
std::string goodsAtZero(double now, const std::vector<int64_t>& indexes) {
    // The slots differ in their index alone. Several tests change a field by searching for its
    // exact text, so the spelling and spacing here must stay as they are: a search that finds
    // nothing makes replace throw.
    std::string goods;
    for (const int64_t i : indexes)
        goods += (goods.empty() ? "" : ",") + std::string(R"({"index": )") + std::to_string(i) +
                 R"(, "id": 1, "item_bid": 1, "item_cnt": 100, "pay_type": 1, "price": 0,
                 "rest_time": 2, "items": [], "discount": 100, "effect": 0})";
    // Whole seconds, as the record carries them; the phase stays open for 900 s.
    const int64_t t = static_cast<int64_t>(now);
    return R"([{"send": 12857, "fields": {"end_time": )" + std::to_string(t + 9000) +
           R"(, "shop_status": 1, "end_time2": )" + std::to_string(t + 900) +
           R"(, "asset": 1, "asset_cnt": 10, "item_bid": 10001, "item_cnt": 1, "goods_list": [)" +
           goods + R"(], "extra_list": []}}, {"wait": 0.2}])";
}

// A touch on the slot below its goods icon.
void tapSlot(const game::TravelShopMainView& view, size_t at) {
    // Slots are numbered from 1, and `at` throws for a slot that does not exist. The touch lands 8
    // above the lower edge, as y grows upward.
    const auto slot = view.cells_list.at(static_cast<int>(at))->root;
    engine::EventDispatcher::getInstance().tap(
        slot->convertToWorldSpace({slot->getContentSize().width / 2, 8}));
}

// The shown "购买" of the running scene.
engine::NodePtr buyButton() {
    // The walk does not stop at a hit, so with several matches the last in tree order is returned.
    // The text must be equal, not merely contain the word, which keeps longer texts out.
    engine::NodePtr buy;
    std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& n) {
        if (!engine::isLive(n) || !n->isVisible()) return;
        if (const auto l = std::dynamic_pointer_cast<engine::Label>(n);
            l && l->getString() == "购买")
            buy = n;
        for (const auto& c : n->getChildren())
            walk(c);
    };
    walk(engine::Director::getInstance().getRunningScene());
    return buy;
}

// A goods slot that the server prices at 0 is asked at 0 and bought.
TEST_F(MerchantAssetBarsTest, AGoodsSlotPricedAtZeroIsBought) {
    // Opened by hand and not through openOn, whose record has an empty goods list.
    ctrl().openTravelShop();
    play(R"([{"expect": 12857}])");
    play(goodsAtZero(net.getTime(), {1}));
    const auto view = ctrl().shopWindows().getTravelShop().getMainView();
    ASSERT_TRUE(view);
    tapSlot(*view, 1);
    ASSERT_NE(showing("是否花费"), nullptr) << "the question shows the price 0";
    // The leading space ties the match to a price of exactly 0: 10 or 100 would have a digit
    // before the 0.
    EXPECT_NE(showing(" 0<img"), nullptr);
    ASSERT_NE(buyButton(), nullptr);
    tapNode(buyButton());
    play(R"([{"wait": 0.05}])");
    // A price of 0 is an offer like another, not a missing price, so the purchase must go out.
    EXPECT_EQ(sentField(12858, "index"), std::vector<int64_t>{1});
}

// A touched slot shows its selection frame nine-sliced over the whole 168 x 200 cell.
TEST_F(MerchantAssetBarsTest, TheSelectionFrameCoversTheWholeCell) {
    // A small picture is used on purpose: the frame can reach the cell's size only by being
    // stretched.
    testing_support::writeSmallPictures(writableDir(), {"bg/bg_32"});
    ctrl().openTravelShop();
    play(R"([{"expect": 12857}])");
    play(goodsAtZero(net.getTime(), {1}));
    const auto view = ctrl().shopWindows().getTravelShop().getMainView();
    ASSERT_TRUE(view);
    tapSlot(*view, 1);
    const auto& cell = view->cells_list.at(1);
    const auto frame = cell->root->getChildByName("select");
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(testing_support::drawnSize(*frame), (engine::Size{168, 200}));
    // (84, 100) is the middle of 168 x 200, so the frame covers the cell evenly.
    EXPECT_EQ(frame->getPosition(), (engine::Vec2{84, 100}));
}

// Goods naming neither an item nor an asset (an id of no row, a zero-filled entry) get no slot:
// the goods after them take the next slots, and a slot buys the goods it shows.
TEST_F(MerchantAssetBarsTest, GoodsNamingNothingGetNoSlotAndTheSlotsBuyWhatTheyShow) {
    ctrl().openTravelShop();
    play(R"([{"expect": 12857}])");
    // Four goods are listed, then the second gets an id that no row has and the third is zeroed.
    // Goods 1 and 4 remain and fill slots 1 and 2.
    std::string list = goodsAtZero(net.getTime(), {1, 2, 3, 4});
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{R"("index": 2, "id": 1, "item_bid": 1)",
                                              R"("index": 2, "id": 1, "item_bid": 3999999999)"},
          {R"("index": 3, "id": 1, "item_bid": 1, "item_cnt": 100)",
           R"("index": 3, "id": 0, "item_bid": 0, "item_cnt": 0)"}})
        list.replace(list.find(from), from.size(), to);
    play(list);
    const auto view = ctrl().shopWindows().getTravelShop().getMainView();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->cells_list.at(2)->root->isVisible());
    EXPECT_FALSE(view->cells_list.at(3)->root->isVisible()) << "two goods shown, two slots";
    tapSlot(*view, 2);
    ASSERT_NE(buyButton(), nullptr);
    tapNode(buyButton());
    play(R"([{"wait": 0.05}])");
    // The request names the goods' own index, 4, and not the slot number 2. Sending the slot would
    // buy goods that are not on show.
    EXPECT_EQ(sentField(12858, "index"), std::vector<int64_t>{4});
}

// The goods list comes again as it was while a finger presses a slot: the slot stays picked under
// the finger, and the lift asks for the goods it pressed.
TEST_F(MerchantAssetBarsTest, TheSameGoodsAgainKeepThePressedSlotPickedAndItsLiftBuysIt) {
    // The frame needs its picture on disk before the window is built.
    testing_support::writeSmallPictures(writableDir(), {"bg/bg_32"});
    ctrl().openTravelShop();
    play(R"([{"expect": 12857}])");
    // Kept in a string so that the second list is the same text, end times included.
    const std::string goods = goodsAtZero(net.getTime(), {1, 2});
    play(goods);
    const auto view = ctrl().shopWindows().getTravelShop().getMainView();
    ASSERT_TRUE(view);
    const auto slot = view->cells_list.at(2)->root;
    const engine::Vec2 at = slot->convertToWorldSpace({slot->getContentSize().width / 2, 8});
    auto& touches = engine::EventDispatcher::getInstance();
    // Press without lift: the slot is already picked at this point, before anything is asked.
    touches.touchBegan(1, at);
    // The cell is fetched again at each call, so the answer is about the slot as it now stands,
    // even if a list rebuilt it.
    const auto picked = [&] {
        const auto frame = view->cells_list.at(2)->root->getChildByName("select");
        return frame && frame->isVisible();
    };
    ASSERT_TRUE(picked());
    play(goods);
    EXPECT_TRUE(picked()) << "the same goods again keep the slot picked";
    // The lift comes at the same point with the same finger, completing the press that began
    // before the second list.
    touches.touchEnded(1, at);
    ASSERT_NE(showing("是否花费"), nullptr) << "the lift asks for the pressed goods";
    ASSERT_NE(buyButton(), nullptr);
    tapNode(buyButton());
    play(R"([{"wait": 0.05}])");
    EXPECT_EQ(sentField(12858, "index"), std::vector<int64_t>{2});
}

// The pick is kept by the goods, not by the slot: the list a paid refresh brings, with other goods
// in the picked slot, leaves no slot picked.
TEST_F(MerchantAssetBarsTest, OtherGoodsInThePickedSlotClearThePick) {
    testing_support::writeSmallPictures(writableDir(), {"bg/bg_32"});
    ctrl().openTravelShop();
    play(R"([{"expect": 12857}])");
    // The first list is kept, as it serves again below to change the goods back.
    const std::string goods = goodsAtZero(net.getTime(), {1, 2});
    play(goods);
    const auto view = ctrl().shopWindows().getTravelShop().getMainView();
    ASSERT_TRUE(view);
    const auto picked = [&](int slot) {
        const auto frame = view->cells_list.at(slot)->root->getChildByName("select");
        return frame && frame->isVisible();
    };
    tapSlot(*view, 2);
    ASSERT_TRUE(picked(2));
    // Closes the question that the tap on the slot opened, so the pick is checked without it.
    engine::EventDispatcher::getInstance().tap({5, 5});
    play(R"([{"wait": 0.05}])");
    ASSERT_TRUE(picked(2)) << "the question closed, the slot stays picked";
    std::string refreshed = goods;
    // The search text ends in a comma, so it hits the goods' item 1 and leaves the refresh item
    // 10001 alone. Each replacement has the same 14 characters and no longer matches, so the loop
    // moves on and ends.
    for (size_t at = refreshed.find(R"("item_bid": 1,)"); at != std::string::npos;
         at = refreshed.find(R"("item_bid": 1,)", at))
        refreshed.replace(at, 14, R"("item_bid": 2,)");
    play(refreshed);
    // Slot 1 is checked too: the pick must be dropped, not moved to another slot.
    EXPECT_FALSE(picked(1));
    EXPECT_FALSE(picked(2)) << "other goods stand in the slot";

    // A finger on a slot as other goods come into it: the lift asks for nothing.
    const auto slot = view->cells_list.at(1)->root;
    const engine::Vec2 at = slot->convertToWorldSpace({slot->getContentSize().width / 2, 8});
    auto& touches = engine::EventDispatcher::getInstance();
    touches.touchBegan(1, at);
    // The slot now changes from item 2 back to item 1 while the finger is down, so the goods
    // pressed are no longer there at the lift.
    play(goods);
    touches.touchEnded(1, at);
    play(R"([{"wait": 0.05}])");
    EXPECT_EQ(showing("是否花费"), nullptr) << "the goods pressed are gone";
    EXPECT_FALSE(picked(1));
}

// The point bar runs under its boxes: box i of n stands at i / n of the bar, the last at its
// right end, with a divider on the bar under every box but the last and its score under the bar.
TEST_F(MerchantAssetBarsTest, TheBoxesStandOnThePointBarWithADividerBetweenEach) {
    // The dividers need their picture before the window opens.
    testing_support::writeSmallPictures(writableDir(), {"common/line3"});
    ctrl().openTravelShop();
    play(R"([{"expect": 12857}])");
    const int64_t now = static_cast<int64_t>(net.getTime());
    // The scores 100, 300 and 600 are unevenly spaced on purpose. Boxes placed by score would
    // stand at 1/6 and 1/2 of the bar, not at the thirds expected here.
    play(R"([{"send": 12857, "fields": {"end_time": )" + std::to_string(now + 9000) +
         R"(, "shop_status": 1, "end_time2": )" + std::to_string(now + 900) +
         R"(, "asset": 1, "asset_cnt": 10, "item_bid": 10001, "item_cnt": 1, "goods_list": [],
            "my_score": 200, "extra_list": [
              {"id": 1, "score": 100, "goods_list": [], "status": 1},
              {"id": 2, "score": 300, "goods_list": [], "status": 0},
              {"id": 3, "score": 600, "goods_list": [], "status": 0}]}}, {"wait": 0.2}])");
    const auto view = ctrl().shopWindows().getTravelShop().getMainView();
    ASSERT_TRUE(view);
    const auto barRoot = view->bar->getRoot();
    // Both ends are measured through the bar itself, so the checks hold wherever the window
    // stands.
    const double left = barRoot->convertToWorldSpace({0, 0}).x;
    const double right = barRoot->convertToWorldSpace({game::TravelShopMainView::kBarWidth, 0}).x;
    // A node's position is given in its parent's space, so the parent does the conversion.
    const auto worldX = [](const engine::NodePtr& n) {
        return n->getParent()->convertToWorldSpace(n->getPosition()).x;
    };
    const auto strip = view->root_wnd->getChildByName("point_strip");
    ASSERT_TRUE(strip);
    EXPECT_GE(left, strip->convertToWorldSpace({0, 0}).x) << "the bar starts inside its strip";
    ASSERT_EQ(view->rewardBtnList.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(worldX(view->rewardBtnList[i]->getRoot()->shared_from_this()),
                    left + (right - left) * static_cast<double>(i + 1) / 3, 0.5)
            << "box " << i + 1;
    // Two dividers for three boxes; the end of the bar needs none.
    ASSERT_EQ(view->lineList.size(), 2u) << "a divider for every box but the last";
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(worldX(view->lineList[i]),
                    left + (right - left) * static_cast<double>(i + 1) / 3, 0.5);
        EXPECT_EQ(testing_support::drawnSize(*view->lineList[i]).height, 16);
    }
    ASSERT_EQ(view->labelList.size(), 3u);
    // Scores stand at the same x as their boxes, so the last is centred on the bar's right end.
    EXPECT_NEAR(worldX(view->labelList[2]), right, 0.5) << "each score centred under its box";
}

// Each "拥有" caption stands level with its currency bar.
TEST_F(MerchantAssetBarsTest, EachHoldingCaptionStandsLevelWithItsBar) {
    const auto view = openOn(1);
    ASSERT_TRUE(view);
    // The captions by their text, the upper one first.
    std::vector<engine::NodePtr> captions;
    for (const auto& n : view->root_wnd->getChildren())
        if (const auto l = std::dynamic_pointer_cast<engine::Label>(n);
            l && l->getString() == "拥有")
            captions.push_back(n);
    // Fatal, because the rows below index both captions.
    ASSERT_EQ(captions.size(), 2u);
    // y grows upward, so sorting by falling y puts the caption of row 1 first.
    std::sort(captions.begin(), captions.end(),
              [](const auto& a, const auto& b) { return a->getPositionY() > b->getPositionY(); });
    for (const int row : {1, 2}) {
        const auto& caption = captions[static_cast<size_t>(row - 1)];
        const auto bar = view->getAssetBar(row)->getRoot();
        const engine::Rect c = caption->getBoundingBox();
        const engine::Rect b = bar->getBoundingBox();
        EXPECT_NEAR(c.getMidY(), b.getMidY(), 1) << row;
        // Level is not enough: the caption must also end before its bar begins.
        EXPECT_LE(c.getMaxX(), b.getMinX()) << row << ": left of its bar";
    }
}

// The refresh buttons read "刷 新" in their palettes until the record arrives; a free refresh
// reads "免费刷新" in the first one's. A slot's name stands centred at its top.
TEST_F(MerchantAssetBarsTest, TheRefreshButtonsTakeTheirPalettesAndASlotsNameIsCentred) {
    ctrl().openTravelShop();
    play(R"([{"expect": 12857}])");
    // The view is there before a record has come, so this is the state in which the buttons wait
    // for their prices.
    const auto view = ctrl().shopWindows().getTravelShop().getMainView();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->fresh_btn1->getLabel() && view->fresh_btn2->getLabel());
    EXPECT_EQ(view->fresh_btn1->getLabel()->getTextColor(), config::ConfigColor::labelColor(304));
    EXPECT_EQ(view->fresh_btn2->getLabel()->getTextColor(), config::ConfigColor::labelColor(5));
    // This list prices the gold refresh at 10; the record after it drops the price to 0 and makes
    // it free.
    play(goodsAtZero(net.getTime(), {1}));
    record(1, 0);
    EXPECT_EQ(view->fresh_btn1->getLabel()->getString(), "免费刷新");
    EXPECT_EQ(view->fresh_btn1->getLabel()->getTextColor(), config::ConfigColor::labelColor(304));
    // The record just played had an empty goods list, so the goods are sent again before slot 1 is
    // measured.
    play(goodsAtZero(net.getTime(), {1}));
    const auto& cell = view->cells_list.at(1);
    ASSERT_TRUE(cell->lblName);
    const engine::Rect name = cell->lblName->getBoundingBox();
    EXPECT_NEAR(name.getMidX(), game::TravelShopExchangeItem::WIDTH / 2, 0.5);
    // With y growing upward, this keeps the whole name within the slot's top 40.
    EXPECT_GT(name.getMinY(), game::TravelShopExchangeItem::HEIGHT - 40) << "at the top";
    EXPECT_LE(name.getMaxY(), game::TravelShopExchangeItem::HEIGHT);
}

// The discount ribbon at a slot's top-left corner carries its "%s折" in its middle.
TEST_F(MerchantAssetBarsTest, TheDiscountRibbonCarriesItsTextInItsMiddle) {
    // A real size of 80 x 30 gives the ribbon a middle to measure the text against.
    testing_support::writePng(writableDir() / "resource" / "common" / "bg_label.png", 80, 30);
    ctrl().openTravelShop();
    play(R"([{"expect": 12857}])");
    std::string list = goodsAtZero(net.getTime(), {1});
    // A discount of 100 is the full price; 85 gives the ribbon something to say.
    list.replace(list.find(R"("discount": 100)"), 15, R"("discount": 85)");
    play(list);
    const auto view = ctrl().shopWindows().getTravelShop().getMainView();
    ASSERT_TRUE(view);
    const auto slot = view->cells_list.at(1)->root;
    const auto ribbon = slot->findDescendantByName("mark");
    const auto text = slot->findDescendantByName("mark_text");
    ASSERT_TRUE(ribbon && text);
    ASSERT_TRUE(ribbon->isVisible());
    EXPECT_EQ(action_testing::text(text), "8.5折");
    // Screen boxes are compared because they do not depend on where in the tree the two nodes
    // hang.
    const engine::Rect r = testing_support::screenBox(*ribbon),
                       t = testing_support::screenBox(*text);
    EXPECT_NEAR(t.getMidX(), r.getMidX(), 0.5);
    EXPECT_NEAR(t.getMidY(), r.getMidY(), 0.5);
}

// A slot's goods is an item cell: a full item record shows its own strengthen level on the
// cell, and an asset sold as such shows its icon on its grade's frame with the amount.
TEST_F(MerchantAssetBarsTest, AGoodsSlotShowsAFullItemWithItsOwnMarksAndAnAssetWithItsAmount) {
    // The item table needs a row for 20001 before the shop shows it, or the goods would name no
    // item.
    base::Config::get("ItemData")
        .set(20001, item_rows::positional(
                        item_rows::Row(20001).withName("青锋剑").withType(101).withQuality(3)));
    ctrl().openTravelShop();
    play(R"([{"expect": 12857}])");
    const int64_t now = static_cast<int64_t>(net.getTime());
    // The first goods have a zero item_bid but carry a whole item in `items`, so they still get a
    // slot, unlike a fully zeroed entry. The second sell asset 2, in an amount of 5000.
    play(R"([{"send": 12857, "fields": {"end_time": )" + std::to_string(now + 9000) +
         R"(, "shop_status": 1, "end_time2": )" + std::to_string(now + 900) +
         R"(, "asset": 1, "asset_cnt": 10, "item_bid": 10001, "item_cnt": 1, "goods_list": [
            {"index": 1, "id": 7, "item_bid": 0, "item_cnt": 0, "pay_type": 1, "price": 5,
             "rest_time": 1, "items": [{"id": 55, "bid": 20001, "quantity": 1,
             "intensify_lev": 7}], "discount": 100, "effect": 0},
            {"index": 2, "id": 8, "item_bid": 2, "item_cnt": 5000, "pay_type": 1, "price": 5,
             "rest_time": 1, "items": [], "discount": 100, "effect": 0}],
            "extra_list": []}}, {"wait": 0.2}])");
    const auto view = ctrl().shopWindows().getTravelShop().getMainView();
    ASSERT_TRUE(view);
    // The texts shown under a slot's goods cell.
    const auto textsOf = [&](int slot) {
        std::vector<std::string> out;
        // Texts come from two kinds of node, digit pictures and plain labels, and both are
        // collected. Hidden branches are left out, so a mark that exists but is not shown does not
        // count.
        std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& n) {
            if (!engine::isLive(n) || !n->isVisible()) return;
            if (const auto a = std::dynamic_pointer_cast<engine::TextAtlas>(n))
                out.push_back(a->getString());
            if (const auto l = std::dynamic_pointer_cast<engine::Label>(n))
                out.push_back(l->getString());
            for (const auto& c : n->getChildren())
                walk(c);
        };
        // The walk starts at the goods cell and not at the slot, so the slot's name and price
        // cannot be taken for marks of the item.
        walk(view->cells_list.at(slot)->root->getChildByName("content")->getChildByName(
            "goods_cell"));
        return out;
    };
    const auto full = textsOf(1);
    // Level 7 is written ".7" in the digit pictures.
    EXPECT_NE(std::find(full.begin(), full.end(), ".7"), full.end())
        << "the record's strengthen level is on the cell";
    const auto asset = textsOf(2);
    // The expected text comes from the game's own money formatter, so the check is on the amount
    // and not on how it is shortened.
    EXPECT_NE(std::find(asset.begin(), asset.end(), common::MoneyTool::GetMoneyString(Value(5000))),
              asset.end());
}

// A slot's purchase waits for its own answer only: another slot's goes meanwhile.
TEST_F(MerchantAssetBarsTest, ASlotsPurchaseWaitsOnlyForItsOwnSlot) {
    ctrl().openTravelShop();
    play(R"([{"expect": 12857}])");
    play(goodsAtZero(net.getTime(), {1, 2}));
    const auto view = ctrl().shopWindows().getTravelShop().getMainView();
    ASSERT_TRUE(view);
    // Slots 1, 2 and 1 again, with no answer in between. Slot 2 must go through although slot 1
    // waits, and the second purchase of slot 1 must be held back.
    for (const size_t at : {1, 2, 1}) {
        tapSlot(*view, at);
        ASSERT_NE(buyButton(), nullptr) << "slot " << at;
        tapNode(buyButton());
        play(R"([{"wait": 0.3}])");
    }
    EXPECT_EQ(sentField(12858, "index"), (std::vector<int64_t>{1, 2}))
        << "the first slot's purchase still waits";
}

// A slot's price icon and its total stand 2 apart, centred together across the slot.
TEST_F(MerchantAssetBarsTest, ASlotsPriceIconAndTotalAreCentredTogether) {
    const std::string key = config::EnumsTables::assetKey(1);
    ASSERT_FALSE(key.empty());
    // The icon's file is named after the asset's key, so the picture is written under that name,
    // at 80 x 80.
    testing_support::writePng(writableDir() / "resource" / "common" / (key + ".png"), 80, 80);
    engine::FileUtils::getInstance().purgeCachedEntries();
    ctrl().openTravelShop();
    play(R"([{"expect": 12857}])");
    std::string list = goodsAtZero(net.getTime(), {1});
    // A price of several digits gives the total a width, without which the centring would hardly
    // show.
    list.replace(list.find(R"("price": 0)"), 10, R"("price": 1500)");
    play(list);
    const auto view = ctrl().shopWindows().getTravelShop().getMainView();
    ASSERT_TRUE(view);
    const auto slot = view->cells_list.at(1)->root;
    const auto price = slot->findDescendantByName("price");
    ASSERT_TRUE(price);
    // The total is the price times what is left in the slot: 1500 x 2 = 3000.
    EXPECT_EQ(action_testing::text(price), "3000");
    const engine::NodePtr icon = view->cells_list.at(1)->assetsIcon;
    ASSERT_TRUE(icon);
    const engine::Rect s = testing_support::screenBox(*slot), i = testing_support::screenBox(*icon),
                       p = testing_support::screenBox(*price);
    // The 80 wide picture is drawn at 28. Fatal, as the distances below mean nothing if the icon
    // has the wrong size.
    ASSERT_NEAR(i.size.width, 28, 0.5) << "the icon drawn at its scale";
    EXPECT_NEAR(p.getMinX() - i.getMaxX(), 2, 0.5);
    // The middle between the icon's left edge and the total's right edge is the slot's middle, so
    // the pair is centred as one.
    EXPECT_NEAR((i.getMinX() + p.getMaxX()) / 2, s.getMidX(), 0.5);
}

// The rule tips open where the tips button's lower-left corner stands on the screen.
TEST_F(MerchantAssetBarsTest, TheRuleTipsStandAtTheTipsButtonsLowerLeftCorner) {
    testing_support::writePng(writableDir() / "resource" / "common" / "tanhao2.png", 50, 50);
    engine::FileUtils::getInstance().purgeCachedEntries();
    const auto view = openOn(1);
    ASSERT_TRUE(view);
    const auto button = view->root_wnd->findDescendantByName("tips_btn");
    ASSERT_TRUE(button);
    // Taken before the tap, while the button is surely at rest.
    const engine::Rect box = testing_support::screenBox(*button);
    // The picture is 50 wide and the button 40, so the corner must be that of the scaled button
    // and not of its picture.
    ASSERT_NEAR(box.size.width, 40, 0.5) << "the button drawn at its scale";
    tapNode(button);
    auto& tips = common::CommonTipsManager::getInstance();
    ASSERT_FALSE(tips.tipsList().empty());
    // The tips opened last are at the back of the list.
    const auto shown = std::dynamic_pointer_cast<common::CommonTipsII>(tips.tipsList().back());
    ASSERT_TRUE(shown && shown->root_wnd);
    // The manager moves tips according to their size, so the expected place comes from the same
    // function, given the button's corner.
    const engine::Vec2 at = common::CommonTipsManager::tipsPosition({box.getMinX(), box.getMinY()},
                                                                    shown->getContentSize());
    EXPECT_NEAR(shown->root_wnd->getPositionX(), at.x, 0.5);
    EXPECT_NEAR(shown->root_wnd->getPositionY(), at.y, 0.5);
}

// A slot sold out, locked while the shop restocks and sold out again in the next trading
// phase shows its stamp again.
TEST_F(MerchantAssetBarsTest, ASlotSoldOutAgainAfterRestockingShowsItsStamp) {
    ctrl().openTravelShop();
    play(R"([{"expect": 12857}])");
    // Slot 1 has nothing left in each of these records; the shop's status alone changes between
    // them.
    const auto soldOut = [&](const char* status) {
        std::string list = goodsAtZero(net.getTime(), {1});
        list.replace(list.find(R"("rest_time": 2)"), 14, R"("rest_time": 0)");
        list.replace(list.find(R"("shop_status": 1)"), 16, status);
        play(list);
    };
    // The stamp is looked up afresh each time, and a missing view or stamp counts as not shown.
    const auto stampShown = [&] {
        const auto view = ctrl().shopWindows().getTravelShop().getMainView();
        const auto stamp =
            view ? view->cells_list.at(1)->root->getChildByName("sell_finish") : engine::NodePtr();
        return stamp && stamp->isVisible();
    };
    soldOut(R"("shop_status": 1)");
    EXPECT_TRUE(stampShown());
    // Status 2 locks the shop, and the stamp gives way to the lock although the slot is still sold
    // out.
    soldOut(R"("shop_status": 2)");
    EXPECT_FALSE(stampShown()) << "the lock stands alone";
    soldOut(R"("shop_status": 1)");
    // The goods are the same as in the first record, so a view that skipped them as already drawn
    // would leave the stamp hidden.
    EXPECT_TRUE(stampShown());
}

// The coupon shop in its window, paid in cash coupons (asset 22): 120 held.
class CouponShopTest : public EventShopsTest {
  protected:
    // The balance of 120 is chosen against the default price of 50: two units can be paid, three
    // cannot.
    void SetUp() override {
        EventShopsTest::SetUp();
        game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("cash_coupon", Value(120));
        flights = services::GlobalEvent::getInstance().Bind(
            game::NavContants::SHOW_GOODS, [this](const services::EventArgs& a) {
                flown.push_back(a.empty() ? -1 : a[0].toInt());
            });
    }
    // The handler writes into this fixture, so it is unbound before the base tears down.
    void TearDown() override {
        services::GlobalEvent::getInstance().UnBind(flights);
        EventShopsTest::TearDown();
    }
    // `n` offers of item 1, two a unit, at `price` coupons; offer 1 may `limit1` more.
    static std::string offers(int n, int64_t price = 50, int64_t limit1 = 5) {
        // The offers share one price, and all but the first have a limit of 5.
        std::string out;
        for (int i = 1; i <= n; ++i)
            out += (i > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(i) +
                   R"(, "item_bid": 1, "item_num": 2, "pay_type": 22, "price": )" +
                   std::to_string(price) + R"(, "limit_num": )" +
                   std::to_string(i == 1 ? limit1 : 5) + "}";
        return out;
    }
    void list(const std::string& goods) {
        // No question is awaited here, so the same helper serves as the answer on opening and as a
        // list the server sends by itself.
        play(R"([{"send": 12849, "fields": {"goods_list": [)" + goods +
             R"(], "item_effect_list": []}}, {"wait": 0.3}])");
    }
    // The shop opened as its window opens it, on its answered list.
    std::shared_ptr<game::ActionTreasureShop> open(const std::string& goods) {
        ctrl().openTreasureShop();
        play(R"([{"expect": 12849}])");
        list(goods);
        return ctrl().shopWindows().getTreasureShopPanel().getMainView();
    }
    void tapExchange(const game::ActionTreasureShop& view) {
        tapNode(view.exchange_btn->getRoot()->shared_from_this());
        // The short wait lets the question come up before a test looks for it.
        play(R"([{"wait": 0.05}])");
    }
    void confirm() {
        tapNode(showing("确定"));
        play(R"([{"wait": 0.05}])");
    }
    // The counts of all exchange requests in the test so far, in the order sent.
    std::vector<int64_t> exchanged() {
        drain();
        return sentField(12850, "num");
    }
    services::GlobalEvent::Handle flights = 0;
    std::vector<int64_t> flown;
};

TEST_F(CouponShopTest, TheWindowAsksTheListAndBuildsItsGridFromTheAnswer) {
    // 20 offers at 8 to a page make 3 pages, the last with 4.
    const auto view = open(offers(20));
    ASSERT_TRUE(view && view->page);
    EXPECT_EQ(view->page->pages_num, 3);
    ASSERT_NE(view->page->selectedItem(), nullptr);
    // The first offer is selected without a touch, and the cost of 50 below is for one unit of it.
    EXPECT_EQ(view->page->selectedItem()->getAim(), 1);
    EXPECT_EQ(data().getTreasureShopData()["goods_list"].size(), 20);
    EXPECT_EQ(view->have_label->getString(), "120");
    EXPECT_EQ(view->cost_label->getString(), "50");
    // A list the server sends by itself redraws the offers in place: the selected one shows its
    // new limit in the right column.
    list(offers(20, 50, 1001));
    EXPECT_EQ(view->page->pages_num, 3);
    // 1001 is just over the border of 1000, so the cell calls the offer unlimited, yet the count
    // is still held to 1001.
    EXPECT_EQ(action_testing::text(
                  action_testing::named(view->page->cellOf(1)->getRoot(), "limit_title")),
              "不限购");
    EXPECT_EQ(view->num_bar->max_suffix_num(), std::optional<int64_t>(1001));
    // The list shrinks from 20 offers to 2 and the first is sold out, so its stamp must show and
    // an exchange must be refused without a request.
    list(offers(2, 50, 0));
    EXPECT_TRUE(
        action_testing::named(view->page->cellOf(1)->getRoot(), "sell_finish")->isVisible());
    tapExchange(*view);
    EXPECT_EQ(lastToast(), "兑换物品已售罄！");
    EXPECT_TRUE(exchanged().empty());
}

// "消耗" and "拥有" show the coupon's common icon at the shop's own scale.
TEST_F(CouponShopTest, TheCostAndBalanceShowTheAssetIconAtItsScale) {
    const std::string icon = "common/" + config::EnumsTables::assetKey(22);
    // The icon's file is named after the key of asset 22 and must exist before the shop draws it.
    action_testing::writePictures(writableDir(), {icon});
    const auto view = open(offers(2));
    ASSERT_TRUE(view);
    const engine::NodePtr right = action_testing::named(view->root, "right_panel");
    ASSERT_NE(right, nullptr);
    std::vector<double> scales;
    // The walk stays within the right column, as offer cells may show the same icon at another
    // scale.
    const std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& n) {
        const auto sprite = std::dynamic_pointer_cast<engine::Sprite>(n);
        if (sprite && sprite->getResourceName().find(icon) != std::string::npos)
            scales.push_back(sprite->getScaleX());
        for (const auto& c : n->getChildren())
            walk(c);
    };
    walk(right);
    // Two entries mean that cost and balance each have their icon; a third or a missing one would
    // fail as well.
    EXPECT_EQ(scales, (std::vector<double>{0.45, 0.45}));
}

// Follows one offer through its states: refused for lack of coupons, asked and dismissed,
// confirmed and waiting, answered with success, then refused by the server.
TEST_F(CouponShopTest, AnExchangeAsksItsPriceAndGoesOnceUntilItsAnswer) {
    const auto view = open(offers(3));
    ASSERT_TRUE(view);
    const auto add = view->num_bar->add_btn->getRoot()->shared_from_this();
    const auto sub = view->num_bar->sub_btn->getRoot()->shared_from_this();
    // Three cost 150 of the 120 held: refused, nothing asked.
    tapNode(add);
    // From 1 the two taps make 3 units.
    tapNode(add);
    EXPECT_EQ(view->cost_label->getString(), "150");
    tapExchange(*view);
    EXPECT_EQ(lastToast(), "现金券不足！");
    EXPECT_EQ(showing("是否花费"), nullptr);
    // Two: the question shows the price; a touch outside buys nothing.
    tapNode(sub);
    // Two units at 50 come to 100, within the 120 held, so the question appears.
    tapExchange(*view);
    const auto question = showing("是否花费");
    ASSERT_NE(question, nullptr);
    EXPECT_NE(static_cast<common::RichLabel*>(question.get())->getString().find(">100<"),
              std::string::npos);
    engine::EventDispatcher::getInstance().tap({5, 5});
    play(R"([{"wait": 0.05}])");
    EXPECT_TRUE(exchanged().empty());
    tapExchange(*view);
    confirm();
    // The script waits for the request itself and checks the offer and count it carries.
    play(R"([{"expect": 12850, "fields": {"id": 1, "num": 2}}])");
    // A second exchange of the offer while the first waits sends nothing.
    tapExchange(*view);
    confirm();
    // Still one entry: the second confirmation fell while the first request was waiting.
    EXPECT_EQ(exchanged(), (std::vector<int64_t>{2}));
    // The answer: its text, and the goods fly from the offer's cell.
    play(R"([{"send": 12850, "fields": {"code": 1, "msg": "兑换成功", "id": 1, "num": 2}}])");
    EXPECT_EQ(lastToast(), "兑换成功");
    // The id that flies is the goods' item, 1.
    EXPECT_EQ(flown, (std::vector<int64_t>{1}));
    // A refusal only says why; the next exchange goes.
    tapExchange(*view);
    confirm();
    play(R"([{"send": 12850, "fields": {"code": 0, "msg": "兑换次数不足", "id": 1, "num": 2}}])");
    EXPECT_EQ(lastToast(), "兑换次数不足");
    EXPECT_EQ(flown.size(), 1u);
    // The second request went out although the balance was never lowered in the script, and the
    // success before it had ended the wait.
    EXPECT_EQ(exchanged(), (std::vector<int64_t>{2, 2}));
}

// The coupons spent elsewhere between the question and its tap: the tap buys nothing.
TEST_F(CouponShopTest, ATapAfterTheBalanceFellBelowThePriceBuysNothing) {
    // A single unit at 50 can be paid from 120, so the question does come up.
    const auto view = open(offers(1));
    ASSERT_TRUE(view);
    tapExchange(*view);
    ASSERT_NE(showing("是否花费"), nullptr);
    // The balance falls to 30, below the 50 asked, with the question still open.
    play(R"([{"send": 10302, "fields": {"cash_coupon": 30}}])");
    EXPECT_EQ(view->have_label->getString(), "30") << "the balance follows the role's record";
    // The check made when the question opened is out of date by now, so the balance must be
    // compared again at the tap.
    confirm();
    EXPECT_TRUE(exchanged().empty());
}

}  // namespace
