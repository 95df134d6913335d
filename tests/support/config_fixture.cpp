/*
 * Sets up the lazy loader anew around each test and lets a test override design data, either as a
 * module file or as a table in memory.
 */
#include "support/config_fixture.h"

#include <gtest/gtest.h>

#include <utility>

#include "base/lazy_loader.h"
#include "config/config_loader.h"

namespace testing_support {

void ConfigTest::SetUp() {
    EngineTest::SetUp();
    base::LazyLoader::getInstance().reset();
    config::ConfigLoader::install();
}

void ConfigTest::TearDown() {
    // Mirrors the setup: the loader is reset while the engine fixture still stands.
    base::LazyLoader::getInstance().reset();
    EngineTest::TearDown();
}

void ConfigTest::patch(const std::string& module, const std::string& text) {
    ASSERT_TRUE(files().writeStringToFile(text, module + ".json"));
}

void ConfigTest::replaceTable(const char* table, engine::Value value) {
    // The result is dropped; the call is made only for its loading.
    base::Config::get(table);
    base::Config::set(table, std::move(value));
}

void ConfigTest::sellForIngots(int64_t bid, int64_t ingots) {
    engine::Value row = engine::Value::table();
    row.set("id", 1);
    row.set("item_bid", bid);
    row.set("pay_type", 1);  // ingots
    row.set("price", ingots);
    engine::Value mall = engine::Value::table();
    // Row 1 is the whole table, so replacing MallGoods drops every other offer.
    mall.set("1", row);
    replaceTable("MallGoods", mall);
}

}  // namespace testing_support
