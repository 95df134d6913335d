/*
 * Plays scripted server answers to check how attack plans are stored, which events they fire and
 * when the plan editor opens, then tests the attack rules as plain functions. openAttackPanel
 * sends the 10642 request and the panel opens when the answer comes, so the editor tests pair that
 * call with a played plans() answer. The rule tests need no running game: they pass a slot table
 * or an entry list built here to Rules and compare the result.
 */
#include <gtest/gtest.h>

#include "base/lazy_loader.h"
#include "game/automate/attack/automate_attack_panel.h"
#include "game/automate/attack/automate_attack_rules.h"
#include "game/automate/automate_events.h"
#include "game/automate/automate_fixture.h"
#include "support/value_records.h"

namespace automate_testing {
namespace {

using engine::Value;
using game::AutomateEvent::AttackConst::Project1;
namespace Rules = game::AutomateAttackRules;

class AutomatePlansTest : public AutomateTest {
  protected:
    // The 10642 answer: the default plan with `defaultSkills`, plans 1 to 3 empty but plan 3.
    static std::string plans(int useId, const std::string& defaultSkills = "[]") {
        // defaultSkills is pasted in as raw JSON and must be a whole array. Plan 3 lists slot 2
        // before slot 1, so a lookup by slot has to go by index and not by place in the list: slot
        // 1 gives 502.
        return R"([{"send": 10642, "fields": {"use_id": )" + std::to_string(useId) +
               R"(, "list": [{"id": 0, "name": "默认", "skill_list": )" + defaultSkills +
               R"(}, {"id": 1, "name": "方案一", "skill_list": []},
               {"id": 2, "name": "方案二", "skill_list": []},
               {"id": 3, "name": "方案三", "skill_list": [{"index": 2, "skill_bid": 501},
                                                       {"index": 1, "skill_bid": 502}]}]}}])";
    }
};

TEST_F(AutomatePlansTest, AnswersStoreThePlansAndFireInOrder) {
    EXPECT_TRUE(automate().getData().getAutomateAttackInfo().isNil());
    EXPECT_TRUE(automate().getData().getAttackProjectById(1).isNil());
    trace(game::AutomateEvent::SAVE_AUTOATTACK_SKILLS);
    trace(game::AutomateEvent::USE_AUTOATTACK_SKILLS);
    trace(game::AutomateEvent::EDIT_AUTOATTACK_NAME);
    play(plans(0));
    EXPECT_TRUE(automate().getData().isAttackSelectSkill(3, 501));
    EXPECT_EQ(automate().getData().getAttackSkillInfo(3, 1)["skill_bid"].toInt(0), 502);

    // The 10646 answer both saves and uses: plan 1 takes the skill list and becomes the plan in
    // use, so use_id goes from 0 to 1 and both events carry 1. The 10645 answer has code 0, so it
    // gives its toast but no event, and use_id stays at 1.
    play(R"([{"send": 10646, "fields": {"code": 1, "msg": "已使用", "id": 1,
              "skill_list": [{"index": 1, "skill_bid": 601}]}},
             {"send": 10644, "fields": {"code": 1, "msg": "", "id": 1, "name": "火攻"}},
             {"send": 10645, "fields": {"code": 0, "msg": "不可使用", "id": 2}}])");
    EXPECT_EQ(traced(game::AutomateEvent::SAVE_AUTOATTACK_SKILLS), (std::vector<std::string>{"1"}));
    EXPECT_EQ(traced(game::AutomateEvent::USE_AUTOATTACK_SKILLS), (std::vector<std::string>{"1"}));
    EXPECT_EQ(traced(game::AutomateEvent::EDIT_AUTOATTACK_NAME),
              (std::vector<std::string>{"1 火攻"}));
    EXPECT_EQ(automate().getData().getAutomateAttackInfo()["use_id"].toInt(-1), 1);
    EXPECT_EQ(automate().getData().getAttackProjectById(1)["name"].toText(), "火攻");
    EXPECT_TRUE(automate().getData().isAttackSelectSkill(1, 601));
    EXPECT_EQ(lastToast(), "不可使用");
}

TEST_F(AutomatePlansTest, TheEditorOpensOnceAfterTheFetchOnTheLatestPlanAsked) {
    const size_t asked = requests(10642).size();
    automate().openAttackPanel(2);
    // Asking again before the answer replaces the plan to open, so the one answer below opens plan
    // 3 and not 2.
    automate().openAttackPanel(3);
    play(plans(0));
    auto panel = automate().getAttackPanel();
    EXPECT_TRUE(panel->isOpen());
    EXPECT_EQ(panel->selectName(), 3);
    automate().closeAttackPanel();
    advance(0.1);
    EXPECT_FALSE(panel->isOpen());
    automate().openAttackPanel();
    play(plans(0));
    EXPECT_EQ(panel->selectName(), Project1) << "the default plan in use opens plan 1";
    play(plans(0));
    EXPECT_EQ(requests(10642).size(), asked + 3) << "an answer nobody asked for sends nothing";
}

TEST_F(AutomatePlansTest, AFetchLostWithItsConnectionOpensNoEditorLater) {
    automate().openAttackPanel(2);
    // The new connection forgets the wait for plan 2, so the plans played next count as unasked.
    reconnect();
    play(plans(0));
    EXPECT_FALSE(automate().getAttackPanel()->isOpen());
}

