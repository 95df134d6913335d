/*
 * Turns each drawing call into a DrawPrimitive and appends it to the node's list in call order.
 * The draw methods share one pattern: refuse bad sizes or counts, fill in the fields their kind
 * uses, and move the result into the list. Fields a kind does not use keep their defaults. The
 * node's line width is copied at the time of the call, so a later setLineWidth does not alter what
 * is already recorded.
 */
#include "engine/drawing/draw_node.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

// The switch has no default, so a compiler that checks enum switches can point out a kind added
// without a name. The "?" is left for values outside the enumerators.
const char* drawPrimitiveKindName(DrawPrimitiveKind kind) {
    switch (kind) {
        case DrawPrimitiveKind::Point:
            return "point";
        case DrawPrimitiveKind::Dot:
            return "dot";
        case DrawPrimitiveKind::Line:
            return "line";
        case DrawPrimitiveKind::Segment:
            return "segment";
        case DrawPrimitiveKind::Rect:
            return "rect";
        case DrawPrimitiveKind::SolidRect:
            return "solid rect";
        case DrawPrimitiveKind::Poly:
            return "poly";
        case DrawPrimitiveKind::Polygon:
            return "polygon";
        case DrawPrimitiveKind::Triangle:
            return "triangle";
        case DrawPrimitiveKind::Circle:
            return "circle";
        case DrawPrimitiveKind::SolidCircle:
            return "solid circle";
    }
    return "?";
}

std::shared_ptr<DrawNode> DrawNode::create(double defaultLineWidth) {
    auto node = make<DrawNode>();
    // A refused width is logged and leaves the initial 1 in place.
    node->setLineWidth(defaultLineWidth);
    return node;
}

std::string DrawNode::describe() const {
    return formatText("%zu primitives", primitives_.size());
}

// Zero passes; negative, infinite and NaN values do not. The name in `what` goes into the log: a
// dot radius of -2 gives "dot radius -2 is not a size".
bool DrawNode::checkSize(double value, const char* what) const {
    if (std::isfinite(value) && value >= 0) return true;
    logError("DrawNode: %s %g is not a size; ignored", what, value);
    return false;
}

void DrawNode::setLineWidth(double width) {
    // A refused width keeps the previous one.
    if (checkSize(width, "line width")) lineWidth_ = width;
}

void DrawNode::drawPoint(const Vec2& point, double pointSize, const Color4F& color) {
    if (!checkSize(pointSize, "point size")) return;
    DrawPrimitive p;
    p.kind = DrawPrimitiveKind::Point;
    p.points = {point};
    // The size of a point travels in lineWidth, not in radius, so readers of Point primitives must
    // look there.
    p.lineWidth = pointSize;
    p.color = color;
    add(std::move(p));
}

void DrawNode::drawDot(const Vec2& pos, double radius, const Color4F& color) {
    if (!checkSize(radius, "dot radius")) return;
    DrawPrimitive p;
    p.kind = DrawPrimitiveKind::Dot;
    p.points = {pos};
    p.radius = radius;
    // A dot is a filled shape: its colour goes to fillColor, and `color` keeps its default.
    p.fillColor = color;
    add(std::move(p));
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    DrawPrimitive p;
    p.kind = DrawPrimitiveKind::Line;
    p.points = {from, to};
    p.color = color;
    p.lineWidth = lineWidth_;
    add(std::move(p));
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, double radius, const Color4F& color) {
    if (!checkSize(radius, "segment radius")) return;
    DrawPrimitive p;
    p.kind = DrawPrimitiveKind::Segment;
    p.points = {from, to};
    // The thickness comes from the radius alone. lineWidth stays 0, and the node's own line width
    // has no effect on segments.
    p.radius = radius;
    p.color = color;
    add(std::move(p));
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& dest, const Color4F& color) {
    // `dest` is the opposite corner, not a size: (1,2) and (5,6) give (1,2), (5,2), (5,6), (1,6).
    // Corners are not sorted, so a `dest` to the left of the origin reverses the winding.
    drawRect(origin, Vec2{dest.x, origin.y}, dest, Vec2{origin.x, dest.y}, color);
}

