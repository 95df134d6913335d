// The fate stone bag's pages as the player turns them: page buttons and swipes on the stones
// page, swipes in the resolving window, and each bag's filter menu kept to itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/common_options.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/button.h"
#include "engine/widgets/page_view.h"
#include "fate_stone_fixture.h"
#include "game/fatestone/pack/fate_stone_pack_view.h"
#include "game/fatestone/pack/fate_stone_tips.h"
#include "game/fatestone/resolve/fate_stone_resolve_panel.h"
#include "game/fatestone/view/fate_stone_equip_cell.h"
#include "game/fatestone/view/fate_stone_list_view.h"
#include "game/fatestone/view/fate_stone_main_panel.h"
#include "game/fatestone/view/fate_stone_main_view.h"
#include "support/screen_box.h"

namespace fatestone_testing {
namespace {

using engine::Value;
using game::FateStonePackView;
using testing_support::overlap;
using testing_support::screenBox;

class FateStonePagesTest : public FateStoneTest {
  protected:
    void SetUp() override {
        FateStoneTest::SetUp();
        replaceTable("StorageConstant", json(R"({"stone_bag_vol_max": {"val": 40},
                                                 "stone_bag_vol_def": {"val": 40}})"));
        recordLink("SweepMapCtrl.isFullSinew", Value(false));
        recordLink("NavCtrl.tishiHandler");
        login(110);
        // 25 stones, all alike: listed by bid, then as the bag holds them.
        std::string stones;
        for (int64_t id = 101; id <= 125; ++id)
            stones += (stones.empty() ? "" : ",") + stone(id, 7001);
        stoneBag(stones);
    }
    void TearDown() override {
        checkScreensLeftOpen();
        common::CommonOptions::getInstance().hide();
        FateStoneTest::TearDown();
    }
    void frames(double s) {
        for (double t = 0; t < s; t += 1.0 / 60)
            step(1.0 / 60);
    }
    FateStonePackView& stonesBag() {
        ctrl().openMainPanel();
        frames(0.6);
        game::FateStoneMainView* page = ctrl().getMainPanel().stonesPage();
        EXPECT_NE(page, nullptr);
        return *page->backPackView;
    }
    FateStonePackView& resolveBag() {
        ctrl().openResolvePanel();
        frames(0.6);
        return *ctrl().getResolvePanel()->backPackView;
    }
    static engine::Vec2 centreOf(const engine::Node& node) {
        const engine::Size s = node.getContentSize();
        return node.convertToWorldSpace({s.width / 2, s.height / 2});
    }
    static void tapButton(const std::shared_ptr<common::CustomButton>& btn) {
        engine::EventDispatcher::getInstance().tap(centreOf(*btn->getButton()));
    }
    // The stone in cell n, tapped as the player taps it; the stone of each tips it opened.
    void tapCell(FateStonePackView& bag, int64_t n) {
        const auto cell = bag.pack_grids->cellAt(n);
        ASSERT_NE(cell, nullptr);
        const auto before = bag.showEquipTips;
        engine::EventDispatcher::getInstance().tap(centreOf(*cell->getRootWnd()));
        if (bag.showEquipTips && bag.showEquipTips != before)
            tips.push_back(bag.showEquipTips->getStone()->id);
    }
    // A finger dragged across the grid, from the right to the left (or back), starting on a
    // stone.
    void swipe(FateStonePackView& bag, double dx) {
        const auto& pages = *bag.pack_grids->getPageView();
        const engine::Vec2 at = centreOf(pages);
        auto& touches = engine::EventDispatcher::getInstance();
        touches.touchBegan(9, at);
        for (int i = 1; i <= 6; ++i) {
            touches.touchMoved(9, {at.x + dx * i / 6, at.y});
            step(1.0 / 60);
        }
        touches.touchEnded(9, {at.x + dx, at.y});
        frames(0.6);
    }
    std::vector<int64_t> tips;
};

TEST_F(FateStonePagesTest, TheStonesPageTurnsByItsButtonsAndBySwipes) {
    FateStonePackView& bag = stonesBag();
    ASSERT_EQ(bag.pack_grids->pack_data.size(), 25u);
    const int64_t perPage = bag.pack_grids->one_page_num;
    ASSERT_EQ(perPage, 20);
    EXPECT_EQ(bag.pageLabel->getString(), "1/2");
    EXPECT_FALSE(bag.prevPageBtn->getButton()->isTouchEnabled());

    tapButton(bag.nextPageBtn);
    frames(0.6);
    EXPECT_EQ(bag.pack_grids->cur_page, 2);
    EXPECT_EQ(bag.pageLabel->getString(), "2/2");
    EXPECT_FALSE(bag.nextPageBtn->getButton()->isTouchEnabled());
    tapCell(bag, perPage + 1);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], bag.pack_grids->pack_data[perPage]->id) << "the 21st stone can be worn";

