// The login burst of a mid-game role: the messages of the first scene start (the role, 500 items
// in the bags (the main bag full at 255, the rest in the warehouse), the worn equipment, the
// partners, the fate stones, 92 activity states, the open states of 157 timed events, the daily
// window's counts) and an answer to every request the features send on the way, decoded and handed
// to every bound handler as the connection hands them, with the frame after them that shows what
// opens by itself. Each run starts from a new boot (not timed). Counters: the five costliest
// messages (decode and handlers, microseconds a burst), the bag's own message and the rest; the
// rest should not grow with the bag.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/protocal_catalogue.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "game/activity/activity_fixture.h"
#include "game/login/denglu_mgr.h"
#include "support/server_messages.h"

using bench_support::frame;
using bench_support::jsonList;
using bench_support::n;
using bench_support::ServerMessages;

namespace {

constexpr int kActivities = 92;
constexpr int kTimedEvents = 157;
constexpr int kPartners = 20;
constexpr int kStones = 200;
constexpr int kItemKinds = 50;
// The main bag's cells (10510's `volume` is one byte): items past them lie in the warehouse.
constexpr int kBagCells = 255;

std::string item(int i, int64_t pos) {
    return R"({"id": )" + n(100000 + i) + R"(, "bid": )" + n(20000 + i % kItemKinds) +
           R"(, "bind": )" + n(i % 2) + R"(, "intensify_lev": )" + n(i % 10) + R"(, "pos": )" +
           n(pos) + R"(, "quantity": )" + n(1 + i % 20) + R"(, "ctime": )" + n(1700000000 + i) +
           R"(, "durable": 100})";
}

// The messages the server sends of its own at a first scene start.
std::string burstScript(int bagItems) {
    const std::string states = jsonList(kActivities, [](int i) {
        return R"({"id": )" + n(i) + R"(, "status": )" + n(i % 3 ? 1 : 0) +
               R"(, "int_args": [{"val": 1700003600}, {"val": )" + n(i) + "}]}";
    });
    return R"([
      {"send": 10102, "fields": {"code": 1, "timestamp": 1700000000, "world_lev": 55}},
      {"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 60,
                                 "vip_lev": 5, "gid": 5, "gname": "天下", "career": 1,
                                 "volume": 255}},
      {"send": 10302, "fields": {"lev": 60, "gold": 50000, "coin": 200000, "guild_contrib": 900}},
      {"send": 11200, "fields": {"volume": 30, "volume_open": 30, "partner_bag": )" +
           jsonList(kPartners,
                    [](int i) {
                        return R"({"id": )" + n(i) + R"(, "bid": )" + n(30000 + i) +
                               R"(, "type": 1, "color": )" + n(1 + i % 5) + R"(, "lev": )" +
                               n(40 + i) + R"(, "power": )" + n(10000 + i * 100) +
                               R"(, "partner_attr": [{"atk_s": 500, "hp_max": 9000}],
                                  "skill": [{"skill_bid": 101}, {"skill_bid": 102}]})";
                    }) +
           R"(}},
      {"send": 10502, "fields": {"bag_code": 1, "items": )" +
           jsonList(std::min(bagItems, kBagCells), [](int i) { return item(i, i - 1); }) +
           R"(}},
      {"send": 10502, "fields": {"bag_code": 4, "items": )" +
           jsonList(std::max(bagItems - kBagCells, 0),
                    [](int i) { return item(kBagCells + i, i - 1); }) +
           R"(}},
      {"send": 10502, "fields": {"bag_code": 2, "items": )" +
           jsonList(8, [](int i) { return item(90000 + i, i); }) + R"(}},
      {"send": 10502, "fields": {"bag_code": 12, "items": )" +
           jsonList(kStones, [](int i) { return item(80000 + i, i - 1); }) + R"(}},
      {"send": 10200, "fields": {"code": 1, "bid": 1001, "line_id": 1, "x": 12, "y": 34,
                                 "map_id": 1001}},
      {"send": 10922, "fields": {"act_list": )" +
           states + R"(}},
      {"send": 10924, "fields": {"act_list": )" +
           states + R"(}},
      {"send": 16605, "fields": {"status": )" +
           jsonList(kTimedEvents,
                    [](int i) {
                        return R"({"bid": )" + n(5000 + i) + R"(, "code": )" + n(i % 4 ? 1 : 0) +
                               R"(, "end_time": 1700086400, "day": )" + n(1 + i % 7) + "}";
                    }) +
           R"(}},
      {"send": 13786, "fields": {"week": 2, "richang_list": )" +
           jsonList(
               53,
               [](int i) { return R"({"id": )" + n(100 + i) + R"(, "num": )" + n(i % 5) + "}"; }) +
           R"(, "status_list": []}},
      {"send": 13781, "fields": {"total_val": 45, "huoli_list": [], "lingqu_list": []}}
    ])";
}

struct Boot : activity_testing::ActivityTest {
    void TestBody() override {}
    void start() {
        SetUp();
        game::DengluMgr::getInstance().loginRole(7, "s1_3");
        drain();
    }
    void finish() { TearDown(); }
    // The request numbers the client sent so far, the peer's list emptied.
    std::set<uint32_t> takeRequests() {
        for (int i = 0; i < 3; ++i)
            frame();
        drain();
        std::set<uint32_t> numbers;
        for (const auto& frame : peer.received())
            numbers.insert(frame.number);
        peer.clearReceived();
        return numbers;
    }
};

// Every request the features send in the burst, answered with a message of that number whose
// fields are left out (written as zero), as a server with nothing to tell answers.
ServerMessages answersTo(const std::set<uint32_t>& asked, const ServerMessages& burst) {
    std::set<uint32_t> sent;
    for (size_t i = 0; i < burst.size(); ++i)
        sent.insert(burst.number(i));
    std::string script = "[";
    const auto& catalogue = base::ProtocalCatalogue::getInstance();
    for (const uint32_t number : asked) {
        if (sent.contains(number) || !catalogue.find(number, base::Direction::Server)) continue;
        script += (script.size() > 1 ? "," : "") + std::string(R"({"send": )") + n(number) + "}";
    }
    return ServerMessages(script + "]");
}

void BM_LoginBurst(benchmark::State& state) {
    engine::Log::setMinLevel(engine::LogLevel::Error);
    const int bagItems = static_cast<int>(state.range(0));
    std::unique_ptr<Boot> boot = std::make_unique<Boot>();
    boot->start();
    const ServerMessages burst(burstScript(bagItems));
    if (!burst.ok()) {
        state.SkipWithError(burst.why().c_str());
        return;
    }
    // A first burst, not timed, learns what the features ask on the way.
    burst.deliver();
    const ServerMessages answers = answersTo(boot->takeRequests(), burst);
    boot->finish();

    using Clock = std::chrono::steady_clock;
    std::map<uint32_t, Clock::duration> spent;
    const auto each = [&spent](const ServerMessages& m) {
        for (size_t i = 0; i < m.size(); ++i) {
            const auto t0 = Clock::now();
            m.deliver(i);
            spent[m.number(i)] += Clock::now() - t0;
        }
    };
    bool failed = false;
    for (auto _ : state) {
        state.PauseTiming();
        boot = std::make_unique<Boot>();
        boot->start();
        state.ResumeTiming();
        each(burst);
        each(answers);
        frame();
        state.PauseTiming();
        failed = failed || testing::Test::HasFailure();
        boot->finish();
        boot.reset();
        state.ResumeTiming();
    }
    if (failed) state.SkipWithError("the boot failed");
    const double runs = static_cast<double>(state.iterations());
    const auto us = [runs](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / runs;
    };
    std::vector<std::pair<Clock::duration, uint32_t>> costly;
    Clock::duration all{};
    for (const auto& [number, d] : spent) {
        costly.emplace_back(d, number);
        all += d;
    }
    std::sort(costly.rbegin(), costly.rend());
    for (size_t i = 0; i < costly.size() && i < 5; ++i)
        state.counters["top" + n(static_cast<int64_t>(i + 1)) + "_" + n(costly[i].second)] =
            us(costly[i].first);
    state.counters["messages"] = static_cast<double>(burst.size() + answers.size());
    state.counters["all_us"] = us(all);
    // Everything but the bags' own messages (10502): this should not grow with the bag.
    state.counters["rest_us"] = us(all - spent[10502]);
}
BENCHMARK(BM_LoginBurst)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
