#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/battle/fighter_fixture.h"
#include "game/dungeon/dungeon_ctrl.h"

namespace game {
class FbSideFrame;
}  // namespace game

namespace dungeon_testing {

// The map view the patrol and the walking aids ask through the scene links: its monsters,
// elements and NPCs, whether a hero stands in it and walks, and the walks it was asked for.
struct TestScene {
    std::vector<engine::Value> monsters;  // {id, bid, x, y}
    std::vector<engine::Value> elements;
    std::vector<engine::Value> npcs;
    engine::Value role;  // {x, y}
    bool hero = true;
    bool running = false;
    std::vector<engine::Value> walks;  // the find targets handed over
    int cancels = 0;

    void install();
    // The bids of the walks' targets, in order.
    std::vector<int64_t> walkedBids() const;
};

// A logged-in client (role 7, level 30) with the battle of the battle tests, dungeon rows:
//   30001 plain (level 20, stamina 5), 30002 team (type_team 2), 10001 newcomer (type 1),
//   20001 Gao village (GLZ, team), 40001 eagle gorge (YCJ), 80003 and 80004, 65000, 60001 (four
//   doors)
// maps 5001 (a dungeon map) and 1001 (a field map), and the shipped relive prices (CostGold: 10,
// 20, 30). The dungeon's screens open for real; the links of features not built are recorded as
// "<link> <args>".
class DungeonTest : public battle_testing::BattleScriptTest {
  protected:
    void SetUp() override;

    game::DungeonCtrl& ctrl = game::DungeonCtrl::self();

    // Enters map `bid` through 10200.
    void enterMap(int64_t bid);
    // The patrol just started: its request is answered with one monster, which is beaten in a
    // won fight; its checks find no other and it reports that none is left.
    void patrolRunsOutOfMonsters();
    // Puts the Dungeon row `bid` the client ships into the test's Dungeon table (the fields the
    // lobbies read), over the fixture's own.
    static void useShippedDungeonRow(int64_t bid);
    // The own role (7) and role 8 in one team (13200).
    void teamLedBy(int64_t leader);
    // Calls of one link, with their arguments as text.
    std::vector<std::string> callsOf(const std::string& link) const;
    // Records every payload of an event, as text.
    void trace(const char* event);
    std::vector<std::string> traced(const char* event) const;
    static std::string text(const engine::Value& v);
    static void tap(const engine::Node* node);
    // Sets an attribute of the own role record (firing its events).
    static void setRole(const char* key, engine::Value value);
    // The visible node of that name in the running scene, or null. The dungeon's screens are
    // "DungWinUI" (victory), "failure_panel", "success_panel" (floor cleared), "fb_pick"
    // (difficulty picker) and "fb_team_ui" (the team dungeons' side bar).
    static engine::NodePtr onScreen(const std::string& name);
    // What the named node on screen shows (its screen tree); "" when it is not on screen.
    static std::string screenText(const std::string& name);
    // The text of the named label on screen, "<none>" without one.
    static std::string labelOn(const std::string& name);

    // On the screen width in force, with the dungeon's side frame up: nothing lies under the leave
    // button, a finger works the frame's tabs and fold arrow, and the button asks and leaves
    // (13001); back on the field map after.
    void expectTheSideFrameAndTheLeaveButtonWorkByAFinger(
        const std::shared_ptr<game::FbSideFrame>& frame);

    TestScene scene;
    std::vector<std::string> calls;
    // Fills the link with a recorder of its calls that gives `result`.
    void recordLink(const std::string& link, engine::Value result = {});

  private:
    std::map<std::string, std::vector<std::string>> traces_;
};

}  // namespace dungeon_testing
