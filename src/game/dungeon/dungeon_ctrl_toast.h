#pragma once

#include "common/toasts.h"
#include "engine/core/value.h"
#include "game/message_fields.h"

// What the dungeon controller's modules share.
namespace game::dungeon_ctrl {

// Shows the answer's "msg" when it is a text.
inline void toastMsg(const MessageFields& f) {
    if (const engine::Value* v = f.find("msg"); v && v->isText()) common::message(v->toText());
}

}  // namespace game::dungeon_ctrl
