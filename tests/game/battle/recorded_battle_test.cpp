// A whole recorded battle, message by message from the test peer over loopback, played on the
// manual clock from the fight data to the exit-fight event: every act the fighters play, every
// number floated, every buff and the final state.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/spine_renderer.h"
#include "game/battle/battle.h"
#include "game/battle/bmp_font.h"
#include "game/game_events.h"
#include "game/game_services_fixture.h"
#include "game/login/denglu_mgr.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::Battle;
using testing_support::FixtureAnimation;

constexpr const char* kLogin = R"([
  {"expect": 10102},
  {"send": 10102, "fields": {"code": 1, "timestamp": 1700000000}},
  {"expect": 10301},
  {"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 30}}
])";

// The own role (fighter 1) against two monsters (2 and 3).
constexpr const char* kFightData = R"([
  {"send": 20010, "fields": {"round": 1, "round_wave": 1, "wave_max": 1,
    "order_list": [{"id": 1}, {"id": 2}, {"id": 3}],
    "fighter_info_list": [
      {"id": 1, "rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 30, "career": 2, "pos": 5,
       "group": 1, "hp_max": 1000, "hp": 1000, "anger": 20, "is_auto": 1,
       "skills": [{"bid": 10201, "last_use": 0}, {"bid": 10101, "last_use": 0}]},
      {"id": 2, "rid": 30001, "srv_id": "mon", "name": "<img src='x'/>妖", "pos": 5, "group": 2,
       "hp_max": 1000, "hp": 1000},
      {"id": 3, "rid": 30001, "srv_id": "mon", "name": "怪", "pos": 4, "group": 2,
       "hp_max": 500, "hp": 500}]}}
])";

// Round 1: a three-hit strike with a poison, a critical blow back, a dodged blow.
constexpr const char* kRound1 = R"([
  {"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5, "order_list": [{"id": 1}]}},
  {"send": 20012, "fields": {"round": 1, "is_quit": 0,
    "skill_play": [
      {"order": 1, "user_id": 1, "skill_id": 10201, "user_anger": 30,
       "magic_play": [{"order": 1, "target_id": 2, "hit": 1, "hp_max": 1000, "hp": 100,
         "is_target_die": 0,
         "magic_list": [{"magic_bid": 10201, "change_hp": -900, "duration": 0},
                        {"magic_bid": 50001, "change_hp": 0, "duration": 2,
                         "effect_list": [{"effect_bid": 1, "index": 1}], "fold": 1}]}]},
      {"order": 2, "user_id": 2, "skill_id": 30001,
       "magic_play": [{"order": 1, "target_id": 1, "target_anger": 35, "hit": 2,
         "hp_max": 1000, "hp": 850, "is_target_die": 0,
         "magic_list": [{"magic_bid": 30001, "change_hp": -150}]}]},
      {"order": 3, "user_id": 3, "skill_id": 30001,
       "magic_play": [{"order": 1, "target_id": 1, "target_anger": 35, "hit": 0,
         "hp_max": 1000, "hp": 850, "is_target_die": 0,
         "magic_list": [{"magic_bid": 30001, "change_hp": 0}]}]}],
    "cooldown": [{"bid": 10201, "last_use": 1, "cd": 2}]}}
])";

// Round 2: the poison ticks at the round start; the player's chosen blow kills monster 3.
constexpr const char* kRound2Start = R"([
  {"send": 20013, "fields": {"round": 2, "round_wave": 2, "time": 5,
    "magic_play": [{"order": 1, "target_id": 2, "hit": 1, "hp_max": 1000, "hp": 50,
      "is_target_die": 0,
      "magic_list": [{"magic_bid": 50001, "change_hp": -50, "duration": 1}]}]}}
])";

constexpr const char* kRound2Plays = R"([
  {"send": 20012, "fields": {"round": 2, "is_quit": 1,
    "skill_play": [
      {"order": 1, "user_id": 1, "skill_id": 10101, "user_anger": 40,
       "magic_play": [{"order": 1, "target_id": 3, "hit": 1, "hp_max": 500, "hp": 0,
         "is_target_die": 1, "magic_list": [{"magic_bid": 10101, "change_hp": -500}]}]},
      {"order": 2, "user_id": 2, "skill_id": 30001,
       "magic_play": [{"order": 1, "target_id": 1, "target_anger": 45, "hit": 1,
         "hp_max": 1000, "hp": 750, "is_target_die": 0,
         "magic_list": [{"magic_bid": 30001, "change_hp": -100}]}]}],
    "cooldown": [{"bid": 10201, "last_use": 1, "cd": 2}, {"bid": 10101, "last_use": 2, "cd": 1}]}}
])";

using testing_support::record;

