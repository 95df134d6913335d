// The bag on screen: the 500 items of a login burst synchronised from its 10502 messages
// through the bag controller's handler (the store, its events, the grid refreshed cell by
// cell): the main bag full at its 255 cells (10510's `volume` is one byte, and the handler keeps
// no more), the other 245 in the warehouse beside it; against the floor of the same records
// filled into plain C++ structs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/lazy_loader.h"
#include "config/config_loader.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/platform/file_utils.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/ui/back_pack_bag_view.h"
#include "services/view_manager.h"
#include "support/item_art.h"

#include "support/callgrind_toggle.h"

namespace fs = std::filesystem;
using engine::Value;

namespace {

constexpr int kItems = 500;                      // a login burst's items, in two bags
constexpr int kBagCells = 255;                   // the main bag, full: its one-byte volume
constexpr int kStoreItems = kItems - kBagCells;  // the warehouse beside it
constexpr int kBids = 50;
constexpr int64_t kMainBag = 1;
constexpr int64_t kWarehouse = 4;

// A decoded 10502 message: bag `code` with `count` items of 50 kinds from item `first` on.
Value bagMessage(int64_t code, int first, int count) {
    Value items = Value::table(count);
    for (int i = first; i < first + count; ++i) {
        Value e = Value::table();
        e.set("id", 100000 + i);
        e.set("bid", 20000 + i % kBids);
        e.set("hero_bid", 0);
        e.set("bind", i % 2);
        e.set("intensify_lev", i % 10);
        e.set("pos", i - first);
        e.set("quantity", 1 + i % 20);
        e.set("ctime", 1700000000 + i);
        e.set("expire_ts", 0);
        e.set("durable", 100);
        items.append(e);
    }
    Value msg = Value::table();
    msg.set("bag_code", code);
    msg.set("items", items);
    return msg;
}

struct Setup {
    fs::path writable;
    Value message = bagMessage(kMainBag, 0, kBagCells);
    Value warehouse = bagMessage(kWarehouse, kBagCells, kStoreItems);
    std::shared_ptr<game::BackPackBagView> grid;

    Setup() {
        const char* root = std::getenv("KESTRAVA_SOURCE_DIR");
        const fs::path src =
            root ? fs::path(root) : fs::absolute(fs::path(__FILE__)).parent_path() / "..";
        writable = fs::temp_directory_path() / ("kestrava_bench_bag_" + std::to_string(::getpid()));
        fs::create_directories(writable);
        engine::FileUtils::getInstance().setSearchPaths(
            {(src / "assets").lexically_normal().string()});
        engine::FileUtils::getInstance().setWritablePath(writable.string());
        engine::Log::setMinLevel(engine::LogLevel::Error);
        config::ConfigLoader::install();
        // The frames and icons the cells load, as a shipped client has them.
        bench_support::provideItemArt(writable, src / "tests/data/images/panel_rgb_30x20.png",
                                      kBids);

        base::Config::get("ItemData");
        Value rows = Value::table();
        for (int k = 0; k < kBids; ++k) {
            Value row = Value::table();
            row.set("bid", 20000 + k);
            row.set("name", "物品");
            row.set("type", k % 2 ? 5 : 101);
            row.set("quality", 1 + k % 6);
            row.set("item_res", std::to_string(36000 + k));
            rows.set(20000 + k, row);
        }
        base::Config::set("ItemData", rows);

        // The grid on the screen, filled by the controller as the bag window wires it.
        auto& ctrl = game::BackPackCtrl::getInstance();
        grid = game::BackPackBagView::New(services::ViewManager::getInstance().getMainScene());
        ctrl.setMainView(
            {[this](const game::BackPackData::ItemArray& list) { grid->updateBagInfo(list); }, {}});
        grid->createCells(kBagCells);
    }
    ~Setup() { fs::remove_all(writable); }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_BagSyncAndGrid500(benchmark::State& state) {
    Setup& s = setup();
    auto& ctrl = game::BackPackCtrl::getInstance();
    for (auto _ : state) {
        ctrl.handle_10502(s.message);
        ctrl.handle_10502(s.warehouse);
        benchmark::DoNotOptimize(s.grid->cur_item_num);
    }
    if (s.grid->cur_item_num != kBagCells) state.SkipWithError("the grid did not show the bag");
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_BagSyncAndGrid500);

// The bag window's first opening with the login burst's bags already known: a new grid, its
// 255 cells, an item cell made and filled for each item of the full main bag, and the frame that
// shows them. The grid's teardown, and the
// frame after it, are not timed.
void BM_BagFirstOpening500(benchmark::State& state) {
    Setup& s = setup();
    auto& ctrl = game::BackPackCtrl::getInstance();
    auto& director = engine::Director::getInstance();
    ctrl.handle_10502(s.message);
    ctrl.handle_10502(s.warehouse);
    const engine::NodePtr scene = services::ViewManager::getInstance().getMainScene();
    int64_t shown = 0;
    for (auto _ : state) {
        KESTRAVA_COUNT_TOGGLE();
        auto grid = game::BackPackBagView::New(scene);
        ctrl.setMainView(
            {[&grid](const game::BackPackData::ItemArray& list) { grid->updateBagInfo(list); },
             {}});
        grid->createCells(kBagCells);
        ctrl.updateCurBagInfo();
        director.step(1.0 / 60);
        shown = grid->cur_item_num;
        KESTRAVA_COUNT_TOGGLE();
        state.PauseTiming();
        grid->DeleteMe();
        grid.reset();
        director.step(1.0 / 60);
        state.ResumeTiming();
    }
    ctrl.setMainView(
        {[&s](const game::BackPackData::ItemArray& list) { s.grid->updateBagInfo(list); }, {}});
    if (shown != kBagCells) state.SkipWithError("the grid did not show the bag");
    state.SetItemsProcessed(state.iterations() * kBagCells);
}
BENCHMARK(BM_BagFirstOpening500)->Unit(benchmark::kMillisecond);

// The floor: the same fields of both bags into plain structs by id.
struct PlainItem {
    int64_t id, bid, hero_bid, bind, intensify_lev, pos, quantity, ctime, expire_ts, durable;
};

void BM_PlainStructBag500(benchmark::State& state) {
    const Value* lists[] = {&setup().message["items"], &setup().warehouse["items"]};
    for (auto _ : state) {
        std::unordered_map<int64_t, PlainItem> bag;
        bag.reserve(kItems);
        for (const Value* items : lists) {
            for (const Value& e : items->elements()) {
                const PlainItem p{
                    e["id"].toInt(),       e["bid"].toInt(),           e["hero_bid"].toInt(),
                    e["bind"].toInt(),     e["intensify_lev"].toInt(), e["pos"].toInt(),
                    e["quantity"].toInt(), e["ctime"].toInt(),         e["expire_ts"].toInt(),
                    e["durable"].toInt()};
                bag.emplace(p.id, p);
            }
        }
        benchmark::DoNotOptimize(bag.size());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_PlainStructBag500);

}  // namespace
