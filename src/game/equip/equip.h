#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_constants.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/equip/equip_events.h"
#include "game/equip/equip_pages.h"
#include "game/equip/shortfall_quote.h"
