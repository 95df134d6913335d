#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "game/backpack/back_pack_const.h"
#include "game/equip/equip_const.h"
#include "game/equipforge/equipforge_const.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/equipforge_events.h"
#include "game/equipforge/forge_cost_fixture.h"

namespace {

using engine::Value;
using forge_cost_testing::ForgeCostTest;
namespace Bag_Code = game::BackPackConst::Bag_Code;
namespace Tab = game::EQUIP_OPEN_TYPE;
using common::GoodsVo;

constexpr int64_t kCharm = 37001;

class ForgeCostMakeTest : public ForgeCostTest {
  protected:
    void SetUp() override {
        ForgeCostTest::SetUp();
        Value byBand = Value::table();
        byBand.set(
            40,
            list({row({{"coin", Value(100)}, {"item_list1", list({Value(36002), Value(2)})}})}));
        Value recast = Value::table();
        recast.set(100, byBand);
        replaceTable("RecastConfig", recast);

        Value levelUp = Value::table();
        Value at50 = Value::table();
        at50.set(50, list({row({{"coin", Value(100)},
                                {"item_list1", list({Value(36002), Value(2)})},
                                {"item_list4", list({Value(kCharm), Value(1)})}})}));
        levelUp.set(100, at50);
        replaceTable("UpgradeConfig", levelUp);
        Value drop = Value::table();
        Value dropAt50 = Value::table();
        dropAt50.set(12, Value(8));
        drop.set(50, dropAt50);
        replaceTable("LevUpDropIntensifyConfig", drop);

        Value cost = Value::table();
        for (int64_t next : {1, 6}) {
            Value byType = Value::table();
            byType.set(100,
                       row({{"coin", Value(100)}, {"stone_bid", Value(36001)}, {"num", Value(2)}}));
            cost.set(next, byType);
        }
        replaceTable("IntensifyCost", cost);
        Value limit = Value::table();
        limit.set(40, row({{"max_lev", Value(18)}}));
        replaceTable("IntensifyLimit", limit);
        Value stones = Value::table();
        stones.set(36033, row({{"type", Value(1)}, {"rate", Value(50)}, {"limit", Value(5)}}));
        replaceTable("IntensifyStoneConfig", stones);
        assets(2000000, 1000, 0);
    }
    void tapMake() {
        tapNode(strip().make_btn->getButton());
        drain();
    }
    // A touch on the "今日不再提示" box of the open question.
    void tickDayBox() {
        const engine::Node* box = nullptr;
        std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
            if (!n.isVisible()) return;
            if (std::string(n.kind()) == "RadioButton") box = &n;
            for (const auto& c : n.getChildren())
                walk(*c);
        };
        walk(*engine::Director::getInstance().getRunningScene());
        ASSERT_TRUE(box) << screenText();
        tapNode(box);
        drain();
    }
};

TEST_F(ForgeCostMakeTest, ATouchWithinTheCooldownIsRefusedAndALaterOneAccepted) {
    fillBag(Bag_Code::BACKPACK, {stack(501, 36002, 2)});
    fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10040)});
    show(9, Tab::XI_LIAN);
    tapMake();
    engine::Director::getInstance().advance(0.2, 1.0 / 60);
    tapMake();
    EXPECT_EQ(lastToast(), "少侠稍事休息，操作太过频繁");
    EXPECT_EQ(sent(17704).size(), 1u);
    answerForge();
    engine::Director::getInstance().advance(0.35, 1.0 / 60);
    tapMake();
    ASSERT_EQ(sent(17704).size(), 2u);
    EXPECT_EQ(sent(17704)[1]["bag_code"].toInt(), Bag_Code::ROLE_EQUIP);
    EXPECT_EQ(sent(17704)[1]["eqm_item_id"].toInt(), 9);
}

// A touch that counts the bag again (and so refills the strip) is still an accepted touch: the
// next one within the cooldown is refused.
TEST_F(ForgeCostMakeTest, ATouchThatRecountsTheBagStillStartsTheCooldown) {
    assets(600, 0, 100);
    fillBag(Bag_Code::BACKPACK, {stack(501, 36001, 1)});
    fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10040)});
    show(9, Tab::STRENGTHEN);
    answerGold(30);
    answerPrices({{36001, 2, 1000}});
    play(R"([{"send": 10503, "fields": {"code": 1, "del_ids_arr": [{"item_id": 501}]}}])");
    tapMake();
    EXPECT_EQ(lastToast(), "材料数量已变化，请重新确认");
    tapMake();
    EXPECT_EQ(lastToast(), "少侠稍事休息，操作太过频繁");
    EXPECT_TRUE(sent(17700).empty());
}

