#include "game/equip/compose_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/widget.h"
#include "services/view_manager.h"

namespace equip_testing {

using engine::Value;

namespace {

Value fromJson(const nlohmann::json& j) {
    if (j.is_object()) {
        Value t = Value::table();
        for (const auto& [k, v] : j.items()) {
            char* end = nullptr;
            const long long n = std::strtoll(k.c_str(), &end, 10);
            if (!k.empty() && *end == '\0')
                t.set(static_cast<int64_t>(n), fromJson(v));
            else
                t.set(k, fromJson(v));
        }
        return t;
    }
    if (j.is_array()) {
        Value t = Value::table();
        for (const auto& v : j)
            t.append(fromJson(v));
        return t;
    }
    if (j.is_boolean()) return Value(j.get<bool>());
    if (j.is_number_integer()) return Value(j.get<int64_t>());
    if (j.is_number()) return Value(j.get<double>());
    if (j.is_string()) return Value(j.get<std::string>());
    return Value();
}

}  // namespace

void EquipViewsTest::SetUp() {
    BagTest::SetUp();
    host = engine::Widget::create();
    host->setContentSize({960, 640});
    services::ViewManager::getInstance().getMainScene()->addChild(host);
}

void EquipViewsTest::TearDown() {
    if (host) host->removeFromParent();
    host.reset();
    BagTest::TearDown();
}

void EquipViewsTest::fillBag(int64_t bag,
                             std::initializer_list<std::tuple<int64_t, int64_t, int64_t>> items) {
    nlohmann::json list = nlohmann::json::array();
    int pos = 0;
    for (const auto& [id, bid, quantity] : items)
        list.push_back({{"id", id}, {"bid", bid}, {"pos", pos++}, {"quantity", quantity}});
    const nlohmann::json script = nlohmann::json::array(
        {{{"send", 10502}, {"fields", {{"bag_code", bag}, {"items", list}}}}});
    play(script.dump());
}

void EquipViewsTest::setRow(const char* table, int64_t key, const Value& row) {
    base::Config::get(table).set(key, row);
}

Value EquipViewsTest::parse(const std::string& json) {
    return fromJson(nlohmann::json::parse(json));
}

void EquipViewsTest::tapNode(const engine::Node* node) {
    ASSERT_TRUE(node);
    const engine::Size size = node->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

engine::Node* EquipViewsTest::find(const engine::Node* root, const std::string& path) {
    const engine::Node* node = root;
    size_t start = 0;
    while (node != nullptr && start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string name = path.substr(start, end - start);
        const auto child = node->getChildByName(name);
        node = child.get();
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return const_cast<engine::Node*>(node);
}

std::string EquipViewsTest::text(const engine::Node* node) {
    const auto* label = dynamic_cast<const base::SizedLabel*>(node);
    return label ? label->getString() : std::string("<no label>");
}

}  // namespace equip_testing
