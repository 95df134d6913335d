#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/stage/stage_ctrl.h"
#include "game/stage/stage_feature.h"
#include "game/stage/stage_model.h"
#include "game/stage/view/stage_eat_view.h"
#include "game/stage/view/stage_fashion_view.h"
#include "game/stage/view/stage_info_view.h"
#include "game/stage/view/stage_star_view.h"
#include "game/stage/view/stage_state_view.h"
#include "game/stage/view/stage_sub_show.h"
#include "game/stage/view/stage_sub_tabui.h"
#include "game/stage/view/stage_view.h"