// Two items that use the same materials, recast within one round trip while the bag holds the
// materials of one: with nothing counted short neither lets the server buy (state 0), so the
// second's shortfall, which no question priced, is not bought; each goes after the button's own
// guard.
TEST_F(ForgeCostMakeTest, RecastsWithTheMaterialsCountedOwnedBuyNothing) {
    fillBag(Bag_Code::BACKPACK, {stack(501, 36002, 2)});
    Value other = equip(10, 10040);
    other.set("pos", Value(2));
    fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10040), other});
    show(9, Tab::XI_LIAN);
    const auto recast = [&](int64_t id) {
        if (id != strip().equip_vo->id) {
            strip().setDataVo(worn(id), Tab::XI_LIAN);
            drain();
        }
        tapMake();
        engine::Director::getInstance().advance(0.35, 1.0 / 60);
    };
    recast(9);
    recast(10);
    recast(9);
    const auto asked = sent(17704);
    ASSERT_EQ(asked.size(), 3u) << "nothing buys, so nothing waits";
    EXPECT_EQ(asked[0]["eqm_item_id"].toInt(), 9);
    EXPECT_EQ(asked[1]["eqm_item_id"].toInt(), 10);
    for (const Value& request : asked)
        EXPECT_EQ(request["state"].toInt(), 0) << request.debugString();
    EXPECT_NE(lastToast(), "请求处理中，请稍候");
}

TEST_F(ForgeCostMakeTest, KeptStonesAndCharmComeBackOnceAndGoWithTheStrengthenRequest) {
    recordEvents({game::EquipForgeEvents::CHANGE_STONE_SUCCESS});
    fillBag(Bag_Code::BACKPACK, {stack(501, 36001, 2), stack(502, 36033, 3), stack(503, 36009, 1)});
    fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10040, 5)});
    Value cells = Value::table();
    cells.set("goods_item_3", row({{"bid", Value(36033)}, {"num", Value(3)}}));
    cells.set("goods_item_4", row({{"bid", Value(36009)}, {"num", Value(1)}}));
    Value byItem = Value::table();
    byItem.set(9, cells);
    Value kept = Value::table();
    kept.set(Tab::STRENGTHEN, byItem);
    game::EquipForgeCtrl::getInstance().setCostMatrialData(kept);

    show(9, Tab::STRENGTHEN);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].args[0].toInt(), 9);
    EXPECT_EQ(fired[0].args[1].toInt(), 150);  // 3 stones of 50 per mille
    EXPECT_EQ(count(3), "3");
    make();
    ASSERT_EQ(sent(17700).size(), 1u);
    const Value req = sent(17700)[0];
    EXPECT_EQ(req["from_code"].toInt(), Bag_Code::ROLE_EQUIP);
    EXPECT_EQ(req["protect_id"].toInt(), 503);
    EXPECT_EQ(req["lucky_id"].toInt(), 36033);
    EXPECT_EQ(req["lucky_num"].toInt(), 3);

    // Each kept entry serves once: the next refill starts empty and fires nothing.
    show(9, Tab::STRENGTHEN);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(name(3), "置入幸运石");
    make();
    EXPECT_EQ(sent(17700)[1]["lucky_num"].toInt(), 0);
    EXPECT_EQ(sent(17700)[1]["protect_id"].toInt(), 0);
}

