#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/path_tool.h"
#include "common/radio_button.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_events.h"
#include "game/battle/screen_fixture.h"
#include "game/equip/attr_view_fixture.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_events.h"
#include "game/equip/ui/equip_cost_view.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/forge_open_tab.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace {

using common::GoodsVo;
using engine::Value;
namespace Tab = game::EQUIP_OPEN_TYPE;
namespace Bag = game::BackPackConst::Bag_Code;

constexpr int64_t kStone = 36003;  // 3 per strengthen in the band of 50
constexpr int64_t kOtherId = 12;

class CostViewTest : public equip_testing::EquipViewTest {
  protected:
    void SetUp() override {
        EquipViewTest::SetUp();
        gold(0);
        bags();
        // The strip's check box pictures, present before the strip is built.
        image("resource/common/gouxuan1.png");
        image("resource/common/gouxuan.png");
        strip = game::EquipCostView::New(game::EquipCtrl::getInstance(), host, Tab::STRENGTHEN);
    }
    void TearDown() override {
        checkScreensLeftOpen();
        strip->DeleteMe();
        EquipViewTest::TearDown();
    }
    void bags() {
        bag(Bag::ROLE_EQUIP, R"([{"id": 11, "bid": 30101, "pos": 1, "object": 1,
                                   "intensify_lev": 25},
                                  {"id": 12, "bid": 30101, "pos": 2, "object": 1,
                                   "intensify_lev": 25}])");
        bag(Bag::BACKPACK, R"([{"id": 31, "bid": 36003, "pos": 1, "quantity": 1}])");
    }
    static void gold(int64_t amount) {
        game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(amount));
    }
    void show(int64_t id, const char* tab = Tab::STRENGTHEN) {
        strip->setDataVo(held(Bag::ROLE_EQUIP, id), std::string(tab));
    }
    // The server answers the gold quote it was asked.
    void quote(int64_t val, int64_t itemId, int type = 4) {
        play(R"([{"expect": 10532, "fields": {"bag_code": 2, "type": )" + std::to_string(type) +
             R"(, "item_id": )" + std::to_string(itemId) + R"(}},
                 {"send": 10532, "fields": {"val": )" +
             std::to_string(val) + R"(, "assets_list": []}}])");
    }
    static void tapNode(const engine::Node* node) {
        ASSERT_TRUE(node);
        const engine::Size size = node->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    void make() {
        tapNode(strip->make_btn->getRoot());
        step(0.35);  // past the cool-down
    }
    // The open shortage dialog's price button, found by its text.
    engine::NodePtr lessDialogButton() const {
        return findText(services::ViewManager::getInstance().getMainScene(), "换取");
    }
    static engine::NodePtr findText(const engine::NodePtr& root, const std::string& part) {
        if (!root) return nullptr;
        if (root->describe().find(part) != std::string::npos && root->isVisible()) return root;
        for (const auto& c : root->getChildren()) {
            if (auto hit = findText(c, part)) return hit;
        }
        return nullptr;
    }
    size_t sentCount(uint16_t number) {
        drain();
        return requests(number).size();
    }

    std::shared_ptr<game::EquipCostView> strip;
};

TEST_F(CostViewTest, StrengthenShortOfStonesPricesTheShortfallBeforeBuying) {
    show(kSwordId);
    ASSERT_EQ(strip->lev_less.size(), 1u);
    EXPECT_EQ(strip->lev_less[0].item_bid, kStone);
    EXPECT_EQ(strip->lev_less[0].count, 2);
    EXPECT_EQ(strip->goods_items[1]->num_label->getString(), "1/3");
    // The count is shown at 20: rendered at the fixed 22 and scaled for 20, not once more.
    EXPECT_EQ(strip->goods_items[1]->num_label->getFontSize(), base::kConstFontSize);
    EXPECT_DOUBLE_EQ(strip->goods_items[1]->num_label->getScale(), 0.9);
    EXPECT_EQ(strip->success_label->getString(), "75%");      // entry 26 of the rate list
    EXPECT_EQ(strip->make_btn->getLabel()->getString(), "");  // waits for the quote
    quote(50, kSwordId);
    EXPECT_EQ(strip->goldValue(), 50);
    EXPECT_EQ(strip->make_btn->getLabel()->getString(), "强化");

    make();
    const auto button = lessDialogButton();
    ASSERT_TRUE(button);
    EXPECT_NE(button->describe().find(">50<img"), std::string::npos) << button->describe();
    gold(30);
    tapNode(button.get());
    EXPECT_EQ(toasts.back(), "您的元宝不足");
    EXPECT_EQ(sentCount(10519), 0u);
    // The dialog dims the screen over the strip: the player closes it on the dim area first.
    engine::EventDispatcher::getInstance().tap({20, 20});
    EXPECT_FALSE(lessDialogButton());

    gold(60);
    make();
    tapNode(lessDialogButton().get());
    play(R"([{"expect": 10519, "fields": {"bag_code": 2, "eqm_item_id": 11, "state": 1}}])");
}

TEST_F(CostViewTest, TheMakeButtonWearsTheButtonPicture) {
    image("resource/btn/btn1.png");
    show(11);
    const std::string path = common::PathTool::getBtnRes("btn1");
    ASSERT_FALSE(path.empty());
    ASSERT_TRUE(strip->make_btn);
    EXPECT_NE(strip->make_btn->getButton()->describe().find("normal=" + path), std::string::npos);
}

// The automatic-buy box, hidden on the strip, is the common check box: box and tick pictures.
TEST_F(CostViewTest, TheAutoBuyBoxWearsTheCommonCheckBoxPictures) {
    ASSERT_TRUE(strip->check_box);
    EXPECT_FALSE(strip->check_box->isVisible());
    const std::string box = strip->check_box->getBackground()->describe();
    const std::string tick = strip->check_box->getSelectIconNode()->describe();
    EXPECT_NE(box.find("common/gouxuan1.png"), std::string::npos) << box;
    EXPECT_NE(tick.find("common/gouxuan.png"), std::string::npos) << tick;
}

TEST_F(CostViewTest, TheAutoBuyBoxIsLabelledInItsOwnPaletteColour) {
    table("Color4", R"({"180": {"r": 71, "g": 100, "b": 123, "a": 255},
                        "302": {"r": 255, "g": 255, "b": 255, "a": 255}})");
    auto own = game::EquipCostView::New(game::EquipCtrl::getInstance(), host, Tab::STRENGTHEN);
    const base::SizedLabel* label = own->check_box->getLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "材料不足自动购买");
    EXPECT_DOUBLE_EQ(label->getConstScale(), base::labelScaleForSize(20));
    EXPECT_EQ(label->getTextColor(), (engine::Color4B{71, 100, 123, 255}));
    // Left of the box.
    EXPECT_LT(label->getPositionX(), own->check_box->getBackground()->getPositionX());
    own->DeleteMe();
}

