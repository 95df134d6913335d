#include <gtest/gtest.h>

#include <string>

#include "common/common_background.h"
#include "common/goods_item.h"
#include "common/tab_select_bar.h"
#include "engine/core/director.h"
#include "engine/drawing/sprite.h"
#include "game/backpack/source_calculate.h"
#include "game/equip/equip_events.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/equipforge_events.h"
#include "game/equipforge/forge_window_fixture.h"
#include "game/equipforge/view/equipforge_cost_view.h"
#include "game/equipforge/view/equipforge_panel.h"
#include "game/equipforge/view/equipforge_view.h"
#include "game/equipforge/view/left_side/equipforge_list_view.h"
#include "services/global_event.h"

namespace {

using engine::Value;
using forge_window_testing::ForgeWindowTest;

class ForgeWindow : public ForgeWindowTest {
  protected:
    static bool tabDot(const std::string& key) {
        const auto btn = window()->tabBar->getBtnByName(Value(key));
        return btn && btn->getCircleIcon() && btn->getCircleIcon()->isVisible();
    }
    // The item-source router's way to the shop: it closes the open frames before it goes.
    void goToTheShop() {
        table("SourceData", R"({"52": {"name": "商店", "source": "npc_shop", "args": []}})");
        recordLinks({"ShopCtrl.openView"});
        game::SourceCalculate::clickLinkToFunc(Value(52));
    }
    static std::string subTab() {
        const auto& bar = page()->tabBar;
        const auto index = bar->getSelectIndex();
        return index ? bar->getBtnByIndex(*index)->getName().toText() : "<none>";
    }
};

TEST_F(ForgeWindow, TabsFollowTheRoleLevelAndAMissingTabShowsTheFirst) {
    // Below every open level: no tab and no page.
    role(10, 100000);
    open("intensify");
    EXPECT_EQ(tabs(), "");
    EXPECT_EQ(page(), nullptr);
    window()->close();

    role(30, 100000);
    const auto weapon = wearAt(kWeapon, 1);
    // Star-up opens at 55: a level-30 role gets the first tab instead.
    const auto w = open("shengxing", Value(weapon->id));
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_EQ(tabs(), "[lev_up]|intensify");
    EXPECT_EQ(page()->type, "lev_up");

    open("intensify");
    EXPECT_EQ(tabs(), "lev_up|[intensify]");
    // A level reached while the window is open rebuilds the column and goes back to tab 1.
    setLevel(56);
    EXPECT_EQ(tabs(), "[lev_up]|intensify|xiangqian|tipin|shengxing");
    EXPECT_EQ(page()->type, "lev_up");
}

TEST_F(ForgeWindow, RecastOpensTheLevelUpTabOnItsSubTabWithTheItem) {
    wearAt(kHelmet, 3);
    const auto weapon = wearAt(kWeapon, 1);
    open("xilian", Value(weapon->id));
    EXPECT_EQ(tabs(), "[lev_up]|intensify|xiangqian|tipin|shengxing");
    EXPECT_EQ(page()->type, "xilian");
    EXPECT_EQ(subTab(), "xilian");
    EXPECT_EQ(selectedId(), Value(weapon->id));
}

TEST_F(ForgeWindow, AskingForTheShownTabAgainSelectsTheNewItem) {
    const auto helmet = wearAt(kHelmet, 3);
    const auto weapon = wearAt(kWeapon, 1);
    open("intensify", Value(weapon->id));
    EXPECT_EQ(selectedId(), Value(weapon->id));
    open("intensify", Value(helmet->id));
    EXPECT_EQ(tabs(), "lev_up|[intensify]|xiangqian|tipin|shengxing");
    EXPECT_EQ(selectedId(), Value(helmet->id));
    // The top first, then the strip: both show the new selection.
    EXPECT_EQ(page()->equip_cost->equip_vo, helmet);
    EXPECT_EQ(page()->equip_cost->type, "intensify");
}

TEST_F(ForgeWindow, TabRedDotsShowOnlyForAResultThatIsExactlyTrue) {
    const auto weapon = wearAt(kWeapon, 1);
    // The server sends the worn bag again: every tab is scanned anew.
    const std::string wornBag = R"([{"send": 10502, "fields": {"bag_code": 2, "items": [{"id": )" +
                                std::to_string(weapon->id) + R"(, "bid": 51000, "pos": 1}]}}])";
    open("lev_up");
    EXPECT_FALSE(tabDot("intensify")) << "no stone to strengthen with";
    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [
               {"id": 901, "bid": 36001, "quantity": 50, "pos": 1}]}}])");
    play(wornBag);
    EXPECT_TRUE(tabDot("intensify"));

    // A scan says true or false; anything else shows no dot either.
    auto& bus = services::GlobalEvent::getInstance();
    for (const Value& result : {Value(1), Value("true"), Value()}) {
        bus.Fire(game::EquipEvents::CHECK_TABBAR_STATUS, {Value("intensify"), result});
        EXPECT_FALSE(tabDot("intensify")) << result.toText();
    }
    // A key without a tab changes nothing.
    bus.Fire(game::EquipEvents::CHECK_TABBAR_STATUS, {Value("tupo"), Value(true)});
    EXPECT_EQ(tabs(), "[lev_up]|intensify|xiangqian|tipin|shengxing");
    play(wornBag);
    EXPECT_TRUE(tabDot("intensify"));
    // The stones used up: the next scan finds nothing to strengthen.
    play(R"([{"send": 10503, "fields": {"code": 1, "del_ids_arr": [{"item_id": 901}]}}])");
    play(wornBag);
    EXPECT_FALSE(tabDot("intensify"));
}

