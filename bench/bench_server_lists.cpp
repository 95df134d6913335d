// The server lists that cost the most at their largest: one frame of each, 65,535 entries or
// what one frame holds, decoded and handed to the handlers bound to its number, and the frames
// after it, in which its delayed calls run.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "engine/core/log.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/activity/activity_fixture.h"
#include "game/auction/auction_fixture.h"
#include "game/auction/components/auction_main_ui.h"
#include "game/server_list.h"
#include "game/server_list_caps.h"
#include "game/server_list_frames.h"
#include "services/game_net.h"
#include "support/server_messages.h"
#include "test_peer/server_script.h"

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

// ---- a shared tab's whole group

// A group lists at most every holiday the client knows.
const int kGroupHolidays = static_cast<int>(
    game::takeListCap(16601, "holiday_list", game::ActionCtrl::allActionBids().size()));
constexpr int64_t kGroupFirstBid = 9001;

// A list of 16603 at what the gate keeps of it, each entry of `entry(i)`.
std::string fullList(const char* path, const std::function<std::string(int)>& entry) {
    return bench_support::jsonList(static_cast<int>(game::serverListCapOf(16603, path)), entry);
}

// A holiday's record with every list full, the same for each holiday but its bid: encoded once,
// its bid written into each copy, decoded once per holiday.
std::vector<engine::Value> fullGroup() {
    using bench_support::n;
    const std::string items = fullList("aim_list.item_list", [](int i) {
        return R"({"bid": )" + n(100 + i) + R"(, "num": )" + n(i) + "}";
    });
    const std::string args = fullList("aim_list.int_args", [](int i) {
        return R"({"key": )" + n(i % 256) + R"(, "val": )" + n(i) + "}";
    });
    const std::string goals = fullList("aim_list", [&](int i) {
        return R"({"aim": )" + n(i) +
               R"(, "aim_str": "9折,10|8折,50", "status": 1, "item_list": )" + items +
               R"(, "int_args": )" + args + "}";
    });
    const std::string effects = fullList("item_effect_list", [](int i) {
        return R"({"bid": )" + n(100 + i) + R"(, "effect_1": 1, "effect_2": 1})";
    });
    std::string why;
    const auto script = test_peer::ServerScript::parse(
        R"([{"send": 16603, "fields": {"bid": 16909060, "remain_sec": 3600, "aim_list": )" + goals +
            R"(, "item_effect_list": )" + effects + "}}]",
        why);
    std::vector<engine::Value> out;
    if (!script || script->steps.empty() || script->steps[0].body.size() < 4) return out;
    std::vector<uint8_t> body = script->steps[0].body;
    const bool bigEndian = body[0] == 1;  // 16909060 is 0x01020304
    for (int h = 0; h < kGroupHolidays; ++h) {
        const auto bid = static_cast<uint32_t>(kGroupFirstBid + h);
        for (int k = 0; k < 4; ++k)
            body[k] = static_cast<uint8_t>(bid >> (bigEndian ? 8 * (3 - k) : 8 * k));
        if (auto record = base::MessageCodec::decode(16603, body.data(), body.size()))
            out.push_back(*record);
    }
    return out;
}

engine::Value groupList(int64_t type) {
    engine::Value list = engine::Value::table();
    for (int h = 0; h < kGroupHolidays; ++h) {
        engine::Value summary = engine::Value::table();
        summary.set("bid", engine::Value(kGroupFirstBid + h));
        summary.set("panel_type", engine::Value(type));
        list.append(summary);
    }
    engine::Value message = engine::Value::table();
    message.set("holiday_list", list);
    return message;
}

// The event window chosen on a shared tab whose group is whole, every holiday answered.
void chooseTab(int64_t type, const std::vector<engine::Value>& records) {
    auto& net = services::GameNet::getInstance();
    game::ActionCtrl::getInstance().openMainPanel(game::ActionIDConstants::YunYing, type);
    net.deliver(16601, groupList(type));
    for (const engine::Value& r : records)
        net.deliver(16603, r);
    for (int i = 0; i < 3; ++i)
        bench_support::frame();
}