TEST_F(CostViewTest, AQuoteCountsOnlyForTheItemAndTabItWasAskedFor) {
    struct Case {
        const char* name;
        std::function<void()> between;  // what happens while the quote is on its way
        bool used;
    };
    for (const Case& k : {Case{"same item and tab", [] {}, true},
                          Case{"another item", [this] { show(kOtherId); }, false},
                          Case{"another tab", [this] { show(kSwordId, Tab::XI_LIAN); }, false}}) {
        SCOPED_TRACE(k.name);
        show(kSwordId);
        drain();
        k.between();
        play(R"([{"send": 10532, "fields": {"val": 50, "assets_list": []}}])");
        EXPECT_EQ(strip->goldValue().has_value(), k.used);
        // Answer whatever is still asked, so the next case starts with nothing on its way.
        while (game::EquipCtrl::getInstance().pendingGoldQuotes() > 0)
            play(R"([{"send": 10532, "fields": {"val": 1, "assets_list": []}}])");
        peer.clearReceived();
    }
    // Back on the first item the earlier quote is not taken up again.
    show(kSwordId);
    EXPECT_FALSE(strip->goldValue());
    // The server answers the quote asked last, as it answers every one: until then the button
    // keeps the word it had.
    play(R"([{"send": 10532, "fields": {"val": 50, "assets_list": []}}])");
    EXPECT_EQ(strip->goldValue(), 50);
}

