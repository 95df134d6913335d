/*
 * Checks the level-up page, which sets the worn item beside a preview of its next level. The
 * fixture links items through next_bid and supplies the attribute rates and the strengthen levels
 * left after a level-up. Tests select an item with show() and compare the visible rows of both
 * sides, or fire the events that switch the strengthen preview, show the notice and report a
 * level-up. Calls to other modules are recorded in the shared list calls, which lets the tests
 * check which ones were made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/label_sizing.h"
#include "common/effects.h"
#include "common/goods_item.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/equipforge/equipforge_events.h"
#include "game/equipforge/forge_top_fixture.h"
#include "game/equipforge/view/lev/equip_forge_lev_attr.h"
#include "game/equipforge/view/lev/equip_forge_lev_top.h"

namespace {

using engine::Value;
using game::EquipForgeLevAttr;
using game::EquipForgeLevTop;
namespace Events = game::EquipForgeEvents;

using forge_testing::kRoleEquip;

// One coloured div, the form of the plain attribute rows. The skill row is written out by hand in
// its test because it nests a second div with a link.
std::string in(int64_t palette, const std::string& text) {
    return "<div fontcolor=" + config::ConfigColor::tranformC3bTostr(palette) + ">" + text +
           "</div>";
}

class ForgeTopLevTest : public forge_testing::ForgeTopTest {
  protected:
    void SetUp() override {
        ForgeTopTest::SetUp();
        // next_bid leads from 2001 to 2002 and from 2101 to 2102. The two targets have none
        // themselves, which makes them last levels.
        itemRow(2001, R"({"type": 100, "lev": 40, "attr": {"hp_max": 1000, "atk_p": 100},
                          "next_bid": [2002]})");
        itemRow(2002, R"({"type": 100, "lev": 50, "attr": {"hp_max": 2000, "atk_p": 200}})");
        itemRow(2101, R"({"type": 100, "lev": 20, "attr": {"atk_p": 50}, "next_bid": [2102]})");
        itemRow(2102, R"({"type": 100, "lev": 30, "attr": {"atk_p": 100}})");
        // The rates are percentages found by item type and then by the level of the next item. For
        // level 50 they span 80 to 120, for level 30 both are 100.
        table("LevUpAttrConfig", R"({"100": {"50": [80, 100, 120], "30": [100, 100]}})");
        // For a next item of level 50, strengthen level 12 falls to 7. Other strengthen levels
        // have no entry here.
        table("LevUpDropIntensifyConfig", R"({"50": {"12": 7}})");
        // Item 21: strengthen 12, breach stage 1 (floor 10 in the shipped breach table), rate
        // 110 %, two wash attributes and the wash skill 102 (精准).
        fillBag(kRoleEquip, R"([
            {"id": 21, "bid": 2001, "pos": 1, "intensify_lev": 12,
             "attrs_ext": [{"attr_code": 24, "attr_val": 110}, {"attr_code": 1, "attr_val": 900},
                           {"attr_code": 46, "attr_val": 1}, {"attr_code": 5, "attr_val": 102}],
             "attrs_ext_list": [{"id": 1, "attr": [{"state": 1, "code": 106, "value": 30},
                                                   {"state": 0, "code": 109, "value": 5}]}]},
            {"id": 22, "bid": 2002, "pos": 2, "intensify_lev": 3,
             "attrs_ext": [{"attr_code": 24, "attr_val": 100}]},
            {"id": 23, "bid": 2101, "pos": 3,
             "attrs_ext": [{"attr_code": 24, "attr_val": 100}]}])");
        // The 4 in this answer is what stone_lev shows as ".4" after updateTaoLev().
        answerLink("EquipLevTips.countEquipLevData", json("[0, 4]"), true);
        top = EquipForgeLevTop::New(nullptr, host);
    }
    void TearDown() override {
        checkScreensLeftOpen();
        top.reset();
        ForgeTopTest::TearDown();
    }
    void show(int64_t id) { top->setDataVo(held(kRoleEquip, id)); }
    static std::string rows(const EquipForgeLevAttr& side) {
        std::string out;
        // Hidden rows are skipped, as the page keeps spare ones from items with more attributes.
        // The newline after each row makes a missing or extra row show up in the comparison.
        for (const auto& r : side.base_attrs)
            if (r->isVisible()) out += r->getString() + "\n";
        return out;
    }

    std::shared_ptr<EquipForgeLevTop> top;
};

TEST_F(ForgeTopLevTest, SidesShowTheItemAndTheRangesOfItsNextLevel) {
    show(21);
    const EquipForgeLevAttr& cur = *top->cur_equip;
    EXPECT_EQ(cur.strength_lev->getString(), ".12");
    EXPECT_EQ(cur.power_label->getString(), "战力");
    EXPECT_EQ(cur.power_value->getString(), "900");
    // The rate of 110 % turns attack 100 into 110 and health 1000 into 1100. The wash rows take
    // their sign from state: 1 gives +30, 0 gives -5.
    EXPECT_EQ(rows(cur), in(308, "法攻 110") + "\n" + in(308, "生命 1100") + "\n" +
                             in(323, "法攻 +30") + "\n" + in(323, "生命 -5") + "\n" +
                             "<div><div fontcolor=" + config::ConfigColor::tranformC3bTostr(318) +
                             " href=skill>[精准]</div></div>\n");
    ASSERT_TRUE(top->next_equip->isVisible());
    const EquipForgeLevAttr& next = *top->next_equip;
    // The drop entry 7 is raised to the breach floor 10.
    EXPECT_EQ(next.strength_lev->getString(), ".10");
    EXPECT_EQ(next.power_label->getString(), "下一级装备随机范围");
    EXPECT_FALSE(next.power_value->isVisible());
    // Ranges from 80 % to 120 % of the next item's values, then the random line; no wash rows.
    EXPECT_EQ(rows(next), in(308, "法攻 160~240") + "\n" + in(308, "生命 1600~2400") + "\n" +
                              in(318,
                                 "随机属性 +?"
                                 "?") +
                              "\n");
    EXPECT_FALSE(top->state_image->isVisible());
}

TEST_F(ForgeTopLevTest, LastLevelShowsTheFullImageAndKeepsTheArrow) {
    show(22);
    // Item 22 has no next_bid, so there is nothing to preview; the full image appears and only the
    // arrow stays as before.
    EXPECT_FALSE(top->next_equip->isVisible());
    EXPECT_TRUE(top->state_image->isVisible());
    EXPECT_TRUE(top->arrow->isVisible());
    // A next item of level 30 with one rate: single values and no random line.
    show(23);
    EXPECT_FALSE(top->state_image->isVisible());
    // With both rates at 100 the range shrinks to 100 % of 100, written once and not as "100~100".
    EXPECT_EQ(rows(*top->next_equip), in(308, "法攻 100") + "\n");
}

TEST_F(ForgeTopLevTest, AnUnstrengthenedItemStaysAtZeroAfterTheLevelUp) {
    // The shipped drop table starts at strengthen level 1, where a level-up keeps level 1.
    table("LevUpDropIntensifyConfig", R"({"50": {"1": 1, "12": 7}})");
    fillBag(kRoleEquip, R"([{"id": 24, "bid": 2001, "pos": 4,
                             "attrs_ext": [{"attr_code": 24, "attr_val": 100}]}])");
    // Item 24 has no strengthen level. The table's entry for level 1 must not be used for it,
    // which would show ".1".
    show(24);
    EXPECT_EQ(top->cur_equip->strength_lev->getString(), ".0");
    EXPECT_EQ(top->next_equip->strength_lev->getString(), ".0");
    // Refreshing the preview without the charm must come to the same 0 as the first fill.
    fire(Events::UPDATE_LEV_STRENGTH, {Value(24), Value(false)});
    EXPECT_EQ(top->next_equip->strength_lev->getString(), ".0");
}

TEST_F(ForgeTopLevTest, ALevelWithoutADropEntryShowsZeroRaisedToTheBreachFloor) {
    // The next band has an entry for strengthen level 12 only.
    fillBag(kRoleEquip, R"([
        {"id": 25, "bid": 2001, "pos": 5, "intensify_lev": 5,
         "attrs_ext": [{"attr_code": 24, "attr_val": 100}]},
        {"id": 26, "bid": 2001, "pos": 6, "intensify_lev": 11,
         "attrs_ext": [{"attr_code": 24, "attr_val": 100}, {"attr_code": 46, "attr_val": 1}]}])");
    show(25);
    // Strengthen level 5 has no entry and item 25 has no breach stage, so the preview falls to 0.
    EXPECT_EQ(top->cur_equip->strength_lev->getString(), ".5");
    EXPECT_EQ(top->next_equip->strength_lev->getString(), ".0");
    // The second value tells whether the charm is used: true keeps the current 5 in the preview,
    // false returns to the drop table.
    fire(Events::UPDATE_LEV_STRENGTH, {Value(25), Value(true)});
    EXPECT_EQ(top->next_equip->strength_lev->getString(), ".5");
    fire(Events::UPDATE_LEV_STRENGTH, {Value(25), Value(false)});
    EXPECT_EQ(top->next_equip->strength_lev->getString(), ".0");
    // Breach stage 1: the missing entry's 0 is raised to the stage's floor 10.
    show(26);
    EXPECT_EQ(top->next_equip->strength_lev->getString(), ".10");
}

TEST_F(ForgeTopLevTest, CharmAndNoticeFollowTheStrip) {
    show(21);
    EXPECT_FALSE(top->desc_label->isVisible());
    // This event carries no item, so it applies to whatever the page shows.
    fire(Events::EQUIPFORGE_USE_JICHENG, {});
    EXPECT_TRUE(top->desc_label->isVisible());
    fire(Events::UPDATE_LEV_STRENGTH, {Value(21), Value(true)});
    // With the charm the 12 is kept. Without it the table gives 7, which the breach floor raises
    // to 10.
    EXPECT_EQ(top->next_equip->strength_lev->getString(), ".12");
    fire(Events::UPDATE_LEV_STRENGTH, {Value(21), Value(false)});
    EXPECT_EQ(top->next_equip->strength_lev->getString(), ".10");
    // A new selection hides the notice until the strip asks again.
    show(21);
    EXPECT_FALSE(top->desc_label->isVisible());
}

TEST_F(ForgeTopLevTest, OnlyTheRolesLevelUpPlaysTheEffect) {
    show(21);
    top->updateTaoLev();
    EXPECT_EQ(top->stone_lev->getString(), ".4");
    // Earlier steps may already have recorded the same link call, so the list is emptied before
    // the events are judged.
    calls.clear();
    // Bag 3 is not the role's equipment, so neither the effect nor a new count may follow,
    // although the item id matches.
    fire(Events::EQUIPFORGE_UPDATE_LEV, {Value(3), Value(21), Value(24)});
    EXPECT_FALSE(common::EffectOnceQueue::getInstance().lastName());
    EXPECT_TRUE(calls.empty());
    fire(Events::EQUIPFORGE_UPDATE_LEV, {Value(kRoleEquip), Value(21), Value(24)});
    EXPECT_EQ(common::EffectOnceQueue::getInstance().lastName().value_or(""),
              EquipForgeLevTop::kLevUpEffect);
    // The role's level-up asks for the set count again, exactly once.
    EXPECT_EQ(calls, std::vector<std::string>{"EquipLevTips.countEquipLevData()"});
}

TEST_F(ForgeTopLevTest, RowsAreReusedAcrossSelections) {
    show(21);
    const size_t made = top->cur_equip->base_attrs.size();
    const auto first = top->cur_equip->base_attrs.front();
    // Item 22 fills only two rows where item 21 needs five. The surplus rows must be kept and used
    // again, so both the number of rows and the first node stay the same.
    show(22);
    show(21);
    EXPECT_EQ(top->cur_equip->base_attrs.size(), made);
    EXPECT_EQ(top->cur_equip->base_attrs.front(), first);
}

TEST_F(ForgeTopLevTest, ItemCellOpensTheEquipmentTipsOfTheShownItem) {
    recordLinks({"RoleEquipTips.openByVo"});
    const auto cell = top->stand.goods_item->getRootWnd();
    // The cell exists before an item is selected, so a tap on it must do nothing.
    tapNode(cell);  // nothing shown yet
    EXPECT_TRUE(calls.empty());
    show(21);
    tapNode(cell);
    ASSERT_EQ(calls.size(), 1u);
    // The item, two empty arguments, true and the own role record.
    EXPECT_EQ(calls[0].rfind("RoleEquipTips.openByVo(", 0), 0u) << calls[0];
    EXPECT_NE(calls[0].find(", nil, nil, true, {"), std::string::npos) << calls[0];
}

}  // namespace
