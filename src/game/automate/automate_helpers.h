#pragma once

#include <initializer_list>

#include "common/toasts.h"
#include "engine/core/value.h"
#include "services/global_event.h"

// Small steps the automation files share.
namespace game::automate_helpers {

inline void toast(const engine::Value& text) {
    if (text.isText() && !text.textRef().empty()) common::message(text.toText());
}

inline void fire(const char* event, std::initializer_list<engine::Value> args = {}) {
    services::GlobalEvent::getInstance().Fire(event, args);
}

}  // namespace game::automate_helpers
