#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/role/role_attribute_watch.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
