#pragma once

#include <string>

#include "engine/core/value.h"
#include "engine/platform/file_utils.h"
#include "support/engine_fixture.h"

namespace testing_support {

// The shipped design tables behind a fresh lazy loader with every data module installed. A
// patched module file in the engine fixture's writable path wins over the shipped one.
class ConfigTest : public EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    // A patched copy of a data module ("config/config_item") in the writable path.
    void patch(const std::string& module, const std::string& text);
    // Loads the table's module first, so that a later read of a sibling table keeps the override.
    static void replaceTable(const char* table, engine::Value value);
    // The mall sells `bid` alone, for `ingots` each.
    static void sellForIngots(int64_t bid, int64_t ingots);
};

}  // namespace testing_support
