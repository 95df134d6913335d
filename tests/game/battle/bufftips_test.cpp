/*
 * Checks the buff tips box at three depths: the text that replaceValueTips makes from a design
 * row, the nodes and heights that showTipsByVo builds from a fighter's data, and the box's life
 * under CommonTipsManager. The fixture puts a small SkillMagic table in place before a test runs,
 * and the descriptions are worked out from it. The two card tests also fill the
 * TFCardModel.convertToAttrTable link, and do so before the box is shown, so that the card's text
 * comes from JSON in the test. Time moves only through step(), which makes the closing delay
 * exact.
 */
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_tips_manager.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "game/battle/battle_buff_tips.h"
#include "game/battle/screen_fixture.h"

namespace {

using battle_testing::json;
using engine::Value;
using game::BattleBuffTips;

class BuffTipsTest : public battle_testing::BattleScreenTest {
  protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // The rows cover the kinds of placeholder: per and val come from the row's own fields and
        // are divided by the number after the slash (1500/100 gives 15, 125/10 gives 12.5), arg
        // comes from the effect list, and row 3 has none at all.
        replaceTable("SkillMagic", json(R"({
            "1": {"magic_desc": "攻击 降低per/100%", "per": 1500},
            "2": {"magic_desc": "护盾 吸收val/10点", "val": 125},
            "3": {"magic_desc": "眩晕", "per": 0},
            "4": {"magic_desc": "召唤 arg/1号", "per": 0}})"));
    }
    // A missing node reads as empty text, so a search for expected words fails as a check instead
    // of crashing. A check that words are absent would pass on it, so the node needs its own
    // assertion first.
    static std::string text(const engine::NodePtr& node) { return node ? node->describe() : ""; }
};

// Row 1 with two layers gives 1500 * 2 / 100 = 30 and the layer mark. A change of 0 falls back to
// the row's 15, while 2500 replaces it and gives 25. Of two changes with key 2 the result follows
// 70, not 40 or their sum: 70/10 = 7. Row 3 has no number to fill and gets no layer mark even at
// fold 3. For arg, the effect with index 100 supplies the 7; with no effects the place is left
// empty.
TEST_F(BuffTipsTest, DescriptionsGetTheirValueFilledIn) {
    const Value magic = base::Config::get("SkillMagic");
    struct Case {
        int64_t bid;
        Value fold;
        const char* effects;
        const char* changes;
        const char* expected;
    };
    for (const Case& c : {
             Case{1, Value(2), "[]", "[]", "攻击(2层) 降低30%"},
             Case{1, Value(), "[]", R"([{"key": 1, "value": 0}])", "攻击 降低15%"},
             Case{1, Value(), "[]", R"([{"key": 1, "value": 2500}])", "攻击 降低25%"},
             Case{2, Value(1), "[]", "[]", "护盾 吸收12.5点"},
             Case{2, Value(1), "[]", R"([{"key": 2, "value": 40}, {"key": 2, "value": 70}])",
                  "护盾 吸收7点"},
             Case{3, Value(3), "[]", "[]", "眩晕"},
             Case{4, Value(1),
                  R"([{"index": 3, "effect_bid": 9}, {"index": 100, "effect_bid": 7}])", "[]",
                  "召唤 7号"},
             Case{4, Value(1), "[]", "[]", "召唤 号"},
         }) {
        // Names the case in a failure message, since the cases share the same assertion line.
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(BattleBuffTips::replaceValueTips(magic[c.bid], c.fold, json(c.effects),
                                                   json(c.changes)),
                  c.expected);
    }
    // A divisor of 0 in the design text is taken as 1, not divided by.
    EXPECT_EQ(BattleBuffTips::replaceValueTips(json(R"({"magic_desc": "回复per/0", "per": 8})"),
                                               Value(1), json("[]"), json("[]")),
              "回复8");
}

