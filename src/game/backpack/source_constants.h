#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/value.h"

namespace game {

// The kind texts of the ways to obtain items (SourceData `source`) and the walking aids that
// the router, the item use and other features call.
namespace SourceConstants {

// Walks the own role to an NPC (placement from MapNpc); openPanelName is handed on to the scene.
void findToTargetNpc(const engine::Value& npcId, const engine::Value& openPanelName = {});
// Walks the own role to (x, y) on a map.
void findToTargetXy(const engine::Value& sceneId, const engine::Value& x, const engine::Value& y);
// Whether the windows closed before the way runs may come back from the back stack (true), or
// every open view should close (false).
bool isViewOpenEnabled(const engine::Value& sourceId);

}  // namespace SourceConstants

}  // namespace game
