/*
 * Drives the editor of attack plans through its panel and view, with scripted messages in place of
 * a server. The fixture fills the career and skill tables and the skill link, opens the panel on
 * plan 1 and answers the request for the plans, so a test starts with empty plans. The tests then
 * call the view's click methods or send touches, and read the result from the view, the last
 * toast, the tips list and the requests that play expects. Config tables, feature links and the
 * tips manager are reached globally, so a test that changes the tables or the link closes and
 * reopens the panel to see the effect.
 */
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/common_skill.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_select_bar.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/input_method.h"
#include "engine/widgets/scroll_view.h"
#include "game/automate/attack/automate_attack_panel.h"
#include "game/automate/attack/automate_attack_view.h"
#include "game/automate/automate_fixture.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace automate_testing {
namespace {

using engine::Value;
using testing_support::record;

// The editor over the loopback peer: a career of four skills (the first is its born skill,
// 1004 is never offered), 1003 with a cooldown of 2, every skill learned.
class AutomateEditorTest : public AutomateTest {
  protected:
    void SetUp() override {
        AutomateTest::SetUp();
        setRole("career", Value(1));
        Value careers = Value::table();
        careers.set(1, record({{"skill_list",
                                Value::array({Value(1001), Value(1002), Value(1003), Value(1004)})},
                               {"born_skill_list", Value::array({Value(1001)})}}));
        testing_support::ConfigTest::replaceTable("RoleCareer", careers);
        Value skills = Value::table();
        // A skill's group is its own bid, so a findGroup link can single out one skill by its
        // group number.
        const auto skill = [&](int64_t bid, int64_t cd, int64_t type) {
            skills.set(bid, record({{"bid", Value(bid)},
                                    {"name", Value("技" + std::to_string(bid))},
                                    {"cd", Value(cd)},
                                    {"group", Value(bid)},
                                    {"type", Value(type)}}));
        };
        skill(1001, 0, 1);
        skill(1002, 0, 1);
        skill(1003, 2, 1);
        skill(1004, 0, 5);
        testing_support::ConfigTest::replaceTable("Skill", skills);
        // The link hands back its second argument, the group asked for, which counts as learned. A
        // call with fewer arguments gets an empty Value.
        base::FeatureLinks::fill("SkillCtrl.findGroup", [](const std::vector<Value>& a) {
            return a.size() > 1 ? a[1] : Value();
        });
        // The tables and the link stand before this opening. The request 10642 must have gone out
        // before the script answers it; use_id 0 puts the default plan in use, so none of the
        // three tabs is marked.
        automate().openAttackPanel(1);
        play(R"([{"expect": 10642}, {"send": 10642, "fields": {"use_id": 0, "list": [
            {"id": 0, "name": "默认", "skill_list": []}, {"id": 1, "name": "方案一", "skill_list": []},
            {"id": 2, "name": "方案二", "skill_list": []}, {"id": 3, "name": "方案三", "skill_list": []}]}}])");
    }
    // Searches depth first, the node itself before its children, and stops at the first hit.
    // Visibility is not looked at, so text in a hidden label counts as well, and an empty part
    // matches the first rich label met.
    static bool richTextShown(const engine::Node& node, const std::string& part) {
        if (const auto* rich = dynamic_cast<const common::RichLabel*>(&node);
            rich && rich->getString().find(part) != std::string::npos)
            return true;
        for (const auto& child : node.getChildren())
            if (richTextShown(*child, part)) return true;
        return false;
    }
    static bool richTextShown(const std::string& part) {
        return richTextShown(*engine::Director::getInstance().getRunningScene(), part);
    }
    // Asks the panel anew at each call. After the panel is closed and reopened, a view held from
    // before must be replaced by calling this again.
    std::shared_ptr<game::AutomateAttackView> view() {
        return automate().getAttackPanel()->getView();
    }
};

