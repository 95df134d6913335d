// The round's skill countdown, choices and their echoes, automatic play and skill replacements,
// driven by the server's messages and the player's calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/text_atlas.h"
#include "game/battle/battle_view.h"
#include "game/battle/fighter_fixture.h"
#include "game/game_events.h"
#include "services/global_event.h"

namespace {

using battle_testing::kFightData;
using engine::Value;

// Starts each case inside a running fight and gathers the timeout events, so a case can check both
// the shown seconds and how often the countdown ended.
class SkillChoiceTest : public battle_testing::BattleScriptTest {
  protected:
    void SetUp() override {
        BattleScriptTest::SetUp();
        play(kFightData);
        run(0.2);
        // Bound after the fight has been played in, so the list holds events raised from then on.
        // The callback writes into this fixture's own list.
        services::GlobalEvent::getInstance().Bind(
            game::EventId::BATTLE_SKILL_TIMEOUT,
            [this](const services::EventArgs& a) { timeouts.push_back(a[0].toNumber(-1)); });
    }
    // The countdown's shown seconds, each time they change while it is visible.
    std::vector<std::string> countdown(double seconds) {
        // Advances 60 frames per second, so countdown(1.5) runs 90 frames. A hidden or absent
        // number reads as empty and is skipped, which means an empty result says that nothing was
        // visible at any frame. Equal neighbours are stored once.
        std::vector<std::string> shown;
        // Holds a reference to the view's pointer, so each frame looks at whatever widget the view
        // has at that moment.
        const auto& time = battle.battle_view()->time_num;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            run(1.0 / 60);
            const std::string now = time && time->isVisible() ? time->getString() : "";
            if (!now.empty() && (shown.empty() || shown.back() != now)) shown.push_back(now);
        }
        return shown;
    }
    std::vector<double> timeouts;
};

// The 5 itself is not seen: the number first becomes visible at the first tick, already counted
// down to 4. The run of 6 s leaves a second after the end, in which a repeated timeout would be
// noticed.
TEST_F(SkillChoiceTest, AFiveSecondCountdownShowsFourToOneThenTimesOutOnce) {
    EXPECT_TRUE(battle.is_lock) << "locked from the start";
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5}}])");
    EXPECT_EQ(countdown(6), (std::vector<std::string>{"4", "3", "2", "1"}));
    ASSERT_EQ(timeouts.size(), 1u);
    EXPECT_LT(timeouts[0], 1);
    EXPECT_FALSE(battle.battle_view()->time_num->isVisible());
    EXPECT_FALSE(battle.is_lock) << "unlocked at the first tick";
    // The view keeps a lock flag of its own, which must agree with the battle's.
    EXPECT_TRUE(battle.battle_view()->is_lock_skill == battle.is_lock);
}

// Unlocking belongs to the first tick, and a countdown of 0 has none. The timeout is still
// announced once, but the buttons stay locked.
TEST_F(SkillChoiceTest, ACountdownOfZeroEndsAtOnceWithoutUnlocking) {
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 0}}])");
    EXPECT_TRUE(countdown(0.5).empty());
    EXPECT_EQ(timeouts.size(), 1u);
    EXPECT_TRUE(battle.is_lock);
}

// Automatic play is on when the fight starts. Setting it to on again is silent, while changeAuto
// flips it and sends flag 0.
TEST_F(SkillChoiceTest, AutomaticPlayIsSentOnlyWhenItChangesAndTheServerOnlyUpdatesTheDisplay) {
    ASSERT_TRUE(battle.is_auto);
    battle.setAuto(true);
    battle.changeAuto();  // off: sent
    play(R"([{"expect": 20008, "fields": {"flag": 0}}])");
    EXPECT_EQ(sent(20008), 1u) << "setAuto with the current value sends nothing";
    EXPECT_FALSE(battle.is_auto);
    // The own fighter has id 1, so a report for id 2 must leave the flag alone.
    play(R"([{"send": 20008, "fields": {"id": 2, "flag": 1}}])");
    EXPECT_FALSE(battle.is_auto) << "another fighter's state";
    play(R"([{"send": 20008, "fields": {"id": 1, "flag": 1}}])");
    EXPECT_TRUE(battle.is_auto);
    EXPECT_EQ(sent(20008), 1u) << "the server's report is not echoed";
}

