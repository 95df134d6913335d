#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/back_pack_tool.h"
#include "game/backpack/source_calculate.h"
#include "game/backpack/source_constants.h"
#include "game/backpack/tips/goods_tips_rules.h"
