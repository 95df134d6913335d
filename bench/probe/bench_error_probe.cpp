// A benchmark that stops measuring on purpose: its binary must fail (ctest
// bench.an_error_fails_the_run).
#include <benchmark/benchmark.h>

namespace {

void BM_ProbeMeasures(benchmark::State& state) {
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(++n);
}
BENCHMARK(BM_ProbeMeasures);

void BM_ProbeStopsWithAnError(benchmark::State& state) {
    for (auto _ : state) {
    }
    state.SkipWithError("the probe measured nothing");
}
BENCHMARK(BM_ProbeStopsWithAnError);

}  // namespace