TEST_F(SkillChoiceTest, AnAcceptedChoiceStopsTheCountdownAndLocksTheButtons) {
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5}}])");
    // Runs past the first tick, so the buttons are unlocked and a choice can be made.
    countdown(1.5);
    ASSERT_FALSE(battle.is_lock);
    // Choosing by hand during automatic play sends two messages: 20008 to switch it off and 20009
    // with the skill.
    battle.selectSkill(10201);
    play(
        R"([{"expect": 20008, "fields": {"flag": 0}}, {"expect": 20009, "fields": {"skill_id": 10201}},
             {"send": 20009, "fields": {"skill_id": 10201}}])");
    EXPECT_TRUE(battle.is_lock);
    EXPECT_TRUE(battle.isLockStatus());
    EXPECT_EQ(battle.skill_select_wait_timer, 0);
    // About 3.5 s of the 5 were left, so watching for 4 s would have caught both a further number
    // and the timeout.
    EXPECT_TRUE(countdown(4).empty()) << "stopped";
    EXPECT_TRUE(timeouts.empty());
    // A late echo after the countdown still locks; the countdown does not restart.
    battle.unlockSkill();
    EXPECT_FALSE(battle.isLockStatus());
    play(R"([{"send": 20009, "fields": {"skill_id": 10201}}])");
    EXPECT_TRUE(battle.isLockStatus());
    EXPECT_TRUE(countdown(1).empty());
}

// A replacement is first stored as pending and takes effect later, when the own fighter acts.
// Until then the flag and the instead_cooldown entry exist together.
TEST_F(SkillChoiceTest, AReplacedSkillShowsItsNewCooldownAfterTheOwnFightersNextPlay) {
    play(R"([{"send": 20035, "fields": {"round": 1, "cooldown": [
        {"per_bid": 10201, "bid": 10301, "last_use": 1, "cd": 4}]}}])");
    // The fight data's cooldowns list the own skills; the replacement names one of them.
    ASSERT_TRUE(battle.getCooldownChange());
    // Read now because the swap removes the entry. Its elements count from 1, so instead[1] is the
    // single record.
    const Value instead = battle.cooldown_info["instead_cooldown"];
    ASSERT_EQ(instead.size(), 1);
    EXPECT_EQ(instead[1]["bid"].toInt(0), 10301);
    EXPECT_EQ(instead[1]["per_bid"].toInt(0), 10201);
    EXPECT_EQ(instead[1]["cd"].toInt(0), 4);
    // Fighter 1 acts in this round, which triggers the swap. The round's own cooldown list still
    // names the old skill 10201 and must not bring the pending entry back.
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5}},
             {"send": 20012, "fields": {"round": 1, "skill_play": [
               {"order": 1, "user_id": 1, "skill_id": 10101, "magic_play": [
                 {"order": 1, "target_id": 2, "hit": 1, "hp_max": 1000, "hp": 990,
                  "is_target_die": 0, "magic_list": [{"magic_bid": 10101, "change_hp": -10}]}]}],
               "cooldown": [{"bid": 10201, "last_use": 1, "cd": 2}]}}])");
    run(0.5);
    EXPECT_FALSE(battle.getCooldownChange()) << "swapped when the own fighter acted";
    EXPECT_TRUE(battle.cooldown_info["instead_cooldown"].isNil());
    // Outside a battle the record changes nothing.
    play(R"([{"send": 20020, "fields": {"result": 2}}])");
    // The same record as at the start, sent after the result, so the ended battle is the one
    // difference.
    play(R"([{"send": 20035, "fields": {"round": 1, "cooldown": [
        {"per_bid": 10201, "bid": 10301, "last_use": 1, "cd": 4}]}}])");
    EXPECT_FALSE(battle.getCooldownChange());
}

}  // namespace
