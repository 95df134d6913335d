/*
 * Checks the bar of skill buttons from two ends: cooldown records are written straight into the
 * battle and refreshed through the view, while taps and held touches go through the screen. A
 * button is found by skill id through the view or by slot name such as skill1 in the node tree,
 * and the two can part when a skill is replaced. Most cases log in, start a fight, and then
 * compare labels, shade, lock state and the requests sent. The bar is built at the start of a
 * fight, so tables and images must be in place before it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/label_sizing.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/progress_timer.h"
#include "engine/platform/file_utils.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/battle/battle.h"
#include "game/battle/battle_skill_button.h"
#include "game/battle/screen_fixture.h"
#include "support/skeleton_files.h"

namespace {

using battle_testing::json;
using engine::Value;
using game::Battle;

class SkillBarTest : public battle_testing::BattleScreenTest {
  protected:
    // Replaces the whole cooldown record, so skills not listed in the new one count as ready and
    // nothing carries over from an earlier call.
    void setRound(int64_t round, const std::string& cooldown) {
        Value info = Value::table();
        info.set("round", round);
        info.set("cooldown", json(cooldown));
        Battle::getInstance().cooldown_info = info;
        view()->refreshCD();
        step(0.6);  // the shade's progress runs 0.5 s
    }
    // Dereferences the lookup, so it may be used only for a skill that has a button. Cases that
    // expect none call getSkillButtonByBid themselves.
    game::BattleSkillButton& button(int64_t bid) { return *view()->getSkillButtonByBid(bid); }
};

// The rounds left are last_use + cd - round, and the shade covers left / (cd + 1) of the button.
// In round 6 that is 5 + 3 - 6 = 2 rounds and 2 / 4 = 50%. In round 8 nothing is left, so the
// label hides.
TEST_F(SkillBarTest, CooldownsCountDownRoundByRound) {
    login(30);
    startFight();
    struct Case {
        int64_t round;
        const char* left;  // "" when the label hides
        double shade;      // percent of the button the shade covers
        bool choosable;
    };
    // Skill 101: design cd 3, used in round 5.
    for (const Case& c : {Case{5, "3", 75, false}, Case{6, "2", 50, false}, Case{7, "1", 25, false},
                          Case{8, "", 0, true}}) {
        SCOPED_TRACE(c.round);
        setRound(c.round, R"([{"bid": 101, "last_use": 5}])");
        auto& b = button(101);
        // The first character of an empty string is the terminating zero, so this expects a hidden
        // label exactly where the case gives no text.
        EXPECT_EQ(b.skill_cd_tips->isVisible(), *c.left != 0);
        if (*c.left) {
            EXPECT_EQ(b.skill_cd_tips->getString(), c.left);
        }
        EXPECT_NEAR(b.draw->getPercentage(), c.shade, 1e-6);
        // last_per is an angle, and both 0 and 360 mean a button without shade, which can be
        // chosen.
        EXPECT_EQ(b.last_per == 0 || b.last_per == 360, c.choosable);
    }
    // A cooldown of the record overrides the design's: 2 rounds, not 4.
    setRound(5, R"([{"bid": 102, "last_use": 5, "cd": 2}])");
    EXPECT_EQ(button(102).skill_cd_tips->getString(), "2");
    // Two rounds left of cd + 1 = 3 parts leave one third clear, and 360 / 3 = 120 degrees. The
    // design's 4 rounds would have given 72.
    EXPECT_NEAR(button(102).last_per, 120, 1e-9);
    // A new use restarts the shade from full.
    setRound(9, R"([{"bid": 101, "last_use": 9}])");
    EXPECT_EQ(button(101).skill_cd_tips->getString(), "3");
    EXPECT_NEAR(button(101).draw->getPercentage(), 75, 1e-6);
}

// Skill 101 was used in round 4 and still has 4 + 3 - 5 = 2 rounds to go. Skill 102 is missing
// from the record and therefore ready. Unlocking the bar must tell the two apart.
TEST_F(SkillBarTest, UnlockingLeavesCoolingButtonsLockedAndTheirTapsSendNothing) {
    login(30);
    startFight();
    setRound(5, R"([{"bid": 101, "last_use": 4}])");
    view()->unlockSkill();
    EXPECT_TRUE(button(101).in_lock);
    // A locked button's icon is darkened to half brightness, and a usable one keeps its full
    // colour.
    EXPECT_EQ(button(101).icon->getColor(), (engine::Color3B{128, 128, 128}));
    EXPECT_FALSE(button(102).in_lock);
    EXPECT_EQ(button(102).icon->getColor(), (engine::Color3B{255, 255, 255}));
    // Clears earlier choices from the request list, so the two taps below are judged on their own.
    requests(20009);
    tapNode(find("skill1"));
    EXPECT_TRUE(requests(20009).empty());
    tapNode(find("skill2"));
    EXPECT_EQ(requests(20009).size(), 1u);
}

TEST_F(SkillBarTest, ALongPressShowsTheDescriptionAndChoosesNothing) {
    login(30);
    startFight();
    view()->unlockSkill();
    requests(20009);
    auto& dispatcher = engine::EventDispatcher::getInstance();
    const engine::Vec2 at = centreOf(find("skill1"));
    // The touch is begun and ended by separate calls because the time between them is what makes
    // it a long press.
    dispatcher.touchBegan(1, at);
    step(0.6);
    ASSERT_TRUE(engine::isLive(button(101).info_layer));
    EXPECT_TRUE(button(101).info_layer->isVisible());
    const std::string text = find("desc")->describe();
    EXPECT_NE(text.find("斩"), std::string::npos);
    EXPECT_NE(text.find("冷却3回合"), std::string::npos);
    // Releasing after the description has opened must not count as a tap, even though the bar is
    // unlocked.
    dispatcher.touchEnded(1, at);
    EXPECT_TRUE(requests(20009).empty());
    // The two steps bracket the delay: still visible 1.9 s after the release, gone at 2.1 s.
    step(1.9);
    EXPECT_TRUE(button(101).info_layer->isVisible());
    step(0.2);
    EXPECT_FALSE(button(101).info_layer->isVisible()) << "hidden 2 s after the release";
}

TEST_F(SkillBarTest, BelowLevelFiveTheAutoButtonOnlyToastsAndNoDescriptionShows) {
    login(4);
    startFight();
    requests(20008);
    // Empties the toast list, so the comparison below sees the one raised by the tap.
    takeToasts();
    tapNode(find("auto"));
    EXPECT_TRUE(requests(20008).empty());
    EXPECT_EQ(takeToasts(), std::vector<std::string>{"5级后解锁自动按钮"});
    auto& dispatcher = engine::EventDispatcher::getInstance();
    const engine::Vec2 at = centreOf(find("skill1"));
    dispatcher.touchBegan(1, at);
    step(0.6);
    dispatcher.touchEnded(1, at);
    // The layer was not created at all, which is more than being hidden. The same 0.6 s press
    // opens it at level 30.
    EXPECT_FALSE(engine::isLive(button(101).info_layer));
    EXPECT_FALSE(find("fabao_btn")) << "fabao opens at level 10 here";
}

// The fight data lists two skills, but 900 is kept out of the bar and of its skill list. Choosing
// it is shown on the fabao button instead, and clearing the selection removes the icon again.
TEST_F(SkillBarTest, ALingliSkillGetsNoButtonAndShowsOnTheFabaoButtonWhenAccepted) {
    login(30);
    startFight(R"([{"bid": 101, "last_use": 0}, {"bid": 900, "last_use": 0}])");
    EXPECT_EQ(view()->getSkillList().size(), 1);
    EXPECT_FALSE(view()->getSkillButtonByBid(900));
    ASSERT_TRUE(find("fabao_btn"));
    EXPECT_FALSE(shown("skill_icon"));
    view()->touchSkillButton(900);
    EXPECT_TRUE(shown("skill_icon"));
    EXPECT_TRUE(shown("skill_mark"));
    view()->clearSelectSkill();
    EXPECT_FALSE(shown("skill_icon"));
}

// The button's texts are rendered at the one fixed font size and scaled to the asked one, as
// every label of the client is.
TEST_F(SkillBarTest, TheButtonsTextsRenderAtTheFixedSizeScaledToTheirOwn) {
    login(30);
    startFight();
    struct Case {
        const char* name;
        std::shared_ptr<engine::Label> label;
        double scale;
    };
    // The font size stays the same for both labels and the node's scale makes the difference: 0.81
    // draws the name smaller than the fixed size, 1.81 draws the cooldown larger.
    for (const Case& c : {Case{"name", button(101).button_name, 0.81},
                          Case{"cooldown", button(101).skill_cd_tips, 1.81}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.label);
        EXPECT_DOUBLE_EQ(c.label->getTTFConfig().fontSize, base::kConstFontSize);
        EXPECT_DOUBLE_EQ(c.label->getScale(), c.scale);
    }
}

// The pending entry and its flag are set by hand here, and changeCareerSkills must consume both
// while giving the existing button to skill 104.
TEST_F(SkillBarTest, ACareerReplacementMovesTheButtonToTheNewSkill) {
    login(30);
    startFight();
    Battle& battle = Battle::getInstance();
    battle.cooldown_info.set(
        "instead_cooldown",
        json(R"([{"bid": 104, "per_bid": 101, "last_use": 0, "cd": 0, "round": 1}])"));
    battle.setCooldownChange(true);
    view()->changeCareerSkills();
    EXPECT_FALSE(battle.getCooldownChange());
    EXPECT_FALSE(view()->getSkillButtonByBid(101));
    ASSERT_TRUE(view()->getSkillButtonByBid(104));
    EXPECT_EQ(button(104).bid, 104);
    EXPECT_EQ(button(104).button_name->getString(), "火");
    EXPECT_TRUE(battle.cooldown_info["instead_cooldown"].isNil());
    // The lookup by index goes through the skill ids stored when the bar was built. Slot 1 still
    // says 101 there, which no button answers to any more.
    EXPECT_FALSE(view()->getSkillButtonByIndex(1)) << "the list keeps the ids of the build";
    view()->unlockSkill();
    requests(20009);
    // The node keeps its slot name, so skill1 is still the one to tap, but the request must carry
    // the new id.
    tapNode(find("skill1"));
    const auto sent = requests(20009);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["skill_id"].toInt(), 104);
}

// The career lists 105, which the fighter does not have yet, and its unlock level of 40 is above
// the player's 30. That makes it the next skill, shown as a locked slot after the owned ones.
TEST_F(SkillBarTest, TheNextCareerSkillGetsAPadlockSlot) {
    login(30);
    replaceTable("RoleCareer", json(R"({"1": {"skill_list": [101, 102, 105]}})"));
    replaceTable("RoleCareerSkill", json(R"({"1": {"105": {"unlock_role_lev": 40}}})"));
    startFight(R"([{"bid": 101, "last_use": 0}, {"bid": 102, "last_use": 0}])");
    ASSERT_TRUE(shown("padlock"));
    EXPECT_EQ(view()->unlock_skill["bid"].toInt(), 105);
    EXPECT_NE(find("padlock")->getChildByName("lev")->describe().find("40级解锁"),
              std::string::npos);
    // The padlock must stand one ordinary slot spacing after the last button.
    const double pitch = find("skill2")->getPositionX() - find("skill1")->getPositionX();
    EXPECT_DOUBLE_EQ(find("padlock")->getPositionX() - find("skill2")->getPositionX(), pitch);

    // With 105 gone from the career, the fighter owns the full list and nothing is left to
    // announce. The change needs a new fight because the bar is built at its start.
    replaceTable("RoleCareer", json(R"({"1": {"skill_list": [101, 102]}})"));
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    step(1.1);
    startFight(R"([{"bid": 101, "last_use": 0}, {"bid": 102, "last_use": 0}])");
    EXPECT_FALSE(find("padlock"));
}

TEST_F(SkillBarTest, ButtonsByIndexAndTheLastChoosableSkill) {
    login(30);
    startFight();
    EXPECT_EQ(view()->getSkillButtonByIndex(9)->bid, 103) << "past the end: the last";
    EXPECT_EQ(view()->getSkillButtonByIndex(1)->bid, 101);
    EXPECT_EQ(view()->getEnableSkill(), 103);
    // Skill 103 was the last choosable one. Using it in round 5 puts it on cooldown, so the search
    // falls back to 102.
    setRound(5, R"([{"bid": 103, "last_use": 5}])");
    EXPECT_EQ(view()->getEnableSkill(), 102);
}

// A slot flashes when the battle before had fewer skills. The default fight has three, so in the
// following fight with four skills the fourth slot is new.
TEST_F(SkillBarTest, ANewSlotFlashesInTheBattleAfterAShorterOne) {
    login(30);
    // Counts the skeleton animations directly under a slot's node, since that is where the flash
    // is added. The slot must exist.
    const auto flashes = [&](const char* name) {
        size_t n = 0;
        for (const auto& child : find(name)->getChildren())
            n += std::string(child->kind()) == "SkeletonAnimation";
        return n;
    };
    startFight();
    step(0.6);
    EXPECT_EQ(flashes("skill3"), 0u) << "the first battle of a run flashes nothing";
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    step(1.1);
    startFight(R"([{"bid": 101, "last_use": 0}, {"bid": 102, "last_use": 0},
                   {"bid": 103, "last_use": 0}, {"bid": 104, "last_use": 0}])");
    // The flash is delayed: nothing is there right after the start, and one animation is present
    // 0.6 s later.
    EXPECT_EQ(flashes("skill4"), 0u);
    step(0.6);
    EXPECT_EQ(flashes("skill4"), 1u);
    EXPECT_EQ(flashes("skill3"), 0u);
}

// A role of many skills keeps every cooldown, and the bar gives buttons to the first its slots
// hold: a 133-wide bar image is a pitch of 128, nine slots of the 1280 screen beside the auto
// button's.
TEST_F(SkillBarTest, ManySkillsKeepTheirCooldownsAndTheBarShowsTheSlotsItHolds) {
    // The bar image's width decides the slot pitch, so the file must exist before the fight. The
    // cached file lookups are dropped so that the new image is found.
    testing_support::writePng(writableDir() / "resource/battle/zd_di1.png", 133, 40);
    engine::FileUtils::getInstance().purgeCachedEntries();
    login(30);
    constexpr int kSkills = 100;  // what the gate keeps of a fighter's skills
    std::string skills = "[";
    for (int i = 1; i <= kSkills; ++i)
        skills += (i > 1 ? "," : "") + std::string(R"({"bid": )") + std::to_string(2000 + i) +
                  R"(, "last_use": 0})";
    startFight(skills + "]");
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(Battle::getInstance().cooldown_info["cooldown"].size(), kSkills);
    // A padlock takes up one of the nine slots, leaving eight for buttons.
    const int64_t slots = 9 - (view()->unlock_skill.isTable() ? 1 : 0);
    EXPECT_TRUE(find("skill" + std::to_string(slots)));
    EXPECT_FALSE(find("skill" + std::to_string(slots + 1)));
    EXPECT_EQ(view()->skill_button.size(), static_cast<size_t>(slots));
    // Every slot's centre must lie at or right of the screen's left edge, since too many slots
    // would run off it.
    for (int64_t i = 1; i <= slots; ++i)
        EXPECT_GE(centreOf(find("skill" + std::to_string(i))).x, 0) << "on the screen: " << i;
    EXPECT_EQ(view()->getSkillButtonByIndex(kSkills)->bid, 2000 + slots)
        << "past the end: the last";
}

}  // namespace
