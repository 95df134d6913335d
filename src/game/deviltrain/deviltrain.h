#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/deviltrain/devil_train_const.h"
#include "game/deviltrain/devil_train_ctrl.h"
#include "game/deviltrain/devil_train_data.h"
#include "game/deviltrain/view/message/deviltrain_msg_preview.h"
#include "game/deviltrain/view/message/deviltrain_preview_cell.h"
