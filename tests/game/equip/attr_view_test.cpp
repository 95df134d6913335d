/*
 * Fills equipment cards for different tabs with sword records and checks what each card shows:
 * name and colour, attribute rows, power, strengthen level and refine stars. A card takes
 * everything through setDataVo(), whose first argument is a wrapped record or a result code, the
 * second a flag such as the preview mark, and the third an optional tab. The same card is often
 * filled several times in a row, so these tests also check that nothing is left over from the
 * filling before.
 */
#include <gtest/gtest.h>

#include "base/label_sizing.h"
#include "common/goods_item.h"
#include "config/config_color.h"
#include "game/equip/attr_view_fixture.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/ui/equip_attr_view.h"
#include "support/skeleton_files.h"

namespace {

using common::GoodsVo;
using engine::Value;
namespace Tab = game::EQUIP_OPEN_TYPE;
namespace C = game::EquipCalculate_const;
using Ext = GoodsVo::AttrExt;

class AttrViewTest : public equip_testing::EquipViewTest {
  protected:
    std::shared_ptr<game::EquipAttrView> card(const char* tab) {
        return game::EquipAttrView::New(game::EquipCtrl::getInstance(), host, tab);
    }
    static engine::NodePtr root(const std::shared_ptr<game::EquipAttrView>& c) {
        return c->getRootWnd();
    }
    // Counts the children whose name begins with "up_". The search is tied to position 0, so a
    // name that merely contains those letters does not count.
    static int arrows(const std::shared_ptr<game::EquipAttrView>& c) {
        int n = 0;
        for (const auto& child : c->attr_panel->getChildren())
            n += child->getName().rfind("up_", 0) == 0 ? 1 : 0;
        return n;
    }
};

TEST_F(AttrViewTest, ResultCodesShowTheRuleImageOrNothing) {
    // Only this image file is written, so a flag naming "equip_qzz" has no picture to show.
    image("resource/txt/equip_ymj.png");
    auto c = card(Tab::STRENGTHEN);
    // Filled with a sword first, so that the checks in the loop show the old content being taken
    // away.
    c->setDataVo(GoodsVo::wrap(sword(25)), Value());
    ASSERT_TRUE(shown(root(c), "equip_name"));

    struct Case {
        Value flag;
        bool image;
    };
    for (const Case& k : {Case{Value("equip_ymj"), true}, Case{Value(""), false},
                          Case{Value(false), false}, Case{Value("equip_qzz"), false}}) {
        // A plain number in place of a record is taken as a result code. Only a flag naming an
        // existing image shows one, but the sword's name, cell, rows and power must go in every
        // case.
        c->setDataVo(Value(C::FULL_LEV), k.flag);
        SCOPED_TRACE(k.flag.toText());
        EXPECT_EQ(find(root(c), "txt_image") != nullptr, k.image);
        EXPECT_FALSE(shown(root(c), "equip_name"));
        EXPECT_FALSE(c->equip_cell->isVisible());
        EXPECT_TRUE(c->attr_labels.empty());
        EXPECT_EQ(find(root(c), "power_label"), nullptr);
    }
}

TEST_F(AttrViewTest, RowsInAttributeOrderWithArrowsOnThePreviewOnly) {
    auto current = card(Tab::UPDATE_LEV);
    auto preview = card(Tab::UPDATE_LEV);
    current->setDataVo(GoodsVo::wrap(sword(0, {{Ext::power, 321}})));
    // The two cards differ only in power and in the second argument, which makes this one the
    // preview and gives it the arrows.
    preview->setDataVo(GoodsVo::wrap(sword(0, {{Ext::power, 400}})), Value(true));

    EXPECT_EQ(textOf(root(current), "power_label"), "战力  321");
    EXPECT_EQ(textOf(root(preview), "power_label"), "战力  400");
    EXPECT_EQ(textOf(root(current), "lev_label"), "50级阶");
    // Without the shared attribute formula the row shows the design row's value.
    EXPECT_EQ(textOf(root(current), "attr_hp_max"), "生命  200");
    // Ascending attribute id: atk_s (105), hp_max (109), atk_speed (111), one row pitch apart.
    const double y1 = current->attr_labels["atk_s"]->getPositionY();
    EXPECT_DOUBLE_EQ(current->attr_labels["hp_max"]->getPositionY(), y1 - 32);
    EXPECT_DOUBLE_EQ(current->attr_labels["atk_speed"]->getPositionY(), y1 - 64);
    EXPECT_EQ(arrows(current), 0);
    EXPECT_EQ(arrows(preview), 4);  // power and three rows
}

TEST_F(AttrViewTest, NameCarriesTheLianshenGradeAndTheShownQualityColour) {
    struct Case {
        int64_t lianshen;
        const char* name;
        int64_t quality;
    };
    auto c = card(Tab::QUALITY);
    // Grade 0 adds nothing to the name. Grade 2 puts a prefix in front and keeps the sword's
    // quality 3, while grade 3 also changes the colour to that of quality 5.
    for (const Case& k :
         {Case{0, "物品30101", 3}, Case{2, "[精良]物品30101", 3}, Case{3, "[优秀]物品30101", 5}}) {
        SCOPED_TRACE(k.lianshen);
        c->setDataVo(GoodsVo::wrap(sword(0, {{Ext::lianshen_lev, k.lianshen}})));
        EXPECT_EQ(c->equip_name->getString(), k.name);
        EXPECT_EQ(c->equip_name->getTextColor(), *config::ConfigColor::quality4BColor(k.quality));
    }
}

TEST_F(AttrViewTest, StrengthenLineShowsTheBandLevelAndSurvivesACallWithoutTab) {
    auto c = card(Tab::STRENGTHEN);
    // The line shows the level within its band of ten: 25 gives +5, and 30 gives +10 and not +0.
    // The same card is used throughout, so each filling must replace the label before it.
    for (const auto& [lev, shown] : {std::pair{25, "+5"}, {0, "+0"}, {30, "+10"}}) {
        c->setDataVo(GoodsVo::wrap(sword(lev)));  // no tab: the card keeps its own
        EXPECT_EQ(textOf(root(c), "strength_label"), shown);
        EXPECT_EQ(textOf(root(c), "strength_title"), "强化等级：");
    }
    // Naming a tab in the third argument changes the card's layout: the strengthen line goes and
    // the power line comes, at 0 because this record carries no power value. The three attribute
    // labels exist on this tab, but without text.
    c->setDataVo(GoodsVo::wrap(sword(25)), Value(), std::string(Tab::XI_LIAN));
    EXPECT_EQ(find(root(c), "strength_label"), nullptr);
    EXPECT_EQ(textOf(root(c), "power_label"), "战力  0");
    EXPECT_EQ(c->attr_labels.size(), 3u);
    EXPECT_EQ(c->attr_labels["hp_max"]->getString(), "");
}

TEST_F(AttrViewTest, LianshenRowsShowTheBaseAndABonusWhenThereIsOne) {
    // With the career table empty the values come from the general table, looked up by the sword's
    // type 104 and then by grade 2.
    table("EqmGradeAttrCareer", "{}");
    table("EqmGradeAttr", R"({"104": {"2": {"hp_max": 24.6}}})");
    auto c = card(Tab::QUALITY);
    // The rate of 150 is a percentage of the base: hp_max 200 becomes 300 and atk_s 100 becomes
    // 150. The bonus of 24.6 is rounded to +25, and atk_s, which has no entry, shows none.
    c->setDataVo(GoodsVo::wrap(sword(0, {{Ext::lianshen_lev, 2}, {Ext::extract_rate, 150}})));
    EXPECT_EQ(c->attr_labels["hp_max"]->getString(), "生命  300 +25");
    EXPECT_EQ(c->attr_labels["atk_s"]->getString(), "物攻  150");
}

TEST_F(AttrViewTest, RefineStarsRepaintThePreviousColour) {
    // The star images are made 20 by 20, the size the placing checks below rely on.
    for (const char* star : {"little_star1", "little_star2", "little_star3"})
        testing_support::writePng(
            writableDir() / "resource" / "common" / (std::string(star) + ".png"), 20, 20);
    // The number of entries sets how many stars a quality can have: four for quality 1, five for
    // quality 3.
    table("EqmRefine", R"({"1": [{}, {}, {}, {}], "3": [{}, {}, {}, {}, {}]})");
    auto c = card(Tab::REFINE);
    auto stars = [&] {
        std::vector<std::string> out;
        for (const auto& s : c->start_panel->getChildren())
            out.push_back(s->getName());
        return out;
    };
    c->setDataVo(GoodsVo::wrap(sword(0, {{Ext::refine_quality, 1}, {Ext::refine_lev, 3}})));
    // Names read star, place, colour. Quality 1 has no colour before it, so the fourth star, not
    // yet reached, is not drawn.
    EXPECT_EQ(stars(), (std::vector<std::string>{"star_1_1", "star_2_1", "star_3_1"}));
    c->setDataVo(GoodsVo::wrap(sword(0, {{Ext::refine_quality, 3}, {Ext::refine_lev, 2}})));
    // At level 2 of quality 3 the first two stars have colour 3 and the other three still show
    // colour 2, the one before. The stars of the first filling are gone.
    EXPECT_EQ(stars(), (std::vector<std::string>{"star_1_3", "star_2_3", "star_3_2", "star_4_2",
                                                 "star_5_2"}));
    // Stars 20 wide at a pitch of 25, centred in the card.
    const auto& row = c->start_panel->getChildren();
    EXPECT_DOUBLE_EQ(row[1]->getPositionX() - row[0]->getPositionX(), 25);
    // In a centred row the first and last star lie equally far from the middle, so their positions
    // add up to the card's width.
    EXPECT_DOUBLE_EQ(row.front()->getPositionX() + row.back()->getPositionX(),
                     game::EquipAttrView::kWidth);
    // Drawn over the card, between the cell above and the power line below.
    const auto box = [](const engine::Node& n) {
        // Corners are taken in world space, as the stars, the cell and the power line may have
        // different parents.
        const engine::Vec2 a = n.convertToWorldSpace({0, 0});
        const engine::Vec2 b =
            n.convertToWorldSpace({n.getContentSize().width, n.getContentSize().height});
        return std::pair{a, b};
    };
    const auto [cardLow, cardHigh] = box(*root(c));
    const auto [cellLow, cellHigh] = box(*c->equip_cell->getRootWnd());
    const auto [powerLow, powerHigh] = box(*c->power_label);
    for (const auto& star : row) {
        SCOPED_TRACE(star->getName());
        const auto [low, high] = box(*star);
        EXPECT_GE(low.x, cardLow.x);
        EXPECT_LE(high.x, cardHigh.x);
        // Half a unit of play is allowed, so edges that just touch do not fail.
        EXPECT_LE(high.y, cellLow.y + 0.5);
        EXPECT_GE(low.y, powerHigh.y - 0.5);
    }
    // A card without a star row ignores the call.
    auto plain = card(Tab::STRENGTHEN);
    // This tab builds no star row, so the call has nothing to fill and must not create one.
    plain->setStartNum(2, 3);
    EXPECT_EQ(plain->start_panel, nullptr);
}

TEST_F(AttrViewTest, RemoveAllChildLeavesABlankCard) {
    auto c = card(Tab::STRENGTHEN);
    // Filled as a preview, so that there are arrows as well as rows to remove.
    c->setDataVo(GoodsVo::wrap(sword(25)), Value(true));
    c->removeAllChild();
    // Rows and arrows are removed from the panel, while the name and the cell still exist and are
    // only hidden.
    EXPECT_TRUE(c->attr_panel->getChildren().empty());
    EXPECT_FALSE(c->equip_name->isVisible());
    EXPECT_FALSE(c->equip_cell->isVisible());
}

}  // namespace
