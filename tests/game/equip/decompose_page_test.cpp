/*
 * Drives the decompose page as a player would: it opens it through the compose fixture, selects
 * entries, taps buttons and scripts the server's messages with play(). The tests compare its tree
 * with the compose page's, then check the detail layout, the two decompose requests and the
 * separate list page. Requests are matched by expect steps and read back through sent(), while
 * answers go in through send steps, so the displayed counts change only after a scripted message.
 * The list page is built directly instead of through page(), and needs setDataVo() before it has
 * cells.
 */
#include <gtest/gtest.h>

#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/tree/common_tree.h"
#include "engine/widgets/button.h"
#include "game/equip/compose_fixture.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/ui/fuse/equip_fuse_compose.h"
#include "game/equip/ui/fuse/equip_fuse_decompose.h"
#include "game/equip/ui/fuse/equip_fuse_item.h"
#include "game/role/role_ctrl.h"

namespace equip_testing {
namespace {

using engine::Value;
using DecomposePageTest = FusePageTest;

const engine::Color4B kGreen{0, 255, 0, 255};

// Both pages are built from the same fixture data and compared with each other, not with fixed
// numbers, so changing the fixture's stock does not break this test as long as the two trees count
// alike.
TEST_F(DecomposePageTest, TheTreeIsTheComposeTree) {
    auto compose = page(1);
    auto decompose = page(2);
    for (const auto& [category, bid] :
         std::vector<std::pair<int64_t, int64_t>>{{1, 35042}, {1, 36010}, {1, 35100}, {3, 44600}})
        EXPECT_EQ(number(*decompose, category, bid), number(*compose, category, bid)) << bid;
    EXPECT_EQ(red(*decompose, 1), red(*compose, 1));
    EXPECT_FALSE(find(decompose->getRootWnd().get(), "detail/title")->isVisible());
}

TEST_F(DecomposePageTest, TheItemStandsAboveItsEntriesAllInGreen) {
    auto p = page(2);
    ASSERT_EQ(p->cur_items_id, 35042);
    // The label reads held/needed: 9 in stock, 3 used up. The entry below reads 0/1 and is still
    // green, because having none of a result does not block a decompose.
    EXPECT_EQ(count(*p, 1), "9/3");
    EXPECT_EQ(count(*p, 2), "0/1") << "the stock of an entry, not its shortage";
    EXPECT_EQ(countColor(*p, 2), kGreen);
    EXPECT_FALSE(p->getMaterialCell(3)->isVisible());
    // Two entries centred on the middle line, 120 apart, below the item.
    const auto& a = p->getMaterialCell(1)->getRootWnd()->getPosition();
    const auto& b = p->getMaterialCell(2)->getRootWnd()->getPosition();
    // With two cells 120 apart, each sits half of that from the middle: 60 to the left and 60 to
    // the right.
    EXPECT_DOUBLE_EQ(a.x, game::EquipFuseCompose::MIDDLE_POS_X - 60);
    EXPECT_DOUBLE_EQ(b.x, game::EquipFuseCompose::MIDDLE_POS_X + 60);
    EXPECT_GT(p->getProductCell()->getRootWnd()->getPositionY(), a.y);
    EXPECT_EQ(p->getProductCell()->getGoodsBid(), 35042);
    EXPECT_EQ(productQuantity(*p), "") << "no 35042 is held";

    // An item without a decompose record leaves the detail as it was.
    p->getTree()->selectedTreeByName(Value(1), Value(36010));
    EXPECT_EQ(p->cur_items_id, 36010);
    EXPECT_EQ(p->getProductCell()->getGoodsBid(), 35042);
}

TEST_F(DecomposePageTest, OneIsCheckedAndAllIsLeftToTheServer) {
    auto p = page(2);
    tapNode(p->getOneButton()->getButton());
    play(R"([{"expect": 10524}])");
    // Too little coin for one decompose: "分解" stops, "分解全部" still goes out.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("coin", Value(100));
    // Coin is already down to 100 here. The expect step that follows proves this request left in
    // spite of that, before the same shortage is tried on the single button.
    tapNode(p->getAllButton()->getButton());
    play(R"([{"expect": 10524}])");
    tapNode(p->getOneButton()->getButton());
    EXPECT_EQ(lastToast(), "您的铜币不足");
    // Three taps but two requests: the last tap ended in the toast. The list still holds requests
    // that earlier expect steps matched, so index 0 is the single decompose and index 1 the full
    // one.
    const auto requests = sent(10524);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["item_bid"].toInt(), 35042);
    EXPECT_EQ(requests[0]["all_state"].toInt(), 0);
    EXPECT_EQ(requests[1]["all_state"].toInt(), 1);

    // The answer to a compose refreshes the decompose page as well.
    play(R"([{"send": 10501, "fields": {"code": 1, "num_up_arr": [{"item_id": 1, "new_qty": 1}]}},
             {"send": 10523, "fields": {"code": 1, "msg": "合成成功"}}])");
    // The held count falls from 9 to 5 once the stack's new quantity and the compose answer have
    // arrived; the needed 3 stays.
    EXPECT_EQ(count(*p, 1), "5/3");
}

TEST_F(DecomposePageTest, TheListPageOffersEveryListedItem) {
    auto p = game::EquipFuseDecompose::New(host, &game::EquipCtrl::getInstance());
    p->setDataVo();
    int64_t listed = 0;
    // The expected size is counted from the config table, so adding a row there needs no change
    // here. The check above zero keeps an empty table from passing as a match.
    base::Config::get("ItemAllfj").forEach([&](const engine::Key&, const Value&) { ++listed; });
    ASSERT_GT(listed, 0);
    EXPECT_EQ(static_cast<int64_t>(p->cellCount()), listed);
    EXPECT_EQ(p->cur_items_id, 1);
    EXPECT_NE(p->getCell(1)->getRootWnd()->getChildByName("select_frame"), nullptr);
    tapNode(p->getCell(2)->getRootWnd());
    EXPECT_EQ(p->cur_items_id, 2);
    // Selection is shown by a child node that must leave the old cell when the new one gets it;
    // checking both cells catches a frame left behind.
    EXPECT_EQ(p->getCell(1)->getRootWnd()->getChildByName("select_frame"), nullptr);
    EXPECT_NE(p->getCell(2)->getRootWnd()->getChildByName("select_frame"), nullptr);
}

}  // namespace
}  // namespace equip_testing
