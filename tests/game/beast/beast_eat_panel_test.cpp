/*
 * Covers feeding bag pieces to a worn beast piece: which pieces are offered, what experience they
 * add up to, when selection is refused and what request 15818 carries. A test wears a piece
 * through info, fills the bag, then opens the page, whose update call reads both; after a later
 * bag change the test calls update again. The last test takes the equipment cell alone through its
 * empty and filled states.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/feature_links.h"
#include "common/goods_item.h"
#include "engine/core/value.h"
#include "engine/widgets/loading_bar.h"
#include "game/beast/beast_const.h"
#include "game/beast/beast_fixture.h"
#include "game/beast/view/beast_eat_panel.h"
#include "game/beast/view/beast_equip_cell.h"

namespace {

using beast_testing::BeastTest;
using engine::Value;

class BeastEatPanelTest : public BeastTest {
  protected:
    void SetUp() override {
        BeastTest::SetUp();
        equipRows();
        // Keyed by type, then by 2, the quality equipRows gives, then by level. sum_exp is the
        // total at which a level begins and self_exp is what a piece of that level is worth on
        // top. Type 160 ends at level 2, and type 180 has no row above 0, which the tests below
        // rely on.
        table("LingshouLev", R"({"160": {"2": {"0": {"sum_exp": 0, "self_exp": 10},
                                              "1": {"sum_exp": 120, "self_exp": 30},
                                              "2": {"sum_exp": 300, "self_exp": 50}}},
                                 "180": {"2": {"0": {"sum_exp": 0, "self_exp": 5}}}})");
        // Records which piece's tips were asked for and opens no window; a call without arguments
        // counts as 0.
        base::FeatureLinks::fill("RoleEquipTips.openByVo", [this](const std::vector<Value>& a) {
            tips.push_back(a.empty() ? 0 : common::itemBidOf(a[0]));
            return Value();
        });
    }
    std::shared_ptr<game::BeastEatPanel> open() {
        auto page = game::BeastEatPanel::create(pageParent());
        page->update();
        return page;
    }
    std::vector<int64_t> tips;
};

TEST_F(BeastEatPanelTest, NothingWornShowsTheEmptyPageAndTheButtonDoesNothing) {
    info(R"({"jie": 4})");
    const auto page = open();
    const auto root = page->getRoot();
    EXPECT_TRUE(findByName(root, "equip_label")->isVisible());
    EXPECT_EQ(labelText(root, "eat_name"), "");
    EXPECT_EQ(labelText(root, "eat_lev"), "");
    EXPECT_FALSE(findByName(root, "compare")->isVisible());
    EXPECT_TRUE(findByName(root, "empty_text")->isVisible());
    EXPECT_EQ(page->sum(), 0);
    // With nothing worn there is nothing to feed. The drain after the press lets a wrongly queued
    // request reach the peer before the count is taken.
    page->pressEat();
    drain();
    EXPECT_TRUE(sent(15818).empty());
}

TEST_F(BeastEatPanelTest, FittingBagPiecesAreListedSelectedAndSummed) {
    info("{\"jie\": 4, \"items\": [" + worn(5, 2160, 0, 0) + "]}");
    bagPiece(31, 2160, 0);
    bagPiece(32, 2180, 2);  // the partner type fits too
    bagPiece(33, 2160, 0);
    bagPiece(34, 2161, 0);  // another slot
    const auto page = open();
    const auto root = page->getRoot();
    // Four pieces are in the bag but three are listed: 2161 is left out as another slot's type.
    ASSERT_EQ(page->cells().size(), 3u);
    EXPECT_EQ(page->eatList().size(), 3u);
    EXPECT_FALSE(findByName(root, "empty_text")->isVisible());
    // 160 at level 0: 0 + 10 + 0 twice; 180 at level 2 has no row: nothing.
    EXPECT_EQ(page->sum(), 20);
    EXPECT_EQ(labelText(root, "eat_sum"), "20");
    EXPECT_EQ(labelText(root, "eat_lev"), "LV.0");
    // Held 0 of 120: the bar shows its least, 1 %.
    EXPECT_EQ(labelText(root, "exp_text"), "0/120");
    const auto bar = std::dynamic_pointer_cast<engine::LoadingBar>(findByName(root, "exp_bar"));
    EXPECT_EQ(bar->getPercent(), 1);
    // Pieces start out selected, so in the tests below a first touch takes a piece out.
    for (size_t k = 0; k < 3; ++k)
        EXPECT_TRUE(page->cells()[k]->getSelected());
}

TEST_F(BeastEatPanelTest, DeselectingEveryPieceSendsNothingAndTheRestGoOut) {
    info("{\"jie\": 4, \"items\": [" + worn(5, 2160, 1, 20) + "]}");
    bagPiece(31, 2160);
    bagPiece(33, 2160);
    const auto page = open();
    // A touch flips the selection and also opens the piece's tips, hence two tips after two
    // touches.
    page->touchPiece(0);
    page->touchPiece(1);
    EXPECT_TRUE(page->eatList().empty());
    EXPECT_EQ(tips.size(), 2u);
    page->pressEat();
    // Puts the second piece back, so the next press sends bag id 33 alone. item_id_lev holds the
    // id of the worn piece, 5, not a level.
    page->touchPiece(1);
    page->pressEat();
    play(R"([{"expect": 15818, "fields": {"item_id_lev": 5, "item_id_list": [{"item_id": 33}]}}])");
    EXPECT_EQ(sent(15818).size(), 1u);
    // Level 1 begins at 120 and the piece holds 20 more, which makes 140; level 2 begins at 300.
    EXPECT_EQ(labelText(page->getRoot(), "exp_text"), "140/300");
}

TEST_F(BeastEatPanelTest, AtTheLastLevelAndForOldPiecesSelectionIsRefused) {
    table("LingshouOther", R"({"old_lingshou_eqm_type": [181]})");
    // Level 2 is the last row for type 160, so the worn piece cannot rise further.
    info("{\"jie\": 4, \"items\": [" + worn(5, 2160, 2, 0) + "]}");
    bagPiece(31, 2160);
    auto page = open();
    EXPECT_TRUE(page->isMaxLev());
    page->touchPiece(0);
    EXPECT_EQ(lastToast(), "等级已达到上限，无法继续吞噬");
    // Nothing offered at the last level: the button spends no piece for nothing.
    EXPECT_TRUE(page->eatList().empty());
    EXPECT_FALSE(page->cells()[0]->getSelected());
    page->pressEat();
    // Bid 2181 is of type 181, listed above as old. Bag piece 2161 fits as its partner type, so
    // the touch is refused for the worn piece's age and not for want of a cell.
    info("{\"jie\": 4, \"items\": [" + worn(6, 2181) + "]}");
    bagPiece(41, 2161);
    page->update();
    page->touchPiece(0);
    EXPECT_EQ(lastToast(), "旧装备不能吞噬，可卸下来替换新装备");
    page->pressEat();
    drain();
    // Counts over the whole test, so neither of the two presses may have sent anything.
    EXPECT_TRUE(sent(15818).empty());
}

TEST_F(BeastEatPanelTest, AnEmptySlotWithNothingFittingPointsToTheSource) {
    std::vector<int64_t> shown;
    base::FeatureLinks::fill("RoleEquipTips.openByBid", [&](const std::vector<Value>& a) {
        shown.push_back(a.empty() ? 0 : a[0].toInt());
        return Value();
    });
    auto cell = game::BeastEquipCell::create(Value(), pageParent(), {100, 100}, "兽甲");
    cell->setType(160);
    EXPECT_EQ(labelText(cell->getRoot(), "empty_name"), "兽甲");
    EXPECT_TRUE(findByName(cell->getRoot(), "plus")->isVisible());
    // The bag holds no piece of type 160, so the tap answers with a toast naming the source.
    tapNode(findByName(cell->getRoot(), "cell_bg"));
    EXPECT_EQ(lastToast(), "活动产出");
    auto piece = common::GoodsVo::New();
    piece->id = 5;
    piece->bid = 2160;
    cell->update(common::GoodsVo::wrap(piece));
    EXPECT_FALSE(findByName(cell->getRoot(), "plus")->isVisible());
    EXPECT_EQ(labelText(cell->getRoot(), "empty_name"), "");
    // An empty value returns the cell to its empty state, and the name given at creation must come
    // back, so the cell has to keep it while filled.
    cell->update(Value());
    EXPECT_EQ(labelText(cell->getRoot(), "empty_name"), "兽甲");
}

}  // namespace
