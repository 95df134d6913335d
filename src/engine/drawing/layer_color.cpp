/*
 * Keeps one RGBA colour as the node's colour plus its opacity, and sends each size, from the
 * factories or from the header's width and height setters, through one check before the node takes
 * it.
 */
#include "engine/drawing/layer_color.h"

#include <cmath>

#include "engine/core/director.h"
#include "engine/core/log.h"

namespace engine {

LayerColor::LayerColor() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(0.5, 0.5);
}

std::shared_ptr<LayerColor> LayerColor::create() {
    return create(Color4B{0, 0, 0, 0});
}

std::shared_ptr<LayerColor> LayerColor::create(const Color4B& color) {
    const Size visible = Director::getInstance().getVisibleSize();
    return create(color, visible.width, visible.height);
}

std::shared_ptr<LayerColor> LayerColor::create(const Color4B& color, double width, double height) {
    auto layer = make<LayerColor>();
    layer->setColor(color);
    layer->setContentSize(Size{width, height});
    return layer;
}

void LayerColor::setColor(const Color4B& color) {
    Node::setColor(color.rgb());
    setOpacity(color.a);
}

void LayerColor::setContentSize(const Size& size, SourceLocation where) {
    const auto side = [](double v, const char* which) {
        // The sides are judged one by one, so (-5, 20) becomes (0, 20). isfinite is needed beside
        // the sign test because infinity passes v >= 0.
        if (std::isfinite(v) && v >= 0) return v;
        logError("LayerColor: %s %g is not a size; using 0", which, v);
        return 0.0;
    };
    Node::setContentSize(Size{side(size.width, "width"), side(size.height, "height")}, where);
}

}  // namespace engine
