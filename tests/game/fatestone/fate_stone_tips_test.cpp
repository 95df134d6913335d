// A fate stone's tips as the player opens them from the stone bag: what they show, the wear
// button on the wire for a partner, a refused put-on, and the stone alone in the resolving window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "config/config_color.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "engine/widgets/page_view.h"
#include "fate_stone_fixture.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/fatestone/fate_stone_calculate.h"
#include "game/fatestone/fate_stone_const.h"
#include "game/fatestone/pack/fate_stone_pack_grids.h"
#include "game/fatestone/pack/fate_stone_pack_view.h"
#include "game/fatestone/pack/fate_stone_tips.h"
#include "game/fatestone/resolve/fate_stone_resolve_panel.h"
#include "game/fatestone/view/fate_stone_equip_cell.h"
#include "game/fatestone/view/fate_stone_main_panel.h"
#include "game/fatestone/view/fate_stone_main_view.h"
#include "support/finger.h"
#include "support/screen_box.h"

namespace fatestone_testing {
namespace {

using engine::Value;
using game::FateStonePackView;
using game::FateStoneTips;
using testing_support::centreOf;

class FateStoneTipsTest : public FateStoneTest {
  protected:
    // The links are set up before the login, ahead of anything a test opens.
    void SetUp() override {
        FateStoneTest::SetUp();
        recordLink("SweepMapCtrl.isFullSinew", Value(false));
        recordLink("NavCtrl.tishiHandler");
        login(110);
    }
    void TearDown() override { FateStoneTest::TearDown(); }
    void frames(double s) {
        for (double t = 0; t < s; t += 1.0 / 60)
            step(1.0 / 60);
    }
    // The stones page, open on the role or a partner, its bag listed.
    game::FateStoneMainView& stonesPage(std::optional<int64_t> partner = {}) {
        // Without a partner the page opens on the role. The partner is given by its id, which the
        // page then reports as wearerId.
        ctrl().openMainPanel(Value(game::FateStoneConst::PanelConst::ZONGHE), partner);
        frames(0.6);
        game::FateStoneMainView* page = ctrl().getMainPanel().stonesPage();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // The bag stone tapped as the player taps it; the tips it opened.
    static std::shared_ptr<FateStoneTips> tapStone(FateStonePackView& bag, int64_t id) {
        // Cells count from 1 and the list from 0, hence the + 1. The returned pointer is the one
        // the bag keeps for its open tips, so it belongs to the last stone tapped.
        const auto& listed = bag.pack_grids->pack_data;
        for (size_t i = 0; i < listed.size(); ++i) {
            if (listed[i]->id != id) continue;
            const auto cell = bag.pack_grids->cellAt(static_cast<int64_t>(i) + 1);
            if (!cell) break;
            engine::EventDispatcher::getInstance().tap(centreOf(*cell->getRootWnd()));
            return bag.showEquipTips;
        }
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and null returned. Callers therefore check the pointer before they use it.
        ADD_FAILURE() << "stone " << id << " is not listed";
        return nullptr;
    }
    static void tapButton(const std::shared_ptr<common::CustomButton>& btn) {
        engine::EventDispatcher::getInstance().tap(centreOf(*btn->getButton()));
    }
    // Finds a label by its panel and its own name. If either is missing the result is a marker
    // such as "<no star>", so the comparison fails with the name in its message and nothing null
    // is touched.
    static std::string text(const FateStoneTips& tips, const char* panel, const char* name) {
        const auto p = tips.getMainContainer()->getChildByName(panel);
        const auto l =
            p ? std::dynamic_pointer_cast<base::SizedLabel>(p->getChildByName(name)) : nullptr;
        return l ? l->getString() : "<no " + std::string(name) + ">";
    }
};

// Follows one stone through its tips: texts first, then place on the screen, then the two ways to
// close. No part of it may send a put-on request.
TEST_F(FateStoneTipsTest, TheTipsShowTheStoneAndItsSuitAndCloseByTheirButtonOrOutside) {
    replaceTable("DestinyGroup", json(R"({"1001": {"group_id": 1001, "group_name": "伤害",
                                           "activate_num": 2, "effect_desc": "攻击+5%"}})"));
    // The role wears a stone of suit 1001 in slot 2; the bag stone of slot 1 has majors, what
    // strengthening added, and a percentage assist.
    worn(stone(12, 7002, 0, 2), "");
    // Codes 66 and 67 carry star 3 and quality 4. The lists 9 and 11 hold the same state and
    // attribute code, so their values belong on one line; list 10 has another state and gets its
    // own.
    stoneBag(R"({"id": 101, "bid": 7001, "hero_bid": 0, "pos": 0, "quantity": 1,
                 "intensify_lev": 9,
                 "attrs_ext": [{"attr_code": 66, "attr_val": 3}, {"attr_code": 67, "attr_val": 4}],
                 "attrs_ext_list": [
                   {"id": 9, "attr": [{"state": 11, "code": 105, "value": 120}]},
                   {"id": 11, "attr": [{"state": 11, "code": 105, "value": 35}]},
                   {"id": 10, "attr": [{"state": 21, "code": 105, "value": 25}]}]})");
    game::FateStoneMainView& page = stonesPage();
    const auto tips = tapStone(*page.backPackView, 101);
    ASSERT_TRUE(tips && tips->isOpen());
    EXPECT_NE(text(*tips, "stone_panel", "name").find("甲石"), std::string::npos);
    EXPECT_EQ(text(*tips, "stone_panel", "star"), "星级：3星");
    EXPECT_EQ(text(*tips, "stone_panel", "quality"), "品质：紫色");
    EXPECT_EQ(text(*tips, "stone_panel", "level"), "精炼等级：+9");
    const std::string atk = game::FateStoneCalculate::getAttrName("atk_s");
    // An empty name would let the two comparisons below pass without any name on the line.
    ASSERT_FALSE(atk.empty());
    // Values are in tenths: 120 + 35 = 155 shows as +15.5, and the assist's 25 as +2.5%.
    EXPECT_EQ(text(*tips, "stone_panel", "attr_1"), atk + "  +15.5");
    EXPECT_EQ(text(*tips, "stone_panel", "attr_2"), atk + "  +2.5%");
    // Only worn stones count towards the suit. The bag stone being looked at belongs to it too but
    // is not added, so the count is 1 and not 2.
    EXPECT_EQ(text(*tips, "stone_panel", "suit"), "伤害（2件套） 1/2") << "one of two worn";
    EXPECT_EQ(text(*tips, "stone_panel", "suit_desc"), "攻击+5%");
    // The second panel compares with a stone worn in the same slot. The role's only stone is in
    // slot 2, so there is nothing to compare.
    EXPECT_EQ(tips->getMainContainer()->getChildByName("worn_panel"), nullptr) << "slot 1 is empty";
    ASSERT_EQ(tips->btn_list.size(), 2u);
    EXPECT_EQ(tips->btn_list[0]->getRoot()->getName(), "wear_btn");
    EXPECT_EQ(tips->btn_list[1]->getRoot()->getName(), "close_btn");
    // The panel stands inside the screen, left of the bag's grid.
    const engine::Rect box = testing_support::screenBox(*tips->getMainContainer());
    const engine::Rect grid =
        testing_support::screenBox(*page.backPackView->pack_grids->getPageView());
    // One pixel of slack allows for rounding in the screen boxes.
    EXPECT_LE(box.getMaxX(), grid.getMinX() + 1);
    EXPECT_GE(box.getMinX(), -1);
    EXPECT_GE(box.getMinY(), -1);

