/*
 * Drives the compose page through its tree, buttons and server answers, and checks what it shows
 * and sends. Tests build the page on the fixture's recipes and bags, then select a product or tap
 * a button, and read the state from labels or from the recorded 10523 requests. Expected numbers
 * follow from the fixture's stock divided by each recipe's need, rounded down, so changing either
 * there changes the results here. The compose check is called through its feature link and needs
 * no page.
 */
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/richlabel/rich_label.h"
#include "common/tree/common_tree.h"
#include "common/tree/common_tree_item_i.h"
#include "common/tree/common_tree_item_ii.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "game/backpack/back_pack_const.h"
#include "game/equip/compose_fixture.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/ui/fuse/equip_fuse_compose.h"
#include "game/role/role_ctrl.h"
#include "services/global_event.h"

namespace equip_testing {
namespace {

using engine::Value;
using game::EquipFuseCompose;
namespace Bag = game::BackPackConst::Bag_Code;

using ComposePageTest = FusePageTest;

TEST_F(ComposePageTest, ANewPageOpensTheFirstCategoryOnItsLowestProduct) {
    auto p = page();
    EXPECT_EQ(p->cur_treeItemI, 1);
    EXPECT_EQ(p->cur_items_id, 35042);
    EXPECT_TRUE(find(p->getRootWnd().get(), "detail")->isVisible());
    // The stacks of 5 and 4 make 9 against a need of 4, which is also why the product shows 2
    // below.
    EXPECT_EQ(count(*p, 1), "9/4") << "stacks of one material add up";
    EXPECT_FALSE(p->getMaterialCell(2)->isVisible());
    EXPECT_EQ(productQuantity(*p), "2");
    EXPECT_NE(p->getProductCell()->getRootWnd()->getParent(), nullptr);
    const std::string line =
        p->getRootWnd()->getChildByName("detail")->getChildByName("cost_line")->describe();
    // The line is rich text, so only fragments are compared. 100% and 1000 belong to the shipped
    // recipe; the record the fixture adds under key 2 has 80 and 500, so this also shows that it
    // is not the one displayed.
    EXPECT_NE(line.find("成功率："), std::string::npos);
    EXPECT_NE(line.find("100%    "), std::string::npos);
    EXPECT_NE(line.find("1000"), std::string::npos);
    EXPECT_TRUE(text(find(p->getRootWnd().get(), "detail/title")) == "合成材料");
}

TEST_F(ComposePageTest, TheTreesHeadersAndRowsHaveTheDesignsSizes) {
    auto p = page();
    common::CommonTreeItemI* open = p->getTree()->getTreeItemIByName(Value(1));
    common::CommonTreeItemI* closed = p->getTree()->getTreeItemIByName(Value(3));
    ASSERT_TRUE(open && closed);
    ASSERT_TRUE(open->getSelect());
    for (const common::CommonTreeItemI* header : {open, closed})
        EXPECT_EQ(header->getButton()->getContentSize(), (engine::Size{270, 56}));
    // A closed header is its 56 high button plus a gap of 2. An open one adds its list between
    // them, and the list is capped at 200.
    EXPECT_EQ(closed->getContentSize(), (engine::Size{270, 56 + 2}));
    const double list = open->getListView()->getContentSize().height;
    EXPECT_GT(list, 0);
    EXPECT_LE(list, 200);
    EXPECT_EQ(open->getContentSize().height, 56 + list + 2);
    const common::CommonTreeItemII* row = open->getTreeItemIIByIndex(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getContentSize(), (engine::Size{245, 45 + 5}));
}

TEST_F(ComposePageTest, TreeNumbersAndRedPointsCountTheFirstMaterialOnly) {
    auto p = page();
    EXPECT_EQ(number(*p, 1, 35042), "2");  // 9 against 4
    EXPECT_EQ(number(*p, 1, 36010), "");   // 3 against 4
    EXPECT_EQ(number(*p, 1, 35100), "2") << "a recipe with is_show 0 is listed too";
    EXPECT_TRUE(red(*p, 1));
    // The artifact bag's 4 at 2 per product give 2; the backpack's 9 would give 4.
    EXPECT_EQ(number(*p, 3, 44600), "2") << "artifact recipes count the artifact bag (4), not 9";
    EXPECT_FALSE(red(*p, 5));

    // The second material short: the tree still counts, the product shows no quantity.
    p->getTree()->selectedTreeByName(Value(1), Value(35100));
    // Asserted first, since the cell checks below would otherwise describe another recipe. 35100
    // also needs two 35099, which no bag holds, so the product's quantity is empty although the
    // tree shows 2 from 35041 alone.
    ASSERT_EQ(p->cur_items_id, 35100);
    EXPECT_EQ(count(*p, 2), "0/2");
    EXPECT_EQ(countColor(*p, 2), (engine::Color4B{246, 30, 31, 255}));
    EXPECT_EQ(productQuantity(*p), "");
}

TEST_F(ComposePageTest, ButtonsSendOneOrAllWithoutGoldAndRefreshOnTheAnswer) {
    auto p = page();
    tapNode(p->getOneButton()->getButton());
    tapNode(p->getAllButton()->getButton());
    play(R"([{"expect": 10523}, {"expect": 10523}])");
    // Requests are listed in sending order: index 0 comes from the single button, index 1 from the
    // all button.
    const auto requests = sent(10523);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["item_bid"].toInt(), 35042);
    EXPECT_EQ(requests[0]["gold_state"].toInt(), 0);
    EXPECT_EQ(requests[0]["all_state"].toInt(), 0);
    EXPECT_EQ(requests[1]["all_state"].toInt(), 1);
    EXPECT_EQ(requests[1]["gold_state"].toInt(), 0);

