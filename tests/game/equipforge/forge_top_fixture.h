#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/backpack/source_fixture.h"

namespace forge_testing {

// The game booted with the own role, a top area on the main scene for the forge tops, design
// rows the tests give as JSON, and bags filled by the server's 10502 messages.
class ForgeTopTest : public backpack_testing::SourceTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A design table replaced by the JSON text (object keys in decimal become integer keys).
    static void table(const char* name, const std::string& json);
    static engine::Value json(const std::string& text);
    // An item row of the design data from a JSON object.
    static void itemRow(int64_t bid, const std::string& fieldsJson);
    // The server sends a bag with these items (a JSON list of wire items).
    void fillBag(int64_t bag, const std::string& itemsJson);
    static common::GoodsVoPtr held(int64_t bag, int64_t id);
    // The own role's fields.
    void roleFields(const std::string& fieldsJson);
    // The event of that name fired with these arguments.
    static void fire(const char* event, std::vector<engine::Value> args);

    engine::NodePtr host;
};

}  // namespace forge_testing
