#include <gtest/gtest.h>

#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/goods_vo.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_help.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/source_calculate.h"
#include "game/backpack/tips/back_pack_goods_tips.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/backpack/tips_fixture.h"
#include "game/game_events.h"
#include "services/global_event.h"

namespace {

using engine::Value;
using game::GoodsTips;
using game::GoodsTipsPtr;
using tips_testing::ItemRow;

constexpr double kHeader = 92;

class GoodsTipsTest : public tips_testing::TipsTest {
  protected:
    void SetUp() override {
        TipsTest::SetUp();
        Value coin = Value::table();
        coin.set("sell_sys_coin", 50);
        coin.set("sell_sys_gold", 2);
        installItems({
            {.bid = 10001, .name = "回春丹", .type = 1, .quality = 2, .desc = "恢复气血"},
            {.bid = 20001, .name = "灵石", .type = 1, .quality = 3, .value = coin, .desc = "灵气"},
            {.bid = 20002,
             .name = "古玉",
             .type = 1,
             .quality = 4,
             .client_effect = "market|gold",
             .desc = "价值%s"},
            {.bid = 20003,
             .name = "玉佩",
             .type = 1,
             .quality = 4,
             .client_effect = "market|gold",
             .desc = "价值%s"},
            {.bid = 30100, .name = "新手礼包", .type = 6, .lev = 30, .desc = "打开可得"},
            {.bid = 36080, .name = "铜镜", .type = 1, .quality = 3},
        });
    }
    static double heightOf(const engine::Node* node) {
        return node ? node->getContentSize().height : -1;
    }
    static double yOf(const engine::Node* node) { return node ? node->getPosition().y : -1; }
    engine::Node* panel(const GoodsTipsPtr& tips) { return tips->main_container.get(); }
    engine::Node* block(const GoodsTipsPtr& tips, const char* name) {
        return find(*tips->main_container, name);
    }
    Value owned(int64_t id, int64_t bid, int64_t qty, int64_t bind = 0) {
        return addToBag({bagItem(id, bid, qty, bind)})[0];
    }
};

// An item shown by its id alone: header and description, no buttons, no price lines; the panel
// is 15 higher than its blocks and stands at the screen centre on the message layer.
TEST_F(GoodsTipsTest, ItemByIdShowsHeaderAndDescriptionOnly) {
    auto tips = GoodsTips::New();
    tips->setDataByBid(10001);
    ASSERT_TRUE(tips->isOpen());
    EXPECT_EQ(tips->getRootWnd()->getParent(), msgLayer().get());

    const double desc = heightOf(block(tips, "descript_container"));
    EXPECT_GT(desc, 40);
    for (const char* name : {"sell_container", "source_container", "coin_container",
                             "goods_container", "artifact_container", "epigraph_container"}) {
        EXPECT_EQ(heightOf(block(tips, name)), 0) << name;
        EXPECT_EQ(yOf(block(tips, name)), 10) << name;
    }
    EXPECT_EQ(yOf(block(tips, "msg_container")), 10 + desc);
    EXPECT_EQ(heightOf(block(tips, "msg_container")), kHeader);
    EXPECT_EQ(yOf(block(tips, "title_widget")), 10 + desc + kHeader - 45);
    EXPECT_EQ(panel(tips)->getContentSize(), (engine::Size{343, 10 + desc + kHeader + 5}));
    EXPECT_EQ(panel(tips)->getPosition(), (engine::Vec2{640, 360}));

    engine::Node* msg = block(tips, "msg_container");
    EXPECT_EQ(textOf(find(*msg, "name")), "回春丹");
    EXPECT_EQ(find(*msg, "name")->getPosition(), (engine::Vec2{95, 77}));
    // No time line: the count line stands 32 below the first line's place.
    EXPECT_EQ(find(*msg, "own_label")->getPosition(), (engine::Vec2{95, 40}));
    EXPECT_EQ(textOf(find(*msg, "num_label")), "0");
    EXPECT_EQ(textOf(find(*msg, "own_val_label")), "个");
    EXPECT_EQ(find(*msg, "type_label")->getPosition().x, 210);
    EXPECT_EQ(find(*msg, "bind_tag"), nullptr);

    engine::Node* d = block(tips, "descript_container");
    EXPECT_EQ(textOf(find(*d, "desc")), "恢复气血");
    EXPECT_NE(find(*d, "title:描述"), nullptr);
    EXPECT_EQ(find(*d, "separator")->getPosition(), (engine::Vec2{171.5, desc - 10}));
}

// An owned, unbound, sellable stack with a purchase price: sell line at the bottom, then the
// buttons, then the purchase price; the count is the main bag's.
TEST_F(GoodsTipsTest, OwnedStackShowsPricesButtonsAndBagCount) {
    Value item = bagItem(501, 20001, 3);
    Value ext = Value::table();
    Value silver = Value::table();
    silver.set("attr_code", common::GoodsVo::AttrExt::silver_coin);
    silver.set("attr_val", 30);
    ext.append(silver);
    item.set("attrs_ext", ext);
    const Value vo = addToBag({item})[0];
    ASSERT_FALSE(vo.isNil());

    auto tips = GoodsTips::New();
    tips->setDataVo(vo, true, true);
    ASSERT_TRUE(tips->isOpen());

    engine::Node* sell = block(tips, "sell_container");
    EXPECT_EQ(yOf(sell), 10);
    EXPECT_EQ(heightOf(sell), 40);
    // Coin before gold.
    EXPECT_EQ(textOf(find(*sell, "sell_price")), "50");
    EXPECT_EQ(find(*sell, "sell_price")->getPosition(), (engine::Vec2{301, 26}));
    EXPECT_EQ(find(*sell, "sell_icon")->getPosition(), (engine::Vec2{303, 30}));
    EXPECT_EQ(find(*sell, "separator")->getPosition(), (engine::Vec2{171.5, 35}));

    // Use and sell: one row of two, the first at the right; 20 of gap above.
    engine::Node* source = block(tips, "source_container");
    EXPECT_EQ(yOf(source), 50);
    EXPECT_EQ(heightOf(source), 63 + 20);
    ASSERT_EQ(tips->btn_list.size(), 2u);
    EXPECT_EQ(tips->btn_list[0], tips->use_btn);
    EXPECT_EQ(tips->btn_list[1], tips->sell_btn);
    EXPECT_EQ(tips->use_btn->getPosition(), (engine::Vec2{251, 37.5}));
    EXPECT_EQ(tips->sell_btn->getPosition(), (engine::Vec2{92, 37.5}));
    EXPECT_EQ(tips->remove_btn, nullptr);

    engine::Node* coin = block(tips, "coin_container");
    EXPECT_EQ(yOf(coin), 133);
    EXPECT_EQ(heightOf(coin), 32);
    EXPECT_EQ(textOf(find(*coin, "buy_title")), "购买价格");
    EXPECT_EQ(textOf(find(*coin, "buy_price")), "30");

    engine::Node* msg = block(tips, "msg_container");
    EXPECT_EQ(textOf(find(*msg, "num_label")), "3");
}

TEST_F(GoodsTipsTest, OwnCountFromRecordWhenBagsAreNotAsked) {
    const Value vo = owned(502, 20001, 3);
    owned(503, 20001, 4);
    auto fromBag = GoodsTips::New();
    fromBag->setDataVo(vo);
    EXPECT_EQ(textOf(fromBag->num_label.get()), "7");
    auto fromRecord = GoodsTips::New();
    fromRecord->setDataVo(vo, false, false, {}, {}, false);
    EXPECT_EQ(textOf(fromRecord->num_label.get()), "3");
}

TEST_F(GoodsTipsTest, BoundInstanceTagAndNoSellLine) {
    const Value vo = owned(504, 20001, 1, 1);
    auto tips = GoodsTips::New();
    tips->setDataVo(vo, true);
    EXPECT_EQ(heightOf(block(tips, "sell_container")), 0);
    engine::Node* tag = find(*block(tips, "msg_container"), "bind_tag");
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(textOf(tag), "绑定");
    EXPECT_EQ(tag->getPosition().x, 295);
}

TEST_F(GoodsTipsTest, ItemWithoutRowOpensNothing) {
    const size_t before = msgLayer()->getChildrenCount();
    auto tips = GoodsTips::New();
    tips->setDataByBid(99999);
    EXPECT_FALSE(tips->isOpen());
    tips->close();  // a window never opened closes quietly
    EXPECT_EQ(msgLayer()->getChildrenCount(), before);
}

// A gift pack: its contents (items, then assets) under "内容", its opening conditions in the
// description, and for an instance its remaining validity.
TEST_F(GoodsTipsTest, GiftPackContentsConditionsAndValidity) {
    patch(
        "config/config_item_gift",
        R"({"ItemGift": {"30100": {"cli_item_list": [], "item_list": [[36080, 1, 1], [36500, 5, 1]],
              "assets_list": [{"coin": 100}, {"gold": 5}], "cost": [{"gold": 20}],
              "begin_time": [[2020, 1, 2], [0, 0, 0]], "end_time": [], "create_time": 86400,
              "join_time": 0, "start_server_time": 0}}, "ItemNewGift": {}})");
    net.setServerTime(1800000000);
    Value item = bagItem(601, 30100, 1);
    item.set("ctime", 1800000000 - 3600);
    const Value vo = addToBag({item})[0];
    auto tips = GoodsTips::New();
    tips->setDataVo(vo);

    engine::Node* goods = block(tips, "goods_container");
    // Two item rows (the second has no item row and stays empty), two asset rows, title.
    EXPECT_EQ(heightOf(goods), 4 * 25 + 5 + 30);
    engine::Node* mirror = find(*goods, "content:铜镜");
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->getPosition(), (engine::Vec2{28, 25}));
    EXPECT_EQ(yOf(find(*goods, "title:内容")), 105);
    // Gold is asset code 1 (orange), copper coin teal.
    engine::Node* gold = findDeep(*goods, "content:元宝");
    engine::Node* coin = findDeep(*goods, "content:铜币");
    ASSERT_TRUE(gold && coin) << engine::dumpScreenTree(*goods);
    EXPECT_EQ(yOf(coin), 75);
    EXPECT_EQ(yOf(gold), 100);

    const std::string conditions = textOf(findDeep(*tips->main_container, "gift_conditions"));
    EXPECT_NE(conditions.find("角色等级达到"), std::string::npos);
    EXPECT_NE(conditions.find("30级"), std::string::npos);
    EXPECT_NE(conditions.find("开启礼包需花费"), std::string::npos);
    EXPECT_NE(conditions.find("2020年1月2日 - 永久"), std::string::npos) << conditions;

    // Started long ago; created an hour ago and valid for a day: 23 hours left, counting down.
    engine::Node* line = find(*block(tips, "msg_container"), "gift_time");
    EXPECT_EQ(textOf(line), "失效时间剩余 23:00:00");
    EXPECT_EQ(line->getPosition(), (engine::Vec2{95, 50}));
    // The count line follows the validity line 22 lower.
    EXPECT_EQ(find(*block(tips, "msg_container"), "own_label")->getPosition().y, 28);
    step(1);
    EXPECT_EQ(textOf(line), "失效时间剩余 22:59:59");
}