    tapButton(tips->btn_list[1]);
    EXPECT_FALSE(tips->isOpen());
    // Opened again, a touch beside the panels closes them too.
    const auto again = tapStone(*page.backPackView, 101);
    // The old tips are still held by this test, so their address cannot be reused and a different
    // pointer really means a new object.
    ASSERT_TRUE(again && again->isOpen() && again != tips);
    // The point lies 30 above the grid's top and near its right edge. The tips end left of the
    // grid, so the touch is beside them.
    engine::EventDispatcher::getInstance().tap({grid.getMaxX() - 5, grid.getMaxY() + 30});
    EXPECT_FALSE(again->isOpen());
    EXPECT_EQ(sentCount(21431), 0u);
}

// A partner's slot: the wear button replaces the stone the partner wears there, once until the
// answer; a refusal leaves the bag and the slot as they were and says why.
TEST_F(FateStoneTipsTest, APartnersPutOnIsSentOnceAndARefusalChangesNothing) {
    // The partner is built up in steps: the line-up names hero 4 in position 1, the table gets a
    // row for bid 30101, and the partner bag then brings id 4 with that bid. Stone 21 is worn by
    // hero 4 in slot 1 before the page opens.
    play(R"([{"send": 14000, "fields": {"flag": 1, "select_type": 1, "info_list": [
               {"type": 1, "f_lev": 1, "hero_pos_info": [{"hero_bid": 4, "pos": 1}],
                "member_pos_info": []}]}}])");
    replaceTable("PartnerBase", json(R"({"30101": {"is_show": 1}})"));
    play(R"([{"send": 11200, "fields": {"volume": 5, "volume_open": 5, "partner_bag": [
               {"id": 4, "bid": 30101, "lev": 30}]}}])");
    worn("", stone(21, 7001, 4, 1));
    stoneBag(stone(101, 7011));
    game::FateStoneMainView& page = stonesPage(4);
    // The setup is checked first, so that a partner who was not taken over fails here and not in
    // the wire checks further down.
    ASSERT_EQ(page.wearerId(), 4);
    ASSERT_EQ(page.cell(1)->getEquipVo()->id, 21);
    const auto tips = tapStone(*page.backPackView, 101);
    ASSERT_TRUE(tips && tips->isOpen());
    EXPECT_NE(tips->getMainContainer()->getChildByName("worn_panel"), nullptr);
    const auto wear = tips->btn_list.front();
    ASSERT_NE(wear->getLabel(), nullptr);
    // The label says replace because the slot is taken, and the request accordingly names the old
    // stone as eqm_item_id.
    EXPECT_EQ(wear->getLabel()->getString(), "替换");

    tapButton(wear);
    play(R"([{"expect": 21431, "fields": {"bag_item_id": 101, "eqm_item_id": 21, "eqm_pos": 1,
                                          "hero_id": 4}}])");
    // The first request has no answer yet, so this tap only brings the toast and the list of sent
    // ids still has one entry.
    tapButton(wear);
    EXPECT_EQ(sentField(21431, "bag_item_id"), (std::vector<int64_t>{101})) << "once";
    EXPECT_EQ(lastToast(), "请求处理中，请稍候");

    struct Refusal {
        const char* msg;
        const char* said;
    };
    // The server's own text is shown if there is one, and 镶嵌失败 stands in for an empty one. Each
    // round answers the request left open by the tap before it and ends with a new tap, so the
    // rounds depend on their order and the success below answers the last one.
    for (const Refusal& r : {Refusal{"晶石碎片不足", "晶石碎片不足"}, Refusal{"", "镶嵌失败"}}) {
        play(R"([{"send": 21431, "fields": {"code": 0, "msg": ")" + std::string(r.msg) +
             R"(", "bag_item_id": 101, "eqm_item_id": 21, "eqm_pos": 1, "hero_id": 4}}])");
        EXPECT_EQ(lastToast(), r.said);
        EXPECT_EQ(page.cell(1)->getEquipVo()->id, 21) << r.said;
        EXPECT_EQ(data().getFateStoneVoByIdPos(4, 1)->id, 21);
        EXPECT_EQ(stoneBagIds(), (std::vector<int64_t>{101}));
        EXPECT_TRUE(tips->isOpen()) << "the player may try again";
        // The answer ended the wait: the next tap goes out.
        const size_t before = sentCount(21431);
        tapButton(wear);
        play(R"([{"expect": 21431, "fields": {"bag_item_id": 101, "hero_id": 4}}])");
        EXPECT_EQ(sentCount(21431), before + 1);
    }
    play(R"([{"send": 21431, "fields": {"code": 1, "msg": "镶嵌成功", "bag_item_id": 101,
                                        "eqm_item_id": 21, "eqm_pos": 1, "hero_id": 4}}])");
    // Success swaps the two stones: 101 moves to the partner's slot, while 21 returns to the bag
    // with hero_bid 0, worn by nobody. Page, data and bag are checked separately because each
    // could fall behind the others.
    EXPECT_EQ(page.cell(1)->getEquipVo()->id, 101);
    EXPECT_EQ(data().getFateStoneVoByIdPos(4, 1)->id, 101);
    EXPECT_EQ(stoneBagIds(), (std::vector<int64_t>{21}));
    EXPECT_EQ(game::BackPackCtrl::getInstance().getData().getBagItemById(12, 21)->hero_bid, 0);
    // Unlike a refusal, a success closes the tips, since their stone has left the bag.
    EXPECT_FALSE(tips->isOpen());
}

