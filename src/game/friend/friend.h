#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/friend/friend_ctrl.h"
#include "game/friend/friend_events.h"
