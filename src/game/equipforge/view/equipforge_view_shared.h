#pragma once

#include "engine/core/value.h"

// What the forge panel and view share.
namespace game::forge_view {

// True only for a boolean true, not for other truthy values.
inline bool exactlyTrue(const engine::Value& v) {
    return v.isBool() && v.toBool();
}

}  // namespace game::forge_view
