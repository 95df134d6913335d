#pragma once

#include <string>

#include "engine/core/value.h"

// What the endless controller and model share.
namespace game::endless_text {

// The text of a field, "" when it is not a text.
inline std::string textOf(const engine::Value& v) {
    return v.isText() ? v.toText() : std::string();
}

}  // namespace game::endless_text