TEST_F(ForgeWindow, BackStackReopensOnTheTabWithTheItem) {
    wearAt(kHelmet, 3);
    const auto weapon = wearAt(kWeapon, 1);
    auto& stack = common::CommonBackground::view_tag_list();
    stack.clear();
    open("intensify", Value(weapon->id));

    // Another window asks the open frames to step aside: a way to the shop is taken.
    goToTheShop();
    ASSERT_EQ(stack.size(), 1u);
    const common::BackStackEntry entry = stack.back();
    EXPECT_EQ(entry.tag_id, "equip");
    EXPECT_EQ(entry.cur_tab, Value("intensify"));
    EXPECT_EQ(entry.cur_equip_id, Value(weapon->id));
    EXPECT_TRUE(entry.custom_data["intensify"].isTable());
    EXPECT_FALSE(window()->isOpen());

    // The covering window closes: the forge comes back as it was.
    stack.clear();
    common::CommonBackground::reopenByTag(entry);
    ASSERT_TRUE(window()->isOpen());
    EXPECT_EQ(tabs(), "lev_up|[intensify]|xiangqian|tipin|shengxing");
    EXPECT_EQ(selectedId(), Value(weapon->id));
    EXPECT_EQ(game::EquipForgeCtrl::getInstance().getCostMatrialData(), entry.custom_data);
}

TEST_F(ForgeWindow, ARecastWindowComesBackOnTheLevelUpSubTab) {
    const auto weapon = wearAt(kWeapon, 1);
    auto& stack = common::CommonBackground::view_tag_list();
    stack.clear();
    open("xilian", Value(weapon->id));
    goToTheShop();
    ASSERT_EQ(stack.size(), 1u);
    const common::BackStackEntry entry = stack.back();
    stack.clear();
    EXPECT_EQ(entry.cur_tab, Value("lev_up"));
    common::CommonBackground::reopenByTag(entry);
    EXPECT_EQ(page()->type, "lev_up");
    EXPECT_EQ(subTab(), "lev_up");
    EXPECT_EQ(selectedId(), Value(weapon->id));
}

