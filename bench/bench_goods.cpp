// The bag's hot road: 500 item records filled from one decoded 10502 message, against plain
// C++ structs filled from the same message (the floors: lists copied into vectors, and lists
// kept as decoded), and 500 item cells refreshed from the records.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/lazy_loader.h"
#include "base/message_codec.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "config/item_table.h"
#include "config/protocal/cmd_resolve_105.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/platform/file_utils.h"

namespace fs = std::filesystem;
using common::GoodsItem;
using common::GoodsVo;
using engine::Value;

namespace {

// Sizes the message, the maps and the cells alike, and is compared with the decoded list's size.
// The message carries it as a 16-bit count, so it has to stay at or below 65535.
constexpr int kItems = 500;
// Items share kinds: items 7 and 57 both get bid 20007. Setup makes one table row and one icon for
// each of these bids, so the two ranges have to match.
constexpr int kBids = 50;

// The body of a 10502 message as the server writes it (big-endian, lists as a 16-bit count).
class Body {
  public:
    // Keeps the low eight bits only. u16 relies on this when it passes its whole value for the
    // second byte.
    void u8(uint32_t v) { bytes.push_back(static_cast<uint8_t>(v)); }
    void u16(uint32_t v) {
        u8(v >> 8);
        u8(v);
    }
    // High half first: 100007 is 0x000186A7 and goes out as 00 01 86 A7.
    void u32(uint32_t v) {
        u16(v >> 16);
        u16(v & 0xffff);
    }
    // The count is in bytes, not characters: the two ideographs used below are six bytes of UTF-8,
    // so 6 is written. A text has to fit the 16-bit count.
    void text(const std::string& s) {
        u16(static_cast<uint32_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    std::vector<uint8_t> bytes;
};

// The bytes carry no field names, so the order and width of these writes are the whole contract
// with the decoder. An item takes 95 bytes: 29 of scalars and 66 of lists, which makes a body of 3
// + 500 * 95 = 47503 bytes.
std::vector<uint8_t> bagBody() {
    Body b;
    b.u8(1);  // bag_code
    b.u16(kItems);
    for (uint32_t i = 0; i < kItems; ++i) {
        b.u32(100000 + i);         // id
        b.u32(20000 + i % kBids);  // bid
        b.u32(0);                  // hero_bid
        b.u8(i % 2);               // bind
        b.u8(i % 10);              // intensify_lev
        b.u16(i + 1);              // pos
        b.u16(1 + i % 20);         // quantity
        b.u32(1700000000 + i);     // ctime
        b.u32(0);                  // expire_ts
        b.u16(100);                // durable
        b.u8(1);                   // object
        b.u16(3);                  // attrs_ext
        // The value depends on both item and code: item 7 has 1000 + 7 + 29 = 1036 under code 29,
        // the number BM_GoodsVoBag500 checks.
        for (uint32_t code : {1u, 7u, 29u}) {
            b.u16(code);
            b.u32(1000 + i + code);
        }
        b.u16(1);  // attrs_ext_list: one list of three attributes
        b.u8(1);
        b.u16(3);
        // Three entries of state, code and value. Item 7 gets codes 101, 102 and 103, each with
        // value 57.
        for (uint32_t k = 0; k < 3; ++k) {
            b.u8(1);
            b.u8(101 + k);
            b.u32(50 + i);
        }
        b.u16(0);  // attrs_ext_one_list
        b.u16(1);  // jewel_list
        b.u32(30001);
        b.u32(1);
        b.u16(1);  // str_ext_list
        b.u8(1);
        b.text("名字");
    }
    return b.bytes;
}

// Everything the benchmarks share, built in an order that matters: paths before the images, images
// and item table before any cell, message layouts before the decode.
struct Setup {
    fs::path writable;
    Value message;

    Setup() {
        // The environment variable wins. Without it the source tree is found from this file's own
        // path as compiled; if that path is relative, it is resolved against the working
        // directory, so the run has to start from the matching place.
        const char* root = std::getenv("KESTRAVA_SOURCE_DIR");
        const fs::path src =
            root ? fs::path(root) : fs::absolute(fs::path(__FILE__)).parent_path() / "..";
        // The process id keeps two runs at the same time apart; otherwise one run's destructor
        // would remove the images the other is loading.
        writable =
            fs::temp_directory_path() / ("kestrava_bench_goods_" + std::to_string(::getpid()));
        fs::create_directories(writable);
        engine::FileUtils::getInstance().setSearchPaths(
            {(src / "assets").lexically_normal().string()});
        engine::FileUtils::getInstance().setWritablePath(writable.string());
        engine::Log::setMinLevel(engine::LogLevel::Error);
        // The frames and icons the cells load, as a shipped client has them.
        const fs::path image = src / "tests/data/images/panel_rgb_30x20.png";
        // Copies the one test image under the given name. Overwriting matters when a directory
        // with the same process id was left behind, since copy_file would otherwise throw.
        const auto provide = [&](const std::string& name) {
            const fs::path to = writable / "resource/item" / (name + ".png");
            fs::create_directories(to.parent_path());
            fs::copy_file(image, to, fs::copy_options::overwrite_existing);
        };
        // The numbers 1 to 6 are the ones column 6 of the item rows takes below.
        for (int q = 1; q <= 6; ++q)
            provide("qualitycell" + std::to_string(q));
        for (int k = 0; k < kBids; ++k)
            provide(std::to_string(36000 + k));

        base::Config::get("ItemData");
        const Value rows = Value::table();
        for (int k = 0; k < kBids; ++k) {
            const Value row = Value::table();
            // Columns not set below hold the number 0 instead of being absent. Column numbers
            // start at 1, as the list's own indexes do.
            for (int c = 1; c <= config::ItemTable::kRowColumns; ++c)
                row.append(Value(0));
            row.set(1, 20000 + k);
            row.set(2, "物品");
            row.set(3, k % 2 ? 5 : 101);  // plain items and equipment
            row.set(6, 1 + k % 6);
            // Names the image provided above, as text: k = 7 gives 36007, with quality 2 in column
            // 6 and 5 in column 3.
            row.set(17, std::to_string(36000 + k));
            row.set(18, Value::table());
            row.set(31, Value::table());
            rows.set(20000 + k, row);
        }
        // The rows are keyed by bid, not by position, so bid 20007 finds its row directly.
        base::Config::set("ItemData", rows);

        // Has to come before the decode, which needs the layout of 10502.
        config::cmd_resolve_105();
        const std::vector<uint8_t> body = bagBody();
        // A failed decode leaves the message empty. The bag-filling benchmarks notice it by
        // comparing the item count with kItems and skip with an error.
        if (auto decoded = base::MessageCodec::decode(10502, body.data(), body.size())) {
            message = *decoded;
        }
    }
    // The object is a function static, so this runs at process exit, after the last benchmark has
    // used the images.
    ~Setup() { fs::remove_all(writable); }
};

// Built on the first call and shared from then on. Benchmarks call it ahead of their timed loop,
// so the cost of setting up falls in none of the measurements.
Setup& setup() {
    static Setup s;
    return s;
}

// The floor: the same fields into plain structs, lists copied into vectors.
struct PlainAttr {
    uint32_t state, code, value;
};
// plainOf fills this by position, so the order of the members has to stay the order of its
// initialiser list. Scalars are 32 bits wide here whatever their width in the message.
struct PlainItem {
    uint32_t id, bid, hero_bid, bind, intensify_lev, pos, quantity, ctime, expire_ts, durable,
        object;
    std::vector<std::pair<uint32_t, uint32_t>> attrs_ext;
    std::vector<std::pair<uint32_t, std::vector<PlainAttr>>> attrs_ext_list;
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> attrs_ext_one_list;
    std::vector<std::pair<uint32_t, uint32_t>> jewel_list;
    std::vector<std::pair<uint32_t, std::string>> str_ext_list;
};

// Narrows to 32 bits. The largest number in the bag, a ctime of 1700000499, fits.
uint32_t u(const Value& v) {
    return static_cast<uint32_t>(v.toInt());
}

// Finds each field by name, then walks the lists with indexes from 1 to size() inclusive, as Value
// lists count from 1. An empty list runs no pass and leaves its vector empty.
PlainItem plainOf(const Value& e) {
    PlainItem p{u(e["id"]),
                u(e["bid"]),
                u(e["hero_bid"]),
                u(e["bind"]),
                u(e["intensify_lev"]),
                u(e["pos"]),
                u(e["quantity"]),
                u(e["ctime"]),
                u(e["expire_ts"]),
                u(e["durable"]),
                u(e["object"]),
                {},
                {},
                {},
                {},
                {}};
    const Value& ext = e["attrs_ext"];
    for (int64_t i = 1; i <= ext.size(); ++i)
        p.attrs_ext.emplace_back(u(ext[i]["attr_code"]), u(ext[i]["attr_val"]));
    const Value& lists = e["attrs_ext_list"];
    for (int64_t i = 1; i <= lists.size(); ++i) {
        std::vector<PlainAttr> attrs;
        const Value& a = lists[i]["attr"];
        for (int64_t k = 1; k <= a.size(); ++k)
            attrs.push_back({u(a[k]["state"]), u(a[k]["code"]), u(a[k]["value"])});
        p.attrs_ext_list.emplace_back(u(lists[i]["id"]), std::move(attrs));
    }
    const Value& ones = e["attrs_ext_one_list"];
    for (int64_t i = 1; i <= ones.size(); ++i) {
        std::vector<uint32_t> vals;
        const Value& a = ones[i]["attr_one_list"];
        for (int64_t k = 1; k <= a.size(); ++k)
            vals.push_back(u(a[k]["attr_val"]));
        p.attrs_ext_one_list.emplace_back(u(ones[i]["id"]), std::move(vals));
    }
    const Value& jewels = e["jewel_list"];
    for (int64_t i = 1; i <= jewels.size(); ++i)
        p.jewel_list.emplace_back(u(jewels[i]["bid"]), u(jewels[i]["pos"]));
    const Value& texts = e["str_ext_list"];
    for (int64_t i = 1; i <= texts.size(); ++i)
        p.str_ext_list.emplace_back(u(texts[i]["id"]), texts[i]["attr_str"].toText());
    return p;
}

// The map is built and destroyed inside the timed loop, so freeing 500 records and their vectors
// is part of the result.
void BM_PlainStructBag500(benchmark::State& state) {
    const Value& items = setup().message["items"];
    if (items.size() != kItems) {
        state.SkipWithError("the bag message did not decode");
        return;
    }
    for (auto _ : state) {
        std::unordered_map<uint32_t, PlainItem> bag;
        // With the buckets made up front no rehash happens while filling, and the time goes to the
        // records.
        bag.reserve(kItems);
        for (int64_t i = 1; i <= kItems; ++i) {
            PlainItem p = plainOf(items[i]);
            const uint32_t id = p.id;
            bag.emplace(id, std::move(p));
        }
        benchmark::DoNotOptimize(bag.size());
    }
    // Counts records rather than bags, which makes the rates of the different fills directly
    // comparable.
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_PlainStructBag500);

// The tighter floor: the scalars typed, the five lists kept as the decoded values, as the
// record keeps them.
struct SharedListsItem {
    uint32_t id, bid, hero_bid, bind, intensify_lev, pos, quantity, ctime, expire_ts, durable,
        object;
    // In the order attrs_ext, attrs_ext_list, attrs_ext_one_list, jewel_list, str_ext_list.
    Value lists[5];
};

void BM_PlainStructSharedListsBag500(benchmark::State& state) {
    const Value& items = setup().message["items"];
    if (items.size() != kItems) {
        state.SkipWithError("the bag message did not decode");
        return;
    }
    for (auto _ : state) {
        // One heap object per record, since the GoodsVo records are also held by pointer.
        std::unordered_map<uint32_t, std::unique_ptr<SharedListsItem>> bag;
        bag.reserve(kItems);
        for (int64_t i = 1; i <= kItems; ++i) {
            const Value& e = items[i];
            auto p = std::make_unique<SharedListsItem>(
                SharedListsItem{u(e["id"]),
                                u(e["bid"]),
                                u(e["hero_bid"]),
                                u(e["bind"]),
                                u(e["intensify_lev"]),
                                u(e["pos"]),
                                u(e["quantity"]),
                                u(e["ctime"]),
                                u(e["expire_ts"]),
                                u(e["durable"]),
                                u(e["object"]),
                                {e["attrs_ext"], e["attrs_ext_list"], e["attrs_ext_one_list"],
                                 e["jewel_list"], e["str_ext_list"]}});
            const uint32_t id = p->id;
            bag.emplace(id, std::move(p));
        }
        benchmark::DoNotOptimize(bag.size());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_PlainStructSharedListsBag500);

// Builds one record per message entry, keyed by the id the record took from it. The number of
// records follows the list, while the reserve is only a size hint, so an empty list gives an empty
// map.
std::unordered_map<int64_t, common::GoodsVoPtr> fillBag(const Value& items) {
    std::unordered_map<int64_t, common::GoodsVoPtr> bag;
    bag.reserve(kItems);
    for (int64_t i = 1; i <= items.size(); ++i) {
        auto vo = GoodsVo::New();
        vo->initAttrData(items[i]);
        // Passing vo->id next to the moved pointer works because the id is read from the record
        // itself, and moving the pointer leaves the record where it is.
        bag.emplace(vo->id, std::move(vo));
    }
    return bag;
}

void BM_GoodsVoBag500(benchmark::State& state) {
    const Value& items = setup().message["items"];
    if (items.size() != kItems) {
        state.SkipWithError("the bag message did not decode");
        return;
    }
    {
        // One bag is checked before timing, in its own scope so that it is gone when the loop
        // starts. Entry 7 stands for the rest: id 100007, bid 20000 + 7, and 1036 under code 29.
        const auto bag = fillBag(items);
        const auto& vo = bag.at(100007);
        if (vo->bid != 20007 || vo->getAttrExtByCode(29) != 1036 ||
            vo->getStringExtByCode(1) != "名字") {
            state.SkipWithError("the records differ from the message");
            return;
        }
    }
    for (auto _ : state) {
        auto bag = fillBag(items);
        benchmark::DoNotOptimize(bag.size());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_GoodsVoBag500);

// 500 cells made once, then refilled from the records as a bag page refresh does.
void BM_GoodsItemRefresh500(benchmark::State& state) {
    const auto bag = fillBag(setup().message["items"]);
    std::vector<Value> values;
    // The order is the map's own, not that of the ids. It stays the same for the whole run,
    // because the map is not changed.
    for (const auto& [id, vo] : bag)
        values.push_back(GoodsVo::wrap(vo));
    std::vector<std::shared_ptr<GoodsItem>> cells;
    for (int i = 0; i < kItems; ++i)
        cells.push_back(GoodsItem::New());
    size_t shift = 0;
    for (auto _ : state) {
        // Each refresh shows other items in each cell, as paging through the bag does.
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i]->setData(values[(i + shift) % values.size()]);
        // Cell 0 shows values 0, 7, 14 and so on. As 7 and 500 share no divisor, a cell goes
        // through all 500 records before it sees one again.
        shift += 7;
        benchmark::DoNotOptimize(cells.back()->getGoodsBid());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_GoodsItemRefresh500);

// The same records shown again in the same cells: no image changes.
void BM_GoodsItemRefreshSame500(benchmark::State& state) {
    // Unlike the benchmark above, cell i gets value i in each pass. The cells start unfilled, so
    // the first pass of a run fills them and the later ones repeat it.
    const auto bag = fillBag(setup().message["items"]);
    std::vector<std::shared_ptr<GoodsItem>> cells;
    std::vector<Value> values;
    for (const auto& [id, vo] : bag) {
        values.push_back(GoodsVo::wrap(vo));
        cells.push_back(GoodsItem::New());
    }
    for (auto _ : state) {
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i]->setData(values[i]);
        benchmark::DoNotOptimize(cells.back()->getGoodsBid());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_GoodsItemRefreshSame500);

}  // namespace
