#pragma once

#include "game/stage/stage_feature.h"

namespace game {

// The spirit artifact: the staged feature of messages 21600 to 21609 over the Spirit tables.
const StageFeature& animaFeature();

}  // namespace game