void DrawNode::drawRect(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4,
                        const Color4F& color) {
    DrawPrimitive p;
    p.kind = DrawPrimitiveKind::Rect;
    p.points = {p1, p2, p3, p4};
    p.color = color;
    p.lineWidth = lineWidth_;
    p.closed = true;
    add(std::move(p));
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& dest, const Color4F& color) {
    DrawPrimitive p;
    p.kind = DrawPrimitiveKind::SolidRect;
    // Same corner order as the outlined form, but `closed` stays false here, so it cannot be used
    // to tell whether a shape is an area.
    p.points = {origin, Vec2{dest.x, origin.y}, dest, Vec2{origin.x, dest.y}};
    p.fillColor = color;
    add(std::move(p));
}

void DrawNode::drawPoly(const std::vector<Vec2>& points, bool closed, const Color4F& color) {
    // Two points are enough even when `closed` is set.
    if (points.size() < 2) {
        logError("DrawNode: a poly needs 2 points, got %zu; nothing drawn", points.size());
        return;
    }
    DrawPrimitive p;
    p.kind = DrawPrimitiveKind::Poly;
    p.points = points;
    p.closed = closed;
    p.color = color;
    p.lineWidth = lineWidth_;
    add(std::move(p));
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor,
                           double borderWidth, const Color4F& borderColor) {
    if (points.size() < 3) {
        logError("DrawNode: a polygon needs 3 points, got %zu; nothing drawn", points.size());
        return;
    }
    // Checked before anything is built: a bad border width drops the whole polygon, not just its
    // border.
    if (!checkSize(borderWidth, "polygon border width")) return;
    DrawPrimitive p;
    p.kind = DrawPrimitiveKind::Polygon;
    p.points = points;
    p.fillColor = fillColor;
    p.borderWidth = borderWidth;
    p.borderColor = borderColor;
    p.closed = true;
    add(std::move(p));
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
    DrawPrimitive p;
    p.kind = DrawPrimitiveKind::Triangle;
    p.points = {p1, p2, p3};
    p.fillColor = color;
    add(std::move(p));
}

void DrawNode::drawCircle(const Vec2& center, double radius, double angle, unsigned segments,
                          bool drawLineToCenter, const Color4F& color) {
    // Passes a neutral scale, so both forms share the checks and the recording below.
    drawCircle(center, radius, angle, segments, drawLineToCenter, 1, 1, color);
}

void DrawNode::drawCircle(const Vec2& center, double radius, double angle, unsigned segments,
                          bool drawLineToCenter, double scaleX, double scaleY,
                          const Color4F& color) {
    if (!checkSize(radius, "circle radius")) return;
    if (segments == 0) {
        logError("DrawNode: a circle needs segments; nothing drawn");
        return;
    }
    DrawPrimitive p;
    p.kind = DrawPrimitiveKind::Circle;
    p.points = {center};
    p.radius = radius;
    p.angle = angle;
    p.segments = segments;
    p.lineToCenter = drawLineToCenter;
    // The scale is stored beside the radius and not multiplied in: radius 10 with scale (2,1) is
    // recorded as radius 10, and a reader has to apply the scale itself.
    p.scale = {scaleX, scaleY};
    p.color = color;
    p.lineWidth = lineWidth_;
    add(std::move(p));
}

// Takes no scale or centre line, so those fields keep (1,1) and false.
void DrawNode::drawSolidCircle(const Vec2& center, double radius, double angle, unsigned segments,
                               const Color4F& color) {
    if (!checkSize(radius, "circle radius")) return;
    if (segments == 0) {
        logError("DrawNode: a circle needs segments; nothing drawn");
        return;
    }
    DrawPrimitive p;
    p.kind = DrawPrimitiveKind::SolidCircle;
    p.points = {center};
    p.radius = radius;
    p.angle = angle;
    p.segments = segments;
    p.fillColor = color;
    add(std::move(p));
}

}  // namespace engine
