#pragma once

#include <memory>
#include <string>

#include "engine/text/label.h"

namespace base {

// Every TTF label of the client is rendered at this one size (the design's __ConstFontSize__)
// and scaled to the size asked for.
inline constexpr double kConstFontSize = 22;

// s / 22 cut down to two decimals: 20 gives 0.9, 24 gives 1.09.
double labelScaleForSize(double size);

// A label made through the wrapped operations: rendered at kConstFontSize, node scale set to
// the scale of the asked size (kept in constScale), and sizes reported as displayed:
// - getContentSize(): the engine's content size x constScale (1 when unset), each side
//   rounded up to a whole number;
// - getBoundingBox(): the engine's box with x and y rounded up.
// getContentSize hides the engine's non-virtual one: hold the label as a SizedLabel (or ask
// displayedContentSize) to get the displayed size.
class SizedLabel : public engine::Label {
  public:
    // An empty label; its constScale is set when a font configuration is applied.
    static std::shared_ptr<SizedLabel> create();
    // Made at kConstFontSize, scaled for `fontSize`.
    static std::shared_ptr<SizedLabel> createWithTTF(
        const std::string& text, const std::string& fontFile, double fontSize,
        const engine::Size& dimensions = {},
        engine::TextHAlignment hAlign = engine::TextHAlignment::LEFT,
        engine::TextVAlignment vAlign = engine::TextVAlignment::TOP);
    // No size given: the engine's default size, scale 1.
    static std::shared_ptr<SizedLabel> createWithTTF(const std::string& text,
                                                     const std::string& fontFile);
    // Made as with setTTFConfig below.
    static std::shared_ptr<SizedLabel> createWithTTF(
        const engine::TTFConfig& config, const std::string& text,
        engine::TextHAlignment hAlign = engine::TextHAlignment::LEFT, double maxLineWidth = 0);

    // Takes the configuration's size (22 when it has none, i.e. 0 or less), applies the
    // configuration at 22 and scales the label for the size taken.
    void setTTFConfig(engine::TTFConfig config);
    // A new size as a new configuration: still rendered at kConstFontSize, scaled for `size`
    // (the engine's own would render at `size` and keep the old scale on top).
    void setFontSize(double size);

    // 1 until a scale was set.
    double getConstScale() const { return constScale_.value_or(1); }
    bool hasConstScale() const { return constScale_.has_value(); }

    engine::Size getContentSize() const;
    engine::Rect getBoundingBox() const override;
    // The size the engine measured at kConstFontSize.
    const engine::Size& getEngineContentSize() const { return Label::getContentSize(); }

  private:
    void applyConstScale(double scale);

    std::optional<double> constScale_;
};

using SizedLabelPtr = std::shared_ptr<SizedLabel>;

// The displayed content size of any node: a SizedLabel's by its rules, another node's as the
// engine has it.
engine::Size displayedContentSize(const engine::Node& node);
// The size a node takes on its parent, the one way layout code measures a node whatever
// pointer it holds: a SizedLabel's displayed size (its scale counted once), another node's
// content size times its scale. Never multiply a label's size by its scale yourself
// (tools/check_label_sizes.py).
engine::Size shownSize(const engine::Node& node);

}  // namespace base