// With no buffs the scroll area has zero height and the dividing line is not made, so the box is
// just the header plus 40. The name holds markup on purpose: its tag must not reach the rich text
// as a tag.
TEST_F(BuffTipsTest, AFighterWithoutBuffsShowsOnlyTheHeader) {
    auto box = BattleBuffTips::New();
    box->open();
    box->showTipsByVo(json(R"({"name": "<div>甲</div>", "lev": 30, "speed": 2, "buff_icon": {}})"));
    const auto head = box->root_wnd->getChildByName("head");
    ASSERT_TRUE(head);
    EXPECT_FALSE(box->root_wnd->getChildByName("line"));
    EXPECT_DOUBLE_EQ(box->scroll->getContentSize().height, 0);
    const double headH = std::dynamic_pointer_cast<common::RichLabel>(head)->getSize().height;
    EXPECT_DOUBLE_EQ(box->getContentSize().height, headH + 40);
    EXPECT_EQ(box->getContentSize().width, BattleBuffTips::WIDTH);
    EXPECT_EQ(text(head).find("<div>甲"), std::string::npos) << "the name shows as text";
    EXPECT_NE(text(box->root_wnd->getChildByName("speed")).find("出手顺序2"), std::string::npos);
}

TEST_F(BuffTipsTest, GroupsStackUpwardsAndOnlyTheLastTwoAndTheCardShow) {
    replaceTable("CardCfg", json(R"({"61": {"name": "虎", "role_effect": "x"}})"));
    base::FeatureLinks::fill("TFCardModel.convertToAttrTable", [](const std::vector<Value>&) {
        // The first list holds skills, which become clickable by their skill_bid; the second holds
        // plain attribute texts, which are joined with commas.
        return json(R"([[{"skill_bid": 101, "content": "虎啸"}], [{"content": "攻击+5"},
                        {"content": "防御+3"}]])");
    });
    auto box = BattleBuffTips::New();
    box->open();
    // The type, not the place in the list, picks the group: bid 77 comes last but has type 2 and
    // lands in group2. A duration of 255 marks a lasting buff, and bid 77 is absent from
    // SkillMagic to reach the fallback text.
    box->showTipsByVo(json(R"({"name": "甲", "lev": 3, "speed": 1,
        "buff_icon": {"1": 1, "2": 1, "3": 1},
        "magic_list": [
          {"bid": 1, "type": 1, "duration": 2, "fold": 1, "effect_list": [], "change_list": []},
          {"bid": 3, "type": 3, "duration": 255, "fold": 1},
          {"bid": 77, "type": 2, "duration": 1}],
        "bianshen_effect": ["role", 61]})"));
    // An absent group gives a visible marker, so the failure output tells it apart from a group
    // with empty text.
    const auto groupText = [&](int g) {
        const auto block = box->scroll->getChildByName("group" + std::to_string(g));
        return block ? text(block->getChildByName("text")) : std::string("<none>");
    };
    EXPECT_NE(groupText(1).find("攻击 降低15%,2回合"), std::string::npos) << groupText(1);
    EXPECT_NE(groupText(2).find("效果:77"), std::string::npos) << "no design row";
    EXPECT_NE(groupText(3).find("眩晕\n"), std::string::npos);
    EXPECT_EQ(groupText(3).find("回合"), std::string::npos) << "a lasting buff has no rounds";
    const auto card = box->scroll->getChildByName("card");
    ASSERT_TRUE(card);
    EXPECT_NE(text(card->getChildByName("text")).find("属性影响 攻击+5,防御+3"), std::string::npos);
    EXPECT_NE(
        text(card->getChildByName("text")).find("<div fontcolor=#ff00fc click=101>虎啸</div>"),
        std::string::npos);
    EXPECT_NE(text(card->getChildByName("title")).find("虎变身卡"), std::string::npos);

    // Adds up the measured label heights instead of fixed numbers, so the layout checks below
    // don't depend on font metrics.
    const auto heightOf = [&](const char* name) {
        const auto b = box->scroll->getChildByName(name);
        double h = 0;
        for (const char* part : {"text", "title"})
            h += std::dynamic_pointer_cast<common::RichLabel>(b->getChildByName(part))
                     ->getSize()
                     .height;
        return h;
    };
    // Groups 1 and 2 carry a gap of 5; group 3 and the card add none.
    const double g1 = heightOf("group1") + 5, g2 = heightOf("group2") + 5, g3 = heightOf("group3");
    const double c = heightOf("card");
    EXPECT_DOUBLE_EQ(box->scroll->getContentSize().height, g2 + g3 + c)
        << "the first group is reached by scrolling";
    // The inner container holds everything while the visible part leaves out g1, so exactly the
    // first group lies outside the view.
    EXPECT_DOUBLE_EQ(box->scroll->getInnerContainerSize().height, g1 + g2 + g3 + c);
    // Heights count up from the bottom: group 1 lies lowest, and group 2 starts where group 1 and
    // its gap end.
    EXPECT_DOUBLE_EQ(box->scroll->getChildByName("group2")->getPositionY(), g1);
    EXPECT_TRUE(box->root_wnd->getChildByName("line"));
}

