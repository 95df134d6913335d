/*
 * Builds item table rows for tests. A Row gathers the columns a test cares about through chained
 * setters, positional() places them by column number, and install() makes the given rows the
 * entire ItemData table.
 */
#pragma once

// Item rows for the item record and cell tests: positional rows of the item table.

#include <cstdint>
#include <string>
#include <utility>

#include "base/lazy_loader.h"
#include "config/item_table.h"
#include "engine/core/value.h"

namespace item_rows {

// The setters return the same object, so a row can be written as one expression inside the list
// given to install.
struct Row {
    explicit Row(int64_t id) : bid(id) {}
    Row& withName(std::string v) {
        name = std::move(v);
        return *this;
    }
    Row& withType(int64_t v) {
        type = v;
        return *this;
    }
    Row& withQuality(int64_t v) {
        quality = v;
        return *this;
    }
    Row& withRes(std::string v) {
        item_res = std::move(v);
        return *this;
    }
    Row& withCliExt(engine::Value v) {
        cli_ext = std::move(v);
        return *this;
    }
    Row& withAttr(engine::Value v) {
        attr = std::move(v);
        return *this;
    }
    Row& withGrade(engine::Value v) {
        grade = std::move(v);
        return *this;
    }

    int64_t bid = 0;
    std::string name;
    int64_t type = 0;
    int64_t quality = 1;
    std::string item_res;
    engine::Value cli_ext;
    engine::Value attr;
    engine::Value grade;
    int64_t durable = 0;
};

inline engine::Value positional(const Row& r) {
    engine::Value row = engine::Value::table();
    // Every column is filled with 0 first, so the row has its full length and the calls below
    // replace entries without leaving gaps.
    for (int i = 1; i <= config::ItemTable::kRowColumns; ++i)
        row.append(engine::Value(0));
    row.set(1, r.bid);
    row.set(2, r.name);
    row.set(3, r.type);
    row.set(6, r.quality);
    row.set(9, r.durable);
    row.set(17, r.item_res);
    // An attribute table that was not given becomes an empty table instead of nil; the missing
    // grade below becomes an empty string.
    row.set(18, r.attr.isNil() ? engine::Value::table() : r.attr);
    row.set(26, r.grade.isNil() ? engine::Value("") : r.grade);
    row.set(31, r.cli_ext.isNil() ? engine::Value::table() : r.cli_ext);
    return row;
}

// Replaces ItemData by these rows alone.
inline void install(std::initializer_list<Row> rows) {
    base::Config::get("ItemData");
    engine::Value data = engine::Value::table();
    // Rows are keyed by bid, so if two share one, the later row replaces the earlier.
    for (const Row& r : rows)
        data.set(r.bid, positional(r));
    base::Config::set("ItemData", data);
}

}  // namespace item_rows
