#pragma once

#include <iosfwd>

#include "engine/core/geometry.h"

// Readable failure messages for the geometry types; found by GoogleTest through the types'
// namespace.
namespace engine {

void PrintTo(const Vec2& v, std::ostream* os);
void PrintTo(const Size& s, std::ostream* os);
void PrintTo(const Rect& r, std::ostream* os);

}  // namespace engine