class RecordedBattleTest : public game_testing::GameServicesTest {
  protected:
    // The battle screen sits on the effect layer of the main scene: that scene runs.
    engine::ScenePtr makeScene() override {
        return services::ViewManager::getInstance().getMainScene();
    }
    void SetUp() override {
        GameServicesTest::SetUp();
        game::DengluMgr::getInstance().loginRole(7, "s1_3");
        play(kLogin);
        designTables();
        skeletons();
        battle.seedRandom(11);
        services::GlobalEvent::getInstance().Bind(
            game::SceneEvent::EXIT_FIGHT,
            [this](const services::EventArgs& a) { exits.push_back(!a.empty() && a[0].truthy()); });
    }

    void designTables() {
        // moveTo the target, strike with the hit hook "hurt", move back.
        Value rows = Value::table();
        rows.set(10, Value::array({"moveTo", Value::array({0, 15, 0, "run"})}));
        rows.set(11, Value::array({"attack", Value::array({0, "hurt"})}));
        rows.set(12, Value::array({"moveBack", Value::array({0, 15})}));
        replaceTable("PlayOrderData", rows);
        Value orders = Value::table();
        orders.set(101, Value::array({10, 11, 12}));
        replaceTable("PlayOrder", orders);
        Value skills = Value::table();
        skills.set(10101, record({{"bid", 10101}, {"act_list_bid", 101}, {"name", "斩"}}));
        skills.set(10201, record({{"bid", 10201},
                                  {"act_list_bid", 101},
                                  {"name", "三连"},
                                  {"anime_user_atk", "action3"}}));
        skills.set(30001, record({{"bid", 30001},
                                  {"act_list_bid", 101},
                                  {"name", "咬"},
                                  {"shake_bid", Value::array({3, 4})}}));
        replaceTable("Skill", skills);
        Value magic = Value::table();
        magic.set(50001, record({{"effect_type", 1},
                                 {"type", 1001},
                                 {"magic_group", 5},
                                 {"desc", "中毒"},
                                 {"duration", 2},
                                 {"magic_desc", "每回合掉血"}}));
        replaceTable("SkillMagic", magic);
        Value mon = Value::table();
        mon.set(
            30001,
            record(
                {{"res_id", "M30001"}, {"height", 120}, {"width", 80}, {"die_effect", "E60001"}}));
        replaceTable("Mon", mon);
    }

    void skeletons() {
        const auto& root = writableDir();
        const std::vector<FixtureAnimation> base = {
            {"stand", 1, {}}, {"hurt", 0.3, {}}, {"die", 0.5, {}}, {"run", 0.5, {}}};
        const FixtureAnimation strike{"action2", 0.6, {{0.3, "hit"}}};
        const FixtureAnimation triple{
            "action3", 0.6, {{0.0, "hit_num3"}, {0.1, "hit"}, {0.2, "hit"}, {0.3, "hit"}}};
        // The monster: a whole model with its other actions in the "other" sheet.
        testing_support::writeSkeleton(root, "M30001", base);
        testing_support::writeSkeleton(root, "M30001", {strike, base[3]}, "other");
        testing_support::writeSkeleton(root, "E60001", {{"E60001", 0.5, {}}});
        // The own role: one sheet per action for body, weapon and the event skeleton.
        for (const char* part : {"R10200", "W10200", "R00002"}) {
            for (const auto& a : base)
                testing_support::writeSkeleton(root, part, {a}, a.name);
            testing_support::writeSkeleton(root, part, {strike}, "action2");
            testing_support::writeSkeleton(root, part, {triple}, "action3");
        }
    }

    // Battle frames, recording what the fighters play and the numbers that float.
    void run(double seconds) {
        const int n = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < n; ++i) {
            step(1.0 / 60);
            observe();
        }
    }

    void observe() {
        for (const auto& [id, f] : battle.all_obj) {
            if (!f->spine_renderer) continue;
            const std::string& anim = f->spine_renderer->anima_name;
            if (anim != lastAnim[id]) {
                lastAnim[id] = anim;
                acts.push_back(std::to_string(id) + " " + anim);
            }
        }
        const auto& view = battle.battle_view();
        if (!view || !view->effect_layer2) return;
        std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& node) {
            if (auto font = std::dynamic_pointer_cast<game::BmpFont>(node)) {
                if (seen.insert(node.get()).second) numbers.push_back(font->getString());
            }
            for (const auto& c : node->getChildren())
                walk(c);
        };
        walk(view->effect_layer2);
    }

    // The acts of one fighter, as recorded.
    std::vector<std::string> actsOf(int64_t id) const {
        std::vector<std::string> out;
        const std::string prefix = std::to_string(id) + " ";
        for (const auto& a : acts)
            if (a.rfind(prefix, 0) == 0) out.push_back(a.substr(prefix.size()));
        return out;
    }

    size_t sent(uint16_t number) {
        drain();
        size_t n = 0;
        for (const auto& f : peer.received())
            n += f.number == number;
        return n;
    }

    Battle& battle = Battle::getInstance();
    std::map<int64_t, std::string> lastAnim;
    std::vector<std::string> acts;
    std::vector<std::string> numbers;
    std::set<const engine::Node*> seen;
    std::vector<bool> exits;
};