TEST_F(CostViewTest, OnlyTheAnswerToTheLatestRequestCounts) {
    show(kSwordId);
    show(kSwordId);  // a refill asks again before the first answer
    play(R"([{"send": 10532, "fields": {"val": 50, "assets_list": []}}])");
    EXPECT_FALSE(strip->goldValue());
    play(R"([{"send": 10532, "fields": {"val": 70, "assets_list": []}}])");
    EXPECT_EQ(strip->goldValue(), 70);
}

TEST_F(CostViewTest, QuotesKeepCountingAfterASwitchOrALostConnection) {
    gold(1000);
    // Switching items while a quote is on its way: the answer for the item now shown counts.
    show(kSwordId);
    show(kOtherId);
    play(R"([{"send": 10532, "fields": {"val": 40, "assets_list": []}},
             {"send": 10532, "fields": {"val": 55, "assets_list": []}}])");
    EXPECT_EQ(strip->goldValue(), 55);
    make();
    const auto button = lessDialogButton();
    ASSERT_TRUE(button);
    EXPECT_NE(button->describe().find(">55<img"), std::string::npos) << button->describe();

    // A request lost with the connection is never answered; every later one still counts.
    for (const bool relogin : {false, true}) {
        SCOPED_TRACE(relogin ? "relogin" : "lost connection");
        show(kSwordId);
        drain();
        reconnect(relogin);
        bags();  // the new connection brings the bags again
        for (const int64_t gold : {30, 31}) {
            show(kSwordId);
            play(R"([{"send": 10532, "fields": {"val": )" + std::to_string(gold) +
                 R"(, "assets_list": []}}])");
            EXPECT_EQ(strip->goldValue(), gold);
        }
    }
}

TEST_F(CostViewTest, AFillWithoutCellsLeavesNoShortfallBehind) {
    show(kSwordId);
    ASSERT_EQ(strip->lev_less.size(), 1u);
    drain();
    peer.clearReceived();
    table("EqmIntensifyUp", "{}");  // no cost row for the item's band
    show(kSwordId);
    EXPECT_TRUE(strip->lev_less.empty());
    EXPECT_EQ(sentCount(10532), 0u);  // nothing short, nothing to quote
    EXPECT_EQ(strip->make_btn->getLabel()->getString(), "强化");
}

TEST_F(CostViewTest, NoGoldIsSpentWithoutAShownPrice) {
    gold(1000);
    show(kSwordId);
    drain();
    peer.clearReceived();
    make();  // no quote yet: it is asked again, nothing is bought
    EXPECT_EQ(sentCount(10519), 0u);
    EXPECT_EQ(sentCount(10532), 1u);
    EXPECT_FALSE(lessDialogButton());

    // The first request's answer is stale; the answer to the new one, 0 gold, still opens the
    // dialog.
    play(R"([{"send": 10532, "fields": {"val": 9, "assets_list": []}},
             {"send": 10532, "fields": {"val": 0, "assets_list": []}}])");
    EXPECT_EQ(strip->goldValue(), 0);
    make();
    ASSERT_TRUE(lessDialogButton());
}

TEST_F(CostViewTest, TheDayBoxSendsAtOnceForTheRestOfTheDay) {
    gold(1000);
    show(kSwordId);
    quote(50, kSwordId);
    make();
    auto box = findText(services::ViewManager::getInstance().getMainScene(), "今日不再提示");
    ASSERT_TRUE(box);
    tapNode(box.get());
    tapNode(lessDialogButton().get());
    // Answered: a second purchase of the same stones waits for the first one's answer.
    play(R"([{"expect": 10519, "fields": {"state": 1}},
             {"send": 10519, "fields": {"code": 0, "msg": "", "bag_code": 2, "eqm_item_id": 11}}])");
    make();
    EXPECT_FALSE(lessDialogButton());
    play(R"([{"expect": 10519, "fields": {"state": 1}}])");

    // The tick holds for 50 gold and less: a higher quote asks again and buys nothing yet.
    play(
        R"([{"send": 10519, "fields": {"code": 0, "msg": "", "bag_code": 2, "eqm_item_id": 11}}])");
    for (const auto& [val, asks] :
         std::initializer_list<std::pair<int64_t, bool>>{{40, false}, {80, true}}) {
        SCOPED_TRACE(val);
        show(kOtherId);
        quote(val, kOtherId);
        const size_t before = sentCount(10519);
        make();
        const auto button = lessDialogButton();
        EXPECT_EQ(button != nullptr, asks);
        EXPECT_EQ(sentCount(10519), before + (asks ? 0 : 1));
        if (button) {
            EXPECT_NE(button->describe().find(">80<img"), std::string::npos);
        }
        if (!asks)
            play(R"([{"send": 10519, "fields": {"code": 0, "msg": "", "bag_code": 2,
                                                "eqm_item_id": 12}}])");
    }
}

