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
    base::LazyLoader::getInstance().reset();
    EngineTest::TearDown();
}

void ConfigTest::patch(const std::string& module, const std::string& text) {
    ASSERT_TRUE(files().writeStringToFile(text, module + ".json"));
}

void ConfigTest::replaceTable(const char* table, engine::Value value) {
    base::Config::get(table);
    base::Config::set(table, std::move(value));
}

}  // namespace testing_support