TEST_F(ForgeCostMakeTest, NoShortageIsBoughtBeforeItsPriceWasShown) {
    fillBag(Bag_Code::BACKPACK, {stack(501, 36001, 1)});
    fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10040)});
    show(9, Tab::STRENGTHEN);
    ASSERT_EQ(sent(10532).size(), 1u);

    // Touched before the quotes came: nothing is sent, the quotes are asked again and the
    // missing stone's sources open.
    make();
    EXPECT_TRUE(sent(17700).empty());
    EXPECT_EQ(sent(10532).size(), 2u);
    EXPECT_EQ(sent(10560).size(), 2u);
    EXPECT_EQ(newestTips(), "物品36001");

    // Both answers of the last request: coin covers the stone, so it goes out at once.
    answerGold(0);
    answerGold(0);
    answerPrices({{36001, 2, 500}});
    answerPrices({{36001, 2, 500}});
    make();
    ASSERT_EQ(sent(17700).size(), 1u);
    EXPECT_EQ(sent(17700)[0]["state"].toInt(), 1) << "the stone counted short, quoted at 0";

    // Coin that cannot pay: the purchase window offers the stone for gold. Its day box is
    // ticked at 30 gold and the window closed.
    assets(600, 0, 100);
    show(9, Tab::STRENGTHEN);
    answerGold(30);
    answerPrices({{36001, 2, 1000}});
    make();
    EXPECT_EQ(sent(17700).size(), 1u);
    EXPECT_TRUE(dialogShows("材料不足")) << screenText();
    tickDayBox();
    engine::EventDispatcher::getInstance().tap({5, 5});  // closes it
    EXPECT_EQ(sent(17700).size(), 1u);

    // At the price ticked (or less) the window stays closed and the request goes out; a higher
    // price asks again.
    for (const auto& [gold, asks] :
         std::initializer_list<std::pair<int64_t, bool>>{{30, false}, {20, false}, {45, true}}) {
        SCOPED_TRACE(gold);
        const size_t before = sent(17700).size();
        show(9, Tab::STRENGTHEN);
        answerGold(gold);
        answerPrices({{36001, 2, 1000}});
        make();
        EXPECT_EQ(dialogShows("材料不足"), asks) << screenText();
        EXPECT_EQ(sent(17700).size(), before + (asks ? 0 : 1));
        if (asks) engine::EventDispatcher::getInstance().tap({5, 5});
    }
}

// The purchase question prices the shortfall counted when it opened. The bag changes while it
// is open (a push takes the held stone, a relogin brings the bag again with none): the strip
// counts again, and the tap buys nothing, says so and asks again at the new count's price. A
// bag change with no question open counts again at the next touch, which asks anew.
TEST_F(ForgeCostMakeTest, AQuestionBuysOnlyTheShortfallItPriced) {
    struct Case {
        const char* name;
        bool questionOpen;
        std::function<void()> between;
    };
    const auto takeStone = [this] {
        play(R"([{"send": 10503, "fields": {"code": 1, "del_ids_arr": [{"item_id": 501}]}}])");
    };
    // The purchase window's priced button, found by its words.
    const auto buy = [this] {
        std::function<const engine::Node*(const engine::Node&)> find =
            [&](const engine::Node& n) -> const engine::Node* {
            if (!n.isVisible()) return nullptr;
            if (n.describe().find("换取") != std::string::npos) return &n;
            for (const auto& c : n.getChildren())
                if (const engine::Node* hit = find(*c)) return hit;
            return nullptr;
        };
        const engine::Node* button = find(*engine::Director::getInstance().getRunningScene());
        ASSERT_TRUE(button) << screenText();
        tapNode(button);
        drain();
    };
    for (const Case& k : {Case{"a push with the question open", true, takeStone},
                          Case{"a relogin with the question open", true,
                               [&] {
                                   reconnect(true);
                                   takeStone();
                               }},
                          Case{"a push before the touch", false, takeStone}}) {
        SCOPED_TRACE(k.name);
        assets(600, 0, 100);
        fillBag(Bag_Code::BACKPACK, {stack(501, 36001, 1)});
        fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10040)});
        show(9, Tab::STRENGTHEN);
        answerGold(30);  // one stone short
        answerPrices({{36001, 2, 1000}});
        const size_t before = sent(17700).size();
        if (k.questionOpen) {
            make();
            ASSERT_TRUE(dialogShows(">30<img")) << screenText();
            k.between();
            buy();
        } else {
            k.between();
            make();
        }
        EXPECT_EQ(lastToast(), "材料数量已变化，请重新确认");
        EXPECT_EQ(sent(17700).size(), before) << "two are short now; 30 priced one";
        EXPECT_FALSE(dialogShows(">30<img")) << screenText();
        // The new count's quotes come, and its question with them.
        answerGold(60);
        answerPrices({{36001, 2, 1000}});
        ASSERT_TRUE(dialogShows(">60<img")) << screenText();
        buy();
        ASSERT_EQ(sent(17700).size(), before + 1);
        EXPECT_EQ(sent(17700).back()["state"].toInt(), 1);
        play(R"([{"send": 17700, "fields": {"code": 0, "msg": ""}}])");
        engine::Director::getInstance().advance(0.35, 1.0 / 60);
    }
}