    // A swipe to the right turns back to page 1, one to the left on to page 2 again, whose last
    // stone is the 25th; a swipe that starts on a stone opens no tips.
    const auto shown = bag.showEquipTips;
    swipe(bag, 150);
    EXPECT_EQ(bag.pack_grids->cur_page, 1);
    swipe(bag, -150);
    EXPECT_EQ(bag.pack_grids->cur_page, 2);
    EXPECT_EQ(bag.showEquipTips, shown);
    tapCell(bag, 25);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[1], bag.pack_grids->pack_data[24]->id);

    tapButton(bag.prevPageBtn);
    frames(0.6);
    EXPECT_EQ(bag.pack_grids->cur_page, 1);
    EXPECT_EQ(bag.pageLabel->getString(), "1/2");
}

using Boxes = std::vector<std::pair<std::string, engine::Rect>>;

void addBox(Boxes& boxes, const std::string& name, const engine::Node* node) {
    ASSERT_NE(node, nullptr) << name;
    if (node->isVisible()) boxes.emplace_back(name, screenBox(*node));
}

// What the player sees of a bag: its filters or suit line, its suit tabs, grid and page bar.
Boxes bagBoxes(FateStonePackView& bag) {
    Boxes boxes;
    addBox(boxes, "star filter", bag.starComboxBtn->getRoot());
    addBox(boxes, "quality filter", bag.qualityComboxBtn->getRoot());
    addBox(boxes, "slot filter", bag.posComboxBtn->getRoot());
    if (bag.changeBtn) addBox(boxes, "reset", bag.changeBtn->getRoot());
    addBox(boxes, "suit line", bag.suitRichLabel.get());
    addBox(boxes, "suit tabs", bag.tabScroll.get());
    addBox(boxes, "grid", bag.pack_grids->getPageView().get());
    addBox(boxes, "page prev", bag.prevPageBtn->getRoot());
    addBox(boxes, "page next", bag.nextPageBtn->getRoot());
    addBox(boxes, "page number", bag.pageLabel.get());
    return boxes;
}

// The stones page besides its bag: the wearer column, the ring of slot cells, the wearer's
// name and the page's own buttons.
Boxes stonesPageBoxes(game::FateStoneMainView& page, FateStonePackView& bag) {
    Boxes boxes = bagBoxes(bag);
    addBox(boxes, "wearers", page.listView()->getRoot().get());
    for (int64_t slot = 1; slot <= 6; ++slot)
        addBox(boxes, "slot " + std::to_string(slot), page.cell(slot)->getRoot().get());
    for (const char* name :
         {"wearer_name", "summary_1", "summary_2", "takeoff_btn", "strength_btn", "resolve_btn"})
        addBox(boxes, name, page.getRoot()->getChildByName(name).get());
    return boxes;
}

void expectInsideAndApart(const engine::Rect& pageBox, const Boxes& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& [name, box] = boxes[i];
        EXPECT_GE(box.getMinX(), pageBox.getMinX()) << name;
        EXPECT_LE(box.getMaxX(), pageBox.getMaxX()) << name;
        EXPECT_GE(box.getMinY(), pageBox.getMinY()) << name;
        EXPECT_LE(box.getMaxY(), pageBox.getMaxY()) << name;
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(overlap(box, boxes[j].second)) << name << " meets " << boxes[j].first;
    }
}

// The worn list comes again as it was: a strengthened stone's looping glow runs on where it
// stands, and its cell is drawn as it was.
TEST_F(FateStonePagesTest, TheWornListAgainKeepsAStrengthenedStonesGlowRunning) {
    const std::string list = stone(11, 7001, 0, 1, 9, 3, 4);
    worn(list, "");
    stonesBag();
    const engine::NodePtr glow =
        ctrl().getMainPanel().stonesPage()->getRoot()->findDescendantByName("item_effect");
    ASSERT_TRUE(glow && glow->getParent());
    const engine::NodePtr cell = glow->getParent()->shared_from_this();
    frames(0.3);
    const std::string before = engine::dumpScreenTree(*cell);
    worn(list, "");
    frames(0.1);
    EXPECT_EQ(glow->getParent(), cell.get());
    EXPECT_EQ(engine::dumpScreenTree(*cell), before);
}

