// The activity hub with a live server's 92 activity states: the state list (10922) through
// every activity's rule and the icon bar's layout, and a level change that replays the states
// held back for a higher level. The frame after each is timed too.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_fixture.h"
#include "game/activity/activity_view.h"
#include "support/server_messages.h"

using bench_support::frame;
using bench_support::jsonList;
using bench_support::n;
using bench_support::ServerMessages;

namespace {

constexpr int kActivities = 92;
constexpr int64_t kHigh = 60;
constexpr int64_t kLow = 5;

// The states of activities 1..92, all of one status, each phase ending in an hour.
ServerMessages stateList(int64_t status) {
    return ServerMessages(R"([{"send": 10922, "fields": {"act_list": )" +
                          jsonList(kActivities,
                                   [status](int i) {
                                       return R"({"id": )" + n(i) + R"(, "status": )" + n(status) +
                                              R"(, "int_args": [{"val": 1700003600}, {"val": )" +
                                              n(i) + "}]}";
                                   }) +
                          "}}]");
}

ServerMessages level(int64_t lev) {
    return ServerMessages(R"([{"send": 10302, "fields": {"lev": )" + n(lev) +
                          R"(, "gold": 500, "coin": 20}}])");
}

struct Hub : activity_testing::ActivityTest {
    void TestBody() override {}
    void prepare(int64_t lev) {
        SetUp();
        login(lev);
        frame();
    }
    void finish() { TearDown(); }
    // The frames after a step, and the requests the peer took dropped.
    void settle() {
        for (int i = 0; i < 3; ++i)
            frame();
        peer.poll();
        peer.clearReceived();
    }
    size_t icons() { return bar().items().size(); }
    size_t held() { return ctrl().unopenList().size(); }
};

// The list arrives for a role of level 60: every rule runs, the icons are laid out on the bar.
void BM_HubStateList92(benchmark::State& state) {
    engine::Log::setMinLevel(engine::LogLevel::Error);
    Hub hub;
    hub.prepare(kHigh);
    const ServerMessages open = stateList(1);
    const ServerMessages closed = stateList(0);
    size_t icons = 0;
    for (auto _ : state) {
        open.deliver();
        frame();
        state.PauseTiming();
        icons = hub.icons();
        closed.deliver();
        hub.settle();
        state.ResumeTiming();
    }
    state.counters["icons"] = static_cast<double>(icons);
    if (testing::Test::HasFailure() || icons == 0) state.SkipWithError("the bar shows no icon");
    hub.finish();
}
BENCHMARK(BM_HubStateList92)->Unit(benchmark::kMillisecond);

// The role of level 5 has the states held back; it reaches level 60 and the held list replays.
void BM_HubLevelReplay92(benchmark::State& state) {
    engine::Log::setMinLevel(engine::LogLevel::Error);
    Hub hub;
    hub.prepare(kLow);
    const ServerMessages open = stateList(1);
    const ServerMessages closed = stateList(0);
    const ServerMessages up = level(kHigh);
    const ServerMessages down = level(kLow);
    size_t held = 0;
    size_t icons = 0;
    for (auto _ : state) {
        state.PauseTiming();
        down.deliver();
        closed.deliver();
        open.deliver();
        hub.settle();
        held = hub.held();
        state.ResumeTiming();
        up.deliver();
        frame();
        state.PauseTiming();
        icons = hub.icons();
        state.ResumeTiming();
    }
    state.counters["held"] = static_cast<double>(held);
    state.counters["icons"] = static_cast<double>(icons);
    if (testing::Test::HasFailure() || held == 0) state.SkipWithError("nothing was held back");
    hub.finish();
}
BENCHMARK(BM_HubLevelReplay92)->Unit(benchmark::kMillisecond);

}  // namespace