// A market item shows 100000 and asks the server for its value; the answer for its id fills
// the description, one for another id is ignored.
TEST_F(GoodsTipsTest, MarketValueFollowsTheAnswerForItsItem) {
    auto other = GoodsTips::New();
    other->setDataByBid(20003);
    auto tips = GoodsTips::New();
    tips->setDataByBid(20002);
    play(R"([{"expect": 10551, "fields": {"item_bid": 20003}},
             {"expect": 10551, "fields": {"item_bid": 20002}}])");
    auto* desc = tips->change_desc_label.get();
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->getString().rfind("价值100000<img src='", 0), 0u) << desc->getString();

    // The first answer is the other item's.
    play(R"([{"send": 10551, "fields": {"val": 5}}])");
    EXPECT_EQ(desc->getString().rfind("价值100000", 0), 0u);
    play(R"([{"send": 10551, "fields": {"val": 777}}])");
    EXPECT_EQ(desc->getString().rfind("价值777<img", 0), 0u) << desc->getString();
}

// Sales and uses of the shown item refresh its count until none is left; then the tips close.
// Other items leave it alone.
TEST_F(GoodsTipsTest, SaleOrUseOfTheShownItemUpdatesOrCloses) {
    const Value vo = owned(701, 20001, 3);
    owned(702, 10001, 1);
    auto tips = GoodsTips::New();
    tips->setDataVo(vo, true);

    play(R"([{"send": 10505, "fields": {"code": 1, "item_bid": 10001}}])");
    EXPECT_TRUE(tips->isOpen());
    EXPECT_EQ(textOf(tips->num_label.get()), "3");

    engine::EventDispatcher::getInstance().tap(screenCentre(*tips->sell_btn->getRoot()));
    play(R"([{"expect": 10504, "fields": {"code": 1}},
             {"send": 10501, "fields": {"code": 1, "num_up_arr": [{"item_id": 701, "new_qty": 2}]}},
             {"send": 10504, "fields": {"code": 1}}])");
    EXPECT_TRUE(tips->isOpen());
    EXPECT_EQ(textOf(tips->num_label.get()), "2");
    // The "个" follows the count.
    EXPECT_EQ(tips->own_val_label->getPosition().x,
              tips->num_label->getPosition().x + tips->num_label->getContentSize().width);

    play(R"([{"send": 10503, "fields": {"code": 1, "del_ids_arr": [{"item_id": 701}]}},
             {"send": 10505, "fields": {"code": 1, "item_bid": 20001}}])");
    EXPECT_FALSE(tips->isOpen());
}

