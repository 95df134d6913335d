#pragma once

#include "game/stage/stage_feature.h"

namespace game {

// The immortal seat: the staged feature of messages 20800 to 20809 over the Chair tables.
const StageFeature& chairFeature();

}  // namespace game