// With 1001 and 1004 left out, left index 0 is 1002 and index 1 is 1003. Left skills are counted
// from 0, slots from 1.
TEST_F(AutomateEditorTest, PlacingTakingOutSavingAndUsing) {
    auto v = view();
    ASSERT_TRUE(v);
    ASSERT_EQ(v->offered().size(), 2u) << "no born skill, no skill of type 5";
    EXPECT_EQ(v->title(), "方案一执行顺序");
    v->clickLeftSkill(0);
    v->clickLeftSkill(1);
    EXPECT_EQ(v->cooldownOf(1), 2);
    // 1003 was placed just before and has a cooldown of 2, so it is refused and takes no slot. The
    // next click puts 1002 in slot 3, which makes 4 the free one.
    v->clickLeftSkill(1);
    EXPECT_NE(lastToast().find("仍处于冷却时间"), std::string::npos);
    v->clickLeftSkill(0);
    EXPECT_EQ(v->freeCellIndex(), 4);
    // Takes 1003 out again: slots 1 and 3 stay filled, and the gap at 2 blocks the save.
    v->clickSlot(2);
    EXPECT_EQ(v->freeCellIndex(), 2) << "the gap is the lowest empty slot";
    v->clickSaveProject();
    EXPECT_EQ(lastToast(), "两个技能之间留有空格，无法使用该方案");
    // A left skill goes into the lowest empty slot, so 1002 closes the gap. Slots 1 to 3 are now
    // filled in a row and the save goes out as 10643.
    v->clickLeftSkill(0);
    v->clickSaveProject();
    play(R"([{"expect": 10643, "fields": {"id": 1}}])");
    v->clickUseProject();
    // The label and the tab's mark are checked after the answer with code 1. Its list gives slot 3
    // before slot 2, so the index and not the place in the list tells the slot.
    play(R"([{"expect": 10646, "fields": {"id": 1}},
             {"send": 10646, "fields": {"code": 1, "msg": "", "id": 1, "skill_list": [
               {"index": 1, "skill_bid": 1002}, {"index": 3, "skill_bid": 1002},
               {"index": 2, "skill_bid": 1002}]}}])");
    EXPECT_EQ(v->useLabel(), "使用中");
    EXPECT_TRUE(automate().getAttackPanel()->tabInUse(1));
    v->clickUseProject();
    EXPECT_EQ(lastToast(), "该方案正在使用中！");

    // Goes to plan 2 and back. The working copy of plan 1 must outlive the switch with its change
    // flag still set.
    v->updateAttackByProject(2);
    v->updateAttackByProject(1);
    ASSERT_TRUE(v->working(1));
    EXPECT_TRUE(v->working(1)->isChange) << "edits survive a change of tab";
    // Reset empties the slots, so the following save fails for having fewer than three skills. The
    // toast sets the number in markup, hence the closing tag inside the text searched for.
    v->clickReset();
    EXPECT_EQ(v->freeCellIndex(), 1);
    v->clickSaveProject();
    EXPECT_NE(lastToast().find("3个</div>技能方可保存"), std::string::npos);
}

TEST_F(AutomateEditorTest, ARenameNeedsMoreThanTwoBytesAndLandsOnTheAnswer) {
    auto v = view();
    v->renameWith(std::string("ab"));
    EXPECT_EQ(lastToast(), "请至少输入2个以上字符");
    v->renameWith(std::nullopt);
    EXPECT_EQ(lastToast(), "请至少输入2个以上字符");
    // One character, but three bytes in UTF-8, so it passes the limit that stops the two bytes of
    // "ab".
    v->renameWith(std::string("火"));
    // The answer carries another name than the one sent, which shows that title and tab take the
    // server's name rather than the typed one.
    play(R"([{"expect": 10644, "fields": {"id": 1, "name": "火"}},
             {"send": 10644, "fields": {"code": 1, "msg": "", "id": 1, "name": "<div>火</div>"}}])");
    EXPECT_EQ(v->title(), "<div>火</div>执行顺序") << "shown as plain text";
    EXPECT_EQ(automate().getAttackPanel()->tabLabel(1), "<div>火</div>");
}