// The question is keyed on what it priced: another kind of item reaching the bag, with the
// question open or before the touch, leaves the stone's shortfall and price as they were, so the
// question's tap buys at once and the touch asks at once, at the quotes it had; the prices under
// the cells stay shown meanwhile.
TEST_F(ForgeCostMakeTest, AnotherKindOfItemLeavesTheQuestionAsItPriced) {
    const auto arrives = [this] {
        play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [
                  {"id": 777, "bid": 36002, "quantity": 1}]}}])");
    };
    const auto buy = [this] {
        std::function<const engine::Node*(const engine::Node&)> find =
            [&](const engine::Node& n) -> const engine::Node* {
            if (!n.isVisible()) return nullptr;
            if (n.describe().find("换取") != std::string::npos) return &n;
            for (const auto& c : n.getChildren())
                if (const engine::Node* hit = find(*c)) return hit;
            return nullptr;
        };
        const engine::Node* button = find(*engine::Director::getInstance().getRunningScene());
        ASSERT_TRUE(button) << screenText();
        tapNode(button);
        drain();
    };
    for (const bool questionOpen : {true, false}) {
        SCOPED_TRACE(questionOpen ? "the question open" : "before the touch");
        assets(600, 0, 100);
        fillBag(Bag_Code::BACKPACK, {stack(501, 36001, 1)});
        fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10040)});
        show(9, Tab::STRENGTHEN);
        answerGold(30);  // one stone short
        answerPrices({{36001, 2, 1000}});
        const std::string price2 = price(2);
        ASSERT_NE(price2, "");
        const size_t before = sent(17700).size();
        if (questionOpen) {
            make();
            ASSERT_TRUE(dialogShows(">30<img")) << screenText();
            arrives();
        } else {
            arrives();
            make();
            EXPECT_NE(lastToast(), "请求处理中，请稍候");
            ASSERT_TRUE(dialogShows(">30<img")) << "asked at once: " << screenText();
        }
        EXPECT_EQ(price(2), price2) << "the stone's price still under its cell";
        buy();
        EXPECT_NE(lastToast(), "材料数量已变化，请重新确认");
        ASSERT_EQ(sent(17700).size(), before + 1) << "the stone it priced is bought";
        EXPECT_EQ(sent(17700).back()["state"].toInt(), 1);
        // The quotes the new count asked come after the tap.
        answerGold(30);
        answerPrices({{36001, 2, 1000}});
        play(R"([{"send": 17700, "fields": {"code": 0, "msg": ""}}])");
        engine::Director::getInstance().advance(0.35, 1.0 / 60);
    }
}

// A touch before the quotes came says why it buys nothing.
TEST_F(ForgeCostMakeTest, ATouchBeforeTheQuotesSaysWhy) {
    fillBag(Bag_Code::BACKPACK, {stack(501, 36001, 1)});
    fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10040)});
    show(9, Tab::STRENGTHEN);
    make();
    EXPECT_EQ(lastToast(), "请求处理中，请稍候");
    EXPECT_TRUE(sent(17700).empty());
}

TEST_F(ForgeCostMakeTest, AnUnsavedRecastRollIsDroppedWithTheLevelUpNotSaved) {
    fillBag(Bag_Code::BACKPACK, {stack(501, 36002, 2)});
    fillBag(Bag_Code::ROLE_EQUIP,
            {equip(9, 10040, 5, {{GoodsVo::AttrExt::extract_rate_cache, 7}})});
    show(9, Tab::UPDATE_LEV);
    make();
    EXPECT_TRUE(dialogShows("该装备未保存重铸属性")) << screenText();
    EXPECT_TRUE(sent(17703).empty());
    tapDialogButton("确定");
    EXPECT_TRUE(sent(17705).empty()) << "the roll the player gave up is not saved";
    ASSERT_EQ(sent(17703).size(), 1u);
    EXPECT_EQ(sent(17703)[0]["inherit_id"].toInt(), 0);
}