    // The server used 8 of the material; an answer of any code refreshes the open category
    // and the detail, while closed categories keep their numbers.
    play(R"([{"send": 10501, "fields": {"code": 1, "num_up_arr": [{"item_id": 1, "new_qty": 1},
                                                                {"item_id": 4, "new_qty": 1}]}},
             {"send": 10501, "fields": {"code": 17, "num_up_arr": [{"item_id": 5, "new_qty": 8}]}}])");
    // The bag changes alone do not redraw the tree. 35041 is already down to 1 + 4 = 5, yet the
    // row still shows 2 until the compose answer comes.
    EXPECT_EQ(number(*p, 1, 35042), "2");
    // Code 0 is a failure and still refreshes: 5 against 4 now gives 1.
    play(R"([{"send": 10523, "fields": {"code": 0, "msg": "合成失败"}}])");
    EXPECT_EQ(count(*p, 1), "5/4");
    EXPECT_EQ(number(*p, 1, 35042), "1");
    EXPECT_EQ(number(*p, 1, 36010), "");
    // The artifact bag was raised to 8, which would give 4 if this category were recounted.
    EXPECT_EQ(number(*p, 3, 44600), "2") << "a closed category keeps its number";
}

TEST_F(ComposePageTest, ShortFirstMaterialOrCoinSendsNothing) {
    auto p = page();
    p->getTree()->selectedTreeByName(Value(1), Value(36010));
    // 36010 needs four 36009 and three are held, so the tap is refused with a toast naming the
    // material.
    ASSERT_EQ(p->cur_items_id, 36010);
    tapNode(p->getOneButton()->getButton());
    EXPECT_NE(lastToast().find("数量不足！"), std::string::npos);
    EXPECT_NE(lastToast().find("物品36009"), std::string::npos);

    p->getTree()->selectedTreeByName(Value(1), Value(35042));
    // One coin below the recipe's 1000, while the material suffices, so only the coin check can
    // refuse.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("coin", Value(999));
    tapNode(p->getAllButton()->getButton());
    EXPECT_EQ(lastToast(), "您的铜币不足");
    // Handles pending traffic first, so that a request still under way would be seen by the check.
    drain();
    EXPECT_TRUE(sent(10523).empty());
}

TEST_F(ComposePageTest, PreselectionByBid) {
    // 35042 is a product (of 35041) and a material (of 35043).
    auto p = page();
    // Moves to another category first; on a new page 35042 is already selected and the next check
    // would prove nothing.
    p->getTree()->selectedTreeByName(Value(3), Value(44600));
    // The last argument picks how the bid is read: true looks for it as a product, false as a
    // material.
    p->setDataVo({}, Value(35042), true);
    EXPECT_EQ(p->cur_items_id, 35042);
    p->setDataVo({}, Value(35042), false);
    EXPECT_EQ(p->cur_items_id, 35043) << "a held material selects its first product";
    EXPECT_EQ(p->cur_treeItemI, 1);

    // Hidden categories and missing bids change nothing.
    setRow("ItemRoleFuse", 37522,
           parse(R"([{"fuse": [[37521, 2]], "coin": 1, "rate": 100, "sort_type": 10}])"));
    // The recipe exists but its sort_type is 10, a category the page does not show, so the
    // selection stays at 35043.
    p->setDataVo({}, Value(37522), true);
    p->setDataVo({}, Value(), true);
    EXPECT_EQ(p->cur_items_id, 35043);
}

TEST_F(ComposePageTest, CheckCanComposeNeedsAnOfferedProduct) {
    // ItemIsFuse leads from a material to its products, and the answer depends on their recipes.
    // 35100 is listed in the tree despite is_show 0, but it does not count as offered here. 12345
    // has no row set by the fixture and must also give false.
    setRow("ItemIsFuse", 35099, parse("[35100]"));  // whose recipe has is_show 0
    setRow("ItemIsFuse", 35097, parse("[35096]"));  // a product without any recipe
    const std::vector<std::pair<int64_t, bool>> cases = {
        {35041, true}, {35099, false}, {35097, false}, {12345, false}};
    for (const auto& [bid, expected] : cases)
        EXPECT_EQ(
            base::FeatureLinks::call("EquipFuseCompose.checkCanCompose", {Value(bid)}).toBool(),
            expected)
            << "as the item tips ask, " << bid;
}

TEST_F(ComposePageTest, DeletingUnbindsTheRefresh) {
    auto p = page();
    auto& bus = services::GlobalEvent::getInstance();
    // Counted after the page is built, so its own binding is included and must be the one that
    // goes.
    const size_t bound = bus.bindingCount(EquipFuseCompose::REFRESH_DATA);
    // The test still holds the page pointer, so the unbinding has to come from DeleteMe and not
    // from destruction.
    p->DeleteMe();
    EXPECT_EQ(bus.bindingCount(EquipFuseCompose::REFRESH_DATA), bound - 1);
    EXPECT_EQ(host->getChildByName("equip_fuse_compose"), nullptr);
    // A compose answer after the page went refreshes nothing that is gone.
    play(R"([{"send": 10523, "fields": {"code": 1, "msg": "合成成功"}}])");
}

}  // namespace
}  // namespace equip_testing
