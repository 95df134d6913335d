#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/backpack/source_fixture.h"

namespace engine {
class ImageView;
}

namespace forge_testing {

// The bags the top pages pick equipment and stones from.
inline constexpr int64_t kRoleEquip = 2;
inline constexpr int64_t kBackpack = 1;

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
    // Image files of the writable path ("common/xiayi"), so that views keep their names.
    void images(std::initializer_list<const char*> names);
    // The file name of an image view's picture, without folder and ".png"; "" without one.
    static std::string imageName(const engine::ImageView& view);
    // The event of that name fired with these arguments.
    static void fire(const char* event, std::vector<engine::Value> args);

    engine::NodePtr host;
};

}  // namespace forge_testing