TEST_F(GoodsTipsTest, BareRecordClosesOnAnySaleOfItsItem) {
    auto tips = GoodsTips::New();
    tips->setDataByBid(20001);
    owned(705, 20001, 1);
    game::BackPackCtrl::getInstance().send_10504(game::BackPackConst::Bag_Code::BACKPACK, 705,
                                                 20001, 1);
    play(R"([{"expect": 10504}, {"send": 10504, "fields": {"code": 1}}])");
    EXPECT_FALSE(tips->isOpen());
}

TEST_F(GoodsTipsTest, GiftOpenedCloses) {
    owned(811, 30100, 1);
    auto a = GoodsTips::New();
    a->setDataByBid(30100);
    auto b = GoodsTips::New();
    b->setDataByBid(10001);
    // The server offers the gift's choices: the gift is being opened.
    play(R"([{"send": 10578, "fields": {"gift_id": 811, "item_list": [{"id": 1, "bid": 10001,
             "cnt": 1}]}}])");
    EXPECT_FALSE(a->isOpen());
    EXPECT_TRUE(b->isOpen());
}

// The server's new role record with the other sex is a sex change gone through: every open
// tips closes. The same sex sent again, or other fields, leave them open.
TEST_F(GoodsTipsTest, TheRoleChangingSexClosesEveryTips) {
    play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1", "name": "甲", "lev": 30,
                                        "sex": 0}}])");
    auto a = GoodsTips::New();
    a->setDataByBid(10001);
    auto b = GoodsTips::New();
    b->setDataByBid(20001);
    play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1", "name": "甲", "lev": 31,
                                        "sex": 0}}])");
    EXPECT_TRUE(a->isOpen());
    EXPECT_TRUE(b->isOpen());
    play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1", "name": "甲", "lev": 31,
                                        "sex": 1}}])");
    EXPECT_FALSE(a->isOpen());
    EXPECT_FALSE(b->isOpen());
}

