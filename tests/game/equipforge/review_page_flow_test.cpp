#include <gtest/gtest.h>

#include <string>

#include "base/label_sizing.h"
#include "common/effects.h"
#include "engine/widgets/text_atlas.h"
#include "game/equipforge/forge_window_fixture.h"
#include "game/equipforge/view/equipforge_cost_view.h"
#include "game/equipforge/view/equipforge_view.h"
#include "game/equipforge/view/left_side/equipforge_list_item.h"
#include "game/equipforge/view/left_side/equipforge_list_view.h"
#include "game/equipforge/view/lev/equip_forge_lev_attr.h"
#include "game/equipforge/view/lev/equip_forge_lev_top.h"
#include "game/equipforge/view/recast/equip_forge_recast_attr.h"
#include "game/equipforge/view/recast/equip_forge_recast_top.h"
#include "game/equipforge/view/strength/equip_strength_attr.h"
#include "game/equipforge/view/strength/equip_strength_top.h"

namespace {

using engine::Value;
using forge_testing::Ext;
using forge_window_testing::ForgeWindowTest;

// The window's flow over the server's answers: each answer redraws the row, the top and the
// strip of the item it names.
class ReviewPageFlow : public ForgeWindowTest {
  protected:
    static std::string id(const common::GoodsVoPtr& vo) { return std::to_string(vo->id); }
};

TEST_F(ReviewPageFlow, AStrengthenAnswerRedrawsTheTopAndTheStripForTheNewLevel) {
    const auto weapon = wearAt(kWeapon, 1, 1, {{Ext::extract_rate, 100}});
    open("intensify", Value(weapon->id));
    ASSERT_TRUE(page()->strength_top);
    const auto& top = *page()->strength_top;
    EXPECT_EQ(top.cur_equip->strength_lev->getString(), ".1");
    play(R"([{"send": 17700, "fields": {"code": 1, "msg": "", "from_code": 2, "item_id": )" +
         id(weapon) + R"(, "lev": 2}}])");
    drain();
    EXPECT_EQ(top.cur_equip->strength_lev->getString(), ".2");
    EXPECT_EQ(top.next_equip->strength_lev->getString(), ".3");
    EXPECT_EQ(selectedId().toInt(0), weapon->id);
    EXPECT_EQ(page()->equip_cost->equip_vo, weapon);
    EXPECT_EQ(common::EffectOnceQueue::getInstance().lastName().value_or(""), "E60523");
}

TEST_F(ReviewPageFlow, ALevelUpAnswerSelectsTheNewItemOnTheLevelUpTop) {
    item(51010, R"({"name": "青锋剑二", "type": 100, "lev": 50})");
    const auto weapon = wearAt(kWeapon, 1, 0, {{Ext::extract_rate, 100}});
    open("lev_up", Value(weapon->id));
    ASSERT_TRUE(page()->equip_lev_top);
    play(R"([{"send": 17703, "fields": {"code": 1, "msg": "", "bag_code": 2, "eqm_item_id": )" +
         id(weapon) + R"(, "eqm_item_id_new": 7001, "eqm_item_bid_new": 51010,
           "eqm_item_power_new": 900, "intensify_lev": 0, "refine": 0, "attr": []}}])");
    drain();
    EXPECT_EQ(selectedId().toInt(0), 7001);
    const auto shown = page()->equip_lev_top->equip_vo;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->id, 7001);
    EXPECT_EQ(page()->equip_lev_top->cur_equip->power_value->getString(), "900");
    EXPECT_EQ(page()->equip_cost->equip_vo->id, 7001);
}

TEST_F(ReviewPageFlow, ARecastAnswerShowsThePendingResultAndASaveTheRangesAgain) {
    const auto weapon = wearAt(kWeapon, 1, 0, {{Ext::extract_rate, 80}});
    open("xilian", Value(weapon->id));
    ASSERT_TRUE(page()->equip_recast_top);
    const auto& next = *page()->equip_recast_top->next_equip;
    EXPECT_EQ(next.power_label->getString(), "属性随机范围");
    play(R"([{"send": 17704, "fields": {"code": 1, "msg": "", "bag_code": 2, "eqm_item_id": )" +
         id(weapon) + R"(, "rate": 97, "refine": 0, "attr": []}}])");
    drain();
    EXPECT_EQ(next.power_label->getString(), "战力");
    play(R"([{"send": 17705, "fields": {"code": 1, "msg": "", "bag_code": 2, "eqm_item_id": )" +
         id(weapon) + R"(, "eqm_item_power_new": 321, "rate": 97, "refine": 0, "attr": []}}])");
    drain();
    EXPECT_EQ(next.power_label->getString(), "属性随机范围");
    EXPECT_EQ(page()->equip_recast_top->cur_equip->power_value->getString(), "321");
}

}  // namespace