TEST_F(ForgeCostMakeTest, WithoutCharmsTheQuestionStillLevelsUpAndStatesTheLoss) {
    fillBag(Bag_Code::BACKPACK, {stack(501, 36002, 2), stack(502, kCharm, 0)});
    fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10040, 12)});
    show(9, Tab::UPDATE_LEV);
    make();
    EXPECT_TRUE(dialogShows("数量不足前去商城购买")) << screenText();
    EXPECT_TRUE(dialogShows("+12")) << screenText();
    EXPECT_TRUE(dialogShows("+8")) << screenText();
    engine::EventDispatcher::getInstance().tap({5, 5});  // a touch outside
    EXPECT_TRUE(sent(17703).empty()) << "a dismissal levels nothing up";

    make();
    tapDialogButton("购买");
    EXPECT_EQ(lastCall(), "ShopCtrl.openView(NORMAL, nil, 37001)");
    EXPECT_TRUE(sent(17703).empty());

    make();
    tapDialogButton("直接升级");
    ASSERT_EQ(sent(17703).size(), 1u);
    EXPECT_EQ(sent(17703)[0]["inherit_id"].toInt(), 0);
}

TEST_F(ForgeCostMakeTest, TodaysBoxRepeatsTheLevelUpChosenAndNeverRemovesIt) {
    fillBag(Bag_Code::BACKPACK, {stack(501, 36002, 2), stack(502, kCharm, 1)});
    fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10040, 12)});
    const auto flags = [this] {
        std::string out;
        for (const Value& r : sent(17703))
            out += std::to_string(r["inherit_id"].toInt());
        return out;
    };

    // Ticked with the charm: the charm again, at once, while the bag holds it.
    show(9, Tab::UPDATE_LEV);
    make();
    tickDayBox();
    tapDialogButton("升级");
    show(9, Tab::UPDATE_LEV);
    make();
    EXPECT_EQ(flags(), "11");

    // Out of charms: asked again (without the box), and the answer without the charm stands.
    fillBag(Bag_Code::BACKPACK, {stack(501, 36002, 2), stack(502, kCharm, 0)});
    show(9, Tab::UPDATE_LEV);
    make();
    EXPECT_TRUE(dialogShows("数量不足前去商城购买")) << screenText();
    EXPECT_FALSE(dialogShows("今日不再提示")) << screenText();
    tapDialogButton("直接升级");
    show(9, Tab::UPDATE_LEV);
    make();
    EXPECT_EQ(flags(), "1100");

    // Ticked on the way to the shop: no level-up was chosen, so the next touch asks again.
    common::CommonAlert::SaveLocalTime().clear();
    show(9, Tab::UPDATE_LEV);
    make();
    tickDayBox();
    tapDialogButton("购买");
    show(9, Tab::UPDATE_LEV);
    make();
    EXPECT_TRUE(dialogShows("直接升级")) << screenText();
    EXPECT_EQ(flags(), "1100");
}

TEST_F(ForgeCostMakeTest, GatesStopTheMakeWithTheirTexts) {
    itemRow(10025, {{"type", Value(100)}, {"lev", Value(25)}});
    fillBag(Bag_Code::BACKPACK, {stack(501, 36002, 2), stack(502, 36001, 2)});
    fillBag(Bag_Code::ROLE_EQUIP, {equip(8, 10025), equip(9, 10040, 5), equip(10, 10040, 18)});

    show(8, Tab::STRENGTHEN);
    engine::EventDispatcher::getInstance().tap({5, 5});  // the item-level alert closes
    make();
    EXPECT_NE(lastToast().find("30级</div>可强化装备！"), std::string::npos) << lastToast();

    assets(2000000, 1000, 0, 45);
    show(9, Tab::UPDATE_LEV);
    make();
    EXPECT_NE(lastToast().find("50级</div>可升级装备！"), std::string::npos) << lastToast();

    // At the band's cap: the next band is offered while it exists.
    assets(2000000, 1000, 0, 60);
    Value limit = Value::table();
    limit.set(40, row({{"max_lev", Value(18)}}));
    limit.set(50, row({{"max_lev", Value(20)}}));
    replaceTable("IntensifyLimit", limit);
    show(10, Tab::STRENGTHEN);
    make();
    EXPECT_TRUE(dialogShows("50级</div>装备方可继续强化")) << screenText();
    tapDialogButton("取消");
    limit.set(50, Value());
    show(10, Tab::STRENGTHEN);
    make();
    EXPECT_EQ(lastToast(), "已达强化上限！");
    EXPECT_TRUE(sent(17700).empty());
    EXPECT_TRUE(sent(17703).empty());
}

