/*
 * Makes labels whose font is rendered at one size and shown at another through the node's scale.
 * Where a size is asked for, the engine is configured with the fixed size, then a scale worked out
 * from the asked size is put on the node and remembered. The measuring functions use the
 * remembered scale to report what is displayed, so font and scale have to be changed together.
 */
#include "base/label_sizing.h"

#include <cmath>

#include "engine/core/log.h"

namespace base {

namespace {

// Products like 100 x 0.9 land a hair above the whole number; that must not round up.
constexpr double kEpsilon = 1e-9;

// A larger fraction still rounds up: 90.9 gives 91, while 110.00000000000001 gives 110.
double roundUp(double v) {
    return std::ceil(v - kEpsilon);
}

}  // namespace

double labelScaleForSize(double size) {
    // 30 gives 136.36, cut to 136 and so 1.36. The epsilon is added here, so that a quotient a
    // hair under a whole number does not lose a hundredth.
    return std::floor(size * 100 / kConstFontSize + kEpsilon) / 100;
}

std::shared_ptr<SizedLabel> SizedLabel::create() {
    auto label = engine::Node::make<SizedLabel>();
    return label;
}

std::shared_ptr<SizedLabel> SizedLabel::createWithTTF(const std::string& text,
                                                      const std::string& fontFile, double fontSize,
                                                      const engine::Size& dimensions,
                                                      engine::TextHAlignment hAlign,
                                                      engine::TextVAlignment vAlign) {
    auto label = engine::Node::make<SizedLabel>();
    engine::TTFConfig config;
    config.fontFilePath = fontFile;
    config.fontSize = kConstFontSize;
    label->Label::setTTFConfig(config);
    label->setDimensions(dimensions.width, dimensions.height);
    label->setAlignment(hAlign, vAlign);
    label->setString(text);
    double asked = fontSize;
    if (!(std::isfinite(asked) && asked > 0)) {
        engine::logError("SizedLabel: font size %g for \"%s\" is no size; taking %g", fontSize,
                         text.c_str(), kConstFontSize);
        asked = kConstFontSize;
    }
    label->applyConstScale(labelScaleForSize(asked));
    return label;
}

std::shared_ptr<SizedLabel> SizedLabel::createWithTTF(const std::string& text,
                                                      const std::string& fontFile) {
    auto label = engine::Node::make<SizedLabel>();
    engine::TTFConfig config;
    config.fontFilePath = fontFile;
    config.fontSize = engine::Label::kDefaultFontSize;
    // The engine's own version is named because the class's would replace this size with 22.
    label->Label::setTTFConfig(config);
    label->setString(text);
    label->applyConstScale(1);
    return label;
}

std::shared_ptr<SizedLabel> SizedLabel::createWithTTF(const engine::TTFConfig& config,
                                                      const std::string& text,
                                                      engine::TextHAlignment hAlign,
                                                      double maxLineWidth) {
    auto label = engine::Node::make<SizedLabel>();
    label->setString(text);
    label->setHorizontalAlignment(hAlign);
    label->setMaxLineWidth(maxLineWidth);
    label->setTTFConfig(config);
    return label;
}

void SizedLabel::setTTFConfig(engine::TTFConfig config) {
    // Read before the next statement overwrites it; `config` is a copy, so the caller's size is
    // left alone.
    const double asked =
        std::isfinite(config.fontSize) && config.fontSize > 0 ? config.fontSize : kConstFontSize;
    config.fontSize = kConstFontSize;
    Label::setTTFConfig(config);
    applyConstScale(labelScaleForSize(asked));
}

void SizedLabel::setFontSize(double size) {
    // A bad size leaves the label as it was, whereas setTTFConfig falls back to 22.
    if (!std::isfinite(size) || size <= 0) return;
    Label::setFontSize(kConstFontSize);
    applyConstScale(labelScaleForSize(size));
}

void SizedLabel::applyConstScale(double scale) {
    setScale(scale);
    // Kept apart from the node's scale, so a later setScale does not change what getContentSize
    // reports.
    constScale_ = scale;
}

engine::Size SizedLabel::getContentSize() const {
    const engine::Size& size = Label::getContentSize();
    const double scale = getConstScale();
    return {roundUp(size.width * scale), roundUp(size.height * scale)};
}

engine::Rect SizedLabel::getBoundingBox() const {
    engine::Rect box = Label::getBoundingBox();
    box.origin.x = roundUp(box.origin.x);
    box.origin.y = roundUp(box.origin.y);
    return box;
}

engine::Size displayedContentSize(const engine::Node& node) {
    // The cast is needed because getContentSize is not virtual: a call through Node would miss the
    // scale.
    if (const auto* label = dynamic_cast<const SizedLabel*>(&node)) return label->getContentSize();
    return node.getContentSize();
}

engine::Size shownSize(const engine::Node& node) {
    if (const auto* label = dynamic_cast<const SizedLabel*>(&node)) return label->getContentSize();
    const engine::Size& size = node.getContentSize();
    // The absolute value is for mirrored nodes: width 50 at scale -2 still takes 100.
    return {size.width * std::abs(node.getScaleX()), size.height * std::abs(node.getScaleY())};
}

}  // namespace base
