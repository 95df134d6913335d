/*
 * Sets up a scripted fight for battle tests and records what it shows. SetUp logs the role in,
 * installs small design tables and writes matching skeleton files, all before a test plays a fight
 * packet. Tests then advance with run(), which steps one frame at a time and calls observe() after
 * it to collect animation changes and the numbers that pop up. The remaining helpers filter those
 * records, count packets the client sent and pull a number out of text.
 */
#include "game/battle/fighter_fixture.h"

#include <cmath>
#include <functional>

#include "game/battle/bmp_font.h"
#include "game/game_events.h"
#include "game/login/denglu_mgr.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace battle_testing {

using engine::Value;
using testing_support::FixtureAnimation;
using testing_support::record;

namespace {

// Role 7 on s1_3 appears here, in SetUp's loginRole() and as fighter 1 of the fight data. The
// three must agree, or no fighter is the own role.
constexpr const char* kLogin = R"([
  {"expect": 10102},
  {"send": 10102, "fields": {"code": 1, "timestamp": 1700000000}},
  {"expect": 10301},
  {"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 30}}
])";

}  // namespace

// Both monsters share rid 30001, the key of the Mon row in designTables(), and the own role's two
// skills have rows in the Skill table there. Fighter 2's name contains an image tag, so it also
// runs through whatever shows names as rich text.
const char* const kFightData = R"([
  {"send": 20010, "fields": {"round": 1, "round_wave": 1, "wave_max": 1,
    "order_list": [{"id": 1}, {"id": 2}, {"id": 3}],
    "fighter_info_list": [
      {"id": 1, "rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 30, "career": 2, "pos": 5,
       "group": 0, "hp_max": 1000, "hp": 1000, "anger": 20, "is_auto": 1,
       "skills": [{"bid": 10201, "last_use": 0}, {"bid": 10101, "last_use": 0}]},
      {"id": 2, "rid": 30001, "srv_id": "mon", "name": "<img src='x'/>妖", "pos": 5, "group": 1,
       "hp_max": 1000, "hp": 1000},
      {"id": 3, "rid": 30001, "srv_id": "mon", "name": "怪", "pos": 4, "group": 1,
       "hp_max": 500, "hp": 500}]}}
])";

engine::ScenePtr BattleScriptTest::makeScene() {
    return services::ViewManager::getInstance().getMainScene();
}

void BattleScriptTest::SetUp() {
    GameServicesTest::SetUp();
    game::DengluMgr::getInstance().loginRole(7, "s1_3");
    play(kLogin);
    designTables();
    skeletons();
    // A fixed seed makes the fight's random draws the same on each run.
    battle.seedRandom(11);
    services::GlobalEvent::getInstance().Bind(
        game::SceneEvent::EXIT_FIGHT,
        [this](const services::EventArgs& a) { exits.push_back(!a.empty() && a[0].truthy()); });
}

// The ids form a chain: a skill's act_list_bid 101 finds the PlayOrder row, whose 10, 11 and 12
// are the PlayOrderData steps played in turn.
void BattleScriptTest::designTables() {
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
    // Names action3, the animation that skeletons() gives three hit events.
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
    // The model and death effect named here must exist as files, which skeletons() writes under
    // the same names.
    mon.set(
        30001,
        record({{"res_id", "M30001"}, {"height", 120}, {"width", 80}, {"die_effect", "E60001"}}));
    replaceTable("Mon", mon);
}

// Files hold just timing and events: a strike lasts 0.6 s and fires "hit" at 0.3 s, the triple
// fires it at 0.1, 0.2 and 0.3 s.
void BattleScriptTest::skeletons() {
    const auto& root = writableDir();
    const std::vector<FixtureAnimation> base = {
        {"stand", 1, {}}, {"hurt", 0.3, {}}, {"die", 0.5, {}}, {"run", 0.5, {}}};
    const FixtureAnimation strike{"action2", 0.6, {{0.3, "hit"}}};
    const FixtureAnimation triple{
        "action3", 0.6, {{0.0, "hit_num3"}, {0.1, "hit"}, {0.2, "hit"}, {0.3, "hit"}}};
    // The monster: a whole model with its other actions in the "other" sheet.
    testing_support::writeSkeleton(root, "M30001", base);
    // base[3] is "run", so the order of the list above matters.
    testing_support::writeSkeleton(root, "M30001", {strike, base[3]}, "other");
    testing_support::writeSkeleton(root, "E60001", {{"E60001", 0.5, {}}});
    // The own role: one sheet per action for body, weapon and the event skeleton.
    for (const char* part : {"R10200", "W10200", "R00002"}) {
        // The sheet is named after the single animation in it.
        for (const auto& a : base)
            testing_support::writeSkeleton(root, part, {a}, a.name);
        testing_support::writeSkeleton(root, part, {strike}, "action2");
        testing_support::writeSkeleton(root, part, {triple}, "action3");
    }
}

void BattleScriptTest::run(double seconds) {
    // Rounded, not cut off, so a product a hair below a whole number loses no frame. 0.2 s gives
    // 12 frames; anything under half a frame gives none.
    const int n = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < n; ++i) {
        step(1.0 / 60);
        observe();
    }
}

void BattleScriptTest::observe() {
    for (const auto& [id, f] : battle.all_obj) {
        if (!f->spine_renderer) continue;
        const std::string& anim = f->spine_renderer->anima_name;
        // Only a change is noted, so an animation that restarts under the same name adds no second
        // entry.
        if (anim != lastAnim_[id]) {
            lastAnim_[id] = anim;
            acts.push_back(std::to_string(id) + " " + anim);
        }
    }
    const auto& view = battle.battle_view();
    if (!view || !view->effect_layer2) return;
    std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& node) {
        if (auto font = std::dynamic_pointer_cast<game::BmpFont>(node)) {
            // The insertion succeeds once per node, so a number that floats for many frames is
            // listed once, with the text it had when first seen.
            if (seen_.emplace(node.get(), node).second) numbers.push_back(font->getString());
        }
        for (const auto& c : node->getChildren())
            walk(c);
    };
    walk(view->effect_layer2);
}

std::vector<std::string> BattleScriptTest::actsOf(int64_t id) const {
    std::vector<std::string> out;
    // The trailing space keeps id 1 from matching the entries of id 10.
    const std::string prefix = std::to_string(id) + " ";
    for (const auto& a : acts)
        if (a.rfind(prefix, 0) == 0) out.push_back(a.substr(prefix.size()));
    return out;
}

size_t BattleScriptTest::sent(uint16_t number) {
    // Must come before the count, so that packets still under way are included.
    drain();
    size_t n = 0;
    for (const auto& f : peer.received())
        n += f.number == number;
    return n;
}

// Joins all digits and drops the rest, signs included: "-12 x3" becomes 123. Text without digits
// gives 0, and a value too large for 64 bits makes stoll throw.
int64_t digits(const std::string& text) {
    std::string d;
    for (char c : text)
        if (c >= '0' && c <= '9') d += c;
    return d.empty() ? 0 : std::stoll(d);
}

}  // namespace battle_testing
