#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/actionfenmo/action_fenmo_const.h"
#include "game/actionfenmo/action_fenmo_ctrl.h"
#include "game/actionfenmo/action_fenmo_data.h"
#include "game/actionfenmo/action_fenmo_floor_ui.h"
#include "game/actionfenmo/action_fenmo_panel.h"
