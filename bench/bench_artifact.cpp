// The artifact rules over a full collection: 8 activated artifacts of 10 layers of 7 star
// positions, each at a middle layer with marks and its medal earned. The total power (every
// artifact's attributes, marks and medal) against the star count S that every redraw asks for,
// which is read from the tables once and kept, and against the uncached read it replaces.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/lazy_loader.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/platform/file_utils.h"
#include "game/artifact/artifact_model.h"
#include "support/game_layer.h"

namespace fs = std::filesystem;
using engine::Value;
using game::ArtifactModel;

namespace {

constexpr int64_t kArtifacts = 8;
constexpr int64_t kLayers = 10;
constexpr int64_t kStars = 7;
// One attribute for each star position: position p uses kKeys[p - 1], so kStars must not grow
// beyond the length of this list.
constexpr const char* kKeys[] = {"hp_max", "atk_s",    "def_s",    "def_p",
                                 "crit",   "tenacity", "red_def_s"};

// A two-element list of name and value, the shape that star and medal attributes take. An
// artifact's own `attr` is a table keyed by name instead.
Value pair(const char* key, int64_t value) {
    return Value::array({Value(key), Value(value)});
}

// Puts generated data in place of five config tables, so the measured sums do not depend on the
// shipped numbers. Artifact ids run from 1001 to 1008 and have to match those in listMessage.
void tables() {
    Value shenqi = Value::table(), list = Value::table(), upgrade = Value::table();
    Value medals = Value::table();
    for (int64_t a = 1; a <= kArtifacts; ++a) {
        const int64_t id = 1000 + a;
        Value attr = Value::table();
        attr.set("hp_max", Value(1000 * a));
        attr.set("atk_s", Value(100 * a));
        attr.set("red_def_s", Value(10 * a));
        Value row = Value::table();
        row.set("id", Value(id));
        row.set("open", Value(1));
        row.set("attr", attr);
        // Medals are keyed by the small number: artifact 1003 has medal 3.
        row.set("medal_id", Value(a));
        row.set("medal_condition_srv", Value::array({Value(3), Value(0)}));
        shenqi.set(id, row);
        list.append(Value(id));
        Value layers = Value::table();
        for (int64_t l = 1; l <= kLayers; ++l) {
            Value stars = Value::table();
            for (int64_t p = 1; p <= kStars; ++p) {
                Value star = Value::table();
                // Layer 5, position 3 gives def_s 10 * 5 + 3 = 53. As p stays below 10, no two
                // stars of one artifact share a value.
                star.set("attr", Value::array({pair(kKeys[p - 1], 10 * l + p)}));
                star.set("item_cost", Value::array({Value(30002), Value(l)}));
                star.set("coin_cost", Value(100 * l));
                stars.append(star);
            }
            layers.append(stars);
        }
        upgrade.set(id, layers);
        Value medal = Value::table();
        medal.set("attr", Value::array({pair("hp_max", 500), pair("reduce", 30)}));
        medals.set(a, medal);
    }
    Value lists = Value::table();
    lists.set(1, list);
    Value grow = Value::table();
    grow.set("hp_max", Value(20));
    grow.set("atk_s", Value(5));
    Value other = Value::table();
    other.set("grow", grow);
    for (const auto& [name, value] : {std::pair<const char*, Value>{"Shenqi", shenqi},
                                      {"ShenqiList", lists},
                                      {"ShenqiUpgrade", upgrade},
                                      {"ShenqiMedal", medals},
                                      {"ShenqiOther", other}}) {
        base::Config::get(name);
        base::Config::set(name, value);
    }
}

// The decoded list that hands the model its collection, with artifact 1001 in use. Each record
// names layer 5 and star 3, out of the 10 layers of 7 that tables() builds.
Value listMessage() {
    Value records = Value::table();
    for (int64_t a = 1; a <= kArtifacts; ++a) {
        Value r = Value::table();
        r.set("id", Value(1000 + a));
        r.set("lev", Value(5));
        r.set("star", Value(3));
        r.set("status", Value(1));
        r.set("mark", Value(4));
        records.append(r);
    }
    Value msg = Value::table();
    msg.set("use_id", Value(1001));
    msg.set("shenqi_list", records);
    return msg;
}

// The generated tables go in after the game layer is loaded and before the model receives its
// list, so the model meets the list with them in place.
struct Setup {
    fs::path writable;

    Setup() {
        const fs::path src(KESTRAVA_SOURCE_DIR);
        writable = bench_support::writableFolder("artifact");
        auto& files = engine::FileUtils::getInstance();
        files.setSearchPaths({(src / "assets").lexically_normal().string()});
        files.setWritablePath(writable.string());
        engine::Log::setMinLevel(engine::LogLevel::Error);
        bench_support::loadGameLayer();
        tables();
        ArtifactModel::getInstance().setMySqInfo(listMessage());
        // Without any power the benchmarks would time an empty collection, so the run is aborted
        // instead of reporting numbers.
        if (ArtifactModel::getInstance().getTotalPower() <= 0) {
            engine::logError("the collection has no power");
            std::abort();
        }
    }
    ~Setup() { fs::remove_all(writable); }
};

// Built at the first call and shared by the benchmarks below. Each calls it before its timed loop,
// so loading is not measured, and the writable folder is removed when the process exits.
Setup& setup() {
    static Setup s;
    return s;
}

void BM_ArtifactTotalPower(benchmark::State& state) {
    setup();
    auto& model = ArtifactModel::getInstance();
    for (auto _ : state)
        benchmark::DoNotOptimize(model.getTotalPower());
    // One call covers the whole collection, so the items are artifacts: 100 calls count as 800.
    state.SetItemsProcessed(state.iterations() * kArtifacts);
}
BENCHMARK(BM_ArtifactTotalPower);

// S as every redraw asks for it: kept after the first read.
void BM_ArtifactStarNumCached(benchmark::State& state) {
    setup();
    auto& model = ArtifactModel::getInstance();
    for (auto _ : state)
        benchmark::DoNotOptimize(model.getStarNum());
}
BENCHMARK(BM_ArtifactStarNumCached);

// The read the cache saves: the first artifact met in the upgrade table and its first layer.
void BM_ArtifactStarNumRead(benchmark::State& state) {
    setup();
    for (auto _ : state) {
        const Value all = base::Config::get("ShenqiUpgrade");
        int64_t first = 0;
        // Looks for the smallest integer key whose first layer is a table, so the result does not
        // rest on the order of the walk. Zero marks that none has been found yet; with these
        // tables the answer is 1001.
        all.forEach([&first](const engine::Key& k, const Value& layers) {
            if (k.isInt() && layers[1].isTable() && (first == 0 || k.asInt() < first))
                first = k.asInt();
        });
        // Appended entries count from 1, so this is the size of artifact 1001's first layer: 7
        // stars.
        benchmark::DoNotOptimize(all[first][1].size());
    }
}
BENCHMARK(BM_ArtifactStarNumRead);

}  // namespace