// A touch outside the panel closes the tips; one inside it does not.
TEST_F(GoodsTipsTest, TouchOutsideThePanelCloses) {
    auto tips = GoodsTips::New();
    tips->setDataByBid(10001);
    auto& touches = engine::EventDispatcher::getInstance();
    touches.tap(screenCentre(*tips->main_container));
    EXPECT_TRUE(tips->isOpen());
    touches.tap({20, 20});
    EXPECT_FALSE(tips->isOpen());
}

// The window stays while open even when its opener drops it, and goes when it closes.
TEST_F(GoodsTipsTest, OpenWindowOutlivesItsOpener) {
    std::weak_ptr<GoodsTips> weak;
    {
        auto tips = GoodsTips::New();
        tips->setDataByBid(10001);
        weak = tips;
    }
    ASSERT_FALSE(weak.expired());
    weak.lock()->close();
    step(0.01);
    EXPECT_TRUE(weak.expired());
}

// The dispatcher's links open the tips and keep them as the open tips; the cells' follow-up
// links reach them.
TEST_F(GoodsTipsTest, DispatcherLinksOpenTheTips) {
    common::TipsHelp::showGoodsTips(10001);
    auto tips = common::TipsHelp::tips().toObject<GoodsTips>();
    ASSERT_TRUE(tips && tips->isOpen());
    EXPECT_EQ(tips->btn_list.size(), 0u);
    base::FeatureLinks::call("GoodsTips.updateDurable", {common::TipsHelp::tips(), Value(5)});
    tips->close();
    EXPECT_TRUE(common::TipsHelp::tips().isNil());

    const Value vo = owned(801, 20001, 2);
    common::TipsHelp::showGoodsTipsByVo(vo);
    tips = common::TipsHelp::tips().toObject<GoodsTips>();
    ASSERT_TRUE(tips && tips->isOpen());
    EXPECT_EQ(tips->goods_vo.objectPtr<common::GoodsVo>(), common::GoodsVo::of(vo));
    // A bare record without buttons.
    EXPECT_EQ(heightOf(find(*tips->main_container, "source_container")), 0);
}

