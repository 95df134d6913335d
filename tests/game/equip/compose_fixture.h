#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/backpack/bag_store_fixture.h"

namespace equip_testing {

// The bag fixture with a host node on the main scene for the equipment pages, and helpers
// to reach their nodes and touch them.
class EquipViewsTest : public bag_testing::BagTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Fills a bag from a scripted 10502: {id, bid, quantity} entries, positions in order.
    void fillBag(int64_t bag, std::initializer_list<std::tuple<int64_t, int64_t, int64_t>> items);
    // A design record set into a table under an integer key.
    static void setRow(const char* table, int64_t key, const engine::Value& row);
    static engine::Value parse(const std::string& json);
    // A press and release in the middle of the node.
    static void tapNode(const engine::Node* node);
    static void tapNode(const engine::NodePtr& node) { tapNode(node.get()); }
    // The node at a slash-separated path of names under root, or null.
    static engine::Node* find(const engine::Node* root, const std::string& path);
    static std::string text(const engine::Node* node);

    engine::NodePtr host;
};

}  // namespace equip_testing