int64_t digits(const std::string& text) {
    std::string d;
    for (char c : text)
        if (c >= '0' && c <= '9') d += c;
    return d.empty() ? 0 : std::stoll(d);
}

TEST_F(RecordedBattleTest, AWholeBattlePlaysFromTheFightDataToTheExit) {
    play(kFightData);
    run(0.2);
    ASSERT_EQ(battle.all_obj.size(), 3u);
    EXPECT_EQ(battle.ready_wait, 0) << "every fighter reported ready once";
    const game::BattleRole& own = *battle.fighter(1);
    const game::BattleRole& big = *battle.fighter(2);
    const game::BattleRole& small = *battle.fighter(3);
    EXPECT_EQ(own.obj_type, 1);
    EXPECT_EQ(big.obj_type, -1);
    EXPECT_EQ(battle.lingli, 20);
    EXPECT_EQ(big.markupName().find("<img"), std::string::npos) << "names show as text";
    ASSERT_TRUE(own.root() && big.root() && small.root());
    const engine::Vec2 homeOwn = own.root()->getPosition();
    const engine::Vec2 homeBig = big.root()->getPosition();

    // Round 1.
    play(kRound1);
    run(8);
    play(R"([{"expect": 20014}])");
    EXPECT_EQ(sent(20014), 1u);
    EXPECT_EQ(actsOf(1), (std::vector<std::string>{"stand", "run", "action3", "stand", "run",
                                                   "stand", "hurt", "stand"}));
    EXPECT_EQ(actsOf(2), (std::vector<std::string>{"stand", "hurt", "stand", "run", "action2",
                                                   "stand", "run", "stand"}));
    // The three hits of 900: the first two about a third each, the rest at the third.
    ASSERT_GE(numbers.size(), 4u);
    int64_t sum = 0;
    for (int i = 0; i < 3; ++i) {
        const int64_t n = digits(numbers[i]);
        if (i < 2) EXPECT_NEAR(static_cast<double>(n), 300, 15) << numbers[i];
        sum += n;
    }
    EXPECT_EQ(sum, 900);
    EXPECT_EQ(digits(numbers[3]), 150) << "the critical blow";
    EXPECT_EQ(numbers.size(), 4u) << "the dodge floats no number";
    EXPECT_EQ(big.hp, 100);
    EXPECT_EQ(own.hp, 850);
    EXPECT_EQ(battle.lingli, 35);
    ASSERT_EQ(big.magic_list.size(), 1u);
    EXPECT_EQ(big.magic_list[0].magic_bid, 50001);
    EXPECT_EQ(big.magic_list[0].duration, 2);
    EXPECT_EQ(big.buff_icon.at(1), 1);
    EXPECT_NE(big.formatBuffStr().find("每回合掉血,2回合"), std::string::npos);
    EXPECT_EQ(own.root()->getPosition(), homeOwn) << "back at its slot";
    EXPECT_EQ(big.root()->getPosition(), homeBig);

    // Round 2: the round start's poison, then the player's choice while automatic play is on.
    play(kRound2Start);
    run(1.2);
    EXPECT_EQ(big.hp, 50);
    EXPECT_EQ(digits(numbers.back()), 50);
    EXPECT_TRUE(battle.is_auto);
    battle.selectSkill(10101);
    play(
        R"([{"expect": 20008, "fields": {"flag": 0}}, {"expect": 20009, "fields": {"skill_id": 10101}},
             {"send": 20009, "fields": {"skill_id": 10101}}])");
    EXPECT_FALSE(battle.is_auto);
    EXPECT_EQ(battle.skill_select_wait_timer, 0) << "the accepted choice stops the countdown";
    play(kRound2Plays);
    run(8);
    play(R"([{"expect": 20014}])");
    EXPECT_EQ(sent(20014), 2u);
    EXPECT_TRUE(small.is_die);
    EXPECT_EQ(small.hp, 0);
    EXPECT_EQ(actsOf(3).back(), "die");
    EXPECT_TRUE(small.spine_renderer->hp_root && !small.spine_renderer->hp_root->isVisible());
    EXPECT_EQ(own.hp, 750);
    EXPECT_EQ(battle.lingli, 45);
    EXPECT_EQ(digits(numbers.back()), 100);

    // The result: the screen goes a second later.
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    EXPECT_TRUE(exits.empty());
    run(1.2);
    EXPECT_EQ(exits, std::vector<bool>{true});
    EXPECT_EQ(sent(20021), 1u);
    EXPECT_FALSE(battle.inFight());
    EXPECT_TRUE(battle.all_obj.empty());
}

}  // namespace
