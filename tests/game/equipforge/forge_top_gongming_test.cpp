/*
 * Checks the resonance page: the current and next effect lines, the row of three set pieces, the
 * tips text, the answer animations and the stone picker. The fixture lays out a small set of
 * design tables and three worn items, and the tests hand an item to the page with setDataVo() and
 * read its labels. Server answers are imitated by events that name the item they belong to. The
 * picker is opened on its own through a static call and reports the chosen stone row to a
 * callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/goods_vo.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_help.h"
#include "config/config_color.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/equipforge/equipforge_events.h"
#include "game/equipforge/forge_top_fixture.h"
#include "game/equipforge/view/gongming/equip_forge_gong_ming_top.h"
#include "game/equipforge/view/gongming/equip_forge_resonance_item.h"
#include "game/equipforge/view/gongming/equip_forge_select_resonance.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;
using game::EquipForgeGongMingTop;
using game::EquipForgeSelectResonance;
namespace Events = game::EquipForgeEvents;

using forge_testing::kBackpack;
using forge_testing::kRoleEquip;

// Expected texts take their colours from the palette config, so they hold no fixed colour codes.
std::string colour(int64_t palette) {
    return config::ConfigColor::tranformC3bTostr(palette);
}

class ForgeTopGongMingTest : public forge_testing::ForgeTopTest {
  protected:
    void SetUp() override {
        ForgeTopTest::SetUp();
        // The set row's markup refers to these pictures, the number being the prefix id: 1 for 金,
        // 2 for 木.
        images({"equip/equipforge_element1", "equip/equipforge_element2"});
        itemRow(5001, R"({"type": 105, "lev": 80})");
        itemRow(5003, R"({"type": 103, "lev": 80})");
        // A coat of level 90, for which the stone table below has no rows. The picker test uses it
        // as the case without stones.
        itemRow(5009, R"({"type": 105, "lev": 90})");
        itemRow(36201, R"({"name": "五行石"})");
        itemRow(36202, R"({"name": "五行精石"})");
        // The types point at each other in a ring: 105 needs 103, 103 needs 107 and 107 needs 105.
        // Only 105 names effects, so the tips of a belt have none to list.
        table("ResonateActivate",
              R"({"105": {"need_eqm_type": 103, "effect_rate": [[1, 50], [2, 50]]},
                                      "103": {"need_eqm_type": 107},
                                      "107": {"need_eqm_type": 105}})");
        // Arguments are stored in tenths and replace the x of the description: 55 reads 5.5 and
        // the range 70 to 100 reads 7~10.
        table("ResonateAttr", R"({"1": {"desc": "攻击+x%", "one_args": [[10], [20], [30]],
                                        "two_args": [[40], [60]], "three_args": [[70], [100]]},
                                  "2": {"desc": "生命+x", "one_args": [[5]], "three_args": [[8], [9]]}})");
        table("ResonateAttrEffect", R"({"1": {"name": "金"}, "2": {"name": "木"}})");
        // arg_level ties a stone to an argument list of the effects, 1 to one_args and 3 to
        // three_args.
        table("ResonateConsume", R"({"80": {
            "36201": {"item_bid": 36201, "item_num": 5, "need_coin": 1000, "arg_level": 1, "desc": "一阶"},
            "36202": {"item_bid": 36202, "item_num": 2, "need_coin": 3000, "arg_level": 3, "desc": "三阶"}}})");
        // 51: the shown coat with the active effect 1 (5.5) under prefix 金; 52: a belt of the
        // set with prefix 木 whose effect is not active; no bracer is worn.
        fillBag(kRoleEquip, R"([
            {"id": 51, "bid": 5001, "pos": 1,
             "attrs_ext": [{"attr_code": 37, "attr_val": 1}, {"attr_code": 39, "attr_val": 55},
                           {"attr_code": 38, "attr_val": 1}, {"attr_code": 40, "attr_val": 1}]},
            {"id": 52, "bid": 5003, "pos": 2, "attrs_ext": [{"attr_code": 38, "attr_val": 2}]},
            {"id": 59, "bid": 5009, "pos": 3, "attrs_ext": [{"attr_code": 1, "attr_val": 1}]}])");
        top = EquipForgeGongMingTop::New(nullptr, host);
    }
    void TearDown() override {
        checkScreensLeftOpen();
        // A failed assertion can end a test while the picker is still open, so it is closed here
        // before the page and the host go.
        if (picker && picker->isOpen()) picker->close();
        picker.reset();
        top.reset();
        ForgeTopTest::TearDown();
    }
    common::GoodsVoPtr coat() const { return held(kRoleEquip, 51); }

    std::shared_ptr<EquipForgeGongMingTop> top;
    std::shared_ptr<EquipForgeSelectResonance> picker;
};

TEST_F(ForgeTopGongMingTest, CurrentEffectNextHintAndTheSetRow) {
    top->setDataVo(coat());
    EXPECT_EQ(top->cur_effect->getString(), "攻击+5.5%");
    EXPECT_EQ(top->cur_prefix->getString(), "金.衣服");
    // The coat has no unsaved result yet, so the next line offers the link and its prefix is a
    // question mark.
    EXPECT_EQ(top->next_effect->getString(), EquipForgeGongMingTop::kRandomLink);
    EXPECT_EQ(top->next_prefix->getString(), "?.衣服");
    const std::string icon1 = common::PathTool::getEquipRes("equipforge_element1");
    const std::string icon2 = common::PathTool::getEquipRes("equipforge_element2");
    // Set order 107, 103, 105: no bracer worn, a grey belt, the coat in green.
    EXPECT_EQ(top->tao_labels[0]->getString(), "<div fontcolor=" + colour(3) + ">未获得</div>");
    EXPECT_EQ(top->tao_labels[1]->getString(),
              "<div fontcolor=" + colour(3) + "><img src='" + icon2 + "' /> 木.腰带</div>");
    EXPECT_EQ(top->tao_labels[2]->getString(),
              "<div fontcolor=" + colour(310) + "><img src='" + icon1 + "' /> 金.衣服</div>");
}

TEST_F(ForgeTopGongMingTest, UnsavedResultNeedsAllThreeValues) {
    using A = common::GoodsVo::AttrExt;
    const auto vo = coat();
    // The effect and prefix ids alone do not count as a result, so the link must stay. Once the
    // argument 30 is there too, it is shown as 3, without a decimal part.
    vo->setAttrExtByCode(A::unsave_red_effectId, 2);
    vo->setAttrExtByCode(A::unsave_red_prefixId, 2);
    top->setDataVo(vo);
    EXPECT_EQ(top->next_effect->getString(), EquipForgeGongMingTop::kRandomLink);
    vo->setAttrExtByCode(A::unsave_red_effectArgs, 30);
    // The item is edited in place, so the page is handed it again to refill its lines.
    top->setDataVo(vo);
    EXPECT_EQ(top->next_effect->getString(), "生命+3");
    EXPECT_EQ(top->next_prefix->getString(), "木.衣服");
}

TEST_F(ForgeTopGongMingTest, NeverResonatedItemShowsEmptyCurrentLines) {
    // Item 59 carries none of the resonance attributes. The prefix name is then empty, but the dot
    // and the piece name remain.
    top->setDataVo(held(kRoleEquip, 59));
    EXPECT_EQ(top->cur_effect->getString(), "");
    EXPECT_EQ(top->cur_prefix->getString(), ".衣服");
}

TEST_F(ForgeTopGongMingTest, RandomLinkMarkupClosesItsDiv) {
    // One linked element, closed: nothing after it lands inside the link.
    const std::string link = EquipForgeGongMingTop::kRandomLink;
    // "<div" does not match inside "</div>" because of the slash, so the two counts stay apart.
    size_t open = 0, closed = 0;
    for (size_t at = link.find("<div"); at != std::string::npos; at = link.find("<div", at + 1))
        ++open;
    for (size_t at = link.find("</div>"); at != std::string::npos; at = link.find("</div>", at + 1))
        ++closed;
    EXPECT_EQ(open, 1u);
    EXPECT_EQ(closed, 1u);
    // Equal counts would also hold with text after the closing tag; this checks that the tag, six
    // characters long, comes last.
    EXPECT_EQ(link.substr(link.size() - 6), "</div>");
}

TEST_F(ForgeTopGongMingTest, TipsRangesComeFromTheHighestStoneGrade) {
    top->setDataVo(coat());
    const std::string tips = top->resonanceTipsText();
    // The > and < around the range make sure it is the whole text of an element. The best stone of
    // level 80 has grade 3, so three_args gives 70 to 100 as 7~10% and 8 to 9 as 0.8~0.9.
    EXPECT_NE(tips.find(">攻击+7~10%<"), std::string::npos) << tips;
    EXPECT_NE(tips.find(">生命+0.8~0.9<"), std::string::npos) << tips;
    // An item level with only grade-1 stones reads one_args.
    table("ResonateConsume", R"({"80": {"36201": {"item_bid": 36201, "arg_level": 1}}})");
    // The text is built anew on each call, so the replaced table counts without another
    // setDataVo(). The lowest and highest of 10, 20 and 30 give 1~3%.
    EXPECT_NE(top->resonanceTipsText().find(">攻击+1~3%<"), std::string::npos);
    top->setDataVo(held(kRoleEquip, 52));  // a belt: no effect list of its own
    const std::string empty = top->resonanceTipsText();
    EXPECT_NE(empty.find("进行聚灵时"), std::string::npos);
    // Every block of the tips closes, with effects and without.
    const auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    for (const std::string& text : {tips, empty})
        EXPECT_EQ(count(text, "<div"), count(text, "</div>")) << text;
}

TEST_F(ForgeTopGongMingTest, AnswersPlayTwoMirroredEffectsAtTheirLine) {
    // The skeleton has to be on disk before an answer makes the page play it.
    testing_support::writeSkeleton(writableDir(), EquipForgeGongMingTop::kResonanceEffect,
                                   {{EquipForgeGongMingTop::kResonanceEffect, 1, {}}});
    // Collects the effect nodes afresh on each call, in child order, so that later pairs follow
    // earlier ones.
    const auto made = [this] {
        std::vector<engine::NodePtr> out;
        for (const auto& child : top->root_wnd->getChildren())
            if (child->getName() == "resonance_effect") out.push_back(child);
        return out;
    };
    top->setDataVo(coat());
    // Item 52 is worn but not shown, so its answer must not play anything.
    fire(Events::EQUIPFORGE_RESONANCE_SUCC, {Value(52)});
    EXPECT_TRUE(made().empty());
    fire(Events::EQUIPFORGE_RESONANCE_SUCC, {Value(51)});
    ASSERT_EQ(made().size(), 2u);
    const double y = top->next_effect->getPositionY();
    // The pair is placed around the line of the next effect, one 18 above and one 13 below, with
    // the first mirrored by its negative x scale.
    EXPECT_EQ(made()[0]->getPositionY(), y + 18);
    EXPECT_EQ(made()[1]->getPositionY(), y - 13);
    EXPECT_EQ(made()[0]->getScaleX(), -1);
    EXPECT_NE(
        made()[0]->describe().find(std::string("t0=") + EquipForgeGongMingTop::kResonanceEffect),
        std::string::npos);
    fire(Events::EQUIPFORGE_SAVE_RESONANCE, {Value(51)});
    // The first pair is still attached, so the pair for the saved result starts at index 2. It is
    // placed by the current effect's line instead.
    ASSERT_EQ(made().size(), 4u);
    EXPECT_EQ(made()[2]->getPositionY(), top->cur_effect->getPositionY() + 28);
}

TEST_F(ForgeTopGongMingTest, PickerListsTheLevelsStonesAndChoosesOnlyWhatIsOwned) {
    EXPECT_EQ(EquipForgeSelectResonance::show(held(kRoleEquip, 59), {}), nullptr);
    // Stone 36201 is one short, 4 of 5, while 36202 is owned in exactly the needed number, 2 of 2,
    // which must be enough.
    fillBag(kBackpack, R"([{"id": 1, "bid": 36201, "pos": 1, "quantity": 4},
                           {"id": 2, "bid": 36202, "pos": 2, "quantity": 2}])");
    const auto rows = EquipForgeSelectResonance::initParam(coat());
    ASSERT_EQ(rows.size(), 2u);
    // initParam() gives the highest id first, the reverse of the order in which the open picker
    // lists its rows.
    EXPECT_EQ(rows[0]["item_bid"].toInt(), 36202);
    std::vector<int64_t> chosen;
    picker = EquipForgeSelectResonance::show(
        coat(), [&](const Value& row) { chosen.push_back(row["item_bid"].toInt()); });
    ASSERT_NE(picker, nullptr);
    const auto& few = picker->items_list[0];  // the lowest id stands on top
    const auto& enough = picker->items_list[1];
    EXPECT_EQ(few->goodsVo["item_bid"].toInt(), 36201);
    EXPECT_GT(few->getPositionY(), enough->getPositionY());
    EXPECT_EQ(few->cost_label->getString(), "消耗：<div fontcolor=" + colour(311) + ">5</div>个");
    EXPECT_EQ(few->btn->getLabel()->getString(), "获得");
    // The button of a stone that is short opens the tips of that stone. It must neither report a
    // choice nor close the picker.
    few->onButton();
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(picker->isOpen());
    const auto tips = common::TipsHelp::tips().toObject<game::GoodsTips>();
    ASSERT_TRUE(tips && tips->isOpen());
    EXPECT_EQ(common::itemBidOf(tips->goods_vo), 36201);
    // TearDown closes only the picker, so the tips are closed here.
    tips->close();
    EXPECT_EQ(enough->btn->getLabel()->getString(), "选择");
    enough->onButton();
    // One entry shows that the callback ran once, and only for the stone that was owned in full.
    EXPECT_EQ(chosen, std::vector<int64_t>{36202});
    EXPECT_FALSE(picker->isOpen());
}

}  // namespace
