/*
 * Replays server answers for strengthen, level-up, recast, star-up and breach into an open forge
 * window and checks what the page shows afterwards. Each test wears one weapon at slot 1, opens a
 * tab, feeds the answer and lets frames pass before reading the widgets. The selection, the top,
 * the cost strip and the list row are separate views of one item, so the tests compare several of
 * them to catch one left stale.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/label_sizing.h"
#include "common/effects.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/equipforge/forge_window_fixture.h"
#include "game/equipforge/view/breach/equip_breach_top.h"
#include "game/equipforge/view/equipforge_cost_view.h"
#include "game/equipforge/view/equipforge_view.h"
#include "game/equipforge/view/left_side/equipforge_list_item.h"
#include "game/equipforge/view/left_side/equipforge_list_view.h"
#include "game/equipforge/view/lev/equip_forge_lev_attr.h"
#include "game/equipforge/view/lev/equip_forge_lev_top.h"
#include "game/equipforge/view/recast/equip_forge_recast_attr.h"
#include "game/equipforge/view/recast/equip_forge_recast_top.h"
#include "game/equipforge/view/star/equip_forge_star_attr.h"
#include "game/equipforge/view/star/equip_forge_star_top.h"
#include "game/equipforge/view/strength/equip_strength_attr.h"
#include "game/equipforge/view/strength/equip_strength_top.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;
using forge_testing::Ext;
using forge_window_testing::ForgeWindowTest;

// The window's flow over the server's answers: each answer redraws the row, the top and the
// strip of the item it names.
class ReviewPageFlow : public ForgeWindowTest {
  protected:
    // Item ids are given out at run time, so they are spliced into the JSON as text.
    static std::string id(const common::GoodsVoPtr& vo) { return std::to_string(vo->id); }
};

// Starts at level 1 and answers with level 2: the current side goes from ".1" to ".2" and the next
// side shows one more, ".3".
TEST_F(ReviewPageFlow, AStrengthenAnswerRedrawsTheTopAndTheStripForTheNewLevel) {
    const auto weapon = wearAt(kWeapon, 1, 1, {{Ext::extract_rate, 100}});
    open("intensify", Value(weapon->id));
    ASSERT_TRUE(page()->strength_top);
    // This reference is kept across the answer, so the later checks rely on the page refilling the
    // same top instead of building a new one.
    const auto& top = *page()->strength_top;
    EXPECT_EQ(top.cur_equip->strength_lev->getString(), ".1");
    play(R"([{"send": 17700, "fields": {"code": 1, "msg": "", "from_code": 2, "item_id": )" +
         id(weapon) + R"(, "lev": 2}}])");
    drain();
    EXPECT_EQ(top.cur_equip->strength_lev->getString(), ".2");
    EXPECT_EQ(top.next_equip->strength_lev->getString(), ".3");
    EXPECT_EQ(selectedId().toInt(0), weapon->id);
    EXPECT_EQ(page()->equip_cost->equip_vo, weapon);
    // lastName() is optional; the empty fallback turns "no effect played" into a plain mismatch.
    EXPECT_EQ(common::EffectOnceQueue::getInstance().lastName().value_or(""), "E60523");
}

TEST_F(ReviewPageFlow, ALevelUpAnswerSelectsTheNewItemOnTheLevelUpTop) {
    // The design the weapon turns into has to be registered before the answer names it as
    // eqm_item_bid_new.
    item(51010, R"({"name": "青锋剑二", "type": 100, "lev": 50})");
    const auto weapon = wearAt(kWeapon, 1, 0, {{Ext::extract_rate, 100}});
    open("lev_up", Value(weapon->id));
    ASSERT_TRUE(page()->equip_lev_top);
    // The answer replaces the item's id as well as its design: the old id finds the worn weapon,
    // and 7001 is what the selection, top and strip must hold afterwards.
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
    // The title tells the two states of the right side apart: the range title before a recast and
    // after a save, the power title while a result waits.
    EXPECT_EQ(next.power_label->getString(), "属性随机范围");
    play(R"([{"send": 17704, "fields": {"code": 1, "msg": "", "bag_code": 2, "eqm_item_id": )" +
         id(weapon) + R"(, "rate": 97, "refine": 0, "attr": []}}])");
    drain();
    EXPECT_EQ(next.power_label->getString(), "战力");
    // The save repeats the pending rate of 97 and adds the new power, 321, which the current side
    // then shows.
    play(R"([{"send": 17705, "fields": {"code": 1, "msg": "", "bag_code": 2, "eqm_item_id": )" +
         id(weapon) + R"(, "eqm_item_power_new": 321, "rate": 97, "refine": 0, "attr": []}}])");
    drain();
    EXPECT_EQ(next.power_label->getString(), "属性随机范围");
    EXPECT_EQ(page()->equip_recast_top->cur_equip->power_value->getString(), "321");
}

TEST_F(ReviewPageFlow, AStarUpAnswerRedrawsTheRowAndTopAndPopsTheNewStar) {
    const auto weapon = wearAt(kWeapon, 1, 0, {{Ext::extract_rate, 100}});
    open("shengxing", Value(weapon->id));
    ASSERT_TRUE(page()->equip_star_top);
    const auto& top = *page()->equip_star_top;
    // On this top the power_value label carries the star text, not a power number.
    EXPECT_EQ(top.cur_equip->power_value->getString(), "0星");
    play(R"([{"send": 10571, "fields": {"code": 1, "msg": "", "item_id": )" + id(weapon) +
         R"(, "star_lev": 0, "star_grid": 1, "bag_code": 2}}])");
    drain();
    EXPECT_EQ(top.cur_equip->power_value->getString(), "1星");
    // The weapon is worn at slot 1, so item 1 is its row.
    const auto* row = slots().getItem(1);
    ASSERT_TRUE(row);
    // The cast gives null when the child is missing or is another kind of label, and the assertion
    // below stops the test before it is used.
    const auto* starLine =
        dynamic_cast<base::SizedLabel*>(row->getRoot()->getChildByName("power_value").get());
    ASSERT_TRUE(starLine);
    EXPECT_EQ(starLine->getString(), "1星");
    // The pop starts from three times the size on the star just drawn.
    ASSERT_FALSE(top.star_list.empty());
    // Grid 1 of the answer is the first star, index 0 in the list.
    ASSERT_TRUE(top.star_list[0].star);
    EXPECT_TRUE(top.star_list[0].star->isVisible());
    // A running action after the drain shows that the pop is still being played, not just that the
    // star was drawn.
    EXPECT_GT(top.star_list[0].star->getNumberOfRunningActions(), 0);
}

TEST_F(ReviewPageFlow, ABreachAnswerReturnsTheItemToTheStrengthenTopOnceItsEffectEnds) {
    // The effect's skeleton is written before the answer that plays it, since the return to the
    // strengthen page waits for that effect to end.
    testing_support::writeSkeleton(writableDir(), "E60375", {{"E60375", 1, {}}});
    item(51400, R"({"name": "破军", "type": 100, "lev": 80})");
    const auto weapon = wearAt(51400, 1, 12, {{Ext::extract_rate, 100}});
    open("intensify", Value(weapon->id));
    // The intensify tab was asked for, but this level-80 weapon at strengthen 12 lands on the
    // breach page.
    ASSERT_EQ(page()->type, "tupo");
    ASSERT_TRUE(page()->breach_top);
    // The server's bag update carries the new stage before the answer.
    weapon->setAttrExtByCode(Ext::equip_breach_lev, 1);
    // No drain() follows, unlike in the other tests: the next checks need the moment while the
    // effect is still running.
    play(R"([{"send": 17711, "fields": {"tips": 1, "msg": "", "bag_code": 2, "item_id": )" +
         id(weapon) + "}}]");
    EXPECT_EQ(page()->type, "tupo");  // the effect plays first
    // Passes both when there is no lock background and when it exists but is hidden.
    EXPECT_FALSE(page()->breach_top->lock_bg && page()->breach_top->lock_bg->isVisible());
    // 15 steps of 0.1 give 1.5 seconds, enough for the effect to finish and the page to switch.
    for (int i = 0; i < 15; ++i)
        step(0.1);
    EXPECT_EQ(page()->type, "intensify");
    ASSERT_TRUE(page()->strength_top);
    EXPECT_TRUE(page()->strength_top->cur_equip->isVisible());
    EXPECT_EQ(page()->equip_cost->type, "intensify");
}

}  // namespace
