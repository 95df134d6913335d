/*
 * Measures how design-table JSON becomes Value tables and how quickly those tables are read back.
 * A Setup built on first use writes a synthetic module, which the load, parse and id-lookup
 * benchmarks share. Config and LazyLoader are process-wide state that outlives a single benchmark,
 * so the cases that need a known starting point call freshLoader after setup() has set the file
 * paths.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "base/lazy_loader.h"
#include "config/config_color.h"
#include "config/config_loader.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/platform/file_utils.h"

namespace fs = std::filesystem;
using base::Config;
using base::LazyLoader;
using config::ConfigLoader;
using engine::FileUtils;
using engine::Value;

namespace {

// Sets the id range, 10000 to 14999, and also drives the throughput figures and the wrap in
// BM_WarmLookupById, so all three stay in step.
constexpr int kSyntheticRecords = 5000;

// Shipped assets behind a writable path of the benchmark's own, which holds a synthetic module
// the size of a long design sheet (records by id, nested lists, texts).
struct Setup {
    fs::path writable;

    Setup() {
        const char* root = std::getenv("KESTRAVA_SOURCE_DIR");
        const fs::path src = root ? fs::path(root) : fs::path(__FILE__).parent_path() / "..";
        // The process id in the name keeps two runs at once from sharing, and at exit deleting,
        // the same folder.
        writable = fs::temp_directory_path() / ("kestrava_bench_cfg_" + std::to_string(::getpid()));
        fs::create_directories(writable);
        FileUtils::getInstance().setSearchPaths({(src / "assets").lexically_normal().string()});
        FileUtils::getInstance().setWritablePath(writable.string());
        engine::Log::setMinLevel(engine::LogLevel::Error);

        nlohmann::json rows = nlohmann::json::object();
        for (int i = 0; i < kSyntheticRecords; ++i) {
            const int id = 10000 + i;
            // A brace list becomes an object only when each element is a pair starting with a
            // string, so attr is an object while need_items is an array of arrays. For i = 7 the
            // record is 10007 with quality 2, type 7 and lev 7.
            rows[std::to_string(id)] = {{"bid", id},
                                        {"name", "物品" + std::to_string(i)},
                                        {"quality", i % 6 + 1},
                                        {"type", i % 40},
                                        {"lev", i % 100},
                                        {"item_res", std::to_string(id)},
                                        {"desc", "<div fontcolor=#00ff00>说明</div>文字"},
                                        {"need_items", {{26701, 2}, {26702, 1}}},
                                        {"attr", {{"atk_p", 74}, {"hp_max", 371}}}};
        }
        const nlohmann::json module = {{"BenchRows", rows}};
        FileUtils::getInstance().writeStringToFile(module.dump(), "config/bench_rows.json");
    }
    ~Setup() { fs::remove_all(writable); }
};

// The static is built on the first call only. Each benchmark calls this before its loop, so
// writing the module is never timed.
Setup& setup() {
    static Setup s;
    return s;
}

// The install follows the reset so that it applies to the emptied loader.
void freshLoader() {
    LazyLoader::getInstance().reset();
    ConfigLoader::install();
}

// The same module turned into Values through a JSON document first, for comparison.
Value fromJson(const nlohmann::json& j) {
    // Recurses through objects and arrays; null and other kinds without a case end as a default
    // Value.
    switch (j.type()) {
        case nlohmann::json::value_t::object: {
            const Value t = Value::table();
            for (const auto& [k, v] : j.items()) {
                char* end = nullptr;
                const long long n = std::strtoll(k.c_str(), &end, 10);
                // A key becomes an integer only if it prints back unchanged: "10007" turns into
                // 10007, while "007" stays text because 7 prints as "7". A number too large for
                // long long is clamped by strtoll, so it fails the comparison and stays text too.
                // The empty check is needed because strtoll leaves end on the terminator for an
                // empty key.
                if (!k.empty() && *end == '\0' && std::to_string(n) == k) {
                    t.set(n, fromJson(v));
                } else {
                    t.set(k, fromJson(v));
                }
            }
            return t;
        }
        case nlohmann::json::value_t::array: {
            const Value t = Value::table();
            for (const auto& v : j)
                t.append(fromJson(v));
            return t;
        }
        case nlohmann::json::value_t::string:
            return Value(j.get<std::string>());
        case nlohmann::json::value_t::boolean:
            return Value(j.get<bool>());
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return Value(j.get<int64_t>());
        case nlohmann::json::value_t::number_float:
            return Value(j.get<double>());
        default:
            return Value();
    }
}

void BM_LoadModuleSax(benchmark::State& state) {
    setup();
    for (auto _ : state) {
        ConfigLoader::loadDataModule("config/bench_rows");
        benchmark::DoNotOptimize(Config::get("BenchRows"));
    }
    state.SetItemsProcessed(state.iterations() * kSyntheticRecords);
}
BENCHMARK(BM_LoadModuleSax)->Unit(benchmark::kMillisecond);

void BM_LoadModuleViaDocument(benchmark::State& state) {
    setup();
    for (auto _ : state) {
        // Reading the file is inside the timed loop, as are the parse, the conversion and the
        // freeing of the document.
        const std::string text =
            FileUtils::getInstance().getStringFromFile("config/bench_rows.json");
        const nlohmann::json doc = nlohmann::json::parse(text);
        Config::set("BenchRows", fromJson(doc["BenchRows"]));
        benchmark::DoNotOptimize(Config::get("BenchRows"));
    }
    state.SetItemsProcessed(state.iterations() * kSyntheticRecords);
}
BENCHMARK(BM_LoadModuleViaDocument)->Unit(benchmark::kMillisecond);

// The parser alone, the floor under both.
void BM_ParseOnly(benchmark::State& state) {
    setup();
    const std::string text = FileUtils::getInstance().getStringFromFile("config/bench_rows.json");
    for (auto _ : state) {
        // accept only checks the syntax and builds no document; the text was read before timing
        // began.
        benchmark::DoNotOptimize(nlohmann::json::accept(text));
    }
    state.SetItemsProcessed(state.iterations() * kSyntheticRecords);
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

// First read of a table of a skipped module: the map lookup, the file, the conversion.
void BM_FirstReadPalette(benchmark::State& state) {
    setup();
    for (auto _ : state) {
        // Emptying the loader is kept out of the measurement, yet must happen on every pass, or
        // later passes would time a warm read.
        state.PauseTiming();
        freshLoader();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Config::get("Color4")[302]);
    }
}
BENCHMARK(BM_FirstReadPalette)->Unit(benchmark::kMicrosecond);

void BM_WarmLookupById(benchmark::State& state) {
    setup();
    freshLoader();
    // Loaded ahead of the loop, so the passes time lookups alone.
    ConfigLoader::loadDataModule("config/bench_rows");
    int64_t id = 10000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Config::get("BenchRows")[id]["quality"].toInt());
        // Wraps from 14999 back to 10000, so every id asked for has a record.
        id = id == 10000 + kSyntheticRecords - 1 ? 10000 : id + 1;
    }
}
BENCHMARK(BM_WarmLookupById);

void BM_WarmPaletteColour(benchmark::State& state) {
    setup();
    freshLoader();
    int64_t i = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(config::ConfigColor::color4(i));
        i = i == 244 ? 1 : i + 1;
    }
}
BENCHMARK(BM_WarmPaletteColour);

// The boot's preload: every module not in ignore_config.
void BM_PreloadAll(benchmark::State& state) {
    setup();
    const auto paths = ConfigLoader::preloadPaths();
    for (auto _ : state) {
        state.PauseTiming();
        freshLoader();
        state.ResumeTiming();
        for (const auto& path : paths)
            LazyLoader::getInstance().loadModule(path);
    }
    // Items here are modules, not records.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(paths.size()));
}
BENCHMARK(BM_PreloadAll)->Unit(benchmark::kMillisecond);

}  // namespace
