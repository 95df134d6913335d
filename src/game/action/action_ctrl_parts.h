#pragma once

#include <cstddef>
#include <string>

#include "base/base_class.h"
#include "base/event_bus.h"
#include "common/toasts.h"
#include "engine/core/value.h"
#include "game/activity/activity_ctrl.h"

// Small steps the timed-event controller's files share.
namespace game::action_parts {

using base::event_bus::fire;

// The answer's `msg` as a toast, when it has one.
inline void toast(const engine::Value& msg) {
    const engine::Value& text = msg["msg"];
    if (text.isText() && !text.toText().empty()) common::message2(text.toText());
}

inline bool iconExists(const std::string& name) {
    return ActivityCtrl::getInstance().getActivityItem(name) != nullptr;
}

inline void iconRedPoint(const std::string& name, bool on = true) {
    ActivityCtrl::getInstance().setItemRedPoint(name, on);
}

// A text argument as text, a number as its digits, anything else as "".
inline std::string textOf(const engine::Value& v) {
    if (v.isText()) return v.toText();
    if (v.isNumber()) return std::to_string(v.toInt());
    return {};
}
inline engine::Value at(const base::Args& a, size_t i) {
    return i < a.size() ? a[i] : engine::Value();
}

inline engine::Value firstWith(const engine::Value& list, const char* field, int64_t value) {
    for (const engine::Value& e : list.elements())
        if (e.isTable() && e[field].toInt() == value) return e;
    return engine::Value();
}

}  // namespace game::action_parts
