#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/alchemy/alchemy_const.h"
#include "game/alchemy/alchemy_crtl.h"
#include "game/alchemy/alchemy_data.h"
#include "game/alchemy/alchemy_vo.h"