// The router's way for the landscape scroll shows the held scroll with its action buttons.
TEST_F(GoodsTipsTest, TheLandscapeWayShowsTheHeldScrollWithItsButtons) {
    installItems({{.bid = 25301, .name = "山水图", .type = 1, .quality = 3}});
    Value way = Value::table();
    way.set("name", "山水");
    way.set("source", "shanshui");
    way.set("args", values({Value(9001)}));
    Value ways = Value::table();
    ways.set(1, way);
    installSources(ways);
    owned(801, 25301, 2);
    game::SourceCalculate::clickLinkToFunc(Value(1), {}, Value(25301));
    const engine::NodePtr msg = msgLayer();
    ASSERT_NE(withText(*msg, "山水图"), nullptr) << engine::dumpScreenTree(*msg);
    EXPECT_NE(withText(*msg, "使用"), nullptr) << "opened with its action buttons";
}

TEST_F(GoodsTipsTest, AssetTipsNameTheCurrency) {
    common::TipsHelp::showAssetsTips(1, 20);
    EXPECT_FALSE(common::TipsHelp::tips().isNil());
    EXPECT_NE(withText(*scene, "元宝 x20"), nullptr);
    common::TipsHelp::showAssetsTips(9999);
    EXPECT_TRUE(common::TipsHelp::tips().isNil());
}

// The issue's road: the server fills the bag, the player's touch opens the item's tips.
TEST_F(GoodsTipsTest, ServerFilledBagItemShowsItsTips) {
    play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [
               {"id": 901, "bid": 20001, "quantity": 6, "bind": 0, "pos": 0},
               {"id": 902, "bid": 10001, "quantity": 1, "bind": 1, "pos": 1}]}}])");
    const auto item = game::BackPackCtrl::getInstance().getData().getBackPackItemById(901);
    ASSERT_NE(item, nullptr);
    common::TipsHelp::showGoodsTipsByVo(common::GoodsVo::wrap(item));
    auto tips = common::TipsHelp::tips().toObject<GoodsTips>();
    ASSERT_TRUE(tips && tips->isOpen());
    engine::Node* msg = find(*tips->main_container, "msg_container");
    EXPECT_EQ(textOf(find(*msg, "name")), "灵石");
    EXPECT_EQ(textOf(find(*msg, "num_label")), "6");
    EXPECT_EQ(textOf(find(*find(*tips->main_container, "sell_container"), "sell_price")), "50");
    EXPECT_EQ(find(*tips->main_container, "descript_container")->getPosition().y, 10 + 40);
}

}  // namespace
