#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/value.h"
#include "game/message_fields.h"

namespace game {

// The server's answer convention: `code` 1 is success; `msg` is shown to the player unchanged.
bool answerSucceeded(const engine::Value& msg);
void showAnswerMsg(const engine::Value& msg);
// A feedback sound of the common group.
void playCommonEffect(const char* name);
// The fields of a server message that pass their checks (MessageFields), as a record; the
// others are absent. Nil for a message that is no record.
engine::Value checkedFields(uint32_t number, const engine::Value& msg,
                            std::initializer_list<MessageFields::Range> ranges = {});

}  // namespace game
