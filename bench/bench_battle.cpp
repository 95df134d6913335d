// A recorded battle of 20 rounds between 10 fighters, played headless on the manual clock as
// fast as it goes: frames of simulated play per second of real time, and the peak memory of the
// process. The fighters have skeletons of their own (written once into a temporary writable
// folder), so every strike, hurt and move runs its real animations and events.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/lazy_loader.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/platform/file_utils.h"
#include "game/battle/battle.h"
#include "game/login/denglu_mgr.h"
#include "services/game_net.h"
#include "services/view_manager.h"
#include "support/game_layer.h"

namespace fs = std::filesystem;
using engine::Value;

namespace {

constexpr int kRounds = 20;
// Ids 1 to 5 are the own side and 6 to 10 the other. The functions below work out side, position
// and target from the id alone.
constexpr int kPerSide = 5;
constexpr double kFrame = 1.0 / 60;
// One number serves as the monsters' `rid`, as the skill and as the magic; designTables keys its
// Skill and Mon rows by it.
constexpr int64_t kMonster = 30001;
// Raised by the log sink that boot installs, which counts lines instead of printing them.
int64_t logLines = 0;

Value rec(std::initializer_list<std::pair<const char*, Value>> fields) {
    Value v = Value::table();
    for (const auto& [k, f] : fields)
        v.set(k, f);
    return v;
}

// One skeleton file: animations by name with their length and events.
void skeleton(const fs::path& root, const std::string& name, const std::string& sheet,
              const std::vector<std::tuple<std::string, double, std::vector<std::string>>>& anims) {
    // Writes three files into the part's folder under spine: the JSON built here, a minimal atlas
    // and an empty image.
    nlohmann::json events = nlohmann::json::object();
    nlohmann::json animations = nlohmann::json::object();
    for (const auto& [anim, length, names] : anims) {
        nlohmann::json keys = nlohmann::json::array();
        for (const std::string& e : names) {
            // An event sits at the middle of its animation: `hit` in the 0.6 s action2 comes at
            // 0.3 s. It is also entered in the file's own event table, where Spine data has to
            // define an event before an animation can use it.
            keys.push_back({{"time", length / 2}, {"name", e}});
            events[e] = nlohmann::json::object();
        }
        // A single bone with rotate keys at 0 and at `length`. The later key is what gives the
        // animation its duration, since an event at half the length would not reach that far.
        animations[anim] = {{"bones", {{"b", {{"rotate", {{{"time", 0}}, {{"time", length}}}}}}}},
                            {"events", keys}};
    }
    const nlohmann::json doc = {{"skeleton", {{"width", 80}, {"height", 160}}},
                                {"skins", {{{"name", "defaultskin"}}}},
                                {"events", events},
                                {"animations", animations}};
    fs::create_directories(root / "spine" / name);
    std::ofstream(root / "spine" / name / (sheet + ".json")) << doc.dump();
    std::ofstream(root / "spine" / name / (sheet + ".atlas")) << sheet << ".png\nsize: 4,4\n";
    std::ofstream(root / "spine" / name / (sheet + ".png")) << "";
}

// The rows form a chain: skill 30001 names act list 101, which lists orders 10, 11 and 12, a move
// to the target, an attack and a move back. The Mon row ties the monster to the M30001 skeletons
// that boot writes.
void designTables() {
    Value rows = Value::table();
    rows.set(10, Value::array({"moveTo", Value::array({0, 15, 0, "run"})}));
    rows.set(11, Value::array({"attack", Value::array({0, "hurt"})}));
    rows.set(12, Value::array({"moveBack", Value::array({0, 15})}));
    base::Config::get("PlayOrderData");
    base::Config::set("PlayOrderData", rows);
    Value orders = Value::table();
    orders.set(101, Value::array({10, 11, 12}));
    base::Config::get("PlayOrder");
    base::Config::set("PlayOrder", orders);
    Value skills = Value::table();
    skills.set(kMonster, rec({{"bid", kMonster}, {"act_list_bid", 101}}));
    base::Config::get("Skill");
    base::Config::set("Skill", skills);
    Value mon = Value::table();
    mon.set(kMonster, rec({{"res_id", "M30001"}, {"height", 120}, {"width", 80}}));
    base::Config::get("Mon");
    base::Config::set("Mon", mon);
}

// The client as the boot leaves it, on the manual clock, with the main scene running.
void boot(const fs::path& writable) {
    // Missing images and the like are logged per fighter; the benchmark counts the lines.
    engine::Log::setSink([](engine::LogLevel, std::string_view) { ++logLines; });
    // Both benchmarks boot, and the library may enter a benchmark function several times in one
    // process, so what an earlier run left in the director is dropped first.
    engine::Director::getInstance().reset();
    auto& files = engine::FileUtils::getInstance();
    files.setWritablePath(writable.string());
    files.setSearchPaths({(fs::path(KESTRAVA_SOURCE_DIR) / "assets").string()});
    base::LazyLoader::getInstance().reset();
    bench_support::loadGameLayer();
    engine::Director::getInstance().runWithScene(
        services::ViewManager::getInstance().getMainScene());
    // The monster's animations are split over two sheets. Only action2 carries the `hit` event.
    skeleton(writable, "M30001", "M30001", {{"stand", 1, {}}, {"hurt", 0.3, {}}, {"die", 0.5, {}}});
    skeleton(writable, "M30001", "other", {{"action2", 0.6, {"hit"}}, {"run", 0.5, {}}});
    // The own role (career 2): one sheet per action for body, weapon and events.
    for (const char* part : {"R10200", "W10200", "R00002"}) {
        // Each of the three parts gets the same five sheets, and each sheet is named after the one
        // animation it holds.
        for (const auto& [sheet, length, events] :
             std::vector<std::tuple<std::string, double, std::vector<std::string>>>{
                 {"stand", 1, {}},
                 {"run", 0.5, {}},
                 {"hurt", 0.3, {}},
                 {"die", 0.5, {}},
                 {"action2", 0.6, {"hit"}}})
            skeleton(writable, part, sheet, {{sheet, length, events}});
    }
    // The login and the role message carry the same `rid` and `srv_id` as fighter 1 in fighters(),
    // which ties that fighter to the player's own role.
    game::DengluMgr::getInstance().loginRole(7, "s1_3");
    services::GameNet::getInstance().deliver(
        10301, rec({{"rid", 7}, {"srv_id", "s1_3"}, {"name", "甲"}, {"lev", 30}}));
    designTables();
}

// The player's role and nine monsters. Their hit points are far above what the battle takes: 20
// rounds of 100 leave 998000, so nobody falls.
Value fighters() {
    Value list = Value::table();
    list.append(rec({{"id", 1},
                     {"rid", 7},
                     {"srv_id", "s1_3"},
                     {"name", "甲"},
                     {"career", 2},
                     {"pos", 1},
                     {"group", 1},
                     {"hp_max", 1000000},
                     {"hp", 1000000}}));
    for (int64_t id = 2; id <= 2 * kPerSide; ++id) {
        const int64_t group = id <= kPerSide ? 1 : 2;
        // Positions run from 1 to 5 on each side: id 5 gives (5 - 1) % 5 + 1 = 5, and id 6 starts
        // again at 1.
        list.append(rec({{"id", id},
                         {"rid", kMonster},
                         {"srv_id", "mon"},
                         {"name", "怪"},
                         {"pos", (id - 1) % kPerSide + 1},
                         {"group", group},
                         {"hp_max", 1000000},
                         {"hp", 1000000}}));
    }
    return list;
}

// Every fighter strikes one of the other side once.
Value roundPlays(int64_t round) {
    Value plays = Value::table();
    for (int64_t id = 1; id <= 2 * kPerSide; ++id) {
        // Strikes pair off across the sides: 1 strikes 6 and 6 strikes 1, so each fighter is also
        // struck once a round.
        const int64_t target = id <= kPerSide ? id + kPerSide : id - kPerSide;
        // The hit points left after the strike, worked out from the round instead of kept between
        // calls: 999900 in round 1, 999800 in round 2. Each step has to agree with the change_hp
        // of -100 below.
        const int64_t hp = 1000000 - round * 100;
        // `hit` alternates with the round: 2 in odd rounds, 1 in even ones.
        plays.append(rec(
            {{"order", id},
             {"user_id", id},
             {"skill_id", kMonster},
             {"magic_play",
              Value::array({rec({{"order", 1},
                                 {"target_id", target},
                                 {"hit", 1 + round % 2},
                                 {"hp_max", 1000000},
                                 {"hp", hp},
                                 {"is_target_die", 0},
                                 {"magic_list", Value::array({rec({{"magic_bid", kMonster},
                                                                   {"change_hp", -100}})})}})})}}));
    }
    return rec({{"round", round}, {"skill_play", plays}});
}

// On Linux ru_maxrss is the highest resident size so far, in kilobytes. It does not fall again, so
// it includes whatever ran earlier in the same process.
int64_t peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Feeds the client its battle messages through GameNet: 20010 opens the fight, each round is a
// 20013 followed by a 20012, and 20020 ends it. Frames are stepped by hand in between, so play
// runs as fast as the machine allows.
void BM_RecordedBattle(benchmark::State& state) {
    const fs::path writable = bench_support::writableFolder("battle");
    boot(writable);
    auto& net = services::GameNet::getInstance();
    auto& director = engine::Director::getInstance();
    game::Battle& battle = game::Battle::getInstance();
    int64_t frames = 0;
    double realSeconds = 0;
    for (auto _ : state) {
        // A wall-clock measure of its own, needed to divide frames by real seconds at the end. The
        // boot and the writing of the skeletons lie outside it.
        const auto begin = std::chrono::steady_clock::now();
        net.deliver(20010, rec({{"round", 1}, {"fighter_info_list", fighters()}}));
        // 0.2 s of play between the opening and the first round; these frames count too.
        for (int i = 0; i < 12; ++i, ++frames)
            director.step(kFrame);
        for (int64_t round = 1; round <= kRounds; ++round) {
            net.deliver(20013, rec({{"round", round}, {"round_wave", round}, {"time", 5}}));
            // The strikes follow the round's opening message. The loop below then steps until
            // need_playend drops, for at most 3600 frames, a minute of play.
            net.deliver(20012, roundPlays(round));
            // Until the round is reported as played, with a limit for a stuck round.
            for (int i = 0; battle.rounds().need_playend && i < 60 * 60; ++i, ++frames)
                director.step(kFrame);
        }
        net.deliver(20020, rec({{"result", 1}}));
        // Another 1.5 s of play after the result, before the next iteration opens a new fight on
        // the same client.
        for (int i = 0; i < 90; ++i, ++frames)
            director.step(kFrame);
        realSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    state.counters["sim_frames"] = static_cast<double>(frames) / state.iterations();
    // A frame is 1/60 s of play, so 60 would be normal speed and 6000 a hundred times that.
    state.counters["sim_fps"] = static_cast<double>(frames) / realSeconds;
    state.counters["sim_seconds_per_battle"] =
        static_cast<double>(frames) * kFrame / static_cast<double>(state.iterations());
    state.counters["log_lines"] = static_cast<double>(logLines) / state.iterations();
    state.counters["peak_rss_kb"] = static_cast<double>(peakRssKb());
    engine::Director::getInstance().reset();
    std::error_code ec;
    // The error code overload reports a failed removal through `ec` instead of throwing out of the
    // benchmark.
    fs::remove_all(writable, ec);
}

BENCHMARK(BM_RecordedBattle)->Unit(benchmark::kMillisecond);

// A long fight of the own side's summons that fall: each round 20 summons with new ids (the
// field's 30 places less the fight's 10) join the own side, and the other side strikes them all
// down. The roster keeps the living, the own side's formation (who entered in the first round)
// and each side's latest fallen: its size after round 10, its most and at the end of the fight.
constexpr int kSummonRounds = 60;
constexpr int64_t kSummonsPerRound = 20;

// Each round has a block of 100 ids: round 2 uses 1200 to 1219. kSummonsPerRound must not exceed
// 100, or rounds would share ids. The blocks start well above the ids of the ten fighters.
Value ownSummons(int64_t round) {
    // Positions go from 1 to 9 and start over, so the twenty summons share them.
    Value list = Value::table();
    for (int64_t k = 0; k < kSummonsPerRound; ++k)
        list.append(rec({{"id", 1000 + round * 100 + k},
                         {"rid", kMonster},
                         {"srv_id", "mon"},
                         {"name", "召"},
                         {"pos", k % 9 + 1},
                         {"group", 1},
                         {"hp_max", 10},
                         {"hp", 10}}));
    return list;
}

// Repeats the id formula of ownSummons, so given the same round it names just the summons that
// joined in it. Each loses its 10 points at once and is marked as fallen. All twenty hits belong
// to a single play by fighter 10, the last of the other side.
Value summonsStruck(int64_t round) {
    Value shares = Value::table();
    for (int64_t k = 0; k < kSummonsPerRound; ++k)
        shares.append(rec(
            {{"order", 1},
             {"target_id", 1000 + round * 100 + k},
             {"hit", 1},
             {"hp_max", 10},
             {"hp", 0},
             {"is_target_die", 1},
             {"magic_list", Value::array({rec({{"magic_bid", kMonster}, {"change_hp", -10}})})}}));
    return rec({{"round", round},
                {"skill_play", Value::array({rec({{"order", 1},
                                                  {"user_id", 2 * kPerSide},
                                                  {"skill_id", kMonster},
                                                  {"magic_play", shares}})})}});
}

// The roster sizes are the result of interest here, more than the time. They show whether the
// roster stays bounded while new ids keep arriving and falling.
void BM_LongFightOfOwnSummons(benchmark::State& state) {
    const fs::path writable = bench_support::writableFolder("battle_summons");
    boot(writable);
    auto& net = services::GameNet::getInstance();
    auto& director = engine::Director::getInstance();
    game::Battle& battle = game::Battle::getInstance();
    size_t atRound10 = 0, atEnd = 0, most = 0, fallen = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        net.deliver(20010, rec({{"round", 1}, {"fighter_info_list", fighters()}}));
        // Unlike in BM_RecordedBattle, the frames of the opening and of the end are left out of
        // `frames`, which here covers the rounds alone.
        for (int i = 0; i < 12; ++i)
            director.step(kFrame);
        for (int64_t round = 1; round <= kSummonRounds; ++round) {
            // The summons arrive with the round's opening message, and the 20012 after it strikes
            // them by id, so the two must keep this order.
            net.deliver(20013, rec({{"round", round},
                                    {"round_wave", round},
                                    {"time", 5},
                                    {"summon_play", ownSummons(round)}}));
            net.deliver(20012, summonsStruck(round));
            for (int i = 0; battle.rounds().need_playend && i < 60 * 60; ++i, ++frames)
                director.step(kFrame);
            // Sampled once the round has been played, so the size while the new summons still
            // stand is not part of the maximum.
            most = std::max(most, battle.all_obj.size());
            if (round == 10) atRound10 = battle.all_obj.size();
        }
        atEnd = battle.all_obj.size();
        // Counts the fallen that the roster still holds, not all that fell: the fight brings 60 *
        // 20 = 1200 summons. It is taken before the 20020 message, while the fight is still on.
        fallen = 0;
        for (const auto& [id, f] : battle.all_obj)
            fallen += f->is_die ? 1 : 0;
        net.deliver(20020, rec({{"result", 1}}));
        for (int i = 0; i < 90; ++i)
            director.step(kFrame);
    }
    state.counters["sim_frames"] = static_cast<double>(frames) / state.iterations();
    state.counters["roster_round_10"] = static_cast<double>(atRound10);
    state.counters["roster_end"] = static_cast<double>(atEnd);
    state.counters["roster_most"] = static_cast<double>(most);
    state.counters["fallen_end"] = static_cast<double>(fallen);
    state.counters["peak_rss_kb"] = static_cast<double>(peakRssKb());
    engine::Director::getInstance().reset();
    std::error_code ec;
    fs::remove_all(writable, ec);
}

// Fixed to one iteration: a single fight gives the roster counters in full, and they are sizes,
// not averages over repeated runs.
BENCHMARK(BM_LongFightOfOwnSummons)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
