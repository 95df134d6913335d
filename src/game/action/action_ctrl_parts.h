#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "base/base_class.h"
#include "common/toasts.h"
#include "engine/core/value.h"
#include "game/activity/activity_ctrl.h"
#include "services/global_event.h"

// Small steps the timed-event controller's files share.
namespace game::action_parts {

inline void fire(const char* event, std::initializer_list<engine::Value> args = {}) {
    services::GlobalEvent::getInstance().Fire(event, args);
}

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

inline engine::Value at(const base::Args& a, size_t i) {
    return i < a.size() ? a[i] : engine::Value();
}

inline engine::Value firstWith(const engine::Value& list, const char* field, int64_t value) {
    for (const engine::Value& e : list.elements())
        if (e.isTable() && e[field].toInt() == value) return e;
    return engine::Value();
}

}  // namespace game::action_parts
