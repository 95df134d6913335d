#pragma once

#include "engine/core/value.h"

namespace game {

// The server's answer convention: `code` 1 is success; `msg` is shown to the player unchanged.
bool answerSucceeded(const engine::Value& msg);
void showAnswerMsg(const engine::Value& msg);
// A feedback sound of the common group.
void playCommonEffect(const char* name);

}  // namespace game
