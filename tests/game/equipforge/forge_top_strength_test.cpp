/*
 * Checks the top panel of the strengthen page: the current and next level columns, the success
 * rate text, reward rows, level effects and the suit level. Items differ by level and bonus so
 * that one is mid-way, one at the cap and one too low to strengthen. Most tests show an item, fire
 * a page event or change role fields, and read the labels again; calls to other modules are
 * answered by canned values and counted in calls. A derived fixture reuses all of this for an
 * artifact, which has partner attributes and stages but no suit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/effects.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_markup.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/equipforge/equipforge_events.h"
#include "game/equipforge/forge_top_fixture.h"
#include "game/equipforge/view/strength/equip_strength_attr.h"
#include "game/equipforge/view/strength/equip_strength_top.h"

namespace {

using engine::Value;
using game::EquipStrengthAttr;
using game::EquipStrengthTop;
namespace Events = game::EquipForgeEvents;

using forge_testing::kRoleEquip;

class ForgeTopStrengthTest : public forge_testing::ForgeTopTest {
  protected:
    void SetUp() override {
        ForgeTopTest::SetUp();
        itemRow(1001, R"({"type": 100, "lev": 40, "attr": {"hp_max": 1000, "atk_p": 100}})");
        itemRow(1002, R"({"type": 100, "lev": 20, "attr": {"atk_p": 100}})");
        // Item level 40 may reach strengthen level 10; level 20 has no entry, which is the case of
        // item 13.
        table("IntensifyLimit", R"({"40": {"max_lev": 10}})");
        // An empty reward table keeps the columns to the two base rows; the reward test sets its
        // own.
        table("IntensifyReward", R"({})");
        // The second number is the one displayed: [1, 3] appears as ".3".
        answerLink("EquipStrengthTips.countEquipStrengthLev", json("[1, 3]"), true);
        // Item 11 at strengthen level 1 with a failure bonus of 15 (1.5 %), item 12 at the cap,
        // item 13 below the strengthen item level.
        fillBag(kRoleEquip, R"([
            {"id": 11, "bid": 1001, "pos": 1, "intensify_lev": 1,
             "attrs_ext": [{"attr_code": 24, "attr_val": 100}, {"attr_code": 1, "attr_val": 500},
                           {"attr_code": 25, "attr_val": 15}]},
            {"id": 12, "bid": 1001, "pos": 2, "intensify_lev": 10,
             "attrs_ext": [{"attr_code": 24, "attr_val": 100}]},
            {"id": 13, "bid": 1002, "pos": 3, "intensify_lev": 0,
             "attrs_ext": [{"attr_code": 24, "attr_val": 100}]}])");
        top = EquipStrengthTop::New(nullptr, host);
    }
    void TearDown() override {
        checkScreensLeftOpen();
        top.reset();
        ForgeTopTest::TearDown();
    }
    void show(int64_t id) { top->setDataVo(held(kRoleEquip, id)); }
    static std::string rows(const EquipStrengthAttr& col) {
        std::string out;
        for (size_t i = 0; i < col.base_attrs.size(); ++i) {
            if (!col.base_attrs[i]->isVisible()) continue;
            out += col.base_attrs[i]->getString();
            // A shown row reads "base|bonus^;", where the bonus and arrow appear only if visible;
            // both arrays may be shorter than the base rows.
            if (i < col.strength_attrs.size() && col.strength_attrs[i]->isVisible())
                out += "|" + col.strength_attrs[i]->getString();
            if (i < col.arrows_up.size() && col.arrows_up[i]->isVisible()) out += "^";
            out += ";";
        }
        return out;
    }
    std::string rate() const { return top->rate_label->getString(); }
    static std::string green() { return config::ConfigColor::tranformC3bTostr(310); }

    std::shared_ptr<EquipStrengthTop> top;
};

TEST_F(ForgeTopStrengthTest, ColumnsShowTheItemNowAndOneLevelHigher) {
    show(11);
    EXPECT_EQ(top->cur_equip->strength_lev->getString(), ".1");
    // Power is read from attr_code 1 of the item, stored as 500 in the bag.
    EXPECT_EQ(top->cur_equip->power_value->getString(), "500");
    // Base values by attribute id (法攻 before 生命), the bonus of level 1 (15 %) beside them.
    EXPECT_EQ(rows(*top->cur_equip), "法攻 100|+15;生命 1000|+150;");
    ASSERT_TRUE(top->next_equip->isVisible());
    EXPECT_EQ(top->next_equip->strength_lev->getString(), ".2");
    // Level 2 gives 25 %: 25 on 100 and 250 on 1000. The bonus is the full one for that level, not
    // the gain over level 1.
    EXPECT_EQ(rows(*top->next_equip), "法攻 100|+25^;生命 1000|+250^;");
    EXPECT_FALSE(top->full_image->isVisible());
    // The failure bonus is stored in tenths of a percent, so 15 reads 1.5%.
    EXPECT_EQ(top->fail_label->getString(), "1.5%");
    EXPECT_EQ(top->stand.name_label->getString(), "物品1001");
}

TEST_F(ForgeTopStrengthTest, FullLevelImageOnlyAtTheCap) {
    show(12);
    EXPECT_FALSE(top->next_equip->isVisible());
    EXPECT_TRUE(top->full_image->isVisible());
    // Item 12 has no failure bonus entry, which counts as zero.
    EXPECT_EQ(top->fail_label->getString(), "0%");
    // Below the strengthen item level the state is not the cap: no image.
    show(13);
    EXPECT_FALSE(top->next_equip->isVisible());
    EXPECT_FALSE(top->full_image->isVisible());
}

TEST_F(ForgeTopStrengthTest, RateFollowsLuckyStonesAndShowsTheVipBonusBesideIt) {
    show(11);
    EXPECT_EQ(rate(), "85%<div fontcolor=" + green() + ">(VIP4增加5%)</div>");
    // The event carries the item and its total stone rate in tenths of a percent: 100 adds 10
    // points, 85 to 95. It replaces the earlier rate, so sending 0 below returns to 85%.
    fire(Events::CHANGE_STONE_SUCCESS, {Value(11), Value(100)});
    // Only the leading three bytes are compared, which leaves the VIP text after them out of the
    // check.
    EXPECT_EQ(rate().substr(0, 3), "95%");
    fire(Events::CHANGE_STONE_SUCCESS, {Value(12), Value(300)});  // another item
    EXPECT_EQ(rate().substr(0, 3), "95%");
    fire(Events::CHANGE_STONE_SUCCESS, {Value(11), Value(0)});
    EXPECT_EQ(rate().substr(0, 3), "85%");
    // At VIP 4 the hint about what that level would add turns into the bonus in effect. The
    // leading 85% stays, as the bonus is written beside it and not summed in.
    roleFields(R"({"vip_lev": 4})");
    show(11);
    EXPECT_EQ(rate(), "85%<div fontcolor=" + green() + ">5%(VIP)</div>");
}

TEST_F(ForgeTopStrengthTest, ForgingBuffTextIsRedrawnWhenTheRolesBuffsChange) {
    answerLink("BuffManager.checkDuanZaoBuff", json(R"([true, "[锻造]"])"));
    show(11);
    fire(Events::CHANGE_STONE_SUCCESS, {Value(11), Value(100)});
    // The length is in bytes, not characters: each Chinese character takes three in UTF-8, so 3 +
    // 1 + 6 + 1 = 11, and 12 with the extra digit below.
    EXPECT_EQ(rate().substr(0, 11), "95%[锻造]");
    answerLink("BuffManager.checkDuanZaoBuff", json(R"([true, "[锻造2]"])"));
    // The canned answer has already changed, so the old text here proves that a level change
    // causes no redraw.
    roleFields(R"({"lev": 61})");  // not the buffs: nothing redrawn
    EXPECT_EQ(rate().substr(0, 11), "95%[锻造]");
    roleFields(R"({"buffs": {"7": 1}})");
    // The remembered stone rate stays in the text.
    EXPECT_EQ(rate().substr(0, 12), "95%[锻造2]");
}

TEST_F(ForgeTopStrengthTest, RewardRowsFollowTheCareerFilter) {
    table(
        "IntensifyReward",
        R"({"100": {"1": {"attr_extra": {"hp_max_per": 5, "atk_p": 7, "atk_s": 3, "def_p": 0}}}})");
    for (const auto& [career, expected] : std::vector<std::pair<int, std::string>>{
             {1, "物攻3 [+1奖励];生命5% [+1奖励];"}, {2, "法攻7 [+1奖励];生命5% [+1奖励];"}}) {
        // The career has to be set before the item is shown, since the rows are built at that
        // moment.
        roleFields(R"({"career": )" + std::to_string(career) + "}");
        show(11);
        std::string rewards;
        // The first two rows are the base attributes 法攻 and 生命, so rewards start at index 2.
        for (size_t i = 2; i < top->cur_equip->base_attrs.size(); ++i) {
            const auto& label = top->cur_equip->base_attrs[i];
            if (!label->isVisible()) continue;
            rewards += label->getString() + ";";
            EXPECT_EQ(label->getTextColor(), config::ConfigColor::labelColor(318));
        }
        EXPECT_EQ(rewards, expected) << "career " << career;
    }
}

TEST_F(ForgeTopStrengthTest, AnswersPlayTheLevelEffectAndRefreshTheSuit) {
    show(11);
    top->updateSuitLev();  // as the page does once after making the top
    EXPECT_EQ(top->suit_lev->getString(), ".3");
    // Drops the call made by updateSuitLev() above, so the count below belongs to the failed
    // attempt alone.
    calls.clear();
    // A failed attempt: no effect, the suit still refreshes.
    fire(Events::EQUIPFORGE_STRENGTH_EVT, {Value(0), Value(kRoleEquip), Value(11)});
    EXPECT_FALSE(common::EffectOnceQueue::getInstance().lastName());
    EXPECT_EQ(calls.size(), 1u);
    // The event carries the result, bag and item id but no level, so the new level is written to
    // the held item before the event is fired.
    held(kRoleEquip, 11)->intensify_lev = 11;
    fire(Events::EQUIPFORGE_STRENGTH_EVT, {Value(1), Value(kRoleEquip), Value(11)});
    // value_or makes a missing effect fail as a plain mismatch instead of reading an empty
    // optional.
    EXPECT_EQ(common::EffectOnceQueue::getInstance().lastName().value_or(""), "E60615");
    EXPECT_STREQ(EquipStrengthTop::strengthEffectName(1), "E60520");
    EXPECT_STREQ(EquipStrengthTop::strengthEffectName(18), "E60643");
    // Levels 1 and 18 are the ends of the range with an effect; past it the lookup gives null,
    // which callers must expect.
    EXPECT_EQ(EquipStrengthTop::strengthEffectName(19), nullptr);
}

TEST_F(ForgeTopStrengthTest, FailureTipsMarkupClosesItsColouredOnePercent) {
    // Only the three highlighted parts are coloured; the rest of the sentence is plain.
    const std::string text = EquipStrengthTop::failTipsText();
    int coloured = 0;
    std::string plain;
    for (const auto& e : common::richlabel::parseMarkup(text)) {
        // Elements without text are skipped, as they would count as neither coloured nor plain.
        if (!e.content) continue;
        if (e.has("fontcolor")) {
            ++coloured;
            // If a colour tag were left open, the sentence after it would come out coloured and
            // fail here, and would also be missing from plain below.
            EXPECT_TRUE(*e.content == "+7" || *e.content == "1%") << *e.content;
        } else {
            plain += *e.content;
        }
    }
    EXPECT_EQ(coloured, 3);
    EXPECT_NE(plain.find("成功后，失败附加成功率将清零"), std::string::npos);
}

TEST_F(ForgeTopStrengthTest, UnbindsOnDelete) {
    show(11);
    // The object and its labels stay alive through top, so the rate can still be read; a handler
    // still bound would turn it into 95%.
    top->DeleteMe();
    const std::string before = rate();
    fire(Events::CHANGE_STONE_SUCCESS, {Value(11), Value(100)});
    EXPECT_EQ(rate(), before);
}

}  // namespace

namespace {

constexpr int64_t kArtifactBag = 6;

class ForgeTopArtifactStrengthTest : public ForgeTopStrengthTest {
  protected:
    void SetUp() override {
        // The base setup comes first, as it creates the panel and the tables that the artifact
        // data adds to.
        ForgeTopStrengthTest::SetUp();
        itemRow(7001, R"({"type": 204, "lev": 1, "attr": {"atk_p": 1}})");
        // The bag item's attr_code 47 is its stage: at stage 1 the base is 300, and the item row's
        // own atk_p of 1 does not show.
        table("UpStage",
              R"({"7001": {"0": {"base_attr": [["atk_p", 200]], "cli_special_attr": "攻击+5%"},
                                      "1": {"base_attr": [["atk_p", 300]], "cli_special_attr": ""},
                                      "2": {"base_attr": [["atk_p", 400]], "cli_special_attr": "暴击+3%"}}})");
        // Per strengthen level, in tenths of a percent: 100 on a base of 300 gives +30 at level 1,
        // and 200 gives +60 at level 2.
        table("PartnerShenqi", R"({"1": {"per": 100}, "2": {"per": 200}})");
        table("PartnerShenqiConst", R"({"partner_intensify_lev": 10})");
        table("ShenqiBidToPartnerBid", R"({"7001": 30001})");
        table("PartnerBase", R"({"30001": {"name": "青衣"}})");
        answerLink("HeroCalculate.isArtifactActiviteAttr", Value(true));
        fillBag(kArtifactBag, R"([{"id": 71, "bid": 7001, "pos": 1, "intensify_lev": 1,
                                   "attrs_ext": [{"attr_code": 47, "attr_val": 1}]}])");
        // Shown last, once the stage, partner and strengthen tables that its rows draw on are in
        // place.
        top->setDataVo(held(kArtifactBag, 71));
    }
};

TEST_F(ForgeTopArtifactStrengthTest, ArtifactRowsFatedPartnerAndNoSuit) {
    EXPECT_EQ(rows(*top->cur_equip), "伙.法攻 300|+30;");
    EXPECT_EQ(rows(*top->next_equip), "伙.法攻 300|+60^;");
    EXPECT_FALSE(top->suit_btn->isVisible());
    EXPECT_FALSE(top->suit_lev->isVisible());
    EXPECT_TRUE(top->tianming_btn->isVisible());
    EXPECT_EQ(
        top->tianming_label->getString(),
        "天命伙伴：<div fontcolor=" + config::ConfigColor::tranformC3bTostr(309) + ">青衣</div>");
    // A strengthen answer while an artifact is shown leaves the suit alone.
    calls.clear();
    // Even a successful answer for the shown artifact must not ask for the suit level again.
    fire(Events::EQUIPFORGE_STRENGTH_EVT, {Value(1), Value(kArtifactBag), Value(71)});
    EXPECT_TRUE(calls.empty());
}

TEST_F(ForgeTopArtifactStrengthTest, TipsLightTheStagesReached) {
    const std::string tips = top->tianMingTipsText();
    const std::string green = config::ConfigColor::tranformC3bTostr(310);
    const std::string plain = config::ConfigColor::tranformC3bTostr(308);
    const std::string grey = config::ConfigColor::tranformC3bTostr(314);
    EXPECT_NE(tips.find("天命伙伴“<div fontcolor=" + config::ConfigColor::tranformC3bTostr(309) +
                        ">青衣</div>”"),
              std::string::npos);
    // The item is at stage 1, so the text of stage 0 counts as reached and is green throughout.
    EXPECT_NE(tips.find("<div fontsize=20 fontcolor=" + green + " >攻击+5% </div>"),
              std::string::npos)
        << tips;
    // Stage 2 is still ahead: its text keeps the plain colour, and a nested grey part names the
    // stage that activates it.
    EXPECT_NE(tips.find("<div fontsize=20 fontcolor=" + plain + " >暴击+3% <div fontcolor=" + grey +
                        ">(2阶激活)</div></div>"),
              std::string::npos)
        << tips;
}

}  // namespace
