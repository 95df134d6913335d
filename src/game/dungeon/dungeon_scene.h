#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/value.h"

// What the dungeon's walking aids and the patrol ask of the scene. The map view (its monsters,
// NPCs, elements and the role's walk) lands with the scene feature, which fills the links
// "SceneModel.<operation>" these go through; until then the scene has nothing in it.
namespace game::dungeon_scene {

// Scene records {bid, x, y, id} of the current map, in the scene's order.
std::vector<engine::Value> monList();
std::vector<engine::Value> npcList();
std::vector<engine::Value> elementList();
// The own role's scene record {x, y}; nil without a scene.
engine::Value mainRoleVo();
// A monster of that base id on the map; nil when absent.
engine::Value monsterByBid(int64_t bid);
// The record (vo: bid, x, y) of the scene's NPC of that base id; nil when absent.
engine::Value npcByBid(int64_t bid);
// Whether a scene with a hero exists, and whether the hero walks now.
bool hasScene();
bool hasHero();
bool heroIsRunning();
// Stores the target as SceneModel::findVoTarget and starts the walk.
void gotoTarget(const engine::Value& target);
void cancelWalk();

}  // namespace game::dungeon_scene
