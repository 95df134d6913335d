#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/widgets/widget.h"

namespace engine {

class Scale9Sprite;

// Where a widget's image comes from: LOCAL is a file path, PLIST a sprite frame name.
enum class TextureResType { LOCAL, PLIST };

// Space kept around a child by the linear and relative layouts; given left, top, right, bottom.
struct Margin {
    double left = 0, top = 0, right = 0, bottom = 0;

    constexpr Margin() = default;
    constexpr Margin(double l, double t, double r, double b)
        : left(l), top(t), right(r), bottom(b) {}
    constexpr bool operator==(const Margin& o) const = default;
};

// How a layout places one child. Parameters belong to the layout (see Layout), so a child
// can be given a different one by each layout it moves to.
class LayoutParameter {
  public:
    enum class Type { NONE, LINEAR, RELATIVE };

    virtual ~LayoutParameter() = default;
    virtual Type getLayoutType() const = 0;

    void setMargin(const Margin& margin) { margin_ = margin; }
    const Margin& getMargin() const { return margin_; }

  private:
    Margin margin_;
};

using LayoutParameterPtr = std::shared_ptr<LayoutParameter>;

class LinearLayoutParameter : public LayoutParameter {
  public:
    // LEFT, RIGHT and CENTER_HORIZONTAL act in a vertical layout; TOP, BOTTOM and
    // CENTER_VERTICAL in a horizontal one. NONE is LEFT (vertical) or TOP (horizontal).
    enum class LinearGravity { NONE, LEFT, TOP, RIGHT, BOTTOM, CENTER_VERTICAL, CENTER_HORIZONTAL };

    static std::shared_ptr<LinearLayoutParameter> create();
    static std::shared_ptr<LinearLayoutParameter> create(const Margin& margin,
                                                         LinearGravity gravity);
    Type getLayoutType() const override { return Type::LINEAR; }

    void setGravity(LinearGravity gravity) { gravity_ = gravity; }
    LinearGravity getGravity() const { return gravity_; }

  private:
    LinearGravity gravity_ = LinearGravity::NONE;
};

class RelativeLayoutParameter : public LayoutParameter {
  public:
    // PARENT_*: against the layout's edges or centre. LOCATION_*: beside the sibling whose
    // relative name equals this parameter's relative-to name (ABOVE / BELOW / LEFT_OF /
    // RIGHT_OF it, lined up with its named edge or centre).
    enum class RelativeAlign {
        NONE,
        PARENT_TOP_LEFT,
        PARENT_TOP_CENTER_HORIZONTAL,
        PARENT_TOP_RIGHT,
        PARENT_LEFT_CENTER_VERTICAL,
        CENTER_IN_PARENT,
        PARENT_RIGHT_CENTER_VERTICAL,
        PARENT_LEFT_BOTTOM,
        PARENT_BOTTOM_CENTER_HORIZONTAL,
        PARENT_RIGHT_BOTTOM,
        LOCATION_ABOVE_LEFTALIGN,
        LOCATION_ABOVE_CENTER,
        LOCATION_ABOVE_RIGHTALIGN,
        LOCATION_LEFT_OF_TOPALIGN,
        LOCATION_LEFT_OF_CENTER,
        LOCATION_LEFT_OF_BOTTOMALIGN,
        LOCATION_RIGHT_OF_TOPALIGN,
        LOCATION_RIGHT_OF_CENTER,
        LOCATION_RIGHT_OF_BOTTOMALIGN,
        LOCATION_BELOW_LEFTALIGN,
        LOCATION_BELOW_CENTER,
        LOCATION_BELOW_RIGHTALIGN,
    };

    static std::shared_ptr<RelativeLayoutParameter> create();
    static std::shared_ptr<RelativeLayoutParameter> create(const Margin& margin,
                                                           RelativeAlign align);
    Type getLayoutType() const override { return Type::RELATIVE; }

    void setAlign(RelativeAlign align) { align_ = align; }
    RelativeAlign getAlign() const { return align_; }
    // The name siblings refer to this child by.
    void setRelativeName(std::string name) { relativeName_ = std::move(name); }
    const std::string& getRelativeName() const { return relativeName_; }
    // The relative name of the sibling a LOCATION_* alignment is measured from.
    void setRelativeToWidgetName(std::string name) { relativeToName_ = std::move(name); }
    const std::string& getRelativeToWidgetName() const { return relativeToName_; }

