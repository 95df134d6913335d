#include <gtest/gtest.h>

#include <string>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_select_bar.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/equip/equip_events.h"
#include "game/equipforge/forge_window_fixture.h"
#include "game/equipforge/view/breach/equip_breach_top.h"
#include "game/equipforge/view/equipforge_cost_view.h"
#include "game/equipforge/view/equipforge_off_view.h"
#include "game/equipforge/view/equipforge_panel.h"
#include "game/equipforge/view/equipforge_view.h"
#include "game/equipforge/view/left_side/equipforge_list_item.h"
#include "game/equipforge/view/left_side/equipforge_list_view.h"
#include "game/equipforge/view/star/equip_forge_star_top.h"
#include "game/equipforge/view/strength/equip_strength_top.h"
#include "services/global_event.h"
#include "support/screen_width.h"

namespace {

using engine::Value;
using forge_testing::Ext;
using forge_window_testing::ForgeWindowTest;
using game::EquipForgeView;

class ForgePage : public ForgeWindowTest {};

// Lines of the strengthen rules text: each line ends its number's sentence.
int ruleLines(const std::string& text) {
    int n = 0;
    for (const char* mark : {"1、", "2、", "3、"})
        if (text.find(mark) != std::string::npos) ++n;
    return n;
}

TEST_F(ForgePage, StrengthenHintAndRulesFollowLevelAndBreach) {
    const struct {
        int64_t lev;
        int64_t breach;
        bool hint;
        int lines;
    } cases[] = {{9, 0, false, 1},  {10, 0, true, 2}, {11, 0, true, 2}, {12, 0, true, 3},
                 {11, 1, false, 1}, {13, 1, true, 3}, {15, 2, false, 1}};
    const auto weapon = wearAt(kWeapon, 1);
    open("intensify", Value(weapon->id));
    for (const auto& c : cases) {
        auto item = vo(kWeapon, {{Ext::equip_breach_lev, c.breach}}, c.lev);
        EXPECT_EQ(EquipForgeView::isShowStrengthEffect(*item), std::make_pair(c.hint, c.lev));
        page()->curSelectVo = item;
        EXPECT_EQ(ruleLines(page()->getTipsText()), c.lines) << c.lev << "/" << c.breach;
    }
}

TEST_F(ForgePage, AWornItemFillsItsTopAndThenTheStrip) {
    const auto weapon = wearAt(kWeapon, 1, 11);
    open("intensify", Value(weapon->id));
    ASSERT_TRUE(page()->strength_top);
    EXPECT_EQ(page()->type, "intensify");
    EXPECT_EQ(page()->equip_cost->type, "intensify");
    EXPECT_EQ(page()->equip_cost->equip_vo, weapon);
    EXPECT_TRUE(page()->equip_cost->isVisible());
    EXPECT_TRUE(page()->tips_effect);  // strengthen level 11 without a breach

    // Another operation takes the hint away and keeps the same strip.
    const auto strip = page()->equip_cost;
    open("shengxing", Value(weapon->id));
    EXPECT_FALSE(page()->tips_effect);
    EXPECT_EQ(page()->equip_cost, strip);
    EXPECT_EQ(strip->type, "shengxing");
}

TEST_F(ForgePage, ABreachDueItemShowsTheBreachTopOnTheStrengthenTab) {
    item(51400, R"({"name": "破军", "type": 100, "lev": 80})");
    const auto weapon = wearAt(51400, 1, 12);
    open("intensify", Value(weapon->id));
    EXPECT_EQ(page()->type, "tupo");
    EXPECT_TRUE(page()->breach_top);
    EXPECT_EQ(page()->equip_cost->type, "tupo");
    EXPECT_EQ(ruleLines(page()->getTipsText()), 3);
}

TEST_F(ForgePage, AnEmptySlotWithAFittingBagItemIsPutOnWithoutAView) {
    auto fitting = vo(kHelmet);
    fitting->id = 5151;
    answerLink("RoleCalculate.checkBackPackEquip", common::GoodsVo::wrap(fitting));
    recordLinks({"RoleCalculate.getEquipByShop"});
    open("intensify");
    // Every row fits; row 1 is selected and its fitting item goes on at once.
    drain();
    const auto put = sent(10511);
    ASSERT_EQ(put.size(), 1u);
    EXPECT_EQ(put[0]["bag_item_id"].toInt(), 5151);
    EXPECT_FALSE(page()->takeOff_view && page()->takeOff_view->isVisible());
    EXPECT_FALSE(page()->equip_cost && page()->equip_cost->isVisible());
    EXPECT_TRUE(calls.empty());
}

TEST_F(ForgePage, ChoosingTheRecastSubTabClearsItsRedDot) {
    const auto weapon = wearAt(kWeapon, 1);
    open("lev_up", Value(weapon->id));
    const auto dot = [] {
        const auto btn = page()->tabBar->getBtnByName(Value("xilian"));
        return btn->getCircleIcon() && btn->getCircleIcon()->isVisible();
    };
    // The weapon rises a level to one that can be recast: the recast tab lights.
    play(R"([{"send": 17703, "fields": {"code": 1, "bag_code": 2, "eqm_item_id": )" +
         std::to_string(weapon->id) + R"(, "eqm_item_id_new": 7001, "eqm_item_bid_new": )" +
         std::to_string(kWeapon) + "}}]");
    EXPECT_TRUE(dot());
    page()->tabBar->setSelectByIndex(2);
    EXPECT_EQ(page()->type, "xilian");
    EXPECT_FALSE(dot());
}

TEST_F(ForgePage, InlayHidesTheStripAndShowsTheJewelCount) {
    const auto weapon = wearAt(kWeapon, 1);
    answerLink("EquipJewelTips.countEquipJewelData", Value::array({Value(1), Value(6)}));
    open("intensify", Value(weapon->id));
    open("xiangqian", Value(weapon->id));
    EXPECT_FALSE(page()->equip_cost->isVisible());
    ASSERT_TRUE(page()->inlay_list);
    EXPECT_TRUE(page()->stone_lev->isVisible());
    EXPECT_EQ(page()->stone_lev->getString(), ".6");
    EXPECT_EQ(page()->stone_lev->getColor(), (engine::Color3B{255, 255, 255}));
}

// The inlay tab's right-hand area: the socket row's panel above the jewel bag's.
TEST_F(ForgePage, TheInlayTabStacksTheSocketPanelOverTheBagPanel) {
    const auto weapon = wearAt(kWeapon, 1);
    open("xiangqian", Value(weapon->id));
    ASSERT_TRUE(page()->inlay_list);
    const auto sockets = page()->getRootWnd()->getChildByName("inlay_panel");
    const auto bag = page()->getRootWnd()->getChildByName("pack_panel");
    ASSERT_TRUE(sockets && bag);
    EXPECT_EQ(sockets->getContentSize(), (engine::Size{722, 260}));
    EXPECT_EQ(bag->getContentSize(), (engine::Size{722, 302}));
    EXPECT_DOUBLE_EQ(bag->getPositionY(), 0);
    EXPECT_DOUBLE_EQ(sockets->getPositionY() + 260, page()->getRootWnd()->getContentSize().height)
        << "the sockets at the top of the area";
    EXPECT_GE(sockets->getPositionY(), 302) << "above the bag";
}

// An empty slot with nothing to put on shows the shop's offer: the item cell stands centred on
// its backdrop between its name and its power, and the coin cell centred over "铜钱".
TEST_F(ForgePage, TheEmptySlotOfferCentresItsCellsUnderTheirLabels) {
    Value offer = Value::table();
    offer.set("bid", Value(kWeapon));
    offer.set("lev", Value(40));
    Value entry = Value::table();
    entry.set("price", Value(5000));
    answerLink("RoleCalculate.getEquipByShop", Value::array({offer, entry}));
    open("intensify");
    drain();
    const auto& view = page()->takeOff_view;
    ASSERT_TRUE(view && view->isVisible());
    const auto centre = [](const engine::NodePtr& node) {
        const auto box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
    };
    const auto world = [](const engine::NodePtr& node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    };
    const auto cell = centre(view->equip_cell->getRootWnd());
    EXPECT_NEAR(cell.x, world(view->equip_name).x, 0.5) << "the name stands over the cell";
    EXPECT_GT(world(view->equip_name).y, cell.y + 37) << "above the cell";
    EXPECT_LT(world(view->power_label).y, cell.y - 37) << "the power below it";
    const auto coin = centre(view->assets_item->getRoot());
    const auto coinLabel = view->getRootWnd()->getChildByName("coin_label");
    ASSERT_TRUE(coinLabel);
    EXPECT_NEAR(coin.x, world(coinLabel).x, 0.5) << "\"铜钱\" under the coin cell";
    EXPECT_LT(world(coinLabel).y, coin.y - 37);
}

// The shipped star grids: a worn level-80 item on the star-up tab shows its level's 12 grooves,
// and after its first star the strip still offers the next one rather than the level's limit.
TEST_F(ForgePage, TheShippedStarGridsGiveAnItemItsLevelsGrooves) {
    item(51800, R"({"name": "星铁剑", "type": 100, "lev": 80})");
    const auto weapon = wearAt(51800, 1, 0, {{Ext::equip_star_num, 1}});
    open("shengxing", Value(weapon->id));
    ASSERT_TRUE(page()->equip_star_top);
    int grooves = 0;
    for (const auto& slot : page()->equip_star_top->star_list)
        if (slot.groove && slot.groove->isVisible()) ++grooves;
    EXPECT_EQ(grooves, 12);
    const Value cost = page()->equip_cost->star_matrials;
    ASSERT_EQ(cost.size(), 2);
    EXPECT_EQ(cost[2]["num"].toInt(), 2) << "the second grid's stones";
}

// The shipped breach stages say what a breach gives: the breach top of a breach-due item shows
// the next stage's new cap, bonus and floor.
TEST_F(ForgePage, TheBreachTopShowsWhatTheShippedStageGives) {
    item(51400, R"({"name": "破军", "type": 100, "lev": 80})");
    const auto weapon = wearAt(51400, 1, 12, {{Ext::power, 1}});
    open("intensify", Value(weapon->id));
    ASSERT_TRUE(page()->breach_top);
    const std::string text = page()->breach_top->skillLabel->getString();
    for (const char* part : {"+15", "5%", "+10"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in \"" << text << "\"";
}

// The window stands in the middle of the screen on every width: its frame, its tab column and
// its close button on the screen, and a finger on the close button closes it.
TEST_F(ForgePage, OnEveryWidthTheWindowStandsOnTheScreenAndItsCloseCloses) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        const testing_support::ScreenWidth screen(width);
        const auto w = open("intensify");
        ASSERT_TRUE(w && w->isOpen());
        step(1);
        const engine::Rect frame = testing_support::screenBox(*w->getRootPanel());
        EXPECT_TRUE(testing_support::inside(frame, testing_support::visibleArea()))
            << ::testing::PrintToString(frame);
        ASSERT_TRUE(w->getCloseBtn());
        ASSERT_TRUE(testing_support::fingerOnScreen(*w->getCloseBtn()->getButton()));
        step(1);
        EXPECT_FALSE(w->isOpen());
    }
}

}  // namespace
