#pragma once

#include "common/toasts.h"
#include "engine/core/value.h"

// Small steps the automation files share.
namespace game::automate_helpers {

inline void toast(const engine::Value& text) {
    if (text.isText() && !text.textRef().empty()) common::message(text.toText());
}

}  // namespace game::automate_helpers
