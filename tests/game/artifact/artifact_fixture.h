#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/activity/activity_fixture.h"
#include "services/global_event.h"

namespace artifact_testing {

// The artifacts over the loopback peer, on small Shenqi tables (the shipped ones have no rows):
// career 1 lists 1003 (not released), 1001, 1002 and 9999 (no row); career 2 lists 2001 to
// 2003. Artifacts 1001, 1002, 2001 and 2002 have 3 layers of 7 star positions; the row of layer
// l, position p gives value 10 l + p of the position's key (hp_max, atk_s, def_s, def_p, crit,
// tenacity, red_def_s) and costs l of item 30002, 100 l coins, at a rate of 1000 - 100 l.
// The own role is of career 1 with 1000 coins and 500 ingots. The artifact events are traced
// by their member names.
class ArtifactTest : public activity_testing::ActivityTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // JSON as a design table: numeric object keys become integer keys.
    static engine::Value json(const std::string& text);
    static void role(const char* key, engine::Value value);
    // The server's word on the own role's coins and ingots (10302, as it comes at login).
    void assets(int64_t coin, int64_t gold);
    // Sends a 15700 with these records (JSON list of {id, lev, star, status, mark}).
    void list(const std::string& records, int64_t useId = 0);
    // Puts `count` of item `bid` in the main bag.
    void bag(int64_t bid, int64_t count, int64_t itemId = 501);
    // The requests of that number the peer received, decoded.
    std::vector<engine::Value> sent(uint16_t number) const;
    std::vector<std::string> take();
    // Gives every artifact `layers` layers of the fixture's rows.
    static void upgradeLayers(int64_t layers);

    // Screens: a frame of the manual clock; a touch at a point or a node's centre, then a frame.
    void frame(int n = 1);
    void tapAt(engine::Vec2 point);
    void tap(const engine::Node* node);
    // Whether a visible node of the running scene shows text containing `part`.
    static bool sceneText(const std::string& part);

    std::vector<std::string> trace;
    std::vector<services::GlobalEvent::Handle> handles;
};

// The text of a label or rich label, "" for other nodes.
std::string nodeText(const engine::Node* node);
// The descendant of `root` found by a path of names ("upgrade/layer_num"), or null.
engine::Node* findPath(const engine::Node* root, const std::string& path);
// Whether the node and all its ancestors are visible.
bool shown(const engine::Node* node);

}  // namespace artifact_testing
