#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/activity/activity_const.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_events.h"
#include "game/activity/activity_item.h"