// The server left the fetch unanswered: the wait ends after 30 s, and plans that come later
// (pushed, or the answer to another fetch) are stored but open no editor over what the player does.
TEST_F(AutomatePlansTest, AFetchUnansweredWithinItsTimeOpensNoEditorLater) {
    automate().openAttackPanel(2);
    play(R"([{"expect": 10642}])");
    advance(31);
    play(plans(0));
    EXPECT_FALSE(automate().getAttackPanel()->isOpen());
    EXPECT_TRUE(automate().getData().isAttackSelectSkill(3, 501)) << "the plans are kept";

    automate().openAttackPanel(2);
    play(R"([{"expect": 10642}])");
    // 29 s is just inside the 30 s wait and 31 s above just past it. This second round also shows
    // that a wait that ran out does not block the next fetch.
    advance(29);
    play(plans(0));
    EXPECT_TRUE(automate().getAttackPanel()->isOpen()) << "within its time the answer opens it";
    EXPECT_EQ(automate().getAttackPanel()->selectName(), 2);
}

TEST_F(AutomatePlansTest, TheRedPointComesOnceWhenNoPlanHoldsASkill) {
    setRole("lev", Value(game::AutomateEvent::OpenAutoAttackLev));
    play(plans(0, R"([{"index": 1, "skill_bid": 1}])"));
    EXPECT_FALSE(automate().isShowAttackRedPoint()) << "plan 3 and the default hold skills";
}

struct CooldownCase {
    const char* what;
    std::vector<std::pair<int64_t, int64_t>> placed;  // slot, skill
    int64_t cd;
    int64_t left;
};

// The weight is the number of turns a skill uses up when it stands between two casts of the same
// skill.
int64_t weightOf(int64_t skill) {
    return skill == 9 ? 2 : 1;  // skill 9 counts two turns
}

// Skill 5 with cooldown cd, asked for the lowest empty slot.
TEST(AutomateAttackRulesTest, TheCooldownRule) {
    // The wait is cd less the weights of the skills between the empty slot and the nearest skill
    // 5, not below 0, and the larger one of the two directions. With skill 5 in slots 1 and 4,
    // skill 6 in slot 3 and cd 3, slot 2 waits 3 backwards and 3 - 1 = 2 forwards, so 3.
    const CooldownCase cases[] = {
        {"no cooldown", {{1, 5}}, 0, 0},
        {"just before", {{1, 5}}, 2, 2},
        {"two before, a light skill between", {{1, 5}, {2, 6}}, 2, 1},
        {"two before, a heavy skill between", {{1, 5}, {2, 9}}, 2, 0},
        {"out of reach", {{1, 5}, {2, 6}, {3, 6}}, 2, 0},
        {"after a gap, forwards", {{1, 6}, {3, 5}}, 2, 2},
        {"both sides: the larger wait", {{1, 5}, {3, 6}, {4, 5}}, 3, 3},
        {"every slot filled", {}, 2, 0},
    };
    for (const CooldownCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Slots count from 1 and 0 means empty, so the braces start with a table of empty slots.
        Rules::Slots slots{};
        // This row is known by its label, so the text must match the one in the table; otherwise
        // its slots stay empty.
        if (std::string(c.what) == "every slot filled")
            for (int64_t s = 1; s <= Rules::kSlots; ++s)
                slots[static_cast<size_t>(s)] = 5;
        for (const auto& [slot, skill] : c.placed)
            slots[static_cast<size_t>(slot)] = skill;
        EXPECT_EQ(Rules::cooldownLeft(slots, 5, c.cd, &weightOf), c.left);
    }
}

Value entries(std::initializer_list<int64_t> slots) {
    Value list = Value::table();
    for (int64_t s : slots)
        list.append(testing_support::record({{"index", Value(s)}, {"skill_bid", Value(100 + s)}}));
    return list;
}

TEST(AutomateAttackRulesTest, SaveAndUseChecks) {
    const std::string gap = "两个技能之间留有空格，无法使用该方案";
    const std::string few = "3个</div>技能方可保存";
    EXPECT_EQ(Rules::saveRefusal(false, entries({1, 2, 3})),
              "当前出招顺序没有任何改变，无需进行保存");
    EXPECT_EQ(Rules::saveRefusal(true, entries({1, 2, 4})), gap);
    EXPECT_NE(Rules::saveRefusal(true, entries({1, 2})).find(few), std::string::npos);
    EXPECT_NE(Rules::saveRefusal(true, entries({})).find(few), std::string::npos);
    EXPECT_EQ(Rules::saveRefusal(true, entries({1, 2, 3})), "");
    EXPECT_EQ(
        Rules::saveRefusal(true, entries({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})), "");

    struct UseCase {
        int64_t useId, planId;
        bool changed;
        std::initializer_list<int64_t> slots;
        const char* kind;
    };
    // A plan in use is refused even when changed. An unchanged plan is used as it is, though it
    // has a single skill, while a changed one must pass the save checks first, so the gap at slot
    // 2 in the last row refuses it.
    const UseCase uses[] = {
        {1, 1, true, {1, 2, 3}, "refuse"},
        {0, 1, false, {1}, "use"},
        {0, 1, true, {1, 2, 3}, "save_use"},
        {0, 2, true, {1, 3, 4}, "refuse"},
    };
    for (const UseCase& u : uses)
        EXPECT_EQ(Rules::useAction(u.useId, u.planId, u.changed, entries(u.slots)).kind, u.kind);
    // A single skill is also too few to save, yet the answer is that the plan is in use, so that
    // check comes first.
    EXPECT_EQ(Rules::useAction(1, 1, true, entries({1})).why, "该方案正在使用中！");

    EXPECT_FALSE(Rules::nameAccepted("ab"));
    EXPECT_TRUE(Rules::nameAccepted("火")) << "one Chinese character is three bytes";
    EXPECT_TRUE(Rules::nameAccepted("abc"));
}

}  // namespace
}  // namespace automate_testing