  private:
    RelativeAlign align_ = RelativeAlign::NONE;
    std::string relativeName_;
    std::string relativeToName_;
};

// A widget container with a background, optional clipping and a layout of its children.
//
// Background: a colour (none, solid, or a gradient from a start to an end colour along a
// vector) with its own opacity, and an image stretched over the layout's size (nine-slice when
// enabled). Nothing is drawn; the state is kept for the dump and the tests. The background
// image renderer is no child: getChildren() lists only what callers added.
//
// Clipping: with clipping on, touches on children outside the layout's box do not hit them
// (Widget::hitTest asks isClippingEnabled() of every ancestor).
//
// Layout types: ABSOLUTE leaves positions alone. VERTICAL stacks children from the top down,
// HORIZONTAL lines them up from the left, each with its LinearLayoutParameter's margins and
// gravity. RELATIVE places each child by its RelativeLayoutParameter. Children without a
// parameter of the layout's kind count as having a default one. Children are taken in draw
// order (local z-order, then order of arrival). Each child's box is placed, so its anchor point
// is respected; the layout's own size never changes.
//
// When layout runs: a change that affects it (layout type, size, a child added or removed, a
// parameter set) marks the layout dirty; a dirty layout lays out once at the next frame of the
// director (or when it enters the scene, if it was dirty while outside). forceDoLayout() lays
// out now, which is what code reading child positions right after building should call. Changes
// the layout cannot see (a child resized, a parameter changed in place, a reorder) need
// requestDoLayout().
//
// Layout parameters are held by the layout, one per child, and dropped when the child leaves.
// setLayoutParameter is virtual so a container that keeps its children elsewhere (a scroll
// view's inner container) can hand it on.
class Layout : public Widget {
  public:
    enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE };
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };
    enum class ClippingType { STENCIL, SCISSOR };

    static std::shared_ptr<Layout> create();
    // Anchor (0, 0): a layout is placed by its lower-left corner.
    Layout();
    ~Layout() override;
    const char* kind() const override { return "Layout"; }
    // "bg=solid(r,g,b,opacity)", "bg=gradient(...)", "image=path", "clip", "layout=vertical".
    std::string describe() const override;

    void setContentSize(const Size& size,
                        SourceLocation where = SourceLocation::current()) override;
    using Node::setContentSize;

    // ---- background colour
    void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return colorType_; }
    // The solid colour.
    void setBackGroundColor(const Color3B& color) { color_ = color; }
    // The gradient's colours.
    void setBackGroundColor(const Color3B& start, const Color3B& end);
    const Color3B& getBackGroundColor() const { return color_; }
    const Color3B& getBackGroundStartColor() const { return startColor_; }
    const Color3B& getBackGroundEndColor() const { return endColor_; }
    void setBackGroundColorOpacity(uint8_t opacity) { colorOpacity_ = opacity; }
    uint8_t getBackGroundColorOpacity() const { return colorOpacity_; }
    // Direction of the gradient; default (0, -1), top to bottom.
    void setBackGroundColorVector(const Vec2& vector) { colorVector_ = vector; }
    const Vec2& getBackGroundColorVector() const { return colorVector_; }

    // ---- background image
    // A missing image is logged (by the sprite) and leaves no background image; the file name
    // is still kept, so a dump tells what the screen wanted. An empty path removes it.
    void setBackGroundImage(const std::string& path, TextureResType type = TextureResType::LOCAL);
    void removeBackGroundImage();
    const std::string& getBackGroundImageFile() const { return bgImageFile_; }
    TextureResType getBackGroundImageResType() const { return bgImageType_; }
    bool hasBackGroundImage() const;
    void setBackGroundImageScale9Enabled(bool enabled);
    bool isBackGroundImageScale9Enabled() const { return bgScale9_; }
    void setBackGroundImageCapInsets(const Rect& insets);
    const Rect& getBackGroundImageCapInsets() const { return bgCapInsets_; }
    // The image's own size; (0, 0) without an image.
    Size getBackGroundImageTextureSize() const;
    // The renderer of the background image, nullptr without one. Not a child.
    Scale9Sprite* getBackGroundImageRenderer() const { return bgImage_.get(); }

    // ---- clipping
    virtual void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const override { return clipping_; }
    void setClippingType(ClippingType type) { clippingType_ = type; }
    ClippingType getClippingType() const { return clippingType_; }

    // ---- layout of the children
    virtual void setLayoutType(Type type);
    virtual Type getLayoutType() const { return type_; }
    // Marks the layout dirty; it lays out at the next frame.
    void requestDoLayout();
    // Lays out now, dirty or not.
    void forceDoLayout();
    bool isLayoutDirty() const { return dirty_; }

    // Gives a child its parameter in this layout (nullptr drops it). The child must be a
    // child of this layout; anything else is logged and ignored.
    virtual void setLayoutParameter(const NodePtr& child, LayoutParameterPtr parameter);
    // The child's parameter in this layout, nullptr when it has none.
    virtual LayoutParameterPtr getLayoutParameter(const Node* child) const;

    void onEnter() override;
    void cleanup() override;

  protected:
    // Places the children by the layout type and clears the dirty mark. Derived containers
    // override it to lay out elsewhere (an inner container) or to size themselves after.
    virtual void doLayout();
    // Whether a pass places anything: an absolute layout's does not, so its changes schedule
    // none. Containers that lay out in doLayout of their own say yes.
    virtual bool placesChildren() const { return type_ != Type::ABSOLUTE; }
    void onChildrenChanged() override;
    void onRelease() override;

  private:
    void layoutLinear(bool vertical);
    void layoutRelative();
    void scheduleLayout();
    void dropBackGroundImage();
    void fitBackGroundImage();

    Type type_ = Type::ABSOLUTE;
    bool dirty_ = false;
    bool layoutScheduled_ = false;
    ScheduleId layoutSchedule_ = 0;
    std::vector<std::pair<const Node*, LayoutParameterPtr>> parameters_;

    BackGroundColorType colorType_ = BackGroundColorType::NONE;
    Color3B color_;
    Color3B startColor_;
    Color3B endColor_;
    uint8_t colorOpacity_ = 255;
    Vec2 colorVector_{0, -1};

    std::shared_ptr<Scale9Sprite> bgImage_;
    std::string bgImageFile_;
    TextureResType bgImageType_ = TextureResType::LOCAL;
    bool bgScale9_ = false;
    Rect bgCapInsets_;

    bool clipping_ = false;
    ClippingType clippingType_ = ClippingType::STENCIL;
};

using LayoutPtr = std::shared_ptr<Layout>;

}  // namespace engine
