/*
 * Checks the paged grid of goods: which pages are built and visible, which goods is selected and
 * what its cells show. Each test starts with fill(), which writes the table rows, plays the 13401
 * answer and creates the page in a host layout. The page then builds its start page and the next
 * one, and further pages as the player moves on. Selections are reported through a callback and
 * collected in picked, which grows across fills until a test clears it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cash_fixture.h"
#include "engine/drawing/color_filter.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "game/cash/cash_const.h"
#include "game/cash/view/cash_shop_page.h"
#include "services/view_manager.h"
#include "support/finger.h"
#include "support/screen_width.h"

namespace {

using cash_testing::CashTest;
using cash_testing::text;
using engine::Value;

class CashGridTest : public CashTest {
  protected:
    void SetUp() override {
        CashTest::SetUp();
        host = engine::Layout::create();
        testing_support::windowPageHost(services::ViewManager::getInstance().getMainScene())
            ->addChild(host);
    }
    void TearDown() override {
        // Has to run while the page and its host are still there to be checked.
        checkScreensLeftOpen();
        // A test may have reset the page already. Otherwise it is deleted before the host it was
        // created in is removed.
        if (page) page->DeleteMe();
        page.reset();
        host->removeFromParent();
        CashTest::TearDown();
    }
    // A grid of `count` goods (goods `pick` of item 10009), filled selecting `bid`.
    void fill(int count, std::optional<int64_t> bid = {}, int pick = 0,
              const std::string& initArgs = "[]", const std::string& buyList = "[]") {
        // The rows go in before the answer, which is joined with them.
        shopRows(count, pick);
        answer13401(buyList, initArgs);
        page = game::CashShopPage::New(host, true, {695, 575});
        // Registered before setDataVo, because that call already selects goods and reports the
        // choice; a later callback would miss the first entry. A report without goods is recorded
        // as 0.
        page->addCallBack([this](game::CashShopItem&, const game::ExchangeGoodsPtr& g) {
            picked.push_back(g ? g->id : 0);
        });
        page->setDataVo(bid);
    }
    int cells() const {
        int n = 0;
        // Counts only cells that exist and are visible, so a cell kept but hidden is left out.
        for (const auto& [i, c] : page->item_list)
            n += c && c->isVisible();
        return n;
    }
    int64_t selectedId() const {
        // Gives 0 both when nothing is selected and when the selected cell holds no goods.
        const auto* s = page->selectedItem();
        return s && s->getShopVo() ? s->getShopVo()->id : 0;
    }
    std::vector<bool> visiblePages() const {
        std::vector<bool> out;
        for (const auto& p : page->page_view->getPages())
            out.push_back(p->isVisible());
        return out;
    }

    engine::LayoutPtr host;
    std::shared_ptr<game::CashShopPage> page;
    std::vector<int64_t> picked;
};

TEST_F(CashGridTest, PagesAreBuiltUpToTheOneAfterTheStartPage) {
    struct Case {
        int goods, pages, built, cells;
        int64_t selected;
    };
    // A page holds eight goods. Nine need two pages, both built because the second follows the
    // start page; 17 need three, of which two are built, giving 16 cells. An empty list still has
    // one page, with no cells and no selection.
    for (const Case c : {Case{0, 1, 1, 0, 0}, Case{8, 1, 1, 8, 3001}, Case{9, 2, 2, 9, 3001},
                         Case{17, 3, 2, 16, 3001}}) {
        SCOPED_TRACE(c.goods);
        fill(c.goods);
        EXPECT_EQ(page->pages_num, c.pages);
        EXPECT_EQ(page->builtPages(), c.built);
        EXPECT_EQ(cells(), c.cells);
        EXPECT_EQ(selectedId(), c.selected);
        // fill() overwrites the pointer without deleting the page it held, so each round cleans up
        // after itself.
        page->DeleteMe();
        page.reset();
        picked.clear();
    }
}

// Counted frame by frame: the third page comes only once the second is current.
TEST_F(CashGridTest, TheNextPageIsBuiltWhenItsNeighbourBecomesCurrent) {
    fill(17);
    EXPECT_EQ(page->builtPages(), 2);
    play(R"([{"wait": 0.05}])");
    // Time alone does not build the third page; the current page has to change.
    EXPECT_EQ(page->builtPages(), 2);
    EXPECT_EQ(visiblePages(), (std::vector<bool>{true, true}));
    EXPECT_FALSE(page->left_btn->isEnabled());
    cash_testing::tapNode(page->right_btn);
    // The tap changes cur_page and builds the third page at once, while the page view's own index
    // is checked only after the turn has had time to run. cur_page counts from 1 and the index
    // from 0, so 2 here matches 1 there.
    EXPECT_EQ(page->cur_page, 2);
    EXPECT_EQ(page->builtPages(), 3);
    EXPECT_EQ(cells(), 17);
    play(R"([{"wait": 0.4}])");
    EXPECT_EQ(page->page_view->getCurrentPageIndex(), 1);
    EXPECT_EQ(visiblePages(), (std::vector<bool>{true, true, true}));

    // By a swipe: the page view's report does the same.
    page->DeleteMe();
    fill(17);
    play(R"([{"wait": 0.05}])");
    // Drags left by 60 percent of the width, which is enough to turn to the next page.
    testing_support::drag(testing_support::centreOf(*page->page_view),
                          {-page->page_view->getContentSize().width * 0.6, 0});
    EXPECT_EQ(page->builtPages(), 2);
    play(R"([{"wait": 0.5}])");  // the page turns on after the finger lifts
    EXPECT_EQ(page->cur_page, 2);
    EXPECT_EQ(page->builtPages(), 3);
    EXPECT_TRUE(page->left_btn->isEnabled());
    cash_testing::tapNode(page->right_btn);
    play(R"([{"wait": 0.4}])");
    EXPECT_EQ(page->cur_page, 3);
    EXPECT_FALSE(page->right_btn->isEnabled());
    // Only the current page and its direct neighbours stay visible. On page 3 the first page is
    // hidden, while on page 2 above all three were shown.
    EXPECT_EQ(visiblePages(), (std::vector<bool>{false, true, true}));
}

TEST_F(CashGridTest, AnItemToSelectOpensItsPage) {
    // Goods 3020 is the only one of item 10009. With eight to a page, position 20 falls on page 3,
    // which holds 17 to 24. The 30 goods make four pages, and all are built because the fourth
    // follows the start page.
    fill(30, 10009, 20);
    EXPECT_EQ(page->builtPages(), 4);
    EXPECT_EQ(page->cur_page, 3);
    EXPECT_EQ(selectedId(), 3020);
    EXPECT_FALSE(page->item_list.at(1)->isSelected());
    // The first goods is not selected on the way; the callback reports 3020 alone.
    EXPECT_EQ(picked, std::vector<int64_t>{3020});
    play(R"([{"wait": 0.05}, {"wait": 0.4}])");
    EXPECT_EQ(page->page_view->getCurrentPageIndex(), 2);
    EXPECT_EQ(visiblePages(), (std::vector<bool>{false, true, true, true}));

    // An item no goods carries selects nothing.
    page->DeleteMe();
    picked.clear();
    fill(5, 10007);
    // An item that is asked for but not found leaves the selection empty, whereas a fill without
    // an item selects the first goods.
    EXPECT_EQ(selectedId(), 0);
    EXPECT_TRUE(picked.empty());
}

TEST_F(CashGridTest, ARefillKeepsTheGoodsSelectedByIdWhereverItMoved) {
    fill(12);
    play(R"([{"wait": 0.05}])");
    // Cell 11 lies on the second page, which holds 9 to 16, so the page has to turn before the
    // cell can be tapped.
    cash_testing::tapNode(page->right_btn);
    play(R"([{"wait": 0.4}])");
    cash_testing::tapNode(page->item_list.at(11)->getRoot());
    EXPECT_EQ(selectedId(), 3011);
    page->setDataVo(std::nullopt, 3011);
    EXPECT_EQ(selectedId(), 3011);
    // The entries come from the fill, the tap and the refill. A refill reports its selection even
    // when it is the same goods as before.
    EXPECT_EQ(picked, (std::vector<int64_t>{3001, 3011, 3011}));
    EXPECT_EQ(page->cur_page, 2);
    EXPECT_FALSE(page->item_list.at(1)->isSelected());
    // Gone from the list: back to the first goods.
    page->setDataVo(std::nullopt, 3999);
    EXPECT_EQ(selectedId(), 3001);
}

TEST_F(CashGridTest, CellsShowTheRemainingCountAndTheSoldOutStamp) {
    struct Case {
        int64_t limit, buy;
        const char* remain;
        bool soldOut;
    };
    // Case i belongs to goods 3001 + i and to cell i + 1.
    const Case cases[] = {{0, 3, "无限个", false},
                          {5, 5, "0个", true},
                          {5, 3, "2个", false},
                          {5, -1, "5个", false},
                          {5, 7, "0个", true}};
    std::string init = "[";
    for (int i = 0; i < 5; ++i) {
        const std::string id = std::to_string(3001 + i);
        init += (i ? "," : "") + std::string(R"({"id": )") + id + R"(, "val": )" +
                std::to_string(cases[i].limit) + "}";
    }
    init += "]";
    // buy_num is 16-bit unsigned on the wire: the negative count comes from a record.
    fill(5, {}, 0, init);
    for (int i = 0; i < 5; ++i) {
        // Changes a copy and hands that to the page, so the record the cell holds is not altered
        // behind its back.
        auto goods = std::make_shared<game::ExchangeGoods>(*page->item_list.at(i + 1)->getShopVo());
        goods->buy_num = cases[i].buy;
        page->updateGoodsState(goods->id, goods);
    }
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(cases[i].remain);
        const auto root = page->item_list.at(i + 1)->getRoot();
        EXPECT_EQ(text(cash_testing::named(root, "remain_label")), cases[i].remain);
        EXPECT_EQ(cash_testing::named(root, "sell_finish")->isVisible(), cases[i].soldOut);
        // An empty description means that no filter is set, so only sold out goods are greyed.
        EXPECT_EQ(engine::describeFilter(*cash_testing::named(root, "goods_item")),
                  cases[i].soldOut ? "grey" : "");
        EXPECT_EQ(text(cash_testing::named(root, "name_label")), "1星白玉豆腐");
        EXPECT_EQ(text(cash_testing::named(root, "price_label")), "100");
    }
    // A refill changes nothing of the selection, nor a goods no cell shows.
    EXPECT_EQ(selectedId(), 3001);
    // No cell shows goods 4711, so the update is ignored and adds no cell.
    page->updateGoodsState(4711, std::make_shared<game::ExchangeGoods>());
    EXPECT_EQ(cells(), 5);
    EXPECT_EQ(picked, std::vector<int64_t>{3001});
}

TEST_F(CashGridTest, SlotsLieTwoToARowFromTheTop) {
    fill(1);
    const auto p1 = page->getPosByIndex(1), p2 = page->getPosByIndex(2),
               p3 = page->getPosByIndex(3);
    // The page is 695 wide and a cell 273. Two cells leave 695 - 546 = 149, shared equally by the
    // gaps left, between and right, so the first cell starts at 149 / 3 and the second one gap,
    // one cell and another gap further in.
    EXPECT_NEAR(p1.x, 149.0 / 3, 1e-9);
    EXPECT_NEAR(p2.x, 149.0 / 3 + 149.0 / 3 + 273, 1e-9);
    EXPECT_DOUBLE_EQ(p1.y, 547.5);
    // The third slot begins the second row: the same x as the first and 547.5 - 412.5 = 135 lower.
    EXPECT_DOUBLE_EQ(p3.y, 412.5);
    EXPECT_DOUBLE_EQ(p3.x, p1.x);
}

}  // namespace
