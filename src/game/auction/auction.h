#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/auction/auction_const.h"
#include "game/auction/auction_ctrl.h"
#include "game/auction/auction_events.h"
#include "game/auction/auction_model.h"
#include "game/auction/auction_vo.h"
