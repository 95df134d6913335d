#pragma once

#include "game/scene/scene_model.h"

// What the guild dungeon controller's modules share.
namespace game::gang_dung {

inline bool inGangScene() {
    return SceneModel::getInstance().isInGangDungeon();
}

}  // namespace game::gang_dung