// Two items that use the same stones, tapped within one round trip: the bag holds the stones of
// one strengthen, so the count of the second is stale while the first waits for its answer. With
// nothing counted short neither lets the server buy (state 0): the second's shortfall, which no
// question priced, is not bought. Once the first's stones are gone the second counts them short,
// and state 1 goes only from the tap on the shortage dialog that showed its price.
TEST_F(CostViewTest, ItemsSharingStonesWithinOneRoundTripBuyNothingUnpriced) {
    bag(Bag::BACKPACK, R"([{"id": 31, "bid": 36003, "pos": 1, "quantity": 3}])");
    gold(1000);
    show(kSwordId);
    drain();
    peer.clearReceived();
    make();
    show(kOtherId);
    ASSERT_TRUE(strip->lev_less.empty()) << "the first's stones are not taken off yet";
    make();
    EXPECT_FALSE(lessDialogButton());
    drain();
    auto asked = sent(10519);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0]["eqm_item_id"].toInt(), kSwordId);
    EXPECT_EQ(asked[1]["eqm_item_id"].toInt(), kOtherId);
    for (const Value& request : asked)
        EXPECT_EQ(request["state"].toInt(), 0) << request.debugString();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "请求处理中，请稍候"), 0);

    // The sword's strengthen took the stones; the second's was refused for want of them.
    play(R"([{"send": 10503, "fields": {"code": 1, "del_ids_arr": [{"item_id": 31}]}},
             {"send": 10519, "fields": {"code": 1, "msg": "", "bag_code": 2, "eqm_item_id": 11}},
             {"send": 10519, "fields": {"code": 0, "msg": "", "bag_code": 2, "eqm_item_id": 12}}])");
    show(kOtherId);
    ASSERT_EQ(strip->lev_less.size(), 1u);
    EXPECT_EQ(strip->lev_less[0].count, 3);
    quote(90, kOtherId);
    make();
    const auto button = lessDialogButton();
    ASSERT_TRUE(button);
    EXPECT_NE(button->describe().find(">90<img"), std::string::npos) << button->describe();
    EXPECT_EQ(sentCount(10519), 2u) << "nothing buys before the price is shown and tapped";
    tapNode(button.get());
    drain();
    asked = sent(10519);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2]["eqm_item_id"].toInt(), kOtherId);
    EXPECT_EQ(asked[2]["state"].toInt(), 1);
}

// A quote prices the shortfall it was asked for. The bag changes while its question is open (a
// push takes the held stone, a relogin brings the bags again): a tap on a question whose
// shortfall changed buys nothing, says so and asks again at the new price; one whose shortfall
// held buys at the price it showed.
TEST_F(CostViewTest, AQuestionBuysOnlyTheShortfallItPriced) {
    struct Case {
        const char* name;
        std::function<void()> between;  // with the question open
        bool changed;
    };
    const auto noStones = [this] {
        bag(Bag::BACKPACK, R"([{"id": 32, "bid": 36071, "pos": 1, "quantity": 1}])");
    };
    for (const Case& k : {Case{"a push takes the stone", [&] { noStones(); }, true},
                          Case{"a relogin brings one stone fewer",
                               [&] {
                                   reconnect(true);
                                   noStones();
                               },
                               true},
                          Case{"a relogin brings the same bag",
                               [&] {
                                   reconnect(true);
                                   bags();
                               },
                               false}}) {
        SCOPED_TRACE(k.name);
        bags();
        gold(1000);
        show(kSwordId);
        quote(50, kSwordId);  // 2 short
        make();
        const auto button = lessDialogButton();
        ASSERT_TRUE(button);
        EXPECT_NE(button->describe().find(">50<img"), std::string::npos) << button->describe();
        k.between();
        peer.clearReceived();
        tapNode(button.get());
        if (!k.changed) {
            play(R"([{"expect": 10519, "fields": {"eqm_item_id": 11, "state": 1}},
                     {"send": 10519, "fields": {"code": 0, "msg": "", "bag_code": 2,
                                                "eqm_item_id": 11}}])");
            continue;
        }
        EXPECT_EQ(toasts.back(), "材料数量已变化，请重新确认");
        EXPECT_EQ(sentCount(10519), 0u) << "3 are short now; 50 priced 2";
        ASSERT_EQ(strip->lev_less.size(), 1u);
        EXPECT_EQ(strip->lev_less[0].count, 3);
        EXPECT_FALSE(strip->goldValue());
        // The new price is asked and the question comes again with it.
        quote(75, kSwordId);
        const auto again = lessDialogButton();
        ASSERT_TRUE(again);
        EXPECT_NE(again->describe().find(">75<img"), std::string::npos) << again->describe();
        tapNode(again.get());
        play(R"([{"expect": 10519, "fields": {"eqm_item_id": 11, "state": 1}},
                 {"send": 10519, "fields": {"code": 0, "msg": "", "bag_code": 2,
                                            "eqm_item_id": 11}}])");
        step(0.35);
    }
}