// A display-only stone fits no slot: its wear button sends nothing and says so.
TEST_F(FateStoneTipsTest, AStoneThatFitsNoSlotIsNotSent) {
    stoneBag(stone(109, 7009));
    game::FateStoneMainView& page = stonesPage();
    const auto tips = tapStone(*page.backPackView, 109);
    ASSERT_TRUE(tips && tips->isOpen());
    // The wear button is shown even for this stone; the refusal comes on the tap and on the
    // client's side, before anything is sent. The tips stay open, as after a server refusal.
    tapButton(tips->btn_list.front());
    EXPECT_EQ(lastToast(), "该物品无法镶嵌");
    EXPECT_EQ(sentCount(21431), 0u);
    EXPECT_TRUE(tips->isOpen());
}

// The tips come from the same bag view class as on the stones page, but inside this window they
// offer no wearing, so the close button is the only one and stands at index 0.
TEST_F(FateStoneTipsTest, TheResolvingWindowShowsTheStoneAloneLeftOfItsGrid) {
    stoneBag(stone(101, 7001, 0, 0, 0, 3, 4));
    ctrl().openResolvePanel();
    frames(0.6);
    // The view belongs to the window, so this reference holds only while the window stays open.
    FateStonePackView& bag = *ctrl().getResolvePanel()->backPackView;
    const auto tips = tapStone(bag, 101);
    ASSERT_TRUE(tips && tips->isOpen());
    ASSERT_EQ(tips->btn_list.size(), 1u) << "no wear button";
    EXPECT_EQ(tips->btn_list[0]->getRoot()->getName(), "close_btn");
    const engine::Rect box = testing_support::screenBox(*tips->getMainContainer());
    EXPECT_LE(box.getMaxX(),
              testing_support::screenBox(*bag.pack_grids->getPageView()).getMinX() + 1);
    // Closing the tips is checked through their own button here too, since its index differs from
    // the stones page, where the wear button comes first.
    tapButton(tips->btn_list[0]);
    EXPECT_FALSE(tips->isOpen());
}

}  // namespace
}  // namespace fatestone_testing