TEST_F(ForgeCostMakeTest, TheSaveButtonShowsForAnUnsavedRecastAndSavesIt) {
    fillBag(Bag_Code::BACKPACK, {stack(501, 36002, 2)});
    fillBag(Bag_Code::ROLE_EQUIP,
            {equip(9, 10040, 0, {{GoodsVo::AttrExt::xilian_skill_cache, 3}})});
    show(9, Tab::XI_LIAN);
    ASSERT_TRUE(strip().recast_btn);
    ASSERT_TRUE(strip().recast_btn->isVisible());
    tapNode(strip().recast_btn->getButton());
    drain();
    ASSERT_EQ(sent(17705).size(), 1u);
    EXPECT_EQ(sent(17705)[0]["eqm_item_id"].toInt(), 9);

    fillBag(Bag_Code::ROLE_EQUIP,
            {equip(9, 10040, 0, {{GoodsVo::AttrExt::xilian_skill_cache, 0}})});
    show(9, Tab::XI_LIAN);
    EXPECT_FALSE(strip().recast_btn->isVisible());
}

TEST_F(ForgeCostMakeTest, StarUpAsksForItsStoneAndStopsAtTheLevelsLimit) {
    itemRow(10045, {{"type", Value(100)}, {"lev", Value(45)}});
    itemRow(35050, {{"quality", Value(2)}});
    assets(2000000, 5000);
    const std::pair<int64_t, int64_t> notBare{GoodsVo::AttrExt::power, 1};
    fillBag(Bag_Code::ROLE_EQUIP, {equip(8, 10045, 0, {notBare}), equip(9, 10050, 0, {notBare})});
    show(8, Tab::UPDATE_STAR);
    EXPECT_NE(strip().lev_notice->getString().find("50级"), std::string::npos);
    EXPECT_EQ(visibleCells(), 0);
    engine::EventDispatcher::getInstance().tap({5, 5});  // the item-level alert closes

    show(9, Tab::UPDATE_STAR);
    EXPECT_EQ(count(1), "2000");
    EXPECT_EQ(count(2), "0/1");
    ASSERT_EQ(sent(10532).size(), 1u);
    EXPECT_EQ(sent(10532)[0]["type"].toInt(), 8);
    answerPrices({{35050, 2, 100}});
    EXPECT_EQ(price(2), "") << "star-up shows no prices";
    make();
    EXPECT_EQ(newestTips(), "物品35050");
    EXPECT_TRUE(sent(10571).empty());

    fillBag(Bag_Code::BACKPACK, {stack(501, 35050, 1)});
    show(9, Tab::UPDATE_STAR);
    make();
    ASSERT_EQ(sent(10571).size(), 1u);
    EXPECT_EQ(sent(10571)[0]["item_id"].toInt(), 9);

    // At the 6 stars that item level 50 allows.
    fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10050, 0, {{GoodsVo::AttrExt::equip_star_num, 6}})});
    show(9, Tab::UPDATE_STAR);
    make();
    EXPECT_EQ(lastToast(), "已达当前装备等级星级上限，请提升装备等级！");
    EXPECT_EQ(sent(10571).size(), 1u);
}

TEST_F(ForgeCostMakeTest, LianshenAsksPricesButNoGoldAndSendsOnceTheStonesAreThere) {
    itemRow(10060, {{"type", Value(100)}, {"lev", Value(60)}});
    fillBag(Bag_Code::BACKPACK, {stack(501, 35042, 1)});
    fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10060)});
    show(9, Tab::QUALITY);
    EXPECT_EQ(count(1), "80000");
    EXPECT_EQ(count(2), "1/3");
    EXPECT_EQ(sent(10560).size(), 1u);
    EXPECT_TRUE(sent(10532).empty());
    make();
    EXPECT_EQ(newestTips(), "物品35042");
    EXPECT_TRUE(sent(10541).empty());

    fillBag(Bag_Code::BACKPACK, {stack(501, 35042, 3)});
    show(9, Tab::QUALITY);
    make();
    ASSERT_EQ(sent(10541).size(), 1u);
    EXPECT_EQ(sent(10541)[0]["bag_code"].toInt(), Bag_Code::ROLE_EQUIP);
    EXPECT_EQ(sent(10541)[0]["eqm_item_id"].toInt(), 9);
    EXPECT_EQ(sent(10541)[0]["state"].toInt(), 0);
}

}  // namespace
