#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/backpack/bag_store_fixture.h"

namespace common {
class CommonTreeItemII;
}
namespace game {
class EquipFuseCompose;
}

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
    engine::NodePtr window;
};

// Category 1 ("装备材料") gets two more recipes beside the shipped ones: 35100 takes a second
// material, and 35042 also gets a decompose record. Category 3 gets an artifact recipe. The
// backpack holds 35041 x 9 (two stacks), 36009 x 3 and 44599 x 9; the artifact bag 44599 x 4.
class FusePageTest : public EquipViewsTest {
  protected:
    void SetUp() override;
    std::shared_ptr<game::EquipFuseCompose> page(int mode = 1);
    static common::CommonTreeItemII* row(game::EquipFuseCompose& p, int64_t category, int64_t bid);
    // The row's number, "" when none shows.
    static std::string number(game::EquipFuseCompose& p, int64_t category, int64_t bid);
    static bool red(game::EquipFuseCompose& p, int64_t category);
    // The count label of cell i of the row.
    static std::string count(game::EquipFuseCompose& p, int i);
    static engine::Color4B countColor(game::EquipFuseCompose& p, int i);
    static std::string productQuantity(game::EquipFuseCompose& p);
};

}  // namespace equip_testing
