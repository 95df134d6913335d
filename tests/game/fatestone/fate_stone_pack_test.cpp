/*
 * Tests the fate stone bag view against five known stones, from the first listing through filters,
 * suit tabs, cell creation and selection to a deletion sent by the server. SetUp installs the
 * tables, logs in and fills the bag; make() then opens a view in one of two modes, refining or
 * backpack. Listing is deferred to the next frame and cells are created over several frames, so
 * tests call wait() before they look at the result. Taps and swipes go through screen positions,
 * as a finger's would.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_select_bar.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "fate_stone_fixture.h"
#include "game/backpack/back_pack_const.h"
#include "game/fatestone/pack/fate_stone_pack_view.h"
#include "game/window_stand_in.h"
#include "services/view_manager.h"
#include "support/finger.h"
#include "support/screen_box.h"
#include "support/screen_width.h"

namespace {

using engine::Value;
using fatestone_testing::FateStoneTest;
using fatestone_testing::json;
using game::FateStonePackView;
namespace Bag_Code = game::BackPackConst::Bag_Code;
namespace Use_Code = game::BackPackConst::Use_Code;

class FateStonePackTest : public FateStoneTest {
  protected:
    void SetUp() override {
        FateStoneTest::SetUp();
        replaceTable("StorageConstant", json(R"({"stone_bag_vol_max": {"val": 40},
                                                 "stone_bag_vol_def": {"val": 30}})"));
        replaceTable("DestinyGroup", json(R"({
          "1001": {"group_id": 1001, "group_name": "伤害", "res": "suit1001", "activate_num": 2,
                   "effect_desc": "伤害+5%"},
          "1002": {"group_id": 1002, "group_name": "噬血", "res": "suit1002", "activate_num": 4,
                   "effect_desc": "吸血+3%"}})"));
        // Keyed by star, then quality, with item and amount pairs inside: star 5 and quality 6
        // yield 90, star 5 and quality 4 yield 30. Stone 5 has star 0 and so no row, which covers
        // the case of a stone without a yield.
        replaceTable("DestinyDecompose", json(R"({"5": {"4": [[44, 30]], "6": [[44, 90]]},
                                                  "3": {"6": [[44, 12]]}})"));
        login(110);
        // Id, bid, star, quality: sorted 2, 1, 4, 3 (star, quality, suit, slot).
        stoneBag(stone(1, 7001, 0, 0, 0, 5, 4) + "," + stone(2, 7002, 0, 0, 0, 5, 6) + "," +
                 stone(3, 7003, 0, 0, 0, 3, 6) + "," + stone(4, 7011, 0, 0, 0, 3, 6) + "," +
                 stone(5, 7002, 0, 0, 0, 0, 2));
    }
    // Open screens are checked while the view still stands. The view goes before the window that
    // holds its panel, and the base fixture comes last.
    void TearDown() override {
        checkScreensLeftOpen();
        if (view) view->DeleteMe();
        view.reset();
        if (window) window->removeFromParent();
        window.reset();
        FateStoneTest::TearDown();
    }
    // May be called again within a test once the former view is deleted; the window is kept and
    // reused. The default grid of 5 by 4 puts 20 cells on a page, so 30 open cells need two pages.
    void make(int64_t useCode, int64_t openCells = 30, int rows = 5, int cols = 4) {
        // In a window of the window layer, where the game opens the bag's windows: above the
        // main screen. Where the refining window holds its bag, its tab column left of the grid.
        if (!window) window = game_testing::standInWindow(services::ViewMgrTag::UI_TAG);
        auto panel = engine::Layout::create();
        panel->setContentSize({424, 490});
        panel->setPosition(516, 30);
        testing_support::windowPageHost(window)->addChild(panel);
        view = FateStonePackView::New(panel, true, {424, 490}, rows, cols, Bag_Code::FATESTONE_PACK,
                                      useCode, openCells);
        // Registered before setDataVo so that no sum reported from the first listing on is missed.
        view->addSelectCallBack([this](int64_t sum) { yields.push_back(sum); });
        view->setDataVo(true, Value(), useCode);
    }
    // Reads the list behind the grid, in sorted order, so it does not depend on which cells have
    // been created yet.
    std::vector<int64_t> shown() const {
        std::vector<int64_t> ids;
        for (const auto& vo : view->pack_grids->pack_data)
            ids.push_back(vo->id);
        return ids;
    }
    // Frame by frame, as the game runs.
    void wait(double s) {
        // One long step would count as a single frame, and cells need many. wait(0.05) runs at
        // least three frames, wait(0.5) about thirty.
        for (double t = 0; t < s; t += 1.0 / 60)
            step(1.0 / 60);
    }
    // Cells count from 1 across the pages. A failed ASSERT here leaves this helper but not the
    // calling test, which runs on.
    void tapCell(int64_t n) {
        const auto cell = view->pack_grids->cellAt(n);
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->getRootWnd(), nullptr);
        // A finger taps the middle of the cell.
        engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*cell->getRootWnd()));
    }

    std::shared_ptr<FateStonePackView> view;
    engine::LayoutPtr window;
    std::vector<int64_t> yields;
};

// Stone 2 leads stone 1 by quality, 6 against 4. Stones 4 and 3 tie on star, quality and suit, so
// slot 1 goes before slot 3, and stone 5 with star 0 ends the list. Key 0 of the counts is the
// total; suit 1001 has stones 1, 2 and 5, suit 1002 has 3 and 4.
TEST_F(FateStonePackTest, ListsOnTheNextFrameSortedWithCountsOnTheTabs) {
    make(Use_Code::IN_FATESTONE_REFINING);
    EXPECT_EQ(view->listings, 0);
    wait(0.05);
    EXPECT_EQ(view->listings, 1);
    EXPECT_EQ(shown(), (std::vector<int64_t>{2, 1, 4, 3, 5}));
    EXPECT_EQ(view->groupBakcPackNumList[0], 5);
    EXPECT_EQ(view->groupBakcPackNumList[1001], 3);
    EXPECT_EQ(view->groupBakcPackNumList[1002], 2);
    // "全部" with no filter: the filter buttons show, the suit line does not.
    EXPECT_TRUE(view->starComboxBtn->isVisible());
    EXPECT_FALSE(view->suitRichLabel->isVisible());
}

// The page arrows over the grid stand clear of the filter row above them and of the grid: what
// shows of each holds a whole fingertip.
TEST_F(FateStonePackTest, ThePageArrowsStandClearOfTheFiltersAndTheGrid) {
    make(Use_Code::IN_FATESTONE_REFINING);
    wait(0.05);
    const engine::Rect grid = testing_support::screenBox(*view->pack_grids->getRoot());
    for (const auto& arrow : {view->prevPageBtn, view->nextPageBtn}) {
        const engine::Rect box = testing_support::screenBox(*arrow->getButton());
        EXPECT_FALSE(testing_support::overlap(box, grid));
        for (const auto& filter : {view->starComboxBtn, view->qualityComboxBtn, view->posComboxBtn})
            EXPECT_FALSE(
                testing_support::overlap(box, testing_support::screenBox(*filter->getButton())));
    }
}

// When refining, the chosen star or quality is an upper bound; in the backpack it is a lower
// bound. With star 3, refining keeps stones 4, 3 and 5 and the backpack keeps 2, 1, 4 and 3. The
// slot filter matches exactly: slot 1 gives stones 1 and 4.
TEST_F(FateStonePackTest, StarAndQualityFiltersAreBoundsByMode) {
    struct Case {
        int64_t use;
        const char* type;
        int64_t target;
        std::vector<int64_t> ids;
    };
    const std::vector<Case> cases = {
        {Use_Code::IN_FATESTONE_REFINING, "star", 3, {4, 3, 5}},
        {Use_Code::IN_FATESTONE_BACKPACK, "star", 3, {2, 1, 4, 3}},
        {Use_Code::IN_FATESTONE_REFINING, "quality", 4, {1, 5}},
        {Use_Code::IN_FATESTONE_BACKPACK, "quality", 6, {2, 4, 3}},
        {Use_Code::IN_FATESTONE_BACKPACK, "pos", 1, {1, 4}},
    };
    // Each case gets a new view, so no filter carries over and the listing count starts again from
    // 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.use));
        make(c.use);
        wait(0.05);
        view->updateOptionBtnInfo("x", c.type, c.target);
        EXPECT_EQ(view->listings, 1) << "a choice lists on the next frame, not at once";
        wait(0.05);
        EXPECT_EQ(shown(), c.ids);
        // Filters never change the counts.
        EXPECT_EQ(view->groupBakcPackNumList[0], 5);
        view->DeleteMe();
        view.reset();
    }
}

TEST_F(FateStonePackTest, ASuitTabWithoutFiltersShowsTheSuitLine) {
    make(Use_Code::IN_FATESTONE_BACKPACK);
    wait(0.05);
    view->typeTabBar->setSelectByIndex(3);  // 1002
    wait(0.05);
    EXPECT_EQ(view->curGroupBid, 1002);
    EXPECT_EQ(shown(), (std::vector<int64_t>{4, 3}));
    EXPECT_FALSE(view->starComboxBtn->isVisible());
    EXPECT_TRUE(view->suitRichLabel->isVisible());
    EXPECT_NE(view->suitRichLabel->getString().find("噬血 (4件套)"), std::string::npos);
    EXPECT_FALSE(view->changeBtn->isVisible());

    // Choosing a filter while the suit tab is open brings the filter row back, now with the reset
    // button, and hides the suit line.
    view->updateOptionBtnInfo("≥3星", "star", 3);
    wait(0.05);
    EXPECT_TRUE(view->starComboxBtn->isVisible());
    EXPECT_TRUE(view->changeBtn->isVisible());
    EXPECT_FALSE(view->suitRichLabel->isVisible());
}

TEST_F(FateStonePackTest, TheSuitColumnCarriesAScrollArrowAtItsFoot) {
    make(Use_Code::IN_FATESTONE_BACKPACK);
    wait(0.1);
    const auto arrow = view->getRoot()->findDescendantByName("suit_arrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisible());
    const auto& column = *view->tabScroll;
    // The arrow's position is relative to its parent, so it is converted through the parent. The
    // column's corners go through the column itself, which puts both in world space where they can
    // be compared.
    const engine::Vec2 at = arrow->getParent()->convertToWorldSpace(arrow->getPosition());
    const engine::Vec2 low = column.convertToWorldSpace({0, 0});
    const engine::Vec2 high =
        column.convertToWorldSpace({column.getContentSize().width, column.getContentSize().height});
    EXPECT_DOUBLE_EQ(at.x, (low.x + high.x) / 2) << "centred under the tabs";
    EXPECT_GT(at.y, low.y);
    EXPECT_LT(at.y, low.y + 40) << "at the column's foot";
}

TEST_F(FateStonePackTest, EachFilterShowsItsChoiceWithADownArrowAtItsRightEnd) {
    make(Use_Code::IN_FATESTONE_BACKPACK);
    wait(0.1);
    for (const auto& btn : {view->starComboxBtn, view->qualityComboxBtn, view->posComboxBtn}) {
        // The arrow is a direct child of the button's root, so its position compares with the
        // root's size without conversion. On a face 100 wide it must lie between 75 and 100.
        const auto& face = *btn->getRoot();
        const auto arrow = face.getChildByName("down_arrow");
        ASSERT_NE(arrow, nullptr);
        EXPECT_TRUE(arrow->isVisible());
        EXPECT_GT(arrow->getPositionX(), face.getContentSize().width * 3 / 4);
        EXPECT_LT(arrow->getPositionX(), face.getContentSize().width);
        EXPECT_DOUBLE_EQ(arrow->getPositionY(), face.getContentSize().height / 2);
        ASSERT_NE(btn->getLabel(), nullptr);
        EXPECT_EQ(btn->getLabel()->getString(), "全部");
    }
}

// Empty cells are created too: the bag has five stones, yet 30 cells appear, 20 on the first page
// and 10 on the second. Cell 31 lies beyond the open cells and does not exist.
TEST_F(FateStonePackTest, CellsFillOnePerFrameAndPagesOneAhead) {
    make(Use_Code::IN_FATESTONE_REFINING);
    wait(0.05);
    EXPECT_EQ(view->listings, 1);
    EXPECT_LT(view->pack_grids->cellCount(), 20u) << "cells come one per frame";
    wait(0.5);
    // Two pages of 20 made (the one shown and the next), nothing beyond.
    EXPECT_EQ(view->pack_grids->pageCount(), 2u);
    EXPECT_EQ(view->pack_grids->cellCount(), 30u);  // 30 open of a 40-stone bag
    EXPECT_EQ(view->pack_grids->cellAt(1)->getGoodsBid(), 7002);
    EXPECT_EQ(view->pack_grids->cellAt(31), nullptr);
}

// The capacity is 6 while 8 cells are opened, so cells 7 and 8 are locked. Cell 6 is empty, as
// there are five stones, but it is not locked: the lock follows capacity, not content.
TEST_F(FateStonePackTest, OpenCellsBeyondTheCapacityShowLocks) {
    replaceTable("StorageConstant", json(R"({"stone_bag_vol_max": {"val": 6}})"));
    make(Use_Code::IN_FATESTONE_REFINING, 8, 2, 4);
    wait(0.5);
    EXPECT_EQ(view->pack_grids->cellCount(), 8u);
    EXPECT_FALSE(view->pack_grids->isLocked(6));
    EXPECT_TRUE(view->pack_grids->isLocked(7));
    EXPECT_TRUE(view->pack_grids->isLocked(8));
    tapCell(7);
    EXPECT_TRUE(view->getSelectFateStoneList().empty());
}

TEST_F(FateStonePackTest, SelectionYieldsCrystalAndAnyListingEmptiesIt) {
    make(Use_Code::IN_FATESTONE_REFINING);
    wait(0.5);
    // Drops sums reported while the view was being filled, so that the list below holds the taps
    // alone.
    yields.clear();
    tapCell(1);  // star 5 quality 6: 90
    tapCell(2);  // star 5 quality 4: 30
    tapCell(5);  // no table row: 0
    // The callback gets the running total and fires on each tap, even when the total stays the
    // same: 90, then 90 + 30 = 120, then 120 + 0.
    EXPECT_EQ(yields, (std::vector<int64_t>{90, 120, 120}));
    EXPECT_EQ(view->getSelectFateStoneList().size(), 3u);
    EXPECT_EQ(view->listings, 1) << "a tap never lists";
    // A second tap on a chosen cell takes it out again: 120 - 90 = 30.
    tapCell(1);
    EXPECT_EQ(yields.back(), 30);

    view->getFlyItemToTargetPos();
    // Stones 1 and 5 are still chosen and both are on the page shown. After the swipe the same
    // selection gives no targets, because its cells are on the first page.
    EXPECT_EQ(view->getFlyItemTargetList().size(), 2u);
    {  // a finger swipes the bag on to its second page
        const auto& pages = *view->pack_grids->getPageView();
        // Drags left by 60 percent of the page width; the wait that follows lets the page finish
        // turning before the index is checked.
        testing_support::drag(testing_support::centreOf(pages),
                              {-pages.getContentSize().width * 0.6, 0});
        wait(0.5);
        ASSERT_EQ(pages.getCurrentPageIndex(), 1);
    }
    view->getFlyItemToTargetPos();
    EXPECT_TRUE(view->getFlyItemTargetList().empty());

    view->updateOptionBtnInfo("≤3星", "star", 3);
    wait(0.05);
    EXPECT_EQ(yields.back(), 0);
    EXPECT_TRUE(view->getSelectFateStoneList().empty());
}

// Deletes the chosen stone 2, which stood in cell 1. No wait follows the message, so list,
// selection, counts and cells must be up to date when play() returns, with stone 1 moved up into
// the first cell.
TEST_F(FateStonePackTest, BagChangesFollowTheStoneBagOnly) {
    make(Use_Code::IN_FATESTONE_REFINING);
    wait(0.5);
    tapCell(1);
    play(R"([{"send": 10503, "fields": {"code": 12, "del_ids_arr": [{"item_id": 2}]}}])");
    EXPECT_EQ(shown(), (std::vector<int64_t>{1, 4, 3, 5}));
    EXPECT_TRUE(view->getSelectFateStoneList().empty());
    EXPECT_EQ(view->groupBakcPackNumList[0], 4);
    EXPECT_EQ(view->pack_grids->cellAt(1)->getGoodsBid(), 7001);
}

}  // namespace