// The rename button asks for the plan's name in the bag's name prompt: a name too short keeps
// the prompt open and says why, a good one closes it and goes out.
TEST_F(AutomateEditorTest, TheRenameButtonAsksForTheNameInAPrompt) {
    ASSERT_TRUE(view());
    const auto scene = engine::Director::getInstance().getRunningScene();
    tap(scene->findDescendantByName("rename_btn").get());
    const auto edit =
        std::dynamic_pointer_cast<engine::EditBox>(scene->findDescendantByName("edit_box"));
    ASSERT_TRUE(edit) << "the prompt opened";
    EXPECT_EQ(edit->getPlaceHolder(), "请输入方案名");
    const engine::NodePtr panel = edit->getParentPtr();
    EXPECT_FALSE(panel->getChildByName("tips_label")->isVisible()) << "no free-rename line";
    // The tap gives the box the input before any key is sent. The old text is deleted first, or
    // the second name would be added to the "ab" left by the first; the loop ends once the box is
    // empty.
    const auto type = [&](const std::string& name) {
        auto& ime = engine::InputMethod::getInstance();
        tap(edit.get());
        while (!edit->getText().empty())
            ime.deleteBackward();
        ime.typeText(name);
        ime.pressReturn();
    };
    // Looked up from the prompt's panel, because the editor's own button bears the same name and a
    // search from the scene could find that one.
    const auto confirm = panel->getChildByName("rename_btn");
    type("ab");
    tap(confirm.get());
    EXPECT_EQ(lastToast(), "请至少输入2个以上字符");
    EXPECT_EQ(scene->findDescendantByName("edit_box"), edit) << "still open";
    type("火");
    tap(confirm.get());
    // The script sends no answer, so the prompt closes on the request alone.
    play(R"([{"expect": 10644, "fields": {"id": 1, "name": "火"}}])");
    EXPECT_EQ(scene->findDescendantByName("edit_box"), nullptr) << "closed";
}

// The tabs carry the plans' names, also after they lose the selection; a tap on a tab shows its
// plan, and a plan without a tab loads the first tab's plan and leaves the selection alone.
TEST_F(AutomateEditorTest, TheTabsShowThePlansByName) {
    auto panel = automate().getAttackPanel();
    auto bar = panel->getTabBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getSelectIndex(), 1);
    // Renames plan 2 while plan 1 is selected, so the label of a tab that is not selected has to
    // change too.
    play(R"([{"send": 10644, "fields": {"code": 1, "msg": "", "id": 2, "name": "火焰"}}])");
    EXPECT_EQ(panel->tabLabel(2), "火焰");
    tap(bar->getBtnByName(Value(2))->getRoot().get());
    EXPECT_EQ(view()->selectName(), 2);
    EXPECT_EQ(view()->title(), "火焰执行顺序");
    tap(bar->getBtnByName(Value(1))->getRoot().get());
    EXPECT_EQ(view()->selectName(), 1);
    EXPECT_EQ(panel->tabLabel(2), "火焰") << "a deselected tab keeps its plan's name";
    EXPECT_FALSE(panel->tabInUse(1) || panel->tabInUse(2) || panel->tabInUse(3))
        << "the default plan is in use";

    // Tab 3 is selected first so that the two outcomes differ: the view falls back to plan 1 while
    // the bar stays on 3.
    bar->setSelectByIndex(3);
    panel->openTabByName(9);
    EXPECT_EQ(view()->selectName(), 1);
    EXPECT_EQ(bar->getSelectIndex(), 3);
}

