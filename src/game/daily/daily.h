#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/daily/daily_const.h"
#include "game/daily/daily_ctrl.h"
#include "game/daily/daily_data.h"
#include "game/daily/daily_events.h"
#include "game/daily/daily_vo.h"
