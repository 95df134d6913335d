#include <gtest/gtest.h>

#include "base/feature_links.h"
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
        base::FeatureLinks::fill("SkillCtrl.findGroup", [](const std::vector<Value>& a) {
            return a.size() > 1 ? a[1] : Value();
        });
        automate().openAttackPanel(1);
        play(R"([{"expect": 10642}, {"send": 10642, "fields": {"use_id": 0, "list": [
            {"id": 0, "name": "默认", "skill_list": []}, {"id": 1, "name": "方案一", "skill_list": []},
            {"id": 2, "name": "方案二", "skill_list": []}, {"id": 3, "name": "方案三", "skill_list": []}]}}])");
    }
    std::shared_ptr<game::AutomateAttackView> view() {
        return automate().getAttackPanel()->getView();
    }
};

TEST_F(AutomateEditorTest, PlacingTakingOutSavingAndUsing) {
    auto v = view();
    ASSERT_TRUE(v);
    ASSERT_EQ(v->offered().size(), 2u) << "no born skill, no skill of type 5";
    EXPECT_EQ(v->title(), "方案一执行顺序");
    v->clickLeftSkill(0);
    v->clickLeftSkill(1);
    EXPECT_EQ(v->cooldownOf(1), 2);
    v->clickLeftSkill(1);
    EXPECT_NE(lastToast().find("仍处于冷却时间"), std::string::npos);
    v->clickLeftSkill(0);
    EXPECT_EQ(v->freeCellIndex(), 4);
    v->clickSlot(2);
    EXPECT_EQ(v->freeCellIndex(), 2) << "the gap is the lowest empty slot";
    v->clickSaveProject();
    EXPECT_EQ(lastToast(), "两个技能之间留有空格，无法使用该方案");
    v->clickLeftSkill(0);
    v->clickSaveProject();
    play(R"([{"expect": 10643, "fields": {"id": 1}}])");
    v->clickUseProject();
    play(R"([{"expect": 10646, "fields": {"id": 1}},
             {"send": 10646, "fields": {"code": 1, "msg": "", "id": 1, "skill_list": [
               {"index": 1, "skill_bid": 1002}, {"index": 3, "skill_bid": 1002},
               {"index": 2, "skill_bid": 1002}]}}])");
    EXPECT_EQ(v->useLabel(), "使用中");
    EXPECT_TRUE(automate().getAttackPanel()->tabInUse(1));
    v->clickUseProject();
    EXPECT_EQ(lastToast(), "该方案正在使用中！");

    v->updateAttackByProject(2);
    v->updateAttackByProject(1);
    ASSERT_TRUE(v->working(1));
    EXPECT_TRUE(v->working(1)->isChange) << "edits survive a change of tab";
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
    v->renameWith(std::string("火"));
    play(R"([{"expect": 10644, "fields": {"id": 1, "name": "火"}},
             {"send": 10644, "fields": {"code": 1, "msg": "", "id": 1, "name": "<div>火</div>"}}])");
    EXPECT_EQ(v->title(), "<div>火</div>执行顺序") << "shown as plain text";
    EXPECT_EQ(automate().getAttackPanel()->tabLabel(1), "<div>火</div>");
}

}  // namespace
}  // namespace automate_testing