// A touch before the quote came says why it buys nothing.
TEST_F(CostViewTest, ATouchBeforeTheQuoteSaysWhy) {
    gold(1000);
    show(kSwordId);
    make();
    EXPECT_EQ(toasts.back(), "请求处理中，请稍候");
    EXPECT_FALSE(lessDialogButton());
    EXPECT_EQ(sentCount(10519), 0u);
}

// A purchase of the shortfall waits for its own answer: the same item's again is refused and
// says why, another item's goes, and the first goes again once answered.
TEST_F(CostViewTest, APurchaseWaitsOnlyForItsOwnItem) {
    gold(1000);
    const auto buy = [&](int64_t id) {
        show(id);
        quote(50, id);
        make();
        const auto button = lessDialogButton();
        ASSERT_TRUE(button);
        tapNode(button.get());
    };
    const auto refusals = [&] {
        return std::count(toasts.begin(), toasts.end(), "请求处理中，请稍候");
    };
    buy(kSwordId);
    EXPECT_EQ(sentCount(10519), 1u);
    buy(kSwordId);
    EXPECT_EQ(sentCount(10519), 1u) << "the sword's stones are not answered yet";
    EXPECT_EQ(refusals(), 1);
    buy(kOtherId);
    ASSERT_EQ(sentCount(10519), 2u);
    EXPECT_EQ(sent(10519)[1]["eqm_item_id"].toInt(), kOtherId);
    play(
        R"([{"send": 10519, "fields": {"code": 0, "msg": "", "bag_code": 2, "eqm_item_id": 11}}])");
    buy(kSwordId);
    ASSERT_EQ(sentCount(10519), 3u);
    EXPECT_EQ(sent(10519)[2]["eqm_item_id"].toInt(), kSwordId);
    EXPECT_EQ(sent(10519)[2]["state"].toInt(), 1);
}

TEST_F(CostViewTest, PricesPairWithTheCostListByTheirIds) {
    // The strip's list is [stone short by 2].
    show(kSwordId);
    play(R"([{"send": 10560, "fields": {"args": [{"id": 36003, "type": 1, "num": 10}]}}])");
    EXPECT_TRUE(strip->price_labels[1]->isVisible());
    EXPECT_NE(strip->price_labels[1]->describe().find(">20<"), std::string::npos);
    // An answer that prices another item prices nothing of the strip.
    show(kSwordId);
    play(R"([{"send": 10560, "fields": {"args": [{"id": 36071, "type": 1, "num": 99}]}}])");
    EXPECT_EQ(strip->price_labels[1]->describe().find("198"), std::string::npos);
}

