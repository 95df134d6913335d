/*
 * Small value types in double precision for points, sizes, rectangles and affine transforms, plus
 * colours. A transform maps points directly and maps a rectangle to the box around its moved
 * corners. The methods return new values and leave their object unchanged, and nothing is clamped
 * or checked on construction.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(double px, double py) : x(px), y(py) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    // Exact comparison with no tolerance, so results of rounding may differ, and a NaN coordinate
    // makes a point unequal to itself.
    constexpr bool operator==(const Vec2& o) const = default;
    double length() const { return std::hypot(x, y); }
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(double w, double h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const = default;
};

// The origin is the low corner only while the size isn't negative. With a negative width or height
// the minimum exceeds the maximum and containsPoint is false for every point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(double x, double y, double w, double h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr double getMinX() const { return origin.x; }
    constexpr double getMaxX() const { return origin.x + size.width; }
    constexpr double getMinY() const { return origin.y; }
    constexpr double getMaxY() const { return origin.y + size.height; }
    constexpr double getMidX() const { return origin.x + size.width / 2; }
    constexpr double getMidY() const { return origin.y + size.height / 2; }
    // Edges count as inside, as touch hit tests expect.
    constexpr bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& o) const {
        // Touching edges count as meeting: a 10 by 10 rectangle at (0, 0) intersects one that
        // starts at x = 10.
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect& o) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity, which is what lets identity() return an empty initializer.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    constexpr Vec2 apply(const Vec2& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // this after other: (this * other)(p) == this(other(p)).
    constexpr AffineTransform concat(const AffineTransform& o) const {
        // Order matters. A shift by (10, 0) concatenated with a scale by 2 takes (1, 1) to (2, 2)
        // and then to (12, 2).
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    AffineTransform inverse() const {
        const double det = a * d - b * c;
        // No inverse exists here and the identity doesn't signal that, so a caller that cares must
        // test the determinant itself, as hitTest does.
        if (det == 0) return identity();
        const double id = 1.0 / det;
        // The last two terms undo the translation in the inverted axes. For scale 2 and tx 10 they
        // give 0.5 and -5, which takes 12 back to 1.
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    Rect applyToRect(const Rect& r) const {
        // All four corners are needed, since rotation can make any of them the extreme. A quarter
        // turn of (0, 0, 4, 2) gives (-2, 0, 2, 4).
        const Vec2 p1 = apply({r.getMinX(), r.getMinY()});
        const Vec2 p2 = apply({r.getMaxX(), r.getMinY()});
        const Vec2 p3 = apply({r.getMinX(), r.getMaxY()});
        const Vec2 p4 = apply({r.getMaxX(), r.getMaxY()});
        const double minX = std::min({p1.x, p2.x, p3.x, p4.x});
        const double maxX = std::max({p1.x, p2.x, p3.x, p4.x});
        const double minY = std::min({p1.y, p2.y, p3.y, p4.y});
        const double maxY = std::max({p1.y, p2.y, p3.y, p4.y});
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B& o) const = default;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t pr, uint8_t pg, uint8_t pb, uint8_t pa = 255)
        : r(pr), g(pg), b(pb), a(pa) {}
    // Explicit, so a colour without alpha doesn't silently become an opaque one.
    constexpr explicit Color4B(Color3B c, uint8_t pa = 255) : r(c.r), g(c.g), b(c.b), a(pa) {}
    constexpr Color3B rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4B& o) const = default;
};

// Here full intensity is 1, not 255 as in the byte colours; values outside 0 to 1 are kept as
// given.
struct Color4F {
    double r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color4F& o) const = default;
};

namespace colors {
inline constexpr Color3B WHITE{255, 255, 255};
inline constexpr Color3B BLACK{0, 0, 0};
inline constexpr Color3B RED{255, 0, 0};
inline constexpr Color3B GREEN{0, 255, 0};
inline constexpr Color3B GRAY{166, 166, 166};
}  // namespace colors

}  // namespace engine
