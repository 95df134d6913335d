#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/chongzhi_events.h"
#include "game/chongzhi/chongzhi_model.h"
#include "game/chongzhi/recharge_switches.h"
