/*
 * Checks the star page's top panel: the grid of grooves and stars, the current and next columns,
 * the end states and the pop of a newly won star. One fixture replaces the star limit table and
 * holds three items, one without stars, one at its level's limit and one at 18 stars. The other
 * leaves that table alone, so its test runs on the real limits. Both fill the bag before creating
 * the panel, and a test shows an item by id before it reads anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "engine/widgets/image_view.h"
#include "game/equip_open_type.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/equipforge_events.h"
#include "game/equipforge/forge_open_tab.h"
#include "game/equipforge/forge_top_fixture.h"
#include "game/equipforge/view/star/equip_forge_star_attr.h"
#include "game/equipforge/view/star/equip_forge_star_top.h"

namespace {

using engine::Value;
using game::EquipForgeStarAttr;
using game::EquipForgeStarTop;
namespace Events = game::EquipForgeEvents;

using forge_testing::kRoleEquip;

class ForgeTopStarTest : public forge_testing::ForgeTopTest {
  protected:
    void SetUp() override {
        ForgeTopTest::SetUp();
        images({"txt/equip_ymj", "txt/equip_dddjhsj"});
        itemRow(4001, R"({"type": 100, "lev": 100, "attr": {"hp_max": 1000, "atk_p": 100}})");
        itemRow(4002, R"({"type": 100, "lev": 60, "attr": {"atk_p": 100}})");
        // Limits are keyed by item level: 4001 at level 100 takes 18 stars, 4002 at level 60 takes
        // 10. In the bag below, attr_code 29 carries the star count, and an item without it has
        // none.
        table("EqmStarUpMax", R"({"100": 18, "60": 10})");
        // 41: no star yet; 42: its level's 10 grooves filled; 43: all 18 stars.
        fillBag(kRoleEquip, R"([
            {"id": 41, "bid": 4001, "pos": 1, "attrs_ext": [{"attr_code": 24, "attr_val": 100}]},
            {"id": 42, "bid": 4002, "pos": 2, "attrs_ext": [{"attr_code": 24, "attr_val": 100},
                                                            {"attr_code": 29, "attr_val": 10}]},
            {"id": 43, "bid": 4001, "pos": 3, "attrs_ext": [{"attr_code": 24, "attr_val": 100},
                                                            {"attr_code": 29, "attr_val": 18}]}])");
        top = EquipForgeStarTop::New(nullptr, host);
    }
    void TearDown() override {
        checkScreensLeftOpen();
        top.reset();
        ForgeTopTest::TearDown();
    }
    void show(int64_t id) { top->setDataVo(held(kRoleEquip, id)); }
    static std::string rows(const EquipForgeStarAttr& col) {
        std::string out = col.power_value->getString() + ":";
        for (size_t i = 0; i < col.base_attrs.size(); ++i) {
            if (!col.base_attrs[i]->isVisible()) continue;
            // The strength text is added without a visibility check, so the current column matches
            // only while its strength labels are empty. A base row shown here needs a strength
            // label at the same index.
            out += " " + col.base_attrs[i]->getString() + col.strength_attrs[i]->getString();
            if (i < col.arrows_up.size() && col.arrows_up[i]->isVisible()) out += "^";
        }
        return out;
    }
    // Grooves shown per row (by height), and the stars shown.
    std::pair<std::vector<int>, int> grooves() const {
        std::vector<std::pair<double, int>> byRow;
        int stars = 0;
        for (const auto& slot : top->star_list) {
            // A slot may have no star image at all, so the pointer is tested first. Stars are
            // counted before the groove check and so do not depend on it.
            if (slot.star && slot.star->isVisible()) ++stars;
            if (!slot.groove->isVisible()) continue;
            const double y = slot.groove->getPositionY();
            // A new row starts whenever the height changes from the previous slot. This relies on
            // star_list running row by row and on slots of one row having exactly equal heights.
            if (byRow.empty() || byRow.back().first != y) byRow.emplace_back(y, 0);
            ++byRow.back().second;
        }
        std::vector<int> counts;
        for (const auto& [y, n] : byRow)
            counts.push_back(n);
        return {counts, stars};
    }

    std::shared_ptr<EquipForgeStarTop> top;
};

TEST_F(ForgeTopStarTest, FirstStarPreviewAndEighteenGroovesInFourRows) {
    show(41);
    EXPECT_EQ(grooves(), (std::pair<std::vector<int>, int>{{5, 5, 5, 3}, 0}));
    // Row 1 of five is centred in its band, the short last row likewise, 32 apart.
    EXPECT_EQ(top->star_list[0].groove->getPosition(), (engine::Vec2{70, 130}));
    // Slot 15 is the first of the fourth row: y is 130 - 3 * 32 = 34. The row is two grooves
    // short, so centring moves it right by half of 2 * 32, from 70 to 102.
    EXPECT_EQ(top->star_list[15].groove->getPosition(), (engine::Vec2{102, 34}));
    EXPECT_EQ(rows(*top->cur_equip), "0星: 法攻 100 生命 1000");
    // Attribute rows hang 32 apart from a line 40 under the column's top.
    const auto& column = *top->cur_equip;
    EXPECT_EQ(column.base_attrs[0]->getPositionY(), column.getContentSize().height - 40 - 32);
    EXPECT_EQ(column.base_attrs[1]->getPositionY(), column.getContentSize().height - 40 - 64);
    ASSERT_TRUE(top->next_equip->isVisible());
    // The first star is worth 8 % on each base value, shown as a suffix and not added into the
    // number.
    EXPECT_EQ(rows(*top->next_equip), "1星: 法攻 100+8%^ 生命 1000+8%^");
    EXPECT_FALSE(top->state_image->isVisible());
    EXPECT_FALSE(top->btn->isVisible());
}

TEST_F(ForgeTopStarTest, EndStatesHideTheNextColumn) {
    show(42);
    // Ten grooves, all filled: the item is at the limit of its level, not at the top of the table,
    // so the panel offers the way to the level-up tab.
    EXPECT_EQ(grooves(), (std::pair<std::vector<int>, int>{{5, 5}, 10}));
    EXPECT_FALSE(top->next_equip->isVisible());
    EXPECT_TRUE(top->state_image->isVisible());
    EXPECT_EQ(imageName(*top->state_image), "equip_dddjhsj");
    ASSERT_TRUE(top->btn->isVisible());
    // The button opens the forge on its level-up tab with this item selected.
    tapNode(top->btn->getRoot());
    EXPECT_EQ(forge_testing::openForgeTab(), game::EQUIP_OPEN_TYPE::UPDATE_LEV);
    EXPECT_EQ(forge_testing::openForgeItem(), 42);
    // The tap really opened the forge, so it is closed again before the next item is shown.
    game::EquipForgeCtrl::getInstance().closeEquipForge();
    show(43);
    // At 18 of 18 there is no higher limit to level towards: the image differs and the button goes
    // away.
    EXPECT_EQ(imageName(*top->state_image), "equip_ymj");
    EXPECT_FALSE(top->btn->isVisible());
    EXPECT_FALSE(top->next_equip->isVisible());
}

TEST_F(ForgeTopStarTest, TheNewStarPopsOnlyForTheShownRoleItem) {
    // The star count is written to the held item before it is shown, because the panel builds its
    // stars from it; the third star is then slot 2.
    held(kRoleEquip, 41)->setAttrExtByCode(common::GoodsVo::AttrExt::equip_star_num, 3);
    show(41);
    const auto star = top->star_list[2].star;
    ASSERT_TRUE(star && star->isVisible());
    // Right item in another bag, then right bag with another item: both must leave the star at
    // scale 1.
    fire(Events::EQUIPFORGE_STAR_EFFECT, {Value(3), Value(41), Value(0), Value(3)});
    fire(Events::EQUIPFORGE_STAR_EFFECT, {Value(kRoleEquip), Value(42), Value(0), Value(3)});
    EXPECT_EQ(star->getScale(), 1);
    fire(Events::EQUIPFORGE_STAR_EFFECT, {Value(kRoleEquip), Value(41), Value(0), Value(3)});
    // The star jumps to three times its size as soon as the event fires, before any time passes.
    // It then shrinks past its normal size to 0.7 at 0.2 s and settles at 1 at 0.4 s.
    EXPECT_EQ(star->getScale(), 3);
    step(0.2);
    EXPECT_NEAR(star->getScale(), 0.7, 1e-6);
    step(0.2);
    EXPECT_EQ(star->getScale(), 1);
    // An index without a star image does nothing.
    top->playEffect(9);
}

// With the shipped star limits: a role weapon of item level 60 takes stars past its first.
class ForgeTopShippedStarTest : public forge_testing::ForgeTopTest {
  protected:
    // No limit table is set here, unlike in the fixture above, where the same level 60 has a limit
    // of 10.
    void SetUp() override {
        ForgeTopTest::SetUp();
        images({"txt/equip_ymj", "txt/equip_dddjhsj"});
        itemRow(4002, R"({"type": 100, "lev": 60, "attr": {"atk_p": 100}})");
        fillBag(kRoleEquip, R"([
            {"id": 42, "bid": 4002, "pos": 2, "attrs_ext": [{"attr_code": 24, "attr_val": 100},
                                                            {"attr_code": 29, "attr_val": 1}]}])");
        top = EquipForgeStarTop::New(nullptr, host);
    }
    void TearDown() override {
        checkScreensLeftOpen();
        top.reset();
        ForgeTopTest::TearDown();
    }
    std::shared_ptr<EquipForgeStarTop> top;
};

TEST_F(ForgeTopShippedStarTest, AWeaponOfLevelSixtyTakesAStarPastItsFirst) {
    top->setDataVo(held(kRoleEquip, 42));
    ASSERT_TRUE(top->next_equip->isVisible()) << "one star is no limit at item level 60";
    EXPECT_FALSE(top->state_image->isVisible());
    size_t grooves = 0;
    for (const auto& slot : top->star_list)
        grooves += slot.groove->isVisible() ? 1 : 0;
    // Eight is the real limit for this weapon at level 60, so the number has to follow the
    // configuration when that changes.
    EXPECT_EQ(grooves, 8u);
}

}  // namespace
