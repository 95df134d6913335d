#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/actionfuben/action_fuben_const.h"
#include "game/actionfuben/action_fuben_ctrl.h"
#include "game/actionfuben/action_fuben_data.h"