TEST_F(FateStonePagesTest, TheStonesPageBagStandsInsideThePageOverNothingElse) {
    // The role wears a whole suit and a stone of another: the ring shows them and the lines
    // under it the suit.
    worn(stone(11, 7001, 0, 1, 9, 3, 4) + "," + stone(12, 7002, 0, 2) + "," + stone(13, 7003, 0, 3),
         "");
    FateStonePackView& bag = stonesBag();
    game::FateStoneMainView& page = *ctrl().getMainPanel().stonesPage();
    const engine::Rect pageBox = screenBox(*page.getRoot());
    ASSERT_FALSE(page.summaryLines().empty());

    // A filter chosen: the three filters and the reset button show together.
    tapButton(bag.starComboxBtn);
    auto& menu = common::CommonOptions::getInstance();
    ASSERT_TRUE(menu.isShow());
    tapButton(menu.getBtnByName("≥3星"));
    frames(0.6);
    ASSERT_EQ(bag.curStarNum, 3);
    ASSERT_TRUE(bag.changeBtn->isVisible());
    ASSERT_TRUE(bag.posComboxBtn->isVisible());
    expectInsideAndApart(pageBox, stonesPageBoxes(page, bag));

    // The reset, then a suit tab: the suit line shows where the filters were.
    tapButton(bag.changeBtn);
    frames(0.6);
    ASSERT_EQ(bag.curStarNum, 0);
    const auto suit = bag.typeTabBar->getBtnByIndex(2);
    ASSERT_NE(suit, nullptr);
    engine::EventDispatcher::getInstance().tap(centreOf(*suit->getRoot()));
    frames(0.6);
    ASSERT_GT(bag.curGroupBid, 0);
    ASSERT_TRUE(bag.suitRichLabel->isVisible());
    ASSERT_FALSE(bag.posComboxBtn->isVisible());
    expectInsideAndApart(pageBox, stonesPageBoxes(page, bag));
}

TEST_F(FateStonePagesTest, TheResolvingBagIsSwipedAndItsLaterStonesChosen) {
    FateStonePackView& bag = resolveBag();
    EXPECT_FALSE(bag.nextPageBtn->isVisible()) << "no page buttons in this window";
    swipe(bag, -150);
    ASSERT_EQ(bag.pack_grids->cur_page, 2);
    tapCell(bag, 21);
    tapCell(bag, 25);
    const auto& chosen = bag.getSelectFateStoneList();
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_TRUE(chosen.count(bag.pack_grids->pack_data[20]->id));
    EXPECT_TRUE(chosen.count(bag.pack_grids->pack_data[24]->id));
}

TEST_F(FateStonePagesTest, TheResolvingBagStandsInsideItsWindowWithAFilterChosen) {
    FateStonePackView& bag = resolveBag();
    tapButton(bag.qualityComboxBtn);
    auto& menu = common::CommonOptions::getInstance();
    ASSERT_TRUE(menu.isShow());
    tapButton(menu.getBtnByName("≤" + config::ConfigColor::qualityName(4)));
    frames(0.6);
    ASSERT_EQ(bag.curQualityNum, 4);
    const auto content = ctrl().getResolvePanel()->getPanelContainer();
    ASSERT_NE(content, nullptr);
    expectInsideAndApart(screenBox(*content), bagBoxes(bag));
}

TEST_F(FateStonePagesTest, EachBagHearsOnlyItsOwnFilterMenu) {
    FateStonePackView& stones = stonesBag();
    FateStonePackView& resolve = resolveBag();
    tapButton(resolve.starComboxBtn);
    auto& menu = common::CommonOptions::getInstance();
    ASSERT_TRUE(menu.isShow());
    const auto entry = menu.getBtnByName("≤3星");
    ASSERT_NE(entry, nullptr);
    tapButton(entry);
    EXPECT_EQ(resolve.curStarNum, 3);
    EXPECT_EQ(stones.curStarNum, 0) << "the other bag keeps its filter";

    // Back on the stones page, its own menu sets its filter.
    ctrl().closeResolvePanel();
    frames(0.5);
    tapButton(stones.posComboxBtn);
    ASSERT_TRUE(menu.isShow());
    tapButton(menu.getBtnByName("槽位二"));
    EXPECT_EQ(stones.curPosition, 2);
}

}  // namespace
}  // namespace fatestone_testing
