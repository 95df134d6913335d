#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/endless/endless_const.h"
#include "game/endless/endless_ctrl.h"
#include "game/endless/endless_model.h"
#include "game/endless/view/endless_acc_rank_unit.h"
#include "game/endless/view/endless_view_common.h"