// The multi-reward page and the group buy at their largest: a whole group of holidays of the
// kind, each a full record. `pushed`: one record the server pushes again, with the frame after
// it; else the tab chosen again, its answers and the frames after them.
void BM_GatheringPage(benchmark::State& state, int64_t type, bool pushed) {
    engine::Log::setMinLevel(engine::LogLevel::Error);
    Client client;
    client.prepare();
    const std::vector<engine::Value> records = fullGroup();
    if (records.size() != static_cast<size_t>(kGroupHolidays)) {
        state.SkipWithError("the group's records did not encode");
        client.finish();
        return;
    }
    chooseTab(type, records);
    auto& net = services::GameNet::getInstance();
    for (auto _ : state) {
        if (pushed) {
            net.deliver(16603, records[kGroupHolidays / 2]);
            bench_support::frame();
        } else {
            chooseTab(type, records);
        }
    }
    state.counters["holidays"] = kGroupHolidays;
    client.finish();
}

// The auction page open while the full listing arrives again and again: the largest one frame
// holds (40,324 listings), sent `state.range(0)` times. Counters: the heap in use after the
// first frame and what the later ones added (mallinfo2's uordblks: bytes handed out, not what
// the allocator keeps for reuse), the resident size added, and the page's rows.
struct AuctionClient : auction_testing::AuctionTest {
    void TestBody() override {}
    void prepare() {
        SetUp();
        login();
    }
    void finish() { TearDown(); }
    using AuctionTest::listing;
    using AuctionTest::openPage;
    using AuctionTest::play;
};

void BM_AuctionPageFullListingAgain(benchmark::State& state) {
    engine::Log::setMinLevel(engine::LogLevel::Error);
    AuctionClient client;
    client.prepare();
    constexpr int kListings = 40324;
    std::string items;
    items.reserve(static_cast<size_t>(kListings) * 200);
    for (int i = 1; i <= kListings; ++i)
        items += (i > 1 ? "," : "") + AuctionClient::listing(i, 1, 30955, 10, 20);
    const std::string script =
        R"([{"send": 18020, "fields": {"code": 1, "msg": "", "buy_list": [], "notice_list": [],)"
        R"( "item_list": [)" +
        items + "]}}]";
    const bench_support::ServerMessages list(script);
    // 1: through the loopback peer, as the server sends it; 0: handed to the handlers.
    const bool wire = state.range(1) != 0;
    if (!list.ok()) {
        state.SkipWithError(list.why().c_str());
        client.finish();
        return;
    }
    const auto page = client.openPage();
    // Held: the heap's blocks in use and the value pool's carved region less its free blocks
    // (some 48 bytes each), as the list test counts them; resident: the process's pages.
    const auto inUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        const engine::ValuePoolStats pool = engine::valuePoolStats();
        return static_cast<double>(heap.uordblks + heap.hblkhd + pool.carved) -
               48.0 * static_cast<double>(pool.free);
    };
    const auto resident = [] {
        long pages = 0, residentPages = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld %ld", &pages, &residentPages) != 2) residentPages = 0;
            std::fclose(f);
        }
        return static_cast<double>(residentPages) * 4096;
    };
    const double openInUse = inUse(), openResident = resident();
    double firstInUse = 0, firstResident = 0;
    for (auto _ : state) {
        for (int64_t k = 0; k < state.range(0); ++k) {
            if (wire) {
                client.play(script);
            } else if (!list.deliver()) {
                state.SkipWithError("the listing did not decode");
                break;
            }
            // 2.5 s of frames: the delayed rows of a page land.
            for (int f = 0; f < 150; ++f)
                bench_support::frame();
            if (k == 0) {
                firstInUse = inUse();
                firstResident = resident();
            }
        }
    }
    state.counters["first_in_use_MiB"] = (firstInUse - openInUse) / (1 << 20);
    state.counters["first_resident_MiB"] = (firstResident - openResident) / (1 << 20);
    state.counters["later_in_use_MiB"] = (inUse() - firstInUse) / (1 << 20);
    state.counters["later_resident_MiB"] = (resident() - firstResident) / (1 << 20);
    // What the allocator kept for reuse, handed back: the growth left is what is held.
    malloc_trim(0);
    state.counters["later_resident_trimmed_MiB"] = (resident() - firstResident) / (1 << 20);
    state.counters["rows"] = static_cast<double>(page->rows().size());
    state.counters["listings"] =
        static_cast<double>(game::AuctionCtrl::getInstance().getModel().getAuctionSource().size());
    client.finish();
}

}  // namespace

BENCHMARK(BM_AuctionPageFullListingAgain)
    ->Args({50, 0})
    ->Args({50, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_GatheringPage, multi_reward_tab, game::ActionConstants::MultiRewardType, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GatheringPage, multi_reward_push, game::ActionConstants::MultiRewardType, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GatheringPage, group_buy_tab, game::ActionGroupBuyType, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GatheringPage, group_buy_push, game::ActionGroupBuyType, true)
    ->Unit(benchmark::kMillisecond);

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