TEST_F(CostViewTest, RefusalsOfTheRuleCheck) {
    itemRow(30102, {{"lev", Value(30)}, {"type", Value(104)}});
    bag(Bag::ROLE_EQUIP, R"([{"id": 11, "bid": 30101, "pos": 1, "object": 1,
                               "intensify_lev": 30},
                              {"id": 13, "bid": 30102, "pos": 3, "object": 1}])");
    // Fully strengthened.
    show(kSwordId);
    make();
    EXPECT_EQ(toasts.back(), "已满级！");
    // Wash below level 40: the dialog sends the player to the forge's strengthen tab.
    show(13, Tab::XI_LIAN);
    EXPECT_FALSE(strip->goods_item_0->root->isVisible());
    make();
    EXPECT_TRUE(findText(services::ViewManager::getInstance().getMainScene(),
                         "洗练需40级以上装备，请先升级装备"));
    tapNode(findText(services::ViewManager::getInstance().getMainScene(), "确定").get());
    EXPECT_EQ(forge_testing::openForgeTab(), Tab::STRENGTHEN);
    game::EquipForgeCtrl::getInstance().closeEquipForge();
    // Two touches within 0.3 s, on the fully strengthened sword (the wash would dim the screen
    // with its dialog under the second touch).
    show(kSwordId);
    tapNode(strip->make_btn->getRoot());
    tapNode(strip->make_btn->getRoot());
    EXPECT_EQ(toasts.back(), "少侠稍事休息，操作太过频繁");
    EXPECT_EQ(sentCount(10519) + sentCount(10529), 0u);
}

TEST_F(CostViewTest, WashShowsItsPriceLabelAndAsksTheWashQuote) {
    // A price of the strengthen fill before: the wash label shows none of it.
    show(kSwordId);
    play(R"([{"send": 10560, "fields": {"args": [{"id": 36003, "type": 1, "num": 10}]}}])");
    ASSERT_NE(strip->price_labels[1]->getString().find(">20<"), std::string::npos);
    peer.clearReceived();
    show(kSwordId, Tab::XI_LIAN);
    EXPECT_EQ(strip->price_labels[1]->getString(), "");
    EXPECT_EQ(strip->goods_items[1]->getGoodsBid(), 36073);
    EXPECT_EQ(strip->goods_items[1]->num_label->getString(), "0/1");
    EXPECT_EQ(strip->goods_items[1]->num_label->getTextColor(),
              config::ConfigColor::labelColor(311));
    EXPECT_TRUE(strip->price_labels[1]->isVisible());
    ASSERT_EQ(strip->cost_goods_list.size(), 1u);
    EXPECT_EQ(strip->cost_goods_list[0].num, 1);
    play(R"([{"expect": 10532, "fields": {"bag_code": 2, "type": 7, "item_id": 11}},
             {"expect": 10560, "fields": {"args": [{"id": 36073}]}}])");
}

TEST_F(CostViewTest, LianshenBuysNothingAutomatically) {
    table("EqmGradeLimitLev", R"({"50": 2})");
    itemRow(35042, {{"name", Value("炼神石")}, {"quality", Value(4)}});
    show(kSwordId, Tab::QUALITY);
    EXPECT_FALSE(strip->auto_buy);
    EXPECT_EQ(sentCount(10532), 0u);
    make();
    EXPECT_EQ(sentCount(10541), 0u);
    const auto toast = findText(director().getRunningScene(), "不足！");
    ASSERT_TRUE(toast);
    EXPECT_NE(toast->describe().find("炼神石"), std::string::npos) << toast->describe();
}

