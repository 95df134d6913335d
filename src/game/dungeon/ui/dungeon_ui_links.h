#pragma once

namespace game {

// Fills the links through which other features reach the dungeon's screens
// ("AccountStarPanel.*", "FbBossUI.*", "FBYingUI.*"). Run by the dungeon's boot entry.
void fillDungeonUiLinks();

}  // namespace game
