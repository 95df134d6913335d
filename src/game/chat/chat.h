#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_events.h"
#include "game/chat/chat_mgr.h"
#include "game/chat/chat_vo.h"
#include "game/chat/private_chat_vo.h"
#include "game/chat/ref/ref_ctrl.h"
