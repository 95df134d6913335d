#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/value.h"

namespace config {

// Readers of the battle presentation tables: the tuning record BattleTestConf with the
// playback's defaults for absent keys, formation places on the battle grid, play chains and
// rows, automatic-skill weights, element damage and buffs.
class BattleTables {
  public:
    // The global BattleTestConf (loaded on first use); nil when it cannot be loaded.
    static engine::Value testConf();
    // conf[key] when it is a number, else the playback's default for that key (0 for a key
    // without one).
    static double testConfNumber(const engine::Value& conf, std::string_view key);
    static double testConfNumber(std::string_view key) { return testConfNumber(testConf(), key); }

    // Grid place of formation position 1..10, on the left (own) or the right side; nothing
    // for a position outside 1..10.
    static std::optional<engine::Vec2> formationGrid(int64_t position, bool ownSide,
                                                     const engine::Value& conf);
    static std::optional<engine::Vec2> formationGrid(int64_t position, bool ownSide) {
        return formationGrid(position, ownSide, testConf());
    }
    // Screen point of a grid place: (x × width / max_grid, y × height / max_grid + 190).
    static engine::Vec2 gridToScreen(engine::Vec2 grid, engine::Size screen,
                                     const engine::Value& conf);

    // Battle turns one use of a skill of this group counts for in an automatic plan (1 for a
    // group AutoSkill does not list).
    static int64_t autoSkillTurns(int64_t group);

    // A copy of PlayOrder[actListBid], so the playback may take steps off it; nil when none.
    static engine::Value playOrderChain(int64_t actListBid);
    // PlayOrderData[rowId] ({verb, arguments}); nil when none.
    static engine::Value playOrderRow(int64_t rowId);
    // A row's arguments; a row without them gets the list {0}.
    static engine::Value playRowArguments(const engine::Value& row);

    // Damage percentage of `attack` against `defender` (elements 1..5) in group `flag`.
    static std::optional<int64_t> elementDamage(int64_t flag, int64_t attack, int64_t defender);

    static engine::Value buff(int64_t buffId);
};

}  // namespace config
