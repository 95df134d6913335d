#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/goods_vo.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/backpack/tips_fixture.h"

namespace {

using engine::Value;
using game::GoodsTips;
using game::GoodsTipsPtr;

class ReviewTipsTest : public tips_testing::TipsTest {
  protected:
    void SetUp() override {
        TipsTest::SetUp();
        Value skills = Value::table();
        skills.set("showTipsSkill", values({Value(601)}));
        Value coin = Value::table();
        coin.set("sell_sys_coin", 5);
        installItems({
            {.bid = 2, .name = "技能书", .desc = "d", .cli_ext = skills},
            {.bid = 6, .name = "主符文", .type = 41, .desc = "d"},
            {.bid = 9, .name = "杂物", .value = coin, .desc = "d"},
            {.bid = 22, .name = "器灵", .type = 22, .use_type = {4}, .value = coin, .desc = "d"},
        });
        Value skill = Value::table();
        skill.set("name", "狐火");
        skill.set("desc", "造成{hurt}伤害");
        Value skillTable = Value::table();
        skillTable.set(601, skill);
        replaceTable("Skill", skillTable);
        Value runeLevels = Value::table();
        Value level = Value::table();
        level.set("skill_id", 601);
        runeLevels.set(2, level);
        Value runes = Value::table();
        runes.set(6, runeLevels);
        replaceTable("RuneEffectDesc", runes);
        // The skill service fills the placeholders and names the colour and size asked for.
        base::FeatureLinks::fill("SkillUtil.analyzeDesc", [](const std::vector<Value>& a) {
            std::string out = a[0].toText();
            const auto at = out.find("{hurt}");
            if (at != std::string::npos) out.replace(at, 6, "120");
            for (size_t i = 1; i < a.size(); ++i)
                out += "|" + a[i].toText();
            return Value(out);
        });
    }
};

// Skill descriptions go through the skill service before they are shown: the skill names'
// touch tips (in magenta, size 18) and a rune's description at its level.
TEST_F(ReviewTipsTest, SkillDescriptionsAreFilledBySkillService) {
    auto tips = GoodsTips::New();
    tips->setDataByBid(2);
    engine::Node* name = find(*tips->descript_container, "skill:601");
    ASSERT_NE(name, nullptr);
    engine::EventDispatcher::getInstance().tap(screenCentre(*name));
    EXPECT_NE(withText(*scene, "造成120伤害|318|18"), nullptr);
    EXPECT_EQ(withText(*scene, "造成{hurt}伤害", false), nullptr);
    tips->close();

    Value rune = bagItem(14, 6, 1);
    addAttrExt(rune, common::GoodsVo::AttrExt::fetter_lev, 2);
    auto runeTips = GoodsTips::New();
    runeTips->setDataVo(addToBag({rune})[0]);
    ASSERT_NE(runeTips->change_desc_label, nullptr);
    EXPECT_EQ(runeTips->change_desc_label->getString(), "造成120伤害");
}

// The column's discard closes the tips as the dialog shows; the dialog keeps counting down and
// its confirm still discards once the lock is over.
TEST_F(ReviewTipsTest, ColumnDiscardDialogOutlivesTheTips) {
    const Value vo = addToBag({bagItem(77, 9, 1, 1)})[0];
    auto tips = GoodsTips::New();
    tips->setDataVo(vo, true);
    tips->createGoodsTabBar(vo, false, {});
    ASSERT_NE(tips->remove_btn, nullptr);
    engine::EventDispatcher::getInstance().tap(screenCentre(*tips->remove_btn->getRoot()));
    EXPECT_FALSE(tips->isOpen());
    auto confirm = tips->alert_btn;
    ASSERT_NE(confirm, nullptr);
    tips.reset();
    step(3);
    EXPECT_EQ(confirm->getLabel()->getString(), "丢弃");
    engine::EventDispatcher::getInstance().tap(screenCentre(*confirm->getRoot()));
    play(R"([{"expect": 10557, "fields": {"bag_code": 1, "args": [{"id": 77}]}}])");
}

// A second fill of the same tips builds its buttons for the new item alone: the decompose
// button of a weapon material no longer hides the sale of a plain item, and the use button of
// an item without one is gone.
TEST_F(ReviewTipsTest, RefillBuildsTheButtonsOfTheNewItem) {
    const auto items = addToBag({bagItem(31, 9, 2), bagItem(32, 22, 2)});
    auto tips = GoodsTips::New();
    tips->setDataVo(items[0], true);
    ASSERT_NE(tips->use_btn, nullptr);
    tips->setDataVo(items[1], true);
    EXPECT_NE(tips->fenjie_btn, nullptr);
    EXPECT_EQ(tips->getUseBtn(), nullptr);
    EXPECT_EQ(tips->sell_btn, nullptr);
    tips->setDataVo(items[0], true);
    EXPECT_EQ(tips->fenjie_btn, nullptr);
    ASSERT_NE(tips->sell_btn, nullptr);
    EXPECT_EQ(tips->btn_list.size(), 2u);
}

}  // namespace
