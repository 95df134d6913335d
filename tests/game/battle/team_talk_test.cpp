/*
 * Follows a team chat line from its server message to the speech bubble over the sender's fighter.
 * A case starts the fight, joins a team and lets a player speak; the bubble then hangs on that
 * fighter's renderer, which is where the cases look for it. They check its place, timing,
 * replacement, background and text, and the conditions under which a line shows nothing.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <ostream>
#include <string>

#include "base/label_sizing.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/spine_renderer.h"
#include "common/story_bubble.h"
#include "engine/drawing/scale9_sprite.h"
#include "game/battle/fighter_fixture.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using testing_support::record;

// Own role 1 (rid 7) and team mate 4 (rid 8 of s2_1) on the left, the other team's player 5
// (rid 9 of s2_1) on the right.
constexpr const char* kPvpFight = R"([
  {"send": 20010, "fields": {"round": 1, "round_wave": 1, "wave_max": 1,
    "order_list": [{"id": 1}, {"id": 4}, {"id": 5}],
    "fighter_info_list": [
      {"id": 1, "rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 30, "career": 2, "pos": 5,
       "group": 0, "hp_max": 1000, "hp": 1000, "is_auto": 1},
      {"id": 4, "rid": 8, "srv_id": "s2_1", "name": "乙", "lev": 30, "career": 2, "pos": 4,
       "group": 0, "hp_max": 1000, "hp": 1000},
      {"id": 5, "rid": 9, "srv_id": "s2_1", "name": "丙", "lev": 30, "career": 2, "pos": 5,
       "group": 1, "hp_max": 1000, "hp": 1000}]}}
])";

constexpr int64_t kTeamChannel = 8;
constexpr const char* kImage = "images/badge_rgba_24x16.png";

class TeamTalkTest : public battle_testing::BattleScriptTest {
  protected:
    void fight() {
        play(kPvpFight);
        run(0.2);
    }
    void inTeam() {
        play(R"([{"send": 13200, "fields": {"team_id": 5, "team_srv_id": "s1_3",
                  "leader_id": 7, "leader_srv_id": "s1_3", "team_member_list": []}}])");
    }
    // A 12761 team line from the player rid of s2_1.
    void say(int64_t rid, const std::string& msg, int64_t len = 0, int64_t border = 0) {
        const nlohmann::json sender = {
            {"rid", rid}, {"srv_id", "s2_1"}, {"name", "乙"}, {"lev", 40}, {"border_bid", border}};
        const nlohmann::json line = {
            {"send", 12761},
            {"fields",
             {{"role_list", {sender}}, {"channel", kTeamChannel}, {"len", len}, {"msg", msg}}}};
        play(nlohmann::json::array({line}).dump());
    }
    common::SpineRenderer& renderer(int64_t id) { return *battle.all_obj.at(id)->spine_renderer; }
    // Returns the renderer's own pointer by reference, null while there is no bubble. Cases that
    // need the old bubble after it is replaced or deleted copy the pointer first.
    const common::StoryBubblePtr& bubble(int64_t id) { return renderer(id).story_bubble; }
    // Looks over all fighters, so a bubble on the wrong one is noticed too.
    bool anyBubble() {
        for (const auto& [id, f] : battle.all_obj)
            if (f->spine_renderer && f->spine_renderer->story_bubble) return true;
        return false;
    }
};

TEST_F(TeamTalkTest, ALineShowsOverTheSenderFadesInStaysAndGoes) {
    fight();
    inTeam();
    say(8, "跟我来");
    ASSERT_NE(bubble(4), nullptr);
    const common::StoryBubblePtr shown = bubble(4);
    const engine::NodePtr root = shown->getRootWnd();
    const double height = renderer(4).role_height;
    EXPECT_EQ(root->getParent(), renderer(4).root.get());
    EXPECT_EQ(root->getPosition(), engine::Vec2(-20, height + 20)) << "left half: extends right";
    EXPECT_FALSE(shown->getBackground()->isFlippedX());
    EXPECT_EQ(shown->getLabel()->getString(), "跟我来");
    EXPECT_EQ(shown->getBackground()->describe(), common::PathTool::getCommonRes("talk"));
    // The fade changes the root's opacity alone, so background and text follow it only when
    // opacity cascades.
    EXPECT_TRUE(root->isCascadeOpacityEnabled());
    EXPECT_EQ(root->getOpacity(), 0);

    // The checks fall at 0.25, 0.55, 5.45, 5.85 and 6.05 s after the line: halfway into the fade,
    // fully shown, still fully shown, fading out, and deleted.
    run(0.25);
    EXPECT_GT(root->getOpacity(), 0);
    EXPECT_LT(root->getOpacity(), 255);
    run(0.3);
    EXPECT_EQ(root->getOpacity(), 255);
    run(4.9);
    EXPECT_EQ(root->getOpacity(), 255) << "stays 5 s";
    run(0.4);
    EXPECT_LT(root->getOpacity(), 255);
    EXPECT_EQ(bubble(4), shown);
    run(0.2);
    EXPECT_EQ(bubble(4), nullptr) << "deleted after 6 s, and forgotten by the renderer";
    EXPECT_TRUE(shown->isDeleted());
    EXPECT_EQ(root->getParent(), nullptr);

    // The other side's player stands in the right half: the bubble extends to the left.
    say(9, "来战");
    ASSERT_NE(bubble(5), nullptr);
    // Mirrors the left side's offset. A bubble 100 wide would start at x = -80 and end at 20, just
    // as one on the left starts at -20.
    EXPECT_EQ(bubble(5)->getRootWnd()->getPosition(),
              engine::Vec2(-bubble(5)->getSize().width + 20, renderer(5).role_height + 20));
    EXPECT_TRUE(bubble(5)->getBackground()->isFlippedX());
}

// The second line comes at 2 s, so the first bubble's timeline would end 4 s later. At 4.5 s the
// second must still be up, and at 6.1 s its own 6 s are over.
TEST_F(TeamTalkTest, ASecondLineReplacesTheFirstBubbleAtOnce) {
    fight();
    inTeam();
    say(8, "一");
    const common::StoryBubblePtr first = bubble(4);
    ASSERT_NE(first, nullptr);
    run(2);
    say(8, "二");
    const common::StoryBubblePtr second = bubble(4);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->isDeleted());
    EXPECT_EQ(first->getRootWnd()->getParent(), nullptr);
    EXPECT_EQ(second->getLabel()->getString(), "二");
    run(4.5);
    EXPECT_EQ(bubble(4), second) << "the first bubble's timeline does not take the second down";
    run(1.6);
    EXPECT_EQ(bubble(4), nullptr);
}

// One reason for a line to be ignored: each row breaks a single condition and keeps the others as
// they are when a bubble shows.
struct Ignored {
    const char* what;
    bool team;
    bool fighting;
    int64_t len;
    int64_t rid;
};
// GoogleTest finds this by argument type and prints the readable reason instead of the struct's
// raw bytes.
void PrintTo(const Ignored& c, std::ostream* os) {
    *os << c.what;
}

class TeamTalkIgnoredTest : public TeamTalkTest, public testing::WithParamInterface<Ignored> {};

TEST_P(TeamTalkIgnoredTest, ShowsNoBubble) {
    const Ignored& c = GetParam();
    fight();
    if (c.team) inTeam();
    if (!c.fighting) {
        // The result is in and the screen is on its way down: the fighters are still there.
        battle.is_start = false;
        battle.is_exit = true;
    }
    say(c.rid, "喂", c.len);
    EXPECT_FALSE(anyBubble()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Lines, TeamTalkIgnoredTest,
                         testing::Values(Ignored{"voice line", true, true, 1, 8},
                                         Ignored{"outside a battle", true, false, 0, 8},
                                         Ignored{"not in a team", false, true, 0, 8},
                                         Ignored{"sender not fighting", true, true, 0, 99}),
                         [](const testing::TestParamInfo<Ignored>& param) {
                             // Test names may not contain spaces, so "voice line" becomes
                             // "voiceline".
                             std::string name;
                             for (const char c : std::string(param.param.what))
                                 if (c != ' ') name += c;
                             return name;
                         });

// The line is one that would otherwise show, so the black list entry, matched by rid and srv_id,
// is what holds it back.
TEST_F(TeamTalkTest, ABlackListedTeamMateShowsNoBubble) {
    fight();
    inTeam();
    play(R"([{"send": 13369, "fields": {"black_list": [{"rid": 8, "srv_id": "s2_1"}]}}])");
    say(8, "喂");
    EXPECT_FALSE(anyBubble());
}

TEST_F(TeamTalkTest, ASayBorderRowGivesItsBattleBackground) {
    // The row names two images with different ids, so the check can tell that the bubble takes
    // combat_res_id and not res_id.
    Value borders = Value::table();
    borders.set(31870, record({{"bid", 31870},
                               {"res_id", "bg_chat_gold"},
                               {"combat_res_id", "bg_fight_gold"},
                               {"cost", 0}}));
    replaceTable("FriendZoneSayBorder", borders);
    fight();
    inTeam();
    say(8, "金", 0, 31870);
    ASSERT_NE(bubble(4), nullptr);
    EXPECT_EQ(bubble(4)->getBackground()->describe(), common::PathTool::getBgRes("bg_fight_gold"));

    say(8, "无", 0, 404);
    ASSERT_NE(bubble(4), nullptr);
    EXPECT_EQ(bubble(4)->getBackground()->describe(), common::PathTool::getCommonRes("talk"))
        << "a style without a row keeps the default bubble";
}

// The image path in the line is a plausible one, so markup that was interpreted would appear as a
// Sprite under the label.
TEST_F(TeamTalkTest, CraftedMarkupInALineStaysText) {
    fight();
    inTeam();
    const std::string crafted = std::string("<img src='") + kImage + "'/>看";
    say(8, crafted);
    ASSERT_NE(bubble(4), nullptr);
    // Walks the whole tree below the label, as an image could sit at any depth. A std::function is
    // used because the lambda has to call itself.
    const std::function<bool(const engine::Node&)> hasImage = [&](const engine::Node& n) {
        if (std::string(n.kind()) == "Sprite") return true;
        for (const auto& child : n.getChildren())
            if (hasImage(*child)) return true;
        return false;
    };
    EXPECT_FALSE(hasImage(*bubble(4)->getLabel()));
    // Rich text can be split over several labels, so their strings are joined before the search
    // for the literal tag.
    std::string shown;
    for (const auto* label : bubble(4)->getLabel()->getVisibleTextLabels())
        shown += label->getString();
    EXPECT_NE(shown.find("<img"), std::string::npos) << shown;
}

}  // namespace
