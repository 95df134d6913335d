/*
 * Times the ways a field or entry of an engine::Value is found: records laid out by a shared
 * Shape, and tables with sparse integer or text keys. The loops add up what they read and hand the
 * sum to DoNotOptimize, so the lookups cannot be dropped as unused. The first benchmark builds its
 * records inside the timed loop; the others build their data once and time reads alone. The item
 * rates have different units: records in the first, passes over ten names in the second, single
 * lookups in the rest.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/shape.h"
#include "engine/core/value.h"

using engine::Shape;
using engine::Value;

namespace {

constexpr int kRecords = 1000;
// The order is the slot order. "srv_id" must stay last, in slot 9, because the build loop fills
// slots 0 to 8 with numbers and slot 9 with text.
constexpr const char* kFields[] = {"id",  "bid",      "hero_bid", "bind",      "intensify_lev",
                                   "pos", "quantity", "ctime",    "expire_ts", "srv_id"};
constexpr const char* kItemFields[] = {"id",
                                       "bid",
                                       "hero_bid",
                                       "bind",
                                       "intensify_lev",
                                       "pos",
                                       "quantity",
                                       "ctime",
                                       "expire_ts",
                                       "durable",
                                       "object",
                                       "attrs_ext",
                                       "attrs_ext_list",
                                       "attrs_ext_one_list",
                                       "jewel_list",
                                       "str_ext_list"};

// Decoder-style: one shape per layout, slots filled by position, then read back by name.
void BM_RecordsBuildAndReadByName(benchmark::State& state) {
    // One shape serves all 1,000 records and is made before the loop, so the time holds no cost of
    // laying out names.
    const auto shape =
        Shape::make(std::vector<std::string>(std::begin(kFields), std::end(kFields)));
    for (auto _ : state) {
        const Value list = Value::table();
        list.reserve(kRecords, 0);
        for (int r = 0; r < kRecords; ++r) {
            const Value rec = Value::record(shape);
            // Slot i of record r holds r + i: record 3 has 3 in "id" and 11 in "expire_ts". The 9
            // is written out, so a change to kFields needs a change here.
            for (size_t i = 0; i < 9; ++i)
                rec.setSlot(i, r + static_cast<int>(i));
            rec.setSlot(9, "s1");
            list.append(rec);
        }
        int64_t sum = 0;
        // Appended entries are numbered from 1, so the loop runs from 1 to kRecords inclusive.
        for (int r = 1; r <= kRecords; ++r) {
            const Value& rec = list[r];
            for (const char* f : kFields)
                sum += rec[f].toInt();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_RecordsBuildAndReadByName);

void BM_RecordsReadByStdString(benchmark::State& state) {
    const auto shape =
        Shape::make(std::vector<std::string>(std::begin(kFields), std::end(kFields)));
    // The strings are made once up front; the loop then measures lookups by std::string without
    // the cost of building the keys.
    const std::vector<std::string> names(std::begin(kFields), std::end(kFields));
    const Value rec = Value::record(shape);
    for (size_t i = 0; i < names.size(); ++i)
        rec.setSlot(i, static_cast<int>(i));
    for (auto _ : state) {
        int64_t sum = 0;
        for (const std::string& n : names)
            sum += rec[n].toInt();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordsReadByStdString);

// The bag item's 16 names: past the scan limit, found through the shape's hash index.
void BM_ReadByNameBigShape(benchmark::State& state) {
    const std::vector<std::string> names(std::begin(kItemFields), std::end(kItemFields));
    const Value rec = Value::record(Shape::make(names));
    // Each slot holds its own index, so one pass over the 16 names adds up to 0 + 1 + ... + 15 =
    // 120.
    for (size_t i = 0; i < names.size(); ++i)
        rec.setSlot(i, static_cast<int>(i));
    for (auto _ : state) {
        int64_t sum = 0;
        for (const std::string& n : names)
            sum += rec[n].toInt();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}
BENCHMARK(BM_ReadByNameBigShape);

// A design table by sparse ids (the keyed part's hash index).
void BM_IntMapLookup(benchmark::State& state) {
    constexpr int kEntries = 10000;
    const Value map = Value::table();
    std::vector<int64_t> ids;
    for (int i = 0; i < kEntries; ++i) {
        // Ids start at 10000 in steps of 7, up to 79993, so they never form a dense run from 1.
        ids.push_back(10000 + i * 7);
        map.set(ids.back(), i);
    }
    for (auto _ : state) {
        int64_t sum = 0;
        // Ids are looked up in the order they were inserted and all of them exist; misses are not
        // measured.
        for (const int64_t id : ids)
            sum += map[id].toInt();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_IntMapLookup);

void BM_TextMapLookup(benchmark::State& state) {
    constexpr int kEntries = 10000;
    const Value map = Value::table();
    std::vector<std::string> keys;
    for (int i = 0; i < kEntries; ++i) {
        // Keys run from "key_0" to "key_129987" and are kept in a vector, so the timed loop
        // formats no text.
        keys.push_back("key_" + std::to_string(i * 13));
        map.set(keys.back(), i);
    }
    for (auto _ : state) {
        int64_t sum = 0;
        for (const std::string& k : keys)
            sum += map[k].toInt();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_TextMapLookup);

}  // namespace
