#pragma once

#include <memory>

#include "engine/core/node.h"
#include "engine/drawing/texture.h"

namespace engine {

// A solid coloured rectangle. Like every layer it places its origin, not its anchor, at its
// position. The colour's alpha is the node's opacity.
class LayerColor : public Node {
  public:
    // Transparent black over the visible area.
    static std::shared_ptr<LayerColor> create();
    // Over the visible area.
    static std::shared_ptr<LayerColor> create(const Color4B& color);
    static std::shared_ptr<LayerColor> create(const Color4B& color, double width, double height);

    LayerColor();
    const char* kind() const override { return "LayerColor"; }

    void setColor(const Color4B& color);
    using Node::setColor;
    Color4B getColor4B() const { return Color4B{getColor(), getOpacity()}; }

    void changeWidth(double width) { setContentSize(Size{width, getContentSize().height}); }
    void changeHeight(double height) { setContentSize(Size{getContentSize().width, height}); }
    void changeWidthAndHeight(double width, double height) { setContentSize(Size{width, height}); }
    // Negative sides are logged and taken as 0.
    void setContentSize(const Size& size,
                        SourceLocation where = SourceLocation::current()) override;
    using Node::setContentSize;

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

  private:
    BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

using LayerColorPtr = std::shared_ptr<LayerColor>;

}  // namespace engine
