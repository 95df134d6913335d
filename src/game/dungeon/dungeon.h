#pragma once

// The face of this folder: the headers the other game folders may include. The rest is
// the folder's own (README.md; tools/check_layers.py holds the others to this list).

#include "game/dungeon/auto_fight.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_data.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/goldencicada/golden_cicada_data.h"
#include "game/dungeon/goldencicada/golden_cicade_ctrl.h"
#include "game/dungeon/ui/fb_auto_node.h"
#include "game/dungeon/ui/fb_ui_node.h"
#include "game/dungeon/ui/team_lobby.h"
