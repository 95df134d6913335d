#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "common/error_handling.h"

namespace game::arena_parts {

// Runs a method of a ranked-arena screen object from a touch, an event or a timer, while the
// object is there; `close` is how an object that can close is closed by a failing method.
template <class T, class F>
void dispatch(const std::weak_ptr<T>& weak, const char* name, F&& fn,
              std::function<void()> close = {}) {
    const auto self = weak.lock();
    if (!self) return;
    common::runMethod({weak, std::move(close)}, name, [&] { fn(*self); });
}

}  // namespace game::arena_parts
