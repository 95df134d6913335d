/*
 * Prepares the game state shared by the forge page tests and gives them short ways to feed it.
 * JSON text is turned into engine values that become design tables, item rows or role fields,
 * while bags go in as a played server message. SetUp creates the host node, so a derived fixture
 * must call it before it makes its page, and must drop the page before calling TearDown.
 */
#include "game/equipforge/forge_top_fixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "base/lazy_loader.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/global_event.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace forge_testing {

using engine::Value;

namespace {

// The limit of 18 characters keeps std::stoll within 64 bits, whose largest value has 19 digits.
// Text with a leading zero such as "007" or a lone "-" stays a text key.
bool isDecimalKey(const std::string& k) {
    if (k.empty() || k.size() > 18) return false;
    size_t i = k[0] == '-' ? 1 : 0;
    if (i == k.size() || (k[i] == '0' && k.size() > i + 1)) return false;
    for (; i < k.size(); ++i)
        if (k[i] < '0' || k[i] > '9') return false;
    return true;
}

Value fromJson(const nlohmann::json& j) {
    if (j.is_null()) return Value();
    if (j.is_boolean()) return Value(j.get<bool>());
    // Integers must be tested before is_number(), which is true for them too; otherwise 5 would
    // arrive as a double.
    if (j.is_number_integer()) return Value(j.get<int64_t>());
    if (j.is_number()) return Value(j.get<double>());
    if (j.is_string()) return Value(j.get<std::string>());
    Value t = Value::table();
    if (j.is_array()) {
        for (const auto& e : j)
            t.append(fromJson(e));
        return t;
    }
    for (const auto& [k, v] : j.items()) {
        // JSON object keys are text, so "100" is converted here to be found under the number 100.
        if (isDecimalKey(k)) {
            t.set(engine::Key(std::stoll(k)), fromJson(v));
        } else {
            t.set(k, fromJson(v));
        }
    }
    return t;
}

}  // namespace

void ForgeTopTest::SetUp() {
    SourceTest::SetUp();
    role(60);
    auto area = engine::Layout::create();
    area->setContentSize(700, 260);
    area->setPosition(100, 300);
    testing_support::windowPageHost(scene)->addChild(area);
    host = area;
}

void ForgeTopTest::TearDown() {
    checkScreensLeftOpen();
    // The host is detached only while it is still a live node.
    if (engine::isLive(host)) host->removeFromParent();
    host.reset();
    SourceTest::TearDown();
}

Value ForgeTopTest::json(const std::string& text) {
    return fromJson(nlohmann::json::parse(text));
}

void ForgeTopTest::table(const char* name, const std::string& text) {
    replaceTable(name, json(text));
}

void ForgeTopTest::itemRow(int64_t bid, const std::string& fieldsJson) {
    // The bid argument overrides one in the JSON, while name and quality are filled in only when
    // absent: row 6001 without a name is called "物品6001". Other rows of ItemData stay as they are.
    Value row = json(fieldsJson);
    row.set("bid", Value(bid));
    if (row["name"].isNil()) row.set("name", Value("物品" + std::to_string(bid)));
    if (row["quality"].isNil()) row.set("quality", Value(1));
    base::Config::get("ItemData").set(bid, row);
}

void ForgeTopTest::fillBag(int64_t bag, const std::string& itemsJson) {
    // The item list is pasted in unquoted, so it must itself be valid JSON.
    play(R"([{"send": 10502, "fields": {"bag_code": )" + std::to_string(bag) + R"(, "items": )" +
         itemsJson + "}}]");
}

common::GoodsVoPtr ForgeTopTest::held(int64_t bag, int64_t id) {
    return game::BackPackCtrl::getInstance().getData().getBagItemById(bag, id);
}

void ForgeTopTest::roleFields(const std::string& fieldsJson) {
    game::RoleVo* role = game::RoleCtrl::getInstance().getRoleVo();
    // A failed ASSERT leaves only this helper; the calling test runs on and is marked as failed.
    ASSERT_NE(role, nullptr);
    json(fieldsJson).forEach([&](const engine::Key& k, const Value& v) {
        role->setRoleAttribute(std::string(k.asText()), v);
    });
}

void ForgeTopTest::images(std::initializer_list<const char*> names) {
    for (const char* name : names)
        testing_support::writePng(writableDir() / "resource" / (std::string(name) + ".png"));
}

std::string ForgeTopTest::imageName(const engine::ImageView& view) {
    const std::string& path = view.getRenderFile();
    const size_t slash = path.rfind('/');
    // "common/xiayi.png" gives "xiayi". A name without a dot is kept whole, because substr then
    // gets npos as its length.
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    return file.substr(0, file.rfind('.'));
}

void ForgeTopTest::fire(const char* event, std::vector<Value> args) {
    services::GlobalEvent::getInstance().Fire(event, args);
}

}  // namespace forge_testing
