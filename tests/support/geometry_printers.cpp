/*
 * Writes each geometry type in brackets, a rectangle as its origin followed by its size, so a
 * failed comparison shows plain numbers.
 */
#include "support/geometry_printers.h"

#include <ostream>

namespace engine {

void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}

void PrintTo(const Size& s, std::ostream* os) {
    *os << "(" << s.width << ", " << s.height << ")";
}

void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.origin.x << ", " << r.origin.y << ", " << r.size.width << ", " << r.size.height
        << ")";
}

}  // namespace engine