TEST_F(ForgeWindow, KeptMaterialsRecordOnlyTheOperationsOwnCells) {
    const auto weapon = wearAt(kWeapon, 1);
    // The inlay page hides the strip: nothing is kept.
    open("xiangqian", Value(weapon->id));
    EXPECT_EQ(window()->getCustomData().count(), 0u);
    // Star-up keeps no cell: an empty map under its key.
    open("shengxing", Value(weapon->id));
    const Value star = window()->getCustomData();
    EXPECT_TRUE(star["shengxing"].isTable());
    EXPECT_EQ(star["shengxing"].count(), 0u);
}

TEST_F(ForgeWindow, ChosenLuckyStonesGoOnTheBackStackWithTheirCount) {
    const auto weapon = wearAt(kWeapon, 1, 3);  // the next level takes a lucky stone
    stock(36031, 5);
    // Kept from an earlier visit: three lucky stones in the third cell.
    Value cell = Value::table();
    cell.set("num", Value(3));
    cell.set("bid", Value(36031));
    Value cells = Value::table();
    cells.set("goods_item_3", cell);
    Value byItem = Value::table();
    byItem.set(weapon->id, cells);
    Value kept = Value::table();
    kept.set("intensify", byItem);
    forge().setCostMatrialData(kept);

    open("intensify", Value(weapon->id));
    const Value record = window()->getCustomData();
    EXPECT_EQ(record["intensify"][weapon->id]["goods_item_3"]["num"], Value(3));
    EXPECT_EQ(record["intensify"][weapon->id]["goods_item_3"]["bid"], Value(36031));
    EXPECT_TRUE(record["intensify"][weapon->id]["goods_item_1"].isNil());
}

TEST_F(ForgeWindow, TheGuidePointsAtTheFirstShortMaterial) {
    const auto weapon = wearAt(kWeapon, 1, 3);
    recordLinks({"GuiderCtrl.analyseEquipUse"});
    // Not wanted: nothing is asked of the tab.
    answerLink("GuiderCtrl.checkEquipUse", Value::array({Value(false), Value("data")}));
    open("intensify", Value(weapon->id));
    EXPECT_TRUE(calls.empty());

    answerLink("GuiderCtrl.checkEquipUse", Value::array({Value(true), Value("data")}));
    window()->checkNewHelp("intensify");
    ASSERT_EQ(calls.size(), 1u);
    const auto less = page()->getGoodsLessItem();
    ASSERT_TRUE(less && less->node);
    EXPECT_EQ(calls[0], "GuiderCtrl.analyseEquipUse(intensify, data, less_matrial, , " +
                            std::to_string(less->bid) + ")");
    // The stone cell is the second: the first shows the coin.
    EXPECT_EQ(less->node, page()->equip_cost->goodsItem(2)->getRootWnd());
}

TEST_F(ForgeWindow, LateEventsAfterTheWindowClosedChangeNothing) {
    const auto weapon = wearAt(kWeapon, 1);
    open("tipin", Value(weapon->id));
    const std::string id = std::to_string(weapon->id);
    // The lianshen refresh waits one frame; the window closes meanwhile.
    play(R"([{"send": 10541, "fields": {"code": 1, "bag_code": 2, "eqm_item_id": )" + id +
         R"(, "grade": 1}}])");
    window()->close();
    engine::Director::getInstance().step(0.1);
    engine::Director::getInstance().step(0.1);
    // A strengthen answer, then the worn bag again: every tab and row is checked anew.
    play(R"([{"send": 17700, "fields": {"code": 1, "from_code": 2, "item_id": )" + id +
         R"(, "lev": 1}},
             {"send": 10502, "fields": {"bag_code": 2, "items": [{"id": )" +
         id + R"(, "bid": )" + std::to_string(kWeapon) + R"(, "pos": 1}]}}])");
    EXPECT_FALSE(window()->isOpen());
    EXPECT_EQ(window()->getPage(), nullptr);
    // It opens again whole.
    open("intensify", Value(weapon->id));
    EXPECT_EQ(selectedId(), Value(weapon->id));
}

}  // namespace