// The offered skills stand three to a row in a vertical scroll grid between the header and the
// hint; a career of more than three rows' skills makes the grid taller than its view.
TEST_F(AutomateEditorTest, TheOfferedSkillsScrollInAGridOfThree) {
    // Takes the view as an argument because the panel is reopened below with another view. A
    // missing child or one of another type gives null.
    const auto grid = [](const std::shared_ptr<game::AutomateAttackView>& v) {
        return std::dynamic_pointer_cast<engine::ScrollView>(
            v->getRoot()->getChildByName("skill_grid"));
    };
    auto v = view();
    ASSERT_TRUE(v);
    auto scroll = grid(v);
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->getDirection(), engine::ScrollView::Direction::VERTICAL);
    // Kept across the reopening: the taller grid further down is measured against this height.
    const double viewH = scroll->getContentSize().height;
    EXPECT_EQ(scroll->getInnerContainerSize().height, viewH) << "two skills fill no more";
    ASSERT_EQ(v->leftCells().size(), 2u);
    for (const auto& cell : v->leftCells())
        EXPECT_EQ(cell->getRootWnd()->getParent(), scroll->getInnerContainer().get());
    automate().closeAttackPanel();
    advance(0.1);

    Value list = Value::array({Value(1001)});
    Value skills = base::Config::get("Skill");
    // Eleven new skills beside the born 1001, which is not offered: at three to a row they fill
    // rows of 3, 3, 3 and 2.
    for (int64_t bid = 2001; bid <= 2011; ++bid) {
        list.append(Value(bid));
        skills.set(bid, record({{"bid", Value(bid)},
                                {"name", Value("技" + std::to_string(bid))},
                                {"cd", Value(0)},
                                {"group", Value(bid)},
                                {"type", Value(1)}}));
    }
    base::Config::get("RoleCareer")[1].set("skill_list", list);
    automate().openAttackPanel(1);
    play(R"([{"expect": 10642}, {"send": 10642, "fields": {"use_id": 0, "list": [
        {"id": 0, "name": "默认", "skill_list": []}, {"id": 1, "name": "方案一", "skill_list": []}]}}])");
    v = view();
    ASSERT_TRUE(v);
    scroll = grid(v);
    ASSERT_TRUE(scroll);
    ASSERT_EQ(v->leftCells().size(), 11u);
    EXPECT_GT(scroll->getInnerContainerSize().height, viewH) << "four rows scroll";
    const auto pos = [&](size_t i) { return v->leftCells()[i]->getRootWnd()->getPosition(); };
    // Cells 0 to 2 share a row and cell 3 starts the next one below the first column. Heights grow
    // upwards, so a lower row has the smaller y.
    EXPECT_EQ(pos(0).y, pos(2).y);
    EXPECT_DOUBLE_EQ(pos(1).x - pos(0).x, 120);
    EXPECT_GT(pos(0).y, pos(3).y) << "the next row stands lower";
    EXPECT_EQ(pos(3).x, pos(0).x);
    // Every cell and its name lie inside the grid, the name centred under its cell.
    const double size = common::CommonSkill::kSize;
    // A position marks the cell's anchor point, so the edges are worked out from it: left is x -
    // size * anchor, right is x + size * (1 - anchor). With an anchor of 0.5, half the size lies
    // on either side.
    for (size_t i = 0; i < 11; ++i) {
        const auto& cell = *v->leftCells()[i]->getRootWnd();
        EXPECT_GE(pos(i).x - size * cell.getAnchorPoint().x, 0) << i;
        EXPECT_LE(pos(i).x + size * (1 - cell.getAnchorPoint().x), scroll->getContentSize().width)
            << i;
        EXPECT_LE(pos(i).y + size * (1 - cell.getAnchorPoint().y),
                  scroll->getInnerContainerSize().height)
            << i;
        // Names are numbered from 1 and cells from 0: cell 0 goes with skill_name_1.
        const auto name =
            scroll->getInnerContainer()->getChildByName("skill_name_" + std::to_string(i + 1));
        ASSERT_TRUE(name) << i;
        EXPECT_DOUBLE_EQ(name->getPositionX(), pos(i).x + size * (0.5 - cell.getAnchorPoint().x))
            << i;
        EXPECT_LT(name->getPositionY(), pos(i).y - size * cell.getAnchorPoint().y) << i;
        // Half the label's height is taken off its middle, so even the last row's name must end
        // above the container's bottom at 0.
        EXPECT_GT(name->getPositionY() - name->getContentSize().height / 2, 0) << i;
    }
}

