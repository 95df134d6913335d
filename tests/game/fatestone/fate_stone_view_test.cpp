/*
 * Checks the fate stone slot cell and the partner column against server messages played in as
 * JSON. A column test first plays the bag and the formation, hosts a list under the running scene,
 * then calls setDataVo() and steps frames, because the entries are built over later frames and not
 * inside the call. Selections reach the shared picked vector as "role" or a partner id, so it
 * shows both what was chosen and how often. Slot cell tests need neither messages nor frames: a
 * cell redraws within putOnEquip() and takeOffEquip().
 */
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/widgets/layout.h"
#include "fate_stone_fixture.h"
#include "game/artifact/artifact_fixture.h"
#include "game/fatestone/view/fate_stone_equip_cell.h"
#include "game/fatestone/view/fate_stone_list_view.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "support/screen_width.h"

namespace fatestone_testing {
namespace {

using engine::Value;
using V = std::vector<std::string>;
using artifact_testing::findPath;

class FateStoneViewTest : public FateStoneTest {
  protected:
    void SetUp() override {
        FateStoneTest::SetUp();
        login(110);
        // The partners made below share bid 30101, so this single row with is_show 1 covers them.
        Value bases = Value::table();
        Value shown = Value::table();
        shown.set("is_show", Value(1));
        bases.set(30101, shown);
        replaceTable("PartnerBase", bases);
    }
    // Partners 2, 4 ... 2 n in the formation (level 100 - id, so in id order) and 1 outside.
    void partners(int n) {
        // Partner 1 has level 99 against 98 for partner 2, so by level alone it would come first.
        // Its absence from the formation message is what keeps it off the column.
        std::string list = R"({"id": 1, "bid": 30101, "lev": 99})";
        for (int i = 1; i <= n; ++i)
            list += R"(, {"id": )" + std::to_string(2 * i) + R"(, "bid": 30101, "lev": )" +
                    std::to_string(100 - 2 * i) + R"(, "power": )" + std::to_string(1000 + i) + "}";
        play(R"([{"send": 11200, "fields": {"volume": 50, "volume_open": 50, "partner_bag": [)" +
             list + "]}}]");
        // The partners with an even id stand in the formation, the others in none.
        std::string placed;
        // This list starts empty, so the comma is left out before the first entry; the bag list
        // above already holds partner 1 and needs one each time.
        for (int i = 1; i <= n; ++i)
            placed += std::string(i > 1 ? ", " : "") + R"({"hero_bid": )" + std::to_string(2 * i) +
                      R"(, "pos": )" + std::to_string(i) + "}";
        play(R"([{"send": 14000, "fields": {"flag": 1, "select_type": 1, "info_list": [
                   {"type": 1, "f_lev": 1, "hero_pos_info": [)" +
             placed + R"(], "member_pos_info": []}]}}])");
    }
    // One frame is 1/60 s, so 30 frames make the half second that the bottom test waits for.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i)
            step(1.0 / 60);
    }
    // The list's host must stand in the running scene, and holders keeps it so that TearDown can
    // detach it. Columns made in the same test write to the same picked vector.
    std::shared_ptr<game::FateStoneListView> column() {
        auto holder = engine::Layout::create();
        holder->setContentSize({224, 600});
        testing_support::windowPageHost(engine::Director::getInstance().getRunningScene())
            ->addChild(holder);
        holders.push_back(holder);
        auto list = game::FateStoneListView::New(ctrl(), holder);
        list->addClickCallBack([this](game::FateStoneListItem*, const Value& record, bool role) {
            picked.push_back(role ? "role" : record["id"].toText());
        });
        return list;
    }
    // The check for open screens runs before the holders go, and the base fixture is torn down
    // last.
    void TearDown() override {
        checkScreensLeftOpen();
        for (auto& h : holders)
            h->removeFromParent();
        holders.clear();
        FateStoneTest::TearDown();
    }
    std::vector<engine::LayoutPtr> holders;
    // Selections in the order they came, from every column of the test; nothing clears it between
    // columns.
    V picked;
};

TEST_F(FateStoneViewTest, SlotCellsShowStonesPlatesAndGlow) {
    const auto cell = game::FateStoneEquipCell::create(4);
    EXPECT_DOUBLE_EQ(findPath(cell->getRoot().get(), "item_icon")->getRotation(), 180);
    cell->putOnEquip(nullptr);
    EXPECT_TRUE(cell->isTakeOff());
    // The cases run on one cell, so the last one, level 0 after level 9, proves that plate and
    // glow go away again.
    struct Case {
        int64_t lev;
        bool plate, glow;
    } cases[] = {{0, false, false}, {3, true, false}, {9, true, true}, {0, false, false}};
    for (const Case& c : cases) {
        auto vo = common::GoodsVo::New();
        vo->bid = 7001;
        vo->intensify_lev = c.lev;
        vo->setAttrExtByCode(common::GoodsVo::AttrExt::fateStoneStarLev, 3);
        cell->putOnEquip(vo);
        const engine::Node* root = cell->getRoot().get();
        const engine::Node* plate = findPath(root, "strength_lev");
        // A plate that was never made and one that is hidden both count as not shown, while the
        // glow must be absent from the tree.
        EXPECT_EQ(plate && plate->isVisible(), c.plate) << c.lev;
        EXPECT_EQ(findPath(root, "item_effect") != nullptr, c.glow) << c.lev;
        EXPECT_FALSE(findPath(root, "desc_label")->isVisible());
        EXPECT_EQ(cell->getEquipBid(), 7001);
    }
    // Four stones of star level 3 were put on in turn; three visible stars mean that redrawing
    // does not pile them up.
    size_t stars = 0;
    for (const auto& child : cell->getRoot()->getChildren())
        if (child->getName() == "star" && child->isVisible()) ++stars;
    EXPECT_EQ(stars, 3u);
    cell->takeOffEquip();
    EXPECT_TRUE(cell->isTakeOff());
    EXPECT_EQ(cell->getEquipBid(), 0);
    EXPECT_TRUE(findPath(cell->getRoot().get(), "desc_label")->isVisible());
    EXPECT_EQ(artifact_testing::nodeText(findPath(cell->getRoot().get(), "desc_label")), "槽位四");
}

TEST_F(FateStoneViewTest, AMissingFrameImageIsLoggedNotShownToThePlayer) {
    const auto cell = game::FateStoneEquipCell::create(1);
    auto vo = common::GoodsVo::New();
    vo->bid = 7001;
    // The stone must still be worn at quality 99, and no toast may mention a missing picture.
    vo->setAttrExtByCode(common::GoodsVo::AttrExt::fateStoneQuality, 99);
    cell->putOnEquip(vo);
    EXPECT_TRUE(cell->getEquipStatus() == game::RoleEquipCellStatus::PUT_ON_EQUIP);
    for (const std::string& t : toasts())
        EXPECT_EQ(t.find("不存在图片"), std::string::npos) << t;
}

TEST_F(FateStoneViewTest, TheColumnBuildsOneItemPerFrameAndAPageOnlyAtTheBottom) {
    partners(19);  // the role and 19 formation partners: 20 entries, 3 pages
    auto list = column();
    list->setDataVo();
    EXPECT_EQ(list->items().size(), 0u);  // nothing inside the call
    frame();
    EXPECT_EQ(list->items().size(), 1u);
    EXPECT_EQ(picked, V{"role"});
    // Eleven frames have passed, yet the count stops at 7, the size of a page: 20 entries split
    // into 7 + 7 + 6.
    frame(10);
    EXPECT_EQ(list->items().size(), 7u);
    EXPECT_EQ(list->pagesNum(), 3);
    // The bottom within half a second of the fill loads nothing.
    list->onScrollBottom();
    frame(10);
    EXPECT_EQ(list->items().size(), 7u);
    // The page was full at about frame 7. The refused call came at frame 11, some 0.07 s later;
    // after these frames it is frame 51, more than 0.7 s later.
    frame(30);
    list->onScrollBottom();
    EXPECT_EQ(list->items().size(), 7u);
    frame(10);
    EXPECT_EQ(list->items().size(), 14u);
    EXPECT_EQ(picked, V{"role"});
    // Partner 1 is in no formation: not listed.
    for (const auto& [index, item] : list->items())
        EXPECT_NE(item->partner_vo["id"].toInt(-1), 1);
}

TEST_F(FateStoneViewTest, APendingPartnerBuildsItsPageSelectsItAndScrolls) {
    partners(13);  // 14 entries; the tenth is partner 18
    auto list = column();
    list->setDataVo(18);
    // At one entry per frame, 14 entries need 14 frames. Partner 18 is the ninth partner and,
    // behind the role, the tenth entry, so it falls on page 2.
    frame(20);
    EXPECT_EQ(list->curPage(), 2);
    EXPECT_EQ(list->items().size(), 14u);
    EXPECT_EQ(picked, V{"18"});
    EXPECT_NEAR(list->scrollView()->getScrolledPercentVertical(), 72, 0.5);
}

TEST_F(FateStoneViewTest, AnUnknownPartnerLeavesNoSelectionAndALoneRoleIsSelected) {
    partners(3);
    auto list = column();
    // An id that is not listed does not fall back to the role: nothing is selected and the
    // callback stays silent.
    list->setDataVo(777);
    frame(10);
    EXPECT_EQ(list->selected(), nullptr);
    EXPECT_TRUE(picked.empty());

    play(R"([{"send": 11200, "fields": {"volume": 5, "volume_open": 5, "partner_bag": []}}])");
    auto alone = column();
    alone->setDataVo();
    frame(3);
    EXPECT_EQ(alone->items().size(), 1u);
    EXPECT_EQ(picked, V{"role"});
}

TEST_F(FateStoneViewTest, PowerChangesRefreshBuiltEntriesOnly) {
    partners(9);
    auto list = column();
    list->setDataVo();
    frame(10);
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("power", Value(4321));
    EXPECT_EQ(artifact_testing::nodeText(findPath(list->items().at(1)->getRoot().get(), "power")),
              "战力 4321");
    // Partner 18 is the tenth of 10 entries and only 7 are built, so its new power must not create
    // an item.
    play(R"([{"send": 11223, "fields": {"power_list": [{"id": 18, "power": 9}]}}])");
    EXPECT_EQ(list->items().size(), 7u);
}

}  // namespace
}  // namespace fatestone_testing
