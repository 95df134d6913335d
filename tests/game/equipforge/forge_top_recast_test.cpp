/*
 * Checks the top panel of the recast page, which sets a worn item beside its pending recast or,
 * with none pending, beside the ranges a recast can give. The fixture loads item rows and rate
 * lists and then creates the panel; wear() fills the bag, stores a power value and hands the item
 * over. Tests read a column back through rows(), which turns labels and arrows into one line of
 * text per visible row. The last test uses the static skill preview and the shared tips list
 * instead, and needs no worn item.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_tips_manager.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "game/equip/ui/xilian/xilian_skill_tips.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/forge_top_fixture.h"
#include "game/equipforge/view/recast/equip_forge_recast_attr.h"
#include "game/equipforge/view/recast/equip_forge_recast_top.h"

namespace {

using engine::Value;
using game::EquipForgeCalculate;
using game::EquipForgeRecastAttr;
using game::EquipForgeRecastTop;

using forge_testing::kRoleEquip;

class ForgeTopRecastTest : public forge_testing::ForgeTopTest {
  protected:
    void SetUp() override {
        ForgeTopTest::SetUp();
        images({"common/xiayi", "common/xiangtong", "common/xiangshang"});
        itemRow(3001, R"({"type": 104, "lev": 60, "attr": {"hp_max": 1000, "atk_p": 100}})");
        itemRow(3002, R"({"type": 104, "lev": 50, "attr": {"atk_p": 100}})");
        itemRow(3003, R"({"type": 108, "lev": 60, "attr": {"atk_p": 100}})");
        // The lists hold rates in percent for an item type and level: at 80 to 120, a base of 100
        // can become 80 to 120 and a base of 1000 can become 800 to 1200.
        table("LevUpAttrConfig", R"({"104": {"60": [80, 100, 120], "50": [100, 100]}})");
        top = EquipForgeRecastTop::New(nullptr, host);
    }
    void TearDown() override {
        checkScreensLeftOpen();
        // The panel goes before the base teardown, so it does not outlive the fixture state it was
        // built on.
        top.reset();
        ForgeTopTest::TearDown();
    }
    // Worn item 31 of 3001 at rate 100 with this pending part (attrs_ext and list entries).
    void wear(const std::string& pendingExt, const std::string& pendingList = "") {
        // pendingExt is pasted right after the first array entry, so a non-empty value must begin
        // with a comma; pendingList fills a whole array and must not.
        fillBag(kRoleEquip, R"([{"id": 31, "bid": 3001, "pos": 1,
             "attrs_ext": [{"attr_code": 24, "attr_val": 100})" +
                                pendingExt + "], \"attrs_ext_list\": [" + pendingList + "]}]");
        const auto vo = held(kRoleEquip, 31);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(vo);
        // The bag entry carries no power, so it is computed and stored before the panel sees the
        // item; the pending side's power arrow needs a current value to stand against.
        vo->setAttrExtByCode(common::GoodsVo::AttrExt::power,
                             EquipForgeCalculate::countEquipPower(*vo));
        top->setDataVo(vo);
    }
    // Each shown row, with its difference label and arrow image when shown.
    static std::string rows(const EquipForgeRecastAttr& side) {
        std::string out;
        for (size_t i = 0; i < side.base_attrs.size(); ++i) {
            if (!side.base_attrs[i]->isVisible()) continue;
            out += side.base_attrs[i]->getString();
            // One index runs through all three arrays, and the difference and arrow arrays may be
            // shorter than the base rows, hence the bounds checks.
            if (i < side.strength_attrs.size() && side.strength_attrs[i]->isVisible())
                out += " | " + side.strength_attrs[i]->getString();
            if (i < side.arrows_up.size() && side.arrows_up[i]->isVisible())
                out += " " + imageName(*side.arrows_up[i]);
            out += "\n";
        }
        return out;
    }
    // Builds the exact markup a rich label returns, since the tests compare whole strings and not
    // the rendered colour.
    static std::string in(int64_t palette, const std::string& text) {
        return "<div fontcolor=" + config::ConfigColor::tranformC3bTostr(palette) + ">" + text +
               "</div>";
    }
    std::string powerArrow() const {
        const auto& a = top->next_equip->arrow_up;
        return a->isVisible() ? imageName(*a) : "none";
    }

    std::shared_ptr<EquipForgeRecastTop> top;
};

TEST_F(ForgeTopRecastTest, NoPendingResultPreviewsTheRanges) {
    wear("");
    EXPECT_EQ(rows(*top->cur_equip), "法攻 100\n生命 1000\n");
    EXPECT_EQ(top->next_equip->power_label->getString(), "属性随机范围");
    EXPECT_EQ(top->next_equip->power_value->getString(), "");
    EXPECT_EQ(powerArrow(), "none");
    EXPECT_EQ(rows(*top->next_equip),
              in(308, "法攻 80~120") + "\n" + in(308, "生命 800~1200") + "\n" +
                  in(318,
                     "随机属性 +?"
                     "?") +
                  "\n<div fontcolor=" + config::ConfigColor::tranformC3bTostr(318) +
                  " href=skill>随机技能 +?"
                  "?</div>\n");
}

TEST_F(ForgeTopRecastTest, LowerPendingRateShowsRedLossesAndAFallingPower) {
    // At rate 90 the base 100 becomes 90 (-10) and 1000 becomes 900 (-100).
    wear(R"(, {"attr_code": 26, "attr_val": 90})");
    EXPECT_EQ(top->next_equip->power_label->getString(), "战力");
    EXPECT_EQ(rows(*top->next_equip), "法攻 90 | -10 xiayi\n生命 900 | -100 xiayi\n");
    EXPECT_EQ(top->next_equip->strength_attrs[0]->getTextColor(),
              config::ConfigColor::labelColor(311));
    EXPECT_EQ(powerArrow(), "xiayi");
}

TEST_F(ForgeTopRecastTest, EqualRateMarksRowsSameAndPendingWashStillRaisesPower) {
    // The pending list (code 5) adds 50 to 法攻; the rate stays 100.
    wear(R"(, {"attr_code": 26, "attr_val": 100})",
         R"({"id": 5, "attr": [{"state": 1, "code": 106, "value": 50}]})");
    // The washed attribute gets a row of its own with no difference label, so only the power arrow
    // tells that the item improves.
    EXPECT_EQ(rows(*top->next_equip),
              "法攻 100 | --\n生命 1000 | --\n" + in(323, "法攻 +50") + "\n");
    EXPECT_EQ(powerArrow(), "xiangshang");
    // The left side keeps the item as it is.
    EXPECT_EQ(rows(*top->cur_equip), "法攻 100\n生命 1000\n");
}

TEST_F(ForgeTopRecastTest, SkillPreviewJoinsLevelsUpToTheItemsLevel) {
    using V = std::vector<int64_t>;
    EXPECT_EQ(EquipForgeRecastTop::recastSkillList(3001), (V{108, 120, 121, 102, 154}));
    // Same type as 3001 but level 50, so the list stops before 102 and 154; type 108 below yields
    // an empty list.
    EXPECT_EQ(EquipForgeRecastTop::recastSkillList(3002), (V{108, 120, 121}));
    EXPECT_EQ(EquipForgeRecastTop::recastSkillList(3003), V{});
    table("EqmRefineBase",
          R"({"108": {"name": "甲", "desc": "一"}, "120": {"name": "乙", "desc": "二"},
                               "121": {"name": "丙", "desc": "三"}, "102": {"name": "丁", "desc": "四"},
                               "154": {"name": "戊", "desc": "五"}})");
    auto& tips = common::CommonTipsManager::getInstance();
    // The tips manager is a singleton, so the test compares against the count before the call and
    // not against a fixed number.
    const size_t before = tips.tipsList().size();
    EquipForgeRecastTop::showRecastTips(3003, 0, 0, host);
    EXPECT_EQ(tips.tipsList().size(), before + 1);  // the "no preview" box
    EXPECT_FALSE(std::dynamic_pointer_cast<game::XilianSkillTips>(tips.tipsList().back()));
    EquipForgeRecastTop::showRecastTips(3001, 0, 0, host);
    const auto preview = std::dynamic_pointer_cast<game::XilianSkillTips>(tips.tipsList().back());
    ASSERT_TRUE(preview);
    // The box lists the skills from the top in the preview's order.
    std::vector<std::string> lines;
    for (const auto& child : preview->root_wnd->getChildren()) {
        if (child->getName() != "skill") continue;
        const auto label = std::dynamic_pointer_cast<common::RichLabel>(child);
        ASSERT_TRUE(label);
        // Children come last skill first, so inserting each line at the front restores the order
        // seen from the top.
        lines.insert(lines.begin(), label->getString());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"[甲]：一", "[乙]：二", "[丙]：三", "[丁]：四",
                                               "[戊]：五"}));
    preview->close();
}

}  // namespace
