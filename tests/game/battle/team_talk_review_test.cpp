/*
 * Checks that a team talk bubble does not outlive the fighter it hangs on. The setup starts a
 * fight, puts the player in a team and lets the mate speak, so each case begins with a bubble up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "common/spine_renderer.h"
#include "common/story_bubble.h"
#include "game/battle/fighter_fixture.h"

namespace {

constexpr const char* kFight = R"([
  {"send": 20010, "fields": {"round": 1, "round_wave": 1, "wave_max": 1,
    "order_list": [{"id": 1}, {"id": 4}],
    "fighter_info_list": [
      {"id": 1, "rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 30, "career": 2, "pos": 5,
       "group": 0, "hp_max": 1000, "hp": 1000, "is_auto": 1},
      {"id": 4, "rid": 8, "srv_id": "s2_1", "name": "乙", "lev": 30, "career": 2, "pos": 4,
       "group": 0, "hp_max": 1000, "hp": 1000}]}}
])";

class TeamTalkReviewTest : public battle_testing::BattleScriptTest {
  protected:
    void SetUp() override {
        BattleScriptTest::SetUp();
        play(kFight);
        run(0.2);
        play(R"([{"send": 13200, "fields": {"team_id": 5, "team_srv_id": "s1_3",
                  "leader_id": 7, "leader_srv_id": "s1_3", "team_member_list": []}}])");
        // rid and srv_id together name the sender and match fighter 4 in the fight data.
        const nlohmann::json sender = {{"rid", 8}, {"srv_id", "s2_1"}, {"name", "乙"}};
        const nlohmann::json line = {
            {"send", 12761},
            {"fields", {{"role_list", {sender}}, {"channel", 8}, {"len", 0}, {"msg", "看我"}}}};
        play(nlohmann::json::array({line}).dump());
    }
};

// The fighter leaves the screen, or goes entirely, while its bubble is still up: the bubble
// leaves with it and its timeline runs nothing on what is gone.
TEST_F(TeamTalkReviewTest, ABubbleGoesWithItsFighter) {
    // The renderer is held so that it can still be used during the teardown. The bubble is held
    // weakly, so the case does not keep it alive itself, while its root node stays available for
    // the parent check.
    const std::shared_ptr<common::SpineRenderer> renderer = battle.all_obj.at(4)->spine_renderer;
    ASSERT_TRUE(renderer && renderer->story_bubble);
    const std::weak_ptr<common::StoryBubble> shown = renderer->story_bubble;
    const engine::NodePtr root = shown.lock()->getRootWnd();

    renderer->release(false);
    run(1);
    EXPECT_EQ(root->getParent(), nullptr) << "off the screen with its fighter";
    battle.exitFight(true);
    // Runs past the bubble's 6 s life, when its timeline would act on the removed fighter.
    // Reaching the end without a crash is the result.
    run(7);
    SUCCEED();
}

}  // namespace
