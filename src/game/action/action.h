#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_data.h"
#include "game/action/action_events.h"
#include "game/action/action_festival_const.h"
#include "game/action/action_festival_events.h"
#include "game/action/action_item_const.h"
#include "game/action/action_luckbox_events.h"
#include "game/action/action_merchant_events.h"
#include "game/action/action_sky_treasure_events.h"
#include "game/action/action_treasure_events.h"
#include "game/action/action_treasure_vo.h"
#include "game/action/action_wheel_events.h"
#include "game/action/holiday_vo.h"