// A left cell held a second shows the skill's tips and its release places nothing; a shorter
// touch places the skill; a cancelled touch hides the tips. The tips button explains the order.
TEST_F(AutomateEditorTest, ALongPressShowsTheSkillsTipsAndPlacesNothing) {
    auto v = view();
    auto& touch = engine::EventDispatcher::getInstance();
    auto& tips = common::CommonTipsManager::getInstance();
    const engine::Node& cell = *v->leftCells().at(0)->getRootWnd();
    const auto at = cell.convertToWorldSpace(
        {cell.getContentSize().width / 2, cell.getContentSize().height / 2});

    touch.touchBegan(1, at);
    // 0.9 seconds is still short of the limit; the 0.2 that follow bring the hold to 1.1 and past
    // it.
    advance(0.9);
    EXPECT_TRUE(tips.tipsList().empty());
    advance(0.2);
    EXPECT_EQ(tips.tipsList().size(), 1u) << "held a second";
    touch.touchEnded(1, at);
    EXPECT_TRUE(tips.tipsList().empty());
    EXPECT_EQ(v->freeCellIndex(), 1) << "the release after the tips places nothing";

    // The long press before must not swallow this touch: the same cell places its skill again on a
    // short tap.
    touch.touchBegan(1, at);
    advance(0.5);
    touch.touchEnded(1, at);
    EXPECT_EQ(v->freeCellIndex(), 2) << "a short tap places";
    EXPECT_TRUE(tips.tipsList().empty());

    touch.touchBegan(1, at);
    advance(1.1);
    touch.touchCancelled(1, at);
    EXPECT_TRUE(tips.tipsList().empty());
    // Waits out another full hold, so a timer that the cancel had left running would show its tips
    // by now.
    advance(1.1);
    EXPECT_TRUE(tips.tipsList().empty()) << "no tips pending after a cancel";
    EXPECT_EQ(v->freeCellIndex(), 2);

    tap(v->tipsButton().get());
    ASSERT_EQ(tips.tipsList().size(), 1u);
    EXPECT_TRUE(richTextShown("3、方案中所有技能都执行完后，将默认重头开始执行"));
    // The tips manager is shared by the tests, and they count its list, so the tips opened here
    // are closed before the next one starts.
    tips.hideTips();
}

// A skill of a group the role has not learned is offered greyed under its name; a tap explains
// it and "前往学习" leaves the editor for the skill window.
TEST_F(AutomateEditorTest, ASkillNotLearnedLeadsToTheSkillWindow) {
    // 1003 now gets an empty Value and counts as not learned, while 1002 still gets its group
    // back.
    base::FeatureLinks::fill("SkillCtrl.findGroup", [](const std::vector<Value>& a) {
        return a.size() > 1 && a[1].toInt(0) == 1003 ? Value() : a[1];
    });
    recordLink("SkillCtrl.openPanelByName");
    // Closed and reopened so that the view is built with the new link in place; SetUp had opened
    // it with the old one.
    automate().closeAttackPanel();
    advance(0.1);
    automate().openAttackPanel(1);
    play(R"([{"expect": 10642}, {"send": 10642, "fields": {"use_id": 0, "list": [
        {"id": 1, "name": "方案一", "skill_list": []}]}}])");
    auto v = view();
    ASSERT_EQ(v->offered().size(), 2u);
    EXPECT_FALSE(v->offered()[1].learned);
    EXPECT_EQ(v->leftName(1), "技1003");
    v->clickLeftSkill(1);
    EXPECT_EQ(v->freeCellIndex(), 1) << "nothing placed";
    auto alert = v->learnAlert();
    ASSERT_TRUE(alert && alert->ok_btn);
    tap(alert->ok_btn->getRoot());
    advance(0.1);
    EXPECT_FALSE(automate().getAttackPanel()->isOpen());
    // Comparing the whole list also checks that the skill window was asked for once, with SKILL as
    // its argument.
    EXPECT_EQ(callsOf("SkillCtrl.openPanelByName"),
              (std::vector<std::string>{"SkillCtrl.openPanelByName SKILL"}));
}

}  // namespace
}  // namespace automate_testing