// The steps of 4.9 s and then 0.2 s bracket the 5 s delay. Both the node on screen and the
// manager's list entry have to go.
TEST_F(BuffTipsTest, TheTipsManagerOpensTheBoxAndItsDelayClosesIt) {
    auto& tips = common::CommonTipsManager::getInstance();
    const auto box = tips.showBattleBuffTips(
        json(R"({"name": "甲", "lev": 3, "speed": 1, "buff_icon": {}})"), {300, 300});
    ASSERT_TRUE(box);
    ASSERT_TRUE(find("buff_tips_bg"));
    EXPECT_EQ(tips.tipsList().size(), 1u);
    step(4.9);
    EXPECT_TRUE(find("buff_tips_bg"));
    step(0.2);
    EXPECT_FALSE(find("buff_tips_bg")) << "closed after the default 5 s";
    EXPECT_TRUE(tips.tipsList().empty());
}

}  // namespace

namespace {

TEST_F(BuffTipsTest, TouchingACardSkillOpensItsDescriptionAndKeepsTheBox) {
    // The card has partner_effect here, to go with "partner" in bianshen_effect; the test above
    // pairs role_effect with "role".
    replaceTable("CardCfg", json(R"({"61": {"name": "虎", "partner_effect": "x"}})"));
    // Only skill 101 has a row, so the card's second skill, 999, is the unknown one.
    replaceTable("Skill", json(R"({"101": {"name": "虎啸", "desc": "震慑敌人"}})"));
    base::FeatureLinks::fill("TFCardModel.convertToAttrTable", [](const std::vector<Value>&) {
        return json(R"([[{"skill_bid": 101, "content": "啸"}, {"skill_bid": 999, "content": "无"}],
                        []])");
    });
    auto& tips = common::CommonTipsManager::getInstance();
    const auto opened =
        tips.showBattleBuffTips(json(R"({"name": "甲", "lev": 3, "speed": 1, "buff_icon": {},
                 "bianshen_effect": ["partner", 61]})"),
                                {300, 300});
    ASSERT_TRUE(opened);
    const auto label =
        std::dynamic_pointer_cast<common::RichLabel>(find("card")->getChildByName("text"));
    ASSERT_TRUE(label);
    // Taps the middle of the text element holding the letter, through the real event dispatcher.
    // An element with a node is measured from its bounding box origin upwards; one without is
    // measured from its pos downwards, hence the minus. The ASSERT leaves only this lambda, so the
    // test carries on after it fails.
    const auto tapLetter = [&](const char* letter) {
        const auto items = label->getElementsWithLetter(letter);
        ASSERT_FALSE(items.empty());
        const auto& item = *items.front();
        const engine::Vec2 local =
            item.node ? item.node->getBoundingBox().origin +
                            engine::Vec2{item.lineSize().width / 2, item.lineSize().height / 2}
                      : item.pos + engine::Vec2{item.box.width / 2, -item.box.height / 2};
        engine::EventDispatcher::getInstance().tap(
            label->getContainer()->convertToWorldSpace(local));
    };
    // The unknown skill goes first, while not_close is still unset: a known one would already have
    // protected the box.
    tapLetter("无");
    EXPECT_FALSE(findText("震慑敌人")) << "an unknown skill opens nothing";
    EXPECT_FALSE(opened->not_close);
    tapLetter("啸");
    EXPECT_TRUE(findText("震慑敌人"));
    // The tap on a known skill lets the box survive one hideTips; the second call closes it.
    tips.hideTips();
    EXPECT_TRUE(find("buff_tips_bg")) << "the box outlives one close-all";
    tips.hideTips();
    EXPECT_FALSE(find("buff_tips_bg"));
}

}  // namespace
