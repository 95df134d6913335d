#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/beast/beast_const.h"
#include "game/beast/beast_ctrl.h"
#include "game/beast/beast_events.h"
#include "game/beast/beast_model.h"
