/*
 * Times a 1,000-line table going through SaveLocalData in three ways: writes alone, reads alone,
 * and a write, flush and read back in one iteration. Each benchmark calls setup() before it
 * touches the store, because that call points the process-wide FileUtils and UserDefault at a
 * temporary directory. All three use the same key, so they overwrite one stored table. Each one
 * writes what it needs itself and can run alone under a filter. Items are counted in lines, which
 * makes the three rates comparable.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/save_local_data.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/user_default.h"

namespace fs = std::filesystem;
using common::SaveLocalData;
using engine::Value;

namespace {

constexpr int kEntries = 1000;

// A store of the benchmark's own in a temporary writable path.
struct Setup {
    fs::path writable;

    Setup() {
        // The process id in the name keeps two runs at the same time from sharing, and deleting,
        // one directory.
        writable = fs::temp_directory_path() / ("kestrava_bench_sld_" + std::to_string(::getpid()));
        fs::create_directories(writable);
        engine::FileUtils::getInstance().setWritablePath(writable.string());
        engine::UserDefault::getInstance().setDatabasePath("");
        engine::Log::setMinLevel(engine::LogLevel::Error);
    }
    ~Setup() {
        // The database is closed before its directory goes, so no file in it is still open when
        // remove_all() deletes it.
        engine::UserDefault::getInstance().close();
        fs::remove_all(writable);
    }
};

Setup& setup() {
    // Built at the first call and shared by the later ones; the directory is removed when the
    // process exits.
    static Setup s;
    return s;
}

// A private chat history: 1,000 lines, each a record with ids, a time stamp and another
// player's text full of characters that need quoting.
Value chatHistory() {
    const Value list = Value::table(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        const Value line = Value::table();
        // Ids run from 4200000000 to 4200000999, past the signed 32-bit limit of 2147483647, hence
        // the 64-bit literal.
        line.set("rid", int64_t{4200000000} + i);
        line.set("srv_id", "s" + std::to_string(i % 7));
        line.set("time", int64_t{1700000000} + i * 13);
        line.set("msg", "你好 \"朋友\" #" + std::to_string(i) + "\n<div href=x>链接</div>\\");
        line.set("is_read", i % 2 == 0);
        line.set("len", 0.5 * i);
        list.append(line);
    }
    return list;
}

void BM_WriteStoredTable(benchmark::State& state) {
    setup();
    const Value table = chatHistory();
    auto& data = SaveLocalData::getInstance();
    for (auto _ : state) {
        data.writeTableData("chat_history_bench", table);
    }
    // Runs after the loop has stopped the timer, so the flush is not part of the measured write.
    data.flushNow();
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_WriteStoredTable)->Unit(benchmark::kMicrosecond);

void BM_ReadStoredTable(benchmark::State& state) {
    setup();
    auto& data = SaveLocalData::getInstance();
    data.writeTableData("chat_history_bench", chatHistory());
    data.flushNow();
    for (auto _ : state) {
        const Value back = data.readTableForKey("chat_history_bench");
        benchmark::DoNotOptimize(back.size());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ReadStoredTable)->Unit(benchmark::kMicrosecond);

void BM_WriteAndReadBackFlushed(benchmark::State& state) {
    setup();
    const Value table = chatHistory();
    auto& data = SaveLocalData::getInstance();
    for (auto _ : state) {
        data.writeTableData("chat_history_bench", table);
        // Flushing inside the loop makes every iteration pay for it, unlike the write benchmark
        // above.
        data.flushNow();
        const Value back = data.readTableForKey("chat_history_bench");
        benchmark::DoNotOptimize(back.size());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_WriteAndReadBackFlushed)->Unit(benchmark::kMicrosecond);

}  // namespace
