#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/backpack/bag_store_fixture.h"
#include "game/beast/beast_ctrl.h"
#include "game/beast/beast_model.h"

namespace beast_testing {

// The booted game with a role, the shipped stage rows, the beast's events traced by short
// name, and the outside links the beast calls recorded as "<link> <args>".
class BeastTest : public bag_testing::BagTest {
  protected:
    void SetUp() override;

    static game::BeastModel& model() { return game::BeastModel::getInstance(); }
    static game::BeastCtrl& beast() { return game::BeastCtrl::getInstance(); }

    static engine::Value json(const std::string& text);
    static void table(const char* name, const std::string& text) { replaceTable(name, json(text)); }

    // A 15801 over the peer: the given JSON fields over an empty record.
    void info(const std::string& fields);
    // A worn piece for the record's items: {"id": 5, "bid": 2160, "attrs_ext": [...]} as JSON.
    static std::string worn(int64_t id, int64_t bid, int64_t lev = 0, int64_t exp = 0);
    // A bag piece in the main bag.
    void bagPiece(int64_t id, int64_t bid, int64_t lev = 0, int64_t quantity = 1);
    // Beast equipment rows: one Item row per type (bid = 2000 + type, quality 2).
    static void equipRows();

    // The beast events fired so far ("INFO_CHANGE", "SELECTE_EAT_EQUIP 5" ...).
    // A node under `root` by name, depth first; null when none.
    static engine::NodePtr findByName(const engine::NodePtr& root, const std::string& name);
    static std::string labelText(const engine::NodePtr& root, const std::string& name);
    // A tap at the centre of the node.
    static void tapNode(const engine::NodePtr& node);
    // Steps the manual clock by `seconds` in frames of 0.05 s.
    void wait(double seconds);
    // A page parent of the beast window's container size on the scene.
    engine::NodePtr pageParent();

    std::vector<std::string> beastTrace;
    std::vector<std::string> linkCalls;
};

}  // namespace beast_testing
