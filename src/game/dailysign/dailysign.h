#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/daily_sign_data.h"
#include "game/dailysign/daily_sign_events.h"
#include "game/dailysign/res_download_ngr.h"