TEST_F(CostViewTest, ABagPurchaseRecountsTheStrengthenCells) {
    show(kSwordId);
    ASSERT_EQ(strip->lev_less.size(), 1u);
    bag(Bag::BACKPACK, R"([{"id": 31, "bid": 36003, "pos": 1, "quantity": 3}])");
    play(R"([{"send": 10518, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_TRUE(strip->lev_less.empty());
    EXPECT_EQ(strip->goods_items[1]->num_label->getString(), "3/3");
    EXPECT_EQ(strip->goods_items[1]->num_label->getTextColor(), config::ConfigColor::labelColor(5));
}

TEST_F(CostViewTest, RefineCostsTheNextStepUntilFullyRefined) {
    table("EqmRefine", R"({"1": [{"coin": 100, "rate": 90, "item_bid": 36071, "count": 2},
                                 {"coin": 200, "rate": 80, "item_bid": 36071, "count": 3}]})");
    bag(Bag::ROLE_EQUIP, R"([{"id": 11, "bid": 30101, "pos": 1, "object": 1,
        "attrs_ext": [{"attr_code": 2, "attr_val": 1}, {"attr_code": 3, "attr_val": 1}]},
                              {"id": 12, "bid": 30101, "pos": 2, "object": 1,
        "attrs_ext": [{"attr_code": 2, "attr_val": 1}, {"attr_code": 3, "attr_val": 2}]}])");
    show(kSwordId);  // the strengthen tab makes the rate label
    show(kSwordId, Tab::REFINE);
    EXPECT_EQ(strip->coin_cost_label->getString(), "200");
    EXPECT_EQ(strip->success_label->getString(), "80%");
    EXPECT_EQ(strip->stone_item->getGoodsBid(), 36071);
    EXPECT_EQ(strip->stone_num->getString(), "0/3");
    EXPECT_EQ(strip->stone_num->getTextColor(), config::ConfigColor::labelColor(165));
    ASSERT_EQ(strip->lev_less.size(), 1u);
    EXPECT_EQ(strip->lev_less[0].count, 3);

    show(kOtherId, Tab::REFINE);  // at the last step of the last colour
    EXPECT_EQ(strip->coin_cost_label->getString(), "0");
    EXPECT_EQ(strip->success_label->getString(), "0%");
    EXPECT_EQ(strip->stone_num->getString(), "");
    EXPECT_TRUE(strip->lev_less.empty());
    make();
    EXPECT_EQ(toasts.back(), "已满级，请提升装备等级");
}

TEST_F(CostViewTest, LevelUpCostsAndItsRoleLevel) {
    table("EqmLevUp", R"({"104": {
        "50": {"coin": 500, "item_list_1": [36004, 2], "item_list_2": [], "item_list_3": [],
               "item_list_4": []},
        "60": {"coin": 900, "item_list_1": [36003, 1], "item_list_2": [],
               "item_list_3": [[36005, 4]], "item_list_4": []}}})");
    itemRow(30111, {{"lev", Value(60)}, {"type", Value(104)}});
    itemRow(
        kSword,
        {{"lev", Value(50)}, {"type", Value(104)}, {"next_bid", battle_testing::json("[30111]")}});
    bag(Bag::ROLE_EQUIP, R"([{"id": 11, "bid": 30101, "pos": 1, "object": 1,
                               "intensify_lev": 30}])");
    show(kSwordId, Tab::UPDATE_LEV);
    // Coin, then the materials from the highest slot: the career item of slot 3, then slot 1.
    EXPECT_EQ(strip->goods_item_0->num, 900);
    EXPECT_EQ(strip->goods_items[1]->getGoodsBid(), 36005);
    EXPECT_EQ(strip->goods_items[2]->getGoodsBid(), 36003);
    EXPECT_EQ(strip->goods_items[2]->num_label->getString(), "1/1");
    ASSERT_TRUE(strip->lev_notice->isVisible());
    const std::string colour = config::ConfigColor::tranformC3bTostr(310);
    EXPECT_EQ(strip->lev_notice->describe(),
              "（角色达到<div fontcolor=" + colour + ">60级</div>可升级装备！）");
    make();
    EXPECT_EQ(toasts.back(), "角色达到<div fontcolor=" + colour + ">60级</div>可升级装备");
    EXPECT_EQ(sentCount(10513), 0u);

    // Without a next item the current level's row shows, at no coin and without counts.
    itemRow(kSword, {{"lev", Value(50)}, {"type", Value(104)}});
    show(kSwordId, Tab::UPDATE_LEV);
    EXPECT_FALSE(strip->lev_notice->isVisible());
    EXPECT_EQ(strip->goods_item_0->num, 0);
    EXPECT_EQ(strip->goods_items[1]->getGoodsBid(), 36004);
    EXPECT_EQ(strip->goods_items[1]->num_label->getString(), "");
    make();
    EXPECT_EQ(toasts.back(), "已满级！");

    // An item below the level-up's own level (lev_up 20, lev_up_srv 10): the toast names 20.
    itemRow(kSword, {{"lev", Value(15)}, {"type", Value(104)}});
    show(kSwordId, Tab::UPDATE_LEV);
    make();
    EXPECT_EQ(toasts.back(), "角色达到<div fontcolor=" + colour + ">20级</div>可升级装备");
    EXPECT_EQ(sentCount(10513), 0u);
}

}  // namespace
