/*
 * Drives the equipment window as a player and the server would, with finger taps, dragged lists
 * and pushed messages, and checks which views it shows and which requests it sends. The fixture
 * puts on one sword and takes the window from the controller without opening it; opening a tab by
 * name does that. From there a tap on a list position decides whether the shared page shows the
 * item's detail, its cost strip or the shop's offer. The last tests measure screen rectangles, so
 * they step frames after the window opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_select_bar.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "game/backpack/back_pack_const.h"
#include "game/battle/screen_fixture.h"
#include "game/equip/attr_view_fixture.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_events.h"
#include "game/equip/ui/equip_attr_view.h"
#include "game/equip/ui/equip_cost_view.h"
#include "game/equip/ui/equip_lev_view.h"
#include "game/equip/ui/equip_off_view.h"
#include "game/equip/ui/equip_panel.h"
#include "game/equip/ui/left_side/equip_list_item.h"
#include "game/equip/ui/left_side/equip_list_view.h"
#include "game/equip/ui/lev/equip_lev_top.h"
#include "game/equip/ui/xilian/equip_star_top.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/global_event.h"
#include "support/finger.h"
#include "support/screen_box.h"
#include "support/screen_width.h"

namespace {

using common::GoodsVo;
using engine::Value;
using game::EquipPanel;
namespace Tab = game::EQUIP_OPEN_TYPE;
namespace Bag = game::BackPackConst::Bag_Code;
using testing_support::screenBox;

// The sword is worn before the window is taken, so a page opened by a test finds it in its list.
// `asked_pos` keeps the position the shop was last asked for, 0 until then.
class EquipPanelTest : public equip_testing::EquipViewTest {
  protected:
    void SetUp() override {
        EquipViewTest::SetUp();
        bag(Bag::ROLE_EQUIP, R"([{"id": 11, "bid": 30101, "pos": 4, "object": 1,
                                   "intensify_lev": 25}])");
        panel = game::EquipCtrl::getInstance().getMainPanel();
    }
    std::vector<std::string> tabNames() const {
        std::vector<std::string> out;
        for (const auto& b : panel->tabBar->getBtnTabel())
            out.push_back(b->getName().toText());
        return out;
    }
    std::string selectedTab() const { return panel->getCurTabbarName().toText(); }
    // The role's level as the server pushes it.
    void level(int64_t lev) {
        // Pushed as a message, so the window learns of the new level the way it does in play; the
        // fixture's role() goes through makeRole instead.
        play(R"([{"send": 10302, "fields": {"lev": )" + std::to_string(lev) + "}}]");
    }
    // A finger on the page's own cell of a display position, the list dragged to show it.
    void tapSlot(int64_t pos) {
        // The fatal checks of gtest return from this helper alone, so it has to stay void, and the
        // calling test goes on after a failure here.
        const auto& list = panel->equipPage()->equip_list;
        ASSERT_TRUE(list);
        for (int i = 1; i <= list->cellCount(); ++i) {
            const game::EquipListItem* cell = list->getItem(i);
            if (!cell || cell->getPos() != pos) continue;
            const auto& root = cell->getRootWnd();
            // The cell's holder is the list's inner container, inside its scroll view.
            engine::Node* holder = root->getParent();
            auto* scroll =
                holder ? dynamic_cast<engine::ScrollView*>(holder->getParent()) : nullptr;
            ASSERT_TRUE(scroll);
            // The boxes are measured afresh on each call because dragging moves the cell. Its top
            // and bottom must both lie inside the view, since the tap goes to a screen point and a
            // cell scrolled out is not under it.
            const auto shows = [&] {
                const engine::Rect box = screenBox(*root);
                const engine::Rect view = screenBox(*scroll);
                return box.origin.y >= view.origin.y &&
                       box.origin.y + box.size.height <= view.origin.y + view.size.height;
            };
            if (!shows()) testing_support::dragCellsUntil(*scroll, {0, 40}, shows);
            if (!shows()) testing_support::dragCellsUntil(*scroll, {0, -40}, shows);
            ASSERT_TRUE(shows()) << "position " << pos << " out of the list's view";
            engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*root));
            return;
        }
        FAIL() << "no cell for position " << pos;
    }
    // The shop's offer for an empty position, as the role's rules give it; the link lives to
    // the end of the test, past the screen checks, so it holds what it answers.
    void offerFromShop(int64_t bid, int64_t price) {
        // Two answers come back in one array, the offered item first and its shop entry with the
        // price second.
        Value offer = Value::table();
        offer.set("bid", bid);
        offer.set("lev", 50);
        Value entry = Value::table();
        entry.set("price", price);
        base::FeatureLinks::fill("RoleCalculate.getEquipByShop",
                                 [this, offer, entry](const std::vector<Value>& a) {
                                     asked_pos = a.at(0).toInt();
                                     return Value::array({offer, entry});
                                 });
    }
    std::shared_ptr<EquipPanel> panel;
    int64_t asked_pos = 0;
};

TEST_F(EquipPanelTest, TabsFollowTheRoleLevelAndAClosedTabShowsTheFirst) {
    // At 45 the quality tab is still closed, so asking for it falls back to strengthen, the first
    // of four tabs.
    level(45);
    panel->openTabByName(Tab::QUALITY);
    EXPECT_EQ(tabNames(), (std::vector<std::string>{Tab::STRENGTHEN, Tab::UPDATE_LEV, Tab::XI_LIAN,
                                                    Tab::INLAY}));
    ASSERT_TRUE(panel->equipPage());
    EXPECT_EQ(panel->equipPage()->type, Tab::STRENGTHEN);
    EXPECT_TRUE(panel->equipPage()->isVisible());

    // The role reaching 50 rebuilds the bar with lianshen, back on the first tab.
    panel->openTabByName(Tab::XI_LIAN);
    EXPECT_EQ(selectedTab(), Tab::XI_LIAN);
    // The wash tab was selected just before, so ending on strengthen shows that the rebuild resets
    // the selection.
    level(50);
    EXPECT_EQ(tabNames().size(), 5u);
    EXPECT_EQ(selectedTab(), Tab::STRENGTHEN);
    EXPECT_EQ(panel->equipPage()->type, Tab::STRENGTHEN);
}

TEST_F(EquipPanelTest, StrengthenFamilySharesOnePageUntilTheWindowCloses) {
    panel->openTabByName(Tab::STRENGTHEN);
    // Strengthen and wash differ in the page's `type`, not in the page object, so state kept on
    // the page outlives a switch between them.
    const auto page = panel->equipPage();
    panel->openTabByName(Tab::XI_LIAN);
    EXPECT_EQ(panel->equipPage(), page);
    EXPECT_EQ(page->type, Tab::XI_LIAN);
    panel->openTabByName(Tab::STRENGTHEN);
    EXPECT_EQ(panel->equipPage(), page);
    EXPECT_EQ(page->type, Tab::STRENGTHEN);

    panel->close();
    // Closing gets a tenth of a second before the page is checked as gone; opening again must then
    // build another one.
    step(0.1);
    EXPECT_EQ(panel->equipPage(), nullptr);
    panel->openTabByName(Tab::STRENGTHEN);
    EXPECT_NE(panel->equipPage(), page);
}

TEST_F(EquipPanelTest, SelectionsRouteToTheirTops) {
    panel->openTabByName(Tab::STRENGTHEN);
    const auto page = panel->equipPage();
    const auto item = held(Bag::ROLE_EQUIP, kSwordId);

    // The same sword is tapped on three tabs: strengthen pairs the attribute view with the cost
    // strip, wash swaps in the star view and keeps the strip under a new type, and inlay shows its
    // own two panels and hides the star view and the strip.
    tapSlot(5);
    ASSERT_TRUE(page->equip_attr);
    EXPECT_TRUE(page->equip_attr->root_wnd->isVisible());
    EXPECT_EQ(page->equip_attr->vo, item);
    EXPECT_TRUE(page->equip_cost->getRootWnd()->isVisible());
    EXPECT_EQ(page->equip_cost->type, Tab::STRENGTHEN);

    panel->openTabByName(Tab::XI_LIAN);
    tapSlot(5);
    ASSERT_TRUE(page->star_attr);
    EXPECT_TRUE(page->star_attr->root_wnd->isVisible());
    EXPECT_FALSE(page->equip_attr->root_wnd->isVisible());
    EXPECT_EQ(page->equip_cost->type, Tab::XI_LIAN);

    panel->openTabByName(Tab::INLAY);
    tapSlot(5);
    EXPECT_TRUE(page->inlay_panel->isVisible());
    EXPECT_TRUE(page->pack_panel->isVisible());
    EXPECT_FALSE(page->star_attr->root_wnd->isVisible());
    EXPECT_FALSE(page->equip_cost->getRootWnd()->isVisible());
}

// The worn sword's server slot 4 stands in display position 5 (EqmPos); position 3 is empty.
TEST_F(EquipPanelTest, AnEmptySlotShowsTheShopOffer) {
    offerFromShop(kSword, 800);
    panel->openTabByName(Tab::STRENGTHEN);
    const auto page = panel->equipPage();
    // Selecting the sword first builds and shows the detail and the strip, so the later checks see
    // them being hidden rather than never made.
    tapSlot(5);
    tapSlot(3);
    EXPECT_EQ(asked_pos, 3);
    ASSERT_TRUE(page->takeOff_view);
    EXPECT_TRUE(page->takeOff_view->root_wnd->isVisible());
    EXPECT_EQ(page->takeOff_view->btn_state, "on_buy");
    EXPECT_EQ(common::itemBidOf(page->takeOff_view->equip_cell->getGoodsVo()), kSword);
    EXPECT_FALSE(page->equip_attr->root_wnd->isVisible());
    EXPECT_FALSE(page->equip_cost->getRootWnd()->isVisible());
    // A selected item hides the detail again.
    tapSlot(5);
    EXPECT_FALSE(page->takeOff_view->root_wnd->isVisible());
    // A position the role's rules find a fitting bag item for puts it on at once, without the
    // detail.
    auto fitting = sword();
    // This id is what the request below must carry as bag_item_id; eqm_item_id is 0 there because
    // nothing is worn at position 3.
    fitting->id = 41;
    const Value candidate = GoodsVo::wrap(fitting);
    base::FeatureLinks::fill("RoleCalculate.checkBackPackEquip",
                             [candidate](const std::vector<Value>& a) {
                                 return a.at(0).toInt() == 3 ? candidate : Value();
                             });
    panel->openTabByName(Tab::STRENGTHEN);
    tapSlot(3);
    play(R"([{"expect": 10511, "fields": {"bag_item_id": 41, "eqm_item_id": 0, "hero_bid": 0}}])");
    EXPECT_FALSE(page->takeOff_view->root_wnd->isVisible());
    EXPECT_FALSE(page->equip_cost->getRootWnd()->isVisible());
}

TEST_F(EquipPanelTest, AShopOfferNamingNoItemKeepsTheOfferShown) {
    panel->openTabByName(Tab::STRENGTHEN);
    const auto page = panel->equipPage();
    offerFromShop(kSword, 800);
    tapSlot(3);
    ASSERT_TRUE(page->takeOff_view);
    // The next empty position's offer names no item (bid 0): the sword and its price stay, and
    // no cell is drawn as an empty frame.
    offerFromShop(0, 500);
    // asked_pos moving to 2 proves the second offer was fetched, so the view keeps the first one
    // because of the bid 0 and not because the tap missed.
    tapSlot(2);
    EXPECT_EQ(asked_pos, 2);
    EXPECT_TRUE(page->takeOff_view->root_wnd->isVisible());
    EXPECT_EQ(common::itemBidOf(page->takeOff_view->equip_cell->getGoodsVo()), kSword);
    EXPECT_EQ(page->takeOff_view->mall_config["price"].toInt(), 800);
    EXPECT_EQ(page->takeOff_view->btn_state, "on_buy");
}

TEST_F(EquipPanelTest, HelpButtonFollowsThePageKind) {
    std::vector<std::string> opened;
    for (const char* link : {"EquipLevTips.setDataVo", "EquipJewelTips.setDataVo"}) {
        base::FeatureLinks::fill(link, [&opened, link](const std::vector<Value>&) {
            opened.push_back(link);
            return Value();
        });
    }
    auto press = [&] {
        // The button is looked up on each press, because the page may differ between tabs, and its
        // centre is turned from local to world coordinates for the tap.
        const auto* root = panel->equipPage()->tips_btn->getRoot();
        engine::EventDispatcher::getInstance().tap(root->convertToWorldSpace(
            {root->getContentSize().width / 2, root->getContentSize().height / 2}));
    };
    panel->openTabByName(Tab::QUALITY);
    press();
    EXPECT_TRUE(opened.empty());
    panel->openTabByName(Tab::UPDATE_LEV);
    press();
    panel->openTabByName(Tab::INLAY);
    press();
    EXPECT_EQ(opened,
              (std::vector<std::string>{"EquipLevTips.setDataVo", "EquipJewelTips.setDataVo"}));
    // The wash page asks for the suit levels once none are known.
    panel->openTabByName(Tab::XI_LIAN);
    press();
    play(R"([{"expect": 10558}])");
}

TEST_F(EquipPanelTest, GuideHooksAnswerOnlyWithTheEquipmentPage) {
    // Before a tab is opened there is no equipment page, and the hooks answer nil rather than a
    // table of empty entries.
    EXPECT_TRUE(panel->getComps().isNil());
    panel->openTabByName(Tab::STRENGTHEN);
    tapSlot(5);
    const Value comps = panel->getComps();
    EXPECT_FALSE(comps["make_btn"].isNil());
    EXPECT_FALSE(comps["close_btn"].isNil());
    EXPECT_FALSE(comps["is_satisfy"].truthy());               // two stones short
    EXPECT_EQ(panel->getSelectedEquipId(), Value(kSwordId));  // the back stack reads it
}

using testing_support::overlap;

TEST_F(EquipPanelTest, AFullLevelUpRowLeavesTheMakeButtonClear) {
    // Four materials, all short: coin and four cells, each with its caption and price.
    level(60);
    // Rows are keyed by item type and then by the level of the next item: the sword is of type 104
    // and level 50, its next item 30111 is level 60, so row "60" prices this step. The third list
    // holds pairs of its own, to be chosen from by career.
    table("EqmLevUp", R"({"104": {"60": {"coin": 900, "item_list_1": [36003, 1],
        "item_list_2": [36006, 3], "item_list_3": [[36005, 4]], "item_list_4": [36007, 1]}}})");
    for (const int64_t bid : {36003, 36005, 36006, 36007})
        itemRow(bid, {{"name", Value("炼器灵石")}});
    itemRow(30111, {{"lev", Value(60)}, {"type", Value(104)}});
    itemRow(
        kSword,
        {{"lev", Value(50)}, {"type", Value(104)}, {"next_bid", battle_testing::json("[30111]")}});
    // The sword is sent again after its row changed, now strengthened to 30 in place of 25; the
    // level-up preview refuses a role item short of its strengthen limit.
    bag(Bag::ROLE_EQUIP, R"([{"id": 11, "bid": 30101, "pos": 4, "object": 1,
                               "intensify_lev": 30}])");
    panel->openTabByName(Tab::UPDATE_LEV);
    step(0.2);
    const auto& strip = *panel->equipPage()->equip_cost;
    ASSERT_EQ(strip.type, Tab::UPDATE_LEV);
    // Prices come in by item id and not in the row's order: 36006 is the second material and 36005
    // the third, the other way round from this list.
    play(R"([{"send": 10560, "fields": {"args": [{"id": 36003, "type": 1, "num": 20},
              {"id": 36005, "type": 1, "num": 30}, {"id": 36006, "type": 1, "num": 40},
              {"id": 36007, "type": 1, "num": 50}]}}])");
    const engine::Rect button = screenBox(*strip.make_btn->getRoot());
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        // These must hold before overlap is measured: a hidden cell or an empty caption could
        // clear the button without showing anything about the layout.
        ASSERT_TRUE(strip.goods_items[k]->getRootWnd()->isVisible());
        ASSERT_TRUE(strip.price_labels[k]->isVisible());
        ASSERT_FALSE(strip.captions[k]->getString().empty());
        EXPECT_FALSE(overlap(screenBox(*strip.goods_items[k]->getRootWnd()), button));
        EXPECT_FALSE(overlap(screenBox(*strip.captions[k]), button));
        EXPECT_FALSE(overlap(screenBox(*strip.price_labels[k]), button));
    }
    // The button stays inside the strip.
    const engine::Rect area = screenBox(*strip.getRootWnd());
    EXPECT_LE(button.origin.x + button.size.width, area.origin.x + area.size.width);
}

TEST_F(EquipPanelTest, ThePreviewCardsDrawTheirLinesAroundTheirOwnCell) {
    image("resource/bg/bg_equip.png");
    panel->openTabByName(Tab::STRENGTHEN);
    step(0.2);
    const auto& top = panel->equipPage()->equip_attr;
    ASSERT_TRUE(top);
    // Screen y grows upwards, so a box's top is origin.y plus its height, and "above" means a
    // larger y. The comparisons allow half a point of slack for rounding.
    for (const auto& card : {top->cur_equip, top->next_equip}) {
        const engine::Rect box = screenBox(*card->getRootWnd());
        const engine::Rect cell = screenBox(*card->equip_cell->getRootWnd());
        const engine::Rect power = screenBox(*card->power_label);
        ASSERT_TRUE(card->strength_label);
        const engine::Rect strength = screenBox(*card->strength_label);
        // The strengthen line stands above the card's top edge, the power line under the cell
        // inside the card, and the attribute rows under the power line.
        EXPECT_GE(strength.origin.y, box.origin.y + box.size.height - 0.5);
        EXPECT_LE(power.origin.y + power.size.height, cell.origin.y + 0.5);
        EXPECT_GE(power.origin.y, box.origin.y - 0.5);
        EXPECT_GE(power.origin.x, box.origin.x - 0.5);
        EXPECT_LE(power.origin.x + power.size.width, box.origin.x + box.size.width + 0.5);
        for (const auto& [key, row] : card->attr_labels)
            EXPECT_LE(screenBox(*row).origin.y + screenBox(*row).size.height, power.origin.y + 0.5)
                << key;
    }
}

// The window stands in the middle of the screen on every width: its frame on the screen, and a
// finger on the close button closes it.
TEST_F(EquipPanelTest, OnEveryWidthTheWindowStandsOnTheScreenAndItsCloseCloses) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // `screen` is kept by name so that it lives through the whole pass; an unnamed object
        // would be destroyed at the end of this line.
        const testing_support::ScreenWidth screen(width);
        panel->openTabByName(Tab::STRENGTHEN);
        ASSERT_TRUE(panel->isOpen());
        step(1);
        const engine::Rect frame = testing_support::screenBox(*panel->getRootPanel());
        EXPECT_TRUE(testing_support::inside(frame, testing_support::visibleArea()))
            << ::testing::PrintToString(frame);
        ASSERT_TRUE(panel->getCloseBtn());
        // The call presses as well as checks, as no other step in the pass closes the window.
        // Closing it also makes the next width start with a fresh opening.
        ASSERT_TRUE(testing_support::fingerOnScreen(*panel->getCloseBtn()->getButton()));
        step(1);
        EXPECT_FALSE(panel->isOpen());
    }
}

}  // namespace
