#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/font_metrics.h"

namespace {

// 200 characters, half ideographs, as a chat line or a tips text of the game is.
std::string mixedText() {
    const std::string ideographs = "剩余时间秒活动奖励领取成功背包已满请整理";
    const std::string latin = "Lv.99 VIP12 x10 ";
    std::string text;
    for (int i = 0; i < 10; ++i) {
        text += ideographs.substr(0, 30);  // 10 ideographs
        text += latin.substr(0, 10);       // 10 latin characters
    }
    return text;
}

// Everything from scratch: face load, glyph advances, the string entry.
void BM_TextWidthCold(benchmark::State& state) {
    auto& fm = engine::FontMetrics::getInstance();
    const std::string text = mixedText();
    for (auto _ : state) {
        fm.clearCaches();
        benchmark::DoNotOptimize(fm.textWidth("", 22, text));
    }
}
BENCHMARK(BM_TextWidthCold);

// Glyphs known, the string new: what a label pays for a text it has not shown before.
void BM_TextWidthNewString(benchmark::State& state) {
    auto& fm = engine::FontMetrics::getInstance();
    fm.clearCaches();
    const std::string base = mixedText();
    benchmark::DoNotOptimize(fm.textWidth("", 22, base));
    long i = 0;
    for (auto _ : state) {
        const std::string text = base + std::to_string(i++ % 100000);
        benchmark::DoNotOptimize(fm.textWidth("", 22, text));
    }
}
BENCHMARK(BM_TextWidthNewString);

// The same label measured again, as layout does every frame.
void BM_TextWidthWarm(benchmark::State& state) {
    auto& fm = engine::FontMetrics::getInstance();
    fm.clearCaches();
    const std::string text = mixedText();
    benchmark::DoNotOptimize(fm.textWidth("", 22, text));
    for (auto _ : state)
        benchmark::DoNotOptimize(fm.textWidth("", 22, text));
}
BENCHMARK(BM_TextWidthWarm);

void BM_LayoutWrappedWarm(benchmark::State& state) {
    auto& fm = engine::FontMetrics::getInstance();
    fm.clearCaches();
    const std::string text = mixedText();
    for (auto _ : state)
        benchmark::DoNotOptimize(fm.layoutText("", 22, text, 300, 4));
}
BENCHMARK(BM_LayoutWrappedWarm);

}  // namespace
