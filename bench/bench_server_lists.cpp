// The server lists that cost the most at their largest: one frame of each, 65,535 entries or
// what one frame holds, decoded and handed to the handlers bound to its number, and the frames
// after it, in which its delayed calls run.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "engine/core/log.h"
#include "game/activity/activity_fixture.h"
#include "game/server_list_frames.h"
#include "services/game_net.h"
#include "support/server_messages.h"

namespace {

struct Client : activity_testing::ActivityTest {
    void TestBody() override {}
    void prepare() {
        SetUp();
        login();
    }
    void finish() { TearDown(); }
};

// The frame of `number` whose list `path` is at its largest; empty when the class or the list
// is unknown.
std::vector<uint8_t> largestFrame(uint32_t number, const std::string& path, int& entries) {
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(number, base::Direction::Server);
    if (!cls) return {};
    for (const server_list_frames::ListPath& p : server_list_frames::listPaths(*cls)) {
        if (p.name != path) continue;
        entries = server_list_frames::largest(*cls, p);
        return server_list_frames::body(*cls, p, entries);
    }
    return {};
}

void BM_LargestList(benchmark::State& state, uint32_t number, const char* path) {
    engine::Log::setMinLevel(engine::LogLevel::Error);
    Client client;
    client.prepare();
    int entries = 0;
    const std::vector<uint8_t> body = largestFrame(number, path, entries);
    if (body.empty()) {
        state.SkipWithError("no such list");
        client.finish();
        return;
    }
    auto& net = services::GameNet::getInstance();
    for (auto _ : state) {
        const std::optional<engine::Value> message =
            base::MessageCodec::decode(number, body.data(), body.size());
        if (!message) {
            state.SkipWithError("the frame did not decode");
            break;
        }
        net.deliver(number, *message);
        for (int i = 0; i < 3; ++i)
            bench_support::frame();
    }
    state.counters["entries"] = entries;
    state.counters["bytes"] = static_cast<double>(body.size());
    client.finish();
}

}  // namespace

// The costliest in the generated list test, and the lists that built the most per entry before
// every list was cut at the gate: the trophy result's partners, the team's members and the
// anniversary wheel's reward cells.
BENCHMARK_CAPTURE(BM_LargestList, fighters_20015, 20015, "fighter_list")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargestList, list_16630, 16630, "list")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargestList, huoli_limits_13790, 13790, "huoli_limit_list")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargestList, orders_16635, 16635, "order_list")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargestList, bag_to_eqm_10514, 10514, "bag_to_eqm")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargestList, trophy_partners_11310, 11310, "my_hero_hurts")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargestList, team_members_13200, 13200, "team_member_list")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargestList, wheel_rewards_16661, 16661, "times_reward.list")
    ->Unit(benchmark::kMillisecond);
