#pragma once

// Item rows, source rows and the screen look-ups of the item tips tests.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/game_services_fixture.h"

namespace tips_testing {

// One row of the item table, by the fields the tips read.
struct ItemRow {
    int64_t bid = 0;
    std::string name{};
    int64_t type = 1;
    int64_t lev = 1;
    int64_t quality = 1;
    std::vector<int64_t> use_type{};
    std::vector<int64_t> source{};
    std::string client_effect{};
    engine::Value value{};  // prices
    engine::Value attr{};
    std::string desc{};
    std::string vice_desc{};
    engine::Value cli_ext{};
    engine::Value source_table{};  // replaces `source` when set
};

class TipsTest : public game_testing::GameServicesTest {
  protected:
    engine::ScenePtr makeScene() override;
    // Replaces the item table by these rows.
    static void installItems(const std::vector<ItemRow>& rows);
    // Replaces SourceData: id -> {name, source, args}.
    static void installSources(const engine::Value& rows);
    // A list of these values.
    static engine::Value values(const std::vector<engine::Value>& items);
    // Gives a bag record one extension attribute (code, value), as the server sends them.
    static void addAttrExt(engine::Value& item, int64_t code, int64_t value);
    // An owned main-bag record, as the server would send it.
    static engine::Value bagItem(int64_t id, int64_t bid, int64_t quantity, int64_t bind = 0);
    // The server adds these records to the main bag (10500); gives the store's records.
    std::vector<engine::Value> addToBag(const std::vector<engine::Value>& items);

    // The node at a path of names under the node ("a/b/c"), nullptr when there is none.
    static engine::Node* find(const engine::Node& root, const std::string& path);
    // The first node of that name anywhere below the node.
    static engine::Node* findDeep(const engine::Node& root, const std::string& name);
    // The first node below the root whose own text is this (or, not exact, holds it).
    static engine::Node* withText(const engine::Node& root, const std::string& text,
                                  bool exact = true);
    // Where a node's anchor lies on the screen.
    static engine::Vec2 screenPoint(const engine::Node& node);
    // The centre of a node's box on the screen.
    static engine::Vec2 screenCentre(const engine::Node& node);
    static std::string textOf(const engine::Node* node);
    // The "msg" layer of the main scene.
    static engine::NodePtr msgLayer();
};

}  // namespace tips_testing
