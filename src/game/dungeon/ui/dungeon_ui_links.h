#pragma once

namespace game {

// Fills the links through which the dungeon controller reaches its screens ("FailurePanel.*",
// "SuccessPanel.*", "FBPickUI.*", "FbTeamUI.*", "FbBossUI.*"). Run by the dungeon's boot entry.
void fillDungeonUiLinks();

}  // namespace game
