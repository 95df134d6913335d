#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/drawing/texture.h"

namespace engine {

enum class DrawPrimitiveKind {
    Point,
    Dot,
    Line,
    Segment,
    Rect,
    SolidRect,
    Poly,
    Polygon,
    Triangle,
    Circle,
    SolidCircle,
};

const char* drawPrimitiveKindName(DrawPrimitiveKind kind);

// One recorded drawing call. Which fields matter depends on the kind:
// - Point, Dot: points = {centre}; Dot: radius, fillColor.
// - Line, Segment: points = {from, to}; color; Line: lineWidth; Segment: radius (half width).
// - Rect: the four corners in the order given (origin/dest form: origin, (dest.x, origin.y),
//   dest, (origin.x, dest.y)); color, lineWidth.
// - SolidRect: corners as Rect; fillColor.
// - Poly: points, closed, color, lineWidth. Triangle: points, fillColor.
// - Polygon: points, fillColor, borderWidth, borderColor.
// - Circle: points = {centre}; radius, angle (radians), segments, lineToCenter, scale, color.
//   SolidCircle: as Circle with fillColor.
struct DrawPrimitive {
    DrawPrimitiveKind kind = DrawPrimitiveKind::Point;
    std::vector<Vec2> points;
    Color4F color;      // line colour
    Color4F fillColor;  // inside colour
    Color4F borderColor;
    double lineWidth = 0;
    double borderWidth = 0;
    double radius = 0;
    double angle = 0;
    unsigned segments = 0;
    bool lineToCenter = false;
    bool closed = false;
    Vec2 scale{1, 1};
};

// A node that records primitives instead of drawing them, so tests can read what was drawn.
// Its content size is left to its owner. Degenerate input (a polygon of fewer than 3 points,
// a negative radius or width, no segments) is logged and not recorded.
class DrawNode : public Node {
  public:
    static std::shared_ptr<DrawNode> create(double defaultLineWidth = 1);

    const char* kind() const override { return "DrawNode"; }
    // "N primitives".
    std::string describe() const override;

    void drawPoint(const Vec2& point, double pointSize, const Color4F& color);
    void drawDot(const Vec2& pos, double radius, const Color4F& color);
    // Width: the node's line width.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, double radius, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& dest, const Color4F& color);
    void drawRect(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4,
                  const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& dest, const Color4F& color);
    void drawPoly(const std::vector<Vec2>& points, bool closed, const Color4F& color);
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor, double borderWidth,
                     const Color4F& borderColor);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    void drawCircle(const Vec2& center, double radius, double angle, unsigned segments,
                    bool drawLineToCenter, const Color4F& color);
    void drawCircle(const Vec2& center, double radius, double angle, unsigned segments,
                    bool drawLineToCenter, double scaleX, double scaleY, const Color4F& color);
    void drawSolidCircle(const Vec2& center, double radius, double angle, unsigned segments,
                         const Color4F& color);
    void clear() { primitives_.clear(); }

    const std::vector<DrawPrimitive>& getPrimitives() const { return primitives_; }

    void setLineWidth(double width);
    double getLineWidth() const { return lineWidth_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

  private:
    bool checkSize(double value, const char* what) const;
    void add(DrawPrimitive p) { primitives_.push_back(std::move(p)); }

    std::vector<DrawPrimitive> primitives_;
    double lineWidth_ = 1;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

using DrawNodePtr = std::shared_ptr<DrawNode>;

}  // namespace engine
