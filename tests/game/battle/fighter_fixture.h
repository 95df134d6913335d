#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "game/battle/battle.h"
#include "game/game_services_fixture.h"

namespace battle_testing {

// A logged-in client whose battle screen runs in the main scene, with skeleton files for an
// own role of career 2 (R10200, one sheet per action) and a monster model M30001 (stand, hurt
// and die in its own sheet, the rest in "other"), and design rows for three skills: 10101
// (one hit), 10201 (three hits, "action3") and 30001 (the monster's bite, shake ids 3 and 4),
// all playing moveTo, attack with the hook "hurt", moveBack. run() steps battle frames and
// records the animations the fighters switch to and every number floated.
class BattleScriptTest : public game_testing::GameServicesTest {
  protected:
    engine::ScenePtr makeScene() override;
    void SetUp() override;

    void run(double seconds);
    // The animations one fighter switched to, in order.
    std::vector<std::string> actsOf(int64_t id) const;
    size_t sent(uint16_t number);

    game::Battle& battle = game::Battle::getInstance();
    std::vector<std::string> acts;     // "<id> <animation>"
    std::vector<std::string> numbers;  // texts of the floated numbers
    std::vector<bool> exits;           // EXIT_FIGHT's win flags

  private:
    void designTables();
    void skeletons();
    void observe();

    std::map<int64_t, std::string> lastAnim_;
    // Held, so that a freed number's address is never taken for a new one.
    std::map<const engine::Node*, engine::NodePtr> seen_;
};

// The whole number in a floated number's text.
int64_t digits(const std::string& text);

// Fight data of the own role (fighter 1, rid 7) against monsters 2 (pos 5, 1000 HP) and 3
// (pos 4, 500 HP).
extern const char* const kFightData;

}  // namespace battle_testing
